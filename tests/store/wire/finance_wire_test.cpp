/*
 * Checks how a JSON value becomes the decimal text of an amount, first through decode on bare
 * values, then through the two field readers on one object. The readers differ on absence:
 * required throws for a missing key but reads null as zero, while optional returns nothing for
 * both.
 */
#include "core/error.h"
#include "core/json.h"
#include "store/wire/finance_wire.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(FinanceDecimalStringDTO, DecodesAnyValueIntoText)
{
    // A number gets at least one decimal place, so 5 reads as "5.0", while a value that is neither
    // number nor text reads as plain "0".
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"("12.50")", "12.50"},
        {R"("abc")", "abc"},
        {R"("")", ""},
        {"12.5", "12.5"},
        {"5", "5.0"},
        {"5.0", "5.0"},
        {"-0.25", "-0.25"},
        {"0.1", "0.1"},
        {"1e-7", "0.0000001"},
        {"1e21", "1000000000000000000000.0"},
        // A whole number is kept exactly, not rounded through a double.
        {"9007199254740993", "9007199254740993.0"},
        {"null", "0"},
        {"true", "0"},
        {"false", "0"},
        {"{}", "0"},
        {"[1]", "0"},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        // The array gives a bare scalar such as 12.5 a container to be parsed in, and at(0) takes
        // it out again.
        const QJsonValue value = json::parse(QByteArray("[") + json + "]").toArray().at(0);
        EXPECT_EQ(FinanceDecimalStringDTO::decode(value).value, expected);
    }
}

TEST(FinanceDecimalStringDTO, RequiredAndOptionalFields)
{
    const QJsonObject object = json::parseObject(R"({"amount":"1.50","empty":null,"flag":true})");
    EXPECT_EQ(FinanceDecimalStringDTO::required(object, "amount").value, "1.50");
    EXPECT_EQ(FinanceDecimalStringDTO::required(object, "empty").value, "0");
    EXPECT_EQ(FinanceDecimalStringDTO::required(object, "flag").value, "0");
    try {
        FinanceDecimalStringDTO::required(object, "missing");
        // Reached only if required returned normally; without it the test would pass when nothing
        // is thrown.
        ADD_FAILURE() << "a missing required amount must fail";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.key(), "missing");
    }

    EXPECT_EQ(FinanceDecimalStringDTO::optional(object, "amount"), FinanceDecimalStringDTO{"1.50"});
    EXPECT_EQ(FinanceDecimalStringDTO::optional(object, "empty"), std::nullopt);
    EXPECT_EQ(FinanceDecimalStringDTO::optional(object, "missing"), std::nullopt);
    EXPECT_EQ(FinanceDecimalStringDTO::optional(object, "flag"), FinanceDecimalStringDTO{"0"});
}

} // namespace
} // namespace yorvane
