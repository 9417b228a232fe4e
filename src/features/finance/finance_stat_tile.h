#pragma once

// One tile of the totals strip above the income records and the expense timeline.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinanceStatTile {
    Q_GADGET
    QML_VALUE_TYPE(financeStatTile)
    // The tile's position: the strip keeps a tile whose texts change.
    Q_PROPERTY(int slot MEMBER slot CONSTANT)
    // In the person's language.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    // "income", "expense", "neutral" or "accent".
    Q_PROPERTY(QString tint MEMBER tint CONSTANT)

public:
    int slot = 0;
    QString title;
    QString value;
    QString symbol;
    QString tint;

    bool operator==(const FinanceStatTile&) const = default;
};

} // namespace yorvane
