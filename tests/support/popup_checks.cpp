#include "support/popup_checks.h"

#include <QImage>
#include <QPair>
#include <QQuickItem>
#include <QQuickWindow>

namespace yorvane::test {

bool coversWhatIsUnder(QQuickWindow* window, QQuickItem* surface, double edge)
{
    const QRectF inScene = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()))
                               .adjusted(edge, edge, -edge, -edge);
    if (inScene.isEmpty())
        return false;
    const QImage plain = window->grabWindow();

    // Popups live in the overlay, above the window's content: with the content made transparent (not hidden,
    // which would let the layout move) and the window a loud colour, only what the popup paints stays the same.
    QQuickItem* content = window->contentItem();
    QList<QPair<QQuickItem*, qreal>> faded;
    for (QQuickItem* child : content->childItems()) {
        if (child->isVisible() && !child->inherits("QQuickOverlay")) {
            faded.append({child, child->opacity()});
            child->setOpacity(0);
        }
    }
    const QColor previous = window->color();
    window->setColor(QColor(255, 0, 255));
    const QImage bare = window->grabWindow();
    window->setColor(previous);
    for (const auto& [child, opacity] : faded)
        child->setOpacity(opacity);

    const QRect pixels = QRectF(inScene.topLeft() * plain.devicePixelRatio(), inScene.size() * plain.devicePixelRatio())
                             .toAlignedRect()
                             .intersected(plain.rect());
    // A text cursor may blink between the two pictures; what shows through a popup changes nearly every pixel.
    qint64 changed = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (plain.pixel(x, y) != bare.pixel(x, y))
                ++changed;
        }
    }
    return changed * 100 <= qint64(pixels.width()) * pixels.height();
}

} // namespace yorvane::test
