/*
 * Offers fixed row sizes to QML as a singleton whose properties are CONSTANT, so bindings get no
 * change signal and a member altered at run time would not reach them.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The Updates page's release rows, in points.
class SettingsUpdatesMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double releaseRowPaddingY MEMBER releaseRowPaddingY CONSTANT)
    Q_PROPERTY(double releaseIcon MEMBER releaseIcon CONSTANT)
    Q_PROPERTY(double releaseIconFrame MEMBER releaseIconFrame CONSTANT)
    Q_PROPERTY(double releaseText MEMBER releaseText CONSTANT)

public:
    using QObject::QObject;

    double releaseRowPaddingY = 9;
    double releaseIcon = 12;
    double releaseIconFrame = 20;
    double releaseText = 12.5;
};

} // namespace yorvane
