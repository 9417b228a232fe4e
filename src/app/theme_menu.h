#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The theme presets the Appearance menu offers, in their order: each a map of "value" (the preset's raw
// value) and "label" (its English name, which the menu looks up as the appearance page does).
class ThemeMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)

public:
    using QObject::QObject;
    static QVariantList presets();
};

} // namespace yorvane
