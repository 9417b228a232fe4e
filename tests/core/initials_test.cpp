/*
 * Checks how initials are cut from names and addresses, with a fallback text when no word is
 * found.
 */
#include "core/initials.h"

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

TEST(Initials, FirstCharactersOfTwoWordsUpperCased)
{
    // The separators are a set of single characters: with " ._-@" the address splits after "ann"
    // and "lee", giving "AL", while a space alone leaves one word and "A". Upper-casing may
    // lengthen the result, as ß becomes "SS".
    const struct {
        const char* text;
        const char16_t* separators;
        const char* expected;
    } cases[] = {
        {"ada king", u" ", "AK"},
        {"alpha beta gamma", u" ", "AB"},
        {"  alpha  ", u" ", "A"},
        {"alpha\tbeta", u" ", "A"},
        {"ann.lee@example.com", u" ._-@", "AL"},
        {"ann.lee@example.com", u" ", "A"},
        {"ßeta", u" ", "SS"},
        // A letter with a combining mark and a character outside the basic plane stay whole.
        {"e\u0301clair x", u" ", "E\u0301X"},
        {"\U0001F600 smile", u" ", "\U0001F600S"},
        {"", u" ", "fallback"},
        {" . @", u" .@", "fallback"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(initials(QString::fromUtf8(c.text), c.separators, QStringLiteral("fallback")), QString::fromUtf8(c.expected))
            << c.text;
}

} // namespace
} // namespace yorvane::test
