/*
 * Checks the two steps that lead from a computer's settings to a country: a zone table parsed into
 * a lookup from zone to country, and a proposal made from the locale, the time zone and that
 * zone's country. The lookup is tried on a table written in the test and on the system's own table
 * where one is installed. The proposal gets finished values, so its test depends on neither the
 * table nor the machine's settings.
 */
#include "platform/computer_region.h"

#include <QFile>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

TEST(ZoneCountries, ReadsTheZoneTable)
{
    // Columns are split at tabs: codes, coordinates, zone, then an optional remark. The comment,
    // the line without tabs and the blank line must not stop the rows after them, and the
    // three-letter XYZ leaves its zone without a country.
    const ZoneCountries zones = ZoneCountries::parse("# comment\tline\n"
                                                     "DE\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
                                                     "at\t+4813+01620\tEurope/Vienna\n"
                                                     "CH,DE,LI\t+4723+00832\tEurope/Zurich\n"
                                                     "broken line without tabs\n"
                                                     "\n"
                                                     "XYZ\t+0000+00000\tNowhere/Odd\n");
    EXPECT_EQ(zones.countryOf("Europe/Berlin"), "DE");
    EXPECT_EQ(zones.countryOf("Europe/Vienna"), "AT") << "codes are upper-cased";
    EXPECT_EQ(zones.countryOf("Europe/Zurich"), "CH") << "a shared zone belongs to its first country";
    EXPECT_EQ(zones.countryOf("Nowhere/Odd"), "");
    EXPECT_EQ(zones.countryOf("UTC"), "");
    // A file that cannot be read gives an empty table, not an error, so the lookup ends in an
    // empty string.
    EXPECT_EQ(ZoneCountries::fromFile("/nonexistent/zone.tab").countryOf("Europe/Berlin"), "");
}

TEST(ZoneCountries, TheSystemTableKnowsItsZones)
{
    if (!QFile::exists("/usr/share/zoneinfo/zone.tab") && !QFile::exists("/usr/share/zoneinfo/zone1970.tab"))
        GTEST_SKIP() << "no zone table on this machine";
    EXPECT_EQ(ZoneCountries::system().countryOf("Europe/Berlin"), "DE");
    EXPECT_EQ(ZoneCountries::system().countryOf("America/New_York"), "US");
    EXPECT_EQ(ZoneCountries::system().countryOf("Etc/UTC"), "");
}

TEST(ComputerRegion, ProposesTheLocalesCountryElseTheZonesElseNone)
{
    // The fields are locale, zone and the zone's country. en_GB wins over DE, while es_419 names
    // its region in digits, so MX comes from the zone.
    const struct {
        const char* name;
        ComputerRegion computer;
        QString proposed;
    } cases[] = {
        {"locale", {"de_DE.UTF-8", "Europe/Berlin", "DE"}, "DE"},
        {"localeBeforeZone", {"en_GB.UTF-8", "Europe/Berlin", "DE"}, "GB"},
        {"scriptAndModifier", {"sr_RS.UTF-8@latin", "Europe/Belgrade", "RS"}, "RS"},
        {"cLocaleTakesTheZone", {"C.UTF-8", "Europe/Berlin", "DE"}, "DE"},
        {"posixTakesTheZone", {"POSIX", "Asia/Tokyo", "JP"}, "JP"},
        {"languageOnlyTakesTheZone", {"fr", "Europe/Paris", "FR"}, "FR"},
        {"numericRegionTakesTheZone", {"es_419", "America/Mexico_City", "MX"}, "MX"},
        {"noCountryAnywhere", {"C.UTF-8", "Etc/UTC", ""}, ""},
        {"unknownZoneCountry", {"C", "Nowhere/Odd", "ZZ"}, ""},
        {"empty", {"", "", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.computer.proposedCountry(), c.proposed) << c.name;
}

} // namespace
} // namespace yorvane::test
