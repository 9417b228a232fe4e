/*
 * Follows all-tasks items from the store to what a list shows. The first tests hand single items
 * to presentRow and its helpers and compare the finished cells; later ones load an AllTasksModel,
 * attach AllTasksRows and check which rows a tab holds, their order, numbering, marks and headers.
 * The last tests work on a plain list model and the two models laid over it: one picks out a
 * section's rows, the other the rows inside a stretch of scroll height. Both must pass on changes
 * as single inserts, removals and updates, never as a reset.
 */
#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_row_entry.h"
#include "features/alltasks/alltasks_rows.h"
#include "features/alltasks/alltasks_row_window.h"
#include "features/alltasks/alltasks_section_rows.h"
#include "localization/app_localization.h"
#include "store/local/local_project_data_store.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace yorvane::test {
namespace {

using namespace yorvane::alltasks;
using namespace Qt::StringLiterals;

// The words expected in the date cells, such as Yesterday or "in 2 days", are counted from this
// day.
const QString kToday = QStringLiteral("2026-03-10");

// The least a row needs. Language, labels, project and loaded task keep their defaults, and a test
// sets those it is about; with no language given the texts come out in English.
RowInput inputFor(Tab tab, bool compact = false)
{
    RowInput input;
    input.tab = tab;
    input.compact = compact;
    input.today = kToday;
    input.localeId = QStringLiteral("en_US");
    return input;
}

class AllTasksRowTest : public AllTasksTest {};

TEST_F(AllTasksRowTest, TheDateCellSaysWhenInWordsAndMarksWhatIsOverdue)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        QString symbol;
        QString line1;
        // Empty stands for a cell with one line, whether the second is absent or blank.
        QString line2;
        QString tint;
        bool urgent;
    };
    // A rule is looked at before the date, so a repeating item dated 3 March shows its rule and is
    // not marked overdue; a rule that cannot be read still says "Repeats". Due times are given in
    // UTC and shown in Berlin time: 12:00Z reads 13:00, 08:30Z reads 09:30. A past date is urgent
    // while the item is open, and being done takes the warning away but keeps the word
    // "Yesterday".
    const QList<Case> cases{
        {"repeating, dated last week", I(QStringLiteral("r")).rule(QStringLiteral("FREQ=WEEKLY;INTERVAL=2")).date(QStringLiteral("2026-03-03")),
         QStringLiteral("repeat"), QStringLiteral("Every 2 weeks"), QString(), QStringLiteral("info"), false},
        {"unreadable rule", I(QStringLiteral("r")).rule(QStringLiteral("sometimes")), QStringLiteral("repeat"),
         QStringLiteral("Repeats"), QString(), QStringLiteral("info"), false},
        {"today at 13:00", I(QStringLiteral("t")).date(kToday).due(QStringLiteral("2026-03-10T12:00:00Z")),
         QStringLiteral("sun.max.fill"), QStringLiteral("Noon"), QStringLiteral("13:00"), QStringLiteral("accent"), false},
        {"today without time", I(QStringLiteral("t")).date(kToday), QStringLiteral("calendar"), QStringLiteral("Today"),
         QString(), QStringLiteral("textTertiary"), false},
        {"undated", I(QStringLiteral("u")), QStringLiteral("clock"), QStringLiteral("Any time"), QString(),
         QStringLiteral("textTertiary"), false},
        {"yesterday, open", I(QStringLiteral("y")).date(QStringLiteral("2026-03-09")), QStringLiteral("exclamationmark.circle.fill"),
         QStringLiteral("Yesterday"), QString(), QStringLiteral("danger"), true},
        {"yesterday, done", I(QStringLiteral("y")).date(QStringLiteral("2026-03-09")).done(), QStringLiteral("calendar"),
         QStringLiteral("Yesterday"), QString(), QStringLiteral("textTertiary"), false},
        {"tomorrow", I(QStringLiteral("t")).date(QStringLiteral("2026-03-11")), QStringLiteral("calendar"),
         QStringLiteral("Tomorrow"), QString(), QStringLiteral("textTertiary"), false},
        {"in 2 days", I(QStringLiteral("t")).date(QStringLiteral("2026-03-12")), QStringLiteral("calendar"),
         QStringLiteral("in 2 days"), QString(), QStringLiteral("textTertiary"), false},
        {"5 days back", I(QStringLiteral("t")).date(QStringLiteral("2026-03-05")).due(QStringLiteral("2026-03-05T08:30:00Z")),
         QStringLiteral("exclamationmark.circle.fill"), QStringLiteral("5 days ago"), QStringLiteral("09:30"),
         QStringLiteral("danger"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The final argument asks for 24-hour times.
        const DateInfo info = dateInfo(c.item, kToday, QStringLiteral("en"), QStringLiteral("en_US"), false);
        EXPECT_EQ(info.symbol, c.symbol);
        EXPECT_EQ(info.line1, c.line1);
        EXPECT_EQ(info.line2.value_or(QString()), c.line2);
        EXPECT_EQ(info.tint, c.tint);
        EXPECT_EQ(info.urgent, c.urgent);
    }
    const AllTasksRowEntry row = presentRow(I(QStringLiteral("t")).date(kToday).due(QStringLiteral("2026-03-10T12:00:00Z")),
                                            inputFor(Tab::personal));
    // The help text joins both lines of the cell, so the time stays readable where just one of
    // them is seen.
    EXPECT_EQ(row.dateHelp, QStringLiteral("Date & Time: Noon, 13:00"));
}

TEST_F(AllTasksRowTest, TheStateCellOfTheWorkAndRemindersTabs)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        Tab tab;
        QString text;
        QString tint;
        QString symbol;
    };
    const QList<Case> cases{
        {"completed", I(QStringLiteral("t")).done().meta(QStringLiteral("priority"), QStringLiteral("high")), Tab::work,
         QStringLiteral("Done"), QStringLiteral("success"), QStringLiteral("checkmark.circle.fill")},
        {"priority", I(QStringLiteral("t")).meta(QStringLiteral("priority"), QStringLiteral(" high ")).status(QStringLiteral("todo")),
         Tab::work, QStringLiteral("High"), QStringLiteral("danger"), QStringLiteral("flag.fill")},
        {"todo", I(QStringLiteral("t")).status(QStringLiteral("todo")), Tab::work, QStringLiteral("Pending"),
         QStringLiteral("textSecondary"), QStringLiteral("circle")},
        {"other status", I(QStringLiteral("t")).status(QStringLiteral("waiting_on_client")), Tab::work,
         QStringLiteral("Waiting On Client"), QStringLiteral("textSecondary"), QStringLiteral("circle.dotted")},
        {"no status", I(QStringLiteral("t")), Tab::work, QString(), QString(), QString()},
        {"a payment", I(QStringLiteral("p"), YOverviewItemKind::subscriptionPayment).date(kToday), Tab::reminders,
         QStringLiteral("Pending"), QStringLiteral("info"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are compact here, and the cell must still carry its full text, because the help
        // is made from it.
        const AllTasksRowEntry row = presentRow(c.item, inputFor(c.tab, true));
        EXPECT_EQ(row.stateText, c.text);
        EXPECT_EQ(row.stateTint, c.tint);
        EXPECT_EQ(row.stateSymbol, c.symbol);
        // An empty cell gets no help at all, not a bare "Status: ".
        EXPECT_EQ(row.stateHelp, c.text.isEmpty() ? QString() : QStringLiteral("Status: ") + c.text);
    }
}

TEST_F(AllTasksRowTest, TheLeadingControlFollowsKindAndTab)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        Tab tab;
        QString leading;
        QString symbol;
    };
    // The control depends on more than the kind. A reminder can be toggled in the reminders tab
    // but is a plain icon elsewhere, while a task keeps its check there. A payment can be toggled
    // when its materialized entry is "true" and falls back to an icon when it is "false". The
    // kind's symbol does not change with any of this.
    const QList<Case> cases{
        {"a task in the reminders tab", I(QStringLiteral("t")), Tab::reminders, QStringLiteral("check"), QStringLiteral("checkmark.circle")},
        {"a reminder", I(QStringLiteral("r"), YOverviewItemKind::reminder), Tab::reminders, QStringLiteral("toggle"), QStringLiteral("bell")},
        {"a reminder outside its tab", I(QStringLiteral("r"), YOverviewItemKind::reminder), Tab::personal, QStringLiteral("icon"),
         QStringLiteral("bell")},
        {"a payment", I(QStringLiteral("p"), YOverviewItemKind::subscriptionPayment).meta(QStringLiteral("materialized"), QStringLiteral("true")),
         Tab::reminders, QStringLiteral("toggle"), QStringLiteral("receipt")},
        {"a payment not yet made", I(QStringLiteral("p"), YOverviewItemKind::subscriptionPayment).meta(QStringLiteral("materialized"), QStringLiteral("false")),
         Tab::reminders, QStringLiteral("icon"), QStringLiteral("receipt")},
        {"a renewal", I(QStringLiteral("v"), YOverviewItemKind::vaultRenewal), Tab::reminders, QStringLiteral("icon"), QStringLiteral("key.fill")},
        {"a roadmap target", I(QStringLiteral("g"), YOverviewItemKind::roadmapTarget), Tab::reminders, QStringLiteral("icon"), QStringLiteral("map")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AllTasksRowEntry row = presentRow(c.item, inputFor(c.tab));
        EXPECT_EQ(row.leading, c.leading);
        EXPECT_EQ(row.kindSymbol, c.symbol);
    }
}

TEST_F(AllTasksRowTest, TitlesBadgesAndTheStrikeThrough)
{
    YTask inProgress = task(QUuid::createUuid(), QStringLiteral("t"));
    inProgress.status = YTaskStatus::todo;
    RowInput work = inputFor(Tab::work);
    work.categoryLabel = QStringLiteral("Design");
    work.assigneeLabel = QStringLiteral("Ada");
    work.taskDetail = inProgress;
    // A loaded task that is to do does not hide the row's own "in progress".
    const AllTasksRowEntry row = presentRow(I(QStringLiteral("t")).status(QStringLiteral("in_progress")).rule(QStringLiteral("FREQ=DAILY")), work);
    EXPECT_TRUE(row.showsInProgress);
    // The repeat text comes from the row's rule, so FREQ=DAILY reads "Daily".
    EXPECT_EQ(row.repeatText, QStringLiteral("Daily"));
    EXPECT_EQ(row.assigneeText, QStringLiteral("Assigned to Ada"));
    EXPECT_EQ(row.categoryLabel, QStringLiteral("Design"));
    EXPECT_TRUE(row.hasSecondaryBadges);
    EXPECT_TRUE(row.recurring);

    // Done strikes through a task's title but not a reminder's.
    EXPECT_TRUE(presentRow(I(QStringLiteral("t")).done(), inputFor(Tab::personal)).struck);
    EXPECT_FALSE(presentRow(I(QStringLiteral("r"), YOverviewItemKind::reminder).done(), inputFor(Tab::reminders)).struck);
    EXPECT_FALSE(presentRow(I(QStringLiteral("t")), inputFor(Tab::personal)).hasSecondaryBadges);

    // A payment names its source as finance, followed by the name the item carries. The provider
    // is read from the item's extra entries and trimmed.
    const AllTasksRowEntry reminder = presentRow(I(QStringLiteral("p"), YOverviewItemKind::subscriptionPayment)
                                                     .named(QStringLiteral("Home")).meta(QStringLiteral("provider"), QStringLiteral(" Stream+ ")),
                                                 inputFor(Tab::reminders));
    EXPECT_EQ(reminder.kindLabel, QStringLiteral("Payment"));
    EXPECT_EQ(reminder.sourceText, QStringLiteral("Finance: Home"));
    EXPECT_EQ(reminder.providerText, QStringLiteral("Stream+"));

    RowInput german = inputFor(Tab::reminders);
    german.languageCode = QStringLiteral("de");
    // section(':', 1) gives everything after the first colon, so the leading space belongs to the
    // expected text. The label before the colon is left out of this comparison.
    EXPECT_EQ(presentRow(I(QStringLiteral("v"), YOverviewItemKind::vaultRenewal), german).sourceText.section(u':', 1),
              QStringLiteral(" ") + AppLocalization::localized(QStringLiteral("Personal Vault"), QStringLiteral("de")));
}

// Each "Label: value" a cell shows is one row of the language with the value in it, so a language can set its
// own punctuation: French puts a space before the colon, Chinese writes a full-width one.
TEST_F(AllTasksRowTest, LabelledCellsAreWholeRowsOfTheLanguage)
{
    const struct {
        const char* language;
        const char* source;
        const char* project;
        const char* finance;
    } cases[] = {
        {"en", "Source: Personal", "Project: Launch", "Finance: Launch"},
        {"fr", "Origine : Personnel", "Projet : Launch", "Finances : Launch"},
        {"zh", "来源：个人", "项目：Launch", "财务：Launch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // One input serves both rows of a language: a reminder without a project, whose source is
        // the personal one, and a payment with a project.
        RowInput reminders = inputFor(Tab::reminders);
        reminders.languageCode = QString::fromLatin1(c.language);
        EXPECT_EQ(presentRow(I(u"r"_s, YOverviewItemKind::reminder), reminders).sourceText, QString::fromUtf8(c.source));
        // The payment has a project id as well as a name, and the same name must appear both in
        // the source cell and in the project's help.
        const AllTasksRowEntry payment =
            presentRow(I(u"p"_s, YOverviewItemKind::subscriptionPayment).project(QUuid::createUuid()).named(u"Launch"_s),
                       reminders);
        EXPECT_EQ(payment.sourceText, QString::fromUtf8(c.finance));
        EXPECT_EQ(payment.projectHelp, QString::fromUtf8(c.project));
    }
}

TEST_F(AllTasksRowTest, ChecklistProgressAndProjectCells)
{
    // Four items with the first two ticked, so the loaded task says 2/4 and 50%. The row's own
    // figures say 9 of 10; they must lose to the loaded task.
    YTask withItems = task(QUuid::createUuid(), QStringLiteral("t"));
    for (int i = 0; i < 4; ++i)
        withItems.checklistItems.append({QUuid::createUuid(), withItems.id, QStringLiteral("i"), i < 2, i});
    RowInput input = inputFor(Tab::work);
    input.taskDetail = withItems;
    const AllTasksRowEntry loaded = presentRow(
        I(QStringLiteral("t")).meta(QStringLiteral("checklistTotal"), QStringLiteral("10")).meta(QStringLiteral("checklistDone"), QStringLiteral("9")),
        input);
    EXPECT_EQ(loaded.checklistText, QStringLiteral("2/4"));
    EXPECT_EQ(loaded.percentText, QStringLiteral("50%"));
    // The visible help uses the short form with a slash, the accessible one spells it out as "2 of
    // 4".
    EXPECT_EQ(loaded.checklistHelp, QStringLiteral("Checklist: 2/4"));
    EXPECT_EQ(loaded.checklistAccessibleText, QStringLiteral("Checklist: 2 of 4"));

    // Without a loaded task the row's own figures are used. 1 of 8 is 12.5 percent, which rounds
    // up to 13.
    const AllTasksRowEntry eighth = presentRow(
        I(QStringLiteral("t")).meta(QStringLiteral("checklistTotal"), QStringLiteral("8")).meta(QStringLiteral("checklistDone"), QStringLiteral("1")),
        inputFor(Tab::work));
    EXPECT_EQ(eighth.percentText, QStringLiteral("13%"));
    EXPECT_FALSE(eighth.progressFull);
    // A percentage alone is not enough: with no checklist total, both the count and the percentage
    // stay empty.
    const AllTasksRowEntry none = presentRow(I(QStringLiteral("t")).meta(QStringLiteral("progressPercent"), QStringLiteral("80")),
                                             inputFor(Tab::work));
    EXPECT_TRUE(none.checklistText.isEmpty());
    EXPECT_TRUE(none.percentText.isEmpty());

    // An item without a project is shown as personal, with nothing to open and dashes in place of
    // a mode.
    const AllTasksRowEntry personal = presentRow(I(QStringLiteral("t")), inputFor(Tab::work));
    EXPECT_EQ(personal.projectLabel, QStringLiteral("Personal"));
    EXPECT_EQ(personal.projectInitials, QStringLiteral("P"));
    EXPECT_FALSE(personal.canOpenProject);
    EXPECT_EQ(personal.modeText, QStringLiteral("--"));
    EXPECT_EQ(personal.modeSymbol, QStringLiteral("questionmark.circle"));

    // The project handed in supplies the mode, while the label and the initials come from the
    // row's name after trimming. This project has no name set, so the label could not come from
    // it.
    YProject project;
    project.id = QUuid::createUuid();
    project.mode = ProjectMode::local;
    RowInput known = inputFor(Tab::work);
    known.project = project;
    const AllTasksRowEntry local = presentRow(I(QStringLiteral("t")).project(project.id).named(QStringLiteral(" Website relaunch ")), known);
    EXPECT_EQ(local.projectLabel, QStringLiteral("Website relaunch"));
    EXPECT_EQ(local.projectInitials, QStringLiteral("WR"));
    EXPECT_TRUE(local.canOpenProject);
    EXPECT_EQ(local.modeText, QStringLiteral("Local"));
    EXPECT_EQ(local.modeHelp, QStringLiteral("Mode: Local"));
    EXPECT_EQ(local.projectId, project.id.toString(QUuid::WithoutBraces));
}

TEST_F(AllTasksRowTest, ProjectInitials)
{
    // The first characters of the first two words, in capitals. A hyphen parts words as a space
    // does, so "q3-marketing plan" gives QM and never reaches "plan". Digits count, and a name
    // with neither letters nor digits falls back to P. The result may be longer than two
    // characters: the capital of ß is SS, so "ßeta gamma" gives SSG.
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("Alpha"), QStringLiteral("A")},
        {QStringLiteral("2024 budget"), QStringLiteral("2B")},
        {QStringLiteral("q3-marketing plan"), QStringLiteral("QM")},
        {QStringLiteral("Q3-launch plan"), QStringLiteral("QL")},
        {QStringLiteral("--- !"), QStringLiteral("P")},
        {QString(), QStringLiteral("P")},
        {QStringLiteral("straße"), QStringLiteral("S")},
        {QStringLiteral("ßeta gamma"), QStringLiteral("SSG")},
        // "e" with a combining acute keeps its accent.
        {QStringLiteral("e\u0301cole normale"), QStringLiteral("E\u0301N")},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(projectInitials(name), initials) << name.toStdString();
}

TEST_F(AllTasksRowTest, ProjectOptionsPutTheBusiestFirstAndKeepTheFirstName)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid c = QUuid::createUuid();
    const QUuid d = QUuid::createUuid();
    YProject known;
    known.id = d;
    known.name = QStringLiteral("  Known  ");
    // The counts come to three for c, two each for a and b, and one for d; the personal item
    // belongs to no project and adds no option. Project a is called "renamed" later on but keeps
    // "beta", the first name seen. An item without a name still counts for its project, as the
    // second one of b does.
    const QList<YOverviewItem> items{
        I(QStringLiteral("1")).project(a).named(QStringLiteral("beta")),
        I(QStringLiteral("2")).project(b).named(QStringLiteral(" Alpha ")),
        I(QStringLiteral("3")).project(a).named(QStringLiteral("renamed")),
        I(QStringLiteral("4")).project(b),
        I(QStringLiteral("5")).project(c),
        I(QStringLiteral("6")).project(c),
        I(QStringLiteral("7")).project(c),
        I(QStringLiteral("8")).project(d).named(QStringLiteral("Entry name")),
        I(QStringLiteral("personal")),
    };
    // Only d is known as a project. Its own name, trimmed, wins over the "Entry name" the item
    // carries; for the others the lookup finds nothing and the items' names are used.
    const auto lookup = [&](const YOverviewItem& item) {
        return item.projectId == d ? std::optional<YProject>(known) : std::nullopt;
    };
    const QList<ProjectOption> options = projectOptions(items, lookup, QStringLiteral("en_US"));
    QStringList shown;
    for (const ProjectOption& option : options)
        shown.append(option.name + u' ' + QString::number(option.count));
    // The highest count comes first, and equal counts are ordered by name, so Alpha stands before
    // beta. c has no name anywhere and is called "Project".
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Project 3"), QStringLiteral("Alpha 2"), QStringLiteral("beta 2"),
                                  QStringLiteral("Known 1")}));
}

TEST_F(AllTasksRowTest, TasksAreNumberedWithinEachPartOfTheDayAndRemindersNotAtAll)
{
    const QUuid project = QUuid::createUuid();
    // 08:30, 09:30 and 19:30 in Berlin.
    const auto at = [](const char* utc) { return QString::fromLatin1(utc); };
    // One load serves the three tabs, and the times are alike in each, so a difference in the
    // numbers can only come from the tab.
    AllTasksModel& m = loaded({
        I(u"Morning one"_s).date(kToday).due(at("2026-03-10T07:30:00Z")),
        I(u"Morning two"_s).date(kToday).due(at("2026-03-10T08:30:00Z")),
        I(u"Evening one"_s).date(kToday).due(at("2026-03-10T18:30:00Z")),
        I(u"Work morning one"_s).project(project).date(kToday).due(at("2026-03-10T07:30:00Z")),
        I(u"Work morning two"_s).project(project).date(kToday).due(at("2026-03-10T08:30:00Z")),
        I(u"Work evening one"_s).project(project).date(kToday).due(at("2026-03-10T18:30:00Z")),
        I(u"Call back"_s, YOverviewItemKind::reminder).date(kToday).due(at("2026-03-10T07:30:00Z")),
        I(u"Pay rent"_s, YOverviewItemKind::reminder).date(kToday).due(at("2026-03-10T08:30:00Z")),
    });
    AllTasksRows rows;
    rows.setModel(&m);
    // The count starts again at 1 when the part of the day changes, as "Evening one" shows.
    // Reminders carry -1 instead of a number.
    const struct {
        const char* tab;
        QStringList shown; // title: number
    } cases[] = {
        {"personal", {u"Morning one: 1"_s, u"Morning two: 2"_s, u"Evening one: 1"_s}},
        {"work", {u"Work morning one: 1"_s, u"Work morning two: 2"_s, u"Work evening one: 1"_s}},
        {"reminders", {u"Call back: -1"_s, u"Pay rent: -1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        rows.setTab(QString::fromLatin1(c.tab));
        QStringList shown;
        for (const AllTasksRowEntry& row : rows.rows())
            shown.append(row.title + u": "_s + QString::number(row.rowIndex));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(AllTasksRowTest, TheRowsOfATabFollowTheModel)
{
    const QUuid project = QUuid::createUuid();
    // "Later" is given before "Earlier", so the expected order shows that rows are sorted by date.
    AllTasksModel& m = loaded({I(QStringLiteral("Later")).date(QStringLiteral("2026-03-12")),
                               I(QStringLiteral("Earlier")).date(kToday),
                               I(QStringLiteral("Work")).project(project).date(kToday),
                               I(QStringLiteral("Bill"), YOverviewItemKind::subscriptionPayment).date(QStringLiteral("2026-03-01"))});
    AllTasksRows rows;
    // Attached before the model is set, so that the first filling of the list is checked as well;
    // a broken rule of the item model ends the run at once.
    QAbstractItemModelTester tester(rows.rowList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setModel(&m);
    QStringList titles;
    for (const AllTasksRowEntry& row : rows.rows())
        titles.append(row.title);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Earlier"), QStringLiteral("Later")}));
    // Row numbers start at 1, not 0.
    EXPECT_EQ(rows.rows().front().rowIndex, 1);

    rows.setTab(QStringLiteral("work"));
    ASSERT_EQ(rows.rows().size(), 1);
    EXPECT_EQ(rows.projectOptions().size(), 1);

    rows.setTab(QStringLiteral("reminders"));
    // The payment is dated 1 March, before today, so it counts as overdue and not as upcoming.
    EXPECT_EQ(rows.overdueCount(), 1);
    EXPECT_EQ(rows.upcomingCount(), 0);

    // A new window reaches the rows without being asked.
    store->setItems({});
    // setItems changes the store alone, and it is the load that brings the change into the model.
    // The rows must follow by themselves, as nothing is called on them in between.
    m.load();
    EXPECT_TRUE(rows.rows().isEmpty());
}

// A project's payment the store of this computer lists reads in the person's language, with the subscription's
// own name as it was typed; the row's English stays as the store writes it.
TEST_F(AllTasksRowTest, APaymentFromTheLocalStoreIsTitledInThePersonsLanguage)
{
    // Declared before the store and everything that holds it, so the folder is removed last, after
    // the database in it has been let go.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto local = std::make_shared<LocalProjectDataStore>(u"alltasks-payment"_s, dir.filePath(u"store.sqlite"_s));
    CreateSubscriptionBody body;
    body.id = QUuid::createUuid();
    // The subscription belongs to a project, so its payment is a project's payment and not a
    // personal one.
    body.context = FinanceContext::project(local->createProject(QUuid::createUuid(), u"Home"_s, ProjectMode::local).id);
    body.name = u"Cloud Drive"_s;
    body.amountMinor = 999;
    body.currency = u"EUR"_s;
    body.nextBillingOn = u"2026-03-12"_s;
    local->createSubscription(body);

    // The local store fills three of the five places; the other two are the fixture's own.
    AllTasksModel m(AllTasksModel::Stores{local, local, projects, team, local});
    m.setLocaleId(u"en_US"_s);
    m.load();
    AllTasksRows rows;
    rows.setModel(&m);
    rows.setTab(u"reminders"_s);
    const auto titles = [&] {
        QStringList out;
        for (const AllTasksRowEntry& row : rows.rows())
            out.append(row.title);
        return out;
    };
    // The whole title is compared because the name's place differs: German puts it before the
    // verb, English and Russian after. The name itself is never translated.
    const struct {
        const char* language;
        QString title;
    } cases[] = {{"en", u"Pay Cloud Drive"_s}, {"de", u"Cloud Drive bezahlen"_s}, {"ru", u"Оплатить Cloud Drive"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language changes without another load, so titles must be made from the item again
        // and not kept from the first language.
        rows.setLanguageCode(QString::fromLatin1(c.language));
        EXPECT_EQ(titles(), QStringList{c.title});
    }
}

// The personal rows open and tick in the personal board: the row of the board's selected task is the selected
// one, those of the tasks it changes are busy, on the personal tab only; the rows beside a row skip the parts
// of the day folded away.
TEST_F(AllTasksRowTest, PersonalRowsFollowTheBoardsSelectionAndBusyTasksAndKnowTheirNeighbours)
{
    // The items are dated today, with the due time in UTC; the builder's result is turned into a
    // plain item so that its id can be read later.
    const auto at = [](const char* title, const char* due) {
        return YOverviewItem(I(QString::fromLatin1(title)).date(kToday).due(QString::fromLatin1(due)));
    };
    // Berlin is an hour ahead of UTC in March.
    const QList<YOverviewItem> items{at("Stretch", "2026-03-10T06:00:00Z"), at("Call the bank", "2026-03-10T08:00:00Z"),
                                     at("Read", "2026-03-10T18:00:00Z"),
                                     YOverviewItem(I(QStringLiteral("Sort receipts")).date(kToday))};
    AllTasksModel& m = loaded(items);
    AllTasksRows rows;
    QAbstractItemModelTester tester(rows.rowList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setModel(&m);
    // Writes each row as its title plus its marks, so a mark on the wrong row fails as clearly as
    // one that is absent.
    const auto marks = [&] {
        QStringList out;
        for (const AllTasksRowEntry& row : rows.rows())
            out.append(row.title + (row.selected ? u" selected"_s : QString()) + (row.mutating ? u" busy"_s : QString()));
        return out;
    };
    const QString bank = items[1].sourceId;
    // The id is given in capitals and with braces, unlike the row's own form. It must still match,
    // so ids are compared by value and not as text.
    rows.setPersonalSelectedTaskId(u'{' + bank.toUpper() + u'}');
    rows.setPersonalBusyTaskIds({items[2].sourceId});
    EXPECT_EQ(marks(), (QStringList{u"Stretch"_s, u"Call the bank selected"_s, u"Read busy"_s, u"Sort receipts"_s}));
    rows.setPersonalSelectedTaskId({});
    rows.setPersonalBusyTaskIds({});
    EXPECT_EQ(marks(), (QStringList{u"Stretch"_s, u"Call the bank"_s, u"Read"_s, u"Sort receipts"_s}))
        << "a closed panel leaves no row selected";

    // Turns an item id back into its title: "-" for no neighbour, "?" for an id that is none of
    // these items.
    const auto title = [&](const QString& itemId) {
        for (const YOverviewItem& item : items) {
            if (item.id == itemId)
                return item.title;
        }
        return itemId.isEmpty() ? u"-"_s : u"?"_s;
    };
    struct Case {
        const char* name;
        int row;
        QStringList hidden;
        // The order follows the result of rowsBeside: the next row first, the one before it
        // second.
        QString next, before;
    };
    // The four rows fall into the morning (07:00 and 09:00), the evening (19:00) and the part
    // without a time. With the evening folded away, the step down from "Call the bank" passes over
    // "Read" and lands on "Sort receipts".
    const Case cases[] = {
        {"within a part", 0, {}, u"Call the bank"_s, u"-"_s},
        {"into the next part", 1, {}, u"Read"_s, u"Stretch"_s},
        {"the last row", 3, {}, u"-"_s, u"Read"_s},
        {"past a folded part", 1, {u"evening"_s}, u"Sort receipts"_s, u"Stretch"_s},
        {"a row no longer listed", -1, {}, u"-"_s, u"-"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case asks with a fresh id that no row has.
        const QStringList beside = rows.rowsBeside(c.row >= 0 ? items[c.row].id : QUuid::createUuid().toString(), c.hidden);
        // There are two entries even when a neighbour is absent, which is then an empty text. The
        // checks below index both, so the test stops here if the size is wrong.
        ASSERT_EQ(beside.size(), 2);
        EXPECT_EQ(title(beside[0]), c.next);
        EXPECT_EQ(title(beside[1]), c.before);
    }

    // The work tab has its own selection and no board.
    const QUuid project = QUuid::createUuid();
    // The work item is given the very id the board selects and marks busy. Only the tab can keep
    // the marks away.
    store->setItems({I(QStringLiteral("Work")).project(project).date(kToday).source(QUuid::fromString(bank))});
    m.load();
    rows.setTab(QStringLiteral("work"));
    rows.setPersonalSelectedTaskId(bank);
    rows.setPersonalBusyTaskIds({bank});
    EXPECT_EQ(marks(), QStringList{u"Work"_s});
}

// A work group's header says its hours and how many rows it holds, in the person's language, and carries the
// titles of the row's columns at the row's widths; a compact list keeps a text for the date only.
TEST_F(AllTasksRowTest, WorkGroupsSayTheirHoursAndCountAndTitleTheColumns)
{
    const QUuid project = QUuid::createUuid();
    // A null due time makes an item with a date but no time, which falls into the Anytime group.
    const auto work = [&](const char* title, const char* due) {
        I item = I(QString::fromLatin1(title)).project(project).date(QStringLiteral("2026-03-11"));
        if (due)
            item.due(QString::fromLatin1(due));
        return YOverviewItem(item);
    };
    // Berlin is an hour ahead of UTC in March.
    AllTasksModel& m = loaded({work("Stand-up", "2026-03-11T07:30:00Z"), work("Review", "2026-03-11T09:00:00Z"),
                               work("Ship", "2026-03-11T16:00:00Z"), work("Tidy", nullptr)});
    AllTasksRows rows;
    rows.setModel(&m);
    rows.setTab(QStringLiteral("work"));
    const auto headers = [&] {
        QStringList out;
        for (const AllTasksRowEntry& row : rows.rows()) {
            // The header texts are carried by the row that opens a part of the day, so rows
            // further down are skipped.
            if (row.sectionStart)
                out.append(row.sectionTitle + u" | "_s + row.sectionSubtitle);
        }
        return out;
    };
    // In Berlin the times are 08:30, 10:00 and 17:00, so two rows fall into the morning and one
    // into the evening. The hours between 12:00 and 15:59 hold no row and get no header. A count
    // of one takes the singular.
    EXPECT_EQ(headers(), (QStringList{u"Morning | 06:00 - 11:59 \u00B7 2 items"_s, u"Evening | 16:00 - 21:59 \u00B7 1 item"_s,
                                      u"Anytime | Any time \u00B7 1 item"_s}));
    rows.setLanguageCode(QStringLiteral("de"));
    // value() gives an empty text when a header is absent, so the check fails without reading past
    // the end.
    EXPECT_EQ(headers().value(1), u"Abend | 16:00 - 21:59 \u00B7 1 Eintrag"_s);
    EXPECT_EQ(headers().value(2), u"Ohne Uhrzeit | Jederzeit \u00B7 1 Eintrag"_s);

    struct Column {
        // The title is the full name of the column, and shown is what the header has room to
        // print.
        QString title, shown;
        double width;
    };
    const auto columns = [&] {
        QList<Column> out;
        for (const AllTasksWorkColumnEntry& column : rows.workColumns())
            out.append({column.title, column.shown, column.columnWidth});
        return out;
    };
    rows.setLanguageCode(QStringLiteral("en"));
    const QList<Column> wide = columns();
    ASSERT_EQ(wide.size(), 6);
    // Widths are listed in the same order as the titles. The columns must keep these numbers in
    // step with the cells of the rows, or the headers would stand beside their columns.
    const QList<double> wideWidths{114, 52, 50, 78, 96, 66};
    const QStringList titles{u"Project"_s, u"Mode"_s, u"Checklist"_s, u"Progress"_s, u"Date & Time"_s, u"Status"_s};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(wide[i].title, titles[i]);
        EXPECT_EQ(wide[i].shown, titles[i]);
        EXPECT_EQ(wide[i].width, wideWidths[i]) << i;
    }
    // Compact narrows all six columns, from 456 to 320 in total, and blanks the printed titles
    // except the date's at index 4, which gets a shorter word.
    rows.setCompact(true);
    rows.setLanguageCode(QStringLiteral("de"));
    const QList<Column> compact = columns();
    ASSERT_EQ(compact.size(), 6);
    const QList<double> compactWidths{112, 28, 28, 50, 68, 34};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(compact[i].width, compactWidths[i]) << i;
        EXPECT_EQ(compact[i].shown, i == 4 ? u"Datum"_s : QString()) << i;
    }
    EXPECT_EQ(compact[4].title, u"Datum & Uhrzeit"_s) << "the tooltip keeps the full title";

    // The other tabs have no column titles in their headers.
    rows.setTab(QStringLiteral("reminders"));
    // Compact is still on here, so an empty list comes from the tab alone.
    EXPECT_TRUE(rows.workColumns().isEmpty());
}

} // namespace
} // namespace yorvane::test

namespace yorvane::test {
namespace {

// Just an id and a section. The title repeats the id, so a row whose title a test has changed can
// be told apart.
AllTasksRowEntry sectionRow(const char* id, const char* section)
{
    AllTasksRowEntry row;
    row.itemId = QString::fromLatin1(id);
    row.title = row.itemId;
    row.sectionKey = QString::fromLatin1(section);
    return row;
}

// Reads the rows through the model's own data role, as a delegate would, so it serves the section
// model and the window model alike.
QStringList idsOf(const QAbstractItemModel& model)
{
    QStringList ids;
    for (int i = 0; i < model.rowCount(); ++i)
        ids.append(model.index(i, 0).data(GadgetListModelBase::ModelDataRole).value<AllTasksRowEntry>().itemId);
    return ids;
}

// One section's rows of the list, in its order: a row that changes its section moves to the other one's, a
// change elsewhere does not touch the section (its delegates stay), and a limit counts the list's rows.
TEST(AllTasksSectionRowsTest, ASectionShowsItsOwnRowsOfTheListInOrder)
{
    GadgetListModel<AllTasksRowEntry> list;
    list.setItems({sectionRow("a", "morning"), sectionRow("b", "evening"), sectionRow("c", "morning"),
                   sectionRow("d", "anytime")});
    AllTasksSectionRows morning;
    morning.setSectionKey(QStringLiteral("morning"));
    morning.setRows(&list);
    AllTasksSectionRows evening;
    evening.setSectionKey(QStringLiteral("evening"));
    evening.setRows(&list);
    // The tester watches the morning section for the whole test and ends it on the first signal
    // that does not fit the rows.
    QAbstractItemModelTester tester(&morning, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(idsOf(morning), (QStringList{u"a"_s, u"c"_s}));
    EXPECT_EQ(idsOf(evening), QStringList{u"b"_s});

    // Created after the sections are filled, so the resets counted are those caused by later
    // edits.
    QSignalSpy resets(&morning, &QAbstractItemModel::modelReset);
    QSignalSpy morningChanges(&morning, &QAbstractItemModel::dataChanged);
    AllTasksRowEntry renamed = list.at(1);
    renamed.title = u"renamed"_s;
    // Row b belongs to the evening. Its new title must not reach the morning section, whose
    // delegates would otherwise be refreshed for nothing.
    list.replaceAt(1, renamed);
    EXPECT_EQ(morningChanges.count(), 0) << "another section's change";

    AllTasksRowEntry moved = list.at(3);
    moved.sectionKey = u"morning"_s;
    // The list reports this as a plain change of row 3. The morning section has to read it as a
    // row it gains, as d was in neither section before.
    list.replaceAt(3, moved);
    EXPECT_EQ(idsOf(morning), (QStringList{u"a"_s, u"c"_s, u"d"_s}));
    AllTasksRowEntry away = list.at(0);
    away.sectionKey = u"evening"_s;
    list.replaceAt(0, away);
    EXPECT_EQ(idsOf(morning), (QStringList{u"c"_s, u"d"_s}));
    // a takes its place before b although it came later, since a section keeps the list's order
    // and not the order of arrival.
    EXPECT_EQ(idsOf(evening), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(resets.count(), 0) << "rows come and go one by one";

    struct LimitCase {
        int limit;
        QStringList morning;
    };
    // The list now reads a and b in the evening, c and d in the morning. The limit counts from the
    // top of the whole list: 3 covers a, b and c, so the morning shows c alone; 4 lets d in; 0
    // shows nothing; -1 lifts the limit.
    for (const LimitCase& c : {LimitCase{0, {}}, LimitCase{3, {u"c"_s}}, LimitCase{4, {u"c"_s, u"d"_s}},
                               LimitCase{-1, {u"c"_s, u"d"_s}}}) {
        SCOPED_TRACE(c.limit);
        morning.setLimit(c.limit);
        EXPECT_EQ(idsOf(morning), c.morning);
    }
    // Changing the limit adds and removes rows as well, without a reset.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(morning.count(), 2);
}

// Rows that arrive, leave or move in the list reach a section as rows it gains or loses, whatever the limit: a
// row pushed past the limit leaves, one pulled inside it joins, and a raised limit only adds the rows after.
TEST(AllTasksSectionRowsTest, ListChangesReachASectionRowByRowUnderALimit)
{
    GadgetListModel<AllTasksRowEntry> list;
    list.setItems({sectionRow("a", "morning"), sectionRow("b", "evening"), sectionRow("c", "morning"),
                   sectionRow("d", "morning")});
    AllTasksSectionRows morning;
    morning.setSectionKey(QStringLiteral("morning"));
    morning.setRows(&list);
    // The first three rows of the list are a, b and c. d belongs to the section too but lies past
    // the limit, so the section shows a and c.
    morning.setLimit(3);
    QAbstractItemModelTester tester(&morning, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&morning, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&morning, &QAbstractItemModel::rowsRemoved);
    EXPECT_EQ(idsOf(morning), (QStringList{u"a"_s, u"c"_s}));

    // The list becomes e a b c d. The limit now ends after b, so one insert at the top means one
    // row gained and another lost.
    list.insert(0, sectionRow("e", "morning"));
    EXPECT_EQ(idsOf(morning), (QStringList{u"e"_s, u"a"_s})) << "c is pushed past the limit";
    // Takes out a, leaving e b c d. The limit reaches c again, which has to be added although
    // nothing happened to c itself.
    list.removeAt(1);
    EXPECT_EQ(idsOf(morning), (QStringList{u"e"_s, u"c"_s})) << "c comes back inside it";
    // e b c d: the last row to the top, then back.
    list.move(3, 0);
    EXPECT_EQ(idsOf(morning), (QStringList{u"d"_s, u"e"_s}));
    // Back to e b c d. d leaves the limit and c returns to it.
    list.move(0, 3);
    EXPECT_EQ(idsOf(morning), (QStringList{u"e"_s, u"c"_s}));
    // Noted before the limit is raised, to show that raising it takes no row away.
    const qsizetype removed = removals.count();
    // Created this late on purpose, so that it holds just the insert from raising the limit.
    QSignalSpy inserts(&morning, &QAbstractItemModel::rowsInserted);
    morning.setLimit(-1);
    EXPECT_EQ(idsOf(morning), (QStringList{u"e"_s, u"c"_s, u"d"_s}));
    ASSERT_EQ(inserts.count(), 1);
    // The second argument of rowsInserted is the first new row. Index 2 means e and c stayed where
    // they were and d was added behind them.
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 2) << "the raised limit adds after the rows shown";
    EXPECT_EQ(removals.count(), removed);
    // The same move as before but with no limit: d goes to the front and nothing is pushed out.
    list.move(3, 0);
    EXPECT_EQ(idsOf(morning), (QStringList{u"d"_s, u"e"_s, u"c"_s}));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(morning.count(), 3);
}


// The two flags are what decides a row's height, giving four shapes in all: plain, with badges,
// with two date lines, and with both.
AllTasksRowEntry shapedRow(int id, bool badges, bool twoDateLines)
{
    AllTasksRowEntry row = sectionRow("", "morning");
    row.itemId = QString::number(id);
    row.title = row.itemId;
    row.hasSecondaryBadges = badges;
    row.dateLine2 = twoDateLines ? u"08:30"_s : QString();
    return row;
}

// Reads where the window places its rows, to be compared with tops added up by hand.
QList<double> rowTopsOf(const QAbstractItemModel& model)
{
    QList<double> tops;
    for (int i = 0; i < model.rowCount(); ++i)
        tops.append(model.index(i, 0).data(AllTasksRowWindow::RowTopRole).toDouble());
    return tops;
}

// A long list shows only the rows within the stretch asked for, each at its place from the heights of the
// rows before it: scrolling gains and loses rows at the ends, a change to a row on screen reaches it, and a
// change elsewhere moves the rows on screen without making them again.
TEST(AllTasksRowWindowTest, OnlyTheRowsOfTheStretchAreShownEachAtItsPlace)
{
    GadgetListModel<AllTasksRowEntry> list;
    QList<AllTasksRowEntry> rows;
    // Every third row has badges, every fifth two date lines.
    for (int i = 0; i < 1000; ++i)
        rows.append(shapedRow(i, i % 3 == 0, i % 5 == 0));
    // Filled before the window is attached, so the tester sees the window take over a long list in
    // one go.
    list.setItems(rows);
    AllTasksRowWindow window;
    QAbstractItemModelTester tester(&window, QAbstractItemModelTester::FailureReportingMode::Fatal);
    window.setRows(&list);
    EXPECT_EQ(window.count(), 0) << "nothing is placed before the heights are known";
    // The order is plain, badges, two date lines, both. heightOf below repeats the same choice for
    // the expected values.
    window.setRowHeights({40, 60, 50, 70});
    window.setTop(0);
    window.setBottom(820);
    // A row number divisible by 15 has both shapes and must be tested first, or it would be taken
    // for a row with badges only.
    const auto heightOf = [](int i) { return i % 15 == 0 ? 70.0 : i % 3 == 0 ? 60.0 : i % 5 == 0 ? 50.0 : 40.0; };
    double total = 0;
    for (int i = 0; i < 1000; ++i)
        total += heightOf(i);
    // Fifteen rows come to 70 + 4 x 60 + 2 x 50 + 8 x 40 = 730. The 1000 rows are 66 such groups
    // and ten more rows of 500 together, so the total is 48680.
    EXPECT_DOUBLE_EQ(window.contentHeight(), total);
    EXPECT_EQ(window.first(), 0);
    // The rows 0 to 16 reach down to 840 and so cover the 820 asked for. Even with plain rows of
    // 40 a stretch this long touches no more than 22, so 25 leaves some room.
    EXPECT_LT(window.count(), 25) << "a screenful, not the list";
    // The top of the row after the last one shown is also the bottom of the last one shown.
    EXPECT_GT(window.topOf(window.count()), 820 - 70) << "the stretch is filled";

    QSignalSpy resets(&window, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&window, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&window, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(&window, &QAbstractItemModel::dataChanged);
    // Down by half a screen, then to the middle of the list.
    window.setTop(410);
    window.setBottom(1230);
    // One insert and one removal for the whole move: the rows that leave above go as one block,
    // and those that join below come as one block.
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(removals.count(), 1);
    // Row 500 starts at 33 x 730 + 250 = 24340.
    const double middle = window.topOf(500);
    // Until the next call the top lies far below the old bottom of 1230, so the window has to bear
    // a stretch that is upside down for a moment.
    window.setTop(middle);
    window.setBottom(middle + 820);
    EXPECT_EQ(window.first(), 500);
    EXPECT_LT(window.count(), 25);
    double top = middle;
    QList<double> expected;
    // The step adds the height of row i before i moves on, so each entry is the top of its own
    // row.
    for (int i = 500; i < 500 + window.count(); top += heightOf(i), ++i)
        expected.append(top);
    EXPECT_EQ(rowTopsOf(window), expected);
    EXPECT_EQ(idsOf(window).front(), u"500"_s);

    // Each change gives the move it makes of a row on screen (the sixth): the stretch stays where it is, so the
    // rows pushed past its ends leave and those pulled inside join.
    const auto shownHeight = [&](int at) {
        return window.data(window.index(at, 0), AllTasksRowWindow::RowHeightRole).toDouble();
    };
    struct ChangeCase {
        const char* name;
        // Makes the change and returns how far the tracked row should move, in the units of the
        // heights.
        std::function<double()> change;
        bool touchesShown;
    };
    // The cases run in order on one list and build on each other. Row 10 has two date lines and is
    // 50 high; badges make it 70, a move of 20, and the next case removes those 70 again. A plain
    // row that arrives above adds 40. One at 900 lies below the stretch and moves nothing.
    const ChangeCase cases[] = {
        {"a row above gains badges", [&] { list.replaceAt(10, shapedRow(10, true, true)); return 20.0; }, true},
        {"a row above leaves", [&] { list.removeAt(10); return -70.0; }, true},
        {"a row arrives above", [&] { list.insert(0, shapedRow(-1, false, false)); return 40.0; }, true},
        {"a row arrives far below", [&] { list.insert(900, shapedRow(-2, false, false)); return 0.0; }, false},
        {"a row on screen leaves", [&] {
             // Read before the removal, since afterwards index 1 is a different row.
             const double gone = shownHeight(1);
             list.removeAt(window.first() + 1);
             return -gone;
         }, true},
        {"a row arrives on screen", [&] { list.insert(window.first() + 1, shapedRow(-3, false, false)); return 40.0; }, true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sixth row is far enough inside the stretch to stay on screen whatever a single case
        // does, as no change moves it by more than 70.
        const QString tracked = idsOf(window).at(5);
        const double before = rowTopsOf(window).at(5);
        // The two spies count from the start of the test, so the number before the change has to
        // be kept for comparison.
        const qsizetype told = inserts.count() + removals.count();
        const double shift = c.change();
        const QStringList ids = idsOf(window);
        const qsizetype at = ids.indexOf(tracked);
        // The tracked row may have a new index, because rows above it can join or leave. The check
        // stops the case before a negative index is used.
        ASSERT_GE(at, 0);
        EXPECT_DOUBLE_EQ(rowTopsOf(window).at(at), before + shift);
        // Ties the window to the list: its first row must be the list's row at first(), even after
        // rows above have shifted the numbers.
        EXPECT_EQ(ids.front(), list.at(window.first()).itemId);
        // middle stays the same number throughout, though row 500 is no longer the one that starts
        // there. Together these three bounds say that the stretch is covered with no spare row at
        // either end of its top and no gap at the bottom.
        EXPECT_LE(window.topOf(window.first()), middle);
        EXPECT_GT(window.topOf(window.first() + 1), middle) << "the stretch starts in the first row shown";
        EXPECT_GE(window.topOf(window.first() + window.count()), middle + 820) << "and ends in the last";
        if (!c.touchesShown) {
            // A row inserted far below changes the content's height but must not make the window
            // add or drop rows.
            EXPECT_EQ(inserts.count() + removals.count(), told);
        }
        EXPECT_LT(window.count(), 25);
    }
    EXPECT_EQ(resets.count(), 0) << "rows on screen are never made again as a whole";

    // A change to a row on screen reaches that row; one off screen reaches none.
    const int shownRow = window.first() + 2;
    const QString shownId = list.at(shownRow).itemId;
    changes.clear();
    AllTasksRowEntry renamed = list.at(shownRow);
    renamed.title = u"renamed"_s;
    list.replaceAt(shownRow, renamed);
    // Exactly one signal, since a new title leaves the height alone and no other row has to be
    // placed again.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(window.index(2, 0).data(GadgetListModelBase::ModelDataRole).value<AllTasksRowEntry>().title, u"renamed"_s);
    changes.clear();
    // Row 5 is far above the stretch. Its height does not change either, so the rows on screen
    // keep their places and hear nothing.
    AllTasksRowEntry far = list.at(5);
    far.title = u"far"_s;
    list.replaceAt(5, far);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(idsOf(window).at(2), shownId);

    // The heights measured anew place every row again.
    window.setRowHeights({20, 30, 25, 35});
    // topOf() of the row count is the end of the last row, so it must equal the height of the
    // whole content.
    EXPECT_DOUBLE_EQ(window.contentHeight(), window.topOf(list.rowCount()));
    // The new heights are half the old ones, and the list has grown by just one row, to 1001, so
    // the total has to shrink.
    EXPECT_LT(window.contentHeight(), total);
}

} // namespace
} // namespace yorvane::test
