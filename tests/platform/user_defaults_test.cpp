// The user defaults in their INI file and in memory: texts, flags and the compare and set.

#include "platform/in_memory_user_defaults.h"
#include "platform/ini_user_defaults.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace yorvane::test {
namespace {

// Puts the INI file and the in-memory store through the same run of reads, writes, conditional
// writes and removals, so both have to answer alike. The factory picks the implementation, and the
// INI one works on a path from the temporary directory base class. The values build on each other
// within a round, so the steps cannot be reordered freely.
class UserDefaultsTest : public TempDirTest {
protected:
    std::unique_ptr<UserDefaults> make(bool ini) const
    {
        if (ini)
            return std::make_unique<IniUserDefaults>(path("user-defaults.ini"));
        return std::make_unique<InMemoryUserDefaults>();
    }
};

TEST_F(UserDefaultsTest, TextsFlagsAndCompareAndSet)
{
    for (bool ini : {true, false}) {
        SCOPED_TRACE(ini ? "ini" : "memory");
        const std::unique_ptr<UserDefaults> defaults = make(ini);
        const QString city = "yorvane.home.weather.manualLocation";
        EXPECT_EQ(defaults->text(city), std::nullopt);
        // A flag never set reads as false, while a text never set reads as nullopt.
        EXPECT_FALSE(defaults->flag("weather/locationRequested"));

        defaults->setText(city, "Lyon");
        defaults->setFlag("weather/locationRequested", true);
        EXPECT_EQ(defaults->text(city), std::optional<QString>("Lyon"));
        EXPECT_TRUE(defaults->flag("weather/locationRequested"));
        EXPECT_EQ(defaults->text("weather/locationRequested"), std::nullopt) << "a flag is no text";

        const auto stillLyon = [](const std::optional<QString>& now) { return now == QString("Lyon"); };
        // The condition is asked about the text stored now. The first call finds Lyon and replaces
        // it; the second finds "Lyon, France", so it returns false and writes nothing.
        EXPECT_TRUE(defaults->replaceTextIf(city, stillLyon, "Lyon, France"));
        EXPECT_FALSE(defaults->replaceTextIf(city, stillLyon, "Lyon, Kansas"));
        EXPECT_EQ(defaults->text(city), std::optional<QString>("Lyon, France"));

        defaults->remove(city);
        EXPECT_EQ(defaults->text(city), std::nullopt);
        if (ini) {
            // Written through: a new reader of the file sees the flag.
            EXPECT_TRUE(IniUserDefaults(path("user-defaults.ini")).flag("weather/locationRequested"));
        }
    }
}

} // namespace
} // namespace yorvane::test
