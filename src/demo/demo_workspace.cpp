/*
 * Rebuilds the demo workspace: it empties the record tables of the demo's own data store and fills
 * them again with sample projects, tasks, notes, finances and documents. The constant tables hold
 * the structure of the samples (project index, status, amounts, days relative to today), while the
 * wording comes from the texts data and is paired with the rows by index. The entry point at the
 * end checks the data scope, loads the texts and then clears and seeds within one piece of record
 * work. Seeding has to keep its order, because later steps use project, category and client ids
 * that earlier ones stored. Dates are worked out from one reading of the clock, except for
 * documents, which read it again.
 */
#include "demo/demo_workspace.h"

#include "core/days.h"
#include "demo/demo_document_folder.h"
#include "demo/demo_texts.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/roadmap/y_roadmap_item_kind.h"
#include "model/roadmap/y_roadmap_item_status.h"
#include "model/vault/y_company_type.h"
#include "model/vault/y_vault_record_type.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_demo_team.h"
#include "store/local/local_project_data_store.h"

#include <QHash>
#include <QMap>

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// ---- The content tables. Texts are the data file's, in the same order; a table's index is the text's. ----

constexpr int noChecklist = -1;
// Stands in the project column for a row without a project. projectAt turns it into an empty id,
// and scopeText then gives the personal scope. It has the same value as noChecklist but belongs to
// another column.
constexpr int personal = -1;

// One demo project. The row's index is the project index that the other tables refer to, so
// inserting or moving a row here shifts the project of their rows too.
struct ProjectRow {
    YProjectStatus status;
    // Days from today, negative for the past. It should stay at -1 or lower, since the moment
    // written beside the creation is date(-1).
    int createdDays;
};
// Six rows, so the project indexes in the tables below run from 0 to 5.
// MarketingDemoContent::projectIdsInOrder() has to supply at least as many ids, as it is read with
// the same index.
constexpr std::array projectRows{
    ProjectRow{YProjectStatus::inProgress, -42}, ProjectRow{YProjectStatus::inProgress, -18},
    ProjectRow{YProjectStatus::inProgress, -9},  ProjectRow{YProjectStatus::inProgress, -61},
    ProjectRow{YProjectStatus::planning, -28},   ProjectRow{YProjectStatus::inProgress, -73},
};

// These labels are seeded once for each project and are also the keys by which task rows find
// their category. Renaming one here without changing the task rows leaves those tasks without a
// category.
constexpr std::array<const char16_t*, 6> projectCategories{u"Strategy", u"Design",  u"Development",
                                                           u"Content",  u"Finance", u"Launch"};
// The counterpart for tasks without a project. A personal task is looked up in this list alone, so
// a label such as Design would find nothing there.
constexpr std::array<const char16_t*, 4> personalCategories{u"Focus", u"Admin", u"Follow-up", u"Writing"};

// The done flags of the seven checklists, in the order of their titles.
constexpr std::array<std::array<bool, 3>, 7> checklistDone{{
    {true, false, false},
    {true, true, true},
    {true, true, false},
    {true, true, true},
    {true, true, false},
    {true, true, false},
    {true, true, false},
}};

// A task of a table: fixed id (or none for a generated one), project index (or personal), category, status,
// position, due offset and checklist.
struct TaskRow {
    // A fixed id stays the same each time the workspace is rebuilt, while nullptr makes idOf draw
    // a new one at each seeding.
    const char16_t* id;
    int project;
    // Must match a label in projectCategories or personalCategories letter for letter, depending
    // on whether the row has a project.
    const char16_t* category;
    YTaskStatus status;
    // Used twice: as the stored position and, less the table's age, as the creation day. Moving a
    // task in its list therefore also changes when it was created.
    int position;
    // Days from today. In all four task tables the done tasks are due before today and the others
    // today or later, which a new row should keep to if the demo is to look consistent.
    int dueDays;
    // Index into both checklistDone and the checklists of the texts, or noChecklist.
    int checklist;
};
using enum YTaskStatus;
// Positions count within a project and go on in generatedProjectTasks: project 0 has 0 to 2 here
// and 3 to 7 there. A row added here needs the later positions of its project moved up.
constexpr std::array fixedProjectTasks{
    TaskRow{u"D1111111-1111-4111-8111-111111111111", 0, u"Launch", inProgress, 0, 0, 0},
    TaskRow{u"D1111111-1111-4111-8111-111111111112", 0, u"Design", todo, 1, 1, noChecklist},
    TaskRow{u"D1111111-1111-4111-8111-111111111113", 0, u"Development", done, 2, -1, noChecklist},
    TaskRow{u"D2222222-2222-4222-8222-222222222221", 1, u"Strategy", inProgress, 0, 2, noChecklist},
    TaskRow{u"D2222222-2222-4222-8222-222222222222", 1, u"Finance", todo, 1, 4, noChecklist},
    TaskRow{u"D3333333-3333-4333-8333-333333333331", 2, u"Content", todo, 0, 3, noChecklist},
    TaskRow{u"D3333333-3333-4333-8333-333333333332", 2, u"Launch", inProgress, 1, 5, noChecklist},
};
// Positions 0 to 3 of the personal list; generatedPersonalTasks goes on from 4.
constexpr std::array fixedPersonalTasks{
    TaskRow{u"D9000000-0001-4001-8001-000000000001", personal, u"Focus", inProgress, 0, 0, noChecklist},
    TaskRow{u"D9000000-0002-4002-8002-000000000002", personal, u"Admin", todo, 1, 1, noChecklist},
    TaskRow{u"D9000000-0003-4003-8003-000000000003", personal, u"Writing", todo, 2, 2, noChecklist},
    TaskRow{u"D9000000-0004-4004-8004-000000000004", personal, u"Follow-up", done, 3, -1, noChecklist},
};
// Projects 3, 4 and 5 have no fixed tasks, so their positions start at 0 here. The others go on
// from the fixed rows, for example project 1 from 2.
constexpr std::array generatedProjectTasks{
    TaskRow{nullptr, 0, u"Strategy", done, 3, -8, 1},
    TaskRow{nullptr, 0, u"Content", inProgress, 4, 1, 2},
    TaskRow{nullptr, 0, u"Finance", todo, 5, 2, noChecklist},
    TaskRow{nullptr, 0, u"Development", todo, 6, 4, noChecklist},
    TaskRow{nullptr, 0, u"Launch", todo, 7, 5, noChecklist},
    TaskRow{nullptr, 1, u"Strategy", done, 2, -3, 3},
    TaskRow{nullptr, 1, u"Design", inProgress, 3, 1, noChecklist},
    TaskRow{nullptr, 1, u"Finance", todo, 4, 3, noChecklist},
    TaskRow{nullptr, 1, u"Content", todo, 5, 6, noChecklist},
    TaskRow{nullptr, 2, u"Content", done, 2, -2, noChecklist},
    TaskRow{nullptr, 2, u"Finance", inProgress, 3, 0, 4},
    TaskRow{nullptr, 2, u"Launch", todo, 4, 4, noChecklist},
    TaskRow{nullptr, 3, u"Design", inProgress, 0, 2, 5},
    TaskRow{nullptr, 3, u"Content", todo, 1, 3, noChecklist},
    TaskRow{nullptr, 3, u"Finance", todo, 2, 5, noChecklist},
    TaskRow{nullptr, 4, u"Strategy", inProgress, 0, 2, noChecklist},
    TaskRow{nullptr, 4, u"Development", todo, 1, 5, noChecklist},
    TaskRow{nullptr, 4, u"Strategy", todo, 2, 7, noChecklist},
    TaskRow{nullptr, 5, u"Finance", inProgress, 0, 1, 6},
    TaskRow{nullptr, 5, u"Strategy", todo, 1, 6, noChecklist},
    TaskRow{nullptr, 5, u"Content", todo, 2, 8, noChecklist},
};
// Continues the personal list with positions 4 to 11.
constexpr std::array generatedPersonalTasks{
    TaskRow{nullptr, personal, u"Focus", todo, 4, 1, noChecklist},
    TaskRow{nullptr, personal, u"Admin", inProgress, 5, 0, noChecklist},
    TaskRow{nullptr, personal, u"Follow-up", todo, 6, 2, noChecklist},
    TaskRow{nullptr, personal, u"Writing", todo, 7, 4, noChecklist},
    TaskRow{nullptr, personal, u"Focus", done, 8, -4, noChecklist},
    TaskRow{nullptr, personal, u"Admin", done, 9, -6, noChecklist},
    TaskRow{nullptr, personal, u"Writing", inProgress, 10, 3, noChecklist},
    TaskRow{nullptr, personal, u"Follow-up", todo, 11, 7, noChecklist},
};
// How many days before its position a task of each table was created.
constexpr int fixedProjectTaskAge = 14;
// The highest position in this table is 3, which gives 3 - 7 = -4, four days ago.
constexpr int fixedPersonalTaskAge = 7;
// Position 0 gives 35 days ago and position 7 gives 7 - 35 = -28.
constexpr int generatedProjectTaskAge = 35;
// Has to stay well above the highest position of the table. Position 11 gives 11 - 22 = -11; with
// an age below 12 that task would be created today or later.
constexpr int generatedPersonalTaskAge = 22;

// One note without its text. The id follows the rule of TaskRow: nullptr means a newly drawn one.
struct NoteRow {
    const char16_t* id;
    int project;
    // Days from today. The value goes no higher than -1 in these tables, because a note's second
    // moment is date(-1).
    int createdDays;
};
constexpr std::array fixedProjectNotes{
    NoteRow{u"E1111111-1111-4111-8111-111111111111", 0, -3},
    NoteRow{u"E2222222-2222-4222-8222-222222222222", 1, -3},
    NoteRow{u"E3333333-3333-4333-8333-333333333333", 2, -3},
};
// The order is that of the texts and not of the dates: the two notes of project 0 are 9 and 6 days
// old, the personal ones at the end 1 and 8.
constexpr std::array generatedNotes{
    NoteRow{nullptr, 0, -9}, NoteRow{nullptr, 0, -6},        NoteRow{nullptr, 1, -5},        NoteRow{nullptr, 1, -2},
    NoteRow{nullptr, 2, -7}, NoteRow{nullptr, 3, -4},        NoteRow{nullptr, 4, -3},        NoteRow{nullptr, 5, -1},
    NoteRow{nullptr, personal, -1}, NoteRow{nullptr, personal, -8},
};
// Kept outside the tables because its text is a single string and not a list, so it needs no count
// check.
constexpr NoteRow personalNote{u"E9000000-0000-4000-8000-000000000001", personal, -2};

// One roadmap entry. Its stored position is not a column here but follows from its index in the
// table.
struct RoadmapRow {
    const char16_t* id;
    // Must be a real project index, never personal: roadmapItems dereferences the looked-up id
    // without testing it.
    int project;
    YRoadmapItemKind kind;
    YRoadmapItemStatus status;
    int progress;
    // Start and target are days from today stored as day texts without a time, so -10 and 7
    // describe a span from ten days ago to a week ahead.
    int startDays;
    int targetDays;
};
using Kind = YRoadmapItemKind;
using Stage = YRoadmapItemStatus;
constexpr std::array fixedRoadmapItems{
    RoadmapRow{u"F1111111-1111-4111-8111-111111111111", 0, Kind::phase, Stage::inProgress, 72, -10, 7},
    RoadmapRow{u"F1111111-1111-4111-8111-111111111112", 0, Kind::milestone, Stage::planned, 40, 1, 3},
    RoadmapRow{u"F2222222-2222-4222-8222-222222222221", 1, Kind::phase, Stage::inProgress, 55, -4, 10},
    RoadmapRow{u"F3333333-3333-4333-8333-333333333331", 2, Kind::milestone, Stage::planned, 20, 5, 18},
};
// Row order decides the stored positions, which go on after the fixed items: four fixed rows take
// 0 to 3, so these eight take 4 to 11.
constexpr std::array generatedRoadmapItems{
    RoadmapRow{nullptr, 0, Kind::milestone, Stage::inProgress, 82, -2, 2},
    RoadmapRow{nullptr, 0, Kind::phase, Stage::planned, 35, 4, 14},
    RoadmapRow{nullptr, 1, Kind::milestone, Stage::planned, 48, 1, 8},
    RoadmapRow{nullptr, 2, Kind::phase, Stage::inProgress, 61, -6, 11},
    RoadmapRow{nullptr, 3, Kind::phase, Stage::inProgress, 58, -9, 6},
    RoadmapRow{nullptr, 3, Kind::milestone, Stage::planned, 45, 2, 5},
    RoadmapRow{nullptr, 4, Kind::phase, Stage::planned, 30, 7, 28},
    RoadmapRow{nullptr, 5, Kind::milestone, Stage::inProgress, 66, -3, 9},
};

// Fixed id of the one client company. The Seeding constructor parses it into clientId_, which the
// company, its project link and the vault records of the primary project share.
constexpr const char16_t* clientCompanyId = u"A3333333-3333-4333-8333-333333333333";
constexpr const char16_t* clientLinkId = u"A4444444-4444-4444-8444-444444444444";

// One income or expense entry. The amounts are positive in both tables, and the type column tells
// the direction.
struct FinanceRow {
    const char16_t* id;
    int project;
    YFinanceRecordType type;
    // Minor units of the currency, which is USD for all rows, so 850000 stands for 8,500.00
    // dollars.
    qint64 amountMinor;
    // Gives both the day the entry is booked on and the moment it was created, so -6 puts the two
    // on the same day six days ago.
    int days;
};
using YFinanceRecordType::expense;
using YFinanceRecordType::income;
constexpr std::array fixedFinanceRecords{
    FinanceRow{u"A5555555-5555-4555-8555-555555555551", personal, income, 850000, -2},
    FinanceRow{u"A5555555-5555-4555-8555-555555555552", personal, expense, 64000, -1},
    FinanceRow{u"A5555555-5555-4555-8555-555555555553", 0, income, 1200000, -6},
    FinanceRow{u"A5555555-5555-4555-8555-555555555554", 0, expense, 180000, -3},
    FinanceRow{u"A5555555-5555-4555-8555-555555555555", 1, expense, 95000, -4},
};
constexpr std::array generatedFinanceRecords{
    FinanceRow{nullptr, personal, income, 320000, -12}, FinanceRow{nullptr, personal, income, 180000, -8},
    FinanceRow{nullptr, personal, expense, 2900, -7},   FinanceRow{nullptr, personal, expense, 4800, -5},
    FinanceRow{nullptr, personal, expense, 22000, -3},  FinanceRow{nullptr, 0, income, 640000, -2},
    FinanceRow{nullptr, 0, expense, 125000, -10},       FinanceRow{nullptr, 0, expense, 78000, -1},
    FinanceRow{nullptr, 1, income, 420000, -11},        FinanceRow{nullptr, 1, expense, 55000, -5},
    FinanceRow{nullptr, 2, income, 760000, -14},        FinanceRow{nullptr, 2, expense, 68000, -6},
    FinanceRow{nullptr, 3, expense, 240000, -4},        FinanceRow{nullptr, 3, expense, 135000, -9},
    FinanceRow{nullptr, 4, expense, 84000, -13},        FinanceRow{nullptr, 5, income, 510000, -7},
    FinanceRow{nullptr, 5, expense, 47000, -2},
};

// One monthly subscription. Status, interval, start and notes are the same for a whole table and
// are therefore not columns.
struct SubscriptionRow {
    const char16_t* id;
    int project;
    // Written to the subscription and to its first price record, which keeps the two equal.
    qint64 amountMinor;
    // Days until the next payment, above 0 in both tables so that the demo shows upcoming
    // payments.
    int nextDays;
};
constexpr std::array fixedSubscriptions{
    SubscriptionRow{u"A6666666-6666-4666-8666-666666666662", 0, 4500, 6},
    SubscriptionRow{u"A6666666-6666-4666-8666-666666666663", 0, 3900, 9},
};
constexpr std::array generatedSubscriptions{
    SubscriptionRow{nullptr, personal, 1000, 3}, SubscriptionRow{nullptr, personal, 1800, 11},
    SubscriptionRow{nullptr, 0, 3900, 5},        SubscriptionRow{nullptr, 0, 3200, 8},
    SubscriptionRow{nullptr, 1, 2500, 7},        SubscriptionRow{nullptr, 2, 7900, 10},
    SubscriptionRow{nullptr, 3, 1500, 12},       SubscriptionRow{nullptr, 4, 3000, 14},
    SubscriptionRow{nullptr, 5, 3500, 16},
};

// One vault entry. The client company is not a column, as vaultRecords derives it from the
// project.
struct VaultRow {
    const char16_t* id;
    int project;
    YVaultRecordType type;
    // Days from today until renewal. A 0, as in the social rows, is stored as today's day text and
    // not as a missing date.
    int renewsDays;
};
using YVaultRecordType::domain;
using YVaultRecordType::email;
using YVaultRecordType::social;
constexpr std::array fixedVaultRecords{
    VaultRow{u"A7777777-7777-4777-8777-777777777771", personal, email, 28},
    VaultRow{u"A7777777-7777-4777-8777-777777777772", 1, domain, 42},
    VaultRow{u"A7777777-7777-4777-8777-777777777773", 3, social, 0},
};
constexpr std::array generatedVaultRecords{
    VaultRow{nullptr, personal, domain, 120}, VaultRow{nullptr, personal, email, 28}, VaultRow{nullptr, 0, email, 28},
    VaultRow{nullptr, 0, domain, 60},         VaultRow{nullptr, 1, domain, 88},        VaultRow{nullptr, 2, email, 32},
    VaultRow{nullptr, 3, social, 0},          VaultRow{nullptr, 4, email, 32},         VaultRow{nullptr, 5, domain, 95},
};

// One document; its name and content come from the texts.
struct DocumentRow {
    const char16_t* id;
    int project;
    // Stored as it stands and not worked out from the name or the content, so it has to suit the
    // document at the same index in the data file.
    const char16_t* mimeType;
};
constexpr std::array fixedDocuments{
    DocumentRow{u"A8888888-8888-4888-8888-888888888881", personal, u"text/markdown"},
    DocumentRow{u"A8888888-8888-4888-8888-888888888882", 0, u"text/markdown"},
    DocumentRow{u"A8888888-8888-4888-8888-888888888883", 1, u"text/csv"},
    DocumentRow{u"A8888888-8888-4888-8888-888888888884", 2, u"text/html"},
};
// Rows are not grouped by project (1, 2, 1, 2 in the middle). The index pairs them with their
// texts, so sorting them here means sorting the data file as well.
constexpr std::array generatedDocuments{
    DocumentRow{nullptr, personal, u"text/markdown"},  DocumentRow{nullptr, personal, u"text/csv"},
    DocumentRow{nullptr, 0, u"application/x-yaml"},    DocumentRow{nullptr, 1, u"text/markdown"},
    DocumentRow{nullptr, 2, u"text/markdown"},         DocumentRow{nullptr, 1, u"text/csv"},
    DocumentRow{nullptr, 2, u"text/markdown"},         DocumentRow{nullptr, 3, u"text/csv"},
    DocumentRow{nullptr, 4, u"application/json"},      DocumentRow{nullptr, 5, u"application/toml"},
};

// The data file and the tables must agree row for row; a data file that does not is a fault of the build.
template <class Table, class Texts> const Texts& matched(const Table& table, const Texts& texts, const char* what)
{
    // Compares counts only, so two texts swapped in the data file pass and end up on each other's
    // rows. The cast avoids comparing an unsigned size with a signed one.
    if (qsizetype(table.size()) != texts.size())
        throw DemoWorkspaceError(u"The demo texts do not fit the demo tables ("_s + QLatin1String(what) + u")."_s);
    // Hands back the caller's own list by reference, so a check and a binding can be written in
    // one line, as seedProjects does.
    return texts;
}

// Derives the scope from the presence of a project id, so the two columns of a record cannot
// contradict each other.
QString scopeText(const std::optional<QUuid>& projectId)
{
    return wireString(projectId ? YTaskScope::project : YTaskScope::personal);
}

// ---- Clearing: every record type but linked folders, dependent rows before the rows they point to. ----

template <LocalRecord... R> void clearTables(LocalStoreContext& ctx)
{
    (ctx.database().exec(u"DELETE FROM "_s + LocalRecordTable<R>::tableName()), ...);
}

// The deletes carry no condition: records that someone added while using the demo go along with
// the seeded ones.
void clearDemoRecords(LocalStoreContext& ctx)
{
    // The fold over the comma operator runs from left to right, so this list is the order of
    // deletion. Checklist items go before tasks, tasks before categories and projects, and price
    // records before subscriptions. A new record type belongs ahead of the types it refers to.
    clearTables<LocalChecklistItemRecord, LocalTaskCompletionRecord, LocalNoteRecord, LocalRoadmapItemRecord,
                LocalSubscriptionPaymentOccurrenceRecord, LocalSubscriptionPriceRecord, LocalVaultRecordRecord,
                LocalFinanceRecordRecord, LocalSubscriptionRecord, LocalProjectCompanyRecord, LocalCompanyRecord,
                LocalDocumentRecord, LocalTaskRecord, LocalTaskCategoryRecord, LocalProjectRecord>(ctx);
}

// ---- Seeding ----

class Seeding {
public:
    // Reads the clock once for now_ and derives today_ from it, so the relative dates agree even
    // if midnight passes during seeding. Members are initialised in the order of their
    // declaration, so now_ and zone_ must stay declared before today_; zone_ is used there because
    // the parameter has been moved from.
    Seeding(LocalStoreContext& ctx, DemoDocumentFolder& documents, const DemoTexts& texts, const Clock& clock,
            QTimeZone zone, std::function<QUuid()> newId)
        : ctx_(ctx)
        , documents_(documents)
        , texts_(texts)
        , clock_(clock)
        , now_(clock.now())
        , zone_(std::move(zone))
        , today_(days::dayIn(now_, zone_))
        , newId_(std::move(newId))
        , clientId_(QUuid::fromString(QStringView(clientCompanyId)))
    {
    }

    // Projects come first because other records carry their ids. Categories must precede tasks,
    // which look them up, and the client precedes the vault records that name it. The order also
    // decides which drawn id goes to which record, so with a repeatable id source a swap changes
    // the ids. replaceDocuments closes the run, after the documents have been written.
    void run()
    {
        seedProjects();
        seedCategories();
        seedTasks();
        seedNotes();
        seedRoadmap();
        seedClient();
        seedFinance();
        seedSubscriptions();
        seedVault();
        seedDocuments();
        documents_.replaceDocuments();
    }

private:
    // The demo date: the day `days` after today at `hour`:00 in the zone; now itself when the zone cannot
    // form that moment.
    // Kept once made: most records share a few days, and each new moment asks the zone for its offset.
    QDateTime date(int days, int hour = 10)
    {
        // Day and hour packed into one number, unique as long as the hour is 0 to 23. Yesterday at
        // 10 gives -24 + 10 = -14, today at 10 gives 10.
        const int key = days * 24 + hour;
        const auto known = dates_.constFind(key);
        if (known != dates_.cend())
            return *known;
        // Steps by calendar days and then sets the time, so the local hour stays the same when a
        // clock change lies between; adding multiples of 24 hours would shift it.
        const QDateTime moment(today_.addDays(days), QTime(hour, 0), zone_);
        // The fallback is stored as well, so repeated requests for such a day give the same value.
        return *dates_.insert(key, moment.isValid() ? moment.toUTC() : now_);
    }
    // The demo day text, always Gregorian.
    QString day(int days) const { return days::dayKey(today_.addDays(days)); }
    QUuid drawId() { return newId_(); }
    // A fixed id does not use up a drawn one, so giving a generated row a fixed id shifts the ids
    // of the records seeded after it.
    QUuid idOf(const char16_t* fixed) { return fixed ? QUuid::fromString(QStringView(fixed)) : drawId(); }

    // Turns a table's project column into an id, empty for a personal row. Any other index must
    // exist in the list, as at() does not tolerate one outside it.
    std::optional<QUuid> projectAt(int index) const
    {
        if (index == personal)
            return std::nullopt;
        return MarketingDemoContent::projectIdsInOrder().at(index);
    }

    void seedProjects()
    {
        // The count is checked before the loop, so the names can be read by index without going
        // past the end.
        const QStringList& names = matched(projectRows, texts_.projects, "projects");
        for (std::size_t i = 0; i < projectRows.size(); ++i) {
            const ProjectRow& row = projectRows[i];
            ctx_.insert(LocalProjectRecord{MarketingDemoContent::projectIdsInOrder().at(qsizetype(i)),
                                           names.at(qsizetype(i)), wireString(ProjectMode::cloud),
                                           wireString(row.status), std::nullopt, false, std::nullopt,
                                           date(row.createdDays), date(-1)});
        }
    }

    // Stores the full set of labels for each project and remembers the id behind each label. The
    // same label has a different id in each project, which is why the lookup goes by project
    // first.
    void seedCategories()
    {
        for (const QUuid& projectId : MarketingDemoContent::projectIdsInOrder()) {
            for (const char16_t* label : projectCategories) {
                const LocalTaskCategoryRecord record{drawId(), wireString(YTaskScope::project), projectId,
                                                     QString::fromUtf16(label)};
                ctx_.insert(record);
                // The index operator creates the project's inner map on its first label.
                projectCategories_[projectId].insert(record.label, record.id);
            }
        }
        for (const char16_t* label : personalCategories) {
            const LocalTaskCategoryRecord record{drawId(), wireString(YTaskScope::personal), std::nullopt,
                                                 QString::fromUtf16(label)};
            ctx_.insert(record);
            personalCategories_.insert(record.label, record.id);
        }
    }

    // Seeds one table of tasks. A count that does not fit throws before the first row of that
    // table is inserted.
    template <std::size_t N>
    void tasks(const std::array<TaskRow, N>& rows, const QList<DemoTexts::Task>& texts, int age, const char* what)
    {
        matched(rows, texts, what);
        for (std::size_t i = 0; i < N; ++i)
            task(rows[i], texts.at(qsizetype(i)), age);
    }

    // Inserts one task and, if its row names one, the checklist. The category is looked up within
    // the task's own project or in the personal list, so a label never resolves to another
    // project's category.
    void task(const TaskRow& row, const DemoTexts::Task& text, int age)
    {
        const std::optional<QUuid> projectId = projectAt(row.project);
        const QString label = QString::fromUtf16(row.category);
        // A label the list lacks gives a task without a category.
        std::optional<QUuid> categoryId;
        if (projectId) {
            const auto list = projectCategories_.constFind(*projectId);
            if (list != projectCategories_.cend() && list->contains(label))
                categoryId = list->value(label);
        } else if (personalCategories_.contains(label)) {
            categoryId = personalCategories_.value(label);
        }
        // The fields are positional, so their order must follow the record's declaration. The
        // creation day is the position less the age: position 2 with age 14 gives -12, so tasks
        // further down the list are newer.
        const LocalTaskRecord record{idOf(row.id),
                                     scopeText(projectId),
                                     projectId,
                                     categoryId,
                                     text.title,
                                     text.description,
                                     wireString(row.status),
                                     row.position,
                                     date(row.dueDays),
                                     std::nullopt,
                                     date(row.position - age),
                                     date(-1), {}};
        // The task goes in before its checklist items, which refer to its id.
        ctx_.insert(record);
        if (row.checklist == noChecklist)
            return;
        // The index is valid for the texts because seedTasks has already compared the number of
        // checklists with checklistDone. What remains to check is the number of titles in this
        // one, which must be three.
        const QStringList& titles = texts_.checklists.at(row.checklist);
        const auto& done = checklistDone.at(std::size_t(row.checklist));
        matched(done, titles, "checklists");
        for (qsizetype position = 0; position < titles.size(); ++position)
            ctx_.insert(LocalChecklistItemRecord{drawId(), record.id, titles.at(position),
                                                 done.at(std::size_t(position)), position});
    }

    void seedTasks()
    {
        // Compares the number of checklists before any task is seeded; task() relies on it when it
        // reads one by index.
        matched(checklistDone, texts_.checklists, "checklists");
        tasks(fixedProjectTasks, texts_.fixedProjectTasks, fixedProjectTaskAge, "fixed project tasks");
        tasks(fixedPersonalTasks, texts_.fixedPersonalTasks, fixedPersonalTaskAge, "fixed personal tasks");
        tasks(generatedProjectTasks, texts_.generatedProjectTasks, generatedProjectTaskAge, "generated project tasks");
        tasks(generatedPersonalTasks, texts_.generatedPersonalTasks, generatedPersonalTaskAge,
              "generated personal tasks");
    }

    // Scope and project id both come from the row's project column, so one method serves project
    // and personal notes.
    void note(const NoteRow& row, const QString& body)
    {
        const std::optional<QUuid> projectId = projectAt(row.project);
        ctx_.insert(LocalNoteRecord{idOf(row.id), scopeText(projectId), std::nullopt, projectId, body,
                                    date(row.createdDays), date(-1)});
    }

    void seedNotes()
    {
        matched(fixedProjectNotes, texts_.fixedProjectNotes, "fixed notes");
        for (std::size_t i = 0; i < fixedProjectNotes.size(); ++i)
            note(fixedProjectNotes[i], texts_.fixedProjectNotes.at(qsizetype(i)));
        matched(generatedNotes, texts_.generatedNotes, "generated notes");
        for (std::size_t i = 0; i < generatedNotes.size(); ++i)
            note(generatedNotes[i], texts_.generatedNotes.at(qsizetype(i)));
        // Comes last, so its fixed id has no effect on the ids drawn for the generated notes.
        note(personalNote, texts_.personalNote);
    }

    // The description and creation day are shared by the whole table, while firstPosition lets a
    // second table continue the numbering of the first.
    template <std::size_t N>
    void roadmapItems(const std::array<RoadmapRow, N>& rows, const QStringList& titles, qint64 firstPosition,
                      const QString& description, int createdDays, const char* what)
    {
        matched(rows, titles, what);
        for (std::size_t i = 0; i < N; ++i) {
            const RoadmapRow& row = rows[i];
            // The project id is dereferenced directly, which holds because the roadmap tables
            // contain no personal row.
            ctx_.insert(LocalRoadmapItemRecord{idOf(row.id), *projectAt(row.project), wireString(row.kind),
                                               titles.at(qsizetype(i)), description, wireString(row.status),
                                               firstPosition + qint64(i), day(row.startDays), day(row.targetDays),
                                               row.progress, date(createdDays), date(-1), std::nullopt});
        }
    }

    void seedRoadmap()
    {
        // Starts at position 0 and is created 8 days back, against 12 for the generated history
        // that follows.
        roadmapItems(fixedRoadmapItems, texts_.fixedRoadmapItems, 0,
                     u"Tracked product delivery milestone for the demo workspace."_s, -8, "fixed roadmap items");
        // Positions go on across the whole store, after the fixed items.
        roadmapItems(generatedRoadmapItems, texts_.generatedRoadmapItems, qint64(fixedRoadmapItems.size()),
                     u"Product delivery roadmap history."_s, -12, "generated roadmap items");
    }

    // Stores the client company and then its link to the primary project. The company goes first
    // because the link refers to it, and both use the same two dates.
    void seedClient()
    {
        ctx_.insert(LocalCompanyRecord{
            clientId_, wireString(YCompanyType::client), texts_.clientName, texts_.clientWebsiteUrl,
            u"Pilot customer for the mobile app, public website and customer portal rollout."_s, date(-30), date(-1),
            std::nullopt});
        ctx_.insert(LocalProjectCompanyRecord{QUuid::fromString(QStringView(clientLinkId)),
                                              MarketingDemoContent::primaryProjectId(), clientId_, date(-30), date(-1),
                                              std::nullopt});
    }

    // Seeds one table of entries. A personal row gets the personal scope and an empty project id,
    // and the day column sets both the booking day and the creation moment.
    template <std::size_t N>
    void financeRecords(const std::array<FinanceRow, N>& rows, const QStringList& titles, const char* what)
    {
        matched(rows, titles, what);
        for (std::size_t i = 0; i < N; ++i) {
            const FinanceRow& row = rows[i];
            const std::optional<QUuid> projectId = projectAt(row.project);
            ctx_.insert(LocalFinanceRecordRecord{idOf(row.id), scopeText(projectId), projectId, wireString(row.type),
                                                 titles.at(qsizetype(i)), row.amountMinor, currency(), day(row.days),
                                                 std::nullopt, date(row.days), date(-1), std::nullopt});
        }
    }

    void seedFinance()
    {
        financeRecords(fixedFinanceRecords, texts_.fixedFinanceRecords, "fixed finance records");
        financeRecords(generatedFinanceRecords, texts_.generatedFinanceRecords, "generated finance records");
    }

    // The fixed and the generated subscriptions differ in their start, creation and notes.
    struct SubscriptionKind {
        // Becomes the start day of the subscription and also the day from which its first price
        // holds.
        int startedDays;
        // Separate from the start: a fixed subscription began 90 days ago but was entered 45 days
        // ago.
        int createdDays;
        QString notes;
    };

    // Stores two records per row, the subscription and its first price. Both take their amount
    // from the row and share the creation moment, so the price history agrees with the
    // subscription from the beginning.
    template <std::size_t N>
    void subscriptions(const std::array<SubscriptionRow, N>& rows, const QList<DemoTexts::Service>& texts,
                       const SubscriptionKind& kind, const char* what)
    {
        matched(rows, texts, what);
        for (std::size_t i = 0; i < N; ++i) {
            const SubscriptionRow& row = rows[i];
            const DemoTexts::Service& text = texts.at(qsizetype(i));
            const std::optional<QUuid> projectId = projectAt(row.project);
            // Kept in a variable because the price record needs its id, start day and creation
            // moment. The start day is set here for each row, which is what allows it to be
            // dereferenced below.
            const LocalSubscriptionRecord record{idOf(row.id),
                                                 scopeText(projectId),
                                                 projectId,
                                                 text.name,
                                                 text.provider,
                                                 wireString(YSubscriptionStatus::active),
                                                 wireString(YSubscriptionBillingInterval::monthly),
                                                 1,
                                                 row.amountMinor,
                                                 currency(),
                                                 day(row.nextDays),
                                                 day(kind.startedDays),
                                                 std::nullopt,
                                                 kind.notes,
                                                 date(kind.createdDays),
                                                 date(-1),
                                                 std::nullopt};
            ctx_.insert(record);
            // Its first price, from the day it started; a new id even for a subscription with a fixed one.
            ctx_.insert(LocalSubscriptionPriceRecord{drawId(), record.id, row.amountMinor, currency(),
                                                     *record.startedOn, record.createdAt, date(-1), std::nullopt});
        }
    }

    void seedSubscriptions()
    {
        subscriptions(fixedSubscriptions, texts_.fixedSubscriptions, {-90, -45, u"Demo subscription."_s},
                      "fixed subscriptions");
        subscriptions(generatedSubscriptions, texts_.generatedSubscriptions,
                      {-120, -70, u"Active demo subscription."_s}, "generated subscriptions");
    }

    // Seeds one table of vault entries. Notes and details are shared by the table, and the client
    // company is filled in just for entries of the primary project.
    template <std::size_t N>
    void vaultRecords(const std::array<VaultRow, N>& rows, const QList<DemoTexts::Asset>& texts, const QString& notes,
                      const QMap<QString, QString>& details, int createdDays, const char* what)
    {
        matched(rows, texts, what);
        for (std::size_t i = 0; i < N; ++i) {
            const VaultRow& row = rows[i];
            const DemoTexts::Asset& text = texts.at(qsizetype(i));
            // Empty for a personal row. An empty id compares unequal to the primary project's, so
            // personal entries get no company.
            const std::optional<QUuid> projectId = projectAt(row.project);
            // The client is linked to the primary project, and so are that project's records.
            const std::optional<QUuid> companyId = projectId == MarketingDemoContent::primaryProjectId()
                ? std::optional<QUuid>(clientId_)
                : std::nullopt;
            ctx_.insert(LocalVaultRecordRecord{idOf(row.id), scopeText(projectId), projectId, companyId,
                                               std::nullopt, std::nullopt, wireString(row.type), text.name,
                                               text.provider, text.url, day(row.renewsDays), notes, details,
                                               date(createdDays), date(-1), std::nullopt});
        }
    }

    void seedVault()
    {
        // The account's display name appears as owner in the details of both tables and in the
        // notes of the generated ones, so changing it in the data file changes it in all those
        // places.
        const QString& owner = texts_.accountDisplayName;
        vaultRecords(fixedVaultRecords, texts_.fixedVaultRecords, u"Active project asset for the demo workspace."_s,
                     {{u"owner"_s, owner}, {u"status"_s, u"Active"_s}}, -21, "fixed vault records");
        vaultRecords(generatedVaultRecords, texts_.generatedVaultRecords,
                     u"Owned by "_s + owner + u". Active project asset for delivery tracking."_s,
                     {{u"owner"_s, owner}, {u"status"_s, u"Active"_s}, {u"review"_s, u"Quarterly"_s}}, -50,
                     "generated vault records");
    }

    // Writes each document through the folder and stores a record that points to it. The write
    // comes first because it returns the path the record needs.
    template <std::size_t N>
    void documents(const std::array<DocumentRow, N>& rows, const QList<DemoTexts::Document>& texts, const char* what)
    {
        matched(rows, texts, what);
        for (std::size_t i = 0; i < N; ++i) {
            const DocumentRow& row = rows[i];
            const DemoTexts::Document& text = texts.at(qsizetype(i));
            const std::optional<QUuid> projectId = projectAt(row.project);
            // Taken once and used for both the file and the record; a second call would draw a
            // different id for a generated row and part the two.
            const QUuid id = idOf(row.id);
            // The stored size is that of these UTF-8 bytes and not the number of characters: an
            // accented letter such as é counts as two.
            const QByteArray bytes = text.text.toUtf8();
            const QString path = documents_.write(
                projectId ? DocumentContext::project(*projectId) : DocumentContext::personal(), id, text.name, bytes);
            // Documents carry the present moment and not a day moved back from today like the
            // other records. The clock is read twice for each document, so a clock that advances
            // with each reading gives two different times.
            const QDateTime created = clock_.now();
            const QDateTime updated = clock_.now();
            ctx_.insert(LocalDocumentRecord{id, scopeText(projectId), projectId, text.name,
                                            QString::fromUtf16(row.mimeType), bytes.size(), path, created, updated,
                                            std::nullopt});
        }
    }

    void seedDocuments()
    {
        documents(fixedDocuments, texts_.fixedDocuments, "fixed documents");
        documents(generatedDocuments, texts_.generatedDocuments, "generated documents");
    }

    // The one currency of the finance records, the subscriptions and their prices.
    static QString currency() { return u"USD"_s; }

    // The references must outlive the object, which holds here because it is a temporary that runs
    // and ends inside the record work.
    LocalStoreContext& ctx_;
    DemoDocumentFolder& documents_;
    const DemoTexts& texts_;
    const Clock& clock_;
    const QDateTime now_;
    const QTimeZone zone_;
    const QDate today_;
    // Called for each record without a fixed id. It has to return a different id each time, since
    // the results serve as record ids.
    std::function<QUuid()> newId_;
    const QUuid clientId_;
    // Project id, then label, then category id. Filled by seedCategories and only read afterwards.
    QHash<QUuid, QHash<QString, QUuid>> projectCategories_;
    QHash<QString, QUuid> personalCategories_;
    QHash<int, QDateTime> dates_;
};

} // namespace

// Checks and loading come first, so a wrong scope, a missing data folder or a faulty data file
// throws before any record is deleted.
void DemoWorkspace::prepare(LocalProjectDataStore& store, const DemoWorkspaceOptions& options)
{
    // Guards against emptying another workspace: the clearing below deletes whole tables of
    // whatever store it is given.
    if (store.dataScopeKey() != MarketingDemoMode::localScopeKey())
        throw DemoWorkspaceError(u"The demo workspace can only be prepared in the demo's own data scope."_s);
    const QString scopeDirectory = LocalDataScope::defaultDirectory(store.dataScopeKey());
    // Without a folder there would be nowhere to write the documents, so this stops before the old
    // records are cleared.
    if (scopeDirectory.isEmpty())
        throw DemoWorkspaceError(u"No data folder is set up for the demo workspace."_s);
    const DemoTexts& texts = DemoTexts::shared();

    // The project ids and the account are set through static calls, apart from the store, and
    // before the record work starts.
    LocalDemoAccess::setDemoProjectIds(MarketingDemoContent::projectIds());
    LocalDemoTeam::setAccount({MarketingDemoContent::userId(), texts.accountEmail, texts.accountDisplayName});

    // Clock, zone and id source can each be replaced through the options, which makes the seeded
    // content repeatable. Whatever is left out falls back to the current clock, the person's zone
    // and random ids.
    const Clock& clock = options.clock ? *options.clock : Clock::current();
    const QTimeZone zone = options.zone.value_or(PersonTimeZone::current());
    const std::function<QUuid()> newId = options.newId ? options.newId : [] { return QUuid::createUuid(); };
    // The workspace is written anew at every start, so its commit need not wait for the disk.
    store.performRecordWork(
        [&](LocalStoreContext& ctx) {
            DemoDocumentFolder documents(ctx, scopeDirectory);
            // Must come before the seeding: records with fixed ids would otherwise meet the ones
            // left from the previous start.
            clearDemoRecords(ctx);
            Seeding(ctx, documents, texts, clock, zone, newId).run();
        },
        LocalProjectDataStore::CommitDurability::rebuiltAtStart);
}

} // namespace yorvane
