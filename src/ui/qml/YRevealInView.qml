import QtQuick

// Brings `target` into the view of the nearest list or page that scrolls it, moving it no more than needed:
// an answer or a list of suggestions that came below the fold is then seen without the person scrolling.
QtObject {
    id: reveal

    property Item target: null
    // Room kept between the target and the view's edge.
    property real margin: 12

    function scroller() {
        for (let item = reveal.target ? reveal.target.parent : null; item; item = item.parent) {
            if (item instanceof Flickable && item.contentHeight > item.height)
                return item;
        }
        return null;
    }

    function reveal() {
        const view = reveal.scroller();
        if (!view || !reveal.target.visible)
            return;
        const top = reveal.target.mapToItem(view.contentItem, 0, 0).y;
        const bottom = top + reveal.target.height;
        let y = view.contentY;
        if (bottom + reveal.margin > y + view.height)
            y = bottom + reveal.margin - view.height;
        if (top - reveal.margin < y)
            y = top - reveal.margin;
        view.contentY = Math.max(view.originY, Math.min(y, view.originY + view.contentHeight - view.height));
    }
}
