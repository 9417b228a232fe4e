#pragma once

#include "model/entity_icon_state.h"
#include "model/icons/entity_icon_entity_type.h"
#include "model/icons/entity_icon_upload_policy.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace yorvane {

// Why an icon operation failed: the text to show and the HTTP status of a server's refusal (0 otherwise).
struct EntityIconFailure {
    QString message;
    int status = 0;

    bool operator==(const EntityIconFailure&) const = default;
};

// What the icon views and the editor need of the application: the upload limits, whether someone is signed
// in, and the icon operations of an entity. The application hands one over (the views cannot see the state it
// wraps); every callback comes back on the GUI thread, and a failure leaves the icon as it was.
class EntityIconActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands the icon actions over.")
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(yorvane::EntityIconUploadPolicy policy READ policy NOTIFY changed)

public:
    using Failure = std::optional<EntityIconFailure>;
    using Done = std::function<void(const Failure& failure)>;

    using QObject::QObject;

    virtual bool signedIn() const = 0;
    virtual EntityIconUploadPolicy policy() const = 0;
    // Reads the limits again; they keep their value when that fails.
    Q_INVOKABLE virtual void loadPolicy() = 0;
    virtual void loadImage(EntityIconEntityType type, const QUuid& entityId,
                           std::function<void(const QByteArray& png, const Failure& failure)> done) = 0;
    virtual void upload(EntityIconEntityType type, const QUuid& entityId, const QByteArray& png, Done done) = 0;
    // The icon after the removal goes to `done`.
    virtual void reset(EntityIconEntityType type, const QUuid& entityId,
                       std::function<void(const EntityIconState& icon, const Failure& failure)> done) = 0;
    // Signed in the backend keeps the choice; signed out it is kept here only.
    virtual void setDefault(EntityIconEntityType type, const QUuid& entityId, const QString& key,
                            const QString& colorHex, Done done) = 0;

Q_SIGNALS:
    void changed();
};

} // namespace yorvane
