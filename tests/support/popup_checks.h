#pragma once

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

} // namespace yorvane::test
