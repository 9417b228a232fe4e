/*
 * Tracks which tab leads a scrolling rail as the tab count and the measured widths change.
 * Overflow and arrow states are worked out on read, so one changed() after each stored change
 * refreshes them all.
 */
#include "features/tasks/category_rail_model.h"

#include <algorithm>

namespace yorvane {

CategoryRailModel::CategoryRailModel(QObject* parent)
    : QObject(parent)
{
}

void CategoryRailModel::setCount(int count)
{
    if (count == count_)
        return;
    count_ = count;
    if (count_ < target_)
        target_ = count_;
    Q_EMIT changed();
}

void CategoryRailModel::setViewportWidth(double width)
{
    if (width == viewport_)
        return;
    viewport_ = width;
    measured();
}

void CategoryRailModel::setContentWidth(double width)
{
    if (width == content_)
        return;
    content_ = width;
    measured();
}

void CategoryRailModel::setScrollTarget(int target)
{
    if (target == target_)
        return;
    target_ = target;
    Q_EMIT changed();
}

// Counts of 0 and 1 give 1, 2 gives 2, and 5 gives 3.
int CategoryRailModel::step() const { return std::clamp(count_, 1, 3); }

void CategoryRailModel::scroll(int delta)
{
    // Bounded here because setScrollTarget() stores what it gets. With 5 categories and target 2,
    // a step of 3 back gives -1, so 0; a step forward gives 5, the last position.
    int next = target_ + delta;
    if (next < 1)
        next = 0;
    setScrollTarget(std::min(next, count_));
}

void CategoryRailModel::measured()
{
    // When everything fits, the rail returns to the start; a kept target would leave it shifted
    // with no arrows to move it back.
    if (!hasOverflow())
        target_ = 0;
    else if (count_ < target_)
        target_ = count_;
    Q_EMIT changed();
}

} // namespace yorvane
