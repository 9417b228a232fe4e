#include "store/hybrid/hybrid_project_data_store.h"

#include "backend/api_client_error.h"
#include "store/project_move_error.h"
#include "store/project_text_limits.h"

#include <QHash>

#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>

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

// Every record of the project that a call can address by its id.
QSet<QUuid> recordIdsOf(const LocalProjectExportSnapshot& snapshot, const ProjectExtras& extras)
{
    QSet<QUuid> ids;
    const auto add = [&](const auto& records) {
        for (const auto& record : records)
            ids.insert(record.id);
    };
    add(snapshot.tasks);
    for (const YTask& task : snapshot.tasks)
        add(task.checklistItems);
    add(snapshot.notes);
    add(snapshot.financeRecords);
    add(snapshot.subscriptions);
    add(snapshot.vaultRecords);
    add(extras.roadmapItems);
    add(extras.documents);
    return ids;
}

// Where the project still is while a move stops, for the log's account and for the screen.
struct Stayed {
    ProjectMoveStop::Place place;
    QString sentence;
};

ProjectMoveError stopAt(const Stayed& stayed, ProjectMoveStop::Step step, const QString& account,
                         const QString& reason, ProjectMoveStop stop = {})
{
    stop.place = stayed.place;
    stop.step = step;
    stop.reason = reason;
    return ProjectMoveError(account, std::move(stop));
}

// Why a call failed, for the screen to say in a sentence of its own; the error's text stays for the log.
ProjectMoveStop because(const std::exception& error, ProjectMoveStop stop = {})
{
    using Cause = ProjectMoveStop::Cause;
    stop.reason = messageOf(error);
    if (const auto* api = dynamic_cast<const APIClientError*>(&error)) {
        switch (api->kind()) {
        case APIClientError::Kind::transport:
            stop.cause = api->transportFailure() == APIClientError::TransportFailure::timedOut ? Cause::noAnswer
                                                                                               : Cause::noConnection;
            break;
        case APIClientError::Kind::decoding: stop.cause = Cause::unreadableAnswer; break;
        case APIClientError::Kind::server:
        case APIClientError::Kind::api:
            stop.cause = Cause::refused;
            stop.status = api->status();
            break;
        case APIClientError::Kind::sessionExpired: stop.cause = Cause::signedOut; break;
        case APIClientError::Kind::invalidURL: stop.cause = Cause::noConnection; break;
        }
    } else if (dynamic_cast<const DecodingError*>(&error)) {
        stop.cause = Cause::unreadableAnswer;
    } else if (!dynamic_cast<const Error*>(&error)) {
        stop.cause = Cause::unknown;
    }
    return stop;
}

// Where a move writes the roadmap items and documents it brings along: the cloud creates them anew, this
// computer keeps their own times.
// `bytes` hears how far a document on its way over the network got.
using BytesMoved = HybridCloudSide::BytesMoved;

struct ExtrasTarget {
    std::function<void(const YRoadmapItem&)> roadmapItem;
    std::function<void(const YDocument&, const QByteArray&, const BytesMoved&)> document;
};

ExtrasTarget cloudTarget(HybridCloudSide& cloud, const QUuid& projectId)
{
    return {[&cloud, projectId](const YRoadmapItem& item) {
                cloud.store().createRoadmapItem(roadmapBody(item, projectId));
            },
            [&cloud, projectId](const YDocument& document, const QByteArray& data, const BytesMoved& bytes) {
                cloud.uploadDocument(document, projectId, data, bytes);
            }};
}

ExtrasTarget localTarget(HybridLocalScope& local, const QUuid& projectId)
{
    return {[&local, projectId](const YRoadmapItem& item) { local.copyRoadmapItem(item, projectId); },
            [&local, projectId](const YDocument& document, const QByteArray& data, const BytesMoved&) {
                local.copyDocument(document, projectId, data);
            }};
}

// Where a move reads the documents it brings along.
using ExtrasSource = std::function<QByteArray(const YDocument&, const BytesMoved&)>;

ExtrasSource cloudSource(HybridCloudSide& cloud)
{
    return [&cloud](const YDocument& document, const BytesMoved& bytes) {
        return cloud.downloadDocument(document.id, bytes);
    };
}

ExtrasSource localSource(ProjectDataStore& local)
{
    return [&local](const YDocument& document, const BytesMoved&) { return local.downloadDocument(document.id); };
}

// Copies the roadmap items and documents into `target`. Throws ProjectMoveError with `stayed` (where the
// project still is) and what did not arrive.
// `progress` hears of each document as it arrives, from `step` on.
void copyExtras(const ProjectExtras& extras, const ExtrasSource& source, const ExtrasTarget& target,
                const Stayed& stayed, const ProjectMoveProgressSink& progress, ProjectMoveProgress step)
{
    const auto tell = [&] {
        if (progress)
            progress(step);
    };
    // The network half of a document's trip is the slow one: its bytes are told as they move.
    const BytesMoved bytes = [&](qint64 done, qint64 total) {
        step.bytesDone = done;
        step.bytesTotal = total;
        tell();
    };
    try {
        for (const YRoadmapItem& item : extras.roadmapItems)
            target.roadmapItem(item);
    } catch (const std::exception& error) {
        const QString reason = messageOf(error);
        throw stopAt(stayed, ProjectMoveStop::Step::roadmap,
                     u"%1 Its roadmap did not move. %2"_s.arg(stayed.sentence, reason), reason, because(error));
    }
    for (const YDocument& document : extras.documents) {
        try {
            step.bytesDone = 0;
            step.bytesTotal = document.sizeBytes;
            const QByteArray data = source(document, bytes);
            // An answer cut short still reads as a file: the size the document is listed with tells.
            if (document.sizeBytes > 0 && data.size() != document.sizeBytes)
                throw Error(u"The document arrived incomplete."_s);
            target.document(document, data, bytes);
            ++step.documentsDone;
            step.bytesDone = step.bytesTotal = 0;
            tell();
        } catch (const std::exception& error) {
            const QString reason = messageOf(error);
            ProjectMoveStop stop = because(error);
            stop.documentName = document.name;
            throw stopAt(stayed, ProjectMoveStop::Step::document,
                          u"%1 The document “%2” did not move. %3"_s.arg(stayed.sentence, document.name, reason),
                          reason, stop);
        }
    }
}

// The labels of categories whose label key another one has too, each as the project has it, in its order.
QStringList doubledLabels(const QList<YTaskCategory>& categories)
{
    QHash<QString, qsizetype> seen;
    for (const YTaskCategory& category : categories)
        ++seen[YTaskCategory::labelKey(category.label)];
    QStringList labels;
    for (const YTaskCategory& category : categories) {
        if (seen.value(YTaskCategory::labelKey(category.label)) > 1)
            labels.append(category.label.trimmed());
    }
    return labels;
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
QList<ProjectMoveStop::Missing> notArrived(const LocalProjectExportSnapshot& sent, const ProjectTransferReport& report)
{
    using R = ProjectMoveStop::Records;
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
        R records;
    } kinds[] = {
        {sent.categories.size(), created.categories + report.reused.categories, R::taskCategories},
        {sent.tasks.size(), created.tasks, R::tasks},
        {checklistItems, created.checklistItems, R::checklistItems},
        {completions, created.taskCompletions, R::taskCompletions},
        {sent.notes.size(), created.notes, R::notes},
        {sent.financeRecords.size(), created.financeRecords, R::financeRecords},
        {sent.subscriptions.size(), created.subscriptions, R::subscriptions},
        {sent.subscriptionPrices.size(), created.subscriptionPrices, R::subscriptionPrices},
        {sent.subscriptionPaymentOccurrences.size(), created.subscriptionPaymentOccurrences, R::subscriptionPayments},
        {sent.companies.size(), created.companies + report.reused.companies.value_or(0), R::companies},
        {sent.projectCompanies.size(), created.projectCompanies, R::companyLinks},
        {sent.vaultRecords.size(), created.vaultRecords, R::vaultRecords},
    };
    QList<ProjectMoveStop::Missing> missing;
    for (const auto& kind : kinds) {
        if (kind.arrived < kind.sent)
            missing.append({kind.records, kind.sent - kind.arrived, kind.sent});
    }
    return missing;
}

// "2 of 5 tasks, 1 of 3 notes", for the log's account.
QString missingAccount(const QList<ProjectMoveStop::Missing>& missing)
{
    using R = ProjectMoveStop::Records;
    const auto noun = [](R records) {
        switch (records) {
        case R::taskCategories: return u"task categories"_s;
        case R::tasks: return u"tasks"_s;
        case R::checklistItems: return u"checklist items"_s;
        case R::taskCompletions: return u"task completions"_s;
        case R::notes: return u"notes"_s;
        case R::financeRecords: return u"finance records"_s;
        case R::subscriptions: return u"subscriptions"_s;
        case R::subscriptionPrices: return u"subscription prices"_s;
        case R::subscriptionPayments: return u"subscription payments"_s;
        case R::companies: return u"companies"_s;
        case R::companyLinks: return u"company links"_s;
        case R::vaultRecords: return u"vault records"_s;
        }
        return QString();
    };
    QStringList parts;
    for (const ProjectMoveStop::Missing& kind : missing)
        parts.append(u"%1 of %2 %3"_s.arg(kind.missing).arg(kind.sent).arg(noun(kind.records)));
    return parts.join(u", "_s);
}

// The move stopped because records clashed with ones the receiving side holds.
ProjectMoveError clashed(const Stayed& stayed, const ProjectTransferReport& report)
{
    ProjectMoveStop stop;
    stop.conflicts = report.conflicts.size();
    stop.firstConflict = report.conflicts.first().message;
    QString account = report.conflicts.size() == 1
                          ? u"1 record clashed with one already there."_s
                          : u"%1 records clashed with ones already there."_s.arg(report.conflicts.size());
    if (!stop.firstConflict.isEmpty())
        account += u" "_s + stop.firstConflict;
    return stopAt(stayed, ProjectMoveStop::Step::conflicts, u"%1 %2"_s.arg(stayed.sentence, account), {}, stop);
}

ProjectMoveError notEverythingArrived(const Stayed& stayed, const QList<ProjectMoveStop::Missing>& missing)
{
    ProjectMoveStop stop;
    stop.missing = missing;
    const QString where = stayed.place == ProjectMoveStop::Place::thisComputer ? u"in the cloud"_s
                                                                               : u"on this computer"_s;
    return stopAt(stayed, ProjectMoveStop::Step::notArrived,
                   u"%1 Not everything arrived %2: %3."_s.arg(stayed.sentence, where, missingAccount(missing)), {},
                   stop);
}

// Whether the failed call left its outcome unknown: no answer arrived (connection, time-out) or none that
// could be read. A refusal the backend sent, by its status or its envelope, says it applied nothing.
bool outcomeUnknown(const std::exception& error)
{
    if (const auto* api = dynamic_cast<const APIClientError*>(&error)) {
        return api->kind() == APIClientError::Kind::transport || api->kind() == APIClientError::Kind::decoding;
    }
    return true;
}

bool isNotFound(const std::exception& error)
{
    const auto* api = dynamic_cast<const APIClientError*>(&error);
    return api && (api->status() == 404 || api->code() == u"not_found");
}

// Removes whatever copy of the project the cloud holds under the id; "not found" is no copy. Why it failed,
// or nothing.
std::optional<ProjectMoveStop> removeCloudCopy(HybridCloudSide& cloud, const QUuid& cloudId)
{
    try {
        cloud.store().deleteProject(cloudId);
    } catch (const std::exception& error) {
        if (!isNotFound(error)) {
            qCWarning(lcProjectMoves) << "The cloud copy of a project whose move did not end could not be removed:"
                                      << error.what();
            return because(error);
        }
    }
    return std::nullopt;
}

// Tells the backend that its copy moved here; "not found" means it has nothing left to mark.
std::optional<ProjectMoveStop> tellCloudItMoved(HybridCloudSide& cloud, const QUuid& id)
{
    try {
        cloud.completeCloudToLocalTransfer(id, id);
    } catch (const std::exception& error) {
        if (!isNotFound(error)) {
            qCWarning(lcProjectMoves) << "The cloud could not be told that a project moved here:" << error.what();
            return because(error);
        }
    }
    return std::nullopt;
}

void clearMove(HybridLocalScope& local, const QUuid& id)
{
    try {
        local.clearUnfinishedMove(id);
    } catch (const std::exception& error) {
        // The step is tidied again at the next start; doing so twice changes nothing.
        qCWarning(lcProjectMoves) << "The record of a move could not be cleared:" << error.what();
    }
}

// Removes the copy a stopped move to the cloud may have made there (under `cloudId`) and ends the record of
// the move of the project `id`, then throws `stopped`; or says that the copy stayed, recorded to be removed
// later.
[[noreturn]] void discardCloudCopy(HybridLocalScope& local, HybridCloudSide& cloud, const QUuid& id,
                                   const QUuid& cloudId, const ProjectMoveError& stopped)
{
    if (const std::optional<ProjectMoveStop> failed = removeCloudCopy(cloud, cloudId)) {
        ProjectMoveStop stop = stopped.stop();
        stop.cloudCopyLeft = failed->reason;
        throw ProjectMoveError(u"%1 Its copy in the cloud could not be removed yet; it is removed at the next start "
                               u"or before the project moves again. %2"_s.arg(stopped.message(), failed->reason),
                               stop);
    }
    clearMove(local, id);
    throw stopped;
}

} // namespace

namespace {

// How many holds on projects the calls running on this thread keep, by store. A call that already holds one
// (a call made within another) never waits for a move that has not begun: that move waits for it.
thread_local QHash<const void*, int> tHoldsOfThisThread;

} // namespace

// Holds a project for a move or a tidy-up, for its duration: one of them at a time, so that tidying what an
// earlier move left never touches a move under way, nor two tidy the same project.
class HybridProjectDataStore::MoveUnderWay {
public:
    // A move waits for whatever holds the project, and then for the calls already addressed to it (for a move
    // here, also for those to records held only in the cloud) before it begins; calls addressed to it from
    // then on wait for its end.
    MoveUnderWay(const HybridProjectDataStore& store, const QUuid& id, Holder holder)
        : store_(store)
        , id_(id)
    {
        std::unique_lock lock(store_.movesMutex_);
        store_.movesEnded_.wait(lock, [&] { return !store_.movesUnderWay_.contains(id_); });
        store_.movesUnderWay_.insert(id_, {holder, false});
        held_ = true;
        store_.movesEnded_.wait(lock, [&] {
            return !store_.callsUnderWay_.contains(id_) && (holder != Holder::moveHere || store_.cloudRecordCalls_ == 0);
        });
        store_.movesUnderWay_[id_].begun = true;
    }
    // A tidy-up takes the project only when nothing holds it; held() says whether it did.
    MoveUnderWay(const HybridProjectDataStore& store, const QUuid& id, std::try_to_lock_t)
        : store_(store)
        , id_(id)
    {
        const std::lock_guard lock(store_.movesMutex_);
        if (store_.movesUnderWay_.contains(id_))
            return;
        store_.movesUnderWay_.insert(id_, {Holder::tidyUp, true});
        held_ = true;
    }
    ~MoveUnderWay()
    {
        if (!held_)
            return;
        {
            const std::lock_guard lock(store_.movesMutex_);
            store_.movesUnderWay_.remove(id_);
        }
        store_.movesEnded_.notify_all();
    }
    MoveUnderWay(const MoveUnderWay&) = delete;
    MoveUnderWay& operator=(const MoveUnderWay&) = delete;

    bool held() const { return held_; }

    // The records the move here takes, as it read them from the cloud: the calls to other records held only in
    // the cloud go on from now.
    void takes(QSet<QUuid> records) const
    {
        {
            const std::lock_guard lock(store_.movesMutex_);
            store_.movesUnderWay_[id_].records = std::move(records);
        }
        store_.movesEnded_.notify_all();
    }

private:
    const HybridProjectDataStore& store_;
    QUuid id_;
    bool held_ = false;
};

std::shared_ptr<void> HybridProjectDataStore::holdProject(const QUuid& id) const
{
    std::unique_lock lock(movesMutex_);
    const bool holdsOthers = tHoldsOfThisThread.value(this) > 0;
    // A tidy-up changes nothing a call reaches.
    movesEnded_.wait(lock, [&] {
        const auto move = movesUnderWay_.constFind(id);
        return move == movesUnderWay_.cend() || move->holder == Holder::tidyUp || (holdsOthers && !move->begun);
    });
    ++callsUnderWay_[id];
    ++tHoldsOfThisThread[this];
    return std::shared_ptr<void>(nullptr, [this, id](void*) {
        {
            const std::lock_guard held(movesMutex_);
            if (--callsUnderWay_[id] == 0)
                callsUnderWay_.remove(id);
            if (--tHoldsOfThisThread[this] == 0)
                tHoldsOfThisThread.remove(this);
        }
        movesEnded_.notify_all();
    });
}

std::shared_ptr<void> HybridProjectDataStore::holdCloudRecord(const QUuid& id) const
{
    std::unique_lock lock(movesMutex_);
    const bool holdsOthers = tHoldsOfThisThread.value(this) > 0;
    movesEnded_.wait(lock, [&] {
        return std::none_of(movesUnderWay_.cbegin(), movesUnderWay_.cend(), [&](const MoveHold& move) {
            if (move.holder != Holder::moveHere)
                return false;
            if (!move.begun)
                return !holdsOthers;
            return !move.records || move.records->contains(id);
        });
    });
    ++cloudRecordCalls_;
    ++tHoldsOfThisThread[this];
    return std::shared_ptr<void>(nullptr, [this](void*) {
        {
            const std::lock_guard held(movesMutex_);
            --cloudRecordCalls_;
            if (--tHoldsOfThisThread[this] == 0)
                tHoldsOfThisThread.remove(this);
        }
        movesEnded_.notify_all();
    });
}

void HybridProjectDataStore::beginTidyUps(const std::shared_ptr<HybridLocalScope>& local)
{
    const std::lock_guard lock(tidyMutex_);
    if (stopTidying_ || tidiedScope_.lock() == local)
        return;
    tidiedScope_ = local;
    scopesToTidy_.push_back(local);
    if (tidyWorkerQueued_)
        return;
    tidyWorkerQueued_ = true;
    // A work of the application's pool: quitting waits for it as for any other, and does not wait for ever.
    asyncPool().start([work = tidyWork_] {
        HybridProjectDataStore* store = nullptr;
        {
            const std::lock_guard held(work->mutex);
            if (!work->store)
                return;
            store = work->store;
            work->running = true;
        }
        store->tidyUpsWorker();
        {
            const std::lock_guard held(work->mutex);
            work->running = false;
        }
        work->ended.notify_all();
    });
}

void HybridProjectDataStore::tidyUpsWorker()
{
    std::unique_lock lock(tidyMutex_);
    while (!stopTidying_ && !scopesToTidy_.empty()) {
        const std::shared_ptr<HybridLocalScope> local = std::move(scopesToTidy_.front());
        scopesToTidy_.pop_front();
        lock.unlock();
        settleUnfinishedMoves(*local);
        lock.lock();
    }
    tidyWorkerQueued_ = false;
    tidyWake_.notify_all();
}

void HybridProjectDataStore::awaitTidyUps() const
{
    std::unique_lock lock(tidyMutex_);
    tidyWake_.wait(lock, [&] { return stopTidying_ || !tidyWorkerQueued_; });
}

QList<ProjectTidyUpLeft> HybridProjectDataStore::takeTidyUpsLeft()
{
    const std::lock_guard lock(tidyMutex_);
    return std::exchange(tidyUpsLeft_, {});
}

void HybridProjectDataStore::settleUnfinishedMoves(HybridLocalScope& local)
{
    QList<LocalUnfinishedMoves::Move> moves;
    try {
        moves = local.unfinishedMoves();
    } catch (const std::exception& error) {
        qCWarning(lcProjectMoves) << "The moves that did not end could not be read:" << error.what();
        return;
    }
    for (const LocalUnfinishedMoves::Move& move : std::as_const(moves)) {
        {
            const std::lock_guard lock(tidyMutex_);
            if (stopTidying_)
                return;
        }
        if (move.step == LocalUnfinishedMoves::Step::copyingHere)
            continue;
        // A project under way is its move's to tidy, before it sends anything.
        const MoveUnderWay held(*this, move.projectId, std::try_to_lock);
        if (!held.held())
            continue;
        // The list above may be stale by now: a move that ended meanwhile cleared its record, and the project
        // may be in the cloud alone. Only what is still recorded, read while the project is held, is acted on.
        std::optional<LocalUnfinishedMoves::Step> step;
        try {
            step = local.unfinishedMoveStep(move.projectId);
        } catch (const std::exception& error) {
            qCWarning(lcProjectMoves) << "The step of a move that did not end could not be read:" << error.what();
            continue;
        }
        if (!step || *step == LocalUnfinishedMoves::Step::copyingHere)
            continue;
        std::optional<ProjectMoveStop> failed;
        try {
            HybridCloudSide& cloud = cloudSide();
            failed = *step == LocalUnfinishedMoves::Step::sentToCloud ? removeCloudCopy(cloud, move.projectId)
                                                                      : tellCloudItMoved(cloud, move.projectId);
        } catch (const std::exception& error) {
            failed = because(error);
        }
        if (!failed) {
            clearMove(local, move.projectId);
            continue;
        }
        ProjectTidyUpLeft left;
        left.projectId = move.projectId;
        left.left = *step == LocalUnfinishedMoves::Step::sentToCloud ? ProjectTidyUpLeft::Left::cloudCopy
                                                                     : ProjectTidyUpLeft::Left::cloudToBeTold;
        left.why = std::move(*failed);
        const std::lock_guard lock(tidyMutex_);
        tidyUpsLeft_.removeIf([&](const ProjectTidyUpLeft& told) { return told.projectId == left.projectId; });
        tidyUpsLeft_.append(std::move(left));
    }
}

// An earlier move of the project that did not end is finished or undone before it moves again; while that
// fails, the project stays where it is.
void HybridProjectDataStore::settleEarlierMove(HybridLocalScope& local, const QUuid& id, ProjectMoveStop::Place place)
{
    const std::optional<LocalUnfinishedMoves::Step> step = local.unfinishedMoveStep(id);
    if (!step || *step == LocalUnfinishedMoves::Step::copyingHere)
        return;
    HybridCloudSide& cloud = cloudSide();
    const std::optional<ProjectMoveStop> failed = *step == LocalUnfinishedMoves::Step::sentToCloud
                                                      ? removeCloudCopy(cloud, id)
                                                      : tellCloudItMoved(cloud, id);
    if (failed) {
        const QString where = place == ProjectMoveStop::Place::thisComputer ? u"The project is still on this computer."_s
                                                                            : u"The project is still in the cloud."_s;
        throw stopAt({place, where}, ProjectMoveStop::Step::earlierMoveLeft,
                     u"%1 An earlier move of it did not end, and what that move left in the cloud could not be "
                     u"tidied yet. %2"_s.arg(where, failed->reason),
                     failed->reason, *failed);
    }
    clearMove(local, id);
}

ProjectTransferResult HybridProjectDataStore::transferLocalProjectToCloud(const QUuid& id,
                                                                          const ProjectMoveProgressSink& progress)
{
    // One scope for the whole move: a scope switch meanwhile must not delete from another account's store.
    const std::shared_ptr<HybridLocalScope> local = scope();
    if (!local->contains(RoutedRecord::project, id))
        throw LocalProjectStoreError::unsupported(u"Only local projects can be moved to cloud."_s);
    HybridCloudSide& cloud = cloudSide();
    ProjectDataStore& localStore = local->store();
    const MoveUnderWay underWay(*this, id, Holder::moveToCloud);
    settleEarlierMove(*local, id, ProjectMoveStop::Place::thisComputer);

    // Everything is read before the first request, so a failed read leaves both sides as they were.
    const LocalProjectExportSnapshot snapshot = local->exportProjectSnapshot(id);
    // A text the cloud's replies could not carry back would make its lists there unreadable.
    requireTextsWithinLimits(snapshot);
    const ProjectExtras extras = readExtras(localStore, id);
    const QList<YLocalFolder> folders = localStore.listLocalFolders(DocumentContext::project(id));

    const Stayed stayed{ProjectMoveStop::Place::thisComputer, u"The project is still on this computer."_s};
    // Recorded before the project is sent: whatever ends the move from here on, the next start or attempt
    // knows that the cloud may hold a copy hidden behind this one.
    local->markMoveToCloud(id);
    const ProjectMoveProgress sending{ProjectMoveProgress::Step::sentToCloud, 0, int(extras.documents.size())};
    if (progress)
        progress(sending);
    ProjectTransferResult result;
    try {
        result = cloud.importLocalProject(snapshot);
    } catch (const std::exception& error) {
        const QString reason = messageOf(error);
        if (!outcomeUnknown(error)) {
            clearMove(*local, id);
            throw stopAt(stayed, ProjectMoveStop::Step::refusedByCloud,
                         u"%1 The cloud did not take it. %2"_s.arg(stayed.sentence, reason), reason, because(error));
        }
        // The cloud may have taken it: the same clean-up as after a decoded answer, under the id the body
        // carried.
        discardCloudCopy(*local, cloud, id, id,
                         stopAt(stayed, ProjectMoveStop::Step::answerLost,
                                u"%1 The cloud's answer did not arrive. %2"_s.arg(stayed.sentence, reason), reason,
                                because(error)));
    }
    // From here the cloud holds a copy. A move that stops takes it away again: left there, it would sit hidden
    // behind the project on this computer, and the backend would refuse every later move of the same id.
    try {
        if (!result.report.conflicts.isEmpty())
            throw clashed(stayed, result.report);
        if (const QList<ProjectMoveStop::Missing> missing = notArrived(snapshot, result.report); !missing.isEmpty())
            throw notEverythingArrived(stayed, missing);
        copyExtras(extras, localSource(localStore), cloudTarget(cloud, result.project.id), stayed, progress, sending);
    } catch (const ProjectMoveError& stopped) {
        discardCloudCopy(*local, cloud, id, result.project.id, stopped);
    }

    try {
        local->removeMovedProject(id);
    } catch (const std::exception& error) {
        // The removal is all or nothing, but the cloud copy goes only while the one here is found whole: the
        // project must never end up in neither place.
        const QString reason = messageOf(error);
        if (!local->contains(RoutedRecord::project, id))
            throw stopAt(
                {ProjectMoveStop::Place::movedToCloud, {}}, ProjectMoveStop::Step::notRemovedHere,
                u"The project is in the cloud now, but its copy on this computer could not be removed. %1"_s.arg(reason),
                reason, because(error));
        discardCloudCopy(*local, cloud, id, result.project.id,
                         stopAt(stayed, ProjectMoveStop::Step::notRemovedHere,
                                u"%1 It could not be removed from here. %2"_s.arg(stayed.sentence, reason), reason,
                                because(error)));
    }
    // Linked folders are links to this computer's files, not data: they stay linked to the project here (the
    // local store keeps them when the project leaves), and the person is told so.
    for (const YLocalFolder& folder : folders)
        result.foldersLeftHere.append(folder.name);
    return result;
}

CloudProjectToLocalResult HybridProjectDataStore::transferCloudProjectToLocal(const QUuid& id,
                                                                              const ProjectMoveProgressSink& progress)
{
    const std::shared_ptr<HybridLocalScope> local = scope();
    // A partial copy that an interrupted attempt left is no project here: the import replaces it.
    if (local->contains(RoutedRecord::project, id))
        throw LocalProjectStoreError::conflict(u"A local project with this id already exists."_s);
    HybridCloudSide& cloud = cloudSide();
    const MoveUnderWay underWay(*this, id, Holder::moveHere);
    if (progress)
        progress({ProjectMoveProgress::Step::copyingHere});

    CloudProjectExport exported = cloud.exportCloudProject(id);
    const ProjectExtras extras = readExtras(cloud.store(), id);
    // The export carries no assignees, the backend's task list does: the local import then names what it
    // cannot keep before the cloud copy is given up.
    attachAssignees(exported.snapshot.tasks, cloud.store().listTasks(TaskListContext::project(id)));
    underWay.takes(recordIdsOf(exported.snapshot, extras));
    const Stayed stayed{ProjectMoveStop::Place::cloud, u"The project is still in the cloud."_s};
    // Refused by the import too; said here with the labels, so that the person knows which one to remove.
    if (const QStringList labels = doubledLabels(exported.snapshot.categories); !labels.isEmpty()) {
        ProjectMoveStop stop;
        stop.labels = labels;
        throw stopAt(stayed, ProjectMoveStop::Step::doubledLabels,
                     u"%1 Its task categories %2 read the same."_s.arg(stayed.sentence, labels.join(u", "_s)), {},
                     stop);
    }
    const LocalProjectImport imported = local->importCloudProjectSnapshot(exported.snapshot);

    try {
        const QList<ProjectMoveStop::Missing> missing = notArrived(exported.snapshot, imported.report);
        if (!imported.report.conflicts.isEmpty())
            throw clashed(stayed, imported.report);
        if (!missing.isEmpty())
            throw notEverythingArrived(stayed, missing);
        const ProjectMoveProgress copying{ProjectMoveProgress::Step::copyingHere, 0, int(extras.documents.size())};
        if (progress)
            progress(copying);
        copyExtras(extras, cloudSource(cloud), localTarget(*local, imported.project.id), stayed, progress, copying);
        // Only now is the copy here whole. Until this commits, a crash leaves a copy the store lists nowhere
        // and removes at its next opening; after it, the copy here is whole and the move stays recorded until
        // the backend has been told.
        try {
            local->finishCloudProjectImport(imported.project.id);
        } catch (const std::exception& error) {
            const QString reason = messageOf(error);
            throw stopAt(stayed, ProjectMoveStop::Step::notFinishedHere, u"%1 %2"_s.arg(stayed.sentence, reason),
                         reason, because(error));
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
    result.losses = imported.losses;
    if (progress) {
        const int documents = int(extras.documents.size());
        progress({ProjectMoveProgress::Step::tellingCloud, documents, documents});
    }
    try {
        result.softDelete = cloud.completeCloudToLocalTransfer(id, imported.project.id);
    } catch (const std::exception& error) {
        // The move is done; the copy left in the cloud is marked at the next start, under the same record.
        qCWarning(lcProjectMoves) << "The cloud could not be told that a project moved here:" << error.what();
        result.cloudCopyStillToMark = true;
        return result;
    }
    clearMove(*local, imported.project.id);
    return result;
}

} // namespace yorvane
