/*
 * Decodes the backend's export of a cloud project and converts it into the snapshot that a local
 * import takes. fromJson reads the wire form, and toSnapshot then converts it as a whole: one
 * record with an unreadable id, required time or enum value makes the entire result empty.
 * Checklist items and completions arrive as flat lists, so they are grouped by task in a Context
 * before the tasks are converted, and any group whose task is missing is refused afterwards.
 * Records that belong to the project take its id from the Context rather than from their own
 * fields.
 */
#include "store/cloud_project_to_local_export_response_dto.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "model/currency_code.h"
#include "model/wire_enum.h"
#include "store/wire/backend_values.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace yorvane {

using Dto = CloudProjectToLocalExportResponseDTO;
using Body = LocalProjectToCloudImportBody;

namespace {

// Standard base64 only: the RFC 4648 alphabet, padding to a multiple of four, nothing else (no line breaks).
std::optional<QByteArray> strictBase64(const QString& text)
{
    // Whole groups of four characters are required, so unpadded text is refused here. An empty
    // text passes and decodes to no bytes.
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // In "QQ==" the signs stand at 2 and 3, within the last two places; in "Q===" the first
        // stands at 1 and is refused.
        if (c == u'=') {
            // Padding only at the end, at most two.
            if (i < text.size() - 2)
                return std::nullopt;
            ++padding;
            continue;
        }
        const bool alphabet =
            (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/';
        // A letter after padding is refused too: "QQ=Q" passes the position test at 2 and fails
        // here at 3.
        if (!alphabet || padding > 0)
            return std::nullopt;
    }
    // Only ASCII characters are left at this point, so toLatin1 loses nothing. The decoder still
    // aborts on an error instead of skipping what it cannot read.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// The times every record needs; either one unreadable fails the record.
bool readTimes(const QString& created, const QString& updated, QDateTime& createdAt, QDateTime& updatedAt)
{
    const std::optional<QDateTime> c = BackendDate::parse(QStringView(created));
    const std::optional<QDateTime> u = BackendDate::parse(QStringView(updated));
    if (!c || !u)
        return false;
    // Both outputs are written only once both texts have been parsed, so a failure leaves them as
    // they were.
    createdAt = *c;
    updatedAt = *u;
    return true;
}

// Qt's own hash of a UUID folds its fields with XOR, so ids that differ only in a few middle digits (ids made
// in sequence) all land in one bucket; this hashes all 128 bits.
struct IdHash {
    // Hashing the raw bytes agrees with equality because a QUuid is 16 bytes without padding:
    // equal ids have equal bytes.
    size_t operator()(const QUuid& id) const noexcept { return qHashBits(&id, sizeof id); }
};

// Working values of one conversion.
struct Context {
    // Set from the export's project before any record is converted.
    QUuid projectId;
    // Both maps must be complete before the first convertTask call, which reads them and does not
    // wait for later entries.
    std::unordered_map<QUuid, QList<YChecklistItem>, IdHash> checklistByTask;
    std::unordered_map<QUuid, QList<YTaskCompletion>, IdHash> completionsByTask;
};

// Returns a copy, and an empty list for an id that was never filed: a task without items or
// completions is ordinary, not an error.
template <class T> QList<T> filedUnder(const std::unordered_map<QUuid, QList<T>, IdHash>& map, const QUuid& id)
{
    const auto found = map.find(id);
    return found == map.end() ? QList<T>() : found->second;
}

// Builds a task together with its sorted checklist and completions. An unreadable id, status or
// time fails it; an absent or unreadable category or due time does not.
std::optional<YTask> convertTask(const Body::TaskBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<YTaskStatus> status = fromWireString<YTaskStatus>(body.status);
    if (!id || !status)
        return std::nullopt;
    YTask task;
    if (!readTimes(body.createdAt, body.updatedAt, task.createdAt, task.updatedAt))
        return std::nullopt;
    task.id = *id;
    task.scope = YTaskScope::project;
    task.projectId = context.projectId;
    task.categoryId = ids::parse(body.categoryId);
    task.title = body.title;
    task.description = body.description;
    task.status = *status;
    task.position = body.position;
    task.dueAt = BackendDate::parse(body.dueAt);
    // An empty rule is no rule: keeping "" would make the local import reject a task that does not repeat.
    if (body.recurrence && !body.recurrence->isEmpty())
        task.recurrence = body.recurrence;

    // Works on a copy, so moving the items out below leaves the list in the context untouched.
    task.checklistItems = filedUnder(context.checklistByTask, task.id);
    // The upper-case id text is the tie-break: computed once per item rather than per comparison.
    QList<std::pair<QString, YChecklistItem>> keyed;
    keyed.reserve(task.checklistItems.size());
    for (YChecklistItem& item : task.checklistItems)
        keyed.append({ids::upper(item.id), std::move(item)});
    // Orders by position, then by id text: items B at 2, C at 1 and A at 1 come out as A, C, B.
    // The result therefore does not depend on the order in which the backend listed them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.position != b.second.position)
            return a.second.position < b.second.position;
        return a.first < b.first;
    });
    // The earlier loop moved the items out but left their slots, so the list still has the same
    // size and can be filled by index.
    for (qsizetype i = 0; i < keyed.size(); ++i)
        task.checklistItems[i] = std::move(keyed[i].second);

    task.completions = filedUnder(context.completionsByTask, task.id);
    // Completions with the same date keep the order they had in the export, since the sort is
    // stable.
    std::stable_sort(task.completions.begin(), task.completions.end(),
        [](const YTaskCompletion& a, const YTaskCompletion& b) { return a.occurrenceDate < b.occurrenceDate; });
    return task;
}

// Keeps only the link that fits the note's scope: a task id for a task note, the moved project's
// id for a project note, and neither for another scope.
std::optional<YNote> convertNote(const Body::NoteBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<YNoteScope> scope = fromWireString<YNoteScope>(body.scope);
    if (!id || !scope)
        return std::nullopt;
    YNote note;
    if (!readTimes(body.createdAt, body.updatedAt, note.createdAt, note.updatedAt))
        return std::nullopt;
    note.id = *id;
    note.scope = *scope;
    if (*scope == YNoteScope::task)
        note.taskId = ids::parse(body.taskId);
    // The note's own project id is not read: it belongs to the project being moved.
    if (*scope == YNoteScope::project)
        note.projectId = context.projectId;
    note.title = body.title;
    note.body = body.body;
    // The body is taken over unchanged and marked as Markdown; no format is read from the export.
    note.bodyFormat = YNoteBodyFormat::markdown;
    note.categoryId = ids::parse(body.categoryId);
    // A note without the flag counts as not pinned.
    note.pinned = body.pinned.value_or(false);
    note.position = body.position;
    // The source is derived from the scope, as no source is read from the export.
    note.source = defaultNoteSource(*scope);
    note.createdByUserId = body.createdByUserId;
    note.updatedByUserId = body.updatedByUserId;
    // Author and last editor are optional; without them the note keeps its defaults and still
    // converts.
    if (body.author)
        note.author = body.author->toModel();
    if (body.updatedBy)
        note.updatedBy = body.updatedBy->toModel();
    return note;
}

// Scope and project id are set from the project being moved, whatever the record itself says.
std::optional<YFinanceRecord> convertFinanceRecord(const Body::FinanceRecordBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<YFinanceRecordType> type = fromWireString<YFinanceRecordType>(body.type);
    if (!id || !type)
        return std::nullopt;
    YFinanceRecord record;
    if (!readTimes(body.createdAt, body.updatedAt, record.createdAt, record.updatedAt))
        return std::nullopt;
    record.id = *id;
    record.scope = YTaskScope::project;
    record.projectId = context.projectId;
    record.type = *type;
    record.title = body.title;
    record.amountMinor = body.amountMinor;
    record.currency = CurrencyCode::upperCased(body.currency);
    record.occurredOn = body.occurredOn;
    record.notes = body.notes;
    return record;
}

std::optional<YSubscription> convertSubscription(const Body::SubscriptionBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<YSubscriptionStatus> status = fromWireString<YSubscriptionStatus>(body.status);
    const std::optional<YSubscriptionBillingInterval> interval =
        fromWireString<YSubscriptionBillingInterval>(body.billingInterval);
    // Both enum values must be known: a subscription with a readable status and an unknown billing
    // interval fails, and the whole export with it.
    if (!id || !status || !interval)
        return std::nullopt;
    YSubscription s;
    if (!readTimes(body.createdAt, body.updatedAt, s.createdAt, s.updatedAt))
        return std::nullopt;
    s.id = *id;
    s.scope = YTaskScope::project;
    s.projectId = context.projectId;
    s.name = body.name;
    s.providerName = body.providerName;
    s.status = *status;
    s.billingInterval = *interval;
    s.billingIntervalCount = body.billingIntervalCount;
    s.currentAmountMinor = body.currentAmountMinor;
    s.currency = CurrencyCode::upperCased(body.currency);
    s.nextBillingOn = body.nextBillingOn;
    s.startedOn = body.startedOn;
    s.canceledOn = body.canceledOn;
    s.notes = body.notes;
    return s;
}

// Needs no Context, because a price is tied to its subscription by id and carries no project id of
// its own.
std::optional<YSubscriptionPrice> convertPrice(const Body::SubscriptionPriceBody& body)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<QUuid> subscriptionId = ids::parse(body.subscriptionId);
    if (!id || !subscriptionId)
        return std::nullopt;
    YSubscriptionPrice price;
    if (!readTimes(body.createdAt, body.updatedAt, price.createdAt, price.updatedAt))
        return std::nullopt;
    price.id = *id;
    price.subscriptionId = *subscriptionId;
    price.amountMinor = body.amountMinor;
    price.currency = CurrencyCode::upperCased(body.currency);
    price.effectiveFrom = body.effectiveFrom;
    return price;
}

std::optional<YSubscriptionPaymentOccurrence> convertOccurrence(const Body::SubscriptionPaymentOccurrenceBody& body)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<QUuid> subscriptionId = ids::parse(body.subscriptionId);
    const std::optional<YSubscriptionPaymentOccurrenceStatus> status =
        fromWireString<YSubscriptionPaymentOccurrenceStatus>(body.status);
    if (!id || !subscriptionId || !status)
        return std::nullopt;
    YSubscriptionPaymentOccurrence o;
    if (!readTimes(body.createdAt, body.updatedAt, o.createdAt, o.updatedAt))
        return std::nullopt;
    o.id = *id;
    o.subscriptionId = *subscriptionId;
    // The subscription id is required above, but the link to a finance record is optional: absent
    // or unreadable, it does not fail the occurrence.
    o.financeRecordId = ids::parse(body.financeRecordId);
    o.dueOn = body.dueOn;
    o.status = *status;
    o.amountMinor = body.amountMinor;
    o.currency = CurrencyCode::upperCased(body.currency);
    o.paidOn = body.paidOn;
    o.notes = body.notes;
    return o;
}

// Sets no project on the company; what ties it to the project is the separate link from
// convertLink.
std::optional<YCompany> convertCompany(const Body::CompanyBody& body)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<YCompanyType> type = fromWireString<YCompanyType>(body.type);
    if (!id || !type)
        return std::nullopt;
    YCompany c;
    if (!readTimes(body.createdAt, body.updatedAt, c.createdAt, c.updatedAt))
        return std::nullopt;
    c.id = *id;
    c.type = *type;
    c.name = body.name;
    c.websiteUrl = body.websiteUrl;
    c.notes = body.notes;
    return c;
}

std::optional<YProjectCompanyLink> convertLink(const Body::ProjectCompanyBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<QUuid> companyId = ids::parse(body.companyId);
    if (!id || !companyId)
        return std::nullopt;
    YProjectCompanyLink link;
    if (!readTimes(body.createdAt, body.updatedAt, link.createdAt, link.updatedAt))
        return std::nullopt;
    link.id = *id;
    // The link always points to the moved project, and only the company end is read from the
    // export.
    link.projectId = context.projectId;
    link.companyId = *companyId;
    return link;
}

std::optional<YVaultRecord> convertVaultRecord(const Body::VaultRecordBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<YVaultRecordType> type = fromWireString<YVaultRecordType>(body.type);
    if (!id || !type)
        return std::nullopt;
    YVaultRecord r;
    if (!readTimes(body.createdAt, body.updatedAt, r.createdAt, r.updatedAt))
        return std::nullopt;
    r.id = *id;
    r.scope = YTaskScope::project;
    r.projectId = context.projectId;
    // These three links are optional, so an absent or unreadable id does not fail the record,
    // unlike its own id.
    r.companyId = ids::parse(body.companyId);
    r.financeRecordId = ids::parse(body.financeRecordId);
    r.subscriptionId = ids::parse(body.subscriptionId);
    r.type = *type;
    r.name = body.name;
    r.provider = body.provider;
    r.url = body.url;
    r.renewsAt = body.renewsAt;
    // The reminder is computed from the renewal day and not read from the export; a record without
    // a renewal day gets none.
    if (body.renewsAt)
        r.renewalReminderOn = Dto::reminderDate(*body.renewsAt);
    r.notes = body.notes;
    r.details = body.details;
    return r;
}

// The local import's sentence for the first checklist item or completion whose task is not in the export.
std::optional<QString> danglingTaskReference(const QList<YTask>& tasks, const Context& context)
{
    // Grouping hides orphans from convertTask, which only asks for the ids of tasks that exist, so
    // the groups are checked against the tasks here. Collecting the ids in a set first keeps this
    // to one lookup per group.
    std::unordered_set<QUuid, IdHash> taskIds;
    taskIds.reserve(size_t(tasks.size()));
    for (const YTask& task : tasks)
        taskIds.insert(task.id);
    // The map has no fixed order, but that does not affect the outcome: the sentence names no id.
    // With orphans of both kinds, the checklist sentence wins because this loop runs first.
    for (const auto& [taskId, items] : context.checklistByTask) {
        if (!taskIds.contains(taskId))
            return u"Snapshot checklist item references an unknown task."_s;
    }
    for (const auto& [taskId, completions] : context.completionsByTask) {
        if (!taskIds.contains(taskId))
            return u"Snapshot completion references an unknown task."_s;
    }
    return std::nullopt;
}

// Converts every record of a list; one failure fails the whole list.
template <class Record, class Value, class Convert>
bool convertAll(const QList<Record>& bodies, QList<Value>& out, Convert convert)
{
    out.reserve(bodies.size());
    for (const Record& body : bodies) {
        std::optional<Value> value = convert(body);
        // On failure `out` keeps the values converted so far, so the caller must drop it;
        // toSnapshot does so by returning nothing.
        if (!value)
            return false;
        out.append(std::move(*value));
    }
    return true;
}

} // namespace

// --- Decoding -------------------------------------------------------------------------------------------------

Dto Dto::fromJson(const QJsonObject& object)
{
    Dto dto;
    // A missing snapshot throws, whereas missing warnings are allowed and become an empty list in
    // toSnapshot.
    dto.snapshot = json::required<LocalProjectToCloudImportBody>(object, u"snapshot"_s);
    dto.warnings = json::optional<QList<QString>>(object, u"warnings"_s);
    return dto;
}

// --- Conversion -----------------------------------------------------------------------------------------------

std::optional<Dto::Result> Dto::toSnapshot(QString* refusal) const
{
    // Converts in an order that matters: the project's id first, then the groups by task, then the
    // records that use them, and last the check for orphans. Nothing is handed out until all of it
    // has succeeded.
    const Body::ProjectBody& p = snapshot.project;
    const std::optional<QUuid> projectId = ids::parse(p.id);
    if (!projectId)
        return std::nullopt;
    const std::optional<YProjectStatus> status = fromWireString<YProjectStatus>(p.status);
    if (!status)
        return std::nullopt;
    Result result;
    LocalProjectExportSnapshot& out = result.snapshot;
    // The two times go straight into the result's project, whose other fields are filled at the
    // end.
    if (!readTimes(p.createdAt, p.updatedAt, out.project.createdAt, out.project.updatedAt))
        return std::nullopt;
    // An absent icon is fine, but one that is present and not strict base64 fails the export
    // rather than being dropped.
    if (p.iconBase64) {
        out.iconData = strictBase64(*p.iconBase64);
        if (!out.iconData)
            return std::nullopt;
    }

    Context context;
    context.projectId = *projectId;

    out.categories.reserve(snapshot.categories.size());
    for (const Body::CategoryBody& body : snapshot.categories) {
        const std::optional<QUuid> id = ids::parse(body.id);
        if (!id)
            return std::nullopt;
        YTaskCategory category;
        category.id = *id;
        category.label = body.label;
        out.categories.append(std::move(category));
    }

    for (const Body::ChecklistItemBody& body : snapshot.checklistItems) {
        const std::optional<QUuid> id = ids::parse(body.id);
        const std::optional<QUuid> taskId = ids::parse(body.taskId);
        if (!id || !taskId)
            return std::nullopt;
        // The first item of a task creates its list, and later ones are appended to it.
        context.checklistByTask[*taskId].append(YChecklistItem{*id, *taskId, body.title, body.done, body.position});
    }

    for (const Body::TaskCompletionBody& body : snapshot.taskCompletions) {
        const std::optional<QUuid> taskId = ids::parse(body.taskId);
        if (!taskId)
            return std::nullopt;
        context.completionsByTask[*taskId].append(YTaskCompletion{*taskId, body.occurrenceDate});
    }

    // Stops at the first list that fails, leaving the later ones empty. The lambdas hand over the
    // shared context; converters that need none are passed directly.
    const bool converted =
        convertAll(snapshot.tasks, out.tasks, [&](const Body::TaskBody& b) { return convertTask(b, context); })
        && convertAll(snapshot.notes, out.notes, [&](const Body::NoteBody& b) { return convertNote(b, context); })
        && convertAll(snapshot.financeRecords, out.financeRecords,
            [&](const Body::FinanceRecordBody& b) { return convertFinanceRecord(b, context); })
        && convertAll(snapshot.subscriptions, out.subscriptions,
            [&](const Body::SubscriptionBody& b) { return convertSubscription(b, context); })
        && convertAll(snapshot.subscriptionPrices, out.subscriptionPrices, convertPrice)
        && convertAll(snapshot.subscriptionPaymentOccurrences, out.subscriptionPaymentOccurrences, convertOccurrence)
        && convertAll(snapshot.companies, out.companies, convertCompany)
        && convertAll(snapshot.projectCompanies, out.projectCompanies,
            [&](const Body::ProjectCompanyBody& b) { return convertLink(b, context); })
        && convertAll(snapshot.vaultRecords, out.vaultRecords,
            [&](const Body::VaultRecordBody& b) { return convertVaultRecord(b, context); });
    if (!converted)
        return std::nullopt;
    // Must follow the conversion, as it compares the groups with out.tasks. This is the only
    // failure that fills `refusal`, which exportCloudProject adds to its error message; the others
    // leave it untouched.
    if (const std::optional<QString> dangling = danglingTaskReference(out.tasks, context)) {
        if (refusal)
            *refusal = *dangling;
        return std::nullopt;
    }

    // The fields are set one by one because out.project already holds the two times; assigning a
    // new project would lose them.
    out.project.id = *projectId;
    out.project.name = p.name;
    // The snapshot describes the copy on this computer, so the mode is local although the data
    // came from the cloud.
    out.project.mode = ProjectMode::local;
    out.project.status = *status;
    // Unlike the created and updated times, this one may be absent without failing the export.
    out.project.archivedAt = BackendDate::parse(p.archivedAt);
    // Derived from the decoded icon, so the flag and the data cannot disagree.
    out.project.hasCustomIcon = out.iconData.has_value();
    out.project.access = std::nullopt;

    result.warnings = warnings.value_or(QStringList());
    return result;
}

// Ten days before the given day: a renewal on 15 March gives a reminder on 5 March.
std::optional<QString> Dto::reminderDate(QStringView day) { return days::addDays(day, -10); }

// Tells the backend which local project now holds the data; the cloud project itself is named in
// the request path.
QJsonObject CloudProjectToLocalCompleteBody::toJson() const
{
    return {{u"localProjectId"_s, ids::lower(localProjectId)}};
}

} // namespace yorvane
