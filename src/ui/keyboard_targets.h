#pragma once

#include <QQuickItem>
#include <QQuickWindow>

// What the window's keepers of the keyboard take for a place a person can use it, one reading for both: the
// keeper of items that hide and the return of popups that close.
namespace yorvane::keyboard_targets {

inline bool typesText(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The window's root (the one item without a parent), its content item, or the content area of an application
// window, where Qt leaves the keyboard as a popup or a screen goes: no control a person can act on. Read from the
// item alone, as a window being taken down has let its items go.
inline bool onNoControl(const QQuickWindow& window, const QQuickItem* item)
{
    return !item || item == window.contentItem() || !item->parentItem() || item->inherits("QQuickContentItem");
}

// A control that takes the keyboard: by Tab, by a click (its focus policy), or a field.
inline bool takesKeyboard(const QQuickItem* item)
{
    if (item->activeFocusOnTab() || typesText(item))
        return true;
    const QVariant policy = item->property("focusPolicy");
    return policy.isValid() && policy.toInt() != Qt::NoFocus;
}

} // namespace yorvane::keyboard_targets
