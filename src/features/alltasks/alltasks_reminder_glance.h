#pragma once

#include "features/alltasks/alltasks_rows.h"
#include "store/overview_snapshot.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// One card of the reminders glance: how many items of one kind there are and when the next one is due.
struct AllTasksGlanceMetric {
    Q_GADGET
    QML_VALUE_TYPE(allTasksGlanceMetric)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    Q_PROPERTY(QString tint MEMBER tint)

public:
    QString kind;
    // English; the view translates it.
    QString title;
    int value = 0;
    // Already translated.
    QString detail;
    QString systemImage;
    // A theme token name.
    QString tint;

    bool operator==(const AllTasksGlanceMetric&) const = default;
};

namespace alltasks {

// When the first item of `kind` in the row order is due, counted from `today`: "--" without one, "Any time"
// undated, "Today", "Yesterday", "Tomorrow", "in N days", "N days ago", or its medium date when either day
// does not read as one. Completed and past items count, so the next one may lie behind.
QString nextDetail(YOverviewItemKind kind, const QList<YOverviewItem>& items, const QString& today,
                   const QString& languageCode, const QString& localeId);
// Manual reminders, renewals, payments and roadmap targets, in that order; tasks are never counted.
QList<AllTasksGlanceMetric> glanceMetrics(const QList<YOverviewItem>& items, const QString& today,
                                          const QString& languageCode, const QString& localeId);

} // namespace alltasks

// The glance of the reminders tab over the tab's items (every status, every category); empty on other tabs.
class AllTasksGlanceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::AllTasksRows* rows READ rows WRITE setRows NOTIFY changed)
    Q_PROPERTY(QList<yorvane::AllTasksGlanceMetric> metrics READ metrics NOTIFY changed)
    // The screen leaves the glance out while the tab holds nothing.
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY changed)

public:
    explicit AllTasksGlanceModel(QObject* parent = nullptr);

    AllTasksRows* rows() const { return rows_; }
    void setRows(AllTasksRows* rows);
    const QList<AllTasksGlanceMetric>& metrics() const { return metrics_; }
    bool hasItems() const { return hasItems_; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    QPointer<AllTasksRows> rows_;
    QMetaObject::Connection rowsConnection_;
    QList<AllTasksGlanceMetric> metrics_;
    bool hasItems_ = false;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::AllTasksGlanceMetric)
