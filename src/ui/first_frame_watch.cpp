#include "ui/first_frame_watch.h"

#include <QQuickWindow>

namespace yorvane {

FirstFrameWatch::FirstFrameWatch(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void FirstFrameWatch::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void FirstFrameWatch::watch(QQuickWindow* window)
{
    QObject::disconnect(drawn_);
    if (passed_ || !window)
        return;
    // Items are polished only in a frame of a window on screen: the first polish after this is the frame.
    if (!told_)
        polish();
    // A threaded render loop swaps on its own thread; the answer is wanted on this one, after the frame.
    drawn_ = connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameWatch::pass, Qt::QueuedConnection);
}

void FirstFrameWatch::updatePolish()
{
    if (told_)
        return;
    told_ = true;
    Q_EMIT aboutToDraw();
}

void FirstFrameWatch::pass()
{
    QObject::disconnect(drawn_);
    if (passed_)
        return;
    passed_ = true;
    Q_EMIT passedChanged();
}

} // namespace yorvane
