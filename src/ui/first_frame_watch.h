#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Tells when the window it is in is about to draw its first frame with it (`aboutToDraw`, in that frame's
// polish, when the layouts can give their final geometry) and when that frame has been drawn (`passed`): what
// is out of sight can be made then, so that the first frame does not wait for it. It stays passed.
class FirstFrameWatch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)

public:
    explicit FirstFrameWatch(QQuickItem* parent = nullptr);

    bool passed() const { return passed_; }

Q_SIGNALS:
    void aboutToDraw();
    void passedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    void watch(QQuickWindow* window);
    void pass();

    QMetaObject::Connection drawn_;
    bool told_ = false;
    bool passed_ = false;
};

} // namespace yorvane
