#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Hands the window's palette to each of its popups whenever it changes. Qt passes a new palette down the items
// of the window, and the items of a closed popup are not among them: a sheet opened once and closed before the
// preset changed would open again in the colours of the preset before (its fields and choices, which take them
// from the palette).
class PopupPalettes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit PopupPalettes(QObject* parent = nullptr);

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);

Q_SIGNALS:
    void windowChanged();

private Q_SLOTS:
    void queue();

private:
    void handDown();

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection changed_;
    bool queued_ = false;
};

} // namespace yorvane
