#pragma once

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

namespace yorvane {

// One row of a picker of the record editor (a company or client, a subscription): its id and the texts the
// row shows, user data unchanged.
struct VaultChoice {
    Q_GADGET
    QML_VALUE_TYPE(vaultChoice)
    Q_PROPERTY(QString choiceId MEMBER choiceId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)

public:
    QString choiceId;
    QString title;
    QString subtitle;

    bool operator==(const VaultChoice&) const = default;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::VaultChoice)
