#include "store/local_project_to_cloud_import_body.h"

#include "core/ids.h"
#include "core/json.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The backend's fractional timestamp form: UTC, three fraction digits, "Z".
QString timestamp(const QDateTime& instant) { return json::isoMillis(instant); }

std::optional<QString> timestamp(const std::optional<QDateTime>& instant)
{
    return instant ? std::optional<QString>(timestamp(*instant)) : std::nullopt;
}

std::optional<QString> idText(const std::optional<QUuid>& id)
{
    return id ? std::optional<QString>(ids::lower(*id)) : std::nullopt;
}

template <class T> QJsonArray array(const QList<T>& records)
{
    QJsonArray out;
    for (const T& record : records)
        out.append(record.toJson());
    return out;
}

void put(QJsonObject& object, const QString& key, const std::optional<QString>& value)
{
    json::putOptional(object, key, value);
}

} // namespace

QJsonObject LocalProjectToCloudImportBody::ProjectBody::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"name"_s, name}, {u"status"_s, status}, {u"createdAt"_s, createdAt},
        {u"updatedAt"_s, updatedAt}};
    put(out, u"archivedAt"_s, archivedAt);
    put(out, u"iconBase64"_s, iconBase64);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::CategoryBody::toJson() const { return {{u"id"_s, id}, {u"label"_s, label}}; }

QJsonObject LocalProjectToCloudImportBody::TaskBody::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"title"_s, title}, {u"status"_s, status}, {u"position"_s, position},
        {u"createdAt"_s, createdAt}, {u"updatedAt"_s, updatedAt}};
    put(out, u"categoryId"_s, categoryId);
    put(out, u"description"_s, description);
    put(out, u"dueAt"_s, dueAt);
    put(out, u"recurrence"_s, recurrence);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::ChecklistItemBody::toJson() const
{
    return {{u"id"_s, id}, {u"taskId"_s, taskId}, {u"title"_s, title}, {u"done"_s, done}, {u"position"_s, position}};
}

QJsonObject LocalProjectToCloudImportBody::TaskCompletionBody::toJson() const
{
    return {{u"taskId"_s, taskId}, {u"occurrenceDate"_s, occurrenceDate}};
}

QJsonObject LocalProjectToCloudImportBody::NoteBody::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"scope"_s, scope}, {u"body"_s, body}, {u"createdAt"_s, createdAt},
        {u"updatedAt"_s, updatedAt}};
    put(out, u"taskId"_s, taskId);
    put(out, u"projectId"_s, projectId);
    put(out, u"title"_s, title);
    put(out, u"categoryId"_s, categoryId);
    put(out, u"bodyFormat"_s, bodyFormat);
    json::putOptional(out, u"pinned"_s, pinned);
    json::putOptional(out, u"position"_s, position);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::NoteCategoryBody::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"name"_s, name}, {u"slug"_s, slug}, {u"position"_s, position},
        {u"createdAt"_s, createdAt}, {u"updatedAt"_s, updatedAt}};
    put(out, u"icon"_s, icon);
    put(out, u"color"_s, color);
    put(out, u"archivedAt"_s, archivedAt);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::FinanceRecordBody::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"type"_s, type}, {u"title"_s, title}, {u"amountMinor"_s, amountMinor},
        {u"currency"_s, currency}, {u"occurredOn"_s, occurredOn}, {u"createdAt"_s, createdAt},
        {u"updatedAt"_s, updatedAt}};
    put(out, u"notes"_s, notes);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::SubscriptionBody::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"name"_s, name}, {u"status"_s, status}, {u"billingInterval"_s, billingInterval},
        {u"billingIntervalCount"_s, billingIntervalCount}, {u"currentAmountMinor"_s, currentAmountMinor},
        {u"currency"_s, currency}, {u"createdAt"_s, createdAt}, {u"updatedAt"_s, updatedAt}};
    put(out, u"providerName"_s, providerName);
    put(out, u"nextBillingOn"_s, nextBillingOn);
    put(out, u"startedOn"_s, startedOn);
    put(out, u"canceledOn"_s, canceledOn);
    put(out, u"notes"_s, notes);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::SubscriptionPriceBody::toJson() const
{
    return {{u"id"_s, id}, {u"subscriptionId"_s, subscriptionId}, {u"amountMinor"_s, amountMinor},
        {u"currency"_s, currency}, {u"effectiveFrom"_s, effectiveFrom}, {u"createdAt"_s, createdAt},
        {u"updatedAt"_s, updatedAt}};
}

QJsonObject LocalProjectToCloudImportBody::SubscriptionPaymentOccurrenceBody::toJson() const
{
    QJsonObject out{{u"id"_s, id}, {u"subscriptionId"_s, subscriptionId}, {u"dueOn"_s, dueOn}, {u"status"_s, status},
        {u"amountMinor"_s, amountMinor}, {u"currency"_s, currency}, {u"createdAt"_s, createdAt},
        {u"updatedAt"_s, updatedAt}};
    put(out, u"financeRecordId"_s, financeRecordId);
    put(out, u"paidOn"_s, paidOn);
    put(out, u"notes"_s, notes);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::CompanyBody::toJson() const
{
    QJsonObject out{
        {u"id"_s, id}, {u"type"_s, type}, {u"name"_s, name}, {u"createdAt"_s, createdAt}, {u"updatedAt"_s, updatedAt}};
    put(out, u"websiteUrl"_s, websiteUrl);
    put(out, u"notes"_s, notes);
    return out;
}

QJsonObject LocalProjectToCloudImportBody::ProjectCompanyBody::toJson() const
{
    return {{u"id"_s, id}, {u"companyId"_s, companyId}, {u"createdAt"_s, createdAt}, {u"updatedAt"_s, updatedAt}};
}

QJsonObject LocalProjectToCloudImportBody::VaultRecordBody::toJson() const
{
    QJsonObject detailsObject;
    for (auto it = details.begin(); it != details.end(); ++it)
        detailsObject.insert(it.key(), it.value());
    QJsonObject out{{u"id"_s, id}, {u"type"_s, type}, {u"name"_s, name}, {u"details"_s, detailsObject},
        {u"createdAt"_s, createdAt}, {u"updatedAt"_s, updatedAt}};
    put(out, u"companyId"_s, companyId);
    put(out, u"financeRecordId"_s, financeRecordId);
    put(out, u"subscriptionId"_s, subscriptionId);
    put(out, u"provider"_s, provider);
    put(out, u"url"_s, url);
    put(out, u"renewsAt"_s, renewsAt);
    put(out, u"notes"_s, notes);
    return out;
}

LocalProjectToCloudImportBody::LocalProjectToCloudImportBody(const LocalProjectExportSnapshot& snapshot)
{
    const YProject& p = snapshot.project;
    const QString projectId = ids::lower(p.id);
    project = {projectId, p.name, wireString(p.status), timestamp(p.archivedAt),
        // The bytes decide, not hasCustomIcon; empty bytes give an empty text.
        snapshot.iconData ? std::optional<QString>(QString::fromLatin1(snapshot.iconData->toBase64())) : std::nullopt,
        timestamp(p.createdAt), timestamp(p.updatedAt)};

    categories.reserve(snapshot.categories.size());
    for (const YTaskCategory& c : snapshot.categories)
        categories.append({ids::lower(c.id), c.label});

    tasks.reserve(snapshot.tasks.size());
    for (const YTask& t : snapshot.tasks) {
        // An empty rule is no rule: the task does not repeat, and the backend is not asked to read "".
        const std::optional<QString> rule = t.isRecurring() ? t.recurrence : std::nullopt;
        tasks.append({ids::lower(t.id), idText(t.categoryId), t.title, t.description, wireString(t.status), t.position,
            timestamp(t.dueAt), rule, timestamp(t.createdAt), timestamp(t.updatedAt)});
        // Items and completions carry their own task id, even one that differs from the task holding them.
        for (const YChecklistItem& item : t.checklistItems)
            checklistItems.append({ids::lower(item.id), ids::lower(item.taskId), item.title, item.done, item.position});
        for (const YTaskCompletion& completion : t.completions)
            taskCompletions.append({ids::lower(completion.taskId), completion.occurrenceDate});
    }

    notes.reserve(snapshot.notes.size());
    for (const YNote& n : snapshot.notes) {
        NoteBody body;
        body.id = ids::lower(n.id);
        body.scope = wireString(n.scope);
        if (n.scope == YNoteScope::task)
            body.taskId = idText(n.taskId);
        // A project note belongs to the project being moved, whatever its own project id says.
        if (n.scope == YNoteScope::project)
            body.projectId = projectId;
        body.title = n.title;
        body.categoryId = idText(n.categoryId);
        body.body = n.body;
        body.bodyFormat = wireString(YNoteBodyFormat::markdown);
        body.pinned = n.pinned;
        body.position = n.position;
        body.createdAt = timestamp(n.createdAt);
        body.updatedAt = timestamp(n.updatedAt);
        notes.append(std::move(body));
    }

    financeRecords.reserve(snapshot.financeRecords.size());
    for (const YFinanceRecord& r : snapshot.financeRecords)
        financeRecords.append({ids::lower(r.id), wireString(r.type), r.title, r.amountMinor, r.currency.toUpper(),
            r.occurredOn, r.notes, timestamp(r.createdAt), timestamp(r.updatedAt)});

    subscriptions.reserve(snapshot.subscriptions.size());
    for (const YSubscription& s : snapshot.subscriptions)
        subscriptions.append({ids::lower(s.id), s.name, s.providerName, wireString(s.status),
            wireString(s.billingInterval), s.billingIntervalCount, s.currentAmountMinor, s.currency.toUpper(),
            s.nextBillingOn, s.startedOn, s.canceledOn, s.notes, timestamp(s.createdAt), timestamp(s.updatedAt)});

    subscriptionPrices.reserve(snapshot.subscriptionPrices.size());
    for (const YSubscriptionPrice& price : snapshot.subscriptionPrices)
        subscriptionPrices.append({ids::lower(price.id), ids::lower(price.subscriptionId), price.amountMinor,
            price.currency.toUpper(), price.effectiveFrom, timestamp(price.createdAt), timestamp(price.updatedAt)});

    subscriptionPaymentOccurrences.reserve(snapshot.subscriptionPaymentOccurrences.size());
    for (const YSubscriptionPaymentOccurrence& o : snapshot.subscriptionPaymentOccurrences)
        subscriptionPaymentOccurrences.append({ids::lower(o.id), ids::lower(o.subscriptionId),
            idText(o.financeRecordId), o.dueOn, wireString(o.status), o.amountMinor, o.currency.toUpper(), o.paidOn,
            o.notes, timestamp(o.createdAt), timestamp(o.updatedAt)});

    companies.reserve(snapshot.companies.size());
    for (const YCompany& c : snapshot.companies)
        companies.append({ids::lower(c.id), wireString(c.type), c.name, c.websiteUrl, c.notes, timestamp(c.createdAt),
            timestamp(c.updatedAt)});

    projectCompanies.reserve(snapshot.projectCompanies.size());
    for (const YProjectCompanyLink& link : snapshot.projectCompanies)
        projectCompanies.append(
            {ids::lower(link.id), ids::lower(link.companyId), timestamp(link.createdAt), timestamp(link.updatedAt)});

    vaultRecords.reserve(snapshot.vaultRecords.size());
    for (const YVaultRecord& v : snapshot.vaultRecords)
        vaultRecords.append({ids::lower(v.id), idText(v.companyId), idText(v.financeRecordId), idText(v.subscriptionId),
            wireString(v.type), v.name, v.provider, v.url, v.renewsAt, v.notes, v.details, timestamp(v.createdAt),
            timestamp(v.updatedAt)});
}

QJsonObject LocalProjectToCloudImportBody::toJson() const
{
    return {{u"project"_s, project.toJson()}, {u"categories"_s, array(categories)}, {u"tasks"_s, array(tasks)},
        {u"checklistItems"_s, array(checklistItems)}, {u"taskCompletions"_s, array(taskCompletions)},
        {u"notes"_s, array(notes)}, {u"noteCategories"_s, array(noteCategories)},
        {u"financeRecords"_s, array(financeRecords)}, {u"subscriptions"_s, array(subscriptions)},
        {u"subscriptionPrices"_s, array(subscriptionPrices)},
        {u"subscriptionPaymentOccurrences"_s, array(subscriptionPaymentOccurrences)},
        {u"companies"_s, array(companies)}, {u"projectCompanies"_s, array(projectCompanies)},
        {u"vaultRecords"_s, array(vaultRecords)}};
}

} // namespace yorvane
