#pragma once

// The backend's JSON for saved items and their value history. Replies are read after the backend client has
// turned snake_case keys into camelCase (json::camelCaseKeys); every value is read with its strict JSON type (a
// quoted number is not an integer), a missing required key fails the whole reply, optional keys may be missing
// or null, other keys are ignored. Request bodies are written with the keys exactly as named here.

#include "model/finance/finance_record.h"
#include "model/finance/finance_saved_item.h"
#include "model/finance/finance_saved_item_value_history_entry.h"
#include "model/finance/scope_context.h"
#include "model/y_task_scope.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// A saved item as the backend sends it.
struct FinanceSavedItemDTO {
    QString id;
    QString workspaceId;
    QString scope;
    std::optional<QString> projectId;
    std::optional<QString> catalogItemId;
    QString type;
    QString label;
    std::optional<QString> iconKey;
    std::optional<QString> color;
    std::optional<qint64> defaultAmountMinor;
    std::optional<QString> defaultCurrency;
    std::optional<QString> notesTemplate;
    std::optional<QString> createdByUserId;
    QString status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const FinanceSavedItemDTO&) const = default;

    // Required: id, workspaceId, scope, type, label, status.
    static FinanceSavedItemDTO fromJson(const QJsonObject& object);

    // Nothing when id or workspaceId is not UUID text or scope, type or status is not one of its raw values
    // (matched exactly). An optional id that is not UUID text becomes absent; the default currency is
    // upper-cased (not trimmed); each missing or unreadable date becomes the time of conversion on its own.
    std::optional<YFinanceSavedItem> toModel() const;
    // The same with `now` standing in for every missing or unreadable date.
    std::optional<YFinanceSavedItem> toModel(const QDateTime& now) const;
};

// One value-history row as the backend sends it.
struct FinanceSavedItemValueHistoryEntryDTO {
    QString recordId;
    QString savedItemId;
    QString scope;
    std::optional<QString> projectId;
    QString type;
    QString title;
    qint64 amountMinor = 0;
    QString currency;
    QString occurredOn;
    std::optional<QString> notes;
    std::optional<QString> createdAt;

    bool operator==(const FinanceSavedItemValueHistoryEntryDTO&) const = default;

    // Required: recordId, savedItemId, scope, type, title, amountMinor, currency, occurredOn.
    static FinanceSavedItemValueHistoryEntryDTO fromJson(const QJsonObject& object);

    // Nothing when recordId or savedItemId is not UUID text or scope or type is not one of its raw values. A
    // projectId that is not UUID text becomes absent; the currency is upper-cased; a missing or unreadable
    // creation date becomes the time of conversion.
    std::optional<YFinanceSavedItemValueHistoryEntry> toModel() const;
    std::optional<YFinanceSavedItemValueHistoryEntry> toModel(const QDateTime& now) const;
};

// Reply of the saved item listing.
using FinanceSavedItemListResponseDTO = wire::ListReply<FinanceSavedItemDTO, u"items">;

// Reply of the creation of a saved item.
using FinanceSavedItemResponseDTO = wire::Reply<FinanceSavedItemDTO, u"item">;

// Reply of the value history of one saved item.
struct FinanceSavedItemValueHistoryResponseDTO {
    // Read, not used: the rows carry their own.
    QString savedItemId;
    QList<FinanceSavedItemValueHistoryEntryDTO> history;

    // Both keys are required.
    static FinanceSavedItemValueHistoryResponseDTO fromJson(const QJsonObject& object);
    // Rows that do not map are dropped silently; the others keep the reply's order.
    QList<YFinanceSavedItemValueHistoryEntry> toModel() const;
};

// Body that creates a saved item.
struct CreateFinanceSavedItemBody {
    QUuid id;
    // Gives "scope", and "projectId" for a project context.
    FinanceContext context = FinanceContext::personal();
    std::optional<QUuid> catalogItemId;
    YFinanceRecordType type = YFinanceRecordType::expense;
    QString label;
    std::optional<QString> iconKey;
    std::optional<QString> color;
    std::optional<qint64> defaultAmountMinor;
    std::optional<QString> defaultCurrency;
    std::optional<QString> notesTemplate;

    bool operator==(const CreateFinanceSavedItemBody&) const = default;

    // The scope and project come from the context; the default currency is upper-cased and cut to its first
    // three characters; everything else is taken as given.
    static CreateFinanceSavedItemBody make(const QUuid& id, const FinanceContext& context,
                                           const std::optional<QUuid>& catalogItemId, YFinanceRecordType type,
                                           const QString& label, const std::optional<QString>& iconKey,
                                           const std::optional<QString>& color,
                                           std::optional<qint64> defaultAmountMinor,
                                           const std::optional<QString>& defaultCurrency,
                                           const std::optional<QString>& notesTemplate);

    // Ids as lower-case UUID text; absent optionals are left out, never written as null.
    QJsonObject toJson() const;
};

} // namespace yorvane
