/*
 * Reads a window of dated items on a worker, indexes it, and shows it as hour rows, day cards,
 * compact cards, filters and pickers. Setters and selection methods change members and then call
 * publish(), which patches the list models and emits changed() when something views read has
 * changed. Loads go through startLoad() and readWindow(), where a ticket lets the newest one land
 * and drops the others. A quick action writes through the stores and then reloads the window,
 * which ends the action. Both stores and a call to loadWindow() are needed before there are items,
 * as setStore() reads nothing by itself.
 */
#include "features/agenda/agenda_model.h"

#include "core/days.h"
#include "core/new_day_notice.h"
#include "features/agenda/agenda_rules.h"
#include "features/kit/list_read.h"
#include "features/kit/store_wording.h"
#include "features/kit/overview_wording.h"
#include "localization/app_localization.h"
#include "store/overview_item_look.h"
#include "store/overview_store.h"
#include "store/roadmap_store.h"
#include "store/subscription_store.h"
#include "store/task_store.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcAgenda, "yorvane.agenda")

namespace {

// The nested list of `key`, made the first time the key is shown, patched by item id from then on.
template <typename Key>
GadgetListModel<AgendaItemEntry>* keptRows(std::map<Key, std::unique_ptr<GadgetListModel<AgendaItemEntry>>>& rows,
                                           const Key& key, QList<AgendaItemEntry> items, QObject* owner)
{
    // On a new key, operator[] puts an empty pointer in the map, which the next step fills. A
    // map's nodes don't move, so the reference stays good.
    std::unique_ptr<GadgetListModel<AgendaItemEntry>>& kept = rows[key];
    if (!kept)
        kept = std::make_unique<GadgetListModel<AgendaItemEntry>>(owner);
    // Rows with the same id are taken as the same row, so two items sharing an id within one list
    // would be confused. The returned pointer stays the same from one publish to the next, so a
    // view can keep its model while the content changes.
    kept->setItemsKeepingRows(std::move(items),
                              [](const AgendaItemEntry& a, const AgendaItemEntry& b) { return a.id == b.id; });
    return kept.get();
}

} // namespace

// What views read besides the list models, to tell whether an operation changed any of it.
struct AgendaModuleModel::Published {
    QString languageCode;
    LocalePreferences preferences;
    QString viewMode;
    bool loading = false;
    std::optional<QString> errorMessage;
    bool hasSnapshot = false;
    QString selectedDay;
    QDateTime selectedDate;
    AgendaKindFilter selectedKind = AgendaKindFilter::all;
    // The id as it was chosen, which may be empty or filtered out while a day's first item is on
    // show. What is really shown is compared through `detail` and `hasDetail`.
    std::optional<QString> selectedItemId;
    bool showsDetails = true;
    std::optional<QString> mutatingItemId;
    AgendaDetailEntry detail;
    bool hasDetail = false;
    // timedCount() and anytimeCount() answer from these fields, so they tell the state of the last
    // publish.
    int timedCount = 0;
    int anytimeCount = 0;
    int filteredCount = 0;
    int datedDayCount = 0;
    // What "Today" and every day text are read against: a new day or zone changes them with nothing else.
    QString today;
    QByteArray zone;

    // The defaulted comparison takes in new fields by itself, but publish() must also fill them,
    // or a change in them raises no signal.
    bool operator==(const Published&) const = default;
};

namespace {

// Asked for again on each use rather than kept, so a change of zone takes effect with the next
// call. Loops take one copy first, so that all their items are read in the same zone.
QTimeZone zone() { return PersonTimeZone::current(); }

// The calendar day depends on the zone: 23:30 UTC is already the next day for a person at UTC+2.
QDate localDay(const QDateTime& instant) { return days::dayIn(instant, zone()); }

} // namespace

// Without stores the model can be made and bound to views, but loads and quick actions are refused
// by hasStores() until setStore() has given them.
AgendaModuleModel::AgendaModuleModel(QObject* parent)
    : AgendaModuleModel(Stores{}, parent)
{
}

// The row callbacks capture `this` and make entries with no selection, because the selected id is
// handed to the lists separately in show(). The closing publish() fills the filters, pickers and
// hours before the first load.
AgendaModuleModel::AgendaModuleModel(Stores stores, QObject* parent)
    : QObject(parent)
    , stores_(std::move(stores))
    , selectedDate_(Clock::current().now())
    , timeline_([this](const YOverviewItem& item) { return entryOf(item, std::nullopt); },
                AgendaTimelineHeights{kHourHeight, kTimelineItemStep, kAnytimeHeadingHeight, kAnytimeItemStep})
    , compact_([this](const YOverviewItem& item) { return entryOf(item, std::nullopt); })
    , published_(std::make_unique<Published>())
{
    connect(&timelineBand_, &AgendaTimelineBand::shifted, this, &AgendaModuleModel::timelineShifted);
    // At the person's midnight "Today" moves on, and what the window holds of a day (a repeat's current
    // occurrence, what is overdue) is counted from today; after a change of their zone the window's days are
    // another zone's. Either way it is read again, around the day looked at.
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, [this] {
        // startLoad() notes the zone and day when it begins, so a second notice during that load
        // doesn't start another. With no window read yet there is nothing to renew, and the
        // publish below still brings the texts up to date.
        if (snapshot_ && (windowZone_ != zone().id() || windowToday_ != personTodayKey()))
            loadWindow();
        publish();
    });
    publish();
}

AgendaModuleModel::~AgendaModuleModel()
{
    // Leaving the Agenda lets its window go on the worker, not while the next screen is being made.
    releaseInBackground(std::move(index_));
    releaseInBackground(std::move(entries_));
    if (snapshot_)
        releaseInBackground(std::move(*snapshot_));
}

// The same handle again changes nothing. A new one replaces all four stores together and leaves
// the shown window alone: whoever sets it has to ask for a load.
void AgendaModuleModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    stores_ = Stores{handle.area<OverviewStore>(), handle.area<TaskStore>(), handle.area<SubscriptionStore>(),
                     handle.area<RoadmapStore>()};
    Q_EMIT storeChanged();
}

void AgendaModuleModel::setNotifications(const OverviewNotificationsHandle& handle)
{
    if (handle == notifications_)
        return;
    notifications_ = handle;
    Q_EMIT notificationsChanged();
}

// Cached entries hold translated texts, so they are dropped and made again when next read.
// `entrySet_` goes up wherever the cache is emptied, and publish() passes it to the lists that
// make their rows on demand, beside the selected id.
void AgendaModuleModel::setLanguageCode(const QString& code)
{
    languageCode_ = code;
    entries_.clear();
    ++entrySet_;
    publish();
}

QString AgendaModuleModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(recordsLeftOut_, languageCode_);
}

// Clock format and locale are part of the cached texts, so the cache goes here just as it does for
// a language change.
void AgendaModuleModel::setLocalePreferences(const LocalePreferences& preferences)
{
    preferences_ = preferences;
    entries_.clear();
    ++entrySet_;
    publish();
}

// An unknown mode is ignored and the current one stays. The mode also decides what publish()
// builds: day cards for "list", compact cards for "compact".
void AgendaModuleModel::setViewMode(const QString& mode)
{
    if (mode != u"timeline" && mode != u"list" && mode != u"compact")
        return;
    viewMode_ = mode;
    publish();
}

void AgendaModuleModel::setShowsDetails(bool shows)
{
    showsDetails_ = shows;
    publish();
}

// All four are required even for a plain read, since a quick action dereferences each of them
// without a further check. A refusal is logged, so this is for the start of an operation, not for
// polling.
bool AgendaModuleModel::hasStores() const
{
    if (stores_.overview && stores_.tasks && stores_.subscriptions && stores_.roadmap)
        return true;
    qCWarning(lcAgenda) << "The agenda was asked to reach its store before it was given one";
    return false;
}

// ---- Derived ----

QString AgendaModuleModel::selectedDay() const { return agenda::dayKeyOf(selectedDate_, zone()); }

QList<YOverviewItem> AgendaModuleModel::selectedDayItems() const
{
    return index_.itemsOn(selectedDay(), selectedKind_);
}

// Together with anytimeItems() this splits the day's items in two, each item falling in exactly
// one part. The test is whether there is a minute, not what it is: an item at midnight has minute
// 0 and is timed.
QList<YOverviewItem> AgendaModuleModel::timedItems() const
{
    QList<YOverviewItem> out;
    const QTimeZone here = zone();
    for (const YOverviewItem& item : selectedDayItems()) {
        if (agenda::minuteOfDay(item, here))
            out.append(item);
    }
    return out;
}

QList<YOverviewItem> AgendaModuleModel::anytimeItems() const
{
    QList<YOverviewItem> out;
    const QTimeZone here = zone();
    for (const YOverviewItem& item : selectedDayItems()) {
        if (!agenda::minuteOfDay(item, here))
            out.append(item);
    }
    return out;
}

// The chosen item counts while it is in the window and passes the kind filter, otherwise the day's
// first item stands in. The chosen id itself is left as it is. A copy is returned, because the
// next load replaces the index the pointer leads into.
std::optional<YOverviewItem> AgendaModuleModel::selectedItem() const
{
    if (selectedItemId_) {
        const YOverviewItem* item = index_.find(*selectedItemId_);
        if (item && agenda::filterMatches(selectedKind_, item->kind))
            return *item;
    }
    // The day's first item, from the index: the views ask on every change, and a day without items would
    // otherwise be looked for through the whole window each time.
    const agenda::ItemsView run = index_.runOn(selectedDay(), selectedKind_);
    if (!run.empty())
        return run.at(0);
    return std::nullopt;
}

// An id that is not in the window gives nothing, and selectItem(), toggleCompletion() and
// sourceTarget() rely on that to ignore ids a view still holds from an earlier window.
std::optional<YOverviewItem> AgendaModuleModel::datedItem(const QString& itemId) const
{
    if (const YOverviewItem* item = index_.find(itemId))
        return *item;
    return std::nullopt;
}

// Loading and failure take over the screen just while there is no window. Once one has been read,
// a reload or its failure still answers "loaded", and `loading_` and `errorMessage_` tell the
// rest.
QString AgendaModuleModel::content() const
{
    if (loading_ && !snapshot_)
        return u"loading"_s;
    if (errorMessage_ && !snapshot_)
        return u"failed"_s;
    return u"loaded"_s;
}

// Compares calendar days in the person's zone, so the time within the selected date doesn't
// matter.
bool AgendaModuleModel::todaySelected() const { return localDay(selectedDate_) == personToday(); }

// ---- Loading ----

void AgendaModuleModel::loadWindow() { startLoad(selectedDate_, {}); }

// `end` says what the load does when it finishes: `reselect` puts the selection on `date`,
// `endsAction` closes the quick action that asked for the reload. Without stores it returns before
// any state is touched.
void AgendaModuleModel::startLoad(const QDateTime& date, LoadEnd end)
{
    if (!hasStores())
        return;
    // Taking a ticket makes those before it outdated, so when a person steps quickly through
    // months, the answer that arrives last but was asked for first can't replace the newer one.
    const Generation::Ticket ticket = loads_.next();
    loading_ = true;
    windowZone_ = zone().id();
    windowToday_ = personTodayKey();
    publish();
    // A fresh Agenda shows one day: that day is read and shown first, at the cost of its own items, and the
    // window around it (the day chips, the days a person steps to) is read after it, once the first screen is
    // out. A window read again keeps what it shows until the new one is in.
    if (!snapshot_)
        readWindow(ticket, date, end, agenda::dayKeyOf(date, zone()), agenda::dayKeyOf(date, zone()));
    else
        readWindow(ticket, date, end, agenda::dayRelativeTo(date, -45, zone()), agenda::dayRelativeTo(date, 90, zone()));
}

// Runs once for a reload and twice for a first load: with `from` equal to `to` for the single day,
// then from 45 days before to 90 days after it, which is 136 days with both ends. Both passes
// share one ticket, so a newer load stops either of them.
void AgendaModuleModel::readWindow(Generation::Ticket ticket, const QDateTime& date, LoadEnd end, const QString& from,
                                   const QString& to)
{
    // The two passes are told apart by the range alone, so a whole window must span more than one
    // day.
    const bool wholeWindow = from != to;
    // A window of a large account holds a few hundred thousand items: its index is built on the worker with
    // the read, and the window it replaces is freed there too.
    struct Loaded {
        YOverviewSnapshot snapshot;
        agenda::WindowIndex index;
        // The locale the index was sorted for, compared on return with the one in use by then.
        QString localeId;
        qsizetype leftOut = 0;
    };
    // The worker gets the store, range, locale and zone by value and reads no member, since the
    // members may change on the model's own thread meanwhile. The result travels in a shared
    // pointer, so handing it over copies no items.
    runAsync(
        this,
        [store = stores_.overview, from, to, locale = localeId(), here = zone()] {
            ListRead<YOverviewSnapshot> read = readList([&] { return store->loadAgenda(from, to); });
            auto loaded = std::make_shared<Loaded>(Loaded{std::move(read.value), {}, locale, read.leftOut});
            loaded->index = agenda::buildWindowIndex(loaded->snapshot.items, locale, here);
            return loaded;
        },
        [this, ticket, date, end, wholeWindow](std::shared_ptr<Loaded> loaded) {
            // An outdated load changes neither the window nor `loading_`: the newer load has set
            // that flag and clears it when it lands.
            if (loads_.isCurrent(ticket)) {
                // The language changed while the window was read: its order by title is that language's.
                if (loaded->localeId != localeId())
                    loaded->index = agenda::buildWindowIndex(loaded->snapshot.items, localeId(), zone());
                // The new index goes in as the old one comes out, so no step in between sees a
                // missing index. The cached entries belong to the old items and have to go with
                // them.
                releaseInBackground(std::exchange(index_, std::move(loaded->index)));
                releaseInBackground(std::exchange(entries_, {}));
                ++entrySet_;
                if (snapshot_)
                    releaseInBackground(std::move(*snapshot_));
                snapshot_ = std::move(loaded->snapshot);
                // The day's first item, taken while only the day was read, is taken again from the window:
                // nobody chose it.
                if (!selectedItemId_ || (wholeWindow && selectedItemId_ == firstDaySelection_))
                    selectedItemId_ = index_.firstIdOn(selectedDay(), selectedKind_);
                // Remembers what the one-day pass picked. If it picked "a" and the person then
                // chose "b", the ids differ when the whole window lands and "b" stays; had they
                // left "a", the first item is taken again.
                firstDaySelection_ = wholeWindow ? std::nullopt : selectedItemId_;
                // The reminders replace those of the window they are given: only a whole one is theirs.
                if (wholeWindow)
                    notifications_.schedule(*snapshot_);
                // A load that lands clears the message of an earlier failure.
                errorMessage_.reset();
                recordsLeftOut_ = loaded->leftOut;
                loading_ = false;
                // selectDate() has already applied this date, but against an index that didn't
                // hold the day. Only now can its first item be found.
                if (end.reselect)
                    applySelectedDate(date);
                // This pass returns without finishAction(), as `end` is passed on to the second
                // one, which does the closing work.
                if (!wholeWindow) {
                    // The rest of the window, from the event loop: the first screen is drawn before it is read.
                    QMetaObject::invokeMethod(
                        this,
                        [this, ticket, date, end] {
                            // Another load may have started between posting and running this call,
                            // for instance when the person has moved to another month. If the
                            // model is destroyed first, Qt drops the queued call.
                            if (loads_.isCurrent(ticket))
                                readWindow(ticket, date, end, agenda::dayRelativeTo(date, -45, zone()),
                                           agenda::dayRelativeTo(date, 90, zone()));
                        },
                        Qt::QueuedConnection);
                    publish();
                    return;
                }
            } else {
                releaseInBackground(std::move(loaded));
            }
            // Runs for outdated loads too: if a newer load overtook the reload after a quick
            // action, the item would otherwise stay marked as being changed, since the newer load
            // doesn't carry `endsAction`.
            finishAction(end);
            publish();
        },
        [this, ticket, date, end](const QString& message) {
            // The window already shown is kept on failure, so the message stands beside the old
            // items. When the second pass of a first load fails, the single day stays on show.
            if (loads_.isCurrent(ticket)) {
                errorMessage_ = message;
                loading_ = false;
                if (end.reselect)
                    applySelectedDate(date);
            }
            finishAction(end);
            publish();
        });
}

// Does nothing for ordinary loads, so their error message survives the call.
void AgendaModuleModel::finishAction(const LoadEnd& end)
{
    if (!end.endsAction)
        return;
    // The action itself went through: whatever became of the reload, no message stays.
    errorMessage_.reset();
    mutatingItemId_.reset();
}

// Day keys are compared as text, which is right as long as they sort in date order. Both ends
// belong to the window: a day equal to `to` needs no load, the one after it does.
bool AgendaModuleModel::needsWindowLoad(const QString& day) const
{
    if (!snapshot_)
        return true;
    return day < snapshot_->window.from || day > snapshot_->window.to;
}

// A load started here is centred on the new date, and that date is selected again once its items
// are there.
void AgendaModuleModel::loadWindowIfNeeded(const QDateTime& date)
{
    if (!needsWindowLoad(agenda::dayKeyOf(date, zone())))
        return;
    startLoad(date, {.reselect = true});
}

// ---- Selection ----

void AgendaModuleModel::applySelectedDate(const QDateTime& date)
{
    selectedDate_ = date;
    selectedItemId_ = index_.firstIdOn(selectedDay(), selectedKind_);
}

// Publishes before loading, so the day changes on screen at once even when its items have yet to
// be read.
void AgendaModuleModel::selectDate(const QDateTime& date)
{
    applySelectedDate(date);
    publish();
    loadWindowIfNeeded(date);
}

// Keeps the time of day in the person's zone and shortens the day where the month is shorter: from
// the 31st of January, one month on is the last day of February. The 31st isn't remembered, so a
// further step starts from that shorter day.
void AgendaModuleModel::moveMonth(int months)
{
    const QDateTime local = selectedDate_.toTimeZone(zone());
    const QDate moved = days::addMonthsClamped(local.date(), months);
    const QDateTime target(moved, local.time(), zone());
    // When no valid instant comes out, the current date is selected again instead.
    selectDate(target.isValid() ? target.toUTC() : selectedDate_);
}

// Replaces the year, the month or both and keeps the day where the month has it: from the 31st of
// March to a February of 28 days, min(28, 31) gives the 28th.
QDateTime AgendaModuleModel::dateByChanging(std::optional<int> year, std::optional<int> month) const
{
    const QDate current = localDay(selectedDate_);
    const int targetYear = year.value_or(current.year());
    const int targetMonth = month.value_or(current.month());
    const QDate first(targetYear, targetMonth, 1);
    // The 28 just keeps the sum going for a month that doesn't exist, such as 13. The date built
    // from it is invalid too, and the selected date comes back unchanged.
    const int length = first.isValid() ? first.daysInMonth() : 28;
    // Noon keeps clear of the hours in which clocks usually change, so the instant exists on that
    // day and falls on it.
    const QDateTime changed(QDate(targetYear, targetMonth, std::min(length, current.day())), QTime(12, 0), zone());
    return changed.isValid() ? changed.toUTC() : selectedDate_;
}

void AgendaModuleModel::selectMonth(int month) { selectDate(dateByChanging(std::nullopt, month)); }
void AgendaModuleModel::selectYear(int year) { selectDate(dateByChanging(year, std::nullopt)); }

// The index answers for each kind, so no load is needed. The day stays, and the selection goes to
// its first item of the new kind, if there is one.
void AgendaModuleModel::selectKind(AgendaKindFilter kind)
{
    selectedKind_ = kind;
    selectedItemId_ = index_.firstIdOn(selectedDay(), kind);
    publish();
}

// Opens the details and moves to the item's day. An item with no date, or with one that can't be
// read, is selected while the day stays where it was. No window is loaded here.
void AgendaModuleModel::select(const YOverviewItem& item)
{
    selectedItemId_ = item.id;
    showsDetails_ = true;
    if (item.date) {
        if (const std::optional<QDateTime> start = agenda::startOfDayKey(*item.date, zone()))
            selectedDate_ = *start;
    }
    publish();
}

// A key that can't be read as a day is ignored, and the selection stays.
void AgendaModuleModel::selectDay(const QString& dayKey)
{
    if (const std::optional<QDateTime> start = agenda::startOfDayKey(dayKey, zone()))
        selectDate(*start);
}

void AgendaModuleModel::selectToday() { selectDate(Clock::current().now()); }

// Text that names no filter leaves the current one in place.
void AgendaModuleModel::chooseKind(const QString& raw)
{
    if (const std::optional<AgendaKindFilter> kind = agenda::filterFromRawValue(raw))
        selectKind(*kind);
}

void AgendaModuleModel::selectItem(const QString& itemId)
{
    if (const std::optional<YOverviewItem> item = datedItem(itemId))
        select(*item);
}

// ---- Quick action ----

void AgendaModuleModel::toggleCompletion(const YOverviewItem& item)
{
    // The action title is asked for first, so an item that offers no action returns without the
    // warning hasStores() logs.
    if (!agenda::completionActionTitle(item) || !hasStores())
        return;
    // Marks the item as being changed until the action fails, is refused, or the reload after it
    // finishes. Each way out has to reset it.
    mutatingItemId_ = item.id;
    // Holds either the call to make or a text saying why it can't be made. A refusal ends here,
    // before any store is reached.
    const std::variant<agenda::ActionCall, QString> call = agenda::actionCallFor(item, personTodayKey());
    if (const QString* refusal = std::get_if<QString>(&call)) {
        errorMessage_ = *refusal;
        mutatingItemId_.reset();
        publish();
        return;
    }
    publish();
    runAsync(
        this,
        [stores = stores_, call = std::get<agenda::ActionCall>(call)] {
            // Works on copies of the stores and the call, so a setStore() in the meantime doesn't
            // redirect a write already under way.
            agenda::perform(call, *stores.tasks, *stores.overview, *stores.subscriptions, *stores.roadmap);
        },
        // The item's new state shows through the reloaded window; the selection stays on it.
        [this] { startLoad(selectedDate_, {.endsAction = true}); },
        [this](const QString& message) {
            // Nothing is reloaded after a failed action, so the window stays as it was, with the
            // message beside it.
            errorMessage_ = message;
            mutatingItemId_.reset();
            publish();
        });
}

void AgendaModuleModel::toggleCompletion(const QString& itemId)
{
    if (const std::optional<YOverviewItem> item = datedItem(itemId))
        toggleCompletion(*item);
}

// Flattens the target into plain fields. An id not in the window gives a default target.
AgendaSourceTarget AgendaModuleModel::sourceTarget(const QString& itemId) const
{
    AgendaSourceTarget out;
    const std::optional<YOverviewItem> item = datedItem(itemId);
    if (!item)
        return out;
    const agenda::SourceTarget target = agenda::sourceTarget(*item);
    out.module = target.module;
    out.projectId = QUuid::fromString(target.projectId);
    out.projectTab = target.projectTab;
    // Tells "no task given" apart from a task id: without a task, `taskId` becomes a null QUuid,
    // which could not show the difference by itself.
    out.setsTaskId = target.taskId.has_value();
    out.taskId = QUuid::fromString(target.taskId.value_or(QString()));
    out.personalSection = target.personalSection;
    out.allTasksId = target.allTasksId;
    out.allTasksTab = target.allTasksTab;
    return out;
}

// A width of 0 means no room for a detail card beside the list. A width exactly at the limit
// already counts as wide.
double AgendaModuleModel::detailWidth(double width) const
{
    return width < agenda::kWideLayoutWidth ? 0 : agenda::detailCardWidth(width);
}

// ---- Texts ----

QString AgendaModuleModel::localized(const QString& text) const
{
    return AppLocalization::localized(text, languageCode_);
}

// Decides both how dates and amounts are written and how the index sorts titles, which is why
// readWindow() compares it when a load returns.
QString AgendaModuleModel::localeId() const { return agenda::displayLocale(languageCode_, preferences_); }

agenda::DateTexts AgendaModuleModel::dateTexts() const { return agenda::DateTexts{localeId()}; }

QString AgendaModuleModel::monthYearText() const { return dateTexts().monthYear(localDay(selectedDate_)); }

// The timeline is about one day and is titled by its date; the other modes cover the window and
// are titled by how many items pass the filter.
QString AgendaModuleModel::cardTitle() const
{
    if (viewMode_ == u"timeline")
        return dateTexts().longDisplay(localDay(selectedDate_));
    const qsizetype count = filteredItems().size();
    return AppLocalization::localizedCount(count, u"%1 agenda item"_s, u"%1 agenda items"_s, languageCode_);
}

QString AgendaModuleModel::cardSubtitle() const
{
    if (viewMode_ == u"timeline") {
        const qsizetype count = index_.count(selectedDay(), selectedKind_);
        return AppLocalization::localizedCount(count, u"%1 item for the selected day."_s,
                                               u"%1 items for the selected day."_s, languageCode_);
    }
    return localized(u"Dated tasks, reminders, renewals, payments, and roadmap targets from the current filters."_s);
}

// Entries are cached by id without the selection, which is set on the copy handed out. Moving the
// selection therefore empties no cache. Since the id alone is the key, a change to anything else
// an entry is made from must clear `entries_`.
AgendaItemEntry AgendaModuleModel::entryOf(const YOverviewItem& item, const std::optional<QString>& selectedId) const
{
    auto cached = entries_.find(item.id);
    if (cached == entries_.end())
        cached = entries_.insert(item.id, makeEntry(item));
    AgendaItemEntry entry = *cached;
    entry.selected = selectedId && *selectedId == item.id;
    return entry;
}

AgendaItemEntry AgendaModuleModel::makeEntry(const YOverviewItem& item) const
{
    const QString locale = localeId();
    const agenda::DateTexts texts{locale};
    AgendaItemEntry entry;
    entry.id = item.id;
    entry.title = overviewwording::shownTitle(item, languageCode_);
    entry.kindLabel = localized(overviewKindWord(item.kind));
    entry.kindSymbol = agenda::kindSymbol(item.kind);
    entry.tint = overviewKindTint(item);
    // No minute means the item has no time of day and reads "Anytime". Minute 0 is a real time and
    // is written as a clock time.
    const std::optional<int> minute = agenda::minuteOfDay(item, zone());
    entry.clockText = minute ? agenda::clockText(minute, preferences_.timeFormat,
                                                 AppLocalization::localeIdentifier(languageCode_,
                                                                                   preferences_.countryCode,
                                                                                   preferences_.timeFormat))
                             : localized(u"Anytime"_s);
    // With a project name the label is shown as it stands, otherwise it is looked up as a text to
    // translate.
    entry.sourceLabel = item.projectName ? item.sourceLabel() : localized(item.sourceLabel());
    // The status word ("In Progress") in the person's language, in the row's line as in its details.
    entry.statusText = localized(agenda::statusText(item.status).value_or(QString()));
    entry.amountText = agenda::amountText(item, locale).value_or(QString());
    // Built from the source and status texts set above, so those have to be filled first.
    entry.metaText = agenda::metaText(item, entry.sourceLabel, entry.statusText, locale);
    entry.monthShort = texts.monthShort(item.date);
    entry.dayShort = texts.dayShort(item.date);
    entry.completed = item.completed;
    return entry;
}

// With nothing to show, an empty entry is returned, and `hasDetail` in Published tells the two
// cases apart. Texts shared with the rows come from entryOf(), so the card and the list agree.
AgendaDetailEntry AgendaModuleModel::detail() const
{
    AgendaDetailEntry out;
    const std::optional<YOverviewItem> found = selectedItem();
    if (!found)
        return out;
    const YOverviewItem& item = *found;
    const AgendaItemEntry entry = entryOf(item, std::nullopt);
    const agenda::DetailLook look = agenda::detailLook(item);
    out.id = item.id;
    out.title = overviewwording::shownTitle(item, languageCode_);
    out.kindLabel = entry.kindLabel;
    out.tint = entry.tint;
    out.headerSymbol = look.headerSymbol;
    out.showsSource = look.showsSource;
    out.sourceSymbol = look.sourceSymbol;
    out.sourceTitle = localized(look.sourceTitle);
    out.actionTitle = localized(agenda::completionActionTitle(item).value_or(QString()));
    out.actionSymbol = look.actionSymbol;
    out.completed = item.completed;
    out.generated = look.generated;
    // Translates the label but passes the value through, so values must arrive already in the
    // person's language.
    const auto row = [this](const QString& label, const QString& value) {
        return QVariant::fromValue(AgendaDetailRow{localized(label), value});
    };
    out.rows.append(row(u"Date"_s, item.date ? dateTexts().display(item.date) : localized(u"No date"_s)));
    out.rows.append(row(u"Time"_s, entry.clockText));
    out.rows.append(row(u"Source"_s, entry.sourceLabel));
    out.rows.append(row(u"Scope"_s, localized(item.scope == YTaskScope::project ? u"Project"_s : u"Personal"_s)));
    // Date, time, source and scope have a row for any item; status, repeat and amount get one when
    // there is something to write.
    if (!entry.statusText.isEmpty())
        out.rows.append(row(u"Status"_s, entry.statusText));
    if (item.recurrence && !item.recurrence->isEmpty())
        out.rows.append(row(u"Repeat"_s, *item.recurrence));
    if (!entry.amountText.isEmpty())
        out.rows.append(row(u"Amount"_s, entry.amountText));
    return out;
}

// ---- Publishing ----

void AgendaModuleModel::publish()
{
    const QString day = selectedDay();
    const QDate localSelected = localDay(selectedDate_);
    const agenda::DateTexts texts = dateTexts();
    // Found once and used for all lists, so they mark the same item. This is the item really
    // shown, which can be the day's first one rather than the one in `selectedItemId_`.
    const std::optional<YOverviewItem> selected = selectedItem();
    const std::optional<QString> selectedId = selected ? std::optional<QString>(selected->id) : std::nullopt;

    QList<AgendaFilterEntry> filters;
    for (const AgendaKindFilter filter : agenda::kAllFilters) {
        // These counts cover the whole window, not just the selected day.
        filters.append({agenda::filterRawValue(filter), localized(agenda::filterTitle(filter)),
                        agenda::filterSymbol(filter), index_.count(filter), filter == selectedKind_});
    }
    // Rows are kept where their key stays, so a publish (each load, locale or selection) changes the
    // delegates in place instead of making every chip and hour row anew.
    filters_.setItemsKeepingRows(std::move(filters),
                                 [](const AgendaFilterEntry& a, const AgendaFilterEntry& b) { return a.raw == b.raw; });

    QList<AgendaDayChipEntry> chips;
    for (const QDateTime& start : datedDays()) {
        // One conversion to the person's zone per day, not one for its key and another for its texts.
        const QDate date = localDay(start);
        const QString key = days::dayKey(date);
        chips.append({key, texts.monthShort(key), texts.dayNumber(date), texts.weekday(date),
                      AppLocalization::localizedCount(count(key), u"%1 item"_s, u"%1 items"_s, languageCode_),
                      key == day});
    }
    dayChips_.setItemsKeepingRows(std::move(chips),
                                  [](const AgendaDayChipEntry& a, const AgendaDayChipEntry& b) { return a.key == b.key; });

    QList<AgendaPickerEntry> months;
    for (int month = 1; month <= 12; ++month)
        months.append({month, texts.monthName(month), month == localSelected.month()});
    const auto sameValue = [](const AgendaPickerEntry& a, const AgendaPickerEntry& b) { return a.value == b.value; };
    months_.setItemsKeepingRows(std::move(months), sameValue);
    QList<AgendaPickerEntry> years;
    // Nine years around the selected one: 2024 offers 2020 to 2028, and choosing 2028 then offers
    // 2024 to 2032. The years in both ranges keep their rows, as rows are matched by value.
    for (int year = localSelected.year() - 4; year <= localSelected.year() + 4; ++year)
        years.append({year, QString::number(year), year == localSelected.year()});
    years_.setItemsKeepingRows(std::move(years), sameValue);

    // The timeline of the selected day: its lines are made as views read them, so choosing a crowded day
    // costs its hours, not its items.
    agenda::DayLines dayLines = agenda::dayLines(index_, day, selectedKind_, kStartHour, kEndHour);
    // The counts and the lists below are taken before `dayLines` is moved into the timeline, after
    // which it must not be read.
    const int timedCount = int(dayLines.timedCount());
    const int anytimeCount = int(dayLines.anytimeCount());
    QList<AgendaHourEntry> hours;
    // The end hour has a row of its own, so there is one row more than the difference of the two
    // hours. Hours without items get a row too, with a count of 0.
    for (int hour = kStartHour; hour <= kEndHour; ++hour) {
        const int count = int(dayLines.countIn(hour));
        AgendaHourEntry row{hour, QString::asprintf("%02d:00", hour), agenda::hourRowHeight(count, kHourHeight),
                            count, nullptr};
        // Nested lists cost an entry for each item of the day, so they are filled just once
        // hourRows() has been asked for. Until then a row carries its count and a null list.
        if (hourListsAsked_) {
            QList<AgendaItemEntry> items;
            for (const YOverviewItem& item : dayLines.itemsIn(hour))
                items.append(entryOf(item, selectedId));
            row.items = keptRows(hourItems_, hour, std::move(items), this);
        }
        hours.append(std::move(row));
    }
    hours_.setItemsKeepingRows(std::move(hours),
                               [](const AgendaHourEntry& a, const AgendaHourEntry& b) { return a.hour == b.hour; });
    if (hourListsAsked_) {
        QList<AgendaItemEntry> anytime;
        for (const YOverviewItem& item : dayLines.anytimeItems())
            anytime.append(entryOf(item, selectedId));
        anytime_.setItemsKeepingRows(std::move(anytime),
                                     [](const AgendaItemEntry& a, const AgendaItemEntry& b) { return a.id == b.id; });
    }
    // Takes over the lines, so this comes after the hour rows are built. The band is told to
    // follow afterwards, when the timeline has the new day.
    timeline_.show(std::move(dayLines), selectedId, entrySet_);
    timelineBand_.follow();

    // The list and compact presentations show the whole window: the day cards are made while the list is
    // the presentation, and their rows and the compact cards as views read them.
    QList<AgendaGroupEntry> groups;
    // In the other modes `groups` stays empty, which clears the day cards and releases their rows
    // further down.
    if (viewMode_ == u"list") {
        // A kind's list holds each day as one run, in the list's order.
        const auto& runs = index_.runsByDayByFilter[std::size_t(selectedKind_)];
        std::vector<std::pair<qsizetype, QString>> ordered;
        ordered.reserve(std::size_t(runs.size()));
        for (auto run = runs.cbegin(); run != runs.cend(); ++run)
            ordered.emplace_back(run->start, run.key());
        // The map's own order need not be that of the list, so days are put in order by where
        // their run starts: runs starting at 0, 3 and 7 become the first, second and third card.
        std::sort(ordered.begin(), ordered.end());
        groups.reserve(qsizetype(ordered.size()));
        for (const auto& [start, date] : ordered) {
            AgendaGroupEntry entry;
            entry.date = date;
            entry.dateText = texts.display(date);
            entry.monthShort = texts.monthShort(date);
            entry.dayShort = texts.dayShort(date);
            entry.count = index_.count(date, selectedKind_);
            entry.selectedDay = date == day;
            // A reference into the map, so making the rows here also stores them. A day that stays
            // on show keeps the same rows object, and with it the pointer its card holds.
            std::unique_ptr<AgendaItemRows>& rows = groupItems_[date];
            if (!rows) {
                rows = std::make_unique<AgendaItemRows>(
                    [this](const YOverviewItem& item) { return entryOf(item, std::nullopt); }, this);
            }
            rows->show(heldItems(index_, date, selectedKind_), selectedId, entrySet_);
            entry.items = rows.get();
            groups.append(std::move(entry));
        }
    }
    // In the other modes it gets an empty set, so no compact cards remain from an earlier one.
    compact_.show(viewMode_ == u"compact" ? heldItems(index_, selectedKind_) : HeldItems{}, selectedId, entrySet_);
    // Collected before `groups` is moved into its model, since the clean-up after that needs the
    // days.
    std::set<QString> shownDays;
    for (const AgendaGroupEntry& group : std::as_const(groups))
        shownDays.insert(group.date);
    groups_.setItemsKeepingRows(std::move(groups),
                                [](const AgendaGroupEntry& a, const AgendaGroupEntry& b) { return a.date == b.date; });
    // A day no longer shown lets its rows go once the views holding them have let go of its card.
    for (auto it = groupItems_.begin(); it != groupItems_.end();) {
        if (shownDays.contains(it->first)) {
            ++it;
            continue;
        }
        // Released from the map first, because erasing the entry would otherwise delete the rows
        // on the spot. deleteLater() waits for the event loop.
        it->second.release()->deleteLater();
        // erase() returns the entry after the removed one, so the loop steps forward itself in
        // both branches.
        it = groupItems_.erase(it);
    }

    Published now;
    now.languageCode = languageCode_;
    now.preferences = preferences_;
    now.viewMode = viewMode_;
    now.loading = loading_;
    now.errorMessage = errorMessage_;
    now.hasSnapshot = snapshot_.has_value();
    now.selectedDay = day;
    now.selectedDate = selectedDate_;
    now.selectedKind = selectedKind_;
    now.selectedItemId = selectedItemId_;
    now.showsDetails = showsDetails_;
    now.mutatingItemId = mutatingItemId_;
    now.detail = detail();
    now.hasDetail = selected.has_value();
    now.timedCount = timedCount;
    now.anytimeCount = anytimeCount;
    now.filteredCount = filteredCount();
    now.datedDayCount = datedDayCount();
    now.today = personTodayKey();
    now.zone = zone().id();
    // An equal state sends no signal, which spares the views reading everything again after a
    // publish that changed nothing for them. The list models have sent their own changes by then.
    if (now == *published_)
        return;
    *published_ = std::move(now);
    // Sent after the new state is stored, because a handler that asks for timedCount() or
    // anytimeCount() is answered from it.
    Q_EMIT changed();
}

int AgendaModuleModel::timedCount() const { return published_->timedCount; }

// The first call turns on the hour and anytime lists and publishes once to fill them; from then on
// each publish keeps them up to date. The flag must be set before publishing, since publish()
// reads it.
QAbstractListModel* AgendaModuleModel::hourRows()
{
    if (!hourListsAsked_) {
        hourListsAsked_ = true;
        publish();
    }
    return &hours_;
}

QAbstractListModel* AgendaModuleModel::anytimeRows()
{
    // Called for its effect: the anytime list is filled under the same flag as the hour lists.
    hourRows();
    return &anytime_;
}

int AgendaModuleModel::anytimeCount() const { return published_->anytimeCount; }

// Null for an hour outside the shown range, and for all hours until hourRows() has been called.
const GadgetListModel<AgendaItemEntry>* AgendaModuleModel::hourItemEntries(int hour) const
{
    const auto found = hourItems_.find(hour);
    return found == hourItems_.end() ? nullptr : found->second.get();
}

// Null unless the day has a card in the list mode. The rows go away when a later publish no longer
// shows the day, so the pointer shouldn't be kept.
const AgendaItemRows* AgendaModuleModel::groupItemEntries(const QString& date) const
{
    const auto found = groupItems_.find(date);
    return found == groupItems_.end() ? nullptr : found->second.get();
}

} // namespace yorvane
