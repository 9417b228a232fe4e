#pragma once

#include "model/user_profile.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the profile pages show of the signed-in person and the workspace, worked out once per change of either:
// the texts are English where the pages look them up, and the person's own data as it is.
class ProfileSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::UserProfile user READ user WRITE setUser NOTIFY changed)
    // "local" or "yorvaneCloud".
    Q_PROPERTY(QString syncMode READ syncMode WRITE setSyncMode NOTIFY changed)
    Q_PROPERTY(QString country READ country NOTIFY changed)
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    // The label of the person's theme preset.
    Q_PROPERTY(QString appearance READ appearance NOTIFY changed)
    // "Verified" or "Unverified".
    Q_PROPERTY(QString emailStatus READ emailStatus NOTIFY changed)
    Q_PROPERTY(bool cloud READ isCloud NOTIFY changed)
    // Whether the account signs in with its e-mail address: the pages then look "Email" up, where a social
    // provider's name is shown as it is.
    Q_PROPERTY(bool signsInWithEmail READ signsInWithEmail NOTIFY changed)
    // "Yorvane Cloud" or "Local", shown as it is.
    Q_PROPERTY(QString syncModeLabel READ syncModeLabel NOTIFY changed)
    Q_PROPERTY(QString syncPill READ syncPill NOTIFY changed)

public:
    explicit ProfileSummary(QObject* parent = nullptr);

    const UserProfile& user() const { return user_; }
    void setUser(const UserProfile& user);
    const QString& syncMode() const { return syncMode_; }
    void setSyncMode(const QString& mode);

    QString country() const;
    QString currency() const;
    QString appearance() const;
    QString emailStatus() const;
    bool isCloud() const;
    bool signsInWithEmail() const;
    QString syncModeLabel() const;
    QString syncPill() const;

Q_SIGNALS:
    void changed();

private:
    // The ICU locale the names are written in: the person's language and region.
    QString localeId() const;

    UserProfile user_;
    QString syncMode_ = QStringLiteral("local");
};

} // namespace yorvane
