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

} // namespace yorvane::test
