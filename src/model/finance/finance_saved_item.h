#pragma once

// A saved item: a reusable template for finance records (a named income or expense with an optional default
// amount, currency, notes template, icon and colour, optionally made from a catalog entry). Records filed under
// it carry its id; its value history lists those records.

#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_record.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

enum class YFinanceSavedItemStatus { active, archived };

template <> struct WireStrings<YFinanceSavedItemStatus> {
    static constexpr std::array table{std::pair{YFinanceSavedItemStatus::active, u"active"},
                                      std::pair{YFinanceSavedItemStatus::archived, u"archived"}};
    static constexpr const char* name = "a saved item status (active or archived)";
};

struct YFinanceSavedItem {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid workspaceId MEMBER workspaceId)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QVariant catalogItemId READ catalogItemIdValue)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariant iconKey READ iconKeyValue)
    Q_PROPERTY(QVariant color READ colorValue)
    Q_PROPERTY(QVariant defaultAmountMinor READ defaultAmountMinorValue)
    Q_PROPERTY(QVariant defaultCurrency READ defaultCurrencyValue)
    Q_PROPERTY(QVariant notesTemplate READ notesTemplateValue)
    Q_PROPERTY(QVariant createdByUserId READ createdByUserIdValue)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QUuid workspaceId;
    YTaskScope scope = YTaskScope::personal;
    // Set for a project-scoped item.
    std::optional<QUuid> projectId;
    // The catalog entry the template was made from.
    std::optional<QUuid> catalogItemId;
    // Records made from it have this type.
    YFinanceRecordType type = YFinanceRecordType::expense;
    // Becomes the record title.
    QString label;
    std::optional<QString> iconKey;
    // "#" and six hexadecimal digits.
    std::optional<QString> color;
    // In minor units of defaultCurrency.
    std::optional<qint64> defaultAmountMinor;
    // Upper case.
    std::optional<QString> defaultCurrency;
    // Prefilled into a new record's notes.
    std::optional<QString> notesTemplate;
    std::optional<QUuid> createdByUserId;
    YFinanceSavedItemStatus status = YFinanceSavedItemStatus::active;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YFinanceSavedItem&) const = default;
    // Found by argument-dependent lookup only, so it never hides another qHash of this namespace.
    friend size_t qHash(const YFinanceSavedItem& item, size_t seed) noexcept;

    // The item as a suggestion next to the catalog entries: same id, an income source or expense category of
    // source user, key "saved-item:" and the lower-case id, archived when the item is. The defaults, scope,
    // project and catalog link stay with the item itself.
    YFinanceCatalogItem catalogSuggestionItem() const;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YFinanceSavedItem fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString typeText() const { return wireString(type); }
    QString statusText() const { return wireString(status); }
    QVariant projectIdValue() const;
    QVariant catalogItemIdValue() const;
    QVariant iconKeyValue() const;
    QVariant colorValue() const;
    QVariant defaultAmountMinorValue() const;
    QVariant defaultCurrencyValue() const;
    QVariant notesTemplateValue() const;
    QVariant createdByUserIdValue() const;
};


} // namespace yorvane
