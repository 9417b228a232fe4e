#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace yorvane {

// Where the keyboard goes as a popup of the window closes (a dialog, a menu, a picker, the file chooser, the
// menu bar's menus). Qt hands it to the window's content, where it lands on no control unless the control that
// held it before is still remembered there, and always without the ring a person who works with the keyboard
// follows. Here it goes back to the item that had it before the popup opened; when that is gone, hidden or
// disabled, to the control that opened the popup, else to the nearest control or pane on screen that tells
// what it is, never to the window. A popup closed by a key (Escape, Return, Enter, Space) leaves the control
// that has the keyboard with its ring, scrolled into sight; one closed by the pointer draws none. A keyboard
// the person put elsewhere while the popup was open stays there, and a popup opened from another one gives it
// back where that one would.
//
// The application and the test programs serve every window they show, from the moment it shows.
class PopupFocusReturn : public QObject {
    Q_OBJECT

public:
    // Every Qt Quick window the application shows from now on (and each one shown already) is served.
    static void serveEveryWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PopupFocusReturn(QObject* parent);

    static void watch(QQuickWindow* window);
    void noteKey(const QObject* watched, QEvent::Type type, int key);

    friend class WindowPopupWatch;

    // What the person did last, and whether a key of those that close a popup is being handled right now.
    enum class Input { none, pointer, key };
    Input lastInput_ = Input::none;
    bool closingKeyNow_ = false;
    // Counts the presses of keys and buttons: whether the person did anything since a moment.
    quint64 presses_ = 0;
    bool clearQueued_ = false;
    // The item the last pointer press went to, read as the button is released: what a click opened a popup from.
    QPointer<QQuickItem> clicked_;
};

// The watch over one window's popups, made by PopupFocusReturn for each window it serves.
class WindowPopupWatch : public QObject {
    Q_OBJECT

public:
    WindowPopupWatch(QQuickWindow& window, PopupFocusReturn& input);

private Q_SLOTS:
    void popupClosing();
    void popupClosed();

private:
    struct Record {
        QPointer<QQuickItem> surface;
        QPointer<QQuickItem> before;
        QPointer<QQuickItem> clicked;
        bool open = false;
        // The keyboard was inside the popup last (not in another popup opened from it, nor elsewhere).
        bool held = false;
        bool movedOut = false;
        bool byKey = false;
    };

    void findOverlay();
    void overlayChildrenChanged();
    void opened(QObject* popup, QQuickItem* surface);
    void focusMoved();
    // Where the keyboard may go back to for the popup, best first.
    void returnTargets(QObject* popup, QList<QQuickItem*>& out, int depth = 0) const;
    bool give(QQuickItem* target) const;
    void markKeyboard();

    QQuickWindow& window_;
    PopupFocusReturn& input_;
    // The window's root item, gone first as the window goes: its popups close then, with nothing to give back.
    QPointer<QQuickItem> root_;
    QPointer<QQuickItem> overlay_;
    QList<QPointer<QQuickItem>> surfaces_;
    // The control last given its ring after a key, and the person's presses then.
    QPointer<QQuickItem> ringed_;
    quint64 ringedAt_ = 0;
    QHash<QObject*, Record> records_;
};

} // namespace yorvane
