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

using namespace Qt::StringLiterals;

namespace yorvane {

using Dto = CloudProjectToLocalExportResponseDTO;

namespace {

QString req(const QJsonObject& o, const QString& key) { return json::required<QString>(o, key); }
std::optional<QString> opt(const QJsonObject& o, const QString& key) { return json::optional<QString>(o, key); }
qint64 reqInt(const QJsonObject& o, const QString& key) { return json::required<qint64>(o, key); }

template <class T> std::optional<QList<T>> optList(const QJsonObject& o, const QString& key)
{
    return json::optional<QList<T>>(o, key);
}

std::optional<QUuid> optionalId(const std::optional<QString>& text) { return text ? ids::parse(*text) : std::nullopt; }

// Standard base64 only: the RFC 4648 alphabet, padding to a multiple of four, nothing else (no line breaks).
std::optional<QByteArray> strictBase64(const QString& text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'=') {
            // Padding only at the end, at most two.
            if (i < text.size() - 2)
                return std::nullopt;
            ++padding;
            continue;
        }
        const bool alphabet =
            (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/';
        if (!alphabet || padding > 0)
            return std::nullopt;
    }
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
    createdAt = *c;
    updatedAt = *u;
    return true;
}

// Qt's own hash of a UUID folds its fields with XOR, so ids that differ only in a few middle digits (ids made
// in sequence) all land in one bucket; this hashes all 128 bits.
struct IdHash {
    size_t operator()(const QUuid& id) const noexcept { return qHashBits(&id, sizeof id); }
};

// Working values of one conversion.
struct Context {
    QUuid projectId;
    std::unordered_map<QUuid, QList<YChecklistItem>, IdHash> checklistByTask;
    std::unordered_map<QUuid, QList<YTaskCompletion>, IdHash> completionsByTask;
};

template <class T> QList<T> filedUnder(const std::unordered_map<QUuid, QList<T>, IdHash>& map, const QUuid& id)
{
    const auto found = map.find(id);
    return found == map.end() ? QList<T>() : found->second;
}

std::optional<YTask> convertTask(const Dto::TaskBody& body, const Context& context)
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
    task.categoryId = optionalId(body.categoryId);
    task.title = body.title;
    task.description = body.description;
    task.status = *status;
    task.position = body.position;
    task.dueAt = BackendDate::parse(body.dueAt);
    // An empty rule is no rule: keeping "" would make the local import reject a task that does not repeat.
    if (body.recurrence && !body.recurrence->isEmpty())
        task.recurrence = body.recurrence;

    task.checklistItems = filedUnder(context.checklistByTask, task.id);
    // The upper-case id text is the tie-break: computed once per item rather than per comparison.
    QList<std::pair<QString, YChecklistItem>> keyed;
    keyed.reserve(task.checklistItems.size());
    for (YChecklistItem& item : task.checklistItems)
        keyed.append({ids::upper(item.id), std::move(item)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.position != b.second.position)
            return a.second.position < b.second.position;
        return a.first < b.first;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        task.checklistItems[i] = std::move(keyed[i].second);

    task.completions = filedUnder(context.completionsByTask, task.id);
    std::stable_sort(task.completions.begin(), task.completions.end(),
        [](const YTaskCompletion& a, const YTaskCompletion& b) { return a.occurrenceDate < b.occurrenceDate; });
    return task;
}

std::optional<YNote> convertNote(const Dto::NoteBody& body, const Context& context)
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
        note.taskId = optionalId(body.taskId);
    // The note's own project id is not read: it belongs to the project being moved.
    if (*scope == YNoteScope::project)
        note.projectId = context.projectId;
    note.title = body.title;
    note.body = body.body;
    note.bodyFormat = YNoteBodyFormat::markdown;
    note.categoryId = optionalId(body.categoryId);
    note.pinned = body.pinned.value_or(false);
    note.position = body.position;
    switch (*scope) {
    case YNoteScope::task:
        note.source = YNoteSource::task;
        break;
    case YNoteScope::project:
        note.source = YNoteSource::project;
        break;
    case YNoteScope::personal:
        note.source = YNoteSource::personal;
        break;
    }
    note.createdByUserId = body.createdByUserId;
    note.updatedByUserId = body.updatedByUserId;
    if (body.author)
        note.author = body.author->toModel();
    if (body.updatedBy)
        note.updatedBy = body.updatedBy->toModel();
    return note;
}

std::optional<YFinanceRecord> convertFinanceRecord(const Dto::FinanceRecordBody& body, const Context& context)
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
    record.currency = body.currency.toUpper();
    record.occurredOn = body.occurredOn;
    record.notes = body.notes;
    return record;
}

std::optional<YSubscription> convertSubscription(const Dto::SubscriptionBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<YSubscriptionStatus> status = fromWireString<YSubscriptionStatus>(body.status);
    const std::optional<YSubscriptionBillingInterval> interval =
        fromWireString<YSubscriptionBillingInterval>(body.billingInterval);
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
    s.currency = body.currency.toUpper();
    s.nextBillingOn = body.nextBillingOn;
    s.startedOn = body.startedOn;
    s.canceledOn = body.canceledOn;
    s.notes = body.notes;
    return s;
}

std::optional<YSubscriptionPrice> convertPrice(const Dto::SubscriptionPriceBody& body)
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
    price.currency = body.currency.toUpper();
    price.effectiveFrom = body.effectiveFrom;
    return price;
}

std::optional<YSubscriptionPaymentOccurrence> convertOccurrence(const Dto::SubscriptionPaymentOccurrenceBody& body)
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
    o.financeRecordId = optionalId(body.financeRecordId);
    o.dueOn = body.dueOn;
    o.status = *status;
    o.amountMinor = body.amountMinor;
    o.currency = body.currency.toUpper();
    o.paidOn = body.paidOn;
    o.notes = body.notes;
    return o;
}

std::optional<YCompany> convertCompany(const Dto::CompanyBody& body)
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

std::optional<YProjectCompanyLink> convertLink(const Dto::ProjectCompanyBody& body, const Context& context)
{
    const std::optional<QUuid> id = ids::parse(body.id);
    const std::optional<QUuid> companyId = ids::parse(body.companyId);
    if (!id || !companyId)
        return std::nullopt;
    YProjectCompanyLink link;
    if (!readTimes(body.createdAt, body.updatedAt, link.createdAt, link.updatedAt))
        return std::nullopt;
    link.id = *id;
    link.projectId = context.projectId;
    link.companyId = *companyId;
    return link;
}

std::optional<YVaultRecord> convertVaultRecord(const Dto::VaultRecordBody& body, const Context& context)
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
    r.companyId = optionalId(body.companyId);
    r.financeRecordId = optionalId(body.financeRecordId);
    r.subscriptionId = optionalId(body.subscriptionId);
    r.type = *type;
    r.name = body.name;
    r.provider = body.provider;
    r.url = body.url;
    r.renewsAt = body.renewsAt;
    if (body.renewsAt)
        r.renewalReminderOn = Dto::reminderDate(*body.renewsAt);
    r.notes = body.notes;
    r.details = body.details.value_or(QMap<QString, QString>());
    return r;
}

// Converts every record of an optional list (absent = empty); one failure fails the whole list.
template <class Body, class Value, class Convert>
bool convertAll(const std::optional<QList<Body>>& bodies, QList<Value>& out, Convert convert)
{
    if (!bodies)
        return true;
    out.reserve(bodies->size());
    for (const Body& body : *bodies) {
        std::optional<Value> value = convert(body);
        if (!value)
            return false;
        out.append(std::move(*value));
    }
    return true;
}

template <class Body, class Value, class Convert>
bool convertAll(const QList<Body>& bodies, QList<Value>& out, Convert convert)
{
    return convertAll(std::optional<QList<Body>>(bodies), out, convert);
}

} // namespace

// --- Decoding -------------------------------------------------------------------------------------------------

Dto::ProjectBody Dto::ProjectBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), req(o, u"name"_s), req(o, u"status"_s), opt(o, u"archivedAt"_s), opt(o, u"iconBase64"_s),
        req(o, u"createdAt"_s), req(o, u"updatedAt"_s)};
}

Dto::CategoryBody Dto::CategoryBody::fromJson(const QJsonObject& o) { return {req(o, u"id"_s), req(o, u"label"_s)}; }

Dto::TaskBody Dto::TaskBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), opt(o, u"categoryId"_s), req(o, u"title"_s), opt(o, u"description"_s), req(o, u"status"_s),
        reqInt(o, u"position"_s), opt(o, u"dueAt"_s), opt(o, u"recurrence"_s), req(o, u"createdAt"_s),
        req(o, u"updatedAt"_s)};
}

Dto::ChecklistItemBody Dto::ChecklistItemBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), req(o, u"taskId"_s), req(o, u"title"_s), json::required<bool>(o, u"done"_s),
        reqInt(o, u"position"_s)};
}

Dto::TaskCompletionBody Dto::TaskCompletionBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"taskId"_s), req(o, u"occurrenceDate"_s)};
}

Dto::NoteCategoryBody Dto::NoteCategoryBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), req(o, u"name"_s), req(o, u"slug"_s), opt(o, u"icon"_s), opt(o, u"color"_s),
        reqInt(o, u"position"_s), opt(o, u"archivedAt"_s), req(o, u"createdAt"_s), req(o, u"updatedAt"_s)};
}

Dto::NoteBody Dto::NoteBody::fromJson(const QJsonObject& o)
{
    NoteBody n;
    n.id = req(o, u"id"_s);
    n.scope = req(o, u"scope"_s);
    n.taskId = opt(o, u"taskId"_s);
    n.projectId = opt(o, u"projectId"_s);
    n.title = opt(o, u"title"_s);
    n.categoryId = opt(o, u"categoryId"_s);
    n.body = req(o, u"body"_s);
    n.bodyFormat = opt(o, u"bodyFormat"_s);
    n.pinned = json::optional<bool>(o, u"pinned"_s);
    n.position = json::optional<qint64>(o, u"position"_s);
    n.createdAt = req(o, u"createdAt"_s);
    n.updatedAt = req(o, u"updatedAt"_s);
    n.createdByUserId = opt(o, u"createdByUserId"_s);
    n.updatedByUserId = opt(o, u"updatedByUserId"_s);
    n.author = json::optional<NoteUserSummaryDTO>(o, u"author"_s);
    n.updatedBy = json::optional<NoteUserSummaryDTO>(o, u"updatedBy"_s);
    return n;
}

Dto::FinanceRecordBody Dto::FinanceRecordBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), req(o, u"type"_s), req(o, u"title"_s), reqInt(o, u"amountMinor"_s), req(o, u"currency"_s),
        req(o, u"occurredOn"_s), opt(o, u"notes"_s), req(o, u"createdAt"_s), req(o, u"updatedAt"_s)};
}

Dto::SubscriptionBody Dto::SubscriptionBody::fromJson(const QJsonObject& o)
{
    SubscriptionBody s;
    s.id = req(o, u"id"_s);
    s.name = req(o, u"name"_s);
    s.providerName = opt(o, u"providerName"_s);
    s.status = req(o, u"status"_s);
    s.billingInterval = req(o, u"billingInterval"_s);
    s.billingIntervalCount = reqInt(o, u"billingIntervalCount"_s);
    s.currentAmountMinor = reqInt(o, u"currentAmountMinor"_s);
    s.currency = req(o, u"currency"_s);
    s.nextBillingOn = opt(o, u"nextBillingOn"_s);
    s.startedOn = opt(o, u"startedOn"_s);
    s.canceledOn = opt(o, u"canceledOn"_s);
    s.notes = opt(o, u"notes"_s);
    s.createdAt = req(o, u"createdAt"_s);
    s.updatedAt = req(o, u"updatedAt"_s);
    return s;
}

Dto::SubscriptionPriceBody Dto::SubscriptionPriceBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), req(o, u"subscriptionId"_s), reqInt(o, u"amountMinor"_s), req(o, u"currency"_s),
        req(o, u"effectiveFrom"_s), req(o, u"createdAt"_s), req(o, u"updatedAt"_s)};
}

Dto::SubscriptionPaymentOccurrenceBody Dto::SubscriptionPaymentOccurrenceBody::fromJson(const QJsonObject& o)
{
    SubscriptionPaymentOccurrenceBody p;
    p.id = req(o, u"id"_s);
    p.subscriptionId = req(o, u"subscriptionId"_s);
    p.financeRecordId = opt(o, u"financeRecordId"_s);
    p.dueOn = req(o, u"dueOn"_s);
    p.status = req(o, u"status"_s);
    p.amountMinor = reqInt(o, u"amountMinor"_s);
    p.currency = req(o, u"currency"_s);
    p.paidOn = opt(o, u"paidOn"_s);
    p.notes = opt(o, u"notes"_s);
    p.createdAt = req(o, u"createdAt"_s);
    p.updatedAt = req(o, u"updatedAt"_s);
    return p;
}

Dto::CompanyBody Dto::CompanyBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), req(o, u"type"_s), req(o, u"name"_s), opt(o, u"websiteUrl"_s), opt(o, u"notes"_s),
        req(o, u"createdAt"_s), req(o, u"updatedAt"_s)};
}

Dto::ProjectCompanyBody Dto::ProjectCompanyBody::fromJson(const QJsonObject& o)
{
    return {req(o, u"id"_s), req(o, u"companyId"_s), req(o, u"createdAt"_s), req(o, u"updatedAt"_s)};
}

Dto::VaultRecordBody Dto::VaultRecordBody::fromJson(const QJsonObject& o)
{
    VaultRecordBody v;
    v.id = req(o, u"id"_s);
    v.companyId = opt(o, u"companyId"_s);
    v.financeRecordId = opt(o, u"financeRecordId"_s);
    v.subscriptionId = opt(o, u"subscriptionId"_s);
    v.type = req(o, u"type"_s);
    v.name = req(o, u"name"_s);
    v.provider = opt(o, u"provider"_s);
    v.url = opt(o, u"url"_s);
    v.renewsAt = opt(o, u"renewsAt"_s);
    v.notes = opt(o, u"notes"_s);
    if (const std::optional<QJsonObject> details = json::optional<QJsonObject>(o, u"details"_s)) {
        QMap<QString, QString> values;
        for (auto it = details->begin(); it != details->end(); ++it)
            values.insert(it.key(), json::convert<QString>(it.value(), u"details."_s + it.key()));
        v.details = std::move(values);
    }
    v.createdAt = req(o, u"createdAt"_s);
    v.updatedAt = req(o, u"updatedAt"_s);
    return v;
}

Dto::Snapshot Dto::Snapshot::fromJson(const QJsonObject& o)
{
    Snapshot s;
    s.project = json::required<ProjectBody>(o, u"project"_s);
    s.categories = json::required<QList<CategoryBody>>(o, u"categories"_s);
    s.tasks = json::required<QList<TaskBody>>(o, u"tasks"_s);
    s.checklistItems = json::required<QList<ChecklistItemBody>>(o, u"checklistItems"_s);
    s.taskCompletions = json::required<QList<TaskCompletionBody>>(o, u"taskCompletions"_s);
    s.noteCategories = optList<NoteCategoryBody>(o, u"noteCategories"_s);
    s.notes = json::required<QList<NoteBody>>(o, u"notes"_s);
    s.financeRecords = optList<FinanceRecordBody>(o, u"financeRecords"_s);
    s.subscriptions = optList<SubscriptionBody>(o, u"subscriptions"_s);
    s.subscriptionPrices = optList<SubscriptionPriceBody>(o, u"subscriptionPrices"_s);
    s.subscriptionPaymentOccurrences =
        optList<SubscriptionPaymentOccurrenceBody>(o, u"subscriptionPaymentOccurrences"_s);
    s.companies = optList<CompanyBody>(o, u"companies"_s);
    s.projectCompanies = optList<ProjectCompanyBody>(o, u"projectCompanies"_s);
    s.vaultRecords = optList<VaultRecordBody>(o, u"vaultRecords"_s);
    return s;
}

Dto Dto::fromJson(const QJsonObject& object)
{
    Dto dto;
    dto.snapshot = json::required<Snapshot>(object, u"snapshot"_s);
    dto.warnings = json::optional<QList<QString>>(object, u"warnings"_s);
    return dto;
}

// --- Conversion -----------------------------------------------------------------------------------------------

std::optional<Dto::Result> Dto::toSnapshot() const
{
    const ProjectBody& p = snapshot.project;
    const std::optional<QUuid> projectId = ids::parse(p.id);
    if (!projectId)
        return std::nullopt;
    const std::optional<YProjectStatus> status = fromWireString<YProjectStatus>(p.status);
    if (!status)
        return std::nullopt;
    Result result;
    LocalProjectExportSnapshot& out = result.snapshot;
    if (!readTimes(p.createdAt, p.updatedAt, out.project.createdAt, out.project.updatedAt))
        return std::nullopt;
    if (p.iconBase64) {
        out.iconData = strictBase64(*p.iconBase64);
        if (!out.iconData)
            return std::nullopt;
    }

    Context context;
    context.projectId = *projectId;

    out.categories.reserve(snapshot.categories.size());
    for (const CategoryBody& body : snapshot.categories) {
        const std::optional<QUuid> id = ids::parse(body.id);
        if (!id)
            return std::nullopt;
        YTaskCategory category;
        category.id = *id;
        category.label = body.label;
        out.categories.append(std::move(category));
    }

    for (const ChecklistItemBody& body : snapshot.checklistItems) {
        const std::optional<QUuid> id = ids::parse(body.id);
        const std::optional<QUuid> taskId = ids::parse(body.taskId);
        if (!id || !taskId)
            return std::nullopt;
        context.checklistByTask[*taskId].append(YChecklistItem{*id, *taskId, body.title, body.done, body.position});
    }

    for (const TaskCompletionBody& body : snapshot.taskCompletions) {
        const std::optional<QUuid> taskId = ids::parse(body.taskId);
        if (!taskId)
            return std::nullopt;
        context.completionsByTask[*taskId].append(YTaskCompletion{*taskId, body.occurrenceDate});
    }

    const bool converted =
        convertAll(snapshot.tasks, out.tasks, [&](const TaskBody& b) { return convertTask(b, context); })
        && convertAll(snapshot.notes, out.notes, [&](const NoteBody& b) { return convertNote(b, context); })
        && convertAll(snapshot.financeRecords, out.financeRecords,
            [&](const FinanceRecordBody& b) { return convertFinanceRecord(b, context); })
        && convertAll(snapshot.subscriptions, out.subscriptions,
            [&](const SubscriptionBody& b) { return convertSubscription(b, context); })
        && convertAll(snapshot.subscriptionPrices, out.subscriptionPrices, convertPrice)
        && convertAll(snapshot.subscriptionPaymentOccurrences, out.subscriptionPaymentOccurrences, convertOccurrence)
        && convertAll(snapshot.companies, out.companies, convertCompany)
        && convertAll(snapshot.projectCompanies, out.projectCompanies,
            [&](const ProjectCompanyBody& b) { return convertLink(b, context); })
        && convertAll(snapshot.vaultRecords, out.vaultRecords,
            [&](const VaultRecordBody& b) { return convertVaultRecord(b, context); });
    if (!converted)
        return std::nullopt;

    out.project.id = *projectId;
    out.project.name = p.name;
    out.project.mode = ProjectMode::local;
    out.project.status = *status;
    out.project.archivedAt = BackendDate::parse(p.archivedAt);
    out.project.hasCustomIcon = out.iconData.has_value();
    out.project.access = std::nullopt;

    result.warnings = warnings.value_or(QStringList());
    return result;
}

std::optional<QString> Dto::reminderDate(QStringView day) { return days::addDays(day, -10); }

QJsonObject CloudProjectToLocalCompleteBody::toJson() const
{
    return {{u"localProjectId"_s, ids::lower(localProjectId)}};
}

} // namespace yorvane
