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

// Whether an accessible role is one a person acts on: buttons, check boxes, radios, combos, tabs, menu
// items, links, editable text, and a list item with a press action.
bool isInteractive(QAccessibleInterface* node);

} // namespace yorvane::test
