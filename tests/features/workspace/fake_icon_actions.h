#pragma once

#include "features/workspace/entity_icon_actions.h"

#include <QStringList>

namespace yorvane::test {

// Icon actions that answer at once from what a test scripted, and log each call ("upload", "reset", ...).
// Signed in, the backend's answers are scripted; signed out, a default icon is kept here, as the
// application does.
class FakeIconActions : public EntityIconActions {
public:
    bool signedIn() const override { return signedInValue; }
    EntityIconUploadPolicy policy() const override { return policyValue; }
    void loadPolicy() override { calls.append(QStringLiteral("loadPolicy")); }

    void loadImage(EntityIconEntityType, const QUuid& id, std::function<void(const QByteArray&, const Failure&)> done) override
    {
        calls.append(QStringLiteral("loadImage"));
        lastId = id;
        if (holdImage) {
            heldImage = done;
            return;
        }
        done(imageFailure ? QByteArray() : image, imageFailure);
    }
    void upload(EntityIconEntityType, const QUuid& id, const QByteArray& png, Done done) override
    {
        calls.append(QStringLiteral("upload"));
        lastId = id;
        uploaded = png;
        if (!failure) {
            icon.mode = EntityIconMode::custom;
            icon.customSizeBytes = png.size();
        }
        done(failure);
    }
    void reset(EntityIconEntityType, const QUuid& id, std::function<void(const EntityIconState&, const Failure&)> done) override
    {
        calls.append(QStringLiteral("reset"));
        lastId = id;
        if (!failure)
            icon = signedInValue ? resetAnswer : EntityIconState::empty();
        done(icon, failure);
    }
    void setDefault(EntityIconEntityType, const QUuid& id, const QString& key, const QString& colorHex, Done done) override
    {
        calls.append(QStringLiteral("setDefault ") + key + u' ' + colorHex);
        lastId = id;
        if (!failure) {
            icon = EntityIconState::empty();
            icon.key = key;
            icon.colorHex = colorHex;
        }
        done(failure);
    }

    void setSignedIn(bool value)
    {
        signedInValue = value;
        Q_EMIT changed();
    }
    void setPolicy(const EntityIconUploadPolicy& value)
    {
        policyValue = value;
        Q_EMIT changed();
    }

    bool signedInValue = true;
    EntityIconUploadPolicy policyValue;
    // The icon as the application holds it after the calls.
    EntityIconState icon;
    EntityIconState resetAnswer;
    QByteArray image;
    Failure imageFailure;
    // The answer of upload, reset and setDefault.
    Failure failure;
    bool holdImage = false;
    std::function<void(const QByteArray&, const Failure&)> heldImage;
    QByteArray uploaded;
    QUuid lastId;
    QStringList calls;
};

} // namespace yorvane::test
