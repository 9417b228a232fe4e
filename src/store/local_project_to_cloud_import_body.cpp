/*
 * Turns a project snapshot into the flat document of wire-form records, and reads or writes that
 * document as JSON. The constructor copies list by list, passing ids, instants and currency codes
 * through small converters so that each has one spelling throughout. JSON in both directions goes
 * through the field tables in the header, so a new field needs its member, its table entry and its
 * value here.
 */
#include "store/local_project_to_cloud_import_body.h"

#include "core/ids.h"
#include "core/json.h"
#include "model/currency_code.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The backend's fractional timestamp form: UTC, three fraction digits, "Z".
QString timestamp(const QDateTime& instant) { return json::isoMillis(instant); }

// Absent stays absent, which leaves the key out of the written JSON. The call inside picks the
// plain QDateTime overload.
std::optional<QString> timestamp(const std::optional<QDateTime>& instant)
{
    return instant ? std::optional<QString>(timestamp(*instant)) : std::nullopt;
}

// Only the optional is tested: an id that is present but null is still turned into text.
std::optional<QString> idText(const std::optional<QUuid>& id)
{
    return id ? std::optional<QString>(ids::lower(*id)) : std::nullopt;
}

} // namespace

LocalProjectToCloudImportBody::LocalProjectToCloudImportBody(const LocalProjectExportSnapshot& snapshot)
{
    const YProject& p = snapshot.project;
    // Kept for the notes below, so the id they name is the same text as the project's own.
    const QString projectId = ids::lower(p.id);
    // The braces here and in the appends below fill members by position. Values must follow the
    // struct's declaration order; two neighbouring strings swapped would still compile.
    project = {projectId, p.name, wireString(p.status), timestamp(p.archivedAt),
        // The bytes decide, not hasCustomIcon; empty bytes give an empty text.
        snapshot.iconData ? std::optional<QString>(QString::fromLatin1(snapshot.iconData->toBase64())) : std::nullopt,
        timestamp(p.createdAt), timestamp(p.updatedAt)};

    categories.reserve(snapshot.categories.size());
    for (const YTaskCategory& c : snapshot.categories)
        categories.append({ids::lower(c.id), c.label});

    // Only the task count is known up front; items and completions grow as the tasks are walked.
    tasks.reserve(snapshot.tasks.size());
    // Flattens the nesting: two tasks holding items [a, b] and [c] give two task entries and one
    // item list a, b, c.
    for (const YTask& t : snapshot.tasks) {
        // An empty rule is no rule: the task does not repeat, and the backend is not asked to read "".
        const std::optional<QString> rule = t.isRecurring() ? t.recurrence : std::nullopt;
        tasks.append({ids::lower(t.id), idText(t.categoryId), t.title, t.description, wireString(t.status), t.position,
            timestamp(t.dueAt), rule, timestamp(t.createdAt), timestamp(t.updatedAt)});
        // Items and completions carry their own task id, even one that differs from the task holding them.
        for (const YChecklistItem& item : t.checklistItems)
            checklistItems.append({ids::lower(item.id), ids::lower(item.taskId), item.title, item.done, item.position});
        // A completion has no id of its own, just its task and day; repeated pairs are all kept.
        for (const YTaskCompletion& completion : t.completions)
            taskCompletions.append({ids::lower(completion.taskId), completion.occurrenceDate});
    }

    notes.reserve(snapshot.notes.size());
    for (const YNote& n : snapshot.notes) {
        // A fresh body for each note, so no optional value carries over from the one before. The
        // user fields at its end stay unset.
        NoteBody body;
        body.id = ids::lower(n.id);
        // The scope decides which owner is written: a task note carries only its task id, a
        // project note only the project id, and a note of another scope neither. A task id left on
        // a project note is dropped.
        body.scope = wireString(n.scope);
        if (n.scope == YNoteScope::task)
            body.taskId = idText(n.taskId);
        // A project note belongs to the project being moved, whatever its own project id says.
        if (n.scope == YNoteScope::project)
            body.projectId = projectId;
        body.title = n.title;
        body.categoryId = idText(n.categoryId);
        body.body = n.body;
        // The same format for every note; nothing in the note is consulted.
        body.bodyFormat = wireString(YNoteBodyFormat::markdown);
        body.pinned = n.pinned;
        body.position = n.position;
        body.createdAt = timestamp(n.createdAt);
        body.updatedAt = timestamp(n.updatedAt);
        notes.append(std::move(body));
    }

    // Amounts are copied as whole minor units with no conversion; only the currency code changes,
    // "eur" becoming "EUR".
    financeRecords.reserve(snapshot.financeRecords.size());
    for (const YFinanceRecord& r : snapshot.financeRecords)
        financeRecords.append({ids::lower(r.id), wireString(r.type), r.title, r.amountMinor, CurrencyCode::upperCased(r.currency),
            r.occurredOn, r.notes, timestamp(r.createdAt), timestamp(r.updatedAt)});

    subscriptions.reserve(snapshot.subscriptions.size());
    for (const YSubscription& s : snapshot.subscriptions)
        subscriptions.append({ids::lower(s.id), s.name, s.providerName, wireString(s.status),
            wireString(s.billingInterval), s.billingIntervalCount, s.currentAmountMinor, CurrencyCode::upperCased(s.currency),
            s.nextBillingOn, s.startedOn, s.canceledOn, s.notes, timestamp(s.createdAt), timestamp(s.updatedAt)});

    subscriptionPrices.reserve(snapshot.subscriptionPrices.size());
    for (const YSubscriptionPrice& price : snapshot.subscriptionPrices)
        subscriptionPrices.append({ids::lower(price.id), ids::lower(price.subscriptionId), price.amountMinor,
            CurrencyCode::upperCased(price.currency), price.effectiveFrom, timestamp(price.createdAt), timestamp(price.updatedAt)});

    // An occurrence without a finance record simply lacks that id; its amount and currency are its
    // own, not looked up in the subscription.
    subscriptionPaymentOccurrences.reserve(snapshot.subscriptionPaymentOccurrences.size());
    for (const YSubscriptionPaymentOccurrence& o : snapshot.subscriptionPaymentOccurrences)
        subscriptionPaymentOccurrences.append({ids::lower(o.id), ids::lower(o.subscriptionId),
            idText(o.financeRecordId), o.dueOn, wireString(o.status), o.amountMinor, CurrencyCode::upperCased(o.currency), o.paidOn,
            o.notes, timestamp(o.createdAt), timestamp(o.updatedAt)});

    companies.reserve(snapshot.companies.size());
    for (const YCompany& c : snapshot.companies)
        companies.append({ids::lower(c.id), wireString(c.type), c.name, c.websiteUrl, c.notes, timestamp(c.createdAt),
            timestamp(c.updatedAt)});

    projectCompanies.reserve(snapshot.projectCompanies.size());
    for (const YProjectCompanyLink& link : snapshot.projectCompanies)
        projectCompanies.append(
            {ids::lower(link.id), ids::lower(link.companyId), timestamp(link.createdAt), timestamp(link.updatedAt)});

    // The three links are independent, so a record may carry none or several of them.
    vaultRecords.reserve(snapshot.vaultRecords.size());
    for (const YVaultRecord& v : snapshot.vaultRecords)
        vaultRecords.append({ids::lower(v.id), idText(v.companyId), idText(v.financeRecordId), idText(v.subscriptionId),
            wireString(v.type), v.name, v.provider, v.url, v.renewsAt, v.notes, v.details, timestamp(v.createdAt),
            timestamp(v.updatedAt)});
}

// Values stay as the document spells them: ids are not lowered and currency codes not raised. A
// body read here can therefore differ under == from one built from an equal snapshot.
LocalProjectToCloudImportBody LocalProjectToCloudImportBody::fromJson(const QJsonObject& object)
{
    return json::readFields<LocalProjectToCloudImportBody>(object);
}

// Read-only note fields are left out, so a body that was read with authors does not come back
// equal after being written and read again.
QJsonObject LocalProjectToCloudImportBody::toJson() const { return json::writeFields(*this); }

} // namespace yorvane
