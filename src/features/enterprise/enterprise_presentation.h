#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Layout arithmetic and fixed tables of the company screens, for the views to bind to.
class EnterprisePresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // How many columns of at least `minimum` points (with `spacing` between them) fit in `width`: at least
    // one, and no more than `items` when that is given (above zero).
    Q_INVOKABLE static int adaptiveColumns(double width, double minimum, double spacing, int items = 0);
    // The width of one such column: the width shared by every column that fits, at most `maximum`. Below the
    // minimum the one column takes what there is.
    Q_INVOKABLE static double adaptiveColumnWidth(double width, double minimum, double maximum, double spacing);
    // The six project sections in their order: { key, label, symbol }.
    Q_INVOKABLE static QVariantList sections();
};

} // namespace yorvane
