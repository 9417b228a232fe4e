/*
 * Plays a data store over lists of projects, tasks, notes and roadmap items, and refuses the
 * operations it has no data for. An offered operation first calls enter(), which records the call
 * and applies the scripted delay or failure, then takes mutex_, checks ids, and changes or copies
 * the lists. A refused one goes through enter() as well and then throws, so scripts work on both
 * kinds. Tests seed the lists with the put methods, which bypass enter(). The order matters:
 * enter() locks mutex_ for itself and may sleep, so it has to come before the operation's own
 * lock.
 */
#include "support/fake_project_data_store.h"

#include "core/days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace Qt::StringLiterals;

namespace yorvane::test {

namespace {

// Every operation of the interface, so that a misspelt name in a script fails the test instead of never
// firing.
const QStringList& operationNames()
{
    // Built on the first call and shared from then on. The names are compared as plain,
    // case-sensitive text, so an entry must be spelt exactly like the string its method passes to
    // enter() or refuse(); a new operation needs its entry here before it can be scripted without
    // a test failure.
    static const QStringList names{ u"listProjects"_s, u"createProject"_s, u"updateProject"_s, u"deleteProject"_s,
        u"fetchProjectIcon"_s, u"uploadProjectIcon"_s, u"exportProjectJSON"_s, u"exportFinanceJSON"_s,
        u"loadProjectTeam"_s, u"createProjectInvite"_s, u"updateProjectMember"_s, u"removeProjectMember"_s,
        u"listRoadmapItems"_s, u"createRoadmapItem"_s, u"updateRoadmapItem"_s, u"deleteRoadmapItem"_s,
        u"loadOverview"_s, u"loadAgenda"_s, u"getManualReminder"_s, u"createManualReminder"_s,
        u"updateManualReminder"_s, u"completeManualReminder"_s, u"snoozeManualReminder"_s, u"deleteManualReminder"_s,
        u"listTasks"_s, u"createTask"_s, u"updateTask"_s, u"deleteTask"_s, u"completeOccurrence"_s,
        u"uncompleteOccurrence"_s, u"importTasksCSV"_s, u"importFinanceRecordsCSV"_s, u"importSubscriptionsCSV"_s,
        u"importDomainRecordsCSV"_s, u"createChecklistItem"_s, u"updateChecklistItem"_s, u"deleteChecklistItem"_s,
        u"listCategories"_s, u"createCategory"_s, u"renameCategory"_s, u"deleteCategory"_s, u"listNotes"_s,
        u"createNote"_s, u"updateNote"_s, u"deleteNote"_s, u"loadProjectNotes"_s, u"createNoteCategory"_s,
        u"updateNoteCategory"_s, u"archiveNoteCategory"_s, u"createProjectNote"_s, u"updateProjectNote"_s,
        u"listFinanceCatalogItems"_s, u"createFinanceCatalogItem"_s, u"searchFinanceProviderIcons"_s, u"listFxRates"_s,
        u"listFinanceSavedItems"_s, u"createFinanceSavedItem"_s, u"listFinanceSavedItemValueHistory"_s,
        u"loadFinancePaymentHistory"_s, u"loadFinanceOverview"_s, u"listFinanceRecords"_s, u"createFinanceRecord"_s,
        u"updateFinanceRecord"_s, u"deleteFinanceRecord"_s, u"transferProjectIncomeToPersonal"_s,
        u"loadFinanceInvestmentSummary"_s, u"createFinanceInvestmentHolding"_s, u"updateFinanceInvestmentHolding"_s,
        u"archiveFinanceInvestmentHolding"_s, u"updateFinanceInvestmentHoldingPrice"_s,
        u"listFinanceInvestmentTransactions"_s, u"createFinanceInvestmentTransaction"_s, u"loadFinanceSavingsSummary"_s,
        u"createFinanceSavingsGoal"_s, u"updateFinanceSavingsGoal"_s, u"archiveFinanceSavingsGoal"_s,
        u"createFinanceSavingsContribution"_s, u"listFinanceSavingsTransactions"_s,
        u"createFinanceSavingsTransaction"_s, u"listSubscriptions"_s, u"createSubscription"_s, u"updateSubscription"_s,
        u"deleteSubscription"_s, u"listSubscriptionPrices"_s, u"listSubscriptionPaymentOccurrences"_s,
        u"createSubscriptionPaymentOccurrence"_s, u"paySubscriptionPaymentOccurrence"_s,
        u"updateSubscriptionPaymentOccurrence"_s, u"listCompanies"_s, u"createCompany"_s, u"linkCompany"_s,
        u"listVaultRecords"_s, u"createVaultRecord"_s, u"updateVaultRecord"_s, u"deleteVaultRecord"_s,
        u"listDocuments"_s, u"uploadDocument"_s, u"renameDocument"_s, u"deleteDocument"_s, u"downloadDocument"_s,
        u"downloadDocumentThumbnail"_s, u"listLocalFolders"_s, u"linkLocalFolder"_s, u"deleteLocalFolder"_s };
    return names;
}

// Time is read through Clock, so the stamps in the stored records follow whichever clock is
// current.
QDateTime now() { return Clock::current().now(); }

// Gives the first position with that id, or -1. It takes no lock, so the caller holds mutex_ for
// as long as it uses the position: a removal by another thread would shift it.
template <class T> qsizetype indexOf(const QList<T>& list, const QUuid& id)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& value) { return value.id == id; });
    return it == list.end() ? -1 : it - list.begin();
}

// A known id is replaced in place, a new one goes to the end. With A, B, C in the list, putting a
// new B leaves the order A, B, C, which matters because most lists are answered in stored order.
template <class T> void putById(QList<T>& list, const T& value)
{
    const qsizetype at = indexOf(list, value.id);
    if (at < 0)
        list.append(value);
    else
        list[at] = value;
}

// For fields that may be empty. A null patch clears the field and a value replaces it; an absent
// patch meets neither branch and leaves it alone. A description "Draft" thus becomes nothing,
// "Final", or stays "Draft".
template <class T> void apply(std::optional<T>& field, const Patch<T>& patch)
{
    if (patch.isNull())
        field.reset();
    else if (patch.hasValue())
        field = patch.get();
}

// For updates that cannot clear: no value means no change. The type of the second argument picks
// between the two overloads, and the field being changed comes first in both.
template <class T> void apply(T& field, const std::optional<T>& value)
{
    if (value)
        field = *value;
}

// Personal tasks are told by scope alone, as they belong to no project; any other list is taken as
// a project's and needs both the scope and the id to agree.
bool inList(const YTask& task, const TaskListContext& list)
{
    if (list.isPersonal())
        return task.scope == YTaskScope::personal;
    return task.scope == YTaskScope::project && task.projectId == list.projectId();
}

// Scope is compared along with the id, so a seeded task note that also carries a project id shows
// up under its task and not in the project's own list.
bool inList(const YNote& note, const NoteListContext& list)
{
    switch (list.kind()) {
    case NoteListContext::Kind::task:
        return note.scope == YNoteScope::task && note.taskId == list.taskId();
    case NoteListContext::Kind::project:
        return note.scope == YNoteScope::project && note.projectId == list.projectId();
    case NoteListContext::Kind::personal:
        return note.scope == YNoteScope::personal;
    }
    // Reached only by a kind outside the three cases; such a list contains nothing.
    return false;
}

} // namespace

FakeProjectDataStore::FakeProjectDataStore() = default;
FakeProjectDataStore::~FakeProjectDataStore() = default;

// Seeding adds or replaces by id. It leaves no trace in calls(), waits for no latency and uses up
// no scripted failure, so a test can prepare or alter data without disturbing what it scripted.
void FakeProjectDataStore::putProject(const YProject& project)
{
    std::lock_guard lock(mutex_);
    putById(projects_, project);
}

// The task's project is not looked up, so tasks and projects can be seeded in any order. listTasks
// still throws for a project that was never put in.
void FakeProjectDataStore::putTask(const YTask& task)
{
    std::lock_guard lock(mutex_);
    putById(tasks_, task);
}

void FakeProjectDataStore::putNote(const YNote& note)
{
    std::lock_guard lock(mutex_);
    putById(notes_, note);
}

void FakeProjectDataStore::putRoadmapItem(const YRoadmapItem& item)
{
    std::lock_guard lock(mutex_);
    putById(roadmapItems_, item);
}

// An unknown name marks the running test as failed but does not stop it: ADD_FAILURE is non-fatal,
// so the entry is queued all the same.
void FakeProjectDataStore::scriptFailure(const QString& operation, std::exception_ptr error)
{
    if (!operationNames().contains(operation))
        ADD_FAILURE() << "No data-store operation is called " << operation.toStdString();
    std::lock_guard lock(mutex_);
    // Failures wait in a queue for each operation and every call takes one. Two errors scripted
    // for "listTasks" hit the first and second call, and the third succeeds. A null pointer takes
    // a turn too without throwing, so a null followed by an error lets one call through and fails
    // the next.
    failures_[operation].append(std::move(error));
}

void FakeProjectDataStore::delayNext(const QString& operation, std::chrono::milliseconds delay)
{
    if (!operationNames().contains(operation))
        ADD_FAILURE() << "No data-store operation is called " << operation.toStdString();
    std::lock_guard lock(mutex_);
    // Queued like the failures, but independently of them: one call can use up a delay and a
    // failure together, and is then slow as well as failing.
    delays_[operation].append(delay);
}

// Replaces the former value and holds for all operations until changed. A call that has already
// read its delay in enter() keeps the old one.
void FakeProjectDataStore::setLatency(std::chrono::milliseconds delay)
{
    std::lock_guard lock(mutex_);
    latency_ = delay;
}

// Hands out a copy taken under the lock, so the caller can go through it while other threads add
// calls.
QStringList FakeProjectDataStore::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

// The common entrance of all operations. Call it without holding mutex_: it locks for itself, and
// a lock held by the caller would last through the sleep. It returns normally only when no failure
// was due.
void FakeProjectDataStore::enter(const QString& operation)
{
    std::chrono::milliseconds delay { 0 };
    std::exception_ptr failure;
    {
        // The lock covers the bookkeeping alone and ends with this block. Were it held during the
        // sleep, one slow call would keep back all others, along with calls() and the put methods.
        std::lock_guard lock(mutex_);
        // Recorded before the outcome is known, so failed and refused calls are listed as well, in
        // the order they came in.
        calls_.append(operation);
        delay = latency_;
        // The one-off delay comes on top of the latency: with 50 ms latency and 200 ms queued,
        // this call waits 250 ms and the next one 50 ms.
        if (auto it = delays_.find(operation); it != delays_.end() && !it->isEmpty())
            delay += it->takeFirst();
        // Taken on arrival, before the wait. Among overlapping calls, the one that enters first
        // gets the first failure, whichever finishes first.
        if (auto it = failures_.find(operation); it != failures_.end() && !it->isEmpty())
            failure = it->takeFirst();
    }
    if (delay.count() > 0)
        std::this_thread::sleep_for(delay);
    // Thrown after the wait and before the operation has touched any list, so a scripted failure
    // changes no data.
    if (failure)
        std::rethrow_exception(failure);
}

// Never returns: either enter() throws a scripted failure, which goes first, or the line below
// throws. That is why the non-void methods that call it have no return statement. For
// "listCategories" the message reads "The test store does not offer listCategories."
void FakeProjectDataStore::refuse(const QString& operation)
{
    enter(operation);
    throw LocalProjectStoreError::unsupported(u"The test store does not offer "_s + operation + u"."_s);
}

// Expects mutex_ to be held already and takes no lock itself. Callers run it before changing
// anything, so an unknown project leaves the data as it was.
void FakeProjectDataStore::requireProject(const QUuid& id) const
{
    if (indexOf(projects_, id) < 0)
        throw LocalProjectStoreError::notFound(u"Project"_s);
}

// Gives a position that can be used without a further check, since a missing id throws. Some
// callers drop the result and want only the exception. The position holds while mutex_ stays
// locked.
qsizetype FakeProjectDataStore::taskIndex(const QUuid& id) const
{
    const qsizetype at = indexOf(tasks_, id);
    if (at < 0)
        throw LocalProjectStoreError::notFound(u"Task"_s);
    return at;
}

qsizetype FakeProjectDataStore::noteIndex(const QUuid& id) const
{
    const qsizetype at = indexOf(notes_, id);
    if (at < 0)
        throw LocalProjectStoreError::notFound(u"Note"_s);
    return at;
}

qsizetype FakeProjectDataStore::roadmapIndex(const QUuid& id) const
{
    const qsizetype at = indexOf(roadmapItems_, id);
    if (at < 0)
        throw LocalProjectStoreError::notFound(u"Roadmap item"_s);
    return at;
}

// ---- Projects ----

QList<YProject> FakeProjectDataStore::listProjects()
{
    // Answers the projects in stored order, archived ones included.
    enter(u"listProjects"_s);
    std::lock_guard lock(mutex_);
    return projects_;
}

YProject FakeProjectDataStore::createProject(const QUuid& id, const QString& name, ProjectMode mode)
{
    enter(u"createProject"_s);
    std::lock_guard lock(mutex_);
    // The caller chooses the id, so a repeated creation can arrive; it is turned down and the
    // project already stored stays untouched.
    if (indexOf(projects_, id) >= 0)
        throw LocalProjectStoreError::conflict(u"Project already exists."_s);
    YProject project;
    project.id = id;
    project.name = name;
    project.mode = mode;
    project.status = YProjectStatus::planning;
    // One reading of the clock serves both stamps, so a fresh record has them equal.
    project.createdAt = project.updatedAt = now();
    projects_.append(project);
    return project;
}

YProject FakeProjectDataStore::updateProject(const QUuid& id, const std::optional<QString>& name,
    const std::optional<YProjectStatus>& status, const std::optional<bool>& archived)
{
    enter(u"updateProject"_s);
    std::lock_guard lock(mutex_);
    const qsizetype at = indexOf(projects_, id);
    if (at < 0)
        throw LocalProjectStoreError::notFound(u"Project"_s);
    YProject& project = projects_[at];
    // Read once, so archiving gives archivedAt and updatedAt the same instant.
    const QDateTime time = now();
    apply(project.name, name);
    apply(project.status, status);
    // True stamps the archive time, even on a project already archived; false takes the project
    // out of the archive; no value leaves the matter alone.
    if (archived)
        project.archivedAt = *archived ? std::optional(time) : std::nullopt;
    project.updatedAt = time;
    return project;
}

// Takes the project's tasks, notes and roadmap items along, so none of them stays behind pointing
// to a project that is gone.
void FakeProjectDataStore::deleteProject(const QUuid& id)
{
    enter(u"deleteProject"_s);
    std::lock_guard lock(mutex_);
    requireProject(id);
    projects_.removeIf([&](const YProject& p) { return p.id == id; });
    // The ids are gathered before the tasks go, because a note made through createNote on a task
    // carries the task id and no project id. Without this list such notes could not be found
    // afterwards.
    QList<QUuid> removedTasks;
    for (const YTask& task : std::as_const(tasks_))
        if (task.projectId == id)
            removedTasks.append(task.id);
    tasks_.removeIf([&](const YTask& t) { return t.projectId == id; });
    // Covers both kinds: the project's own notes by project id, and the notes of its tasks through
    // the ids gathered above. The taskId is tested before it is read, since project and personal
    // notes have none.
    notes_.removeIf(
        [&](const YNote& n) { return n.projectId == id || (n.taskId && removedTasks.contains(*n.taskId)); });
    roadmapItems_.removeIf([&](const YRoadmapItem& r) { return r.projectId == id; });
}

// ---- Roadmap ----

QList<YRoadmapItem> FakeProjectDataStore::listRoadmapItems(const QUuid& projectId)
{
    enter(u"listRoadmapItems"_s);
    std::lock_guard lock(mutex_);
    // An unknown project is an error here, unlike a known one without items, which gives an empty
    // list.
    requireProject(projectId);
    QList<YRoadmapItem> items;
    for (const YRoadmapItem& item : std::as_const(roadmapItems_))
        if (item.projectId == projectId)
            items.append(item);
    // Sorted by position, then by creation time; items equal in both keep their stored order.
    // Positions 2, 0, 0 created at 10:00, 10:02 and 10:01 come out as the third, the second, the
    // first. The tie rule is in regular use, since items created without a position all get 0.
    std::stable_sort(items.begin(), items.end(), [](const YRoadmapItem& a, const YRoadmapItem& b) {
        return a.position != b.position ? a.position < b.position : a.createdAt < b.createdAt;
    });
    return items;
}

YRoadmapItem FakeProjectDataStore::createRoadmapItem(const QUuid& id, const QUuid& projectId, YRoadmapItemKind kind,
    const QString& title, const std::optional<QString>& description, const std::optional<YRoadmapItemStatus>& status,
    const std::optional<qint64>& position, const std::optional<QString>& startOn,
    const std::optional<QString>& targetOn, const std::optional<qint64>& progressPercent)
{
    enter(u"createRoadmapItem"_s);
    std::lock_guard lock(mutex_);
    requireProject(projectId);
    if (indexOf(roadmapItems_, id) >= 0)
        throw LocalProjectStoreError::conflict(u"Roadmap item already exists."_s);
    YRoadmapItem item;
    item.id = id;
    item.projectId = projectId;
    item.kind = kind;
    item.title = title;
    item.description = description;
    item.status = status.value_or(YRoadmapItemStatus::planned);
    item.position = position.value_or(0);
    item.startOn = startOn;
    item.targetOn = targetOn;
    // Progress that follows from the status when the caller gives none: 100 for done, 50 for in
    // progress, 0 for the rest.
    const qint64 implied
        = item.status == YRoadmapItemStatus::done ? 100 : (item.status == YRoadmapItemStatus::inProgress ? 50 : 0);
    // A given number wins over the implied one and is brought into 0 to 100: done with 30 stays at
    // 30, 140 becomes 100, and -5 becomes 0.
    item.progressPercent = std::clamp<qint64>(progressPercent.value_or(implied), 0, 100);
    item.createdAt = item.updatedAt = now();
    roadmapItems_.append(item);
    return item;
}

YRoadmapItem FakeProjectDataStore::updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body)
{
    enter(u"updateRoadmapItem"_s);
    std::lock_guard lock(mutex_);
    // The index is looked up first, so an unknown id throws before any field is written. The
    // reference is into the stored list and is used under the lock only; the caller gets a copy.
    YRoadmapItem& item = roadmapItems_[roadmapIndex(id)];
    apply(item.kind, body.kind);
    apply(item.title, body.title);
    apply(item.description, body.description);
    apply(item.status, body.status);
    apply(item.position, body.position);
    apply(item.startOn, body.startOn);
    apply(item.targetOn, body.targetOn);
    // Progress changes only when the body carries it. Setting the status to done on an item at 50
    // leaves it at 50, unlike creation, where the status supplies a missing number.
    if (body.progressPercent)
        item.progressPercent = std::clamp<qint64>(*body.progressPercent, 0, 100);
    item.updatedAt = now();
    return item;
}

void FakeProjectDataStore::deleteRoadmapItem(const QUuid& id)
{
    enter(u"deleteRoadmapItem"_s);
    std::lock_guard lock(mutex_);
    roadmapItems_.removeAt(roadmapIndex(id));
}

// ---- Tasks ----

QList<YTask> FakeProjectDataStore::listTasks(const TaskListContext& in)
{
    enter(u"listTasks"_s);
    std::lock_guard lock(mutex_);
    // Only a project list has something that can be missing; the personal list needs no check and
    // may simply be empty.
    if (in.isProject())
        requireProject(*in.projectId());
    QList<YTask> tasks;
    for (const YTask& task : std::as_const(tasks_))
        if (inList(task, in))
            tasks.append(task);
    return tasks;
}

YTask FakeProjectDataStore::createTask(const QUuid& id, const TaskListContext& context, const QString& title,
    const std::optional<QUuid>& categoryId, const std::optional<QUuid>& assigneeUserId, qint64 position,
    const std::optional<QDateTime>& dueAt, const std::optional<QString>& recurrence)
{
    enter(u"createTask"_s);
    std::lock_guard lock(mutex_);
    // Checked before the id, so a call with both an unknown project and a used id reports the
    // missing project.
    if (context.isProject())
        requireProject(*context.projectId());
    if (indexOf(tasks_, id) >= 0)
        throw LocalProjectStoreError::conflict(u"Task already exists."_s);
    YTask task;
    task.id = id;
    task.scope = context.isProject() ? YTaskScope::project : YTaskScope::personal;
    task.projectId = context.projectId();
    // Assignee and category are stored as given: there is no list of members or categories here to
    // check them against.
    task.assigneeUserId = assigneeUserId;
    task.categoryId = categoryId;
    task.title = title;
    task.status = YTaskStatus::todo;
    // Kept as data only. listTasks answers in stored order and does not sort by it.
    task.position = position;
    task.dueAt = dueAt;
    task.recurrence = recurrence;
    task.createdAt = task.updatedAt = now();
    tasks_.append(task);
    return task;
}

YTask FakeProjectDataStore::updateTask(const QUuid& id, const UpdateTaskBody& body)
{
    enter(u"updateTask"_s);
    std::lock_guard lock(mutex_);
    // Writing through this reference does not reach into lists answered earlier: Qt detaches the
    // shared list when the non-const element is asked for.
    YTask& task = tasks_[taskIndex(id)];
    apply(task.categoryId, body.categoryId);
    apply(task.assigneeUserId, body.assigneeUserId);
    apply(task.title, body.title);
    apply(task.description, body.description);
    apply(task.status, body.status);
    apply(task.position, body.position);
    apply(task.dueAt, body.dueAt);
    apply(task.recurrence, body.recurrence);
    task.updatedAt = now();
    return task;
}

void FakeProjectDataStore::deleteTask(const QUuid& id)
{
    enter(u"deleteTask"_s);
    std::lock_guard lock(mutex_);
    // Comes before the notes are touched, so an unknown task throws with nothing removed.
    tasks_.removeAt(taskIndex(id));
    // An empty taskId never equals the id, so personal and project notes stay.
    notes_.removeIf([&](const YNote& n) { return n.taskId == id; });
}

// ---- Notes ----

QList<YNote> FakeProjectDataStore::listNotes(const NoteListContext& in)
{
    enter(u"listNotes"_s);
    std::lock_guard lock(mutex_);
    // The result is dropped on purpose: the call is there to throw for an unknown task, where the
    // filter below would just answer an empty list.
    if (in.isTask())
        taskIndex(*in.taskId());
    if (in.isProject())
        requireProject(*in.projectId());
    QList<YNote> notes;
    for (const YNote& note : std::as_const(notes_))
        if (inList(note, in))
            notes.append(note);
    return notes;
}

YNote FakeProjectDataStore::createNote(const QUuid& id, const NoteListContext& context, const QString& body,
    const std::optional<QString>& title, const std::optional<bool>& pinned)
{
    enter(u"createNote"_s);
    std::lock_guard lock(mutex_);
    YNote note;
    // The kind decides which owner must exist and which id is set: a task note gets its taskId
    // only, a project note its projectId only, a personal note neither. deleteProject relies on
    // the task id to find a task's notes.
    switch (context.kind()) {
    case NoteListContext::Kind::task:
        taskIndex(*context.taskId());
        note.scope = YNoteScope::task;
        note.source = YNoteSource::task;
        note.taskId = context.taskId();
        break;
    case NoteListContext::Kind::project:
        requireProject(*context.projectId());
        note.scope = YNoteScope::project;
        note.source = YNoteSource::project;
        note.projectId = context.projectId();
        break;
    case NoteListContext::Kind::personal:
        note.scope = YNoteScope::personal;
        note.source = YNoteSource::personal;
        break;
    }
    // Up to here only a local note has been filled in, so a missing owner or a used id leaves the
    // stored notes unchanged.
    if (indexOf(notes_, id) >= 0)
        throw LocalProjectStoreError::conflict(u"Note already exists."_s);
    note.id = id;
    note.title = title;
    note.body = body;
    note.pinned = pinned.value_or(false);
    note.createdAt = note.updatedAt = now();
    notes_.append(note);
    return note;
}

YNote FakeProjectDataStore::updateNote(
    const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body, const std::optional<bool>& pinned)
{
    enter(u"updateNote"_s);
    std::lock_guard lock(mutex_);
    YNote& note = notes_[noteIndex(id)];
    // The title comes as a patch and can be cleared; body and pin come as optionals and can only
    // be replaced.
    apply(note.title, title);
    apply(note.body, body);
    apply(note.pinned, pinned);
    note.updatedAt = now();
    return note;
}

void FakeProjectDataStore::deleteNote(const QUuid& id)
{
    enter(u"deleteNote"_s);
    std::lock_guard lock(mutex_);
    notes_.removeAt(noteIndex(id));
}

// ---- Not offered ----

QByteArray FakeProjectDataStore::fetchProjectIcon(const QUuid&) { refuse(u"fetchProjectIcon"_s); }

YProject FakeProjectDataStore::uploadProjectIcon(const QUuid&, const QByteArray&) { refuse(u"uploadProjectIcon"_s); }

// Refused even though projects and tasks are stored: no JSON is built from them. A test that needs
// an export has to get it elsewhere.
QByteArray FakeProjectDataStore::exportProjectJSON(const QUuid&) { refuse(u"exportProjectJSON"_s); }

QByteArray FakeProjectDataStore::exportFinanceJSON(const FinanceContext&) { refuse(u"exportFinanceJSON"_s); }

YProjectTeam FakeProjectDataStore::loadProjectTeam(const QUuid&) { refuse(u"loadProjectTeam"_s); }

YProjectInvite FakeProjectDataStore::createProjectInvite(const QUuid&, const QString&,
    const std::optional<YProjectMemberRole>&, const std::optional<QString>&, const YProjectSectionPermissions&)
{
    refuse(u"createProjectInvite"_s);
}

YProjectMember FakeProjectDataStore::updateProjectMember(const QUuid&, const QString&,
    const std::optional<YProjectMemberRole>&, const std::optional<QString>&,
    const std::optional<YProjectSectionPermissions>&)
{
    refuse(u"updateProjectMember"_s);
}

// False is no possible answer here: the call ends in an exception, as it does for methods with
// other results.
bool FakeProjectDataStore::removeProjectMember(const QUuid&, const QString&) { refuse(u"removeProjectMember"_s); }

// Not worked out from the stored tasks, so seeding them makes no difference to this call.
YOverviewSnapshot FakeProjectDataStore::loadOverview(const QString&, const QString&) { refuse(u"loadOverview"_s); }

YOverviewSnapshot FakeProjectDataStore::loadAgenda(const QString&, const QString&) { refuse(u"loadAgenda"_s); }

ManualReminder FakeProjectDataStore::getManualReminder(const QUuid&) { refuse(u"getManualReminder"_s); }

ManualReminder FakeProjectDataStore::createManualReminder(
    const QUuid&, const TaskListContext&, const ManualReminderDraft&)
{
    refuse(u"createManualReminder"_s);
}

ManualReminder FakeProjectDataStore::updateManualReminder(const QUuid&, const ManualReminderDraft&)
{
    refuse(u"updateManualReminder"_s);
}

ManualReminder FakeProjectDataStore::completeManualReminder(const QUuid&) { refuse(u"completeManualReminder"_s); }

ManualReminder FakeProjectDataStore::snoozeManualReminder(const QUuid&, const QDateTime&)
{
    refuse(u"snoozeManualReminder"_s);
}

// A method without a result throws as well, so a caller cannot take the refusal for a deletion
// that went through.
void FakeProjectDataStore::deleteManualReminder(const QUuid&) { refuse(u"deleteManualReminder"_s); }

// createTask and updateTask keep the recurrence text, but no occurrences are derived from it. The
// status of a whole task can still be changed through updateTask.
YTask FakeProjectDataStore::completeOccurrence(const QUuid&, const QString&) { refuse(u"completeOccurrence"_s); }

YTask FakeProjectDataStore::uncompleteOccurrence(const QUuid&, const QString&) { refuse(u"uncompleteOccurrence"_s); }

// The text is not parsed and no task is added; the refusal is the same for an empty and a
// malformed file.
YImportApplyResult FakeProjectDataStore::importTasksCSV(const TaskListContext&, const QString&)
{
    refuse(u"importTasksCSV"_s);
}

YImportApplyResult FakeProjectDataStore::importFinanceRecordsCSV(const FinanceContext&, const QString&)
{
    refuse(u"importFinanceRecordsCSV"_s);
}

YImportApplyResult FakeProjectDataStore::importSubscriptionsCSV(const FinanceContext&, const QString&)
{
    refuse(u"importSubscriptionsCSV"_s);
}

YImportApplyResult FakeProjectDataStore::importDomainRecordsCSV(const VaultContext&, const QString&)
{
    refuse(u"importDomainRecordsCSV"_s);
}

YChecklistItem FakeProjectDataStore::createChecklistItem(const QUuid&, const QUuid&, const QString&, qint64)
{
    refuse(u"createChecklistItem"_s);
}

YChecklistItem FakeProjectDataStore::updateChecklistItem(const QUuid&, const UpdateChecklistItemBody&)
{
    refuse(u"updateChecklistItem"_s);
}

void FakeProjectDataStore::deleteChecklistItem(const QUuid&) { refuse(u"deleteChecklistItem"_s); }

// Throws where an empty list might be expected, so code that loads categories beside tasks meets
// an error here. Tasks may carry a categoryId all the same.
QList<YTaskCategory> FakeProjectDataStore::listCategories(const TaskListContext&) { refuse(u"listCategories"_s); }

YTaskCategory FakeProjectDataStore::createCategory(const QUuid&, const TaskListContext&, const QString&)
{
    refuse(u"createCategory"_s);
}

YTaskCategory FakeProjectDataStore::renameCategory(const QUuid&, const TaskListContext&, const QString&)
{
    refuse(u"renameCategory"_s);
}

void FakeProjectDataStore::deleteCategory(const QUuid&, const TaskListContext&) { refuse(u"deleteCategory"_s); }

// Project notes stored here are reached through listNotes with a project context. For this
// aggregate, with its filters and categories, FakeNoteStore has an implementation.
YProjectNotesAggregate FakeProjectDataStore::loadProjectNotes(
    const QUuid&, YProjectNotesSourceFilter, const std::optional<QUuid>&, const std::optional<QString>&)
{
    refuse(u"loadProjectNotes"_s);
}

YNoteCategory FakeProjectDataStore::createNoteCategory(
    const QUuid&, const QUuid&, const QString&, const std::optional<qint64>&)
{
    refuse(u"createNoteCategory"_s);
}

YNoteCategory FakeProjectDataStore::updateNoteCategory(
    const QUuid&, const QUuid&, const std::optional<QString>&, const std::optional<qint64>&)
{
    refuse(u"updateNoteCategory"_s);
}

YNoteCategory FakeProjectDataStore::archiveNoteCategory(const QUuid&, const QUuid&)
{
    refuse(u"archiveNoteCategory"_s);
}

// Refused as a whole, even without title, category or pin; createNote with a project context is
// the way to add a project note here.
YNote FakeProjectDataStore::createProjectNote(const QUuid&, const QUuid&, const std::optional<QString>&, const QString&,
    const std::optional<QUuid>&, bool, const std::optional<qint64>&)
{
    refuse(u"createProjectNote"_s);
}

YNote FakeProjectDataStore::updateProjectNote(const QUuid&, const Patch<QString>&, const std::optional<QString>&,
    const Patch<QUuid>&, const std::optional<bool>&, const Patch<qint64>&)
{
    refuse(u"updateProjectNote"_s);
}

QList<YFinanceCatalogItem> FakeProjectDataStore::listFinanceCatalogItems(YFinanceCatalogKind)
{
    refuse(u"listFinanceCatalogItems"_s);
}

YFinanceCatalogItem FakeProjectDataStore::createFinanceCatalogItem(
    YFinanceCatalogKind, const QString&, const std::optional<QString>&, const std::optional<QString>&)
{
    refuse(u"createFinanceCatalogItem"_s);
}

QList<YFinanceProviderIconSearchResult> FakeProjectDataStore::searchFinanceProviderIcons(const QString&, qint64)
{
    refuse(u"searchFinanceProviderIcons"_s);
}

QList<YFxRate> FakeProjectDataStore::listFxRates(const QString&, const QString&, const QString&, const QStringList&)
{
    refuse(u"listFxRates"_s);
}

QList<YFinanceSavedItem> FakeProjectDataStore::listFinanceSavedItems(
    const FinanceContext&, const std::optional<YFinanceRecordType>&, const std::optional<QString>&)
{
    refuse(u"listFinanceSavedItems"_s);
}

YFinanceSavedItem FakeProjectDataStore::createFinanceSavedItem(const QUuid&, const FinanceContext&,
    const std::optional<QUuid>&, YFinanceRecordType, const QString&, const std::optional<QString>&,
    const std::optional<QString>&, const std::optional<qint64>&, const std::optional<QString>&,
    const std::optional<QString>&)
{
    refuse(u"createFinanceSavedItem"_s);
}

QList<YFinanceSavedItemValueHistoryEntry> FakeProjectDataStore::listFinanceSavedItemValueHistory(
    const QUuid&, const std::optional<QString>&, const std::optional<QString>&)
{
    refuse(u"listFinanceSavedItemValueHistory"_s);
}

YFinancePaymentHistoryResponse FakeProjectDataStore::loadFinancePaymentHistory(const FinanceContext&,
    YFinancePaymentHistoryPeriod, YFinancePaymentHistoryEntryType, const std::optional<QString>&,
    const std::optional<qint64>&)
{
    refuse(u"loadFinancePaymentHistory"_s);
}

YFinanceOverview FakeProjectDataStore::loadFinanceOverview(const FinanceContext&, YFinanceOverviewMonths)
{
    refuse(u"loadFinanceOverview"_s);
}

// The arguments of refused methods are unnamed because none is read: an unknown project gives the
// same refusal as a known one, never "not found".
YFinanceRecordList FakeProjectDataStore::listFinanceRecords(const FinanceContext&) { refuse(u"listFinanceRecords"_s); }

YFinanceRecord FakeProjectDataStore::createFinanceRecord(const QUuid&, const FinanceContext&,
    const std::optional<QUuid>&, YFinanceRecordType, const QString&, qint64, const QString&, const QString&,
    const std::optional<QString>&)
{
    refuse(u"createFinanceRecord"_s);
}

YFinanceRecord FakeProjectDataStore::updateFinanceRecord(const QUuid&, const UpdateFinanceRecordBody&)
{
    refuse(u"updateFinanceRecord"_s);
}

void FakeProjectDataStore::deleteFinanceRecord(const QUuid&) { refuse(u"deleteFinanceRecord"_s); }

YFinanceIncomeTransferResult FakeProjectDataStore::transferProjectIncomeToPersonal(
    const QUuid&, const QUuid&, const std::optional<QString>&, const std::optional<QString>&)
{
    refuse(u"transferProjectIncomeToPersonal"_s);
}

YFinanceInvestmentSummary FakeProjectDataStore::loadFinanceInvestmentSummary(const FinanceContext&)
{
    refuse(u"loadFinanceInvestmentSummary"_s);
}

YFinanceInvestmentHolding FakeProjectDataStore::createFinanceInvestmentHolding(const QUuid&, const FinanceContext&,
    const QString&, const std::optional<QString>&, const std::optional<QString>&, YFinanceInvestmentAssetClass,
    const QString&, const QString&, const QString&, const std::optional<QString>&, const std::optional<QString>&,
    const std::optional<QString>&, bool, const std::optional<QUuid>&, const std::optional<QString>&)
{
    refuse(u"createFinanceInvestmentHolding"_s);
}

YFinanceInvestmentHolding FakeProjectDataStore::updateFinanceInvestmentHolding(
    const QUuid&, const UpdateFinanceInvestmentHoldingBody&)
{
    refuse(u"updateFinanceInvestmentHolding"_s);
}

void FakeProjectDataStore::archiveFinanceInvestmentHolding(const QUuid&)
{
    refuse(u"archiveFinanceInvestmentHolding"_s);
}

YFinanceInvestmentPriceUpdateResult FakeProjectDataStore::updateFinanceInvestmentHoldingPrice(
    const QUuid&, const QString&, const std::optional<QDateTime>&)
{
    refuse(u"updateFinanceInvestmentHoldingPrice"_s);
}

QList<YFinanceInvestmentTransaction> FakeProjectDataStore::listFinanceInvestmentTransactions(const QUuid&)
{
    refuse(u"listFinanceInvestmentTransactions"_s);
}

YFinanceInvestmentTransactionResult FakeProjectDataStore::createFinanceInvestmentTransaction(const QUuid&, const QUuid&,
    YFinanceInvestmentTransactionType, const QString&, const QString&, const std::optional<QString>&, const QString&,
    const std::optional<QDateTime>&, const std::optional<QString>&)
{
    refuse(u"createFinanceInvestmentTransaction"_s);
}

YFinanceSavingsSummary FakeProjectDataStore::loadFinanceSavingsSummary(const FinanceContext&)
{
    refuse(u"loadFinanceSavingsSummary"_s);
}

YFinanceSavingsGoal FakeProjectDataStore::createFinanceSavingsGoal(const QUuid&, const FinanceContext&, const QString&,
    const std::optional<QString>&, const std::optional<QString>&, const QString&, const std::optional<QString>&,
    const std::optional<QString>&)
{
    refuse(u"createFinanceSavingsGoal"_s);
}

YFinanceSavingsGoal FakeProjectDataStore::updateFinanceSavingsGoal(const QUuid&, const UpdateFinanceSavingsGoalBody&)
{
    refuse(u"updateFinanceSavingsGoal"_s);
}

void FakeProjectDataStore::archiveFinanceSavingsGoal(const QUuid&) { refuse(u"archiveFinanceSavingsGoal"_s); }

YFinanceSavingsContributionResult FakeProjectDataStore::createFinanceSavingsContribution(const QUuid&,
    const FinanceContext&, const std::optional<QUuid>&, const QString&, const QString&, const std::optional<QDateTime>&,
    const std::optional<QString>&)
{
    refuse(u"createFinanceSavingsContribution"_s);
}

QList<YFinanceSavingsTransaction> FakeProjectDataStore::listFinanceSavingsTransactions(const QUuid&)
{
    refuse(u"listFinanceSavingsTransactions"_s);
}

YFinanceSavingsTransactionResult FakeProjectDataStore::createFinanceSavingsTransaction(const QUuid&, const QUuid&,
    YFinanceSavingsTransactionType, const QString&, const QString&, const std::optional<QDateTime>&,
    const std::optional<QString>&)
{
    refuse(u"createFinanceSavingsTransaction"_s);
}

YSubscriptionList FakeProjectDataStore::listSubscriptions(const FinanceContext&) { refuse(u"listSubscriptions"_s); }

YSubscription FakeProjectDataStore::createSubscription(const QUuid&, const FinanceContext&, const QString&,
    const std::optional<QString>&, YSubscriptionBillingInterval, qint64, qint64, const QString&,
    const std::optional<QString>&, const std::optional<QString>&, const std::optional<QString>&,
    const std::optional<QUuid>&)
{
    refuse(u"createSubscription"_s);
}

YSubscription FakeProjectDataStore::updateSubscription(const QUuid&, const UpdateSubscriptionBody&)
{
    refuse(u"updateSubscription"_s);
}

void FakeProjectDataStore::deleteSubscription(const QUuid&) { refuse(u"deleteSubscription"_s); }

QList<YSubscriptionPrice> FakeProjectDataStore::listSubscriptionPrices(const QUuid&)
{
    refuse(u"listSubscriptionPrices"_s);
}

QList<YSubscriptionPaymentOccurrence> FakeProjectDataStore::listSubscriptionPaymentOccurrences(
    const QUuid&, const std::optional<QString>&, const std::optional<QString>&)
{
    refuse(u"listSubscriptionPaymentOccurrences"_s);
}

YSubscriptionPaymentOccurrence FakeProjectDataStore::createSubscriptionPaymentOccurrence(const QUuid&, const QUuid&,
    const QString&, const std::optional<YSubscriptionPaymentOccurrenceStatus>&, const std::optional<qint64>&,
    const std::optional<QString>&, const std::optional<QString>&, const std::optional<QString>&)
{
    refuse(u"createSubscriptionPaymentOccurrence"_s);
}

YSubscriptionPaymentPayResult FakeProjectDataStore::paySubscriptionPaymentOccurrence(
    const QUuid&, const QUuid&, const std::optional<QString>&)
{
    refuse(u"paySubscriptionPaymentOccurrence"_s);
}

YSubscriptionPaymentOccurrence FakeProjectDataStore::updateSubscriptionPaymentOccurrence(
    const QUuid&, const QUuid&, const UpdateSubscriptionPaymentOccurrenceBody&)
{
    refuse(u"updateSubscriptionPaymentOccurrence"_s);
}

QList<YCompany> FakeProjectDataStore::listCompanies(const std::optional<YCompanyType>&, const std::optional<QUuid>&)
{
    refuse(u"listCompanies"_s);
}

YCompany FakeProjectDataStore::createCompany(const QUuid&, YCompanyType, const QString&, const std::optional<QString>&,
    const std::optional<QString>&, const std::optional<QUuid>&)
{
    refuse(u"createCompany"_s);
}

YCompany FakeProjectDataStore::linkCompany(const QUuid&, const QUuid&, const QUuid&) { refuse(u"linkCompany"_s); }

QList<YVaultRecord> FakeProjectDataStore::listVaultRecords(const VaultContext&, const std::optional<QUuid>&)
{
    refuse(u"listVaultRecords"_s);
}

YVaultRecord FakeProjectDataStore::createVaultRecord(const QUuid&, const VaultContext&, const std::optional<QUuid>&,
    const std::optional<QUuid>&, const std::optional<QUuid>&, YVaultRecordType, const QString&,
    const std::optional<QString>&, const std::optional<QString>&, const std::optional<QString>&,
    const std::optional<QString>&, const QMap<QString, QString>&)
{
    refuse(u"createVaultRecord"_s);
}

YVaultRecord FakeProjectDataStore::updateVaultRecord(const QUuid&, const UpdateVaultRecordBody&)
{
    refuse(u"updateVaultRecord"_s);
}

void FakeProjectDataStore::deleteVaultRecord(const QUuid&) { refuse(u"deleteVaultRecord"_s); }

// Documents and folder links are refused from here to the end of the class; FakeDocumentStore
// keeps both in memory.
YDocumentList FakeProjectDataStore::listDocuments(const DocumentContext&) { refuse(u"listDocuments"_s); }

YDocument FakeProjectDataStore::uploadDocument(
    const QUuid&, const DocumentContext&, const QString&, const QString&, const QByteArray&)
{
    refuse(u"uploadDocument"_s);
}

YDocument FakeProjectDataStore::renameDocument(const QUuid&, const QString&) { refuse(u"renameDocument"_s); }

void FakeProjectDataStore::deleteDocument(const QUuid&) { refuse(u"deleteDocument"_s); }

QByteArray FakeProjectDataStore::downloadDocument(const QUuid&) { refuse(u"downloadDocument"_s); }

QByteArray FakeProjectDataStore::downloadDocumentThumbnail(const QUuid&) { refuse(u"downloadDocumentThumbnail"_s); }

QList<YLocalFolder> FakeProjectDataStore::listLocalFolders(const DocumentContext&) { refuse(u"listLocalFolders"_s); }

YLocalFolder FakeProjectDataStore::linkLocalFolder(const QUuid&, const DocumentContext&, const QUrl&)
{
    refuse(u"linkLocalFolder"_s);
}

// The name passed on is what calls() shows and what scripts are matched by, so it has to agree
// with the method and with operationNames().
void FakeProjectDataStore::deleteLocalFolder(const QUuid&) { refuse(u"deleteLocalFolder"_s); }

} // namespace yorvane::test
