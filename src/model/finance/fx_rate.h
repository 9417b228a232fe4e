#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace yorvane {

// How many units of the quote currency one unit of the base currency was worth on one day, by one provider.
// The rate stays the text the provider wrote; amounts are never converted with it on this side.
struct YFxRate {
    Q_GADGET
    Q_PROPERTY(QString provider MEMBER provider)
    Q_PROPERTY(QString baseCurrency MEMBER baseCurrency)
    Q_PROPERTY(QString quoteCurrency MEMBER quoteCurrency)
    Q_PROPERTY(QString rateDate MEMBER rateDate)
    Q_PROPERTY(QString rate MEMBER rate)
    Q_PROPERTY(QDateTime fetchedAt MEMBER fetchedAt)
    Q_PROPERTY(QString id READ id)

public:
    QString provider;
    // Upper-case currency codes.
    QString baseCurrency;
    QString quoteCurrency;
    // The day the rate applies to, as sent.
    QString rateDate;
    // Decimal text exactly as sent ("1.0834000" keeps its zeros).
    QString rate;
    QDateTime fetchedAt;

    // Identity in lists: provider, base, quote and day joined by "-" ("demo-EUR-USD-2025-01-31"). Two rates
    // fetched at different times share it but are not equal.
    QString id() const;

    bool operator==(const YFxRate&) const = default;
    // Found by argument-dependent lookup only, so it never hides another qHash of this namespace.
    friend size_t qHash(const YFxRate& r, size_t seed) noexcept
    {
        return qHashMulti(seed, r.provider, r.baseCurrency, r.quoteCurrency, r.rateDate, r.rate, r.fetchedAt);
    }

    // Keys are the field names, all six required.
    static YFxRate fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace yorvane
