/*
 * Turns calls from views and C++ into store requests and applies their answers to items_, the one
 * list from which rows, count, next position and content are derived. The text overloads resolve
 * ids and wire strings and hand over to the typed ones, which start the request and return. An
 * answer changes items_, then succeeded() or failed() records the outcome and calls publish(),
 * which rebuilds the rows. A store must be set before anything is sent, and a load must have named
 * the project before add() can work.
 */
#include "features/roadmap/roadmap_board_model.h"

#include "features/kit/view_ids.h"
#include "features/roadmap/roadmap_lists.h"
#include "model/wire_enum.h"

namespace yorvane {

Q_LOGGING_CATEGORY(lcRoadmap, "yorvane.roadmap")

namespace {

// Turns a day of blanks into an absent one and strips the rest: "  " gives nullopt, " 2030-01-05 "
// gives "2030-01-05".
std::optional<QString> unlessBlank(const QString& day)
{
    const QString trimmed = day.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

RoadmapBoardModel::RoadmapBoardModel(QObject* parent)
    : QObject(parent)
{
}

// Leaves handle_ at its default, so store() does not reflect a store given this way.
RoadmapBoardModel::RoadmapBoardModel(std::shared_ptr<RoadmapStore> store, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
{
}

RoadmapBoardModel::~RoadmapBoardModel() = default;

void RoadmapBoardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    // Only swaps the store: the list stays and no load starts. Requests already running hold their
    // own pointer to the earlier store.
    handle_ = handle;
    store_ = handle.area<RoadmapStore>();
    Q_EMIT storeChanged();
}

// Logs a warning when it fails, so it belongs in the guard of an operation, not in a quiet check.
bool RoadmapBoardModel::hasStore() const
{
    if (store_)
        return true;
    qCWarning(lcRoadmap) << "The roadmap was asked to reach its store before it was given one";
    return false;
}

// ---- State ----

roadmap::ContentChoice RoadmapBoardModel::contentChoice() const
{
    return roadmap::contentFor(loading_, !items_.isEmpty(), errorMessage_.has_value(), errorFromLoad_);
}

// The qualification is needed: inside the class the bare name finds this method and hides the free
// function.
qint64 RoadmapBoardModel::nextPosition() const { return roadmap::nextPosition(items_); }

// Returns a copy, so the caller's item stays valid while items_ is replaced. A malformed id and an
// unknown one both give nullopt.
std::optional<YRoadmapItem> RoadmapBoardModel::shownItem(const QString& itemId) const
{
    const std::optional<QUuid> id = idFromView(itemId);
    if (!id)
        return std::nullopt;
    for (const YRoadmapItem& item : items_) {
        if (item.id == *id)
            return item;
    }
    return std::nullopt;
}

QString RoadmapBoardModel::itemTitle(const QString& itemId) const
{
    const std::optional<YRoadmapItem> item = shownItem(itemId);
    return item ? item->title : QString();
}

// ---- Actions ----

void RoadmapBoardModel::load(const QUuid& projectId)
{
    if (!hasStore())
        return;
    // Set before the answer arrives, so an add made meanwhile already goes to this project.
    projectId_ = projectId;
    // Outdates the tickets of earlier loads. If A is loaded and then B, A's answer is dropped even
    // when it comes last.
    const Generation::Ticket ticket = loadGeneration_.next();
    // A refresh keeps the list on screen; only an empty roadmap shows the indicator.
    if (items_.isEmpty()) {
        loading_ = true;
        publish();
    }
    runAsync(
        this, [store = store_, projectId] { return store->listRoadmapItems(projectId); },
        [this, ticket](QList<YRoadmapItem> items) {
            // loading_ is left alone here, because the newer load clears it when it ends.
            if (!loadGeneration_.isCurrent(ticket))
                return;
            items_ = std::move(items);
            loading_ = false;
            succeeded();
        },
        [this, ticket](const QString& message) {
            if (!loadGeneration_.isCurrent(ticket))
                return;
            loading_ = false;
            failed(message, true);
        });
}

void RoadmapBoardModel::updateStatus(const YRoadmapItem& item, YRoadmapItemStatus status)
{
    UpdateRoadmapItemBody body;
    body.status = status;
    update(item, body);
}

void RoadmapBoardModel::adjustProgress(const YRoadmapItem& item, qint64 delta)
{
    UpdateRoadmapItemBody body;
    // An absolute value is sent, not the delta. Two steps of 10 from a stored 40 would both send
    // 50 if the second came before the first answer; rows close their step buttons while busy.
    body.progressPercent = roadmap::steppedProgress(item.progressPercent, delta);
    update(item, body);
}

void RoadmapBoardModel::update(const YRoadmapItem& item, const UpdateRoadmapItemBody& body)
{
    if (!hasStore())
        return;
    // Marks are counted, so both callbacks must take back exactly one, or the row would stay busy.
    running_.mark(item.id);
    publish();
    // Copied because item is a reference that may be gone when the callbacks run.
    const QUuid id = item.id;
    runAsync(
        this, [store = store_, id, body] { return store->updateRoadmapItem(id, body); },
        [this, id](YRoadmapItem updated) {
            items_ = roadmap::withUpdated(std::move(items_), updated);
            running_.mark(id, false);
            succeeded();
        },
        [this, id](const QString& message) {
            running_.mark(id, false);
            failed(message);
        });
}

// The row stays in the list, marked busy, until the store confirms; after a failure it is simply
// released.
void RoadmapBoardModel::deleteItem(const YRoadmapItem& item)
{
    if (!hasStore())
        return;
    running_.mark(item.id);
    publish();
    const QUuid id = item.id;
    runAsync(
        this, [store = store_, id] { store->deleteRoadmapItem(id); },
        [this, id] {
            items_ = roadmap::withoutItem(std::move(items_), id);
            running_.mark(id, false);
            succeeded();
        },
        [this, id](const QString& message) {
            running_.mark(id, false);
            failed(message);
        });
}

bool RoadmapBoardModel::add(const QString& title, YRoadmapItemKind kind, const QString& startOn, const QString& targetOn)
{
    // Also refuses days out of order and a missing store. The store check comes last, so input
    // refused earlier logs no warning.
    if (!roadmap::canAdd(title) || !roadmap::daysInOrder(startOn, targetOn) || !projectId_ || !hasStore())
        return false;
    CreateRoadmapItemBody body;
    body.id = QUuid::createUuid();
    body.projectId = *projectId_;
    body.kind = kind;
    body.title = title.trimmed();
    body.status = YRoadmapItemStatus::planned;
    // Positions 0, 1 and 4 give 5. Two adds sent before the first answer share a position, and
    // creation time then orders them.
    body.position = nextPosition();
    body.startOn = unlessBlank(startOn);
    body.targetOn = unlessBlank(targetOn);
    runAsync(
        this, [store = store_, body] { return store->createRoadmapItem(body); },
        [this](YRoadmapItem created) {
            items_ = roadmap::withCreated(std::move(items_), created);
            succeeded();
        },
        [this, title](const QString& message) {
            failed(message);
            // Emitted after failed(), so the error message is already readable when the view
            // reacts.
            Q_EMIT addFailed(title);
        });
    return true;
}

// ---- The same for views ----

void RoadmapBoardModel::load(const QString& projectId)
{
    const std::optional<QUuid> id = idFromView(projectId);
    if (!id) {
        qCDebug(lcRoadmap) << "A roadmap load without a project was ignored";
        return;
    }
    load(*id);
}

void RoadmapBoardModel::updateStatus(const QString& itemId, const QString& status)
{
    const std::optional<YRoadmapItem> item = shownItem(itemId);
    // An unknown status is ignored, whereas an unknown kind in add() falls back to phase.
    const std::optional<YRoadmapItemStatus> value = fromWireString<YRoadmapItemStatus>(status);
    if (item && value)
        updateStatus(*item, *value);
}

void RoadmapBoardModel::adjustProgress(const QString& itemId, int delta)
{
    if (const std::optional<YRoadmapItem> item = shownItem(itemId))
        adjustProgress(*item, delta);
}

void RoadmapBoardModel::deleteItem(const QString& itemId)
{
    if (const std::optional<YRoadmapItem> item = shownItem(itemId))
        deleteItem(*item);
}

bool RoadmapBoardModel::add(const QString& title, const QString& kind, const QString& startOn, const QString& targetOn)
{
    const YRoadmapItemKind value = fromWireString<YRoadmapItemKind>(kind).value_or(YRoadmapItemKind::phase);
    return add(title, value, startOn, targetOn);
}

// ---- Publishing ----

void RoadmapBoardModel::succeeded()
{
    // Success of any operation clears the message, whichever operation had failed.
    errorMessage_.reset();
    errorFromLoad_ = false;
    publish();
}

void RoadmapBoardModel::failed(const QString& message, bool fromLoad)
{
    errorMessage_ = message;
    errorFromLoad_ = fromLoad;
    publish();
}

void RoadmapBoardModel::publish()
{
    QList<RoadmapEntry> entries;
    entries.reserve(items_.size());
    for (qsizetype row = 0; row < items_.size(); ++row) {
        RoadmapEntry entry;
        entry.item = items_.at(row);
        // Of three items, row 0 is step 1 and first, row 2 is step 3 and last; a single item is
        // both first and last.
        entry.stepNumber = int(row) + 1;
        entry.isFirst = row == 0;
        entry.isLast = row + 1 == items_.size();
        entry.isBusy = running_.contains(entry.item.id);
        entries.append(std::move(entry));
    }
    rows_.setItemsKeepingRows(std::move(entries),
                              [](const RoadmapEntry& a, const RoadmapEntry& b) { return a.item.id == b.item.id; });

    const Published now{int(items_.size()), loading_, errorMessage_, contentChoice(), nextPosition()};
    if (now == published_)
        return;
    // Stored before the signal, so a slot that leads back into publish() compares against the new
    // state.
    published_ = now;
    Q_EMIT changed();
}

} // namespace yorvane
