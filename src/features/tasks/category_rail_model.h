#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The paging of the task board's category tabs: which tab sits at the leading edge (0 is "All", k + 1 the
// k-th category) and whether the arrows show and can move. The view reports the widths it measures and the
// number of categories; arrows page by up to three tabs.
class CategoryRailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(double viewportWidth READ viewportWidth WRITE setViewportWidth NOTIFY changed)
    Q_PROPERTY(double contentWidth READ contentWidth WRITE setContentWidth NOTIFY changed)
    Q_PROPERTY(int scrollTarget READ scrollTarget WRITE setScrollTarget NOTIFY changed)
    Q_PROPERTY(bool hasOverflow READ hasOverflow NOTIFY changed)
    Q_PROPERTY(bool showsArrows READ showsArrows NOTIFY changed)
    Q_PROPERTY(bool canScrollBack READ canScrollBack NOTIFY changed)
    Q_PROPERTY(bool canScrollForward READ canScrollForward NOTIFY changed)

public:
    explicit CategoryRailModel(QObject* parent = nullptr);

    int count() const { return count_; }
    void setCount(int count);
    double viewportWidth() const { return viewport_; }
    void setViewportWidth(double width);
    double contentWidth() const { return content_; }
    void setContentWidth(double width);
    int scrollTarget() const { return target_; }
    void setScrollTarget(int target);

    bool hasOverflow() const { return viewport_ > 0 && content_ > viewport_ + 8; }
    bool showsArrows() const { return count_ >= 4 && hasOverflow(); }
    bool canScrollBack() const { return target_ > 0; }
    bool canScrollForward() const { return hasOverflow() && target_ < count_; }
    int step() const;

    Q_INVOKABLE void scroll(int delta);
    Q_INVOKABLE void scrollBack() { scroll(-step()); }
    Q_INVOKABLE void scrollForward() { scroll(step()); }

Q_SIGNALS:
    void changed();

private:
    void measured();

    int count_ = 0;
    double viewport_ = 0;
    double content_ = 0;
    int target_ = 0;
};

} // namespace yorvane
