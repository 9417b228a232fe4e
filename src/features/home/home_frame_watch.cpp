#include "features/home/home_frame_watch.h"

#include <QQuickWindow>

namespace yorvane {

HomeFrameWatch::HomeFrameWatch(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void HomeFrameWatch::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void HomeFrameWatch::watch(QQuickWindow* window)
{
    QObject::disconnect(drawn_);
    if (passed_ || !window)
        return;
    // Items are polished only in a frame of a window on screen: the first polish after this is the frame.
    if (!told_)
        polish();
    // A threaded render loop swaps on its own thread; the answer is wanted on this one, after the frame.
    drawn_ = connect(window, &QQuickWindow::frameSwapped, this, &HomeFrameWatch::pass, Qt::QueuedConnection);
}

void HomeFrameWatch::updatePolish()
{
    if (told_)
        return;
    told_ = true;
    Q_EMIT aboutToDraw();
}

void HomeFrameWatch::pass()
{
    QObject::disconnect(drawn_);
    if (passed_)
        return;
    passed_ = true;
    Q_EMIT passedChanged();
}

} // namespace yorvane
