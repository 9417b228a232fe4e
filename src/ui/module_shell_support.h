#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace yorvane {

// What the module shell's QML asks of C++: the grouping of its pages.
class ModuleShellSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ModuleShellSupport(QObject* parent = nullptr);

    // Pages (objects with id, title, systemImage, isComingSoon, groupLabel) grouped for the sub-sidebar:
    // [{label, hasLabel, index, pages: [page objects as given]}].
    Q_INVOKABLE QVariantList grouped(const QVariantList& pages) const;
};

} // namespace yorvane
