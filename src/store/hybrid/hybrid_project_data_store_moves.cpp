#include "store/hybrid/hybrid_project_data_store.h"

#include "store/hybrid/project_move_error.h"

#include <QHash>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

Q_LOGGING_CATEGORY(lcProjectMoves, "yorvane.store.moves")

QString messageOf(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Error*>(&error))
        return ours->message();
    return u"Something went wrong."_s;
}

CreateRoadmapItemBody roadmapBody(const YRoadmapItem& item, const QUuid& projectId)
{
    CreateRoadmapItemBody body;
    body.id = item.id;
    body.projectId = projectId;
    body.kind = item.kind;
    body.title = item.title;
    body.description = item.description;
    body.status = item.status;
    body.position = item.position;
    body.startOn = item.startOn;
    body.targetOn = item.targetOn;
    body.progressPercent = item.progressPercent;
    return body;
}

// What a project brings along besides its snapshot, read from the store that holds it.
struct ProjectExtras {
    QList<YRoadmapItem> roadmapItems;
    QList<YDocument> documents;
};

ProjectExtras readExtras(ProjectDataStore& source, const QUuid& projectId)
{
    return {source.listRoadmapItems(projectId), source.listDocuments(DocumentContext::project(projectId)).documents};
}

// Copies the roadmap items and documents into the project `projectId` of `target`. Throws ProjectMoveError
// with `stayed` (where the project still is) and what did not arrive.
void copyExtras(const ProjectExtras& extras, ProjectDataStore& source, ProjectDataStore& target,
                const QUuid& projectId, const QString& stayed)
{
    try {
        for (const YRoadmapItem& item : extras.roadmapItems)
            target.createRoadmapItem(roadmapBody(item, projectId));
    } catch (const std::exception& error) {
        throw ProjectMoveError(u"%1 Its roadmap did not move. %2"_s.arg(stayed, messageOf(error)));
    }
    for (const YDocument& document : extras.documents) {
        try {
            target.uploadDocument(document.id, DocumentContext::project(projectId), document.name, document.mimeType,
                                  source.downloadDocument(document.id));
        } catch (const std::exception& error) {
            throw ProjectMoveError(
                u"%1 The document “%2” did not move. %3"_s.arg(stayed, document.name, messageOf(error)));
        }
    }
}

void attachAssignees(QList<YTask>& exported, const QList<YTask>& listed)
{
    QHash<QUuid, QUuid> assignees;
    for (const YTask& task : listed) {
        if (task.assigneeUserId)
            assignees.insert(task.id, *task.assigneeUserId);
    }
    for (YTask& task : exported) {
        if (const auto found = assignees.constFind(task.id); found != assignees.cend())
            task.assigneeUserId = *found;
    }
}

// What did not arrive, kind by kind: the records sent that the receiving side's report neither created nor,
// for task categories and companies, found there already. "2 of 5 tasks", in the order of the report.
QStringList notArrived(const LocalProjectExportSnapshot& sent, const ProjectTransferReport& report)
{
    qsizetype checklistItems = 0;
    qsizetype completions = 0;
    for (const YTask& task : sent.tasks) {
        checklistItems += task.checklistItems.size();
        completions += task.completions.size();
    }
    const ProjectTransferReport::Created& created = report.created;
    const struct {
        qsizetype sent;
        qint64 arrived;
        const char16_t* what;
    } kinds[] = {
        {sent.categories.size(), created.categories + report.reused.categories, u"task categories"},
        {sent.tasks.size(), created.tasks, u"tasks"},
        {checklistItems, created.checklistItems, u"checklist items"},
        {completions, created.taskCompletions, u"task completions"},
        {sent.notes.size(), created.notes, u"notes"},
        {sent.financeRecords.size(), created.financeRecords, u"finance records"},
        {sent.subscriptions.size(), created.subscriptions, u"subscriptions"},
        {sent.subscriptionPrices.size(), created.subscriptionPrices, u"subscription prices"},
        {sent.subscriptionPaymentOccurrences.size(), created.subscriptionPaymentOccurrences,
         u"subscription payments"},
        {sent.companies.size(), created.companies + report.reused.companies.value_or(0), u"companies"},
        {sent.projectCompanies.size(), created.projectCompanies, u"company links"},
        {sent.vaultRecords.size(), created.vaultRecords, u"vault records"},
    };
    QStringList missing;
    for (const auto& kind : kinds) {
        if (kind.arrived < kind.sent) {
            const QString what = QString::fromUtf16(kind.what);
            missing.append(u"%1 of %2 %3"_s.arg(kind.sent - kind.arrived).arg(kind.sent).arg(what));
        }
    }
    return missing;
}

QString conflictSummary(const ProjectTransferReport& report)
{
    QString text = report.conflicts.size() == 1 ? u"1 record clashed with one already there."_s
                                                 : u"%1 records clashed with ones already there."_s.arg(report.conflicts.size());
    if (!report.conflicts.first().message.isEmpty())
        text += u" "_s + report.conflicts.first().message;
    return text;
}

// Removes the copy a stopped move to the cloud made there, then throws `stopped`, or says that the copy stayed.
[[noreturn]] void discardCloudCopy(HybridCloudSide& cloud, const QUuid& cloudId, const ProjectMoveError& stopped)
{
    try {
        cloud.store().deleteProject(cloudId);
    } catch (const std::exception& error) {
        qCWarning(lcProjectMoves) << "The cloud copy of a project whose move stopped could not be removed.";
        throw ProjectMoveError(
            u"%1 Its partial copy in the cloud could not be removed, so moving it again may be refused. %2"_s.arg(
                stopped.message(), messageOf(error)));
    }
    throw stopped;
}

} // namespace

ProjectTransferResult HybridProjectDataStore::transferLocalProjectToCloud(const QUuid& id)
{
    // One scope for the whole move: a scope switch meanwhile must not delete from another account's store.
    const std::shared_ptr<HybridLocalScope> local = scope();
    if (!local->contains(RoutedRecord::project, id))
        throw LocalProjectStoreError::unsupported(u"Only local projects can be moved to cloud."_s);
    HybridCloudSide& cloud = cloudSide();
    ProjectDataStore& localStore = local->store();

    // Everything is read before the first request, so a failed read leaves both sides as they were.
    const LocalProjectExportSnapshot snapshot = local->exportProjectSnapshot(id);
    const ProjectExtras extras = readExtras(localStore, id);
    const QList<YLocalFolder> folders = localStore.listLocalFolders(DocumentContext::project(id));

    const QString stayed = u"The project is still on this computer."_s;
    ProjectTransferResult result;
    try {
        result = cloud.importLocalProject(snapshot);
    } catch (const std::exception& error) {
        throw ProjectMoveError(u"%1 The cloud did not take it. %2"_s.arg(stayed, messageOf(error)));
    }
    // From here the cloud holds a copy. A move that stops takes it away again: left there, it would sit hidden
    // behind the project on this computer, and the backend would refuse every later move of the same id.
    try {
        if (!result.report.conflicts.isEmpty())
            throw ProjectMoveError(u"%1 %2"_s.arg(stayed, conflictSummary(result.report)));
        if (const QStringList missing = notArrived(snapshot, result.report); !missing.isEmpty())
            throw ProjectMoveError(
                u"%1 Not everything arrived in the cloud: %2."_s.arg(stayed, missing.join(u", "_s)));
        copyExtras(extras, localStore, cloud.store(), result.project.id, stayed);
    } catch (const ProjectMoveError& stopped) {
        discardCloudCopy(cloud, result.project.id, stopped);
    }

    try {
        local->removeMovedProject(id);
    } catch (const std::exception& error) {
        // The removal is all or nothing, but the cloud copy goes only while the one here is found whole: the
        // project must never end up in neither place.
        if (!local->contains(RoutedRecord::project, id))
            throw ProjectMoveError(
                u"The project is in the cloud now, but its copy on this computer could not be removed. %1"_s.arg(
                    messageOf(error)));
        discardCloudCopy(cloud, result.project.id,
                         ProjectMoveError(u"%1 It could not be removed from here. %2"_s.arg(stayed, messageOf(error))));
    }
    // Linked folders are links to this computer's files, not data: they stay linked to the project here (the
    // local store keeps them when the project leaves), and the person is told so.
    for (const YLocalFolder& folder : folders)
        result.report.warnings.append(u"The linked folder “%1” stays on this computer."_s.arg(folder.name));
    return result;
}

CloudProjectToLocalResult HybridProjectDataStore::transferCloudProjectToLocal(const QUuid& id)
{
    const std::shared_ptr<HybridLocalScope> local = scope();
    // A partial copy that an interrupted attempt left is no project here: the import replaces it.
    if (local->contains(RoutedRecord::project, id))
        throw LocalProjectStoreError::conflict(u"A local project with this id already exists."_s);
    HybridCloudSide& cloud = cloudSide();
    ProjectDataStore& localStore = local->store();

    CloudProjectExport exported = cloud.exportCloudProject(id);
    const ProjectExtras extras = readExtras(cloud.store(), id);
    // The export carries no assignees, the backend's task list does: the local import then names what it
    // cannot keep before the cloud copy is given up.
    attachAssignees(exported.snapshot.tasks, cloud.store().listTasks(TaskListContext::project(id)));
    const LocalProjectImport imported = local->importCloudProjectSnapshot(exported.snapshot);

    const QString stayed = u"The project is still in the cloud."_s;
    try {
        const QStringList missing = notArrived(exported.snapshot, imported.report);
        if (!imported.report.conflicts.isEmpty())
            throw ProjectMoveError(u"%1 %2"_s.arg(stayed, conflictSummary(imported.report)));
        if (!missing.isEmpty())
            throw ProjectMoveError(
                u"%1 Not everything arrived on this computer: %2."_s.arg(stayed, missing.join(u", "_s)));
        copyExtras(extras, cloud.store(), localStore, imported.project.id, stayed);
        // Only now is the copy here whole. Until this commits, a crash leaves a copy the store lists nowhere
        // and removes at its next opening; after it, and before the backend is told, the copy here is whole
        // and the cloud one merely not yet marked deleted.
        try {
            local->finishCloudProjectImport(imported.project.id);
        } catch (const std::exception& error) {
            throw ProjectMoveError(u"%1 %2"_s.arg(stayed, messageOf(error)));
        }
    } catch (const ProjectMoveError&) {
        // The cloud copy is whole and stays; the partial copy here would only block the next attempt. The
        // project's linked folders were here before the move and stay.
        try {
            local->removeMovedProject(imported.project.id);
        } catch (const std::exception&) {
            qCWarning(lcProjectMoves) << "A partial local copy of a moved project could not be removed.";
        }
        throw;
    }

    CloudProjectToLocalResult result;
    result.project = imported.project;
    result.report = imported.report;
    result.warnings = exported.warnings + imported.report.warnings;
    result.softDelete = cloud.completeCloudToLocalTransfer(id, imported.project.id);
    return result;
}

} // namespace yorvane
