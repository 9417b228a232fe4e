#pragma once

// The backend's JSON for finance records, their per-currency totals and income transfers. Replies are read after
// the backend client has turned snake_case keys into camelCase (json::camelCaseKeys): a required key that is
// missing, null or of another JSON type fails the whole reply, inside any array element too; optional keys may be
// missing or null; other keys are ignored. Mapping to values (toModel) never throws: an object whose id, scope or
// type does not read gives nothing, and lists drop such rows silently, keeping the order of the rest.

#include "core/patch.h"
#include "model/finance/finance_record.h"
#include "model/finance/finance_record_transfer.h"
#include "model/finance/scope_context.h"
#include "model/wire_enum.h"
#include "store/wire/wire_reply.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

struct FinanceRecordDTO {
    QString id;
    QString scope;
    std::optional<QString> projectId;
    std::optional<QString> savedItemId;
    QString type;
    QString title;
    qint64 amountMinor = 0;
    QString currency;
    QString occurredOn;
    std::optional<QString> notes;
    std::optional<QString> transferSourceProjectId;
    std::optional<QString> transferSourceFinanceRecordId;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const FinanceRecordDTO&) const = default;

    static FinanceRecordDTO fromJson(const QJsonObject& object);
    // Nothing when the id is no UUID, or the scope or type is not exactly one of its raw values. Optional ids
    // that are no UUID become absent, whatever the scope; the currency is upper-cased; missing or unreadable
    // timestamps become the time of mapping, each on its own.
    std::optional<YFinanceRecord> toModel() const;
};

struct FinanceCurrencyTotalDTO {
    QString currency;
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
    qint64 balanceMinor = 0;

    bool operator==(const FinanceCurrencyTotalDTO&) const = default;

    static FinanceCurrencyTotalDTO fromJson(const QJsonObject& object);
    // The currency upper-cased, the amounts as sent (the balance is never recomputed).
    YFinanceCurrencyTotal toModel() const;
};

// Reply of the record listing.
struct FinanceRecordListResponseDTO {
    QList<FinanceRecordDTO> records;
    QList<FinanceCurrencyTotalDTO> totalsByCurrency;

    static FinanceRecordListResponseDTO fromJson(const QJsonObject& object);
    // Records that do not map are dropped; every total comes through, none merged or sorted.
    YFinanceRecordList toModel() const;
};

// Reply of creating and updating a record.
using FinanceRecordResponseDTO = wire::Reply<FinanceRecordDTO, u"record">;

struct FinanceIncomeTransferDTO {
    QString id;
    QString sourceProjectId;
    QString sourceFinanceRecordId;
    QString personalFinanceRecordId;
    qint64 amountMinor = 0;
    QString currency;
    QString transferredOn;
    std::optional<QString> notes;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const FinanceIncomeTransferDTO&) const = default;

    static FinanceIncomeTransferDTO fromJson(const QJsonObject& object);
    // Nothing unless all four ids are UUIDs.
    std::optional<YFinanceIncomeTransfer> toModel() const;
};

// Reply of moving a project's income to personal finance.
struct FinanceIncomeTransferResponseDTO {
    FinanceIncomeTransferDTO transfer;
    FinanceRecordDTO record;

    static FinanceIncomeTransferResponseDTO fromJson(const QJsonObject& object);
    // Nothing when either the transfer or the record does not map.
    std::optional<YFinanceIncomeTransferResult> toModel() const;
};

// Body of creating a record. Ids are written in lower case; optional fields are left out when absent.
struct CreateFinanceRecordBody {
    QUuid id;
    // Gives "scope", and "projectId" for a project context.
    FinanceContext context = FinanceContext::personal();
    std::optional<QUuid> savedItemId;
    YFinanceRecordType type = YFinanceRecordType::expense;
    QString title;
    qint64 amountMinor = 0;
    // Written upper-cased.
    QString currency;
    QString occurredOn;
    std::optional<QString> notes;

    QJsonObject toJson() const;
};

// The only keys an UpdateFinanceRecordBody ever writes.
enum class UpdateFinanceRecordBodyKey { savedItemId, type, title, amountMinor, currency, occurredOn, notes };

template <> struct WireStrings<UpdateFinanceRecordBodyKey> {
    static constexpr std::array table{std::pair{UpdateFinanceRecordBodyKey::savedItemId, u"savedItemId"},
                                      std::pair{UpdateFinanceRecordBodyKey::type, u"type"},
                                      std::pair{UpdateFinanceRecordBodyKey::title, u"title"},
                                      std::pair{UpdateFinanceRecordBodyKey::amountMinor, u"amountMinor"},
                                      std::pair{UpdateFinanceRecordBodyKey::currency, u"currency"},
                                      std::pair{UpdateFinanceRecordBodyKey::occurredOn, u"occurredOn"},
                                      std::pair{UpdateFinanceRecordBodyKey::notes, u"notes"}};
    static constexpr const char* name = "a finance record update key";
};

// Partial update of a record: an absent field stays unchanged and is left out; the saved item and the notes can
// also be cleared (written as JSON null). A body that changes nothing is "{}".
struct UpdateFinanceRecordBody {
    Patch<QUuid> savedItemId;
    std::optional<YFinanceRecordType> type;
    std::optional<QString> title;
    std::optional<qint64> amountMinor;
    std::optional<QString> currency;
    std::optional<QString> occurredOn;
    Patch<QString> notes;

    bool operator==(const UpdateFinanceRecordBody&) const = default;

    QJsonObject toJson() const;
};

// Body of moving a project's income record to personal finance.
struct CreateFinanceIncomeTransferBody {
    QUuid sourceProjectId;
    QUuid sourceFinanceRecordId;
    std::optional<QString> transferredOn;
    std::optional<QString> notes;

    QJsonObject toJson() const;
};

} // namespace yorvane
