#include "support/person_window.h"

#include "support/accessibility_checks.h"
#include "support/known_faults.h"
#include "support/visual_items.h"

#include "core/clock_alarm.h"
#include "core/days.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QSet>
#include <QWheelEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace yorvane::test {
namespace {

bool shownToAPerson(const QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

QString stringProperty(const QObject* object, const char* name)
{
    const int index = object->metaObject()->indexOfProperty(name);
    if (index < 0)
        return {};
    const QVariant value = object->metaObject()->property(index).read(object);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool typesText(const QQuickItem* item)
{
    for (const QMetaObject* m = item->metaObject(); m; m = m->superClass()) {
        const QByteArrayView name(m->className());
        if (name == "QQuickTextInput" || name == "QQuickTextEdit")
            return true;
    }
    return false;
}

// What a person reads on an item or is told about it: its `text`, unless it is a field where text is typed
// (that text is the person's own, not a label to click); else, for a button that shows only a symbol, the
// name it gives assistive technology or its tooltip.
bool labelledAs(const QQuickItem* item, const QString& label)
{
    if (!typesText(item) && stringProperty(item, "text") == label)
        return true;
    for (const QObject* attached : item->children()) {
        const QByteArrayView kind(attached->metaObject()->className());
        if ((kind == "QQuickAccessibleAttached" && stringProperty(attached, "name") == label)
            || (kind == "QQuickToolTipAttached" && stringProperty(attached, "text") == label))
            return true;
    }
    return false;
}

template <class Match> void collect(QQuickItem* item, const Match& match, QList<QQuickItem*>& out)
{
    if (!shownToAPerson(item))
        return;
    if (match(item))
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, match, out);
}

// How far apart a person's turns of the wheel are.
constexpr int kWheelTurnMs = 60;

QPointF middleInScene(const QQuickItem& item) { return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)); }

// The keys after which a person looks for where the keyboard went.
bool movesTheKeyboard(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Escape;
}

// Whether the keyboard is on no control at all: on nothing, on the window's root, or on the content area of an
// application window, where Qt leaves it when the item that had it goes.
bool onNoControl(const QQuickWindow& window, const QQuickItem* focus)
{
    return !focus || focus == window.contentItem()
           || QByteArrayView(focus->metaObject()->className()) == "QQuickContentItem";
}

bool insidePopup(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

// Whether a person could be given the keyboard somewhere in `item` outside the window's popups: a window that
// holds no such control (a dialog's host alone in its window) has nowhere to put it but on itself.
bool holdsAControl(const QQuickItem* item)
{
    if (!shownToAPerson(item) || !item->isEnabled() || item->inherits("QQuickPopupItem"))
        return false;
    if (item->activeFocusOnTab() || typesText(item))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return holdsAControl(child); });
}

// Every popup of the window, open or not, wherever it was declared: popups are no items, and one whose owner is
// hidden is still in the object tree under it.
void collectPopups(QObject* object, QList<QObject*>& out, QSet<QObject*>& seen)
{
    if (seen.contains(object))
        return;
    seen.insert(object);
    if (object->inherits("QQuickPopup"))
        out.append(object);
    for (QObject* child : object->children())
        collectPopups(child, out, seen);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            collectPopups(child, out, seen);
    }
}

QString describePopup(const QObject& popup)
{
    const QString kind = QString::fromLatin1(popup.metaObject()->className()).section(u'_', 0, 0);
    return popup.objectName().isEmpty() ? kind : QStringLiteral("%1 %2").arg(kind, popup.objectName());
}

} // namespace

PersonWindow::PersonWindow(QQuickWindow& window, QQmlEngine* engine)
    : window_(window)
    , capture_(MessageCapture::qmlWarnings())
{
    if (engine) {
        QObject::connect(engine, &QQmlEngine::warnings, &window_, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                engineWarnings_.append(error.toString());
        });
    }
}

PersonWindow::~PersonWindow() = default;

void PersonWindow::show(QSize size)
{
    window_.resize(size);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    stepDone(QStringLiteral("show at %1x%2").arg(size.width()).arg(size.height()));
}

QQuickItem* PersonWindow::named(const QString& name, QQuickItem* scope) const
{
    QList<QQuickItem*> found;
    collect(scope ? scope : window_.contentItem(), [&](QQuickItem* item) { return item->objectName() == name; }, found);
    return found.isEmpty() ? nullptr : found.last();
}

QQuickItem* PersonWindow::withText(const QString& text, QQuickItem* scope) const
{
    QList<QQuickItem*> found;
    collect(
        scope ? scope : window_.contentItem(),
        [&](QQuickItem* item) { return item->isEnabled() && labelledAs(item, text) && reachable(*item); }, found);
    if (found.isEmpty())
        return nullptr;
    // One in view wins over one a person would first scroll to.
    for (auto at = found.crbegin(); at != found.crend(); ++at) {
        if (inView(**at))
            return *at;
    }
    return found.last();
}

bool PersonWindow::inView(const QQuickItem& item) const
{
    const QPointF middle = middleInScene(item);
    // The last row and column of pixels of the window, and of each view that clips, end before its right and
    // bottom edges: a middle on such an edge is half out of sight, and a click there may miss the item.
    const auto inside = [&middle](const QRectF& sight) {
        return middle.x() >= sight.left() && middle.y() >= sight.top() && middle.x() < sight.right()
               && middle.y() < sight.bottom();
    };
    if (!inside(QRectF(QPointF(0, 0), QSizeF(window_.size()))))
        return false;
    for (const QQuickItem* view = scrollingParent(item); view; view = scrollingParent(*view)) {
        if (!inside(view->mapRectToScene(view->boundingRect())))
            return false;
    }
    return true;
}

bool PersonWindow::reachable(const QQuickItem& item) const
{
    return inView(item) || scrollingParent(item);
}

const QQuickItem* PersonWindow::scrollingParent(const QQuickItem& item)
{
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable"))
            return at;
    }
    return nullptr;
}

void PersonWindow::scrollIntoView(const QQuickItem& target)
{
    // The wheel turns over the innermost view that holds the item, until the item's middle is in sight.
    const QQuickItem* view = scrollingParent(target);
    for (int turn = 0; view && !inView(target) && turn < 60; ++turn) {
        const QPointF middle = middleInScene(target);
        const QRectF sight =
            view->mapRectToScene(view->boundingRect()).intersected(QRectF(QPointF(0, 0), QSizeF(window_.size())));
        const QPoint delta(middle.x() < sight.left() ? 120 : middle.x() >= sight.right() ? -120 : 0,
                           middle.y() < sight.top() ? 120 : middle.y() >= sight.bottom() ? -120 : 0);
        if (delta.isNull())
            view = scrollingParent(*view);
        if (!view)
            break;
        const QPointF at = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        QWheelEvent wheel(at, window_.mapToGlobal(at), QPoint(), delta.isNull() ? QPoint(0, -120) : delta,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // A wheel's turns come with the time they were made, on the clock the test's clicks run on; a view
        // reads its speed from the time between two turns, and one that sees every turn at the same moment
        // moves once and then ignores the rest.
        QTest::lastMouseTimestamp += kWheelTurnMs;
        wheel.setTimestamp(ulong(QTest::lastMouseTimestamp));
        QCoreApplication::sendEvent(&window_, &wheel);
        settleWindow(window_);
    }
}

bool PersonWindow::waitForText(const QString& text, bool shown, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            settleWindow(window_);
            return showsText(text) == shown;
        },
        timeoutMs);
}

bool PersonWindow::waitForNamed(const QString& name, bool shown, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            settleWindow(window_);
            return showsNamed(name) == shown;
        },
        timeoutMs);
}

bool PersonWindow::click(QQuickItem* target, const QString& step)
{
    if (!target) {
        ADD_FAILURE() << "nothing to " << step.toStdString();
        return false;
    }
    scrollIntoView(*target);
    if (!inView(*target)) {
        ADD_FAILURE() << "out of sight, cannot " << step.toStdString();
        return false;
    }
    // Rounded down: a middle at 819.6 in an 820-high window is its last row, and rounding would click below it.
    const QPointF middle = middleInScene(*target);
    // Named before the click: what a click closes may be gone after it.
    const QString told = step.isEmpty() ? QStringLiteral("click %1").arg(target->objectName()) : step;
    watchKeyboard(KeyboardStep::click);
    QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(int(std::floor(middle.x())), int(std::floor(middle.y()))));
    stepDone(told);
    return true;
}

bool PersonWindow::clickText(const QString& text, QQuickItem* scope)
{
    return click(withText(text, scope), QStringLiteral("click \"%1\"").arg(text));
}

bool PersonWindow::clickNamed(const QString& name, QQuickItem* scope)
{
    return click(named(name, scope), QStringLiteral("click %1").arg(name));
}

void PersonWindow::press(int key, Qt::KeyboardModifiers modifiers)
{
    if (movesTheKeyboard(key))
        watchKeyboard(KeyboardStep::key);
    QTest::keyClick(&window_, Qt::Key(key), modifiers);
    stepDone(QStringLiteral("press %1").arg(QKeySequence(key | modifiers).toString()));
}

void PersonWindow::type(const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &window_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    stepDone(QStringLiteral("type \"%1\"").arg(text));
}

QRectF PersonWindow::shownPart(const QQuickItem& item) const
{
    QRectF part = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()))
                      .intersected(QRectF(QPointF(0, 0), QSizeF(window_.size())));
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        if (at->clip() || at->inherits("QQuickFlickable"))
            part = part.intersected(at->mapRectToScene(QRectF(0, 0, at->width(), at->height())));
    }
    return part;
}

int PersonWindow::longestTipDelay() const
{
    int longest = 0;
    QSet<const QObject*> seen;
    std::function<void(const QObject*)> visit = [&](const QObject* object) {
        if (seen.contains(object))
            return;
        seen.insert(object);
        if (object->inherits("QQuickToolTip") || object->inherits("QQuickToolTipAttached"))
            longest = std::max(longest, object->property("delay").toInt());
        for (const QObject* child : object->children())
            visit(child);
        if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
            for (const QQuickItem* child : item->childItems())
                visit(child);
        }
    };
    visit(window_.contentItem());
    return longest;
}

bool PersonWindow::hover(QQuickItem* target, const QString& step)
{
    const QString what = step.isEmpty() ? QStringLiteral("hover %1").arg(target ? target->objectName() : QString()) : step;
    if (!target) {
        ADD_FAILURE() << "nothing to " << what.toStdString();
        return false;
    }
    scrollIntoView(*target);
    settleWindow(window_);
    const QRectF part = shownPart(*target);
    if (part.isEmpty()) {
        ADD_FAILURE() << "out of sight, cannot " << what.toStdString();
        return false;
    }
    QTest::mouseMove(&window_, QPoint(int(std::floor(part.center().x())), int(std::floor(part.center().y()))));
    // A tip that a hover makes (YTextTip) exists, with its delay, once the hover has been seen; its delay runs
    // from then, and a frame or two more let it open.
    constexpr int kFrameMs = 16;
    framesFor(2 * kFrameMs);
    framesFor(longestTipDelay() + 3 * kFrameMs);
    stepDone(what);
    return true;
}

void PersonWindow::framesFor(qint64 ms)
{
    constexpr qint64 kFrameMs = 16;
    QElapsedTimer clock;
    clock.start();
    qint64 nextFrame = kFrameMs;
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (clock.elapsed() >= nextFrame) {
            window_.grabWindow();
            nextFrame = clock.elapsed() + kFrameMs;
        }
    }
}

bool PersonWindow::doubleClick(QQuickItem* target, int intervalMs, const QString& step)
{
    const QString what = step.isEmpty() ? QStringLiteral("double-click %1 (%2 ms)").arg(target ? target->objectName() : QString()).arg(intervalMs) : step;
    if (!target) {
        ADD_FAILURE() << "nothing to " << what.toStdString();
        return false;
    }
    scrollIntoView(*target);
    if (!inView(*target)) {
        ADD_FAILURE() << "out of sight, cannot " << what.toStdString();
        return false;
    }
    // A person's button stays down for a while; the second press is `intervalMs` after the first on the clock
    // the window reads, and in time, so that what the first click started has run.
    constexpr int kHeldMs = 40;
    const QPointF middle = middleInScene(*target);
    const QPoint at(int(std::floor(middle.x())), int(std::floor(middle.y())));
    QElapsedTimer clock;
    clock.start();
    watchKeyboard(KeyboardStep::click);
    QTest::mousePress(&window_, Qt::LeftButton, {}, at);
    const qint64 firstPress = QTest::lastMouseTimestamp;
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, at, kHeldMs);
    framesFor(intervalMs - clock.elapsed());
    // QTest moves its clock a whole double-click interval on after each release, so that clicks never pair.
    QTest::lastMouseTimestamp = firstPress + intervalMs - 1;
    QTest::mousePress(&window_, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, at, kHeldMs);
    stepDone(what);
    return true;
}

void PersonWindow::pressTwice(int key, int intervalMs)
{
    QElapsedTimer clock;
    clock.start();
    if (movesTheKeyboard(key))
        watchKeyboard(KeyboardStep::key);
    QTest::keyClick(&window_, Qt::Key(key));
    framesFor(intervalMs - clock.elapsed());
    QTest::keyClick(&window_, Qt::Key(key));
    stepDone(QStringLiteral("press %1 twice (%2 ms)").arg(QKeySequence(key).toString()).arg(intervalMs));
}

QStringList PersonWindow::warnings() const
{
    QStringList all = engineWarnings_;
    for (const QString& logged : capture_.messages()) {
        if (!all.contains(logged))
            all.append(logged);
    }
    return all;
}

void PersonWindow::watchKeyboard(KeyboardStep kind)
{
    QQuickItem* focus = window_.activeFocusItem();
    watch_.kind = kind;
    watch_.hadKeyboard = !onNoControl(window_, focus);
    watch_.focusBefore = focus;
    watch_.before = watch_.hadKeyboard ? describeItem(*focus) : QString();
}

QStringList PersonWindow::keyboardFaults() const
{
    QStringList faults;
    QQuickItem* focus = window_.activeFocusItem();
    if (onNoControl(window_, focus)) {
        if (watch_.hadKeyboard && holdsAControl(window_.contentItem()))
            faults.append(QStringLiteral("the keyboard went from %1 to %2")
                              .arg(watch_.before, focus ? QStringLiteral("the window") : QStringLiteral("nothing")));
        return faults;
    }
    if (!focus->isVisible()) {
        faults.append(QStringLiteral("the keyboard is on %1, which is hidden").arg(describeItem(*focus)));
        return faults;
    }
    enableAccessibility();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focus);
    const QAccessible::Role role = node ? node->role() : QAccessible::NoRole;
    // A menu's own list takes the keyboard as the menu opens; that is Qt's, and the menu tells what it is.
    if (watch_.kind == KeyboardStep::click && focus != watch_.focusBefore.data()
        && (role == QAccessible::NoRole || role == QAccessible::Client) && !insidePopup(focus))
        faults.append(QStringLiteral("the keyboard went to %1, which tells no role").arg(describeItem(*focus)));
    if (watch_.kind == KeyboardStep::key && node && isInteractive(node)) {
        if (!inView(*focus))
            faults.append(QStringLiteral("the keyboard is on %1, out of sight").arg(describeItem(*focus)));
        else if (!showsFocusRing(focus))
            faults.append(QStringLiteral("the keyboard is on %1, which draws no ring").arg(describeItem(*focus)));
    }
    return faults;
}

QStringList PersonWindow::popupFaults() const
{
    QStringList faults;
    QList<QObject*> popups;
    QSet<QObject*> seen;
    collectPopups(window_.contentItem(), popups, seen);
    QQuickItem* focus = window_.activeFocusItem();
    for (QObject* popup : popups) {
        if (!popup->property("visible").toBool())
            continue;
        auto* owner = popup->property("parent").value<QQuickItem*>();
        if (!owner || owner->inherits("QQuickOverlay") || owner == window_.contentItem())
            continue;
        const bool tip = popup->inherits("QQuickToolTip");
        if (!owner->isVisible()) {
            faults.append(QStringLiteral("%1 stays open after its owner %2 went")
                              .arg(describePopup(*popup), describeItem(*owner)));
        } else if (tip && !inView(*owner)) {
            faults.append(QStringLiteral("%1 stays on screen while %2 is out of sight")
                              .arg(describePopup(*popup), describeItem(*owner)));
        } else if (!tip && !popup->property("focus").toBool() && typesText(owner) && !owner->hasActiveFocus()) {
            // Suggestions a person moved into with the keyboard hold it themselves.
            auto* surface = popup->property("contentItem").value<QQuickItem*>();
            bool keyboardInside = false;
            for (const QQuickItem* at = focus; at && surface && !keyboardInside; at = at->parentItem())
                keyboardInside = at == surface;
            if (!keyboardInside)
                faults.append(QStringLiteral("%1 stays open under %2, which lost the keyboard")
                                  .arg(describePopup(*popup), describeItem(*owner)));
        }
    }
    return faults;
}

void PersonWindow::stepDone(const QString& step)
{
    settleWindow(window_);
    const QStringList all = warnings();
    if (all.size() > reported_) {
        ADD_FAILURE() << "QML reported after " << step.toStdString() << ":\n"
                      << all.mid(reported_).join(u'\n').toStdString();
        reported_ = all.size();
    }
    // The faults found when these checks were made are listed while they wait for their mends; any other fails.
    QStringList faults = popupFaults();
    if (watch_.kind != KeyboardStep::none) {
        // What the step set off may still be arriving (a reply that changes the screen as the window settles),
        // and the window's keepers hand the keyboard on a turn after it lands: only a fault that outlasts a few
        // more turns is one a person meets.
        QStringList keyboard = keyboardFaults();
        for (int turn = 0; turn < 3 && !keyboard.isEmpty(); ++turn) {
            settleWindow(window_);
            keyboard = keyboardFaults();
        }
        faults += keyboard;
    }
    watch_ = {};
    for (const QString& fault : faults) {
        const QString told = QStringLiteral("after %1: %2").arg(step, fault);
        if (!KnownFaults::contains(told, QStringLiteral("person_window_known.txt")))
            ADD_FAILURE() << told.toStdString();
    }
    for (const ScreenHook& hook : hooks_)
        hook(*this, step);
}

void PersonWindow::passTo(FixedClock& clock, const QDateTime& instant)
{
    EXPECT_EQ(&Clock::current(), &clock) << "time passes on the current clock only";
    // Settles what the last move rang, as a few frames of real time would.
    const auto settle = [this] {
        for (int i = 0; i < 3; ++i)
            settleWindow(window_);
    };
    settle();
    // Bounded: an alarm that rings and asks for its own moment again would otherwise hold the walk.
    int waited = 0;
    for (int rung = 0; rung < 100'000; ++rung) {
        const std::optional<QDateTime> next = ClockAlarm::nextMoment();
        if (!next || *next > instant)
            break;
        if (*next > clock.now()) {
            clock.set(*next);
            waited = 0;
        } else if (++waited > 20) {
            ADD_FAILURE() << "an alarm of " << next->toString(Qt::ISODate).toStdString() << " does not ring";
            break;
        } else {
            ClockAlarm::clockMoved();
        }
        settle();
    }
    if (instant > clock.now())
        clock.set(instant);
    settle();
    stepDone(QStringLiteral("pass to %1").arg(instant.toString(Qt::ISODate)));
}

void PersonWindow::passSeconds(FixedClock& clock, qint64 seconds)
{
    passTo(clock, clock.now().addSecs(seconds));
}

void PersonWindow::sleepUntil(FixedClock& clock, const QDateTime& instant)
{
    EXPECT_EQ(&Clock::current(), &clock) << "time passes on the current clock only";
    clock.set(instant);
    for (int i = 0; i < 3; ++i)
        settleWindow(window_);
    stepDone(QStringLiteral("sleep until %1").arg(instant.toString(Qt::ISODate)));
}

} // namespace yorvane::test
