#pragma once

#include "support/message_capture.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QDateTime;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace yorvane {
class FixedClock;
}

namespace yorvane::test {

// A window driven as a person drives it: items are found by object name or by the text a person reads on them,
// clicks and keys land where a person's would (the middle of what they see), and after every step the window
// settles (deferred deletes delivered, polish and layout run, a frame rendered, the event loop idle). A step
// that leaves a QML warning behind fails the running test, naming the step. So does a step after which a person
// would not find the keyboard (a click, Return, Enter, Space or Escape that leaves it on nothing or the window
// where it was on a control, or on a control now hidden; a click that gives it to an item with no role; a key
// after which it is on a control out of sight or without its ring), or would see something stay open that
// should have closed (a popup whose owner went, a tool tip whose owner scrolled away, suggestions under a field
// that lost the keyboard). Those found when the checks were made are listed in
// tests/data/person_window_known.txt until they are mended.
//
//     PersonWindow person(*window, &engine);
//     person.show(PersonWindow::compact);
//     person.clickText(u"Personal"_s);
//     person.clickText(u"Income"_s, person.named(u"financeBoard"_s));
//     EXPECT_TRUE(person.showsText(u"Total income"_s));
//     person.escape();
class PersonWindow {
public:
    static constexpr QSize compact{1280, 820};
    static constexpr QSize roomy{1600, 1000};

    // Warnings of `engine` (those it does not print itself) are taken too when one is given.
    explicit PersonWindow(QQuickWindow& window, QQmlEngine* engine = nullptr);
    ~PersonWindow();
    PersonWindow(const PersonWindow&) = delete;
    PersonWindow& operator=(const PersonWindow&) = delete;

    QQuickWindow& window() const { return window_; }

    // Sizes the window, shows it and waits until it is exposed and settled.
    void show(QSize size);

    // A visible item of that object name inside `scope` (the whole window, popups included, when null); the
    // last one in tree order, which is the one drawn on top.
    QQuickItem* named(const QString& name, QQuickItem* scope = nullptr) const;
    // A visible, enabled item inside `scope` that a person knows as `text`, in sight or inside a view that
    // scrolls to it; the one in sight and drawn on top when several are. Known as: the text shown on it (labels, texts and buttons; not what
    // is typed in a field), or, for a button that shows a symbol only, its accessible name or tooltip.
    QQuickItem* withText(const QString& text, QQuickItem* scope = nullptr) const;
    bool showsText(const QString& text, QQuickItem* scope = nullptr) const { return withText(text, scope); }
    bool showsNamed(const QString& name, QQuickItem* scope = nullptr) const { return named(name, scope); }
    // Settles the window until the text (or item) is shown, or gone, for at most `timeoutMs`.
    bool waitForText(const QString& text, bool shown = true, int timeoutMs = 2000);
    bool waitForNamed(const QString& name, bool shown = true, int timeoutMs = 2000);

    // Each of these settles after it and checks the log. A target out of sight is first scrolled to with the
    // wheel, as a person does. A missing target fails the test and returns false.
    bool click(QQuickItem* target, const QString& step = {});
    bool clickText(const QString& text, QQuickItem* scope = nullptr);
    bool clickNamed(const QString& name, QQuickItem* scope = nullptr);
    void press(int key, Qt::KeyboardModifiers modifiers = {});
    void escape() { press(Qt::Key_Escape); }
    void tab() { press(Qt::Key_Tab); }
    void enter() { press(Qt::Key_Return); }
    void type(const QString& text);
    // The pointer moved onto the middle of what the last frame drew of `target` (the part of it inside the
    // window and inside every view that clips it), and held there while frames run until the longest delay a
    // tool tip of the window asks has passed, so that a tip the hover brings is on screen. A target out of
    // sight is first scrolled to. Settles after it; a missing target fails the test and returns false.
    bool hover(QQuickItem* target, const QString& step = {});

    // How far apart the two presses of a person's double click are: a quick one and a slow one, both inside the
    // platform's double-click interval.
    static constexpr int quickDoubleClickMs = 100;
    static constexpr int slowDoubleClickMs = 250;
    // A double click at the middle of `target` as it is at the first press, the second press `intervalMs` after
    // the first, at the same place: between the presses the window draws only the frames that fall in that time,
    // so whatever the first click moved is under the pointer at the second. Settles after it.
    bool doubleClick(QQuickItem* target, int intervalMs, const QString& step = {});
    // The key pressed twice where the keyboard is, `intervalMs` apart, with only the frames between.
    void pressTwice(int key, int intervalMs = quickDoubleClickMs);

    // Called after every step, once the window has settled, with what the step was ("click \"Income\""): the
    // place for checks that every screen a walk reaches must pass.
    using ScreenHook = std::function<void(PersonWindow& person, const QString& step)>;
    void onEveryScreen(ScreenHook hook) { hooks_.append(std::move(hook)); }

    // Time passing with the window open, on a clock that the test moves and made current (`FixedClock`): each
    // alarm the application set for a moment up to `instant` rings at its moment, in order, the window settling
    // after each as real time would let it, and the clock stops at `instant`. Then a step is done.
    void passTo(FixedClock& clock, const QDateTime& instant);
    void passSeconds(FixedClock& clock, qint64 seconds);
    // The computer asleep until `instant`: the clock jumps there, and what fell due on the way rings once, late,
    // as the computer wakes. Then a step is done.
    void sleepUntil(FixedClock& clock, const QDateTime& instant);

    // Every QML message logged or reported so far.
    QStringList warnings() const;

private:
    // What a step that should leave the keyboard somewhere did: a click (on `clicked`), or a Return, Enter,
    // Space or Escape; and where the keyboard was before it.
    enum class KeyboardStep { none, click, key };
    struct KeyboardWatch {
        KeyboardStep kind = KeyboardStep::none;
        bool hadKeyboard = false;
        QString before;
        QPointer<QQuickItem> focusBefore;
    };
    void watchKeyboard(KeyboardStep kind);
    // Where the keyboard is after the step watched: never nothing or the window where it was on an item, never
    // a hidden item; after a click that moved it, on an item that tells its role; after a key, on a control in
    // sight that draws its ring, when it is on a control at all.
    QStringList keyboardFaults() const;
    // What stays open that a person would see close: a popup or tool tip whose owner went, a tool tip whose owner
    // scrolled out of sight, and suggestions that stay under a field that lost the keyboard.
    QStringList popupFaults() const;

    void stepDone(const QString& step);
    // Whether a person sees its middle: inside the window and inside every view that clips it.
    bool inView(const QQuickItem& item) const;
    bool reachable(const QQuickItem& item) const;
    static const QQuickItem* scrollingParent(const QQuickItem& item);
    void scrollIntoView(const QQuickItem& target);
    // Runs the event loop for `ms`, drawing a frame each time a screen would (60 a second), and nothing else.
    void framesFor(qint64 ms);
    // The part of `item` a person sees, in the window's coordinates: inside the window and every view that clips.
    QRectF shownPart(const QQuickItem& item) const;
    // The longest delay a tool tip of the window waits before it shows, the tips made on a hover included.
    int longestTipDelay() const;

    QQuickWindow& window_;
    MessageCapture capture_;
    QStringList engineWarnings_;
    qsizetype reported_ = 0;
    QList<ScreenHook> hooks_;
    KeyboardWatch watch_;
};

} // namespace yorvane::test
