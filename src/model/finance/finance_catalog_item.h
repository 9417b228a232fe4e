#pragma once

// An entry of the finance catalog: the suggestions offered when a person names a subscription provider, an
// expense category or an income source. Built-in entries ship with the application (FinanceCatalogDefaults);
// user entries come back from the store.

#include "model/wire_enum.h"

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

enum class YFinanceCatalogKind { subscriptionProvider, expenseCategory, incomeSource };

template <> struct WireStrings<YFinanceCatalogKind> {
    static constexpr std::array table{std::pair{YFinanceCatalogKind::subscriptionProvider, u"subscription_provider"},
                                      std::pair{YFinanceCatalogKind::expenseCategory, u"expense_category"},
                                      std::pair{YFinanceCatalogKind::incomeSource, u"income_source"}};
    static constexpr const char* name = "a catalog kind (subscription_provider, expense_category or income_source)";
};

enum class YFinanceCatalogSource { system, user };

template <> struct WireStrings<YFinanceCatalogSource> {
    static constexpr std::array table{std::pair{YFinanceCatalogSource::system, u"system"},
                                      std::pair{YFinanceCatalogSource::user, u"user"}};
    static constexpr const char* name = "a catalog source (system or user)";
};

enum class YFinanceCatalogStatus { active, archived };

template <> struct WireStrings<YFinanceCatalogStatus> {
    static constexpr std::array table{std::pair{YFinanceCatalogStatus::active, u"active"},
                                      std::pair{YFinanceCatalogStatus::archived, u"archived"}};
    static constexpr const char* name = "a catalog status (active or archived)";
};

struct YFinanceCatalogItem {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString kind READ kindText)
    Q_PROPERTY(QString source READ sourceText)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariant iconKey READ iconKeyValue)
    Q_PROPERTY(QVariant color READ colorValue)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QVariant createdByUserId READ createdByUserIdValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    YFinanceCatalogKind kind = YFinanceCatalogKind::expenseCategory;
    YFinanceCatalogSource source = YFinanceCatalogSource::user;
    // Machine key; lower case with underscores for the built-in rows.
    QString key;
    QString label;
    // A symbol name of the design's symbol set.
    std::optional<QString> iconKey;
    // "#" and six upper-case hexadecimal digits.
    std::optional<QString> color;
    YFinanceCatalogStatus status = YFinanceCatalogStatus::active;
    // Absent for built-in rows.
    std::optional<QString> createdByUserId;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YFinanceCatalogItem&) const = default;
    // Found by argument-dependent lookup only, so it never hides another qHash of this namespace.
    friend size_t qHash(const YFinanceCatalogItem& item, size_t seed) noexcept;

    // Keys are the field names; optional fields are left out when absent, every other key is required.
    static YFinanceCatalogItem fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString kindText() const { return wireString(kind); }
    QString sourceText() const { return wireString(source); }
    QString statusText() const { return wireString(status); }
    QVariant iconKeyValue() const;
    QVariant colorValue() const;
    QVariant createdByUserIdValue() const;
};


} // namespace yorvane
