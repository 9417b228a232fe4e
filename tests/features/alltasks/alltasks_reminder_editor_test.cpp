/*
 * Drives the reminder editor against the fixture's store and checks the draft it fills, the store
 * calls its actions make, the message left behind and the signals sent. SetUp stores one reminder,
 * and row() builds the list item that leads to it through its source id, so show() can fetch the
 * rest. The row's title differs from the stored one, which tells a test whether the editor shows
 * fetched data or the row's own. Where an action's calls are compared, the call log is cleared
 * after show(), or the fetch would be counted too.
 */
#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_reminder_editor.h"

#include <QSignalSpy>

namespace yorvane::test {
namespace {

const QUuid kReminder = QUuid::fromString(QStringLiteral("eeeeeeee-0000-4000-8000-000000000001"));

class AllTasksReminderEditorTest : public AllTasksTest {
protected:
    void SetUp() override
    {
        AllTasksTest::SetUp();
        ManualReminder stored;
        stored.id = kReminder;
        stored.title = QStringLiteral("Pay rent");
        stored.notes = QStringLiteral("cash");
        // 12 March 2026 is a Thursday. The last test depends on that: a weekly repeat without a
        // picked day becomes BYDAY=TH.
        stored.dueAt = QDateTime(QDate(2026, 3, 12), QTime(17, 0), kBerlin);
        stored.recurrence = QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=12");
        store->reminders.insert(kReminder, stored);
    }

    // The default source is the stored reminder's id without braces; passing another text gives a
    // row whose id cannot be read.
    YOverviewItem row(const QString& source = kReminder.toString(QUuid::WithoutBraces)) const
    {
        return I(QStringLiteral("Pay rent (row)"), YOverviewItemKind::reminder).source(source).date(QStringLiteral("2026-03-12"));
    }

    // Built together with the fixture, before SetUp has inserted the reminder. That works because
    // the reminder is looked up when a test calls show().
    AllTasksReminderEditor editor{store};
};

TEST_F(AllTasksReminderEditorTest, TheFetchedReminderFillsTheDraft)
{
    editor.show(row());
    EXPECT_EQ(editor.title(), QStringLiteral("Pay rent"));
    EXPECT_EQ(editor.notes(), QStringLiteral("cash"));
    EXPECT_TRUE(editor.dueEnabled());
    EXPECT_TRUE(editor.recurrenceEnabled());
    EXPECT_TRUE(editor.canSave());
    // Showing the same row again fetches nothing.
    editor.show(row());
    EXPECT_EQ(store->calls().filter(QStringLiteral("getManualReminder")).size(), 1);
}

TEST_F(AllTasksReminderEditorTest, ActionsSayHowTheyWent)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        std::function<void(AllTasksReminderEditor&)> act;
        QString message;
        QStringList calls;
        // Left empty by the cases that send no draft worth checking; the loop then skips it.
        std::function<void(const ManualReminderDraft&)> sent = {};
    };
    // The call log shortens an id to its first four characters.
    const QString id4 = QStringLiteral("eeee");
    const Case cases[] = {
        {"an id that is no id", row(QStringLiteral("not-an-id")), [](auto& e) { e.complete(); },
         AllTasksReminderEditor::unreadableIdMessage(), {}},
        {"a blank title", row(), [](auto& e) { e.setTitle(QStringLiteral("  ")); e.save(); },
         AllTasksReminderEditor::titleRequiredMessage(), {}},
        {"notes of white space are cleared", row(), [](auto& e) { e.setNotes(QStringLiteral(" \n")); e.save(); },
         AllTasksReminderEditor::savedMessage(), {QStringLiteral("updateManualReminder ") + id4},
         [](const ManualReminderDraft& d) {
             // White space counts as no notes, while the title nobody touched is sent as it was
             // fetched.
             EXPECT_EQ(d.notes, std::nullopt);
             EXPECT_EQ(d.title, QStringLiteral("Pay rent"));
         }},
        {"due and repeat off", row(),
         [](auto& e) {
             e.setDueEnabled(false);
             e.setRepeat(QStringLiteral("none"));
             e.save();
         },
         AllTasksReminderEditor::savedMessage(), {QStringLiteral("updateManualReminder ") + id4},
         [](const ManualReminderDraft& d) {
             EXPECT_EQ(d.dueAt, std::nullopt);
             EXPECT_EQ(d.recurrence, std::nullopt);
         }},
        {"snoozed at 18:30 until 18:30 tomorrow", row(), [](auto& e) { e.snooze(); },
         AllTasksReminderEditor::snoozedMessage(),
         {QStringLiteral("snoozeManualReminder ") + id4 + QStringLiteral(" 2026-03-11T18:30:00+01:00")}},
        {"completed", row(), [](auto& e) { e.complete(); }, AllTasksReminderEditor::completedMessage(),
         {QStringLiteral("completeManualReminder ") + id4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A snooze adds one day to this moment: 10 March 18:30 becomes 2026-03-11T18:30:00+01:00.
        clock.set(QDateTime(QDate(2026, 3, 10), QTime(18, 30), kBerlin));
        // A new editor for each case, so that a blank title or a message from one case does not
        // reach the next.
        AllTasksReminderEditor e(store);
        e.show(c.item);
        store->clearCalls();
        QSignalSpy changes(&e, &AllTasksReminderEditor::changedReminder);
        c.act(e);
        EXPECT_EQ(e.message(), c.message);
        EXPECT_EQ(store->calls(), c.calls);
        // A refused action makes no store call and must not announce a change; one that reaches
        // the store announces exactly one.
        EXPECT_EQ(changes.size(), c.calls.isEmpty() ? 0 : 1);
        if (c.sent)
            c.sent(store->lastReminder);
    }
}

TEST_F(AllTasksReminderEditorTest, AFailedFetchKeepsSaveOffButTheOtherActionsOn)
{
    store->failOn(QStringLiteral("getManualReminder"));
    editor.show(row());
    // With nothing fetched, the title falls back to the row's.
    EXPECT_EQ(editor.title(), QStringLiteral("Pay rent (row)"));
    EXPECT_FALSE(editor.canSave());
    EXPECT_FALSE(editor.message().isEmpty());
    store->clearCalls();
    // The row knows a title, a source and a date but no notes, time or rule, so save() refuses
    // before it reaches the store. complete() still goes through.
    editor.save();
    EXPECT_EQ(editor.message(), AllTasksReminderEditor::saveNeedsFetchMessage());
    EXPECT_TRUE(store->calls().isEmpty());
    editor.complete();
    EXPECT_EQ(editor.message(), AllTasksReminderEditor::completedMessage());
}

TEST_F(AllTasksReminderEditorTest, DeletingReportsTheChangeThenCloses)
{
    editor.show(row());
    // Both signals write to one list, since two separate spies would not show which came first.
    QStringList order;
    QObject::connect(&editor, &AllTasksReminderEditor::changedReminder, [&] { order.append(QStringLiteral("changed")); });
    QObject::connect(&editor, &AllTasksReminderEditor::closeRequested, [&] { order.append(QStringLiteral("close")); });
    editor.remove();
    EXPECT_EQ(order, (QStringList{QStringLiteral("changed"), QStringLiteral("close")}));
    EXPECT_EQ(editor.message(), AllTasksReminderEditor::deletedMessage());
}

TEST_F(AllTasksReminderEditorTest, ARepeatKeepsAnIntervalAboveOne)
{
    editor.show(row());
    editor.setRepeat(QStringLiteral("weekly"));
    // The stored rule names no INTERVAL, which counts as 1.
    EXPECT_EQ(editor.repeatRule().interval, 1);
    ManualReminder every3 = store->reminders.value(kReminder);
    every3.recurrence = QStringLiteral("FREQ=DAILY;INTERVAL=3");
    store->reminders.insert(kReminder, every3);
    // A second editor is needed, because the first does not fetch again for a row it already
    // shows.
    AllTasksReminderEditor other(store);
    other.show(row());
    other.setRepeat(QStringLiteral("weekly"));
    EXPECT_EQ(other.repeatRule().interval, 3);
    EXPECT_EQ(other.repeatRule().ruleString(), QStringLiteral("FREQ=WEEKLY;INTERVAL=3;BYDAY=TH"));
}

} // namespace
} // namespace yorvane::test
