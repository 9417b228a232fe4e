// Personal: its tasks, notes, finance, vault and docs, with the sections, editors, sheets and menus of each.

#include "walk_fixture.h"

namespace yorvane::test {
namespace {

using PersonalWalk = WalkTest;
using PersonalLanguageWalk = WalkTest;

// Walks the Personal module the way a person would: each entry is a title and a list of steps,
// with sees and misses checking what a click or key brought up or took away. Every path begins by
// clicking its tab, so it does not rely on the tab the path before left. A second argument such as
// "sectionTabs" names the part of the window to look in. An untouched vault sheet closes on one
// Escape; once text is typed, the first Escape raises the question and the second removes only the
// question, so vaultName must still be there. Two suites share these paths, and one further test
// measures the vault's table.
const std::vector<Path> kPersonalPaths = {
    {"every tab",
     {clickNamed("tab-notes"), sees("Personal Notes"), clickNamed("tab-finance"), sees("Finance overview"),
      clickNamed("tab-vault"), sees("Personal Vault"), clickNamed("tab-docs"), sees("Sources"),
      clickNamed("tab-tasks"), sees("Add Task")}},
    {"the task composer, opened and closed by its button",
     {clickNamed("tab-tasks"), click("Add Task"), sees("Repeat"), click("Close", "composerForm"), misses("Repeat")}},
    {"the categories sheet", {clickNamed("tab-tasks"), click("Edit Categories"), sees("Personal Task Categories"), press(Qt::Key_Escape),
      misses("Personal Task Categories")}},
    {"a task's panel, closed by its own button",
     {clickNamed("tab-tasks"), click("Plan the week's priorities"), sees("Checklist"), click("Close"),
      misses("Add an item")}},
    {"a task's panel, closed by Escape from its row",
     {clickNamed("tab-tasks"), click("Block time for deep work"), sees("Add an item"), press(Qt::Key_Escape),
      misses("Add an item"), sees("Add Task")}},
    {"a task's panel, closed by switching tabs",
     {clickNamed("tab-tasks"), click("Plan the week's priorities"), sees("Add an item"), clickNamed("tab-notes"),
      clickNamed("tab-tasks"), sees("Add Task")}},
    {"every finance section, and back",
     {clickNamed("tab-finance"), clickNamed("tab-income", "sectionTabs"), clickNamed("tab-expenses", "sectionTabs"),
      clickNamed("tab-subscriptions", "sectionTabs"), clickNamed("tab-investments", "sectionTabs"),
      clickNamed("tab-paymentHistory", "sectionTabs"), clickNamed("tab-overview", "sectionTabs"),
      sees("Finance overview")}},
    {"income straight from the overview",
     {clickNamed("tab-finance"), clickNamed("tab-overview", "sectionTabs"), clickNamed("tab-income", "sectionTabs"),
      seesNamed("incomeEditor"), clickNamed("tab-overview", "sectionTabs"), missesNamed("incomeEditor")}},
    {"the income editor's calendar and note, each closed by Escape",
     {clickNamed("tab-finance"), clickNamed("tab-income", "sectionTabs"), clickNamed("dateField"),
      seesNamed("financeCalendar"), press(Qt::Key_Escape), missesNamed("financeCalendar"), clickNamed("noteButton"),
      seesNamed("noteInput"), press(Qt::Key_Escape), missesNamed("noteInput")}},
    {"the notes board: a note opened, the filters, a new note",
     {clickNamed("tab-notes"), clickNamed("segment-pinned"), clickNamed("segment-all"), click("New Note"),
      seesNamed("editorPane")}},
    {"a new note typed, its editor's buttons all in sight",
     {clickNamed("tab-notes"), click("New Note"), clickNamed("titleField"), typeText("Groceries for Sunday"),
      press(Qt::Key_Tab), typeText("Oat milk, apples and bread for the week."), seesNamed("saveNote")}},
    {"the vault's filters and its record editor",
     {clickNamed("tab-vault"), click("Domains"), click("Social"), click("All"), click("Add Record"),
      seesNamed("vaultName"), seesNamed("vaultPassword"), press(Qt::Key_Escape), missesNamed("vaultName"),
      sees("Personal Vault")}},
    {"a record sheet holding typed text asks before Escape or Cancel drops it",
     {clickNamed("tab-vault"), click("Add Record"), clickNamed("vaultName"), typeText("Maildrift backup"),
      press(Qt::Key_Escape), sees("Discard this record?"), press(Qt::Key_Escape), misses("Discard this record?"),
      seesNamed("vaultName"), click("Cancel"), sees("Discard this record?"), click("Discard"),
      missesNamed("vaultName"), sees("Personal Vault")}},
    {"the demo's vault says where a saved password is kept",
     {clickNamed("tab-vault"),
      sees("Kept until Yorvane closes — the demo keeps passwords in memory, not in the keyring."),
      click("Add Record"), clickNamed("vaultName"), typeText("Quill backup"), clickNamed("vaultPassword"),
      typeText("harbour-2027"), clickNamed("vaultSave"), missesNamed("vaultName"),
      sees("The demo keeps passwords in memory, not in the keyring."), sees("Kept until Yorvane closes")}},
    {"the docs' sources", {clickNamed("tab-docs"), click("Cloud Documents"), click("Personal Library"), sees("Sources")}},
    {"a task panel's due date and its calendar, closed by Escape",
     {clickNamed("tab-tasks"), click("Plan the week's priorities"), click("Schedule", "detailPanelLoader"), sees("Due date & time"),
      click("Set date", "detailPanelLoader"), click("Date", "detailPanelLoader"), seesNamed("scheduleDatePicker"),
      press(Qt::Key_Escape), missesNamed("scheduleDatePicker")}},
    {"a vault record's inspector and its delete dialog, left by Escape",
     {clickNamed("tab-vault"), click("hello@lumenworks.example"), sees("Maildrift"), clickNamed("vaultDelete"),
      seesNamed("vaultConfirm"), press(Qt::Key_Escape), missesNamed("vaultConfirm"), clickNamed("vaultInspectorClose"),
      sees("Personal Vault")}},
    {"a document chosen and its menu",
     {clickNamed("tab-docs"), click("Personal finance export.csv"), clickNamed("itemMenuButton"), seesNamed("menuOpen"),
      press(Qt::Key_Escape), missesNamed("menuOpen")}},
};

// PersonalWalk and PersonalLanguageWalk are two names for the same fixture, but GoogleTest keeps
// suites apart by the name written here. Each can therefore be given its own parameters below, and
// the vault table test, which belongs to PersonalWalk alone, is not repeated for the language
// looks.
TEST_P(PersonalWalk, OpensAndClosesWhatThePersonReaches) { walk(u"personal"_s, kPersonalPaths); }
// Same paths as above, run with the parameters of the language suite; a path added to
// kPersonalPaths is picked up by both.
TEST_P(PersonalLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"personal"_s, kPersonalPaths); }

// With the inspector closed, the vault's table shows every column whole at the smallest window, in English and
// German: nothing of it waits past the edge for a sideways scroll.
TEST_P(PersonalWalk, TheVaultTableShowsEveryColumnWhole)
{
    // Both languages are measured in one window, one after the other, since column titles differ
    // in length and a table that fits in one language can overflow in the other.
    for (const QString& language : {u"en"_s, u"de"_s}) {
        SCOPED_TRACE(language.toStdString());
        speak(language);
        // The way to the table uses object names rather than shown texts, so the same three steps
        // hold after the language changes. No record is clicked, so the test itself opens no
        // inspector that would narrow the table.
        ASSERT_TRUE(take(clickNamed(u"module_personal"_s, u"sidebar"_s)));
        ASSERT_TRUE(take(clickNamed(u"tab-vault"_s)));
        ASSERT_TRUE(take(seesNamed(u"vaultTable"_s)));
        QQuickItem* scroll = person->named(u"vaultTableScroll"_s);
        // The next lines read through this pointer, so a missing item has to end the test here
        // rather than merely be reported.
        ASSERT_NE(scroll, nullptr);
        // The content may be at most half a pixel wider than its viewport, which leaves room for
        // fractional layout: in a width of 900, content of 900.4 passes and 901 fails. The name
        // vaultTableScroll has to stay on the item that owns contentWidth, because an absent
        // property would read as 0.
        EXPECT_LE(scroll->property("contentWidth").toReal(), scroll->width() + 0.5)
            << "the table is " << scroll->property("contentWidth").toReal() << " wide in " << scroll->width();
    }
}

// Runs both PersonalWalk tests once for each entry of kLooks, with lookName supplying the last
// part of each test's name. GoogleTest needs those names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Looks, PersonalWalk, ::testing::ValuesIn(kLooks), lookName);
// Only the walk through the paths runs here, as PersonalLanguageWalk has no other test.
INSTANTIATE_TEST_SUITE_P(Languages, PersonalLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
