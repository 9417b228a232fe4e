#pragma once

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

namespace yorvane {

// One row of a picker of the record editor (a company or client, a subscription, a renewal interval): its id,
// its symbol and the texts the row shows, fixed words already looked up and user data unchanged. The row that
// stands for "none" has an empty id.
struct VaultChoice {
    Q_GADGET
    QML_VALUE_TYPE(vaultChoice)
    Q_PROPERTY(QString choiceId MEMBER choiceId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString choiceId;
    QString title;
    QString subtitle;
    QString symbol;

    bool operator==(const VaultChoice&) const = default;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::VaultChoice)
