#pragma once

#include "support/colour_contrast.h"
#include "support/visual_items.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace yorvane::test {

// How the design system's checkbox (YCheckBox) reads where a view puts it, as the window draws it now: the
// box, its outline and its mark are those of `checkBox`.

// Whether `checkBox` is one: a box to measure, else null.
inline QQuickItem* checkBoxBox(QQuickItem* checkBox)
{
    return checkBox ? checkBox->property("indicator").value<QQuickItem*>() : nullptr;
}

// The pixel of the box `x` across it, halfway down.
inline QColor drawnInBox(QQuickWindow& window, QQuickItem& box, double x)
{
    const QPointF at = box.mapToScene(QPointF(x, box.height() / 2));
    return window.grabWindow().pixelColor(at.toPoint());
}

// The empty box: its outline against what shows through the box from the card.
inline double emptyBoxContrast(QQuickWindow& window, QQuickItem& box)
{
    const QColor outline = box.property("border").value<QObject*>()->property("color").value<QColor>();
    return contrast(outline, drawnInBox(window, box, box.width() / 2));
}

// The ticked box: its mark against the fill beside it; 0 when no mark shows.
inline double tickMarkContrast(QQuickWindow& window, QQuickItem& box)
{
    QQuickItem* mark = findVisual(&box, QStringLiteral("checkBoxMark"));
    if (!mark)
        return 0;
    return contrast(mark->property("color").value<QColor>(), drawnInBox(window, box, 2));
}

} // namespace yorvane::test
