#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>

class QQuickItem;
class QQuickWindow;

namespace yorvane::test {

// Whether the open popup whose background is `surface` hides what lies under it: the window is drawn twice,
// once as it is and once with its content transparent over a loud window colour, and the
// pixels inside the surface (short of its edge, where rounding and hairlines may blend) must not change, but
// for a blinking text cursor (at most one in a hundred).
bool coversWhatIsUnder(QQuickWindow* window, QQuickItem* surface, double edge = 6);

// The same for a panel of the window's own content that slides over the rest (a drawer): everything beside
// `panel` and beside each item that holds it is made transparent, and the pixels inside `surface` (the panel's
// background) must stay as they were.
bool panelCoversWhatIsUnder(QQuickWindow* window, QQuickItem* panel, QQuickItem* surface, double edge = 6);

// What is open over a window's content that Escape should close: each open popup (menu, sheet, dialog,
// popover; not a tool tip, which comes and goes with the pointer) and each visible panel, drawer or inspector
// that a person puts away as a popup, known by its type (a task's panel).
// Guarded: a sheet that a Loader makes is deleted when it closes.
using Overlays = QList<QPointer<QObject>>;
Overlays openOverlays(QQuickWindow& window);

// After Escape was pressed on what a step opened (`opened`, from openOverlays) by way of `opener`: what is left
// open, and, when all closed, whether the keyboard is back where it came from: on the opener (or on the control
// that holds it, or what it holds), or, for an opener that takes no focus (a menu bar's title), on `focusBefore`,
// which held it before the step. `closed` says whether everything closed.
QStringList escapeFaults(QQuickWindow& window, const Overlays& opened, QQuickItem* opener, QQuickItem* focusBefore,
                         bool& closed);

} // namespace yorvane::test
