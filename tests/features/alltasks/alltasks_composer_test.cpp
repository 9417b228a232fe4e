/*
 * Checks the reminder composer: the draft it builds from its fields, when submitting sends and
 * closes it, and how the due moment and the repeat rule depend on the clock and on each other. The
 * composer works on a model from the base fixture, so a submitted draft passes through that model
 * and shows up in the recording store's log. The tests open the form with expand(), set fields and
 * then read draft() or call submit(); collapse() empties the form again.
 */
#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_reminder_composer.h"

namespace yorvane::test {
namespace {

// One id for each kind of project. Only the cloud one that is not archived can receive a reminder.
const QUuid kCloud = QUuid::fromString(QStringLiteral("dddddddd-0000-4000-8000-000000000001"));
const QUuid kLocal = QUuid::fromString(QStringLiteral("dddddddd-0000-4000-8000-000000000002"));
const QUuid kArchived = QUuid::fromString(QStringLiteral("dddddddd-0000-4000-8000-000000000003"));

YProject project(const QUuid& id, const QString& name, ProjectMode mode, bool archived = false)
{
    YProject p;
    p.id = id;
    p.name = name;
    p.mode = mode;
    // A project counts as archived by having this moment at all; the date itself does not matter
    // to the tests.
    if (archived)
        p.archivedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    return p;
}

class AllTasksComposerTest : public AllTasksTest {
protected:
    void SetUp() override
    {
        AllTasksTest::SetUp();
        // Prepared before the model is loaded and attached, so whichever of them asks for the
        // projects first already gets these three.
        ON_CALL(*projects, listProjects())
            .WillByDefault(::testing::Return(QList<YProject>{project(kLocal, QStringLiteral("Home"), ProjectMode::local),
                                                             project(kCloud, QStringLiteral("Launch"), ProjectMode::cloud),
                                                             project(kArchived, QStringLiteral("Old"), ProjectMode::cloud, true)}));
        // The composer keeps working on the fixture's model. As a member of the derived class it
        // is destroyed before the base fixture's members.
        composer.setModel(&loaded({}));
    }

    // A moment in March 2026 on the Berlin clock, so at(11, 9) is 11 March, 09:00.
    QDateTime at(int day, int hour, int minute = 0) const { return QDateTime(QDate(2026, 3, day), QTime(hour, minute), kBerlin); }

    AllTasksReminderComposer composer;
};

// The title goes into the draft untrimmed, since the model trims it when creating the reminder,
// whereas notes are already trimmed here.
TEST_F(AllTasksComposerTest, TheDraftSaysWhatTheFormHolds)
{
    struct Case {
        const char* name;
        std::function<void(AllTasksReminderComposer&)> fill;
        std::function<void(const ManualReminderDraft&)> check;
    };
    const Case cases[] = {
        {"a title with spaces is kept as typed", [](auto& c) { c.setTitle(QStringLiteral("  Pay rent ")); },
         [](const ManualReminderDraft& d) { EXPECT_EQ(d.title, QStringLiteral("  Pay rent ")); }},
        {"notes of white space are none", [](auto& c) { c.setNotes(QStringLiteral(" \n ")); },
         [](const ManualReminderDraft& d) { EXPECT_EQ(d.notes, std::nullopt); }},
        {"notes are trimmed", [](auto& c) { c.setNotes(QStringLiteral(" cash ")); },
         [](const ManualReminderDraft& d) { EXPECT_EQ(d.notes, QStringLiteral("cash")); }},
        {"no due moment when it is off", [](auto& c) { c.setDueEnabled(false); },
         [](const ManualReminderDraft& d) { EXPECT_EQ(d.dueAt, std::nullopt); }},
        {"a repeat without a due moment keeps its rule",
         [](auto& c) {
             // The order matters: choosing a repeat switches the due moment on, so it can only be
             // switched off afterwards.
             c.setRepeat(QStringLiteral("daily"));
             c.setDueEnabled(false);
         },
         [](const ManualReminderDraft& d) {
             EXPECT_EQ(d.dueAt, std::nullopt);
             EXPECT_EQ(d.recurrence, QStringLiteral("FREQ=DAILY"));
         }},
        {"a cloud project", [](auto& c) { c.setSelectedProjectId(kCloud.toString()); },
         [](const ManualReminderDraft& d) {
             EXPECT_EQ(d.scope, YTaskScope::project);
             EXPECT_EQ(d.projectId, kCloud);
         }},
        {"a local project is personal", [](auto& c) { c.setSelectedProjectId(kLocal.toString()); },
         [](const ManualReminderDraft& d) { EXPECT_EQ(d.scope, YTaskScope::personal); }},
        {"an archived project is personal", [](auto& c) { c.setSelectedProjectId(kArchived.toString()); },
         [](const ManualReminderDraft& d) {
             EXPECT_EQ(d.scope, YTaskScope::personal);
             EXPECT_EQ(d.projectId, std::nullopt);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the form first keeps one case's fields out of the next, as expand() alone
        // leaves a picked due moment in place.
        composer.collapse();
        composer.expand();
        c.fill(composer);
        const ManualReminderDraft d = composer.draft();
        // The time zone is part of every draft, even when the due moment is off.
        EXPECT_TRUE(d.timezone.has_value());
        c.check(d);
    }
    // "Home" is local and "Old" is archived, so neither is offered, which matches the cases that
    // fall back to personal.
    EXPECT_EQ(composer.projectNames(), QStringList{QStringLiteral("Launch")});
}

TEST_F(AllTasksComposerTest, ABlankTitleSendsNothingAndASentOneClosesTheForm)
{
    composer.expand();
    composer.setTitle(QStringLiteral("   "));
    composer.submit();
    EXPECT_TRUE(store->calls().filter(QStringLiteral("createManualReminder")).isEmpty());
    // The refused form stays open, so the person can still type a title.
    EXPECT_TRUE(composer.expanded());

    composer.setTitle(QStringLiteral(" Pay rent "));
    composer.submit();
    // The log is filtered because a successful creation may be followed by other store calls.
    EXPECT_EQ(store->calls().filter(QStringLiteral("createManualReminder")),
              QStringList{QStringLiteral("createManualReminder Pay rent")});
    EXPECT_FALSE(composer.expanded());
    EXPECT_TRUE(composer.title().isEmpty());
}

TEST_F(AllTasksComposerTest, AFailedCreationOpensTheFormAgainWithWhatWasTyped)
{
    store->failOn(QStringLiteral("createManualReminder"));
    composer.expand();
    composer.setTitle(QStringLiteral("Pay rent"));
    composer.setNotes(QStringLiteral("cash"));
    composer.setRepeat(QStringLiteral("weekly"));
    composer.submit();
    // A sent form closes and loses its title, as the test above shows, so after a failure every
    // field has to be back, the repeat included.
    EXPECT_TRUE(composer.expanded());
    EXPECT_EQ(composer.title(), QStringLiteral("Pay rent"));
    EXPECT_EQ(composer.notes(), QStringLiteral("cash"));
    EXPECT_TRUE(composer.recurrenceEnabled());
    EXPECT_FALSE(model->errorMessage().value_or(QString()).isEmpty());
}

// Where reminders cannot be kept (the demo workspace) the card says so and no form opens to type into.
TEST_F(AllTasksComposerTest, WithoutTheCloudNoFormOpensAndNothingIsSent)
{
    EXPECT_TRUE(composer.available());
    // Changed after the model was attached: the composer has to notice it without being set up
    // again.
    store->cloud = false;
    EXPECT_FALSE(composer.available());
    EXPECT_FALSE(model->canCreateReminders());
    composer.expand();
    EXPECT_FALSE(composer.expanded());
    composer.setTitle(QStringLiteral("Pay rent"));
    EXPECT_FALSE(composer.canSubmit());
    composer.submit();
    // The model is called directly as well, since it must refuse by itself and not rely on the
    // form having stopped the request.
    model->createManualReminder(composer.draft());
    EXPECT_TRUE(store->calls().filter(QStringLiteral("createManualReminder")).isEmpty());
    EXPECT_FALSE(model->isCreatingReminder());
}

TEST_F(AllTasksComposerTest, TheDueMomentStartsWhenTheFormOpens)
{
    // Emptied at 08:00, opened at 10:30: nine o'clock has passed, so tomorrow's.
    clock.set(at(10, 8));
    composer.collapse();
    clock.set(at(10, 10, 30));
    // At 08:00 the next nine o'clock was still that of 10 March, so getting the 11th shows that
    // opening the form works the moment out anew.
    composer.expand();
    EXPECT_EQ(composer.dueDate(), at(11, 9));

    // A moment the person picked stays when the form is opened again.
    composer.setDueDate(at(20, 14));
    clock.set(at(10, 12));
    composer.expand();
    EXPECT_EQ(composer.dueDate(), at(20, 14));
}

TEST_F(AllTasksComposerTest, ARepeatStartsFromTheDueMomentAndFollowsItsWeekday)
{
    // The due moment off: the repeat switches it on at the next nine o'clock (Wednesday 11 March).
    composer.expand();
    composer.setDueEnabled(false);
    composer.setRepeat(QStringLiteral("weekly"));
    EXPECT_TRUE(composer.dueEnabled());
    EXPECT_EQ(composer.dueDate(), at(11, 9));
    EXPECT_EQ(composer.repeatRule().ruleString(), QStringLiteral("FREQ=WEEKLY;BYDAY=WE"));

    // The due moment on: it stays, and the rule's day of the month follows it.
    composer.setDueDate(at(14, 18));
    // An interval of 0 counts as 1, which is why the rule below carries no INTERVAL part.
    composer.setInterval(0);
    composer.setRepeat(QStringLiteral("monthly"));
    EXPECT_EQ(composer.dueDate(), at(14, 18));
    EXPECT_EQ(composer.repeatRule().ruleString(), QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=14"));

    // The interval of 3 is set before the repeat is switched off, to show that "none" removes the
    // rule from the draft but does not forget its settings.
    composer.setInterval(3);
    composer.setRepeat(QStringLiteral("none"));
    EXPECT_FALSE(composer.recurrenceEnabled());
    EXPECT_EQ(composer.draft().recurrence, std::nullopt);
    // A later choice starts from the rule as it was left.
    composer.setRepeat(QStringLiteral("daily"));
    EXPECT_EQ(composer.repeatRule().interval, 3);
}

} // namespace
} // namespace yorvane::test
