#pragma once

// A tracked subscription: a recurring cost kept in personal or project finance. Day fields are "yyyy-MM-dd" text
// kept exactly as received; money is qint64 minor units of `currency`. Nothing here computes: the monthly
// equivalent arrives filled in by the store.

#include "model/finance/finance_record.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"
#include "model/vault/y_vault_record_type.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

enum class YSubscriptionStatus { active, paused, canceled };

template <> struct WireStrings<YSubscriptionStatus> {
    static constexpr std::array table{std::pair{YSubscriptionStatus::active, u"active"},
                                      std::pair{YSubscriptionStatus::paused, u"paused"},
                                      std::pair{YSubscriptionStatus::canceled, u"canceled"}};
    static constexpr const char* name = "a subscription status";
};

// The unit of a billing period; the period is billingIntervalCount such units. The local store, the project
// transfer formats, the CSV import and the vault all read interval text with fromWireString<> of this type.
enum class YSubscriptionBillingInterval { weekly, monthly, yearly, custom };

template <> struct WireStrings<YSubscriptionBillingInterval> {
    static constexpr std::array table{std::pair{YSubscriptionBillingInterval::weekly, u"weekly"},
                                      std::pair{YSubscriptionBillingInterval::monthly, u"monthly"},
                                      std::pair{YSubscriptionBillingInterval::yearly, u"yearly"},
                                      std::pair{YSubscriptionBillingInterval::custom, u"custom"}};
    static constexpr const char* name = "a billing interval";
};

// A short summary of a vault record whose cost this subscription pays.
struct YSubscriptionLinkedVaultRecord {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant provider READ providerValue)
    Q_PROPERTY(QVariant renewsAt READ renewsAtValue)

public:
    QUuid id;
    YVaultRecordType type = YVaultRecordType::domain;
    QString name;
    std::optional<QString> provider;
    // "yyyy-MM-dd", kept as text.
    std::optional<QString> renewsAt;

    bool operator==(const YSubscriptionLinkedVaultRecord&) const = default;

    static YSubscriptionLinkedVaultRecord fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString typeText() const { return wireString(type); }
    QVariant providerValue() const;
    QVariant renewsAtValue() const;
};

size_t qHash(const YSubscriptionLinkedVaultRecord& record, size_t seed = 0);

struct YSubscription {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant providerName READ providerNameValue)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QString billingInterval READ billingIntervalText)
    Q_PROPERTY(qint64 billingIntervalCount MEMBER billingIntervalCount)
    Q_PROPERTY(qint64 currentAmountMinor MEMBER currentAmountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QVariant monthlyEquivalentMinor READ monthlyEquivalentMinorValue)
    Q_PROPERTY(QVariant nextBillingOn READ nextBillingOnValue)
    Q_PROPERTY(QVariant startedOn READ startedOnValue)
    Q_PROPERTY(QVariant canceledOn READ canceledOnValue)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QList<YSubscriptionLinkedVaultRecord> linkedVaultRecords MEMBER linkedVaultRecords)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    QString name;
    std::optional<QString> providerName;
    YSubscriptionStatus status = YSubscriptionStatus::active;
    YSubscriptionBillingInterval billingInterval = YSubscriptionBillingInterval::monthly;
    // Interval units per billing period (1 = every week, month or year).
    qint64 billingIntervalCount = 1;
    // The current price per billing period.
    qint64 currentAmountMinor = 0;
    QString currency;
    // The price per month in minor units of `currency`, as the store computed it.
    std::optional<qint64> monthlyEquivalentMinor;
    std::optional<QString> nextBillingOn;
    std::optional<QString> startedOn;
    std::optional<QString> canceledOn;
    std::optional<QString> notes;
    QList<YSubscriptionLinkedVaultRecord> linkedVaultRecords;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YSubscription&) const = default;

    // Keys are the field names; non-optional fields (linkedVaultRecords included) are required, optional ones
    // are left out when absent and may be missing or null when read.
    static YSubscription fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString statusText() const { return wireString(status); }
    QString billingIntervalText() const { return wireString(billingInterval); }
    QVariant projectIdValue() const;
    QVariant providerNameValue() const;
    QVariant monthlyEquivalentMinorValue() const;
    QVariant nextBillingOnValue() const;
    QVariant startedOnValue() const;
    QVariant canceledOnValue() const;
    QVariant notesValue() const;
};

size_t qHash(const YSubscription& subscription, size_t seed = 0);

} // namespace yorvane
