// Agenda: its filters, the days and the month picker.

#include "walk_fixture.h"

#include "app/state/preferences_state.h"
#include "core/days.h"
#include "demo/marketing_demo_content.h"

namespace yorvane::test {
namespace {

using AgendaWalk = WalkTest;
using AgendaLanguageWalk = WalkTest;

// The demo's days lie around the day of its account's zone when the walk runs: tomorrow holds several of its
// open tasks, whatever the date.
std::vector<Path> agendaPaths()
{
    const QTimeZone zone = PersonTimeZone::of(PreferencesState::timeZoneOf(MarketingDemoContent::snapshot().user));
    const QDate tomorrow = days::dayIn(Clock::current().now(), zone).addDays(1);
    return {
        {"every filter",
         {clickNamed("agendaFilter_task"), clickNamed("agendaFilter_reminder"), clickNamed("agendaFilter_renewal"),
          clickNamed("agendaFilter_payment"), clickNamed("agendaFilter_roadmap"), clickNamed("agendaFilter_all"),
          sees("Dates")}},
        {"a day chosen, and today again",
         {clickNamed(u"agendaDayChip_"_s + days::dayKey(tomorrow)), click("Today"), sees("Dates")}},
        {"the month picker, closed by a second click",
         {clickNamed("agendaMonthYearButton"), seesNamed("agendaMonthYearPicker"), clickNamed("agendaMonthYearButton"),
          missesNamed("agendaMonthYearPicker")}},
    };
}

TEST_P(AgendaWalk, OpensAndClosesWhatThePersonReaches) { walk(u"agenda"_s, agendaPaths()); }
TEST_P(AgendaLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"agenda"_s, agendaPaths()); }

INSTANTIATE_TEST_SUITE_P(Looks, AgendaWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, AgendaLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
