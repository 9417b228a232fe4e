#pragma once

#include "ui/row_action_guard.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The part a row's control plays under a RowActionGuard, set in QML as attached properties of the control:
//
//     AbstractButton {
//         RowAction.guard: payGuard
//         RowAction.record: row.subscriptionId
//         enabled: !row.busy && RowAction.free
//         onClicked: if (RowAction.act()) row.markPaidRequested()
//     }
class RowActionAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(yorvane::RowActionGuard* guard READ guard WRITE setGuard NOTIFY guardChanged)
    // The record the row shows now (its id text).
    Q_PROPERTY(QString record READ record WRITE setRecord NOTIFY recordChanged)
    // False while the guard holds: the control is shown disabled.
    Q_PROPERTY(bool free READ free NOTIFY freeChanged)

public:
    explicit RowActionAttached(QObject* parent);
    ~RowActionAttached() override;

    QQuickItem* control() const { return qobject_cast<QQuickItem*>(parent()); }
    RowActionGuard* guard() const { return guard_; }
    void setGuard(RowActionGuard* guard);
    const QString& record() const { return record_; }
    void setRecord(const QString& record);
    bool free() const { return !guard_ || !guard_->holding(); }
    // The record the control showed when it was last pressed.
    const QString& pressedRecord() const { return pressedRecord_; }
    // A press landed on the control (or on what it holds, which may take the press itself).
    void notePress() { pressedRecord_ = record_; }

    // Whether the control may act now; true without a guard.
    Q_INVOKABLE bool act();

Q_SIGNALS:
    void guardChanged();
    void recordChanged();
    void freeChanged();

private:
    QPointer<RowActionGuard> guard_;
    QMetaObject::Connection holding_;
    QString record_;
    QString pressedRecord_;
};

class RowAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RowAction is set as attached properties of a row's control.")
    QML_ATTACHED(yorvane::RowActionAttached)

public:
    static RowActionAttached* qmlAttachedProperties(QObject* object) { return new RowActionAttached(object); }
};

} // namespace yorvane
