// All Tasks: its personal, work and reminder lists, a task's panel opened from a row and closed every way a
// person closes it, and the filters of the work list.

#include "walk_fixture.h"

#include "store/data_store_handle.h"
#include "store/project_data_store.h"

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>

namespace yorvane::test {
namespace {

using AllTasksWalk = WalkTest;
using AllTasksLanguageWalk = WalkTest;

const QString kWorkTask = u"Close pilot invoicing"_s;

const std::vector<Path> kAllTasksPaths = {
    {"every tab", {clickNamed("tab-work"), sees("All projects"), clickNamed("tab-reminders"), clickNamed("tab-personal"), sees("Add Task")}},
    {"a tab clicked takes the keyboard, and Right and Left go on from it",
     {clickNamed("tab-personal"), sees("Add Task"), press(Qt::Key_Right), sees("All projects"), press(Qt::Key_Left),
      misses("All projects"), sees("Add Task")}},
    {"a work task's panel, closed by its own button",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), click("Close", "bridgeDetailPanel"),
      misses("Add an item")}},
    {"a work task's panel, closed by the inspector's button",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), click("Close", "allTasksInspector"),
      misses("Add an item")}},
    {"a work task's panel, closed by a second click on its row",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), click(kWorkTask, "allTasksList"),
      misses("Add an item")}},
    {"a work task's panel, closed by Escape",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), press(Qt::Key_Escape),
      misses("Add an item")}},
    {"a personal task's panel, closed by Escape",
     {clickNamed("tab-personal"), click("Plan the week's priorities"), sees("Add an item"), press(Qt::Key_Escape),
      misses("Add an item")}},
    {"a work task's panel, left by switching tabs",
     {clickNamed("tab-work"), click(kWorkTask, "allTasksList"), sees("Add an item"), clickNamed("tab-personal"),
      clickNamed("tab-work"), sees("All projects")}},
    {"the work list's filters",
     {clickNamed("tab-work"), click("Overdue"), click("Completed", "workCategoryBar"), click("Upcoming"),
      click("Design", "workCategoryBar"), click("All", "workCategoryBar"), click("Lumen Mobile Beta", "workSummary"),
      click("All projects")}},
    {"a personal task's panel", {clickNamed("tab-personal"), click("Plan the week's priorities"), sees("Add an item"),
                                 click("Close"), misses("Add an item")}},
};

TEST_P(AllTasksWalk, OpensAndClosesWhatThePersonReaches) { walk(u"allTasks"_s, kAllTasksPaths); }
TEST_P(AllTasksLanguageWalk, OpensAndClosesWhatThePersonReaches) { walk(u"allTasks"_s, kAllTasksPaths); }

// The work list's time-of-day groups: each header says its hours and how many rows it holds and titles the
// row's columns; a click on it folds its rows away and a second one brings them back.
TEST_P(AllTasksWalk, WorkGroupsSayTheirHoursAndFoldAway)
{
    ASSERT_TRUE(take(clickNamed(u"module_allTasks"_s, u"sidebar"_s)));
    ASSERT_TRUE(take(clickNamed(u"tab-work"_s)));
    ASSERT_TRUE(take(sees(u"Date & Time"_s, u"allTasksList"_s)));
    EXPECT_TRUE(person->showsText(u"Project"_s, person->named(u"allTasksList"_s)));
    QQuickItem* list = person->named(u"allTasksList"_s);
    const QList<QQuickItem*> summaries = findAllVisible(list, u"sectionSummary"_s);
    ASSERT_FALSE(summaries.isEmpty());
    const QRegularExpression summary(u"^(\\d\\d:\\d\\d - \\d\\d:\\d\\d|Any time) \u00B7 \\d+ items?$"_s);
    for (QQuickItem* line : summaries)
        EXPECT_TRUE(summary.match(line->property("text").toString()).hasMatch()) << line->property("text").toString().toStdString();

    // The topmost group's header and the first row under it.
    QQuickItem* chevron = nullptr;
    for (QQuickItem* item : findAllVisible(list, u"sectionChevron"_s)) {
        if (!chevron || item->mapToScene(QPointF()).y() < chevron->mapToScene(QPointF()).y())
            chevron = item;
    }
    ASSERT_NE(chevron, nullptr);
    QQuickItem* header = chevron;
    while (header && !header->objectName().startsWith(u"sectionHeader-"_s))
        header = header->parentItem();
    ASSERT_TRUE(header && header->parentItem());
    QQuickItem* firstRow = nullptr;
    for (QQuickItem* sibling : header->parentItem()->childItems()) {
        if (sibling != header && findVisual(sibling, u"rowCheck"_s))
            firstRow = sibling;
    }
    ASSERT_NE(firstRow, nullptr);
    EXPECT_GE(firstRow->mapToScene(QPointF()).y(), header->mapToScene(QPointF(0, header->height())).y() - 1)
        << "the row stands under its header";
    // Rows in "In Progress" and in "Pending" alike: every state cell stands in one column, under the last title.
    const QList<QQuickItem*> stateCells = findAllVisible(list, u"stateCell"_s);
    const QList<QQuickItem*> columns = findAllVisible(header, u"workColumn"_s);
    ASSERT_FALSE(columns.isEmpty());
    QSet<QString> states;
    for (QQuickItem* label : findAllVisible(list, u"stateLabel"_s))
        states.insert(label->property("text").toString());
    EXPECT_GE(states.size(), 2) << "the demo's work rows show more than one state";
    const double columnX = columns.last()->mapToScene(QPointF()).x();
    for (QQuickItem* cell : stateCells) {
        EXPECT_NEAR(cell->mapToScene(QPointF()).x(), columnX, 0.5);
        EXPECT_NEAR(cell->width(), stateCells.first()->width(), 0.5);
    }
    ASSERT_TRUE(person->click(header));
    EXPECT_FALSE(firstRow->isVisible()) << "the group's rows fold away";
    ASSERT_TRUE(person->click(header));
    EXPECT_TRUE(firstRow->isVisible());
}

// With the data file held by another copy, a personal task's tick is refused and says so with a Retry beside
// it; once the file is free, Retry writes the tick and the line goes.
TEST_P(AllTasksWalk, ATickRefusedByABusyDataFileIsWrittenByRetry)
{
    const QString title = u"Plan the week's priorities"_s;
    ASSERT_TRUE(take(clickNamed(u"module_allTasks"_s, u"sidebar"_s)));
    ASSERT_TRUE(take(clickNamed(u"tab-personal"_s)));
    ASSERT_TRUE(take(sees(title)));
    QQuickItem* row = person->withText(title);
    while (row && !findVisual(row, u"rowCheck"_s))
        row = row->parentItem();
    ASSERT_NE(row, nullptr);

    // Another copy holds every data file of the account in a write.
    std::vector<sqlite3*> holders;
    QDirIterator files(home.filePath(u"XDG_DATA_HOME"_s), {u"*.store"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        sqlite3* held = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(files.next()).constData(), &held), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(held, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        holders.push_back(held);
    }
    ASSERT_FALSE(holders.empty());
    const auto release = [&] {
        for (sqlite3* held : std::exchange(holders, {})) {
            sqlite3_exec(held, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(held);
        }
    };
    ASSERT_TRUE(person->click(findVisual(row, u"rowCheck"_s)));
    const bool refused = take(sees(u"The data file is in use by another copy of Yorvane. Try again in a moment."_s))
                         && take(seesNamed(u"retryButton"_s));
    release();
    ASSERT_TRUE(refused);

    ASSERT_TRUE(take(clickNamed(u"retryButton"_s)));
    EXPECT_TRUE(take(missesNamed(u"retryButton"_s)));
    EXPECT_TRUE(take(misses(u"The data file is in use by another copy of Yorvane. Try again in a moment."_s)));
    const std::shared_ptr<ProjectDataStore> store = state->store().store();
    bool ticked = false;
    for (const YTask& task : store->listTasks(TaskListContext::personal()))
        ticked = ticked || (task.title == title && (task.status == YTaskStatus::done || !task.completions.isEmpty()));
    EXPECT_TRUE(ticked) << "the tick is written once the file is free";
}

// What of a row's title the window shows: the title whole, or the part before its ellipsis.
QString keptOfTitle(QQuickItem* title)
{
    const QString text = title->property("text").toString();
    const QFontMetricsF metrics(title->property("font").value<QFont>());
    if (metrics.horizontalAdvance(text) <= title->width() + 0.5)
        return text;
    QString kept = metrics.elidedText(text, Qt::ElideRight, title->width());
    kept.chop(1);
    return kept;
}

// The column titles and mode words the window shows that are not written whole inside their cell, measured in
// each text's own font: "<text> (needs <width>, has <width>)". A column of the work header that has a title
// and shows only its symbol counts as cut.
QStringList cutColumnTexts(QQuickItem* scope)
{
    QStringList cut;
    for (QQuickItem* column : findAllVisible(scope, u"workColumn"_s)) {
        const bool titled = !column->property("shown").toString().isEmpty();
        if (titled && !findVisual(column, u"workColumnText"_s))
            cut.append(column->property("title").toString() + u" (only its symbol)"_s);
    }
    for (const QString& name : {u"workColumnText"_s, u"rhythmColumn"_s, u"modeText"_s}) {
        for (QQuickItem* text : findAllVisible(scope, name)) {
            // A list's row put aside in its pool keeps the texts it showed last.
            QQuickItem* row = text;
            while (row && row->parentItem() && row->parentItem()->parentItem()
                   && !row->parentItem()->parentItem()->inherits("QQuickItemView"))
                row = row->parentItem();
            if (row && pooledRow(row))
                continue;
            const QString written = text->property("text").toString();
            const double needs = QFontMetricsF(text->property("font").value<QFont>()).horizontalAdvance(written);
            // Its cell is the item it stands in, as wide as the column.
            QQuickItem* cell = text->parentItem();
            const double has = cell->mapToScene(QPointF(cell->width(), 0)).x() - text->mapToScene(QPointF()).x();
            if (text->property("truncated").toBool() || needs > has + 0.5)
                cut.append(u"%1 (needs %2, has %3)"_s.arg(written).arg(qRound(needs)).arg(qRound(has)));
        }
    }
    return cut;
}

// Beside a work task's inspector at the smallest window, the rows' titles stay readable: each keeps about
// twenty characters, the state standing under the title where the cells beside it would leave it less.
using AllTasksNarrowWalk = WalkTest;
TEST_P(AllTasksNarrowWalk, BesideTheInspectorWorkTitlesKeepTwentyCharacters)
{
    ASSERT_TRUE(take(clickNamed(u"module_allTasks"_s, u"sidebar"_s)));
    ASSERT_TRUE(take(clickNamed(u"tab-work"_s)));
    ASSERT_TRUE(take(click(kWorkTask, u"allTasksList"_s)));
    ASSERT_TRUE(take(sees(u"Add an item"_s)));
    QQuickItem* list = person->named(u"allTasksList"_s);
    const QList<QQuickItem*> titles = findAllVisible(list, u"rowTitle"_s);
    ASSERT_GE(titles.size(), 3);
    for (QQuickItem* title : titles) {
        const QString text = title->property("text").toString();
        SCOPED_TRACE(text.toStdString());
        EXPECT_GE(keptOfTitle(title).size(), std::min<qsizetype>(20, text.size())) << "shows " << keptOfTitle(title).toStdString();
        EXPECT_GE(title->mapToScene(QPointF()).x(), list->mapToScene(QPointF()).x()) << "in sight";
    }
    // Every row still tells its state, in its column or, whole, under its title.
    for (QQuickItem* row : findAllVisible(list, u"allTasksRow"_s)) {
        SCOPED_TRACE(row->property("Accessible.name").toString().toStdString());
        EXPECT_TRUE(findVisual(row, u"stateCell"_s) || findVisual(row, u"stateBelowPill"_s));
    }
    for (QQuickItem* label : findAllVisible(list, u"stateLabel"_s))
        EXPECT_FALSE(label->property("truncated").toBool()) << label->property("text").toString().toStdString();
    EXPECT_TRUE(cutColumnTexts(list).isEmpty()) << cutColumnTexts(list).join(u", "_s).toStdString();
    const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    if (!renders.isEmpty() && QDir().mkpath(renders))
        window->grabWindow().save(renders + u"/alltasks-work-inspector-"_s + language() + u".png"_s);

    // Beside a reminder's inspector, the tab's intro and the demo's notice take more lines and read whole.
    ASSERT_TRUE(take(clickNamed(u"tab-reminders"_s)));
    const QList<QQuickItem*> reminders = findAllVisible(person->named(u"allTasksList"_s), u"rowTitle"_s);
    ASSERT_FALSE(reminders.isEmpty());
    ASSERT_TRUE(person->click(reminders.first()));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* inspector = person->named(u"allTasksInspector"_s);
        return inspector && inspector->isVisible();
    }));
    for (const QString& name : {u"addReminderUnavailable"_s, u"remindersIntroText"_s}) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem* text = person->named(name);
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->property("truncated").toBool());
        QQuickItem* card = holderOf(text);
        EXPECT_LE(text->mapToScene(QPointF(text->width(), 0)).x(), card->mapToScene(QPointF(card->width(), 0)).x() + 0.5);
    }
    // The inspector's labels break between words, never inside one.
    const QList<QQuickItem*> labels = findAllVisible(person->named(u"allTasksInspector"_s), u"fieldLabel"_s);
    EXPECT_FALSE(labels.isEmpty());
    for (QQuickItem* label : labels) {
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        for (const QString& word : label->property("text").toString().split(u' '))
            EXPECT_LE(metrics.horizontalAdvance(word), label->width() + 0.5) << word.toStdString();
    }
    if (!renders.isEmpty())
        window->grabWindow().save(renders + u"/alltasks-reminders-inspector-"_s + language() + u".png"_s);
}

// Every column title of the work and personal lists, and every mode word of the work rows, reads whole in each
// language: the columns take the width the language's words need. (Beside the inspector, where only the date
// keeps a title, the test above holds them in English and German.)
using AllTasksColumnsWalk = WalkTest;
TEST_P(AllTasksColumnsWalk, ColumnTitlesAndModeWordsReadWholeInEveryLanguage)
{
    ASSERT_TRUE(take(clickNamed(u"module_allTasks"_s, u"sidebar"_s)));
    const auto everyLanguage = [&](const char* where, QQuickItem* scope, const char* mustShow) {
        for (const QString& code : AppLocalization::supportedLanguageCodes()) {
            SCOPED_TRACE(std::string(where) + " in " + code.toStdString());
            state->preferences()->updateLocale(code, {}, {});
            settleWindow(*window);
            EXPECT_FALSE(findAllVisible(scope, QString::fromLatin1(mustShow)).isEmpty()) << mustShow;
            const QStringList cut = cutColumnTexts(scope);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u", "_s).toStdString();
        }
        state->preferences()->updateLocale(u"en"_s, {}, {});
        settleWindow(*window);
    };
    ASSERT_TRUE(take(clickNamed(u"tab-work"_s)));
    ASSERT_TRUE(take(sees(u"Date & Time"_s, u"allTasksList"_s)));
    everyLanguage("the work list", person->named(u"allTasksList"_s), "modeText");
    ASSERT_TRUE(take(clickNamed(u"tab-personal"_s)));
    ASSERT_TRUE(take(seesNamed(u"personalRhythmTable"_s)));
    everyLanguage("the personal table", person->named(u"personalRhythmTable"_s), "rhythmColumn");
}

INSTANTIATE_TEST_SUITE_P(Narrow, AllTasksNarrowWalk, ::testing::Values(kLooks[0], kLanguageLooks[0]), lookName);
INSTANTIATE_TEST_SUITE_P(Narrow, AllTasksColumnsWalk, ::testing::Values(kLooks[0]), lookName);
INSTANTIATE_TEST_SUITE_P(Looks, AllTasksWalk, ::testing::ValuesIn(kLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Languages, AllTasksLanguageWalk, ::testing::ValuesIn(kLanguageLooks), lookName);

} // namespace
} // namespace yorvane::test
