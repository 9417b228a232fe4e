// The All Tasks inspector of a row that is not a project task: its header, the fields of its three tabs, the
// block under the details, the notes area and the read-only checklist preview; and the screen handing it the
// selected row with the detail state of that row only.

#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_inspector.h"
#include "features/alltasks/alltasks_screen.h"

#include <QSettings>
#include <QSignalSpy>

namespace yorvane::test {
namespace {

using namespace alltasks;
using namespace Qt::StringLiterals;

const QString kToday = u"2026-03-10"_s;
const QUuid kProject = QUuid::fromString(u"aaaaaaaa-0000-4000-8000-000000000001"_s);

// The plainest input: no project, category, task detail, loading state or error. Tests add just
// the part they are about, and today is passed in, so no clock is needed.
InspectorInput input()
{
    InspectorInput in;
    in.today = kToday;
    in.localeId = u"en_US"_s;
    return in;
}

// Keeps the order and any repeated label, so comparing the result checks which fields are shown,
// how often and in what order.
QStringList labelsOf(const QList<AllTasksInspectorField>& list)
{
    QStringList out;
    for (const AllTasksInspectorField& field : list)
        out.append(field.label);
    return out;
}

// The value of the field with this label; nothing when the field is left out.
std::optional<QString> valueOf(const QList<AllTasksInspectorField>& list, const QString& label)
{
    // A field that is left out and a field that shows "--" are different results, which is why
    // this returns an optional and not an empty string.
    for (const AllTasksInspectorField& field : list) {
        if (field.label == label)
            return field.value;
    }
    return std::nullopt;
}

QStringList lineTitles(const AllTasksChecklistPreviewEntry& preview)
{
    QStringList out;
    for (const AllTasksChecklistLine& line : preview.lines)
        out.append(line.title);
    return out;
}

// The braces fill the fields in the order they are declared, so reordering YChecklistItem breaks
// this line. The second id stays null.
YChecklistItem checklistItem(const QString& title, qint64 position, bool done = false)
{
    return {QUuid::createUuid(), QUuid(), title, done, position};
}

// The items stay in the order given; the tests of the sorting rely on handing them over unsorted.
YTask taskWith(const QList<YChecklistItem>& items)
{
    YTask t = task(QUuid::createUuid(), u"Plan"_s);
    t.checklistItems = items;
    return t;
}

// Times of day are read in Berlin.
class AllTasksInspector : public ::testing::Test {
protected:
    // These tests call the presenting functions directly, without a model or a store, so the zone
    // is the only global state to set and to take back.
    void SetUp() override { DeviceTimeZone::setOverride(kBerlin); }
    void TearDown() override { DeviceTimeZone::setOverride(std::nullopt); }
};

TEST_F(AllTasksInspector, WithoutARowThereIsOnlyTheEmptyState)
{
    const AllTasksInspectorEntry entry = presentInspector(std::nullopt, input());
    EXPECT_FALSE(entry.hasItem);
    EXPECT_TRUE(entry.details.isEmpty());
    EXPECT_TRUE(entry.activity.isEmpty());
    EXPECT_TRUE(entry.linked.isEmpty());
    EXPECT_FALSE(entry.showsSourceButton);
}

// The kind decides whether there is a button and which block is shown: tasks get the checklist,
// reminders the reminder block, and the three generated kinds a notice with a button. The project
// changes only the wording for vault and finance. A roadmap target says "Open Project Roadmap"
// even when the row has no project.
TEST_F(AllTasksInspector, OnlyGeneratedRowsLeadToTheirSource)
{
    struct Case {
        YOverviewItemKind kind;
        bool project;
        bool shows;
        QString symbol;
        QString title;
        QString block;
    };
    const Case cases[] = {
        {YOverviewItemKind::task, true, false, {}, {}, u"checklist"_s},
        {YOverviewItemKind::reminder, false, false, {}, {}, u"reminder"_s},
        {YOverviewItemKind::vaultRenewal, false, true, u"lock.shield"_s, u"Open Personal Vault"_s, u"notice"_s},
        {YOverviewItemKind::vaultRenewal, true, true, u"lock.shield"_s, u"Open Project Vault"_s, u"notice"_s},
        {YOverviewItemKind::subscriptionPayment, false, true, u"creditcard"_s, u"Open Personal Finance"_s, u"notice"_s},
        {YOverviewItemKind::subscriptionPayment, true, true, u"creditcard"_s, u"Open Project Finance"_s, u"notice"_s},
        {YOverviewItemKind::roadmapTarget, false, true, u"map"_s, u"Open Project Roadmap"_s, u"notice"_s},
        {YOverviewItemKind::roadmapTarget, true, true, u"map"_s, u"Open Project Roadmap"_s, u"notice"_s},
    };
    for (const Case& c : cases) {
        I row(u"Row"_s, c.kind);
        if (c.project)
            row.project(kProject);
        // The table repeats kinds, so the trace needs the kind and the scope together to name the
        // failing case.
        SCOPED_TRACE(row.item.kindText().toStdString() + (c.project ? " project" : " personal"));
        const AllTasksInspectorEntry entry = presentInspector(YOverviewItem(row), input());
        EXPECT_EQ(entry.showsSourceButton, c.shows);
        EXPECT_EQ(entry.sourceSymbol, c.symbol);
        EXPECT_EQ(entry.sourceTitle, c.title);
        EXPECT_EQ(entry.block, c.block);
    }
}

// The kind is part of the sentence, here "renewal", so the text is checked in full for one
// generated kind.
TEST_F(AllTasksInspector, GeneratedRowsSayWhereToEditThem)
{
    const AllTasksInspectorEntry entry =
        presentInspector(YOverviewItem(I(u"Domain"_s, YOverviewItemKind::vaultRenewal)), input());
    EXPECT_EQ(entry.noticeText, u"This renewal is generated from its source record. Edit the source record instead "
                                u"of mutating this overview row."_s);
    EXPECT_EQ(entry.kindSymbol, u"key.fill"_s);
}

// Completion is looked at first: a done row of 1 March is "success", although the same row left
// open is "danger". Today is not yet past, and a row without a date cannot be, so both keep the
// tint of their kind.
TEST_F(AllTasksInspector, TheStatePillIsTintedByCompletionThenByTheDay)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        std::optional<QString> tint; // nothing: the kind's own tint
    };
    const Case cases[] = {
        {"completed in the past", I(u"A"_s, YOverviewItemKind::reminder).date(u"2026-03-01"_s).done(), u"success"_s},
        {"open in the past", I(u"A"_s, YOverviewItemKind::reminder).date(u"2026-03-01"_s), u"danger"_s},
        {"open today", I(u"A"_s, YOverviewItemKind::reminder).date(kToday), std::nullopt},
        {"open, undated", I(u"A"_s, YOverviewItemKind::subscriptionPayment), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AllTasksInspectorEntry entry = presentInspector(c.item, input());
        // Without this check, an empty kind tint and an empty state tint would compare as equal
        // below and the case would pass.
        EXPECT_FALSE(entry.kindTint.isEmpty());
        // Where the table has nothing, the expected value is the kind's tint from the same entry,
        // so the test does not depend on which tint a kind has.
        EXPECT_EQ(entry.stateTint, c.tint.value_or(entry.kindTint));
    }
}

// Two outcomes are kept apart. Due date, time, priority, repeat and checklist stay in place with
// "--" when there is no value, while assignment and progress disappear.
TEST_F(AllTasksInspector, DetailFieldsShowADashOrAreLeftOutWhenTheRowHasNothingToSay)
{
    // The setters change the object they are called on, so each case starts from a copy,
    // I(reminder), and leaves the shared row as it was.
    const I reminder(u"Row"_s, YOverviewItemKind::reminder);
    const I roadmap(u"Row"_s, YOverviewItemKind::roadmapTarget);
    struct Case {
        const char* name;
        YOverviewItem item;
        QString label;
        std::optional<QString> value; // nothing: the field is left out
    };
    // Day and time come from different members: a due time alone leaves "Due date" at "--", and
    // 08:00Z on 12 March is shown as 09:00 in Berlin. Text values are trimmed first, so " very
    // HIGH " becomes "Very High" and " 40 " becomes "40%". A rule with no frequency still says
    // "Repeats". Progress belongs to roadmap rows, and an assignee counts only if it reads as a
    // UUID.
    const Case cases[] = {
        {"a due time without a day", I(reminder).due(u"2026-03-12T08:00:00Z"_s), u"Due date"_s, u"--"_s},
        {"a day", I(reminder).date(u"2026-03-12"_s), u"Due date"_s, u"Mar 12, 2026"_s},
        {"a time in Berlin", I(reminder).date(u"2026-03-12"_s).due(u"2026-03-12T08:00:00Z"_s), u"Time"_s, u"09:00"_s},
        {"no time", I(reminder).date(u"2026-03-12"_s), u"Time"_s, u"--"_s},
        {"priority in capitals", I(reminder).meta(u"priority"_s, u"HIGH"_s), u"Priority"_s, u"High"_s},
        {"priority of two words", I(reminder).meta(u"priority"_s, u" very HIGH "_s), u"Priority"_s, u"Very High"_s},
        {"blank priority", I(reminder).meta(u"priority"_s, u"  "_s), u"Priority"_s, u"--"_s},
        {"no priority", reminder, u"Priority"_s, u"--"_s},
        {"blank repeat", I(reminder).rule(u"   "_s), u"Repeat"_s, u"--"_s},
        {"repeat without a frequency", I(reminder).rule(u"INTERVAL=2"_s), u"Repeat"_s, u"Repeats"_s},
        {"a repeat", I(reminder).rule(u"FREQ=DAILY"_s), u"Repeat"_s, RecurrenceSpec::parse(u"FREQ=DAILY"_s)->displayText()},
        {"source of a personal row", reminder, u"Source"_s, u"Personal"_s},
        {"source named by its project", I(reminder).project(kProject).named(u"Launch"_s), u"Source"_s, u"Launch"_s},
        {"an assignee", I(reminder).meta(u"assigneeUserId"_s, kProject.toString()), u"Assignment"_s, u"Assigned"_s},
        {"an unreadable assignee", I(reminder).meta(u"assigneeUserId"_s, u"me"_s), u"Assignment"_s, std::nullopt},
        {"progress with spaces", I(roadmap).meta(u"progressPercent"_s, u" 40 "_s), u"Progress"_s, u"40%"_s},
        {"roadmap without progress", roadmap, u"Progress"_s, std::nullopt},
        {"progress of another kind", I(reminder).meta(u"progressPercent"_s, u"40"_s), u"Progress"_s, std::nullopt},
        {"checklist counts", I(reminder).meta(u"checklistTotal"_s, u"4"_s).meta(u"checklistDone"_s, u"3"_s),
         u"Checklist"_s, u"3/4"_s},
        {"no checklist", reminder, u"Checklist"_s, u"--"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares optionals, so an expected nothing matches only a field that is missing, not one
        // that is shown empty.
        EXPECT_EQ(valueOf(presentInspector(c.item, input()).details, c.label), c.value);
    }
}

// The field needs both an amount and a currency that is not blank after trimming. The sign is
// dropped, the code may be in small letters, and the amount is in cents: -1234 with " usd " gives
// "$12.34".
TEST_F(AllTasksInspector, AnAmountNeedsACurrency)
{
    YOverviewItem payment = I(u"Hosting"_s, YOverviewItemKind::subscriptionPayment);
    payment.amountMinor = -1234;
    payment.currency = u"  "_s;
    EXPECT_EQ(valueOf(presentInspector(payment, input()).details, u"Amount"_s), std::nullopt);
    payment.currency = u" usd "_s;
    EXPECT_EQ(valueOf(presentInspector(payment, input()).details, u"Amount"_s), u"$12.34"_s);
    payment.amountMinor.reset();
    EXPECT_EQ(valueOf(presentInspector(payment, input()).details, u"Amount"_s), std::nullopt);
}

// The payment has neither amount nor assignee, so seven detail fields remain. Its project name is
// blank, which leaves "Project" in the linked tab with "--", whereas provider and subscription are
// there only because the row's metadata has them.
TEST_F(AllTasksInspector, TheTabsListTheirFieldsInOrder)
{
    const YOverviewItem payment = I(u"Hosting"_s, YOverviewItemKind::subscriptionPayment)
                                      .project(kProject)
                                      .named(u"  "_s)
                                      .meta(u"provider"_s, u" Hetzner "_s)
                                      .meta(u"subscriptionId"_s, u"sub-1"_s);
    const AllTasksInspectorEntry entry = presentInspector(payment, input());
    EXPECT_EQ(labelsOf(entry.details), (QStringList{u"Status"_s, u"Priority"_s, u"Due date"_s, u"Time"_s, u"Repeat"_s,
                                                    u"Source"_s, u"Checklist"_s}));
    EXPECT_EQ(labelsOf(entry.activity), (QStringList{u"Snapshot status"_s, u"Source id"_s}));
    EXPECT_EQ(valueOf(entry.activity, u"Source id"_s), payment.sourceId);
    EXPECT_EQ(labelsOf(entry.linked), (QStringList{u"Project"_s, u"Kind"_s, u"Provider"_s, u"Subscription"_s}));
    EXPECT_EQ(valueOf(entry.linked, u"Project"_s), u"--"_s);
    EXPECT_EQ(valueOf(entry.linked, u"Provider"_s), u"Hetzner"_s);
    EXPECT_EQ(valueOf(entry.linked, u"Kind"_s), entry.kindLabel);

    // A reminder without metadata shows the other end: "Project" and "Kind" stay, even for a
    // personal row, and the rest is left out.
    const AllTasksInspectorEntry bare = presentInspector(YOverviewItem(I(u"Call"_s, YOverviewItemKind::reminder)), input());
    EXPECT_EQ(labelsOf(bare.linked), (QStringList{u"Project"_s, u"Kind"_s}));
}

// One input drives three places at once: the checklist field, the notes area and the preview. They
// differ in how they treat a failure: the field shows "--" and the notes "none", as if nothing had
// been asked for, and only the preview reports the error.
TEST_F(AllTasksInspector, TheTaskDetailDecidesTheChecklistFieldAndTheNotes)
{
    // The source id cannot be read as a UUID on purpose. The row also has no checklist counts in
    // its metadata, so "1/2" can come only from the loaded record.
    const YOverviewItem row = I(u"Plan"_s).source(u"not-a-uuid"_s);
    const YTask record = taskWith({checklistItem(u"a"_s, 1, true), checklistItem(u"b"_s, 2)});
    struct Case {
        const char* name;
        std::optional<YTask> detail;
        bool loading;
        std::optional<QString> error;
        QString checklistField;
        QString notes;
        QString content;
    };
    const Case cases[] = {
        {"loading", std::nullopt, true, std::nullopt, u"Loading..."_s, u"loading"_s, u"loading"_s},
        {"failed", std::nullopt, false, u"The task could not be found."_s, u"--"_s, u"none"_s, u"error"_s},
        {"nothing asked", std::nullopt, false, std::nullopt, u"--"_s, u"none"_s, u"empty"_s},
        {"loaded", record, false, std::nullopt, u"1/2"_s, u"panel"_s, u"items"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InspectorInput in = input();
        in.taskDetail = c.detail;
        in.taskDetailLoading = c.loading;
        in.taskDetailError = c.error;
        const AllTasksInspectorEntry entry = presentInspector(row, in);
        EXPECT_EQ(valueOf(entry.details, u"Checklist"_s), c.checklistField);
        EXPECT_EQ(entry.notes, c.notes);
        // The notes are tied to the id of the loaded task, not to the source id of the row.
        // Without a loaded task the id is empty.
        EXPECT_EQ(entry.notesTaskId, c.detail ? c.detail->id.toString(QUuid::WithoutBraces) : QString());
        EXPECT_EQ(entry.checklist.content, c.content);
    }
}

// The name stored on the row is not enough for a badge: "Launch" alone shows none. The badge
// appears once the project itself is in the input, and then it carries the project's current name,
// "Spring launch".
TEST_F(AllTasksInspector, HeaderBadgesFollowWhatIsKnown)
{
    InspectorInput in = input();
    const YOverviewItem row = I(u"Plan"_s).project(kProject).named(u"Launch"_s);
    AllTasksInspectorEntry entry = presentInspector(row, in);
    EXPECT_TRUE(entry.categoryLabel.isEmpty());
    EXPECT_TRUE(entry.projectBadge.isEmpty());
    YProject project;
    project.id = kProject;
    project.name = u"Spring launch"_s;
    in.project = project;
    in.categoryLabel = u"Design"_s;
    entry = presentInspector(row, in);
    EXPECT_EQ(entry.categoryLabel, u"Design"_s);
    EXPECT_TRUE(entry.categoryTint.isValid());
    EXPECT_EQ(entry.projectBadge, u"Spring launch"_s);
    EXPECT_EQ(entry.title, u"Plan"_s);
}

// Position is compared first, so "c" at 2 comes last. The two items at position 1 are then ordered
// by title: "A" before "b".
TEST(AllTasksChecklistPreview, ItemsAreOrderedByPositionThenTitleIgnoringCase)
{
    const YTask record = taskWith({checklistItem(u"c"_s, 2), checklistItem(u"b"_s, 1), checklistItem(u"A"_s, 1)});
    const AllTasksChecklistPreviewEntry preview = presentChecklistPreview(record, false, std::nullopt, u"en"_s, u"en_US"_s);
    EXPECT_EQ(lineTitles(preview), (QStringList{u"A"_s, u"b"_s, u"c"_s}));

    // Equal in both keys: the task's order stays.
    const QList<YChecklistItem> twins{checklistItem(u"same"_s, 1, true), checklistItem(u"Same"_s, 1)};
    // "same" and "Same" are equal once case is ignored, and so are their positions. Only a stable
    // sort without a further key keeps the first one first, and the ids show which is which.
    const QList<YChecklistItem> ordered = checklistOrder(twins, u"en_US"_s);
    EXPECT_EQ(ordered.at(0).id, twins.at(0).id);
}

// The line for the rest is text of its own and does not take one of the six places: seven items
// give six lines and "+ 1 more", nine give six and "+ 3 more". Exactly six items need no such
// line.
TEST(AllTasksChecklistPreview, SixLinesAtMostThenALineForTheRest)
{
    struct Case {
        int items;
        int lines;
        QString more;
    };
    const Case cases[] = {{1, 1, {}}, {6, 6, {}}, {7, 6, u"+ 1 more"_s}, {9, 6, u"+ 3 more"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        QList<YChecklistItem> items;
        // Title and position both follow the index, so the items are already in order and the case
        // depends on the number alone.
        for (int i = 0; i < c.items; ++i)
            items.append(checklistItem(QString::number(i), i));
        const AllTasksChecklistPreviewEntry preview =
            presentChecklistPreview(taskWith(items), false, std::nullopt, u"en"_s, u"en_US"_s);
        EXPECT_EQ(preview.lines.size(), c.lines);
        EXPECT_EQ(preview.moreText, c.more);
    }
}

// The content is chosen in a fixed order: loading, then an error, then items or "empty". The count
// does not take part in this. It comes from the task whenever that has items, so "2/3" stays
// visible while a reload is running or after it has failed.
TEST(AllTasksChecklistPreview, TheCountStaysWhileLoadingOrFailedAndTheContentSaysWhy)
{
    const YTask twoOfThree = taskWith({checklistItem(u"a"_s, 0, true), checklistItem(u"b"_s, 1, true),
                                       checklistItem(u"c"_s, 2)});
    const YTask allDone = taskWith({checklistItem(u"a"_s, 0, true)});
    struct Case {
        const char* name;
        std::optional<YTask> task;
        bool loading;
        std::optional<QString> error;
        QString count;
        bool allDone;
        QString content;
    };
    // A task without items is not "all done", although no item is open; its count is empty too,
    // not "0/0".
    const Case cases[] = {
        {"no task", std::nullopt, false, std::nullopt, {}, false, u"empty"_s},
        {"no items", taskWith({}), false, std::nullopt, {}, false, u"empty"_s},
        {"loading over items", twoOfThree, true, std::nullopt, u"2/3"_s, false, u"loading"_s},
        {"loading beats a failure", std::nullopt, true, u"Lost"_s, {}, false, u"loading"_s},
        {"failed over items", twoOfThree, false, u"Lost"_s, u"2/3"_s, false, u"error"_s},
        {"one open item", twoOfThree, false, std::nullopt, u"2/3"_s, false, u"items"_s},
        {"all done", allDone, false, std::nullopt, u"1/1"_s, true, u"items"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AllTasksChecklistPreviewEntry preview =
            presentChecklistPreview(c.task, c.loading, c.error, u"en"_s, u"en_US"_s);
        EXPECT_EQ(preview.countText, c.count);
        EXPECT_EQ(preview.allDone, c.allDone);
        EXPECT_EQ(preview.content, c.content);
        // The message is filled only when the error is what is shown, so "Lost" stays out while
        // loading. The case's error is read only in the "error" case, which has one.
        EXPECT_EQ(preview.errorMessage, c.content == u"error"_s ? *c.error : QString());
    }
}

class AllTasksInspectorScreenTest : public AllTasksTest {
protected:
    void SetUp() override
    {
        AllTasksTest::SetUp();
        // QSettings outlives a test and even a run, so a panel width saved earlier would otherwise
        // be there when the screen is built.
        QSettings().remove(AllTasksScreen::panelWidthKey);
    }
    // The model is loaded before the screen is attached, so the screen starts with its rows in
    // place. A second call in one test would replace both the model and the screen, and earlier
    // references would dangle.
    AllTasksScreen& screenOver(const QList<YOverviewItem>& items)
    {
        AllTasksModel& m = loaded(items);
        screen = std::make_unique<AllTasksScreen>();
        screen->setModel(&m);
        return *screen;
    }
    // The screen uses the model owned by the base fixture. Members of a derived class are
    // destroyed first, so the screen is gone before its model.
    std::unique_ptr<AllTasksScreen> screen;
};

// The model keeps the detail of one task at a time, so the screen has to check whose detail it is
// before it passes it to the inspector.
TEST_F(AllTasksInspectorScreenTest, TheInspectorShowsTheSelectedRowAndOnlyItsOwnDetailFailure)
{
    // The source ids "x" and "y" are no UUIDs, so the detail fails with the model's own message
    // and the store needs no prepared error. The project and today's date place the rows on the
    // work tab.
    const YOverviewItem first = I(u"Unreadable one"_s).project(kProject).named(u"Launch"_s).source(u"x"_s).date(kToday);
    const YOverviewItem second = I(u"Unreadable two"_s).project(kProject).named(u"Launch"_s).source(u"y"_s).date(kToday);
    AllTasksScreen& s = screenOver({first, second});
    s.selectTab(u"work"_s);
    EXPECT_FALSE(s.inspectorEntry().hasItem);

    // Selecting the row is enough to ask for its detail; the failure is there right away because
    // calls run inline.
    s.selectItem(first.id);
    ASSERT_TRUE(s.inspectorEntry().hasItem);
    EXPECT_EQ(s.inspectorEntry().title, u"Unreadable one"_s);
    EXPECT_EQ(s.inspectorEntry().checklist.content, u"error"_s);
    EXPECT_EQ(s.inspectorEntry().checklist.errorMessage, AllTasksModel::unreadableTaskIdMessage());

    // The model now holds the other row's failure; the open row does not show it.
    model->loadTaskDetail(second);
    EXPECT_EQ(s.inspectorEntry().itemId, first.id);
    // For the open row there is now no detail, no loading and no error of its own, so the preview
    // falls back to "empty" instead of showing a message that belongs to the second row.
    EXPECT_EQ(s.inspectorEntry().checklist.content, u"empty"_s);

    s.closeInspector(false);
    EXPECT_FALSE(s.inspectorEntry().hasItem);
}

// The two reminders differ in title, ids and day, and among the detail fields only the day shows.
// Moving from one to the other must therefore change a single row of the list model, so that a
// view can keep the rest as it is.
TEST_F(AllTasksInspectorScreenTest, AnotherRowPatchesOnlyTheFieldsThatDiffer)
{
    const YOverviewItem first = I(u"Call the bank"_s, YOverviewItemKind::reminder).date(kToday);
    const YOverviewItem second = I(u"Call the garage"_s, YOverviewItemKind::reminder).date(u"2026-03-12"_s);
    AllTasksScreen& s = screenOver({first, second});
    s.selectTab(u"reminders"_s);
    s.selectItem(first.id);
    // A reference to the screen's own list model. It is updated in place, so the reference and the
    // spies below stay good across selections.
    const GadgetListModel<AllTasksInspectorField>& details = s.inspectorDetails();
    ASSERT_EQ(labelsOf(details.items()), labelsOf(s.inspectorEntry().details));
    // The row is looked up by its label, so adding a field ahead of it does not break the test. A
    // missing label would give -1, which the next line catches.
    const qsizetype due = labelsOf(details.items()).indexOf(u"Due date"_s);
    ASSERT_GE(due, 0);

    // The spies start after the first selection, so filling the empty list is not counted.
    QSignalSpy reset(&details, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&details, &QAbstractItemModel::dataChanged);
    s.selectItem(second.id);
    EXPECT_EQ(reset.count(), 0) << "the same fields keep their rows";
    ASSERT_EQ(changed.count(), 1);
    // First and last changed index are the same row, so the signal covers the due date and no
    // neighbour.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), due);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), due);
    EXPECT_EQ(details.items(), s.inspectorEntry().details);

    s.closeInspector(false);
    // Closing has to empty the list models too; otherwise they would still hold the fields of a
    // row that is no longer open.
    EXPECT_TRUE(details.items().isEmpty());
    EXPECT_TRUE(s.checklistLines().items().isEmpty());
}

TEST_F(AllTasksInspectorScreenTest, AReminderRowOpensTheEditorBlockAndItsProjectBadge)
{
    YProject launch;
    launch.id = kProject;
    launch.name = u"Spring launch"_s;
    // Takes the place of the empty project list from SetUp. It stands before screenOver so that
    // the project is known whenever the model asks for the list.
    ON_CALL(*projects, listProjects()).WillByDefault(::testing::Return(QList<YProject>{launch}));
    // The row has only a project id and no project name, so the badge text can come only from the
    // listed project.
    const YOverviewItem bill = I(u"Pay the bill"_s, YOverviewItemKind::reminder).project(kProject).date(kToday);
    AllTasksScreen& s = screenOver({bill});
    s.selectTab(u"reminders"_s);
    s.selectItem(bill.id);
    EXPECT_EQ(s.inspectorEntry().block, u"reminder"_s);
    EXPECT_EQ(s.inspectorEntry().projectBadge, u"Spring launch"_s);
    // A reminder is no task, so it has no task notes to show.
    EXPECT_EQ(s.inspectorEntry().notes, u"none"_s);
}

} // namespace
} // namespace yorvane::test
