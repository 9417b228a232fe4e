#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace yorvane {

class RowActionAttached;

// Keeps a row's action on the record it was aimed at, in a list whose rows move when an action changes them (a
// payment moves a subscription's next bill, and the list is in billing order). Without it, the second press of
// a habitual double click, or a second Return, lands on whatever row the re-sort put under the pointer or the
// keyboard, and acts on a record the person never meant.
//
// One guard serves the rows of one list (`area`); each row control that takes part names it and its record with
// the attached `RowAction` properties and asks `RowAction.act()` before it acts:
// - a press acts only on the record its row showed when the person pressed;
// - the second press of a double click (within the platform's interval, at the same place), and a second Return,
//   Enter or Space within that interval after one that acted, go to nothing;
// - from an action until the list has run it (`running` false again) and drawn its result, every row's action of
//   the guard is refused and shown disabled (`RowAction.free`), so the row that moves into its place cannot take it;
// - then the keyboard goes back to the control of the record acted on, at its new place, with its ring drawn.
class RowActionGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The item that holds the rows: presses inside it are the ones a double click may repeat.
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY areaChanged)
    // Whether the list's model is still running an action (its busy marks); the hold lasts until it is not.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // From an action until its result has been drawn.
    Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)

public:
    explicit RowActionGuard(QObject* parent = nullptr);
    ~RowActionGuard() override;

    QQuickItem* area() const { return area_; }
    void setArea(QQuickItem* area);
    bool running() const { return running_; }
    void setRunning(bool running);
    bool holding() const { return holding_; }

    // Whether the control may act now for `record`; when it may, the hold starts. Called by RowAction.act().
    bool act(RowActionAttached* control);

    void enrol(RowActionAttached* control);
    void leave(RowActionAttached* control);

Q_SIGNALS:
    void areaChanged();
    void runningChanged();
    void holdingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Input { none, mouse, key };

    void watch(QQuickWindow* window);
    void frameShown();
    void release();
    RowActionAttached* controlOf(const QString& record) const;
    bool insideArea(QPointF scenePoint) const;

    QPointer<QQuickItem> area_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection areaWindow_;
    QMetaObject::Connection frames_;
    QList<QPointer<RowActionAttached>> controls_;
    bool running_ = false;
    bool holding_ = false;
    // Frames drawn since the run ended: the result is on screen once a frame synced after the end was drawn.
    int framesSinceRun_ = 0;

    // What the person did last, as the window received it.
    Input lastInput_ = Input::none;
    quint64 lastPressTime_ = 0;
    QPointF lastPressPoint_;
    quint64 lastKeyTime_ = 0;
    // Whether the window passed on the press of the last release.
    bool pressSeen_ = false;
    bool releaseFollowedPress_ = false;

    // The press or key that acted last, and on what.
    Input actedBy_ = Input::none;
    quint64 actedTime_ = 0;
    QPointF actedPoint_;
    QString actedRecord_;
    QPointer<QQuickItem> actedControl_;
    QPointer<QQuickItem> focusBefore_;
    // A swallowed press: its double-click event, moves and release go to nothing too.
    bool swallowing_ = false;
    int swallowedKey_ = 0;
};

} // namespace yorvane
