// Which overview items become reminders, when they fire, and what they are called and say.

#include "notifications/overview_notification_planner.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane {
namespace {

// Hands small hand-built candidates and a fixed instant to the planner, then compares the fire
// minutes, identifiers and body texts that come back. A table of rows covers one candidate at a
// time in a named zone, while separate tests cover completed items, the limit of 48 and the
// wording. Both the instant and the zone are passed in, so results do not hang on the machine's
// clock.
OverviewNotificationCandidate task(const QString& id, std::optional<QString> date, std::optional<QString> dueAt = {})
{
    // The lower-case kind ends up in the identifier, as in "yorvane.overview.task.abc.2030-04-02".
    // The last value leaves the item not completed, so it can still fire.
    return {id, QStringLiteral("task"), QStringLiteral("Task"), QStringLiteral("Call"), QStringLiteral("Personal"),
            std::move(date), std::move(dueAt), false};
}

QDateTime at(const QTimeZone& zone, int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), zone);
}

// One row of the table. Leaving the fire text empty turns the row into a check that nothing is
// planned, and the identifier is then not compared.
struct FireCase {
    const char* name;
    const char* zone;
    OverviewNotificationCandidate candidate;
    // The run's instant, on the zone's clock.
    QDateTime now;
    // The fire minute, "yyyy-MM-ddTHH:mm", and the identifier; empty when no reminder comes of it.
    QString fire;
    QString identifier;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails,
// instead of its raw bytes.
void PrintTo(const FireCase& row, std::ostream* os) { *os << row.name; }

class PlannerFireTest : public ::testing::TestWithParam<FireCase> {};

TEST_P(PlannerFireTest, FiresAtTheDueMinuteOrAtNineOnTheItemsDay)
{
    const FireCase& row = GetParam();
    const QTimeZone zone(row.zone);
    // Rows give their instant without a zone, which Qt reads as the machine's local time. Taking
    // only date and time and attaching the row's zone makes 08:00 mean 08:00 in Berlin or New
    // York, wherever the test runs.
    const QDateTime now(row.now.date(), row.now.time(), zone);
    const auto requests = OverviewNotificationPlanner::notificationRequests({row.candidate}, now, zone);
    if (row.fire.isEmpty()) {
        EXPECT_TRUE(requests.isEmpty());
        return;
    }
    // Stops the test here on a wrong count, so the lines below never index an empty list.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].fire.text(), row.fire);
    EXPECT_EQ(requests[0].identifier, row.identifier);
}

const QDateTime kMorning(QDate(2030, 4, 1), QTime(8, 0));

// Seconds are cut before the comparison with now: 12:30:45Z becomes 14:30 in Berlin, which is not
// later than a now of 14:30, so nothing is planned. With no date, the identifier takes the local
// fire day: 02:00Z on 3 April is 22:00 on 2 April in New York. The horizon counts calendar days: 1
// May at 09:00 is accepted although it lies 30 days and one hour after 08:00 on 1 April. The names
// become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlannerFireTest,
    ::testing::Values(
        FireCase{"dayOnlyAtNineBerlin", "Europe/Berlin", task("abc", "2030-04-02"), kMorning, "2030-04-02T09:00",
                 "yorvane.overview.task.abc.2030-04-02"},
        FireCase{"dayOnlyAtNineNewYork", "America/New_York", task("abc", "2030-04-02"), kMorning,
                 "2030-04-02T09:00", "yorvane.overview.task.abc.2030-04-02"},
        FireCase{"todayBeforeNine", "Europe/Berlin", task("t", "2030-04-01"), QDateTime(QDate(2030, 4, 1), QTime(8, 59, 59)),
                 "2030-04-01T09:00", "yorvane.overview.task.t.2030-04-01"},
        FireCase{"todayAtNineIsTooLate", "Europe/Berlin", task("t", "2030-04-01"),
                 QDateTime(QDate(2030, 4, 1), QTime(9, 0)), "", ""},
        // 12:30:45 UTC is 14:30:45 in Berlin (summer time) and 08:30:45 in New York.
        FireCase{"dueSecondsDroppedBerlin", "Europe/Berlin", task("d", "2030-04-01", "2030-04-01T12:30:45Z"),
                 kMorning, "2030-04-01T14:30", "yorvane.overview.task.d.2030-04-01"},
        FireCase{"dueSecondsDroppedNewYork", "America/New_York", task("d", "2030-04-01", "2030-04-01T12:30:45.500Z"),
                 QDateTime(QDate(2030, 4, 1), QTime(7, 0)), "2030-04-01T08:30", "yorvane.overview.task.d.2030-04-01"},
        FireCase{"fireEqualToNowExcluded", "Europe/Berlin", task("d", "2030-04-01", "2030-04-01T12:30:45Z"),
                 QDateTime(QDate(2030, 4, 1), QTime(14, 30)), "", ""},
        FireCase{"fireJustAfterNow", "Europe/Berlin", task("d", "2030-04-01", "2030-04-01T12:31:00Z"),
                 QDateTime(QDate(2030, 4, 1), QTime(14, 30, 10)), "2030-04-01T14:31", "yorvane.overview.task.d.2030-04-01"},
        FireCase{"dueWithoutDateTakesTheFireDay", "America/New_York", task("n", std::nullopt, "2030-04-03T02:00:00Z"),
                 kMorning, "2030-04-02T22:00", "yorvane.overview.task.n.2030-04-02"},
        FireCase{"dueOnAnotherDayKeepsTheDateText", "Europe/Berlin", task("x", "2030-04-05", "2030-04-03T10:00:00Z"),
                 kMorning, "2030-04-03T12:00", "yorvane.overview.task.x.2030-04-05"},
        FireCase{"unreadableDueFallsBackToTheDay", "Europe/Berlin", task("u", "2030-04-04", "tomorrow"), kMorning,
                 "2030-04-04T09:00", "yorvane.overview.task.u.2030-04-04"},
        FireCase{"unreadableDateWithoutDue", "Europe/Berlin", task("u", "2030-4-4"), kMorning, "", ""},
        FireCase{"neitherDateNorDue", "Europe/Berlin", task("u", std::nullopt), kMorning, "", ""},
        FireCase{"thirtyDaysAheadPlanned", "Europe/Berlin", task("h", "2030-05-01"), kMorning, "2030-05-01T09:00",
                 "yorvane.overview.task.h.2030-05-01"},
        FireCase{"beyondThirtyDaysNotPlanned", "Europe/Berlin", task("h", "2030-05-02"), kMorning, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlannerTest, CompletedItemsNeverFire)
{
    // The same date yields a reminder in the table above, so the completed flag alone explains the
    // empty result.
    OverviewNotificationCandidate done = task("c", "2030-04-02");
    done.completed = true;
    const QTimeZone zone("Europe/Berlin");
    EXPECT_TRUE(OverviewNotificationPlanner::notificationRequests({done}, at(zone, 2030, 4, 1, 8, 0), zone).isEmpty());
}

TEST(PlannerTest, KeepsTheEarliestFortyEightInFireOrder)
{
    const QTimeZone zone("America/New_York");
    // 60 qualifying items; the snapshot lists the late ones first, so its first 48 would drop the soonest.
    QList<OverviewNotificationCandidate> candidates;
    for (int i = 0; i < 60; ++i) {
        // Integer division puts two items on each day, counting backwards: 0 and 1 fall on 1 May,
        // 58 and 59 on 2 April. All 60 stay within the thirty-day horizon, so only the limit can
        // drop any.
        const QDate day = QDate(2030, 4, 2).addDays(29 - i / 2);
        candidates.append(task(QString::number(i), day.toString(Qt::ISODate)));
    }
    const auto requests = OverviewNotificationPlanner::notificationRequests(candidates, at(zone, 2030, 4, 1, 8, 0), zone);
    ASSERT_EQ(requests.size(), 48);
    EXPECT_EQ(requests.first().fire.text(), "2030-04-02T09:00");
    // Equal minutes in snapshot order.
    EXPECT_EQ(requests[0].identifier, "yorvane.overview.task.58.2030-04-02");
    EXPECT_EQ(requests[1].identifier, "yorvane.overview.task.59.2030-04-02");
    // 48 reminders at two a day fill 24 days, 2 April to 25 April.
    EXPECT_EQ(requests.last().fire.text(), "2030-04-25T09:00");
    for (qsizetype i = 1; i < requests.size(); ++i)
        EXPECT_LE(requests[i - 1].fire.ordinal(), requests[i].fire.ordinal());
}

TEST(PlannerTest, BodiesAndIdentifiersFollowTheItem)
{
    YOverviewItem roadmap;
    roadmap.id = QStringLiteral("r1");
    roadmap.kind = YOverviewItemKind::roadmapTarget;
    roadmap.title = QStringLiteral("Beta");
    roadmap.scope = YTaskScope::project;
    roadmap.projectName = QStringLiteral("Atlas");
    roadmap.date = QStringLiteral("2030-04-02");
    YOverviewItem call;
    call.id = QStringLiteral("t1");
    call.kind = YOverviewItemKind::task;
    call.title = QStringLiteral("Call");
    call.date = QStringLiteral("2030-04-02");
    // Copied from the task, so it keeps that id and date; only kind, title, scope and project name
    // differ.
    YOverviewItem renewal = call;
    renewal.kind = YOverviewItemKind::vaultRenewal;
    renewal.title = QStringLiteral("Passport");
    renewal.scope = YTaskScope::project;
    // An empty project name in project scope makes the body fall back to the word "Project".
    renewal.projectName = QStringLiteral("");

    EXPECT_EQ(OverviewNotificationPlanner::body(OverviewNotificationCandidate::from(roadmap)), "Roadmap: Beta - Atlas");
    EXPECT_EQ(OverviewNotificationPlanner::body(OverviewNotificationCandidate::from(call)), "Task: Call - Personal");
    EXPECT_EQ(OverviewNotificationPlanner::body(OverviewNotificationCandidate::from(renewal)),
              "Renewal: Passport - Project");
    EXPECT_EQ(OverviewNotificationCandidate::from(renewal).kindRawValue, "vault_renewal");

    // The person's language reaches the words, never the project's name or the title.
    const auto shout = [](const QString& text) { return text.toUpper(); };
    // Upper-casing stands in for a translation: the kind label changes, while "Beta" and "Atlas"
    // come through untouched.
    EXPECT_EQ(OverviewNotificationPlanner::body(OverviewNotificationCandidate::from(roadmap, shout)),
              "ROADMAP: Beta - Atlas");
    EXPECT_EQ(OverviewNotificationPlanner::body(OverviewNotificationCandidate::from(call, shout)), "TASK: Call - PERSONAL");
}

TEST(FireMinuteTest, TextReadsBackAndRefusesOtherShapes)
{
    // Single-digit hour and minute show the zero padding, 9 and 5 giving "09:05".
    const FireMinute minute{QDate(2030, 4, 2), 9, 5};
    EXPECT_EQ(minute.text(), "2030-04-02T09:05");
    EXPECT_EQ(FireMinute::fromText(minute.text()), minute);
    // Refused in turn: hour 24, a space in place of the T, a day February lacks, an unpadded hour,
    // and empty text.
    for (const char* text : {"2030-04-02T24:00", "2030-04-02 09:05", "2030-02-30T09:05", "2030-04-02T9:05", ""})
        EXPECT_FALSE(FireMinute::fromText(QString::fromLatin1(text)).has_value()) << text;
}

} // namespace
} // namespace yorvane
