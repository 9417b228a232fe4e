/*
 * Merges calendar events from a backend store with events read from calendar files on this
 * computer, and turns them into the rows of a page. Work goes through runAsync; its callbacks
 * change the fields and then call publish, which rebuilds the rows and emits changed. Loads of
 * projects, backend events, access state and files carry a generation ticket, so that a late
 * answer to an older request is dropped. setEventLists is where the merged list is made. Creating
 * a task or reminder needs the backend's event id, so an event from a file is imported first.
 */
#include "features/calendar/calendar_integrations_model.h"

#include "core/days.h"
#include "features/kit/chosen_file.h"
#include "localization/app_localization.h"
#include "model/calendar/calendar_event_merge.h"
#include "store/project_store.h"
#include "ui/picker_option.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcCalendar, "yorvane.calendar")

namespace {

// What one read of the chosen calendars found.
struct CalendarRead {
    CalendarAccessState state = CalendarAccessState::unknown;
    QStringList sources;
    QList<YCalendarImportEvent> events;
    QList<CalendarSourceReport> reports;
};

// The last read of the chosen calendar files, kept while the application runs and beside any page: a person who
// opens another page and comes back finds the sources and events that were read, and they are read again only on
// Load Events or a change of the sources. It belongs to the settings that hold the sources it read.
struct KeptRead {
    // Weak, so that the kept read does not hold the settings alive. Once they are gone lock()
    // gives null, and refreshAccessState asks for non-null settings before it compares, so a read
    // whose owner is gone is not restored.
    std::weak_ptr<UserDefaults> settings;
    CalendarAccessState state = CalendarAccessState::unknown;
    QStringList sources;
    QList<YCalendarImportEvent> events;
    QHash<QString, CalendarSourceReport> reports;
};

// Built on the first call and kept until the process ends. No lock guards it: it is read in
// refreshAccessState's result callback and replaced in readCalendars' one, not in the work handed
// to runAsync.
KeptRead& keptRead()
{
    static KeptRead kept;
    return kept;
}

// What the state of the chosen sources is worth knowing: the access state and the list itself.
struct SourcesState {
    CalendarAccessState state = CalendarAccessState::unknown;
    QStringList sources;
};

QString accessWord(CalendarAccessState state)
{
    // There is no default label, so a compiler that warns about switches can point out a newly
    // added state. The unknown case leaves the switch and shares the final return with values
    // outside the enumeration.
    switch (state) {
    case CalendarAccessState::notDetermined: return u"notDetermined"_s;
    case CalendarAccessState::authorized: return u"authorized"_s;
    case CalendarAccessState::denied: return u"denied"_s;
    case CalendarAccessState::restricted: return u"restricted"_s;
    case CalendarAccessState::writeOnly: return u"writeOnly"_s;
    case CalendarAccessState::unknown: break;
    }
    return u"unknown"_s;
}

} // namespace

// Starts without services or a project store; the loads return early until both are set. The
// destination rows are filled at once, so the picker offers Personal before the first publish.
CalendarIntegrationsModel::CalendarIntegrationsModel(QObject* parent)
    : QObject(parent)
    , clock_([] { return QDateTime::currentDateTimeUtc(); })
    , zone_(PersonTimeZone::current())
{
    destinationRows_.setItems(destinationOptions());
}

CalendarIntegrationsModel::CalendarIntegrationsModel(CalendarServices services, std::shared_ptr<ProjectStore> projects,
                                                     Clock clock, QTimeZone zone, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , projectStore_(std::move(projects))
    , clock_(std::move(clock))
    , zone_(std::move(zone))
{
    destinationRows_.setItems(destinationOptions());
}

CalendarIntegrationsModel::~CalendarIntegrationsModel() = default;

// ---- Plumbing ----

void CalendarIntegrationsModel::setServices(const CalendarServices& services)
{
    // Stores the services and announces them but starts no load itself. Since appear runs its
    // first loads just once, the services have to be in place before it is called, or those loads
    // return early and are not repeated by showing the page again.
    if (services == services_)
        return;
    services_ = services;
    Q_EMIT servicesChanged();
}

void CalendarIntegrationsModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    // Only the source of the projects changes here; projects_ keeps what it held until
    // loadProjects runs again.
    projectStore_ = handle.area<ProjectStore>();
    Q_EMIT storeChanged();
}

void CalendarIntegrationsModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    // A full publish, because the rows hold text that is already translated. The error and action
    // messages are kept as a key and an argument, so they too come out in the new language when
    // they are next read.
    publish();
}

void CalendarIntegrationsModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    publish();
}

QString CalendarIntegrationsModel::localeId() const
{
    return AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, preferences_.timeFormat);
}

// ---- State ----

QList<YCalendarImportEvent> CalendarIntegrationsModel::visibleEvents() const
{
    return allEvents_.mid(0, kCalendarVisibleEventLimit);
}

std::optional<YCalendarImportEvent> CalendarIntegrationsModel::selectedEvent() const
{
    if (!selectedEventId_)
        return std::nullopt;
    // Searches the whole merged list and not just the visible rows, so a selected event beyond
    // kCalendarVisibleEventLimit is still found.
    for (const YCalendarImportEvent& event : allEvents_) {
        if (event.id == *selectedEventId_)
            return event;
    }
    return std::nullopt;
}

std::optional<YCalendarConnection> CalendarIntegrationsModel::deviceConnection() const
{
    for (const YCalendarConnection& connection : connections_) {
        if (connection.provider == YCalendarProvider::apple)
            return connection;
    }
    return std::nullopt;
}

std::optional<QString> CalendarIntegrationsModel::errorKey() const
{
    return error_ ? std::optional<QString>(error_->key) : std::nullopt;
}

std::optional<QString> CalendarIntegrationsModel::actionKey() const
{
    return action_ ? std::optional<QString>(action_->key) : std::nullopt;
}

// The clock is read on each call, so the window moves along with each load. With the clock at 10
// March, 09:00 in zone_, it runs from 3 March, 09:00 to 24 April, 09:00; only the finished bounds
// are turned into UTC.
std::pair<QDateTime, QDateTime> CalendarIntegrationsModel::eventWindow() const
{
    const QDateTime now = clock_().toTimeZone(zone_);
    // Calendar days of this computer's zone, so that a daylight-saving change does not shift the bounds'
    // clock time.
    return {now.addDays(-7).toUTC(), now.addDays(45).toUTC()};
}

QString CalendarIntegrationsModel::accessStateText() const { return accessWord(accessState_); }

QString CalendarIntegrationsModel::statusLabel() const
{
    const std::optional<YCalendarConnection> connection = deviceConnection();
    return calendar::statusLabel(accessState_,
                                 connection && connection->status == YCalendarConnectionStatus::connected);
}

QString CalendarIntegrationsModel::errorMessageText() const
{
    if (!error_)
        return {};
    const QString text = AppLocalization::localized(error_->key, languageCode_);
    // The argument is filled in only when there is one, since QString::arg prints a warning for a
    // text without a place marker.
    return error_->arg.isEmpty() ? text : text.arg(error_->arg);
}

QString CalendarIntegrationsModel::actionMessageText() const
{
    if (!action_)
        return {};
    const QString text = AppLocalization::localized(action_->key, languageCode_);
    return action_->arg.isEmpty() ? text : text.arg(action_->arg);
}

QString CalendarIntegrationsModel::hiddenEventsText() const
{
    // The shown count comes from visibleEvents, which has the same limit as the rows built in
    // publish, so this text and the list agree.
    const qsizetype hidden = calendar::hiddenEventCount(allEvents_.size(), visibleEvents().size());
    if (hidden == 0)
        return {};
    return AppLocalization::localizedCount(hidden, u"%1 more event is available in the current import window."_s,
                                           u"%1 more events are available in the current import window."_s,
                                           languageCode_);
}

void CalendarIntegrationsModel::setSelectedEventIdText(const QString& id)
{
    // An empty text stands for no selection, as a text property cannot carry an optional. An id
    // that is not in the list is taken as well; selectedEvent then finds nothing, and the next
    // setEventLists drops it.
    selectEvent(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

void CalendarIntegrationsModel::selectEvent(const std::optional<QString>& id)
{
    if (id == selectedEventId_)
        return;
    selectedEventId_ = id;
    // Each row carries its own selected mark, so the rows have to be rebuilt for the old and the
    // new selection to show.
    publish();
}

CalendarEventEntry CalendarIntegrationsModel::selectedEntry() const
{
    const std::optional<YCalendarImportEvent> event = selectedEvent();
    return event ? entryOf(*event) : CalendarEventEntry();
}

QString CalendarIntegrationsModel::selectedDestinationTitle() const
{
    return AppLocalization::localized(calendar::destinationTitle(destination_, projects_), languageCode_);
}

QString CalendarIntegrationsModel::selectedForText() const
{
    return AppLocalization::localized(u"Selected for %1"_s, languageCode_).arg(selectedDestinationTitle());
}

void CalendarIntegrationsModel::setSelectedDestinationText(const QString& id)
{
    // A text that is no destination id leaves the choice as it is. Whether the project is listed
    // is not asked here; the next successful loadProjects goes back to Personal if it is not.
    if (const std::optional<CalendarImportDestination> destination = CalendarImportDestination::fromId(id))
        selectDestination(*destination);
}

void CalendarIntegrationsModel::selectDestination(const CalendarImportDestination& destination)
{
    if (destination == destination_)
        return;
    destination_ = destination;
    publish();
}

QList<PickerOption> CalendarIntegrationsModel::destinationOptions() const
{
    QList<PickerOption> out;
    PickerOption personal;
    personal.value = CalendarImportDestination::personal().id();
    personal.title = u"Personal"_s;
    out.append(personal);
    // Projects are numbered from 1 in the order of projects_, while Personal keeps the default
    // position of a PickerOption. The option values are the ids that setSelectedDestinationText
    // reads back.
    int position = 1;
    for (const YProject& project : projects_) {
        PickerOption option;
        option.value = CalendarImportDestination::project(project.id).id();
        option.title = project.name;
        option.position = position++;
        out.append(option);
    }
    return out;
}

bool CalendarIntegrationsModel::canCreateFromSelectedEvent() const
{
    // The three busy flags shut each other out: while an import, a task or a reminder is under
    // way, none of them can be started. Events of either side qualify, since createFromSelected
    // imports a file event by itself.
    return cloudAvailable() && hasSelectedEvent() && !importing_ && !creatingTask_ && !creatingReminder_;
}

bool CalendarIntegrationsModel::canImportSelectedEvent() const
{
    // Narrower than canCreateFromSelectedEvent: only an event read from this computer can be
    // imported, as a backend event is already there.
    const std::optional<YCalendarImportEvent> event = selectedEvent();
    return cloudAvailable() && event && event->source.isLocalEvent() && !importing_ && !creatingTask_
           && !creatingReminder_;
}

CalendarEventEntry CalendarIntegrationsModel::entryOf(const YCalendarImportEvent& event) const
{
    const calendar::ProviderLook look = calendar::providerLook(event.provider);
    CalendarEventEntry entry;
    entry.eventId = event.id;
    entry.title = event.displayTitle();
    entry.allDay = event.allDay;
    entry.dateText = calendar::eventDateText(event, localeId(), preferences_.timeFormat, zone_);
    // Without a start the date text is a fixed phrase used as a translation key; with one it is a
    // formatted date and must not be looked up.
    if (!event.startsAt)
        entry.dateText = AppLocalization::localized(entry.dateText, languageCode_);
    entry.location = event.location.value_or(QString());
    entry.calendarName = event.calendarName.value_or(QString());
    entry.selected = selectedEventId_ && *selectedEventId_ == event.id;
    entry.providerName = look.name;
    entry.providerSymbol = look.symbol;
    entry.providerColor = look.color;
    return entry;
}

// Changes to the state take effect on the page here. The three row lists are rebuilt first and
// changed is emitted last, so a listener that reads them on the signal finds the new rows. Code
// that changes a field without ending in this call leaves the page showing the old state.
void CalendarIntegrationsModel::publish()
{
    QList<CalendarEventEntry> entries;
    // Entries are made only for the rows that will show; events past the limit cost no date
    // formatting or translation.
    const qsizetype shown = std::min<qsizetype>(allEvents_.size(), kCalendarVisibleEventLimit);
    entries.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i)
        entries.append(entryOf(allEvents_.at(i)));
    // Rows are matched by id alone. An event whose title or selected mark changed therefore counts
    // as the same row and not as a new one.
    rows_.setItemsKeepingRows(std::move(entries), [](const CalendarEventEntry& a, const CalendarEventEntry& b) {
        return a.eventId == b.eventId;
    });
    destinationRows_.setItemsKeepingRows(destinationOptions(),
                                         [](const PickerOption& a, const PickerOption& b) { return a.value == b.value; });

    QList<CalendarSourceEntry> sources;
    sources.reserve(chosen_.size());
    for (const QString& path : std::as_const(chosen_)) {
        const auto report = reports_.constFind(path);
        // A source without a report, one not read yet, is passed as no value, so that it can be
        // told apart from one that was read and had a problem.
        const calendar::SourceState state =
            calendar::sourceState(report == reports_.cend() ? std::nullopt : std::optional(*report));
        CalendarSourceEntry entry;
        entry.path = path;
        entry.name = QFileInfo(path).fileName();
        // QFileInfo gives no file name for a path that ends in a slash, so such a source shows its
        // full path instead of a blank name.
        if (entry.name.isEmpty())
            entry.name = path;
        // No look at the disk here: a path not read yet is a folder unless it names a calendar file.
        entry.folder = report != reports_.cend() ? report->folder : !path.endsWith(u".ics"_s, Qt::CaseInsensitive);
        QStringList sentences;
        for (const calendar::SourceSentence& sentence : state.sentences) {
            QString text = sentence.count
                ? AppLocalization::localizedCount(*sentence.count, sentence.key, sentence.otherKey, languageCode_)
                : AppLocalization::localized(sentence.key, languageCode_);
            // Each pass fills the lowest marker left, so the arguments must stand in marker order:
            // "%1 of %2" with "3" and "8" becomes "3 of 8".
            for (const QString& arg : sentence.args)
                text = text.arg(arg);
            sentences.append(text);
        }
        entry.stateText = sentences.join(u' ');
        entry.stateTint = state.tint;
        entry.removing = path == removing_;
        sources.append(std::move(entry));
    }
    sourceRows_.setItemsKeepingRows(std::move(sources), [](const CalendarSourceEntry& a, const CalendarSourceEntry& b) {
        return a.path == b.path;
    });
    Q_EMIT changed();
}

void CalendarIntegrationsModel::setEventLists(QList<YCalendarImportEvent> backend, QList<YCalendarImportEvent> local)
{
    // Both sides come by value, so a caller that changes only one passes the other field as it
    // stands and the move empties a copy. The selection is checked after the merge, because it
    // must be looked up in the new list. Publishing is left to the caller.
    backendEvents_ = std::move(backend);
    localEvents_ = std::move(local);
    allEvents_ = mergeCalendarEvents(backendEvents_, localEvents_);
    normalizeSelection();
}

void CalendarIntegrationsModel::normalizeSelection()
{
    // A selection whose event is gone after the merge is dropped, so the create and import actions
    // do not stay bound to an event that is no longer listed.
    if (selectedEventId_ && !selectedEvent())
        selectedEventId_.reset();
}

void CalendarIntegrationsModel::setError(const QString& description)
{
    // Keeps the key that userFacingError gives and not finished text, so errorMessageText can
    // translate it later. It does not publish; the callers lower their busy flag first and then
    // publish both changes together.
    error_ = Message{calendar::userFacingError(description), {}};
}

// ---- Loads ----

void CalendarIntegrationsModel::appear()
{
    // Runs on each showing, before the early return, since the chosen files may have changed or
    // become unreadable while the page was away.
    refreshAccessState();
    if (didLoadInitialData_)
        return;
    // Set before the loads run: a failed first load is not tried again by showing the page again.
    didLoadInitialData_ = true;
    reloadConnections();
    loadProjects();
    loadBackendEvents();
}

void CalendarIntegrationsModel::reloadConnections()
{
    if (!services_.store)
        return;
    // Raised and published before the work starts, so that the page can show progress. Both
    // callbacks have to lower it again, or the page would go on loading.
    loadingConnections_ = true;
    error_.reset();
    publish();
    // The work gets its own copy of the store handle and does not capture this, so it touches none
    // of the model's fields while it runs. Only the two callbacks do.
    runAsync(
        this, [store = services_.store] { return store->loadConnections(); },
        [this](const YCalendarConnectionsSnapshot& snapshot) {
            providers_ = snapshot.providers;
            connections_ = snapshot.connections;
            loadingConnections_ = false;
            publish();
        },
        [this](const QString& message) {
            setError(message);
            loadingConnections_ = false;
            publish();
        });
}

void CalendarIntegrationsModel::loadProjects()
{
    if (!projectStore_)
        return;
    const Generation::Ticket ticket = projectsGeneration_.next();
    runAsync(
        this, [store = projectStore_] { return store->listProjects(); },
        [this, ticket](const QList<YProject>& projects) {
            // If two loads overlap, the second has taken a newer ticket, so the first one's answer
            // is dropped whichever arrives first.
            if (!projectsGeneration_.isCurrent(ticket))
                return;
            projects_ = calendar::destinationProjects(projects, localeId());
            // A chosen project that is missing from the new list falls back to Personal; otherwise
            // a task could still be sent to a project the picker no longer offers.
            if (destination_.projectId) {
                const bool listed = std::any_of(projects_.cbegin(), projects_.cend(), [&](const YProject& project) {
                    return project.id == *destination_.projectId;
                });
                if (!listed)
                    destination_ = CalendarImportDestination::personal();
            }
            publish();
        },
        [this, ticket](const QString& message) {
            if (!projectsGeneration_.isCurrent(ticket))
                return;
            // Only logged and not shown as an error: without projects the picker still offers
            // Personal.
            qCInfo(lcCalendar) << "The destination projects could not be read:" << message;
            projects_.clear();
            publish();
        });
}

void CalendarIntegrationsModel::loadBackendEvents()
{
    if (!services_.store)
        return;
    const Generation::Ticket ticket = eventsGeneration_.next();
    loadingEvents_ = true;
    error_.reset();
    publish();
    // Worked out before the work starts, so the lambda carries two plain values and needs neither
    // clock_ nor zone_.
    const auto [from, to] = eventWindow();
    runAsync(
        this,
        [store = services_.store, from, to] { return store->loadEvents(from, to, YCalendarProvider::apple); },
        [this, ticket](QList<YCalendarImportEvent> events) {
            // Leaves loadingEvents_ raised on purpose of order: the newer request is still running
            // and lowers the flag with its own answer.
            if (!eventsGeneration_.isCurrent(ticket))
                return;
            // localEvents_ is read when the answer arrives, not when the load began, so events
            // read from files in the meantime stay in the merge.
            setEventLists(std::move(events), localEvents_);
            loadingEvents_ = false;
            publish();
        },
        [this, ticket](const QString& message) {
            if (!eventsGeneration_.isCurrent(ticket))
                return;
            setError(message);
            loadingEvents_ = false;
            publish();
        });
}

void CalendarIntegrationsModel::refreshAccessState()
{
    if (!services_.reader || !services_.settings)
        return;
    const Generation::Ticket ticket = accessGeneration_.next();
    runAsync(
        this,
        [services = services_] {
            SourcesState out;
            // The list and its state are taken in the same piece of work, so the state shown
            // belongs to exactly these sources.
            out.sources = services.sources();
            out.state = services.reader->accessState(out.sources);
            return out;
        },
        [this, ticket](SourcesState read) {
            if (!accessGeneration_.isCurrent(ticket))
                return;
            // What was read of these very sources before this page was made is shown again; sources chosen
            // since then wait for their own read.
            const KeptRead& kept = keptRead();
            // The kept read is used only if it came from the same settings and the same paths in
            // the same order, and if this page holds no reports or file events of its own; a newer
            // read on this page must not be replaced by the kept one.
            const bool restore = services_.settings && kept.settings.lock() == services_.settings
                                 && kept.sources == read.sources && reports_.isEmpty() && localEvents_.isEmpty();
            accessState_ = read.state;
            chosen_ = std::move(read.sources);
            if (restore) {
                // The kept state replaces the one just asked for, because a full read knows more:
                // a file that opens but holds no calendar was kept as denied, which readCalendars
                // found out only by loading it.
                accessState_ = kept.state;
                reports_ = kept.reports;
                setEventLists(backendEvents_, kept.events);
            }
            publish();
        },
        [this, ticket](const QString& message) {
            if (!accessGeneration_.isCurrent(ticket))
                return;
            qCInfo(lcCalendar) << "The calendar files' state could not be read:" << message;
            // Only the state becomes unknown; the sources and events already shown stay as they
            // were.
            accessState_ = CalendarAccessState::unknown;
            publish();
        });
}

void CalendarIntegrationsModel::loadLocalEvents()
{
    if (!services_.reader || !services_.settings)
        return;
    readCalendars();
}

void CalendarIntegrationsModel::readCalendars()
{
    // Two counters move on. The first drops the answer of an older file read. The second drops
    // that of a refreshAccessState still under way, which could otherwise put an earlier state
    // over the result of this read. The callers check for a reader and settings first, as nothing
    // is checked here.
    const Generation::Ticket ticket = readGeneration_.next();
    // A read of the files answers for the state as well.
    accessGeneration_.next();
    readingCalendars_ = true;
    publish();
    const auto [from, to] = eventWindow();
    runAsync(
        this,
        [services = services_, from, to] {
            CalendarRead read;
            read.sources = services.sources();
            read.state = services.reader->accessState(read.sources);
            // With no sources chosen nothing is loaded, and the events and reports stay empty.
            if (!read.sources.isEmpty()) {
                CalendarLoad load = services.reader->load(read.sources, from, to);
                read.events = std::move(load.events);
                read.reports = std::move(load.sources);
            }
            return read;
        },
        [this, ticket](CalendarRead read) {
            if (!readGeneration_.isCurrent(ticket))
                return;
            readingCalendars_ = false;
            chosen_ = std::move(read.sources);
            // Emptied before it is filled, so that no report of a source that has since been
            // removed is left behind.
            reports_.clear();
            for (const CalendarSourceReport& report : std::as_const(read.reports))
                reports_.insert(report.path, report);
            // A file that opens but holds no calendar reads no better than one that does not open.
            const bool anyRead = std::any_of(read.reports.cbegin(), read.reports.cend(), [](const auto& report) {
                return report.problem == CalendarSourceProblem::none;
            });
            // One chosen file that opens but is no calendar arrives as authorized with no good
            // report and becomes denied, so the message below says it cannot be read. With a
            // second, readable file the state stays authorized and only the first file's report
            // tells of the problem.
            if (read.state == CalendarAccessState::authorized && !anyRead)
                read.state = CalendarAccessState::denied;
            accessState_ = read.state;
            if (read.state == CalendarAccessState::notDetermined) {
                // Events from an earlier read go, since no chosen source stands behind them any
                // more; the backend's events stay.
                setEventLists(backendEvents_, {});
                action_ = Message{u"No calendar files are chosen for Yorvane."_s, {}};
            } else if (read.state != CalendarAccessState::authorized) {
                setEventLists(backendEvents_, {});
                action_ = Message{u"The chosen calendar files cannot be read."_s, {}};
            } else {
                // Counted before the list is moved away in the next step, after which its size no
                // longer tells anything.
                const qsizetype count = read.events.size();
                setEventLists(backendEvents_, std::move(read.events));
                action_ = count > 0
                              ? Message{u"Loaded %1 calendar events from this computer."_s, QString::number(count)}
                              : Message{u"No events from your calendar files in the current import window."_s, {}};
            }
            // Stored after setEventLists, when localEvents_ holds this read. An empty or denied
            // result replaces the kept one as well, so older events do not come back with the next
            // page. The values must follow the order of KeptRead's fields.
            keptRead() = KeptRead{services_.settings, accessState_, chosen_, localEvents_, reports_};
            publish();
        },
        [this, ticket](const QString& message) {
            if (!readGeneration_.isCurrent(ticket))
                return;
            // A read that fails as a whole changes neither the sources and events on the page nor
            // the kept read.
            readingCalendars_ = false;
            setError(message);
            publish();
        });
}

void CalendarIntegrationsModel::chooseCalendarFiles(const QList<QUrl>& files)
{
    if (!services_.reader || !services_.settings)
        return;
    QStringList paths;
    for (const QUrl& url : files) {
        const QString path = chosenFilePath(url);
        if (!path.isEmpty())
            paths.append(path);
    }
    // With no usable path, as when nothing was picked, the method ends before any flag or message
    // is touched, so earlier messages stay.
    if (paths.isEmpty())
        return;
    choosing_ = true;
    action_.reset();
    error_.reset();
    publish();
    runAsync(
        this, [services = services_, paths] { services.addSources(paths); },
        [this] {
            // Lowered before readCalendars, whose first publish then shows both the end of
            // choosing and the start of reading. The new paths are not put into chosen_ here,
            // because that read fetches the full list from the settings.
            choosing_ = false;
            readCalendars();
        },
        [this](const QString& message) {
            choosing_ = false;
            setError(message);
            publish();
            // Asks again what the settings hold after the failure, so that the list on the page
            // matches them. It leaves error_ alone, so the message stays visible.
            refreshAccessState();
        });
}

void CalendarIntegrationsModel::chooseCalendarFolder(const QUrl& folder) { chooseCalendarFiles({folder}); }

void CalendarIntegrationsModel::removeSource(const QString& path)
{
    // removing_ is both the busy mark and the path whose row shows as being removed, so one
    // removal runs at a time. An empty path is refused because it would look like no removal at
    // all.
    if (!services_.reader || !services_.settings || path.isEmpty() || !removing_.isEmpty())
        return;
    removing_ = path;
    action_.reset();
    error_.reset();
    publish();
    runAsync(
        this, [services = services_, path] { return services.removeSource(path); },
        [this](const QStringList& left) {
            removing_.clear();
            // Taken over at once, so the row is gone with the first publish of readCalendars and
            // not only when the read ends. A report left for the removed path does no harm until
            // then, as publish walks chosen_.
            chosen_ = left;
            readCalendars();
        },
        [this](const QString& message) {
            removing_.clear();
            setError(message);
            publish();
        });
}

void CalendarIntegrationsModel::showConnectionCallback(const QString& message)
{
    if (message.isEmpty())
        action_.reset();
    else
        action_ = Message{message, {}};
    // The two loads that follow clear error_ but not action_, so the callback's message stays
    // while connections and events are fetched again.
    publish();
    reloadConnections();
    loadBackendEvents();
}

// ---- Import and create ----

std::optional<YCalendarImportEvent> CalendarIntegrationsModel::applyImport(const YCalendarImportEvent& imported,
                                                                          const YCalendarSyncResult& result)
{
    bool upserted = false;
    // A connection with the same id is replaced in place and an unknown one is added at the end,
    // so importing twice does not list it twice.
    for (YCalendarConnection& connection : connections_) {
        if (connection.id == result.connection.id) {
            connection = result.connection;
            upserted = true;
            break;
        }
    }
    if (!upserted)
        connections_.append(result.connection);

    // Changes are made on copies of both lists and handed over in one go, so the merge sees the
    // imported event arrive and its local copy leave in the same step.
    QList<YCalendarImportEvent> backend = backendEvents_;
    for (const YCalendarImportEvent& event : result.events) {
        auto it = std::find_if(backend.begin(), backend.end(),
                               [&](const YCalendarImportEvent& held) { return held.id == event.id; });
        if (it != backend.end())
            *it = event;
        else
            backend.append(event);
    }
    QList<YCalendarImportEvent> local = localEvents_;
    std::optional<YCalendarImportEvent> copy;
    if (!result.events.isEmpty()) {
        // The local copy goes only once the answer holds an event: otherwise the event would vanish.
        local.removeIf([&](const YCalendarImportEvent& event) { return event.id == imported.id; });
        const QString calendarId = imported.providerCalendarId.value_or(QString());
        for (const YCalendarImportEvent& event : result.events) {
            // The copy is recognised by the provider's own event and calendar ids, since its id
            // here may differ from the local one. A missing calendar id counts as empty on both
            // sides, so two events without one can still match.
            if (event.provider == YCalendarProvider::apple && event.providerEventId == imported.providerEventId
                && event.providerCalendarId.value_or(QString()) == calendarId) {
                copy = event;
                break;
            }
        }
        // If no returned event matches, the first one stands in. For an empty answer this part is
        // skipped: the selection stays, and importEvent reports a failure because there is no
        // copy.
        if (!copy)
            copy = result.events.first();
        // Must come before setEventLists. The local event has been removed, so with its old id
        // still selected normalizeSelection would clear the selection.
        selectedEventId_ = copy->id;
    }
    setEventLists(std::move(backend), std::move(local));
    return copy;
}

void CalendarIntegrationsModel::importEvent(const YCalendarImportEvent& event,
                                            std::function<void(const YCalendarImportEvent&)> done,
                                            std::function<void(const QString&)> failed)
{
    // Nothing to import, so done is called at once, before this method returns. Callers must
    // therefore have their flags set before they call; failed can come back the same way when
    // there is no store.
    if (event.source.isBackendEvent()) {
        done(event);
        return;
    }
    if (!services_.store) {
        failed(u"Calendar store is not ready."_s);
        return;
    }
    runAsync(
        this, [store = services_.store, event] { return store->importLocalEvents({event}); },
        [this, event, done, failed](const YCalendarSyncResult& result) {
            // The lists are updated before done or failed runs, so both already see the new state.
            // Nothing is published here; that is left to the callbacks the caller passes in.
            const std::optional<YCalendarImportEvent> copy = applyImport(event, result);
            if (copy)
                done(*copy);
            else
                failed(u"Calendar import did not return an event."_s);
        },
        failed);
}

void CalendarIntegrationsModel::importSelectedEvent()
{
    const std::optional<YCalendarImportEvent> event = selectedEvent();
    // The event was copied out first, so the import goes on with it even if the selection changes
    // while it runs.
    if (!event || !canImportSelectedEvent())
        return;
    importing_ = true;
    action_.reset();
    error_.reset();
    publish();
    importEvent(
        *event,
        [this](const YCalendarImportEvent&) {
            importing_ = false;
            action_ = Message{u"Calendar event imported to Yorvane."_s, {}};
            publish();
        },
        [this](const QString& message) {
            importing_ = false;
            setError(message);
            publish();
        });
}

void CalendarIntegrationsModel::createTaskFromSelectedEvent() { createFromSelected(Made::task); }

void CalendarIntegrationsModel::createReminderFromSelectedEvent() { createFromSelected(Made::reminder); }

void CalendarIntegrationsModel::finishCreate(Made made)
{
    (made == Made::task ? creatingTask_ : creatingReminder_) = false;
    // Callers set the error or action message before this call, so one publish shows it together
    // with the lowered flag.
    publish();
}

void CalendarIntegrationsModel::createFromSelected(Made made)
{
    const std::optional<YCalendarImportEvent> event = selectedEvent();
    if (!event || !canCreateFromSelectedEvent())
        return;
    (made == Made::task ? creatingTask_ : creatingReminder_) = true;
    action_.reset();
    error_.reset();
    if (!services_.store) {
        finishCreate(made);
        return;
    }
    publish();
    // A backend event goes straight to creation. One from a file takes the longer way through
    // importEvent, and the last argument only decides how the success message is worded.
    if (event->source.isBackendEvent()) {
        createFromBackendEvent(made, *event, false);
        return;
    }
    importEvent(
        *event,
        [this, made](const YCalendarImportEvent& copy) {
            // createFromBackendEvent reads the backend id without checking it, so an event that is
            // not a backend one must stop here. The message is set directly because it is already
            // a translation key and not a raw failure text for setError.
            if (!copy.source.isBackendEvent()) {
                error_ = Message{u"The imported calendar event did not include its cloud id."_s, {}};
                finishCreate(made);
                return;
            }
            // The import stands even if creation fails after it. applyImport has moved the
            // selection to the imported copy, so another try starts from that.
            createFromBackendEvent(made, copy, true);
        },
        [this, made](const QString& message) {
            setError(message);
            finishCreate(made);
        });
}

void CalendarIntegrationsModel::createFromBackendEvent(Made made, const YCalendarImportEvent& event, bool afterImport)
{
    // The id is dereferenced unchecked: call this only with an event for which isBackendEvent
    // holds, as both callers make sure.
    const QUuid eventId = *event.source.backendId();
    // The destination as it stands now: after an import it may have changed while the import ran.
    const YTaskScope scope = destination_.isPersonal() ? YTaskScope::personal : YTaskScope::project;
    // Copied into the work together with the scope, so choosing another destination while the
    // request runs does not change it.
    const std::optional<QUuid> projectId = destination_.projectId;
    const auto failed = [this, made](const QString& message) {
        setError(message);
        finishCreate(made);
    };
    if (made == Made::task) {
        runAsync(
            this, [store = services_.store, eventId, scope, projectId] {
                return store->createTask(eventId, scope, projectId);
            },
            [this, afterImport](const YCalendarCreateTaskResult& result) {
                // An existing link is tested first and wins over the import: an event that was
                // just imported but already had a task gets the "already has" text, not "imported
                // and task created".
                action_ = Message{result.alreadyLinked ? u"This event already has a matching task."_s
                                  : afterImport        ? u"Calendar event imported and task created."_s
                                                       : u"Task created from the selected calendar event."_s,
                                  {}};
                finishCreate(Made::task);
            },
            failed);
        return;
    }
    // The same steps as for a task, with the same failure handler; made tells that handler which
    // of the two flags to lower.
    runAsync(
        this, [store = services_.store, eventId, scope, projectId] {
            return store->createReminder(eventId, scope, projectId);
        },
        [this, afterImport](const YCalendarCreateReminderResult& result) {
            action_ = Message{result.alreadyLinked ? u"This event already has a matching reminder."_s
                              : afterImport        ? u"Calendar event imported and reminder created."_s
                                                   : u"Reminder created from the selected calendar event."_s,
                              {}};
            finishCreate(Made::reminder);
        },
        failed);
}

} // namespace yorvane
