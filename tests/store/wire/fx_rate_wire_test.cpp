/*
 * Feeds hand-written FX rate replies through decodeReply and toModel under a fixed clock. Decoding
 * is strict, so one malformed rate throws and loses the whole list. Mapping is lenient: currency
 * codes are upper-cased, other texts stay as they came, and an absent or unreadable fetch time
 * becomes the clock's current time. The fixture therefore installs its clock before a reply is
 * mapped.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/fx_rate_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);

// The argument is spliced in before the closing brace, so it must bring its own leading comma; an
// empty string leaves the fetch time out. The currency codes are lower case so that upper-casing
// by the mapping shows.
QByteArray rate(const char* fetchedAt)
{
    return QByteArray(R"({"provider":"demo","base_currency":"eur","quote_currency":"usd","rate_date":"2025-01-31",)")
           + R"("rate":"1.0834000")" + fetchedAt + "}";
}

class FxRateWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    // The current clock is set outside the fixture object, so it is cleared here, before clock_ is
    // destroyed.
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(FxRateWire, DecodingFailsTheWholeReply)
{
    // A rate must be text, so the number 1.08 is refused; fetchedAt may be absent or null, but not
    // a number.
    const char* const cases[] = {
        R"({})",
        R"({"rates":null})",
        R"({"rates":[{"provider":"p","baseCurrency":"EUR","quoteCurrency":"USD","rateDate":"2025-01-31","rate":1.08}]})",
        R"({"rates":[{"baseCurrency":"EUR","quoteCurrency":"USD","rateDate":"2025-01-31","rate":"1.08"}]})",
        R"({"rates":[{"provider":"p","baseCurrency":"EUR","quoteCurrency":"USD","rate":"1.08"}]})",
        R"({"rates":[{"provider":"p","baseCurrency":null,"quoteCurrency":"USD","rateDate":"2025-01-31","rate":"1.08"}]})",
        R"({"rates":[{"provider":"p","baseCurrency":"EUR","quoteCurrency":"USD","rateDate":"2025-01-31","rate":"1.08","fetchedAt":1}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(wire::decodeReply<FxRateRangeCacheResponseDTO>(text), DecodingError);
    }
}

TEST_F(FxRateWire, ConvertsEveryRateInOrder)
{
    struct Case {
        const char* fetchedAt;
        QDateTime expected;
    };
    const std::vector<Case> cases{
        {R"(,"fetched_at":"2025-01-31T16:00:00.250Z")", QDateTime(QDate(2025, 1, 31), QTime(16, 0, 0, 250), Qt::UTC)},
        {R"(,"fetchedAt":"2025-01-31T16:00:00Z")", QDateTime(QDate(2025, 1, 31), QTime(16, 0), Qt::UTC)},
        {R"(,"fetchedAt":"yesterday")", kNow},
        {R"(,"fetchedAt":"")", kNow},
        {R"(,"fetchedAt":null)", kNow},
        {"", kNow},
    };
    QByteArray text = R"({"unknown":true,"rates":[)";
    // c refers into the vector, so comparing its address with that of back() finds the last
    // element, which takes no comma.
    for (const Case& c : cases)
        text += rate(c.fetchedAt) + (&c == &cases.back() ? "" : ",");
    text += "]}";

    const QList<YFxRate> rates = wire::decodeReply<FxRateRangeCacheResponseDTO>(text).toModel();
    ASSERT_EQ(rates.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].fetchedAt);
        const YFxRate& r = rates[qsizetype(i)];
        EXPECT_EQ(r.provider, "demo");
        EXPECT_EQ(r.baseCurrency, "EUR");
        EXPECT_EQ(r.quoteCurrency, "USD");
        EXPECT_EQ(r.rateDate, "2025-01-31");
        EXPECT_EQ(r.rate, "1.0834000");
        EXPECT_EQ(r.fetchedAt, cases[i].expected);
        EXPECT_EQ(r.id(), "demo-EUR-USD-2025-01-31");
    }
    // Rates that differ only in their fetch time share an identity but are not equal.
    EXPECT_NE(rates[0], rates[1]);
    EXPECT_EQ(rates[0].id(), rates[1].id());
    // Cases 2 and 3, "yesterday" and the empty text, both fall back to kNow, which makes the two
    // rates equal in every field.
    EXPECT_EQ(rates[2], rates[3]);

    EXPECT_TRUE(wire::decodeReply<FxRateRangeCacheResponseDTO>(R"({"rates":[]})").toModel().isEmpty());
}

TEST_F(FxRateWire, CodesAreOnlyUpperCased)
{
    const QByteArray text = R"({"rates":[{"provider":"Central Bank","baseCurrency":" gbp","quoteCurrency":"jpyx",
        "rateDate":"31/01/2025","rate":"not a number"}]})";
    const YFxRate r = wire::decodeReply<FxRateRangeCacheResponseDTO>(text).toModel().at(0);
    EXPECT_EQ(r.baseCurrency, " GBP");
    EXPECT_EQ(r.quoteCurrency, "JPYX");
    EXPECT_EQ(r.rateDate, "31/01/2025");
    EXPECT_EQ(r.rate, "not a number");
    // The id joins the mapped texts as they stand, so the leading space of " GBP" survives in it.
    EXPECT_EQ(r.id(), "Central Bank- GBP-JPYX-31/01/2025");
}

} // namespace
} // namespace yorvane
