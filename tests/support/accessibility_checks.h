#pragma once

#include <QStringList>

class QAccessibleInterface;
class QQuickItem;
class QQuickWindow;

namespace yorvane::test {

// Turns the accessibility of Qt Quick on, as a screen reader on the bus does, for every control made so far:
// controls give their role and name to the tree only once it is on. The checks below call it themselves.
void enableAccessibility();

// The interactive nodes a screen reader would announce without a name, found by walking
// the accessibility tree from the window (or from one item) through every visible child. Each fault names
// the node by its path of object names and class, so that the view that lacks the name can be found.
QStringList accessibilityFaults(QQuickWindow* window);
QStringList accessibilityFaults(QQuickItem* root);

// Both the nameless nodes and those a person with the keyboard cannot reach: enabled controls that Tab passes
// over. Menu items are not counted (arrows move through a menu once it opens), nor is a control marked as moved
// to by arrow keys from a field or list that holds the keyboard (the QML property `arrowKeyTarget`).
QStringList windowFaults(QQuickWindow* window);

// The places a click acts on that the keyboard never reaches, found from the item tree (a MouseArea or a
// TapHandler with no role is not in the accessibility tree): each visible, enabled MouseArea that takes a left
// click and acts on it, and each TapHandler that acts on a tap, must be, or sit inside, a control with a role and
// a name that Tab lands on. A place marked as a second way to such a control (the QML property
// `secondWayToControl` on it or on an item it sits in) passes, as does one reached by the arrow keys
// (`arrowKeyTarget`).
QStringList clicksOutOfKeyboardReach(QQuickWindow* window);

// Tab pressed all the way round the window (inside the topmost open popup when one is open), starting on the
// first control Tab takes: each control Tab should take is reached once, in a round that comes back to the
// first, and shows where the keyboard is. Each fault names the control. The focus is put back where it was.
QStringList tabRoundFaults(QQuickWindow* window);

// Whether a person sees that the control holds the keyboard: its own ring (an item named "focusRing") shows,
// it is a text field (its caret shows), or it is a stock control whose style draws its focus.
bool showsFocusRing(QQuickItem* control);

// Whether an accessible role is one a person acts on: buttons, check boxes, radios, combos, tabs, menu
// items, links, editable text, and a list item with a press action.
bool isInteractive(QAccessibleInterface* node);

} // namespace yorvane::test
