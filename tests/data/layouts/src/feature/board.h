/*
 * Exposes a board to QML: rows and names are constant properties, figures are read again on a
 * signal, and choices is static.
 */
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class BoardRows : public QAbstractListModel {
    Q_OBJECT
};

class Board : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BoardRows* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(QVariantList figures READ figures NOTIFY changed)

public:
    Q_INVOKABLE static QVariantList choices(int count);
};
