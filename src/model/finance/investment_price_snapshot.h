#pragma once

// One recorded price of a holding. Every manual price the person enters is kept by the backend as a snapshot.

#include "model/finance/investment_holding.h"
#include "model/wire_enum.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

enum class YFinanceInvestmentPriceSnapshotSource { manual, provider };

template <> struct WireStrings<YFinanceInvestmentPriceSnapshotSource> {
    static constexpr std::array table{std::pair{YFinanceInvestmentPriceSnapshotSource::manual, u"manual"},
                                      std::pair{YFinanceInvestmentPriceSnapshotSource::provider, u"provider"}};
    static constexpr const char* name = "a price source";
};

struct YFinanceInvestmentPriceSnapshot {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid holdingId MEMBER holdingId)
    Q_PROPERTY(QVariant workspaceId READ workspaceIdValue)
    Q_PROPERTY(QVariant userId READ userIdValue)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString source READ sourceText)
    Q_PROPERTY(QDateTime capturedAt MEMBER capturedAt)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

public:
    QUuid id;
    QUuid holdingId;
    std::optional<QUuid> workspaceId;
    std::optional<QString> userId;
    // Per unit, in the holding's currency.
    QString price;
    YFinanceInvestmentPriceSnapshotSource source = YFinanceInvestmentPriceSnapshotSource::manual;
    QDateTime capturedAt;
    QDateTime createdAt;

    bool operator==(const YFinanceInvestmentPriceSnapshot&) const = default;

    static YFinanceInvestmentPriceSnapshot fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString sourceText() const { return wireString(source); }
    QVariant workspaceIdValue() const;
    QVariant userIdValue() const;
};

// Over all fields, so equal values hash alike.
size_t qHash(const YFinanceInvestmentPriceSnapshot& value, size_t seed = 0);

// What recording a manual price gives back: the holding with its new current price and the stored snapshot.
struct YFinanceInvestmentPriceUpdateResult {
    YFinanceInvestmentHolding holding;
    YFinanceInvestmentPriceSnapshot snapshot;

    bool operator==(const YFinanceInvestmentPriceUpdateResult&) const = default;
};

} // namespace yorvane
