/*
 * Turns the backend's overview and agenda replies into YOverviewSnapshot values in two steps:
 * fromJson reads the JSON into plain DTOs, and toModel converts those into the model types. Kinds,
 * scopes, statuses and ids stay text in the DTOs, so a value this build does not know is settled
 * row by row during conversion and does not fail the read. Both replies share the window and item
 * code and differ at the end: the overview keeps the backend's order and counters, while the
 * agenda is sorted and counted here.
 */
#include "store/overview_wire.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Keeps the order of the reply and skips items that do not convert: of three items whose second
// has an unknown kind, the first and third remain, in that order.
QList<YOverviewItem> convertItems(const QList<OverviewItemDTO>& items)
{
    QList<YOverviewItem> out;
    out.reserve(items.size());
    for (const OverviewItemDTO& item : items) {
        if (std::optional<YOverviewItem> converted = item.toModel())
            out.append(std::move(*converted));
    }
    return out;
}

} // namespace

OverviewWindowDTO OverviewWindowDTO::fromJson(const QJsonObject& object)
{
    // The values fill the struct by position. All three are strings, so swapping two of them would
    // still compile and silently mix up the days.
    return {json::required<QString>(object, u"from"_s), json::required<QString>(object, u"to"_s),
        json::required<QString>(object, u"today"_s)};
}

OverviewCountsDTO OverviewCountsDTO::fromJson(const QJsonObject& object)
{
    // Also by position, with five integers of one type: the order must follow the member
    // declarations.
    return {json::required<qint64>(object, u"totalOpenTasks"_s), json::required<qint64>(object, u"dueToday"_s),
        json::required<qint64>(object, u"overdue"_s), json::required<qint64>(object, u"upcoming"_s),
        json::required<qint64>(object, u"remindersDueSoon"_s)};
}

OverviewFinanceTotalDTO OverviewFinanceTotalDTO::fromJson(const QJsonObject& object)
{
    // The balance is read as sent, not worked out from income and expense.
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"incomeMinor"_s),
        json::required<qint64>(object, u"expenseMinor"_s), json::required<qint64>(object, u"balanceMinor"_s)};
}

OverviewRecentProjectDTO OverviewRecentProjectDTO::fromJson(const QJsonObject& object)
{
    return {json::required<QString>(object, u"id"_s), wire::requiredText(object, u"name"_s),
        json::required<QString>(object, u"status"_s), json::optional<QString>(object, u"updatedAt"_s)};
}

std::optional<YOverviewRecentProject> OverviewRecentProjectDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    // An id has no usable fallback, unlike the status and time below: merging snapshots keeps one
    // entry per project id.
    if (!parsedId)
        return std::nullopt;
    YOverviewRecentProject project;
    project.id = *parsedId;
    project.name = name;
    project.status = fromWireString<YProjectStatus>(status).value_or(YProjectStatus::planning);
    // With the current time filled in, the project ranks among the newest in a merge, and
    // converting the same DTO twice can give unequal results.
    project.updatedAt = BackendDate::parse(updatedAt).value_or(Clock::current().now());
    return project;
}

OverviewItemDTO OverviewItemDTO::fromJson(const QJsonObject& object)
{
    OverviewItemDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.kind = json::required<QString>(object, u"kind"_s);
    dto.sourceId = json::required<QString>(object, u"sourceId"_s);
    dto.title = wire::requiredText(object, u"title"_s);
    dto.date = json::optional<QString>(object, u"date"_s);
    dto.dueAt = json::optional<QString>(object, u"dueAt"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.projectName = wire::optionalText(object, u"projectName"_s);
    dto.status = json::optional<QString>(object, u"status"_s);
    dto.completed = json::required<bool>(object, u"completed"_s);
    dto.recurrence = json::optional<QString>(object, u"recurrence"_s);
    dto.amountMinor = json::optional<qint64>(object, u"amountMinor"_s);
    dto.currency = json::optional<QString>(object, u"currency"_s);
    dto.metadata = json::optionalTextMap(object, u"metadata"_s, json::NonText::anyAsText);
    return dto;
}

std::optional<YOverviewItem> OverviewItemDTO::toModel() const
{
    const std::optional<YOverviewItemKind> parsedKind = fromWireString<YOverviewItemKind>(kind);
    const std::optional<YTaskScope> parsedScope = fromWireString<YTaskScope>(scope);
    // Matching is exact, so "task" is kept and "Task" drops the item.
    if (!parsedKind || !parsedScope)
        return std::nullopt;
    YOverviewItem item;
    item.id = id;
    item.kind = *parsedKind;
    item.sourceId = sourceId;
    item.title = title;
    item.date = date;
    item.dueAt = dueAt;
    item.scope = *parsedScope;
    // The name is copied independently, so an item can lose its project id here and still be
    // labelled with the project's name.
    item.projectId = ids::parse(projectId);
    item.projectName = projectName;
    item.status = status;
    item.completed = completed;
    item.recurrence = recurrence;
    item.amountMinor = amountMinor;
    item.currency = currency;
    // The model does not tell missing metadata from an empty map; only the DTO does.
    item.metadata = metadata.value_or(QMap<QString, QString>());
    return item;
}

OverviewSnapshotResponseDTO OverviewSnapshotResponseDTO::fromJson(const QJsonObject& object)
{
    OverviewSnapshotResponseDTO dto;
    dto.window = json::required<OverviewWindowDTO>(object, u"window"_s);
    // One item or project with a text past its limit leaves the rest of the overview readable.
    QList<wire::UnreadRow> unread;
    // Rows that cannot be read are gathered in a list that ends with this call, so the result does
    // not show that any were skipped.
    dto.items = wire::readRows<OverviewItemDTO>(object, u"items"_s, unread);
    dto.counts = json::required<OverviewCountsDTO>(object, u"counts"_s);
    // Read strictly, unlike the items: one bad total fails the whole reply.
    dto.financeTotals = json::required<QList<OverviewFinanceTotalDTO>>(object, u"financeTotals"_s);
    dto.recentProjects = wire::readRows<OverviewRecentProjectDTO>(object, u"recentProjects"_s, unread);
    return dto;
}

YOverviewSnapshot OverviewSnapshotResponseDTO::toModel() const
{
    YOverviewSnapshot snapshot;
    snapshot.window = window.toModel();
    snapshot.items = convertItems(items);
    // Not recounted after items were dropped: with totalOpenTasks at 5 and one open task of
    // unknown scope, the counter stays 5 beside four tasks.
    snapshot.counts = counts.toModel();
    snapshot.financeTotals.reserve(financeTotals.size());
    for (const OverviewFinanceTotalDTO& total : financeTotals)
        snapshot.financeTotals.append(total.toModel());
    for (const OverviewRecentProjectDTO& project : recentProjects) {
        if (std::optional<YOverviewRecentProject> converted = project.toModel())
            snapshot.recentProjects.append(std::move(*converted));
    }
    return snapshot;
}

AgendaSnapshotResponseDTO AgendaSnapshotResponseDTO::fromJson(const QJsonObject& object)
{
    QList<wire::UnreadRow> unread;
    OverviewWindowDTO window = json::required<OverviewWindowDTO>(object, u"window"_s);
    return {std::move(window), wire::readRows<OverviewItemDTO>(object, u"items"_s, unread)};
}

YOverviewSnapshot AgendaSnapshotResponseDTO::toModel(const QString& localeId) const
{
    // The counters come from the converted items alone, so dropped ones do not count. Totals and
    // recent projects stay empty, as the agenda DTO carries none.
    return YOverviewSnapshot::make(window.toModel(), convertItems(items), {}, {}, localeId);
}

} // namespace yorvane
