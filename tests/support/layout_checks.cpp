#include "support/layout_checks.h"

#include "support/accessibility_checks.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace yorvane::test {
namespace {

// The design system's surface kinds (YTheme.SurfaceKind) that make a card or a panel; a control's own
// surface (Control) does not.
constexpr int kCanvas = 0;
constexpr int kCard = 1;
constexpr int kControl = 2;

constexpr double kSlack = 1.0;

bool classStarts(const QObject* object, const char* prefix)
{
    return QByteArrayView(object->metaObject()->className()).startsWith(prefix);
}

bool fills(const QQuickItem* child, const QQuickItem* parent)
{
    return std::abs(child->x()) < kSlack && std::abs(child->y()) < kSlack
           && std::abs(child->width() - parent->width()) < kSlack
           && std::abs(child->height() - parent->height()) < kSlack;
}

QString pathOf(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    const QString type = QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
    return (names.isEmpty() ? QString() : names.join(u'/') + u' ') + u'(' + type + u')';
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

bool within(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack
           && inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// What a text item draws: its lines, placed in its box by its alignment, not the whole box it was given.
QRectF drawnRect(const QQuickItem* item)
{
    if (!item->inherits("QQuickText"))
        return sceneRect(item);
    const double width = std::min(item->width(), item->property("contentWidth").toDouble());
    const double height = std::min(item->height(), item->property("contentHeight").toDouble());
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignRight ? item->width() - width
                     : horizontal & Qt::AlignHCenter ? (item->width() - width) / 2
                                                      : 0;
    const double y = vertical & Qt::AlignBottom ? item->height() - height
                     : vertical & Qt::AlignVCenter ? (item->height() - height) / 2
                                                    : 0;
    return item->mapRectToScene(QRectF(x, y, width, height));
}

bool isControl(QQuickItem* item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    return node && isInteractive(node);
}

// A control whose label must read whole: a button, tab, chip (a checkable button), radio, check box, combo box
// or menu entry.
// The text is the control's own label: what it says it is (its text or its accessible name), not one of the
// texts of a row that acts as a whole.
// A row that acts as a whole is no such control, though it may say it is a button: its title is the person's
// text, held to the rule of other elided texts. A button or chip is no wider than a column of a page.
constexpr double kWidestButton = 360;

bool labelsAControl(QQuickItem* item)
{
    const QString text = item->property("text").toString();
    for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        bool control = at->inherits("QQuickAbstractButton") || at->inherits("QQuickComboBox");
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(at);
        if (node) {
            switch (node->role()) {
            case QAccessible::Button:
            case QAccessible::PageTab:
            case QAccessible::MenuItem:
            case QAccessible::RadioButton:
            case QAccessible::CheckBox:
            case QAccessible::ComboBox:
                control = true;
                break;
            default:
                break;
            }
        }
        if (control)
            return (node && node->role() == QAccessible::MenuItem) || at->width() <= kWidestButton
                       ? at->property("text").toString() == text || (node && node->text(QAccessible::Name) == text)
                       : false;
        if (holdsAsCard(at))
            return false;
    }
    return false;
}

bool titlesAColumn(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at && at != item->parentItem()->parentItem(); at = at->parentItem()) {
        if (at->objectName().contains(QStringLiteral("column"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

struct Piece {
    QQuickItem* item;
    QRectF rect;   // what it covers on the window
    QRectF shown;  // of that, what the clipping views above it leave
    QQuickItem* holder;
};

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item)
{
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        if (at == ancestor)
            return true;
    }
    return false;
}

// Whether two pieces are parts of one control rather than neighbours: one holds the other, or one is a hit area
// laid over the whole of the item it sits in (a picker's MouseArea over its own title and chevron), which makes
// that item the control and everything in it the control's face.
bool partsOfOneControl(const QQuickItem* a, const QQuickItem* b)
{
    const auto coversItsHolder = [](const QQuickItem* area, const QQuickItem* other) {
        const QQuickItem* holder = area->parentItem();
        return holder && isControl(const_cast<QQuickItem*>(area)) && fills(area, holder) && isAncestor(holder, other);
    };
    return isAncestor(a, b) || isAncestor(b, a) || coversItsHolder(a, b) || coversItsHolder(b, a);
}

} // namespace

bool scrollsVisibly(const QQuickItem* view, Qt::Orientation orientation)
{
    if (!view->inherits("QQuickFlickable"))
        return false;
    const bool moves = orientation == Qt::Horizontal
                           ? view->property("contentWidth").toDouble() > view->width() + kSlack
                           : view->property("contentHeight").toDouble() > view->height() + kSlack;
    if (!moves)
        return false;
    const auto isBar = [&](const QQuickItem* child) {
        return (child->inherits("QQuickScrollBar") || child->inherits("QQuickScrollIndicator")) && child->isVisible()
               && child->property("orientation").toInt() == orientation
               && child->property("size").toDouble() < 1.0;
    };
    for (const QQuickItem* holder : {view, static_cast<const QQuickItem*>(view->parentItem())}) {
        if (!holder)
            continue;
        const QList<QQuickItem*> children = holder->childItems();
        if (std::any_of(children.cbegin(), children.cend(), isBar))
            return true;
    }
    return false;
}

bool holdsAsCard(const QQuickItem* item)
{
    if (item->inherits("QQuickPopupItem"))
        return true;
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || !fills(child, item))
            continue;
        const int kind = child->property("kind").isValid() ? child->property("kind").toInt() : -1;
        if ((classStarts(child, "YSurface") && kind == kCard)
            || (classStarts(child, "YPanelSurface") && kind != kCanvas && kind != kControl))
            return true;
    }
    return false;
}

QQuickItem* holderOf(QQuickItem* item)
{
    QQuickItem* at = item->parentItem();
    for (; at && at->parentItem(); at = at->parentItem()) {
        if (holdsAsCard(at))
            return at;
    }
    return at;
}

bool pooledRow(const QQuickItem* item)
{
    QQuickItem* content = item->parentItem();
    QQuickItem* view = content ? content->parentItem() : nullptr;
    if (!view || !view->inherits("QQuickItemView") || view->property("contentItem").value<QQuickItem*>() != content
        || item->width() <= 0 || item->height() <= 0 || item == view->property("headerItem").value<QQuickItem*>()
        || item == view->property("footerItem").value<QQuickItem*>())
        return false;
    QQuickItem* laidOut = nullptr;
    QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem*, laidOut),
                              Q_ARG(qreal, item->x() + item->width() / 2), Q_ARG(qreal, item->y() + item->height() / 2));
    return laidOut != item;
}

QStringList layoutFaults(QQuickWindow& window)
{
    enableAccessibility();
    QStringList faults;
    const QRectF windowRect(0, 0, window.width(), window.height());
    QList<Piece> pieces;

    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0.0 || pooledRow(item))
            return;
        const bool text = item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty();
        if ((text || isControl(item)) && item->width() > 0 && item->height() > 0) {
            const QRectF rect = drawnRect(item);
            QRectF shown = rect.intersected(windowRect);
            QString cut;
            bool scrolledAway = false;
            for (QQuickItem* at = item->parentItem(); at && at != window.contentItem(); at = at->parentItem()) {
                if (!at->clip() && !at->inherits("QQuickFlickable"))
                    continue;
                const QRectF bounds = sceneRect(at);
                shown = shown.intersected(bounds);
                if (within(rect, bounds) || !cut.isEmpty() || scrolledAway)
                    continue;
                const bool sideways = rect.left() < bounds.left() - kSlack || rect.right() > bounds.right() + kSlack;
                const bool upDown = rect.top() < bounds.top() - kSlack || rect.bottom() > bounds.bottom() + kSlack;
                if ((!sideways || scrollsVisibly(at, Qt::Horizontal)) && (!upDown || scrollsVisibly(at, Qt::Vertical)))
                    scrolledAway = true;
                else
                    cut = pathOf(at);
            }
            QQuickItem* holder = holderOf(item);
            if (!cut.isEmpty())
                faults.append(QStringLiteral("cut by %1: %2").arg(cut, pathOf(item)));
            // Wholly outside, it is not shown at all (a drawer waiting beside the window); partly, it is cut.
            else if (!scrolledAway && !within(rect, windowRect) && rect.intersects(windowRect))
                faults.append(QStringLiteral("outside the window: %1").arg(pathOf(item)));
            else if (!scrolledAway && holder != window.contentItem() && !within(rect, sceneRect(holder)))
                faults.append(QStringLiteral("outside its card %1: %2").arg(pathOf(holder), pathOf(item)));
            if (text && item->property("truncated").toBool()) {
                const QString written = item->property("text").toString();
                const auto mode = Qt::TextElideMode(item->property("elide").toInt());
                const bool wraps = item->property("wrapMode").toInt() != 0;
                if (labelsAControl(item) || titlesAColumn(item)) {
                    faults.append(QStringLiteral("elided on a control: \"%1\" in %2").arg(written, pathOf(item)));
                } else if (mode != Qt::ElideNone && !wraps) {
                    const QFontMetricsF metrics(item->property("font").value<QFont>());
                    QString kept = metrics.elidedText(written, mode, item->width());
                    kept.remove(QChar(0x2026));
                    const QString firstWord = written.section(u' ', 0, 0, QString::SectionSkipEmpty);
                    const qsizetype wanted = std::min<qsizetype>(8, written.size());
                    // A first word wider than the whole item (a title of one long word) cannot be kept whole.
                    const bool wordFits = metrics.horizontalAdvance(firstWord) <= item->width();
                    if (kept.trimmed().size() < wanted
                        || (mode == Qt::ElideRight && wordFits && !kept.startsWith(firstWord)))
                        faults.append(QStringLiteral("elided to \"%1…\": \"%2\" in %3").arg(kept.trimmed(), written, pathOf(item)));
                }
            }
            pieces.append({item, rect, shown, holder});
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());

    // Overlap: only what shows of each, and never a control with what it holds.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Piece& a = pieces[i];
        if (a.holder == window.contentItem() || a.shown.isEmpty())
            continue;
        for (qsizetype j = i + 1; j < pieces.size(); ++j) {
            const Piece& b = pieces[j];
            if (b.holder != a.holder || b.shown.isEmpty() || partsOfOneControl(a.item, b.item))
                continue;
            const QRectF both = a.shown.intersected(b.shown);
            if (both.width() > 2 * kSlack && both.height() > 2 * kSlack) {
                // Two rows of one list or two marks of one chart have the same path: their texts tell which.
                const QString first = pathOf(a.item);
                const QString second = pathOf(b.item);
                const QString which = first != second ? QString()
                                                      : QStringLiteral(" (\"%1\" and \"%2\")")
                                                            .arg(a.item->property("text").toString(),
                                                                 b.item->property("text").toString());
                faults.append(QStringLiteral("overlap in %1: %2 and %3%4").arg(pathOf(a.holder), first, second, which));
            }
        }
    }
    return faults;
}

} // namespace yorvane::test
