#pragma once

#include "features/alltasks/alltasks_shown_rows.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The rows of one section of a row list (its rows whose sectionKey is `sectionKey`), in the list's order, for a
// view that shows each section apart: each view makes only its own section's rows, and a change to the list
// reaches it as the rows its section gains, loses or changes, so its delegates stay. Each row's section is
// read once, when the row arrives or changes, so raising the limit step by step costs only the rows it adds.
class AllTasksSectionRows : public yorvane::AllTasksShownRows {
    Q_OBJECT
    QML_ELEMENT

    // A list with a "sectionKey" role (AllTasksRows.rows).
    Q_PROPERTY(QAbstractItemModel* rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QString sectionKey READ sectionKey WRITE setSectionKey NOTIFY sectionKeyChanged)
    // Only the list's first `limit` rows are considered (for a view that makes its rows a few at a time);
    // negative for all of them.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AllTasksSectionRows(QObject* parent = nullptr);

    QAbstractItemModel* rows() const { return sourceModel(); }
    void setRows(QAbstractItemModel* rows);
    const QString& sectionKey() const { return sectionKey_; }
    void setSectionKey(const QString& key);
    int limit() const { return limit_; }
    void setLimit(int limit);

    void setSourceModel(QAbstractItemModel* source) override;

Q_SIGNALS:
    void rowsChanged();
    void sectionKeyChanged();
    void limitChanged();
    void countChanged();

private:
    bool inSection(int sourceRow) const;
    int considered() const;
    void rebuild();
    // Tells the rows that leave and join so that the shown rows are again every considered row in the section.
    void sync();
    char valueOf(int sourceRow) const override { return inSection(sourceRow); }
    void resetFromSource() override { rebuild(); }
    void resync() override { sync(); }
    void sourceRowsChanged(int first, int last, const QList<int>& roles) override;

    QString sectionKey_;
    int sectionKeyRole_ = -1;
    int limit_ = -1;
    // The value kept per list row is whether it belongs to the section.
};

} // namespace yorvane
