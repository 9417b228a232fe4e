#pragma once

#include "model/entity_icon_state.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The built-in icon choices and the sizes of the editor button's badge, for the icon views.
class EntityIconPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList defaultIconKeys READ defaultIconKeys CONSTANT)
    Q_PROPERTY(QStringList defaultColorHexes READ defaultColorHexes CONSTANT)

public:
    using QObject::QObject;

    static QStringList defaultIconKeys();
    static QStringList defaultColorHexes();

    Q_INVOKABLE double badgeDiameter(double side) const;
    Q_INVOKABLE double badgeFontSize(double side) const;
    Q_INVOKABLE double badgeOffset(double side) const;
    Q_INVOKABLE QString previewName(const QString& name) const;
    // A default-mode icon of this key and colour, for a preview of a choice not yet applied.
    Q_INVOKABLE yorvane::EntityIconState defaultIcon(const QString& key, const QString& colorHex) const;
};

} // namespace yorvane
