/*
 * Checks the JSON layer: typed reads from objects, key renaming, parsing and writing of documents,
 * instants, UUIDs, text maps and partial updates. Typed reads report failure by throwing
 * DecodingError, whose key is a path to the offending value, and several tests compare that path
 * exactly. The instant parser instead answers nullopt. Most tests build a small object, either
 * through the object helper or from Qt initializer lists, and run a table of cases over it.
 */
#include "core/json.h"
#include "core/patch.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane {
namespace {

QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// The smallest type that the typed readers can build through fromJson. Its own read of "name" may
// throw, which lets the tests see how an inner key is joined to the outer one.
struct Inner {
    QString name;
    static Inner fromJson(const QJsonObject& o) { return {json::required<QString>(o, "name")}; }
    QJsonValue toJson() const { return QJsonObject{{"name", name}}; }
    bool operator==(const Inner&) const = default;
};

TEST(JsonRequired, ReadsExactTypesAndNamesTheFailingKey)
{
    // The value of "big" is 2 to the power of 53 plus 1, the first whole number a double cannot
    // hold. It reads back exactly only if integers do not pass through a double on the way.
    const QJsonObject o = object(R"({"s":"x","b":true,"i":42,"big":9007199254740993,"d":1.5,"frac":2.5,
        "id":"0F8FAD5B-D9CB-469F-A165-70867728950E","n":null,"o":{"name":"a"},"l":[{"name":"a"},{"name":"b"}]})");
    EXPECT_EQ(json::required<QString>(o, "s"), "x");
    EXPECT_TRUE(json::required<bool>(o, "b"));
    EXPECT_EQ(json::required<int>(o, "i"), 42);
    EXPECT_EQ(json::required<qint64>(o, "big"), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(json::required<double>(o, "d"), 1.5);
    EXPECT_EQ(json::required<QUuid>(o, "id"), QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")));
    EXPECT_EQ(json::required<Inner>(o, "o"), Inner{"a"});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(json::required<QList<Inner>>(o, "l"), (QList<Inner>{{"a"}, {"b"}}));

    struct Case {
        const char* what;
        std::function<void()> read;
        QString key;
    };
    // Keys grow into paths: a failure inside an object adds a dot and the inner name, as in
    // "o.name", and a failure in a list adds a position counted from zero. In the last case the
    // first element is fine and the number 3 is not an object, hence "l[1]".
    const std::vector<Case> failures = {
        {"missing", [&] { json::required<QString>(o, "absent"); }, "absent"},
        {"null", [&] { json::required<QString>(o, "n"); }, "n"},
        {"number for text", [&] { json::required<QString>(o, "i"); }, "i"},
        {"text for bool", [&] { json::required<bool>(o, "s"); }, "s"},
        {"fraction for integer", [&] { json::required<qint64>(o, "frac"); }, "frac"},
        {"text for uuid", [&] { json::required<QUuid>(o, "s"); }, "s"},
        {"nested key", [&] { json::required<Inner>(QJsonObject{{"o", QJsonObject{}}}, "o"); }, "o.name"},
        {"list element", [&] { json::required<QList<Inner>>(QJsonObject{{"l", QJsonArray{QJsonObject{{"name", "a"}}, 3}}}, "l"); }, "l[1]"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.what);
        try {
            c.read();
            // Reached when the read returns normally; without it a reader that wrongly accepts the
            // value would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const DecodingError& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_TRUE(e.message().contains(c.key)) << e.message().toStdString();
        }
    }
}

TEST(JsonOptional, MissingAndNullAreAbsentButAWrongTypeFails)
{
    const QJsonObject o = object(R"({"n":null,"s":"x","i":3})");
    EXPECT_EQ(json::optional<QString>(o, "missing"), std::nullopt);
    EXPECT_EQ(json::optional<QString>(o, "n"), std::nullopt);
    EXPECT_EQ(json::optional<QString>(o, "s"), QString("x"));
    // The difference between the two forgiving readers: optional forgives a missing or null member
    // but throws on a number where text is wanted, while lenient turns that same mismatch into
    // nullopt.
    EXPECT_THROW(json::optional<QString>(o, "i"), DecodingError);
    EXPECT_EQ(json::lenient<QString>(o, "i"), std::nullopt);
    EXPECT_EQ(json::lenient<int>(o, "i"), 3);
}

TEST(JsonKeys, SnakeCaseRepliesMapToCamelCase)
{
    // An underscore is dropped when it stands between a character and a following letter, which is
    // then upper-cased. At the start, at the end or before a digit it stays, so "_id" and "item_2"
    // come through unchanged.
    const std::vector<std::pair<QString, QString>> cases = {
        {"used_bytes", "usedBytes"}, {"usedBytes", "usedBytes"}, {"id", "id"},
        {"created_at_ms", "createdAtMs"}, {"_id", "_id"}, {"item_2", "item_2"}, {"trailing_", "trailing_"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(json::snakeToCamel(in), out) << in.toStdString();

    // Renaming goes down through nested objects and lists. Here "user_id" and "userId" would end
    // up under the same name, and the member already spelled in camel case keeps its value, "b".
    const QJsonValue converted = json::camelCaseKeys(json::parse(R"({"data":{"used_bytes":1,"items":[{"is_done":true}]},
        "user_id":"a","userId":"b"})"));
    EXPECT_EQ(converted, json::parse(R"({"data":{"usedBytes":1,"items":[{"isDone":true}]},"userId":"b"})"));
}

TEST(JsonDocument, ParsesAnyValueAndWritesSortedKeys)
{
    EXPECT_EQ(json::parse("\"text\""), QJsonValue("text"));
    EXPECT_EQ(json::parse(" 12 "), QJsonValue(12));
    EXPECT_THROW(json::parse(""), DecodingError);
    EXPECT_THROW(json::parse("{\"a\":"), DecodingError);
    EXPECT_THROW(json::parseObject("[1]"), DecodingError);
    // Keys come out sorted whatever the insertion order, and the slash is written without a
    // backslash. Code that compares or hashes the written bytes would notice a change in either.
    EXPECT_EQ(json::compact(QJsonObject{{"b", 1}, {"a", "x/y"}}), QByteArray(R"({"a":"x/y","b":1})"));
    EXPECT_EQ(json::compact(QJsonValue("s")), QByteArray("\"s\""));
    // The indented form uses four spaces and ends in a newline, unlike the compact form.
    EXPECT_EQ(json::pretty(QJsonObject{{"a", 1}}), QByteArray("{\n    \"a\": 1\n}\n"));
}

TEST(JsonInstants, WriteUtcWithAndWithoutMilliseconds)
{
    // The instant has a fixed offset of one hour, so 10:30 local must be written as 09:30 UTC. The
    // 250 milliseconds show that isoSeconds drops the fraction.
    const QDateTime instant(QDate(2026, 3, 1), QTime(10, 30, 0, 250), QTimeZone(3600));
    EXPECT_EQ(json::isoMillis(instant), "2026-03-01T09:30:00.250Z");
    EXPECT_EQ(json::isoSeconds(instant), "2026-03-01T09:30:00Z");
}

TEST(JsonInstants, ReadOnlyInternetDateTimesWithinTheYearsOfKeys)
{
    const QDateTime nine(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    // Fraction digits are read by place value and cut after the third: ".1" is 100 ms and
    // ".123456" is 123 ms. Offsets are subtracted to reach UTC, so 04:00 at -05:30 is 09:30. The
    // year limit applies after that step: 23:30 on the last day of 9999 at -01:00 is already 00:30
    // in year 10000 and is refused, though its written date is in range.
    const std::vector<std::pair<const char*, std::optional<QDateTime>>> cases = {
        {"2026-03-01T09:30:00Z", nine},
        {"2026-03-01t09:30:00z", nine},
        {"2026-03-01T09:30:00.1Z", nine.addMSecs(100)},
        {"2026-03-01T09:30:00.123456Z", nine.addMSecs(123)},
        {"2026-03-01T11:30:00+02:00", nine},
        {"2026-03-01T04:00:00.5-05:30", nine.addMSecs(500)},
        {"0001-01-01T00:00:00Z", QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)},
        {"9999-12-31T23:59:59.999Z", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC)},
        // An offset that carries the instant out of the years a key can hold.
        {"9999-12-31T23:30:00-01:00", std::nullopt},
        {"0001-01-01T00:30:00+01:00", std::nullopt},
        {"0000-12-31T23:00:00Z", std::nullopt},
        {"-001-01-01T00:00:00Z", std::nullopt},
        {"+2026-03-01T09:30:00Z", std::nullopt},
        {" 2026-03-01T09:30:00Z", std::nullopt},
        {"2026-03-01T09:30:00Z ", std::nullopt},
        {"2026-03-01 09:30:00Z", std::nullopt},
        {"2026-03-01T09:30:00", std::nullopt},
        {"2026-03-01T09:30:00.Z", std::nullopt},
        {"2026-03-01T09:30:00+0200", std::nullopt},
        {"2026-03-01T09:30:00+24:00", std::nullopt},
        {"2026-03-01T09:30:60Z", std::nullopt},
        {"2026-03-01T24:00:00Z", std::nullopt},
        {"2026-02-29T09:30:00Z", std::nullopt},
        {"2026-00-01T09:30:00Z", std::nullopt},
        {"2026-03-01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(json::parseInstant(QString::fromLatin1(text)), expected);
    }
    // The two bounds belong to the same range that parseInstant accepts, and both ends are
    // themselves valid, as the table above shows.
    EXPECT_EQ(json::firstInstantMSecs(), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    EXPECT_EQ(json::lastInstantMSecs(),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch());
}

TEST(JsonUuids, OnlyTheHyphenatedFormOfEitherCase)
{
    const QUuid id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(json::convert<QUuid>(QJsonValue("0F8FAD5B-D9CB-469F-A165-70867728950E"), "id"), id);
    EXPECT_EQ(json::convert<QUuid>(QJsonValue("00000000-0000-0000-0000-000000000000"), "id"), QUuid());
    // Each of these holds the right 32 hex digits, so it is the surrounding form that must be
    // refused: braces, a trailing space, a URN prefix or missing hyphens.
    for (const char* bad : {"{0f8fad5b-d9cb-469f-a165-70867728950e}", "0f8fad5b-d9cb-469f-a165-70867728950e ",
             "urn:uuid:0f8fad5b-d9cb-469f-a165-70867728950e", "0f8fad5bd9cb469fa16570867728950e"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(json::convert<QUuid>(QJsonValue(bad), "id"), DecodingError);
    }
}

TEST(JsonTextMaps, EachPolicyOnTheSameMembers)
{
    // One member for each kind of JSON value, with three sorts of number, so that each policy
    // meets every kind.
    const QJsonObject members =
        object(R"({"text":"a","int":3,"negative":-12,"fraction":2.5,"yes":true,"none":null,"list":[1],"object":{}})");
    const QMap<QString, QString> scalars{
        {"text", "a"}, {"int", "3"}, {"negative", "-12"}, {"fraction", "2.5"}, {"yes", "true"}};

    // Under anyAsText, null, lists and objects keep their key with empty text, whereas skipped
    // leaves those keys out altogether.
    QMap<QString, QString> anyAsText = scalars;
    anyAsText.insert("none", "");
    anyAsText.insert("list", "");
    anyAsText.insert("object", "");
    EXPECT_EQ(json::textMap(members, json::NonText::anyAsText), anyAsText);
    EXPECT_EQ(json::textMap(members, json::NonText::skipped), scalars);

    // The expected key is the first offender in sorted order, because QJsonObject iterates by key:
    // fraction, int, list and so on. The fail policy already stops at the number "fraction", while
    // scalarsAsText gets past both numbers and stops at "list".
    const std::vector<std::pair<json::NonText, QString>> refusing = {
        {json::NonText::fail, "m.fraction"}, {json::NonText::scalarsAsText, "m.list"}};
    for (const auto& [policy, key] : refusing) {
        SCOPED_TRACE(key.toStdString());
        try {
            json::optionalTextMap(QJsonObject{{"m", members}}, "m", policy);
            ADD_FAILURE() << "no error";
        } catch (const DecodingError& e) {
            EXPECT_EQ(e.key(), key);
        }
    }
    // With the containers gone, scalarsAsText succeeds and null counts as a scalar, giving empty
    // text.
    QJsonObject noContainers = members;
    noContainers.remove("list");
    noContainers.remove("object");
    QMap<QString, QString> withNull = scalars;
    withNull.insert("none", "");
    EXPECT_EQ(json::optionalTextMap(QJsonObject{{"m", noContainers}}, "m", json::NonText::scalarsAsText), withNull);
    // The policy governs the members of the map and not the map itself. A null in its place means
    // absent even under the strictest policy, and plain text in its place throws even under the
    // most forgiving one.
    EXPECT_EQ(json::optionalTextMap(QJsonObject{{"m", QJsonValue::Null}}, "m", json::NonText::fail), std::nullopt);
    EXPECT_THROW(json::optionalTextMap(QJsonObject{{"m", "a=b"}}, "m", json::NonText::anyAsText), DecodingError);

    // Strict both ways through the typed readers and writers.
    const QMap<QString, QString> texts{{"b", "2"}, {"a", "1"}};
    EXPECT_EQ(json::toJson(texts), QJsonValue(object(R"({"a":"1","b":"2"})")));
    using TextMap = QMap<QString, QString>;
    EXPECT_EQ(json::required<TextMap>(QJsonObject{{"m", json::toJson(texts)}}, "m"), texts);
    EXPECT_THROW(json::required<TextMap>(QJsonObject{{"m", QJsonArray{}}}, "m"), DecodingError);
}

TEST(Patch, WritesNothingNullOrTheValue)
{
    // A patch has three states, because leaving a field alone and clearing it are different
    // requests: absent writes no member, null writes an explicit null. An empty optional becomes
    // null, so it clears the field.
    struct Case {
        const char* what;
        Patch<QString> patch;
        QJsonObject body;
    };
    const std::vector<Case> cases = {
        {"absent", Patch<QString>::absent(), QJsonObject{}},
        {"null", Patch<QString>::null(), QJsonObject{{"title", QJsonValue::Null}}},
        {"value", Patch<QString>::value("Plan"), QJsonObject{{"title", "Plan"}}},
        {"from empty optional", Patch<QString>::fromOptional(std::nullopt), QJsonObject{{"title", QJsonValue::Null}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject body;
        c.patch.writeTo(body, "title");
        EXPECT_EQ(body, c.body);
        // Reading back what was just written must restore the same state, which requires read to
        // tell a missing member from a null one.
        EXPECT_EQ(Patch<QString>::read(body, "title"), c.patch);
    }
    EXPECT_THROW(Patch<QString>::read(QJsonObject{{"title", 3}}, "title"), DecodingError);
}

} // namespace
} // namespace yorvane
