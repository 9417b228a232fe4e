#include "support/popup_checks.h"

#include "support/visual_items.h"

#include <QByteArrayList>
#include <QImage>
#include <QPair>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace yorvane::test {

namespace {

using Faded = QList<QPair<QQuickItem*, qreal>>;

void fade(QQuickItem* item, Faded& faded)
{
    if (!item->isVisible())
        return;
    faded.append({item, item->opacity()});
    item->setOpacity(0);
}

// Draws the window as it is and again with `fadeOthers` having made everything else transparent (not hidden,
// which would let the layout move) over a loud window colour: only what the surface paints stays the same.
bool unchangedInside(QQuickWindow* window, QQuickItem* surface, double edge,
                     const std::function<void(Faded&)>& fadeOthers)
{
    const QRectF inScene = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()))
                               .adjusted(edge, edge, -edge, -edge);
    if (inScene.isEmpty())
        return false;
    const QImage plain = window->grabWindow();

    Faded faded;
    fadeOthers(faded);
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

// The panels of the window's own content that a person opens beside it and puts away as a popup, with Escape:
// a task's panel, on a board, in Personal and in All Tasks, and the notification drawer. Columns that stay (a
// module's inspector, the documents' or the vault's details) are none of them.
bool dismissedAsAPopup(const QObject& item)
{
    static const QByteArrayList kinds{"TaskDetailPanel", "NotificationDrawer"};
    for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
        // A QML type's class is named after its file: "TaskDetailPanel_QMLTYPE_12".
        const QByteArray name(type->className());
        const qsizetype marked = name.indexOf("_QML");
        if (marked > 0 && kinds.contains(name.left(marked)))
            return true;
    }
    return false;
}

} // namespace

bool coversWhatIsUnder(QQuickWindow* window, QQuickItem* surface, double edge)
{
    // Popups live in the overlay, above the window's content.
    return unchangedInside(window, surface, edge, [&](Faded& faded) {
        for (QQuickItem* child : window->contentItem()->childItems()) {
            if (!child->inherits("QQuickOverlay"))
                fade(child, faded);
        }
    });
}

bool panelCoversWhatIsUnder(QQuickWindow* window, QQuickItem* panel, QQuickItem* surface, double edge)
{
    return unchangedInside(window, surface, edge, [&](Faded& faded) {
        for (QQuickItem* kept = panel; kept && kept != window->contentItem(); kept = kept->parentItem()) {
            QQuickItem* holder = kept->parentItem();
            if (!holder)
                break;
            for (QQuickItem* sibling : holder->childItems()) {
                if (sibling != kept)
                    fade(sibling, faded);
            }
        }
    });
}

Overlays openOverlays(QQuickWindow& window)
{
    Overlays open;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (dismissedAsAPopup(*item))
            open.append(item);
        for (QObject* child : item->children()) {
            if (child->inherits("QQuickPopup") && !child->inherits("QQuickToolTip") && child->property("visible").toBool()
                && !open.contains(child))
                open.append(child);
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
    return open;
}

QStringList escapeFaults(QQuickWindow& window, const Overlays& opened, QQuickItem* opener, QQuickItem* focusBefore,
                         bool& closed)
{
    QStringList faults;
    closed = true;
    for (const QPointer<QObject>& open : opened) {
        if (open && open->property("visible").toBool()) {
            closed = false;
            faults.append(QStringLiteral("Escape leaves open: %1 (%2)")
                              .arg(open->objectName(),
                                   QString::fromLatin1(open->metaObject()->className()).section(u'_', 0, 0)));
        }
    }
    const auto holds = [](const QQuickItem* outer, const QQuickItem* inner) {
        for (const QQuickItem* at = inner; at; at = at->parentItem()) {
            if (at == outer)
                return true;
        }
        return false;
    };
    QQuickItem* focus = window.activeFocusItem();
    const bool back = focus
                      && (holds(opener, focus) || (holds(focus, opener) && focus->activeFocusOnTab())
                          || (focus == focusBefore && !opener->activeFocusOnTab()));
    if (closed && opener && opener->isVisible() && !back) {
        faults.append(QStringLiteral("after Escape the keyboard is not back on %1 but on %2")
                          .arg(describeItem(*opener), focus ? describeItem(*focus) : QStringLiteral("nothing")));
    }
    return faults;
}

} // namespace yorvane::test
