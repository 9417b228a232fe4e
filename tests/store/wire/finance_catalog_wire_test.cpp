/*
 * Checks how finance catalog and icon search replies turn into models, and how a creation body is
 * written as JSON. Bad input is handled at two stages: decodeReply throws when a required field is
 * missing or a type is wrong, while toModel() later drops catalog entries whose text it cannot
 * interpret. The fixture pins the clock for each test, because conversion uses the current time
 * when an entry has no readable date.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/finance_catalog_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// Differs from the dates in the replies below, so a value equal to it can only have come from the
// clock.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const char* const kId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Builds one catalog entry by joining text, without escaping, so arguments must already be valid
// inside JSON strings. extra goes in before the closing brace and has to bring its own leading
// comma, as in ,"created_at":"yesterday".
QByteArray entry(const char* id, const char* kind, const char* status, const char* extra = "")
{
    return QByteArray(R"({"id":")") + id + R"(","kind":")" + kind + R"(","source":"user","key":"k","label":"L","status":")"
           + status + R"(")" + extra + "}";
}

class FinanceCatalogWire : public ::testing::Test {
protected:
    // Clock keeps a pointer to the fixture's member, so TearDown must reset it before clock_ is
    // destroyed; otherwise later code would read a dead object.
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(FinanceCatalogWire, DecodingFailsTheWholeReply)
{
    // One bad element is enough to lose the list. Optional fields may be absent, but when sent
    // they need the right type: icon_key 1, created_at 0 and color false all throw.
    const char* const cases[] = {
        R"({})",
        R"({"items":null})",
        R"({"items":{}})",
        R"({"items":[42]})",
        R"({"items":[{"kind":"expense_category","source":"user","key":"k","label":"L","status":"active"}]})",
        R"({"items":[{"id":"x","kind":"expense_category","source":"user","key":"k","label":"L"}]})",
        R"({"items":[{"id":"x","kind":"expense_category","source":"user","key":"k","label":null,"status":"active"}]})",
        R"({"items":[{"id":7,"kind":"expense_category","source":"user","key":"k","label":"L","status":"active"}]})",
        R"({"items":[{"id":"x","kind":"expense_category","source":"user","key":"k","label":"L","status":"active","icon_key":1}]})",
        R"({"items":[{"id":"x","kind":"expense_category","source":"user","key":"k","label":"L","status":"active","created_at":0}]})",
        R"({"items":[{"id":"x","kind":"expense_category","source":"user","key":"k","label":"L","status":"active","color":false}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(wire::decodeReply<FinanceCatalogListResponseDTO>(text), DecodingError);
    }
    // A single-item reply needs a non-null item; an items array does not stand in for it.
    EXPECT_THROW(wire::decodeReply<FinanceCatalogItemResponseDTO>(R"({"items":[]})"), DecodingError);
    EXPECT_THROW(wire::decodeReply<FinanceCatalogItemResponseDTO>(R"({"item":null})"), DecodingError);
}

TEST_F(FinanceCatalogWire, MapsAnEntryInEitherKeySpelling)
{
    // The two texts differ only in key spelling and carry the same values, so one expected model
    // serves both. Each also has an unknown nested object that must not disturb decoding.
    const QByteArray camel = QByteArray(R"({"item":{"id":")") + kId + R"(","kind":"subscription_provider","source":"user",
        "key":"acme","label":"Acme","iconKey":"star","color":"#ABCDEF","status":"archived","createdByUserId":"u-1",
        "createdAt":"2024-05-01T10:00:00.123Z","updatedAt":"2024-05-02T00:00:00Z","unknownKey":{"a":1}}})";
    const QByteArray snake = QByteArray(R"({"item":{"id":")") + kId + R"(","kind":"subscription_provider","source":"user",
        "key":"acme","label":"Acme","icon_key":"star","color":"#ABCDEF","status":"archived","created_by_user_id":"u-1",
        "created_at":"2024-05-01T10:00:00.123Z","updated_at":"2024-05-02T00:00:00Z","unknown_key":{"a":1}}})";

    YFinanceCatalogItem expected;
    expected.id = QUuid::fromString(QString(kId));
    expected.kind = YFinanceCatalogKind::subscriptionProvider;
    expected.source = YFinanceCatalogSource::user;
    expected.key = "acme";
    expected.label = "Acme";
    expected.iconKey = QString("star");
    expected.color = QString("#ABCDEF");
    expected.status = YFinanceCatalogStatus::archived;
    // The creator id is plain text, so "u-1" is kept although it is not a UUID, unlike the entry's
    // own id.
    expected.createdByUserId = QString("u-1");
    expected.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 123), Qt::UTC);
    expected.updatedAt = QDateTime(QDate(2024, 5, 2), QTime(0, 0), Qt::UTC);

    for (const QByteArray& text : {camel, snake}) {
        SCOPED_TRACE(text.constData());
        EXPECT_EQ(wire::decodeReply<FinanceCatalogItemResponseDTO>(text).toModel(), expected);
    }
}

TEST_F(FinanceCatalogWire, ListsDropEntriesThatDoNotConvert)
{
    const char* const second = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
    const char* const third = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    // All five entries decode, since their types are right, but four fail conversion: bank_fee is
    // not a known kind, not-a-uuid is not an id, and ARCHIVED and Expense_Category have the wrong
    // case. The fourth entry survives despite its unreadable date.
    const QByteArray text = "{\"items\":[" + entry(kId, "bank_fee", "active") + "," + entry("not-a-uuid", "income_source", "active")
                            + "," + entry(second, "income_source", "ARCHIVED") + ","
                            + entry(third, "income_source", "active", R"(,"created_at":"yesterday")") + ","
                            + entry(kId, "Expense_Category", "active") + "]}";
    const QList<YFinanceCatalogItem> items = wire::decodeReply<FinanceCatalogListResponseDTO>(text).toModel();
    // Stops the test here on a wrong size, because the lines below index the first element.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].id, QUuid::fromString(QString(third)));
    EXPECT_EQ(items[0].kind, YFinanceCatalogKind::incomeSource);
    // Missing or unreadable dates never drop an entry; they become the time of conversion.
    EXPECT_EQ(items[0].createdAt, kNow);
    EXPECT_EQ(items[0].updatedAt, kNow);
    EXPECT_EQ(items[0].iconKey, std::nullopt);

    EXPECT_TRUE(wire::decodeReply<FinanceCatalogListResponseDTO>(R"({"items":[]})").toModel().isEmpty());
    // With a single item there is no list to drop it from, so an unknown kind makes toModel()
    // return nullopt.
    EXPECT_EQ(wire::decodeReply<FinanceCatalogItemResponseDTO>("{\"item\":" + entry(kId, "bank_fee", "active") + "}").toModel(),
              std::nullopt);
}

TEST_F(FinanceCatalogWire, CreationBodyLeavesOutAbsentFields)
{
    struct Case {
        CreateFinanceCatalogItemBody body;
        const char* expected;
    };
    // Absence and emptiness differ: nullopt leaves the key out, while an empty string is written
    // as "". The expected texts list keys alphabetically because QJsonObject keeps its keys
    // sorted, whatever order the body's fields have.
    const std::vector<Case> cases{
        {{"expense_category", "Rent", std::nullopt, std::nullopt}, R"({"kind":"expense_category","label":"Rent"})"},
        {{"income_source", "Gig", QString("star"), std::nullopt}, R"({"iconKey":"star","kind":"income_source","label":"Gig"})"},
        {{"subscription_provider", "Acme", QString("cloud"), QString("#112233")},
         R"({"color":"#112233","iconKey":"cloud","kind":"subscription_provider","label":"Acme"})"},
        {{"expense_category", "", QString(""), QString("")}, R"({"color":"","iconKey":"","kind":"expense_category","label":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(json::compact(c.body.toJson()), QByteArray(c.expected));
    }
}

TEST_F(FinanceCatalogWire, IconSearchKeepsEveryHitInOrder)
{
    // The first hit uses svg_path and the second svgPath, so both spellings occur in one reply.
    // The second also has a null color and no source, and both must become nullopt.
    const QByteArray text = R"({"generated_at":"2026-02-01T08:00:00Z","query":"ac","extra":1,"items":[
        {"key":"acme","label":"Acme","slug":"acme","title":"Acme Inc","color":"FF0000","svg_path":"M0 0h24v24H0z",
         "source":"icons","categories":["cloud","dev"],"unknown":null},
        {"key":"zeta","label":"Zeta","slug":"zeta","title":"Zeta","svgPath":"M1 1","categories":[],"color":null}]})";
    const SimpleIconSearchResponseDTO dto = wire::decodeReply<SimpleIconSearchResponseDTO>(text);
    EXPECT_EQ(dto.generatedAt, QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(dto.query, QString("ac"));
    const QList<YFinanceProviderIconSearchResult> hits = dto.toModel();
    // The colour stays FF0000 with no # added, and the categories keep their order.
    const QList<YFinanceProviderIconSearchResult> expected{
        {"acme", "Acme", "acme", "Acme Inc", QString("FF0000"), "M0 0h24v24H0z", QString("icons"), {"cloud", "dev"}},
        {"zeta", "Zeta", "zeta", "Zeta", std::nullopt, "M1 1", std::nullopt, {}},
    };
    EXPECT_EQ(hits, expected);

    // Only items is required; generatedAt and query stay nullopt here and do not take the clock's
    // time.
    const SimpleIconSearchResponseDTO empty = wire::decodeReply<SimpleIconSearchResponseDTO>(R"({"items":[]})");
    EXPECT_EQ(empty.generatedAt, std::nullopt);
    EXPECT_EQ(empty.query, std::nullopt);
    EXPECT_TRUE(empty.toModel().isEmpty());
}

TEST_F(FinanceCatalogWire, IconSearchDecodingFailsTheWholeReply)
{
    // A fragment without braces that holds the required fields except categories, so the cases can
    // splice it in and vary that key alone.
    const char* const hit = R"("key":"a","label":"A","slug":"a","title":"A","svgPath":"M0")";
    // The bare hit fails because categories must be present, even if empty. A date of "soon"
    // throws here, whereas an unreadable created_at in a catalog entry is tolerated.
    const std::vector<QByteArray> cases{
        R"({})",
        R"({"items":null})",
        QByteArray(R"({"items":[{)") + hit + "}]}",
        QByteArray(R"({"items":[{)") + hit + R"(,"categories":[1]}]})",
        QByteArray(R"({"items":[{)") + hit + R"(,"categories":"cloud"}]})",
        R"({"items":[{"key":"a","label":"A","slug":"a","title":"A","categories":[]}]})",
        R"({"items":[],"query":5})",
        R"({"items":[],"generatedAt":"soon"})",
    };
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.constData());
        EXPECT_THROW(wire::decodeReply<SimpleIconSearchResponseDTO>(text), DecodingError);
    }
}

} // namespace
} // namespace yorvane
