#pragma once

// The backend's JSON for vault records. Replies are read after the backend client has turned snake_case
// keys into camelCase (json::camelCaseKeys), which reaches the member names of `details` too. Every id and
// date arrives as text and is parsed only by toModel(). Request bodies are written with the keys exactly
// as named here. Passwords never travel: they stay in the keyring.

#include "core/patch.h"
#include "model/finance/scope_context.h"
#include "model/vault/y_vault_linked_subscription.h"
#include "model/vault/y_vault_record.h"
#include "model/vault/y_vault_record_type.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// The `details` object of a record. Strings are kept, booleans become "true"/"false", whole numbers their
// decimal text and other numbers the shortest text that reads back the same; null, arrays and objects are
// skipped without error.
struct VaultDetailsDTO {
    QMap<QString, QString> values;

    bool operator==(const VaultDetailsDTO&) const = default;

    static VaultDetailsDTO fromJson(const QJsonObject& object);
};

// Requires id, name, status, billingInterval, currency (text) and billingIntervalCount, currentAmountMinor
// (whole numbers).
struct VaultLinkedSubscriptionDTO {
    QString id;
    QString name;
    std::optional<QString> providerName;
    QString status;
    QString billingInterval;
    qint64 billingIntervalCount = 0;
    qint64 currentAmountMinor = 0;
    QString currency;
    std::optional<QString> nextBillingOn;

    bool operator==(const VaultLinkedSubscriptionDTO&) const = default;

    static VaultLinkedSubscriptionDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID or the status or interval is not exactly a known value; the
    // currency comes out in upper case.
    std::optional<YVaultLinkedSubscription> toModel() const;
};

// Requires id, scope, type and name as text; every other key may be missing or null but never of another
// type. Unknown keys are ignored.
struct VaultRecordDTO {
    QString id;
    QString scope;
    std::optional<QString> projectId;
    std::optional<QString> companyId;
    std::optional<QString> financeRecordId;
    std::optional<QString> subscriptionId;
    std::optional<VaultLinkedSubscriptionDTO> subscription;
    QString type;
    QString name;
    std::optional<QString> provider;
    std::optional<QString> url;
    std::optional<QString> renewsAt;
    std::optional<QString> renewalReminderOn;
    std::optional<QString> notes;
    std::optional<VaultDetailsDTO> details;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const VaultRecordDTO&) const = default;

    static VaultRecordDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID or the scope or type is not exactly a known value. An optional id
    // that is not a UUID, or an unusable subscription, only leaves that field absent. Texts are copied as
    // they are; a missing or unreadable date becomes the current time, each read separately.
    std::optional<YVaultRecord> toModel() const;
};

// Reply of the list request.
using VaultRecordListResponseDTO = wire::ListReply<VaultRecordDTO, u"records">;

// Reply of the create and update requests.
using VaultRecordResponseDTO = wire::Reply<VaultRecordDTO, u"record">;

// Body of a create. Ids are written in lower case; unset optionals are left out (never null);
// renewalReminderOn is never sent.
struct CreateVaultRecordBody {
    QUuid id;
    // Gives "scope", and "projectId" for a project vault.
    VaultContext context = VaultContext::personal();
    std::optional<QUuid> companyId;
    std::optional<QUuid> financeRecordId;
    std::optional<QUuid> subscriptionId;
    YVaultRecordType type = YVaultRecordType::domain;
    QString name;
    std::optional<QString> provider;
    std::optional<QString> url;
    // "yyyy-MM-dd".
    std::optional<QString> renewsAt;
    std::optional<QString> notes;
    // Always written, possibly empty.
    QMap<QString, QString> details;

    bool operator==(const CreateVaultRecordBody&) const = default;

    QJsonObject toJson() const;
};

// Body of an update, also read by the local store: each field stays unchanged (absent), is cleared (null,
// only where a field can be cleared) or is set. `details` when set is the complete new map.
struct UpdateVaultRecordBody {
    enum class Key { companyId, financeRecordId, subscriptionId, type, name, provider, url, renewsAt, notes, details };

    Patch<QUuid> companyId;
    Patch<QUuid> financeRecordId;
    Patch<QUuid> subscriptionId;
    std::optional<YVaultRecordType> type;
    std::optional<QString> name;
    Patch<QString> provider;
    Patch<QString> url;
    // "yyyy-MM-dd".
    Patch<QString> renewsAt;
    Patch<QString> notes;
    std::optional<QMap<QString, QString>> details;

    bool operator==(const UpdateVaultRecordBody&) const = default;

    // A body with nothing set is an empty object.
    QJsonObject toJson() const;
};

template <> struct WireStrings<UpdateVaultRecordBody::Key> {
    using Key = UpdateVaultRecordBody::Key;
    static constexpr std::array table{
        std::pair{Key::companyId, u"companyId"}, std::pair{Key::financeRecordId, u"financeRecordId"},
        std::pair{Key::subscriptionId, u"subscriptionId"}, std::pair{Key::type, u"type"},
        std::pair{Key::name, u"name"}, std::pair{Key::provider, u"provider"}, std::pair{Key::url, u"url"},
        std::pair{Key::renewsAt, u"renewsAt"}, std::pair{Key::notes, u"notes"}, std::pair{Key::details, u"details"}};
    static constexpr const char* name = "a vault record update key";
};

} // namespace yorvane
