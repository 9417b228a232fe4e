#pragma once

#include "model/vault/y_vault_linked_subscription.h"
#include "model/vault/y_vault_record_type.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace yorvane {

// One vault record of the personal space or of a project. Its password is never part of it: that lives
// in the keyring under the record's id.
struct YVaultRecord {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QVariant companyId READ companyIdValue)
    Q_PROPERTY(QVariant financeRecordId READ financeRecordIdValue)
    Q_PROPERTY(QVariant subscriptionId READ subscriptionIdValue)
    Q_PROPERTY(QVariant subscription READ subscriptionValue)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant provider READ providerValue)
    Q_PROPERTY(QVariant url READ urlValue)
    Q_PROPERTY(QVariant renewsAt READ renewsAtValue)
    Q_PROPERTY(QVariant renewalReminderOn READ renewalReminderOnValue)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QVariantMap details READ detailsValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    YTaskScope scope = YTaskScope::personal;
    // Present for project records.
    std::optional<QUuid> projectId;
    // Linked company or client.
    std::optional<QUuid> companyId;
    std::optional<QUuid> financeRecordId;
    // The record's cost link.
    std::optional<QUuid> subscriptionId;
    // The linked subscription as delivered with the record. Its id normally equals subscriptionId, but the
    // two are independent fields.
    std::optional<YVaultLinkedSubscription> subscription;
    YVaultRecordType type = YVaultRecordType::domain;
    QString name;
    // Registrar, network or mail provider.
    std::optional<QString> provider;
    // Address of the account or site, as entered.
    std::optional<QString> url;
    // "yyyy-MM-dd" of the next renewal.
    std::optional<QString> renewsAt;
    // "yyyy-MM-dd" of the renewal reminder; set by the data store, never by an editor.
    std::optional<QString> renewalReminderOn;
    std::optional<QString> notes;
    // Further named attributes; empty when there are none. "identifier", when not blank, is the record's
    // display identifier.
    QMap<QString, QString> details;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YVaultRecord&) const = default;

    // Requires id, scope, type, name, details, createdAt and updatedAt; nothing is defaulted. Absent
    // optionals are left out when written; details is always written.
    static YVaultRecord fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString typeText() const { return wireString(type); }
    QVariant projectIdValue() const;
    QVariant companyIdValue() const;
    QVariant financeRecordIdValue() const;
    QVariant subscriptionIdValue() const;
    QVariant subscriptionValue() const;
    QVariant providerValue() const;
    QVariant urlValue() const;
    QVariant renewsAtValue() const;
    QVariant renewalReminderOnValue() const;
    QVariant notesValue() const;
    QVariantMap detailsValue() const;
};

// Equal vault records hash alike: by the id and the time of the last change, which tell records and their versions
// apart; the other fields are left to operator==.
inline size_t qHash(const YVaultRecord& record, size_t seed = 0) noexcept
{
    return qHashMulti(seed, record.id, record.updatedAt);
}

} // namespace yorvane
