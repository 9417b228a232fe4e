#pragma once

#include "core/error.h"
#include "model/finance/subscription.h"
#include "model/vault/y_company_type.h"
#include "model/vault/y_vault_record.h"
#include "model/vault/y_vault_record_type.h"
#include "model/wire_enum.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// Whether a record's renewal cost links a subscription chosen from the list or creates a new yearly one.
enum class VaultCostTrackingMode { existing, newSubscription };

template <> struct WireStrings<VaultCostTrackingMode> {
    static constexpr std::array table{std::pair{VaultCostTrackingMode::existing, u"existing"},
                                      std::pair{VaultCostTrackingMode::newSubscription, u"new"}};
    static constexpr const char* name = "a vault cost tracking mode";
};

// What the record editor hands its save action: every field as typed. The password never leaves this
// computer's keyring; `passwordChanged` says whether the person typed in its field, so that a field left empty
// after a failed keyring read never deletes the stored password.
struct VaultRecordDraft {
    YVaultRecordType type = YVaultRecordType::domain;
    QString name;
    QString provider;
    QString url;
    // "yyyy-MM-dd" or empty.
    QString renewsAt;
    QString notes;
    QString password;
    bool passwordChanged = false;
    std::optional<QUuid> companyId;
    bool trackCost = false;
    VaultCostTrackingMode costTrackingMode = VaultCostTrackingMode::newSubscription;
    std::optional<QUuid> subscriptionId;
    QString renewalCostAmount;
    QString renewalCostCurrency = QStringLiteral("USD");
    int renewalIntervalCount = 1;
    // "yyyy-MM-dd" or empty.
    QString renewalNextBillingOn;
    // Carried through untouched: no control edits it.
    QMap<QString, QString> details;

    bool operator==(const VaultRecordDraft&) const = default;

    // The draft of a new record (no record) or of a stored one; the password is filled in later, once the
    // keyring answered. A new record starts in the "new" mode only when there is no subscription to choose.
    static VaultRecordDraft from(const std::optional<YVaultRecord>& record, const QList<YSubscription>& subscriptions);

    // A name that is not blank; with cost tracking on, a chosen subscription (existing) or a usable amount,
    // three-letter currency and a next billing or renewal day (new).
    bool canSave() const;
};

namespace vault_draft {

// The renewal intervals a new cost-tracking subscription offers, in years, in the picker's order.
inline constexpr std::array<int, 5> renewalIntervalOptions{1, 2, 3, 5, 10};

// The first three characters of the typed currency, upper-cased; nothing unless there are three.
std::optional<QString> currencyCode(const QString& typed);
// The height of the cost-link field: 52 with tracking off, 162 to choose a subscription, 198 for a new one.
int costTrackingFieldHeight(const VaultRecordDraft& draft);

} // namespace vault_draft

// A draft the save action refuses; its message is what the editor shows.
class VaultRecordEditorError : public Error {
public:
    explicit VaultRecordEditorError(QString message)
        : Error(std::move(message))
    {
    }
};

// What the company editor hands its save action.
struct VaultCompanyDraft {
    YCompanyType type = YCompanyType::company;
    QString name;
    QString websiteUrl;
    QString notes;

    bool operator==(const VaultCompanyDraft&) const = default;

    bool canSave() const { return !name.trimmed().isEmpty(); }
};

} // namespace yorvane
