/*
 * Reads the report of a project move from JSON, with each nested type taking its fields from its
 * own object. The sections are read one after another into a local report that is returned only
 * after the last, so a failure never leaves the caller a half-filled one.
 */
#include "store/project_transfer_report.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ProjectTransferReport::Created ProjectTransferReport::Created::fromJson(const QJsonObject& object)
{
    // Makes a missing counter an error, so a 0 in the result was sent as 0 and is not the member's
    // default.
    const auto count = [&object](const QString& key) { return json::required<qint64>(object, key); };
    Created c;
    c.projects = count(u"projects"_s);
    c.categories = count(u"categories"_s);
    c.tasks = count(u"tasks"_s);
    c.checklistItems = count(u"checklistItems"_s);
    c.taskCompletions = count(u"taskCompletions"_s);
    c.notes = count(u"notes"_s);
    c.financeRecords = count(u"financeRecords"_s);
    c.subscriptions = count(u"subscriptions"_s);
    c.subscriptionPrices = count(u"subscriptionPrices"_s);
    c.subscriptionPaymentOccurrences = count(u"subscriptionPaymentOccurrences"_s);
    c.companies = count(u"companies"_s);
    c.projectCompanies = count(u"projectCompanies"_s);
    c.vaultRecords = count(u"vaultRecords"_s);
    return c;
}

ProjectTransferReport::Reused ProjectTransferReport::Reused::fromJson(const QJsonObject& object)
{
    // The values fill the members in declaration order. {"categories": 2} gives 2 and no companies
    // value, which stays distinct from a reported 0.
    return {json::required<qint64>(object, u"categories"_s), json::optional<qint64>(object, u"companies"_s)};
}

ProjectTransferReport::CategoryRemap ProjectTransferReport::CategoryRemap::fromJson(const QJsonObject& object)
{
    // All four members are strings, so the compiler would not notice fromId and toId changing
    // places here or in the struct.
    return {json::required<QString>(object, u"fromId"_s), json::required<QString>(object, u"toId"_s),
        json::required<QString>(object, u"label"_s), json::required<QString>(object, u"reason"_s)};
}

ProjectTransferReport::Remapped ProjectTransferReport::Remapped::fromJson(const QJsonObject& object)
{
    return {json::required<QList<CategoryRemap>>(object, u"categories"_s)};
}

ProjectTransferReport::Conflict ProjectTransferReport::Conflict::fromJson(const QJsonObject& object)
{
    // Filled by position too: entity, id and message must keep the order of their declaration.
    return {json::required<QString>(object, u"entity"_s), json::required<QString>(object, u"id"_s),
        json::required<QString>(object, u"message"_s)};
}

ProjectTransferReport ProjectTransferReport::fromJson(const QJsonObject& object)
{
    ProjectTransferReport report;
    report.created = json::required<Created>(object, u"created"_s);
    report.reused = json::required<Reused>(object, u"reused"_s);
    report.remapped = json::required<Remapped>(object, u"remapped"_s);
    report.conflicts = json::required<QList<Conflict>>(object, u"conflicts"_s);
    report.warnings = json::required<QList<QString>>(object, u"warnings"_s);
    return report;
}

} // namespace yorvane
