#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// How the top bar's update pill is drawn: its own plate (amber while the update is being prepared, the brand
// colour otherwise), a hairline border and a shadow whose strength follows the preset's colour scheme, and
// the symbol of its phase. Its texts, enabled state and action come from the update controller.
class UpdatePillPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString symbol(bool installing);
    Q_INVOKABLE static QColor baseColor(bool installing, const QColor& brand);
    Q_INVOKABLE static double plateOpacity(bool hovered) { return hovered ? 1.0 : 0.92; }
    Q_INVOKABLE static double borderOpacity(bool dark) { return dark ? 0.18 : 0.24; }
    Q_INVOKABLE static double shadowOpacity(bool dark) { return dark ? 0.32 : 0.22; }
    Q_INVOKABLE static double shadowRadius(bool hovered) { return hovered ? 10 : 6; }
};

} // namespace yorvane
