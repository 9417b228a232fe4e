#include "features/finance/finance_frame_watch.h"

#include <QQuickWindow>

namespace yorvane {

FinanceFrameWatch::FinanceFrameWatch(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void FinanceFrameWatch::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void FinanceFrameWatch::watch(QQuickWindow* window)
{
    QObject::disconnect(drawn_);
    if (passed_ || !window)
        return;
    // Items are polished only in a frame of a window on screen: the first polish after this is that frame's.
    if (!told_)
        polish();
    // A threaded render loop swaps on its own thread; the answer is wanted on this one, after the frame.
    drawn_ = connect(window, &QQuickWindow::frameSwapped, this, &FinanceFrameWatch::pass, Qt::QueuedConnection);
}

void FinanceFrameWatch::updatePolish()
{
    if (told_)
        return;
    told_ = true;
    Q_EMIT aboutToDraw();
}

void FinanceFrameWatch::pass()
{
    QObject::disconnect(drawn_);
    if (passed_)
        return;
    passed_ = true;
    Q_EMIT passedChanged();
}

} // namespace yorvane
