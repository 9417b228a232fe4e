// Agenda: its filters, the days and the month picker.

#include "walk_fixture.h"

namespace yorvane::test {
namespace {

using AgendaWalk = WalkTest;
using AgendaLanguageWalk = WalkTest;

const std::vector<Path> kAgendaPaths = {
    {"every filter",
     {clickNamed("agendaFilter_task"), clickNamed("agendaFilter_reminder"), clickNamed("agendaFilter_renewal"),
      clickNamed("agendaFilter_payment"), clickNamed("agendaFilter_roadmap"), clickNamed("agendaFilter_all"),
      sees("Dates")}},
    {"a day chosen, and today again", {clickNamed("agendaDayChip_2026-12-20"), click("Today"), sees("Dates")}},
    {"the month picker, closed by a second click",
     {clickNamed("agendaMonthYearButton"), seesNamed("agendaMonthYearPicker"), clickNamed("agendaMonthYearButton"),
      missesNamed("agendaMonthYearPicker")}},
};

TEST_P(AgendaWalk, OpensAndClosesWhatThePersonReaches) { walk(u"agenda"_s, kAgendaPaths); }
TEST_P(AgendaLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"agenda"_s, kAgendaPaths); }

INSTANTIATE_TEST_SUITE_P(Looks, AgendaWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, AgendaLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
