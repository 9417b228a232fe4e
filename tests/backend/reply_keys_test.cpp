/*
 * Holds two ways of turning reply keys into camel case against each other: rewriting the raw text,
 * and converting the parsed tree, which sets the expected result for every row.
 */
#include "backend/reply_keys.h"
#include "core/json.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// The text rewrite must give exactly what converting the parsed tree gives, and step aside where it cannot.
TEST(ReplyKeys, RewritingTheTextMatchesConvertingTheTree)
{
    // The flag says whether the text rewrite gives a result. It gives none when two keys would
    // merge, as ab_c and ab_C both become abC.
    const std::pair<const char*, bool> cases[] = {
        {R"({"used_bytes":1,"sections":[{"used_bytes":2,"key":"a_b"}],"plain":"x_y"})", true},
        {R"({ "due_at" : "2026", "nested" : { "deep_key" : [ {"x_y": null} ] } })", true},
        {R"({"_id":1,"a_1":2,"trailing_":3,"a__b":4,"UPPER_CASE":5})", true},
        {R"(["not_a_key", {"k_v": "v_k"}, "x:y"])", true},
        {R"({"text":"a \"quoted_key\": inside","next_key":1})", true},
        {R"({"path":"C:\\dir\\","after_it":1,"q":"\\\"x_y\":"})", true},
        {R"({"emoji":"ünï_cøde","ü_x":1})", false},
        {R"({"esc\u005fkey":1})", false},
        {R"({"dueAt":"camel","due_at":"snake"})", false},
        {R"({"ab_c":1,"ab_C":2})", false},
        {R"({"due_at":"only"})", true},
        {R"("just text")", true},
        {R"(12)", true},
    };
    for (const auto& [text, rewritable] : cases) {
        SCOPED_TRACE(text);
        const QByteArray body(text);
        EXPECT_EQ(camelCaseKeysInText(body).has_value(), rewritable);
        // This must hold for the rows marked false as well, where the rewrite gave nothing.
        EXPECT_EQ(parseReplyWithCamelCaseKeys(body), json::camelCaseKeys(json::parse(body)));
    }
    // Text that is cut off or empty throws instead of yielding an empty value.
    EXPECT_THROW(parseReplyWithCamelCaseKeys("{\"a_b\":"), DecodingError);
    EXPECT_THROW(parseReplyWithCamelCaseKeys(""), DecodingError);
}

} // namespace
} // namespace yorvane
