/*
 * Builds finance values from just the parts a test cares about and pins the time for tests that
 * depend on it. The entities that need to be told apart get a fresh random id, so a test has to
 * keep the value it built if it wants to refer to it later. A class that derives from FinanceTest
 * gets the zone and clock installed before each test and removed after it, and it must call the
 * base when it overrides either step.
 */
#pragma once

// One-line builders of finance values and a fixture that pins the clock and the device zone.

#include "core/days.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/locale_preferences.h"

#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

namespace yorvane::test {

// Berlin is ahead of UTC the whole year, by one hour in winter and two in summer. Late evening in
// UTC is therefore already the next day here, which the tests use to tell the two zones apart.
inline const QTimeZone kBerlin{QByteArrayLiteral("Europe/Berlin")};

// The amount is in minor units, so 1250 in EUR means 12.50. The day is passed on as text and not
// checked, which lets a test build a record with a bad day.
inline YFinanceRecord record(YFinanceRecordType type, qint64 amount, const QString& currency, const QString& day)
{
    YFinanceRecord r;
    r.id = QUuid::createUuid();
    r.type = type;
    r.amountMinor = amount;
    r.currency = currency;
    r.occurredOn = day;
    return r;
}
inline YFinanceRecord expense(qint64 amount, const QString& currency, const QString& day = QStringLiteral("2025-03-10"))
{
    return record(YFinanceRecordType::expense, amount, currency, day);
}
inline YFinanceRecord income(qint64 amount, const QString& currency, const QString& day = QStringLiteral("2025-03-10"))
{
    return record(YFinanceRecordType::income, amount, currency, day);
}

// The balance is taken as given and not worked out from income and expense, so a caller has to
// pass three figures that fit together.
inline YFinanceCurrencyTotal total(const QString& currency, qint64 income, qint64 expense, qint64 balance)
{
    return {currency, income, expense, balance};
}

inline YSubscriptionMonthlyTotal runRate(const QString& currency, qint64 amount) { return {currency, amount}; }

inline YSubscription subscription(qint64 price, const QString& currency,
                                  YSubscriptionStatus status = YSubscriptionStatus::active)
{
    YSubscription s;
    s.id = QUuid::createUuid();
    s.currentAmountMinor = price;
    s.currency = currency;
    s.status = status;
    return s;
}

// A payment booked by a record gets a random record id that belongs to no record built here. It
// shows that a link exists, not where it leads.
inline YSubscriptionPaymentOccurrence occurrence(qint64 amount, const QString& currency, const QString& dueOn,
                                                 YSubscriptionPaymentOccurrenceStatus status,
                                                 bool bookedByRecord = false)
{
    YSubscriptionPaymentOccurrence o;
    o.id = QUuid::createUuid();
    o.amountMinor = amount;
    o.currency = currency;
    o.dueOn = dueOn;
    o.status = status;
    if (bookedByRecord)
        o.financeRecordId = QUuid::createUuid();
    return o;
}

// An icon key or colour that is left out stays unset, which is not the same as an empty text.
inline YFinanceCatalogItem catalogItem(const QString& key, const QString& label,
                                       YFinanceCatalogKind kind = YFinanceCatalogKind::expenseCategory,
                                       std::optional<QString> iconKey = std::nullopt,
                                       std::optional<QString> color = std::nullopt)
{
    YFinanceCatalogItem item;
    item.id = QUuid::createUuid();
    item.kind = kind;
    item.key = key;
    item.label = label;
    item.iconKey = std::move(iconKey);
    item.color = std::move(color);
    return item;
}

inline LocalePreferences preferences(const QString& country = QStringLiteral("GB"), WeekStart weekStart = WeekStart::monday)
{
    LocalePreferences p;
    p.countryCode = country;
    p.weekStart = weekStart;
    return p;
}

// The device zone is Berlin and the clock stands at `now` (by default 14 March 2025, 00:00 there).
class FinanceTest : public ::testing::Test {
protected:
    // The clock is set before it is installed, so no code can read it without a time.
    void SetUp() override
    {
        DeviceTimeZone::setOverride(kBerlin);
        setNow(QDateTime(QDate(2025, 3, 14), QTime(0, 0), kBerlin));
        Clock::setCurrent(&clock);
    }
    // Both overrides outlive a single test unless they are taken back, and the installed clock is
    // a member of this fixture. Leaving it in place would leave a pointer to a destroyed object.
    void TearDown() override
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }
    // The installed clock is this very member, so a new time counts at once, also in the middle of
    // a test.
    void setNow(const QDateTime& now) { clock.set(now); }

    FixedClock clock;
};

} // namespace yorvane::test
