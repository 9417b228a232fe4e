/*
 * Fills the home screen's cards from the stores and the weather reader, and turns item ticks into
 * task updates. The free read functions do the store work inside background jobs; the load methods
 * start those jobs, keep an answer if its ticket is still the newest, and hand it to the publish
 * methods, which build the row lists. loadAll starts all blocks under one full-load ticket, and
 * blockDone counts them down to end the loading state. readAhead can begin the same store reads
 * earlier, for a full load to claim. The overview is read twice: first just what the cards show,
 * then, after a drawn frame, the whole window for the reminders. A change of language, locale or
 * scope rebuilds rows from the answers already held, without a new read.
 */
#include "features/home/home_dashboard_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/new_day_notice.h"
#include "features/home/home_read_ahead.h"
#include "features/kit/list_read.h"
#include "features/kit/overview_wording.h"
#include "features/kit/store_wording.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"
#include "store/overview_item_look.h"

#include <QTimeZone>

#include <vector>

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcHome, "yorvane.home")

namespace {

QString laneSymbol(YOverviewItemKind kind)
{
    return overviewKindSymbol(kind);
}

QString laneLabel(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::reminder:
        return u"Reminders"_s;
    case YOverviewItemKind::vaultRenewal:
        return u"Renewals"_s;
    case YOverviewItemKind::subscriptionPayment:
        return u"Payments"_s;
    case YOverviewItemKind::roadmapTarget:
        return u"Roadmap"_s;
    case YOverviewItemKind::task:
        break;
    }
    // Tasks leave the switch by break and end here, so a value outside the listed kinds also gets
    // a label instead of running off the end of the function.
    return u"Tasks"_s;
}

// How a project's status is shown: the text and the name of its tint, chosen together so that the
// two cannot disagree.
struct StatusLook {
    QString label;
    QString tint;
};

StatusLook statusLook(YProjectStatus status)
{
    switch (status) {
    case YProjectStatus::planning:
        return {u"Planning"_s, u"info"_s};
    case YProjectStatus::inProgress:
        return {u"In Progress"_s, u"accent"_s};
    case YProjectStatus::done:
        break;
    }
    return {u"Done"_s, u"success"_s};
}

// The project finance card's figures, worked out beside the read: a large account's projects hold thousands of
// records, which the GUI thread is not to walk.
struct ProjectFinanceAnswer {
    // In the order of the projects, a failed read marked on its project's row.
    QList<HomeProjectFinanceSummary> summaries;
    // One sum per currency over the projects that answered, sorted by currency code because it is
    // taken from a QMap. refreshFigures relies on that order when it shows the first.
    QList<YFinanceCurrencyTotal> totals;
    bool unavailable = false;
    // The records the sums' reads left out; the projects' list is the pulse's, counted there.
    qsizetype leftOut = 0;
};

// The first of `today`'s month: the finance card shows the month to date.
QString monthStart(const QString& today) { return today.left(8) + u"01"_s; }

// Only the person's own space is counted, not the projects' vaults and documents. The cards show counts and
// this month's sums, so that is what is asked for: years of records stay in the store.
ListRead<QMap<YVaultRecordType, int>> personalVault(VaultStore& vault)
{
    return readList([&] { return vault.countVaultRecords(VaultContext::personal()); });
}
ListRead<YDocumentList> personalDocuments(DocumentStore& documents)
{
    return readList([&] { return documents.listDocuments(DocumentContext::personal()); });
}
ListRead<QList<YFinanceCurrencyTotal>> personalFinance(FinanceStore& finance, const QString& today)
{
    // The month to date: for a today of 2025-03-17, monthStart keeps the eight characters 2025-03-
    // and appends 01, so the sum is asked for 2025-03-01 to 2025-03-17.
    return readList([&] { return finance.sumFinanceRecords(FinanceContext::personal(), monthStart(today), today); });
}

// Two failures are handled differently here. If the list of projects cannot be read, the exception
// leaves the function and the card as a whole fails; if the sums cannot be read, the projects are
// still returned, with their rows marked as failed.
ProjectFinanceAnswer readProjectFinance(const std::shared_ptr<ProjectStore>& projects,
                                        const std::shared_ptr<FinanceStore>& finance, const QString& today)
{
    ProjectFinanceAnswer answer;
    const QList<YProject> listed = home::financeProjects(projects->listProjects());
    // Having no projects is no failure: the answer goes back with unavailable still false, so the
    // card shows its empty text and no error.
    if (listed.isEmpty())
        return answer;
    QList<QUuid> ids;
    for (const YProject& project : listed)
        ids.append(project.id);
    // One read of the month's sums for every project; a read that fails as a whole fails each of them.
    QHash<QUuid, QList<YFinanceCurrencyTotal>> read;
    // A failure here is kept from the caller so that the project names survive it. The map then
    // stays empty, the loop below finds no project in it, and leftOut stays 0.
    try {
        ListRead<QHash<QUuid, QList<YFinanceCurrencyTotal>>> sums
            = readList([&] { return finance->sumFinanceRecordsOfProjects(ids, monthStart(today), today); });
        read = std::move(sums.value);
        answer.leftOut = sums.leftOut;
    } catch (const std::exception& error) {
        qCInfo(lcHome) << "Finance sums of the projects could not be read:" << error.what();
    }
    // A QMap and not a QHash: values() comes out in key order, which makes the currency shown
    // first the same from one load to the next.
    QMap<QString, YFinanceCurrencyTotal> all;
    int failed = 0;
    for (const YProject& project : listed) {
        HomeProjectFinanceSummary summary;
        summary.project = project;
        // Being in the map is what counts as an answer. A project with an empty list of totals was
        // read and has nothing this month; one that is missing from the map is marked as failed.
        if (const auto found = read.constFind(project.id); found != read.constEnd()) {
            summary.totals = *found;
            for (const YFinanceCurrencyTotal& total : *found) {
                // The index operator makes an entry when a currency is first met, and later
                // projects add to it. Two projects with an income of 500 and 700 minor units in
                // EUR end as one EUR entry of 1200, while a USD total gets its own; currencies are
                // never added together.
                YFinanceCurrencyTotal& sum = all[total.currency];
                sum.currency = total.currency;
                sum.incomeMinor += total.incomeMinor;
                sum.expenseMinor += total.expenseMinor;
                sum.balanceMinor += total.balanceMinor;
            }
        } else {
            summary.failed = true;
            ++failed;
        }
        answer.summaries.append(summary);
    }
    answer.totals = all.values();
    // A project that answered, even with nothing this month, is something to show.
    answer.unavailable = home::projectFinanceUnavailable(failed, int(read.size()));
    return answer;
}

// The names under which the start's reads are begun ahead.
const QString kOverviewRead = u"overview"_s;
// readAhead and the load methods must use the same constant for the same read, since a claim is
// made by store, name and day.
const QString kProjectsRead = u"projects"_s;
const QString kVaultRead = u"vault"_s;
const QString kDocumentsRead = u"documents"_s;
// The two finance reads are claimed from the same store for the same day, so the name is all that
// tells them apart.
const QString kPersonalFinanceRead = u"personalFinance"_s;
const QString kProjectFinanceRead = u"projectFinance"_s;

// The answer of the read claimed ahead, else `read` now.
template <class Answer, class Read> Answer claimedOr(const home_read_ahead::Claimed& claimed, Read read)
{
    // The Answer asked for must be exactly the type that readAhead wrapped in the std::any, for
    // instance ListRead around a list and not the bare list; any_cast throws std::bad_any_cast on
    // a mismatch, which the compiler cannot catch.
    if (claimed)
        return std::any_cast<Answer>(home_read_ahead::answer(claimed));
    return read();
}

// What a full load claims of the reads begun ahead; nothing for the other loads.
template <class Area>
home_read_ahead::Claimed claimAhead(std::optional<Generation::Ticket> fullLoad, const std::shared_ptr<Area>& area,
                                    const QString& name, const QString& day)
{
    // The callers do this while building a job's captures, so the claim is made on the calling
    // thread before the job starts, and before loadAll reaches home_read_ahead::end().
    return fullLoad ? home_read_ahead::claim(area.get(), name, day) : nullptr;
}

// What one overview read brings back: the window's snapshot, today's items already picked out of
// it, and the number of records the read left out.
struct OverviewAnswer {
    YOverviewSnapshot snapshot;
    QList<YOverviewItem> today;
    qsizetype leftOut = 0;
};

// Serves both reaches of loadOverview. With firstScreen set it asks for each record's nearest
// occurrence and builds the sorted snapshot itself; otherwise it asks for everything in the
// window. Both give the same type, so setSnapshot need not know which one it got.
OverviewAnswer readOverview(OverviewStore& store, const home::Window& window, const QString& today, bool firstScreen)
{
    OverviewAnswer answer;
    ListRead<YOverviewSnapshot> read = readList([&] {
        if (!firstScreen)
            return store.loadOverview(window.from, window.to);
        // Everything the cards show is among each record's nearest occurrence: an item of today is its
        // record's nearest, and a roadmap target or a renewal has one item in the window. The cards list
        // tasks of today alone, so a task of another day, a repeating one's other days and an undated task
        // cost nothing.
        return YOverviewSnapshot::makeSorted(
            {window.from, window.to, today},
            store.loadNearestOccurrences(window.from, window.to, today, OverviewStore::Days::tasksOfToday), {}, {});
    });
    // The snapshot has to be in its final place before todayItems looks at it below; read.value is
    // moved from after this line.
    answer.snapshot = std::move(read.value);
    answer.leftOut = read.leftOut;
    // The day's items are picked out here too: the whole window is long in a large account.
    answer.today = home::todayItems(answer.snapshot);
    return answer;
}

// The full list is kept beside the pulse because the counts of cloud and local projects cover all
// projects, while rows and progress are made for the pulse alone.
struct ProjectsAnswer {
    QList<YProject> all;
    QList<YProject> pulse;
    QHash<QUuid, HomeProjectStats> stats;
    // The projects the list left out.
    qsizetype leftOut = 0;
};

// The list of projects is essential and its failure is left to reach the caller. Progress is an
// extra: when that read fails it is logged, and the projects are returned with no stats.
ProjectsAnswer readProjects(ProjectStore& projects, TaskStore& tasks, const QString& today)
{
    ProjectsAnswer answer;
    ListRead<QList<YProject>> listed = readList([&] { return projects.listProjects(); });
    answer.all = std::move(listed.value);
    answer.leftOut = listed.leftOut;
    answer.pulse = home::pulseProjects(answer.all);
    // The progress of the four in one read, counted where the tasks are rather than listed; a project missing
    // from the answer (or a read that fails) leaves its earlier progress as it was.
    QList<QUuid> ids;
    for (const YProject& project : std::as_const(answer.pulse))
        ids.append(project.id);
    try {
        // With no project in the pulse the task store is not asked at all. Otherwise one call
        // covers all the ids, and a project without an entry in the result gets none in stats
        // either.
        const QHash<QUuid, YTaskProgress> progress
            = ids.isEmpty() ? QHash<QUuid, YTaskProgress>() : tasks.taskProgress(ids, today);
        for (auto it = progress.begin(); it != progress.end(); ++it)
            answer.stats.insert(it.key(), HomeProjectStats{it->done, it->total});
    } catch (const std::exception& error) {
        qCInfo(lcHome) << "Task progress of the projects could not be read:" << error.what();
    }
    return answer;
}

} // namespace

QString HomeDashboardModel::noOccurrenceMessage() { return u"No occurrence is available for this recurring task."_s; }

// Starts with no stores and no weather reader, for a view that hands them over later through
// setStore and setWeather. Until then the loads find no store, and their blocks are counted as
// done at once.
HomeDashboardModel::HomeDashboardModel(QObject* parent)
    : HomeDashboardModel({}, {}, [] { return personTodayKey(); }, parent)
{
}

// Takes the stores, the weather services and the source of today's date from outside, so the day
// can be set by whoever makes the model. Nothing is read here; that waits for loadAll.
HomeDashboardModel::HomeDashboardModel(Stores stores, WeatherServices weather, std::function<QString()> today,
                                       QObject* parent)
    : QObject(parent),
      services_(std::move(weather)),
      overviewStore_(std::move(stores.overview)),
      projectStore_(std::move(stores.projects)),
      taskStore_(std::move(stores.tasks)),
      vaultStore_(std::move(stores.vault)),
      documentStore_(std::move(stores.documents)),
      financeStore_(std::move(stores.finance)),
      today_fn_(std::move(today))
{
    // Reads through services_, since the weather argument was moved from in the initialiser list.
    manualLocation_ = storedCity();
    // Home left open reads its day again at the person's midnight and after a change of their zone: Today
    // Focus, the timeline's day and the month to date are the new day's, as a fresh visit would show them.
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, [this] {
        // An empty readDay_ means loadAll has never run, so there is nothing to renew. The zone is
        // compared as well as the date: moving from Berlin to London at noon keeps the date, but
        // the timeline's hours shift and have to be built again.
        if (readDay_.isEmpty() || (today_fn_() == readDay_ && PersonTimeZone::current().id() == readZone_))
            return;
        loadAll();
    });
}

HomeDashboardModel::~HomeDashboardModel()
{
    // Leaving Home lets its overview go on the worker, not while the next screen is being made.
    if (snapshot_)
        releaseInBackground(std::move(*snapshot_));
    // Today's items are a list of their own beside the snapshot and can be long too, so they are
    // let go the same way.
    releaseInBackground(std::move(today_));
}

// Takes over the areas of a new handle and tells the view, but starts no read; loadAll is a
// separate call. Jobs already running hold their own shared pointers, so the earlier stores stay
// alive until those jobs end.
void HomeDashboardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    overviewStore_ = handle.area<OverviewStore>();
    projectStore_ = handle.area<ProjectStore>();
    taskStore_ = handle.area<TaskStore>();
    vaultStore_ = handle.area<VaultStore>();
    documentStore_ = handle.area<DocumentStore>();
    financeStore_ = handle.area<FinanceStore>();
    Q_EMIT storeChanged();
}

void HomeDashboardModel::setWeather(const WeatherServices& weather)
{
    if (weather == services_)
        return;
    services_ = weather;
    // Has to follow the assignment above, because storedCity asks the reader in services_. Text
    // typed but not saved is replaced by the new reader's city.
    manualLocation_ = storedCity();
    Q_EMIT storeChanged();
    Q_EMIT changed();
}

void HomeDashboardModel::setWindow(QQuickWindow* window)
{
    if (window == window_)
        return;
    window_ = window;
    Q_EMIT windowChanged();
    // A wait for a frame belongs to one window. If the whole window's read is still pending, the
    // wait is moved to the new window; if the new window is null, waitForFrame starts the read at
    // once.
    if (wholeAwaitsFrame_)
        waitForFrame();
}

// The rows hold finished texts, so a new language means building them again. They are made from
// the answers in memory; no store is read.
void HomeDashboardModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    publishFocus();
    publishPulse();
    publishFinance();
    publishOverviewCards();
    Q_EMIT changed();
}

// The pulse is not rebuilt here, as its rows hold no time, date or amount that depends on these
// preferences.
void HomeDashboardModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    publishFocus();
    publishFinance();
    publishOverviewCards();
    Q_EMIT changed();
}

// Holds the text while it is being edited. It reaches the reader's settings in saveManualLocation,
// and is replaced by the stored city in reloadWeatherSettings.
void HomeDashboardModel::setManualWeatherLocation(const QString& text)
{
    if (text == manualLocation_)
        return;
    manualLocation_ = text;
    Q_EMIT changed();
}

// The city as the weather reader has it stored, or an empty text when there is no reader.
QString HomeDashboardModel::storedCity() const
{
    return services_.reader ? services_.reader->manualLocation() : QString();
}

QString HomeDashboardModel::localeId() const
{
    return AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, preferences_.timeFormat);
}

QString HomeDashboardModel::bannerText() const
{
    switch (home::banner(actionError_.has_value(), errorMessage_.has_value(), recordsLeftOut() > 0)) {
    case home::Banner::action:
        return u"action"_s;
    case home::Banner::refresh:
        return u"refresh"_s;
    case home::Banner::leftOut:
        return u"leftOut"_s;
    case home::Banner::none:
        break;
    }
    return u"none"_s;
}

qsizetype HomeDashboardModel::recordsLeftOut() const
{
    // Each read lists records of its own kind, so no record is counted twice; the project finance card's list
    // of projects is the pulse's and is not counted again.
    return leftOut_.overview + leftOut_.projects + leftOut_.vault + leftOut_.documents + leftOut_.personalFinance
           + leftOut_.projectFinance;
}

QString HomeDashboardModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(recordsLeftOut(), languageCode_);
}

void HomeDashboardModel::setFocusScope(const QString& scope)
{
    // Any text other than personal selects the project scope, so an unknown value from the view
    // falls back to projects. setFinanceScope reads its argument the same way.
    const home::Scope chosen = scope == u"personal" ? home::Scope::personal : home::Scope::project;
    if (chosen == scope_)
        return;
    scope_ = chosen;
    publishFocus();
    Q_EMIT changed();
}


// ---- Loads ----

void HomeDashboardModel::loadAll()
{
    const Generation::Ticket ticket = fullLoads_.next();
    // The day and zone are noted at the start and not when the answers come in, so a midnight that
    // passes during the load is seen as a change by the day notice.
    readDay_ = today_fn_();
    readZone_ = PersonTimeZone::current().id();
    // Only the latest full load ends the loading state, when its own blocks are all in.
    pendingBlocks_ = 6;
    // The six blocks are the overview, projects, documents with vault, personal finance, project
    // finance and weather; five of them come from the stores. Both counters must be set before the
    // loads below start, because a load without its store calls blockDone straight away. A new
    // block needs these numbers raised, or loading ends too early.
    pendingStoreBlocks_ = 5;
    loading_ = true;
    Q_EMIT changed();
    loadOverview(ticket, {}, OverviewReach::firstScreen);
    loadProjects(ticket);
    loadDocsVault(ticket);
    loadFinance(ticket);
    // Called directly and not through loadWeather, which passes no ticket: without one the sixth
    // block would never be counted and loading would not end.
    startWeather(false, ticket);
    // The reads begun ahead for it are claimed; any others are for no one.
    home_read_ahead::end();
}

// Begins the store reads of a full load without using any member of a model, so it can run before
// the dashboard is made. The reads are the same functions the loads fall back on, so a claimed
// answer and a fresh one are built alike.
void HomeDashboardModel::readAhead(const DataStoreHandle& handle)
{
    const auto overview = handle.area<OverviewStore>();
    const auto projects = handle.area<ProjectStore>();
    const auto tasks = handle.area<TaskStore>();
    const auto vault = handle.area<VaultStore>();
    const auto documents = handle.area<DocumentStore>();
    const auto finance = handle.area<FinanceStore>();
    if (!overview)
        return;
    // The day as the dashboard made by a view finds it.
    const QString today = personTodayKey();
    // The window is worked out from the same day that is handed to begin below. Taking the date a
    // second time could straddle midnight and store one day's items under the other.
    const home::Window window = home::overviewWindow(today);
    std::vector<home_read_ahead::Read> reads;
    // The lambdas hold the stores by shared pointer and the day by value, so they depend on
    // nothing that ends with this call. The last argument asks for the first screen's reach, which
    // is the one reach loadOverview claims.
    reads.push_back({overview, kOverviewRead, [overview, window, today] {
                         return std::any(readOverview(*overview, window, today, true));
                     }});
    reads.push_back({projects, kProjectsRead, [projects, tasks, today] {
                         return std::any(readProjects(*projects, *tasks, today));
                     }});
    reads.push_back({vault, kVaultRead, [vault] { return std::any(personalVault(*vault)); }});
    reads.push_back({documents, kDocumentsRead, [documents] { return std::any(personalDocuments(*documents)); }});
    reads.push_back(
        {finance, kPersonalFinanceRead, [finance, today] { return std::any(personalFinance(*finance, today)); }});
    reads.push_back({finance, kProjectFinanceRead, [projects, finance, today] {
                         return std::any(readProjectFinance(projects, finance, today));
                     }});
    // The day goes with the reads because the claims name it too; a load that starts on another
    // day asks under another key.
    home_read_ahead::begin(today, std::move(reads));
}

// Counts one block of a full load as finished, whether it succeeded, failed or had no store. Loads
// started on their own pass no ticket and are ignored, and so are blocks of an overtaken full
// load: if loadAll runs twice, the counters are back at six and five, and late answers of the
// first run must not lower them.
void HomeDashboardModel::blockDone(std::optional<Generation::Ticket> fullLoad, bool fromStore)
{
    if (!fullLoad || !fullLoads_.isCurrent(*fullLoad))
        return;
    if (fromStore)
        --pendingStoreBlocks_;
    // Weather lowers this counter but not the store counter, so the stores can be known to be
    // finished while a slow weather read is still out.
    if (--pendingBlocks_ == 0)
        loading_ = false;
}

// Reads the overview for the first screen or for the whole window. The function in after is called
// when the read succeeds and when it fails, even if a newer read has overtaken it, since toggle
// uses it to free an item; the answer itself is used only while its ticket is current.
void HomeDashboardModel::loadOverview(std::optional<Generation::Ticket> fullLoad, std::function<void()> after,
                                     OverviewReach reach)
{
    // Taken before anything else, so from here on the answers of earlier overview reads are out of
    // date.
    const Generation::Ticket ticket = overviewLoads_.next();
    const QString today = today_fn_();
    const home::Window window = home::overviewWindow(today);
    if (!overviewStore_) {
        qCWarning(lcHome) << "The home dashboard was asked to load before it was given a store";
        blockDone(fullLoad);
        return;
    }
    runAsync(
        this,
        [store = overviewStore_, window, today, reach,
         ahead = reach == OverviewReach::firstScreen ? claimAhead(fullLoad, overviewStore_, kOverviewRead, today)
                                                     : nullptr] {
            return claimedOr<OverviewAnswer>(ahead, [&] {
                return readOverview(*store, window, today, reach == OverviewReach::firstScreen);
            });
        },
        [this, ticket, fullLoad, after, reach](OverviewAnswer answer) {
            // Done before the ticket is checked: a tick may start a newer overview read during a
            // full load, and the full load's own block still has to be counted.
            blockDone(fullLoad);
            if (after)
                after();
            if (overviewLoads_.isCurrent(ticket)) {
                errorMessage_.reset();
                leftOut_.overview = answer.leftOut;
                // Every accepted whole window goes to the reminders, also the one read after a tick.
                if (reach == OverviewReach::whole)
                    notifications_.schedule(answer.snapshot);
                // The items of today come with the answer, picked out in the job, so the long
                // window is not searched again here. The reminders above are given the snapshot
                // first because it is moved away on this line.
                setSnapshot(std::move(answer.snapshot), std::move(answer.today));
                // The reminders need every occurrence of the window; it is read once the first screen has what
                // it shows, and replaces it with the same cards.
                if (reach == OverviewReach::firstScreen)
                    loadWholeAfterDrawing();
            }
            // Sent for an overtaken answer too, because blockDone may just have ended the loading
            // state and after may have changed rows.
            Q_EMIT changed();
        },
        [this, ticket, fullLoad, after](const QString& message) {
            blockDone(fullLoad);
            if (after)
                after();
            // The earlier snapshot and its cards stay on screen; a failed refresh only sets the
            // message that the banner reports.
            if (overviewLoads_.isCurrent(ticket))
                errorMessage_ = message;
            Q_EMIT changed();
        });
}

void HomeDashboardModel::loadWholeAfterDrawing()
{
    // Remembers that the whole read is still owed, so that setWindow can take the wait over to
    // another window.
    wholeAwaitsFrame_ = true;
    waitForFrame();
}

void HomeDashboardModel::waitForFrame()
{
    // Drops an earlier wait first. Without this, a second call would leave two connections and the
    // whole window would be read twice.
    disconnect(nextFrame_);
    const auto loadWhole = [this] {
        // frameSwapped comes with every frame, so the connection is cut before the read starts;
        // otherwise each later frame would start another.
        disconnect(nextFrame_);
        wholeAwaitsFrame_ = false;
        // Passes no full-load ticket: the first screen has already counted as the overview's
        // block, and counting this read as well would upset pendingBlocks_.
        loadOverview(std::nullopt, {}, OverviewReach::whole);
    };
    // A hidden window is drawn once it is shown (the start shows it when its first screen is ready); a
    // minimised one draws nothing until it is restored, and the reminders would wait for that.
    if (!window_ || (window_->isVisible() && !window_->isExposed())) {
        loadWhole();
        return;
    }
    // With a threaded render loop frameSwapped is emitted on the render thread. The queued
    // connection brings the call back to the model's own thread, where its members may be touched.
    nextFrame_ = connect(
        window_, &QQuickWindow::frameSwapped, this,
        [this, loadWhole] {
            // A picture of the hidden window, taken to have its scene made before it is mapped, is no frame a
            // person saw.
            if (window_ && window_->isVisible())
                loadWhole();
        },
        Qt::QueuedConnection);
    // An idle scene draws no new frame by itself, so one is asked for; without it the signal, and
    // with it the reminders' read, could be long in coming.
    window_->update();
}

// Puts in a new snapshot together with its items of today and rebuilds the cards made from them.
// The replaced data goes to the background to be freed, as destroying a long list takes time. A
// caller without a ready list, such as toggle, leaves today empty and the items are picked out
// here.
void HomeDashboardModel::setSnapshot(YOverviewSnapshot snapshot, std::optional<QList<YOverviewItem>> today)
{
    if (snapshot_)
        releaseInBackground(std::exchange(*snapshot_, std::move(snapshot)));
    else
        snapshot_ = std::move(snapshot);
    // Must come after the snapshot is replaced, since todayItems reads the new one, and before the
    // publish calls, which read today_.
    releaseInBackground(std::exchange(today_, today ? std::move(*today) : home::todayItems(*snapshot_)));
    publishFocus();
    publishOverviewCards();
}

void HomeDashboardModel::publishFocus()
{
    // The counts are kept with the rows: every notice of the model reads them again, and a large account's
    // day holds thousands of items.
    const QList<YOverviewItem> project = home::scoped(today_, home::Scope::project);
    const QList<YOverviewItem> personal = home::scoped(today_, home::Scope::personal);
    const QList<YOverviewItem>& chosen = scope_ == home::Scope::project ? project : personal;
    projectFocusCount_ = int(project.size());
    personalFocusCount_ = int(personal.size());
    // Counted on all items of the chosen scope and not on the rows that focusRows picks from them,
    // so the number does not depend on how many rows are shown.
    focusOpenCount_ = home::openCount(chosen);
    QList<HomeFocusEntry> rows;
    for (const YOverviewItem& item : home::focusRows(chosen)) {
        HomeFocusEntry entry;
        entry.id = item.id;
        entry.title = overviewwording::shownTitle(item, languageCode_);
        entry.completed = item.completed;
        entry.isTask = item.kind == YOverviewItemKind::task;
        // A row being ticked is marked from toggling_ at every rebuild, so a refresh that arrives
        // in the middle of a tick does not lose the mark.
        entry.toggling = toggling_.contains(item.id);
        entry.symbol = item.kind == YOverviewItemKind::task ? QString() : overviewKindSymbol(item.kind);
        entry.tint = overviewKindTint(item);
        entry.timeLabel = home::dueTime(item.dueAt, languageCode_, preferences_);
        entry.sourceLabel = item.sourceLabel();
        entry.personal = item.scope == YTaskScope::personal;
        rows.append(entry);
    }
    // Rows are matched by id, so an item whose text or state changed is still taken as the same
    // row.
    focusRows_.setItemsKeepingRows(std::move(rows),
                                   [](const HomeFocusEntry& a, const HomeFocusEntry& b) { return a.id == b.id; });
}

void HomeDashboardModel::loadProjects(Generation::Ticket fullLoad)
{
    const Generation::Ticket ticket = projectLoads_.next();
    // The task store is needed as well, since readProjects counts progress there. The block is
    // still counted as done, or a model without stores would stay loading for good.
    if (!projectStore_ || !taskStore_) {
        blockDone(fullLoad);
        return;
    }
    const QString today = today_fn_();
    runAsync(
        this,
        [projects = projectStore_, tasks = taskStore_, today,
         ahead = claimAhead(fullLoad, projectStore_, kProjectsRead, today)] {
            return claimedOr<ProjectsAnswer>(ahead, [&] { return readProjects(*projects, *tasks, today); });
        },
        [this, ticket, fullLoad](const ProjectsAnswer& answer) {
            blockDone(fullLoad);
            if (projectLoads_.isCurrent(ticket)) {
                pulse_ = answer.pulse;
                leftOut_.projects = answer.leftOut;
                // Counted over all projects and not over the pulse, which is a selection.
                modes_ = home::modeCounts(answer.all);
                // Progress is only ever added or replaced: a project that leaves the pulse keeps its entry.
                for (auto it = answer.stats.begin(); it != answer.stats.end(); ++it)
                    stats_.insert(it.key(), it.value());
                projectsUnavailable_ = false;
                publishPulse();
            }
            Q_EMIT changed();
        },
        [this, ticket, fullLoad](const QString&) {
            blockDone(fullLoad);
            if (projectLoads_.isCurrent(ticket))
                projectsUnavailable_ = true;
            Q_EMIT changed();
        });
}

void HomeDashboardModel::publishPulse()
{
    QList<HomePulseEntry> rows;
    for (const YProject& project : pulse_) {
        // Unknown progress is passed on as an empty optional and not as 0 of 0, so the helpers
        // below can tell a project whose tasks were never counted from one that has none.
        const std::optional<HomeProjectStats> stats =
            stats_.contains(project.id) ? std::optional(stats_.value(project.id)) : std::nullopt;
        const StatusLook look = statusLook(project.status);
        HomePulseEntry entry;
        entry.id = project.id.toString(QUuid::WithoutBraces);
        entry.name = project.name;
        entry.initials = home::initials(project.name);
        entry.statusLabel = look.label;
        entry.statusTint = look.tint;
        entry.modeLabel = project.mode == ProjectMode::local ? u"Local project"_s : u"Cloud project"_s;
        entry.progressText = home::progressText(stats);
        entry.progress = home::progressValue(stats);
        rows.append(entry);
    }
    // Matched by project id, so a project that is renamed or changes status keeps its row.
    pulseRows_.setItemsKeepingRows(std::move(rows),
                                   [](const HomePulseEntry& a, const HomePulseEntry& b) { return a.id == b.id; });
}

// ---- Documents and vault ----

void HomeDashboardModel::loadDocsVault(Generation::Ticket fullLoad)
{
    const Generation::Ticket ticket = docsLoads_.next();
    if (!vaultStore_ || !documentStore_) {
        blockDone(fullLoad);
        return;
    }
    // Both reads are answered through a single callback, which is why they count as one block. The
    // two results are taken together, so the tiles never mix a new vault count with an older
    // document count.
    runAll(
        this,
        std::make_tuple(
            [vault = vaultStore_, ahead = claimAhead(fullLoad, vaultStore_, kVaultRead, today_fn_())] {
                return claimedOr<ListRead<QMap<YVaultRecordType, int>>>(ahead, [&] { return personalVault(*vault); });
            },
            [documents = documentStore_, ahead = claimAhead(fullLoad, documentStore_, kDocumentsRead, today_fn_())] {
                return claimedOr<ListRead<YDocumentList>>(ahead, [&] { return personalDocuments(*documents); });
            }),
        [this, ticket, fullLoad](const ListRead<QMap<YVaultRecordType, int>>& counts,
                                 const ListRead<YDocumentList>& list) {
            blockDone(fullLoad);
            if (docsLoads_.isCurrent(ticket)) {
                // Until the first success this holds nothing, and docsTileCounts leaves the tiles
                // blank. A later failure does not touch it, so the last known counts stay beside
                // the unavailable mark.
                vaultCounts_ = counts.value;
                leftOut_.vault = counts.leftOut;
                docsCount_ = int(list.value.documents.size());
                docsUsage_ = list.value.usage;
                leftOut_.documents = list.leftOut;
                docsVaultUnavailable_ = false;
            }
            Q_EMIT changed();
        },
        [this, ticket, fullLoad](const QString&) {
            blockDone(fullLoad);
            if (docsLoads_.isCurrent(ticket))
                docsVaultUnavailable_ = true;
            Q_EMIT changed();
        });
}

// Texts in the fixed order domain, email, social, documents. An empty text stands for a number
// that is not known; a record type that is missing from the counts also gives an empty text, not a
// 0.
QStringList HomeDashboardModel::docsTileCounts() const
{
    const auto vault = [this](YVaultRecordType type) {
        return vaultCounts_ && vaultCounts_->contains(type) ? QString::number(vaultCounts_->value(type)) : QString();
    };
    return {vault(YVaultRecordType::domain), vault(YVaultRecordType::email), vault(YVaultRecordType::social),
            docsCount_ ? QString::number(*docsCount_) : QString()};
}

QString HomeDashboardModel::projectCountsText() const
{
    return home::projectCountsText(projectsUnavailable_, modes_.cloud, modes_.local, languageCode_);
}

// ---- Finance ----


void HomeDashboardModel::loadFinance(Generation::Ticket fullLoad)
{
    // The two finance reads have a ticket each because they finish independently: either may fail
    // or be overtaken without affecting the other.
    const Generation::Ticket personalTicket = personalFinanceLoads_.next();
    const Generation::Ticket projectTicket = projectFinanceLoads_.next();
    if (!financeStore_ || !projectStore_) {
        // Called twice on purpose, once for each of the two finance blocks in pendingBlocks_; a
        // single call would leave the loading state on.
        blockDone(fullLoad);
        blockDone(fullLoad);
        return;
    }
    const QString today = today_fn_();
    runAsync(
        this,
        [finance = financeStore_, today, ahead = claimAhead(fullLoad, financeStore_, kPersonalFinanceRead, today)] {
            return claimedOr<ListRead<QList<YFinanceCurrencyTotal>>>(ahead,
                                                                    [&] { return personalFinance(*finance, today); });
        },
        [this, personalTicket, fullLoad](const ListRead<QList<YFinanceCurrencyTotal>>& totals) {
            blockDone(fullLoad);
            if (personalFinanceLoads_.isCurrent(personalTicket)) {
                personalTotals_ = totals.value;
                leftOut_.personalFinance = totals.leftOut;
                personalFinanceUnavailable_ = false;
                publishFinance();
            }
            Q_EMIT changed();
        },
        [this, personalTicket, fullLoad](const QString&) {
            blockDone(fullLoad);
            if (personalFinanceLoads_.isCurrent(personalTicket)) {
                // Cleared on failure, unlike the pulse, because financeBody reports an error only
                // when there are no totals left. Old sums would hide the failure.
                personalTotals_.clear();
                personalFinanceUnavailable_ = true;
                publishFinance();
            }
            Q_EMIT changed();
        });
    runAsync(
        this,
        [projects = projectStore_, finance = financeStore_, today,
         ahead = claimAhead(fullLoad, financeStore_, kProjectFinanceRead, today)] {
            return claimedOr<ProjectFinanceAnswer>(ahead, [&] { return readProjectFinance(projects, finance, today); });
        },
        [this, projectTicket, fullLoad](const ProjectFinanceAnswer& answer) {
            blockDone(fullLoad);
            if (projectFinanceLoads_.isCurrent(projectTicket)) {
                projectTotals_ = answer.totals;
                summaries_ = answer.summaries;
                leftOut_.projectFinance = answer.leftOut;
                // May be true although the read itself succeeded: readProjectFinance sets it from
                // how many projects failed and how many answered.
                projectFinanceUnavailable_ = answer.unavailable;
                publishFinance();
            }
            Q_EMIT changed();
        },
        [this, projectTicket, fullLoad](const QString&) {
            blockDone(fullLoad);
            if (projectFinanceLoads_.isCurrent(projectTicket)) {
                projectTotals_.clear();
                // The rows go too. financeBody looks at the summaries after the error test, and
                // names without figures would otherwise remain in the list.
                summaries_.clear();
                projectFinanceUnavailable_ = true;
                publishFinance();
            }
            Q_EMIT changed();
        });
}

void HomeDashboardModel::setFinanceScope(const QString& scope)
{
    const home::Scope chosen = scope == u"personal" ? home::Scope::personal : home::Scope::project;
    if (chosen == financeScope_)
        return;
    financeScope_ = chosen;
    // Only the headline figures depend on the scope. The rows below them always belong to the
    // projects, so publishFinance is not needed.
    refreshFigures();
    Q_EMIT changed();
}

// Names the body the finance card is to show. The order of the tests matters: an error comes
// first, but only with no totals to show; then the personal side splits into filled and empty; for
// projects, rows win over the loading and empty texts, so a refresh does not blank a filled card.
QString HomeDashboardModel::financeBody() const
{
    const bool personal = financeScope_ == home::Scope::personal;
    const QList<YFinanceCurrencyTotal>& totals = personal ? personalTotals_ : projectTotals_;
    if ((personal ? personalFinanceUnavailable_ : projectFinanceUnavailable_) && totals.isEmpty())
        return u"error"_s;
    if (personal)
        return totals.isEmpty() ? u"personalEmpty"_s : u"personal"_s;
    if (!summaries_.isEmpty())
        return u"projectRows"_s;
    // loading_ covers the whole dashboard, so a card without projects moves on to its empty text
    // when the last block of the full load is in, not when its own read ends.
    return loading_ ? u"projectLoading"_s : u"projectEmpty"_s;
}

HomeFinanceFigures HomeDashboardModel::figuresOf(const YFinanceCurrencyTotal& total) const
{
    const QString locale = localeId();
    const auto money = [&](qint64 minor) { return MoneyFormat::displayMinor(minor, total.currency, MoneyFormatSign::none, locale); };
    HomeFinanceFigures figures;
    figures.present = true;
    figures.currency = total.currency;
    figures.incomeText = money(total.incomeMinor);
    figures.expenseText = money(total.expenseMinor);
    figures.balanceNegative = total.balanceMinor < 0;
    // The amount is formatted with no sign, so the minus is put in front here. A balance of -1250
    // minor units sets balanceNegative and gives a minus followed by the formatted amount.
    figures.balanceText = (figures.balanceNegative ? u"-"_s : QString()) + money(total.balanceMinor);
    // The two shares are made by the same function with the arguments swapped: each side is
    // measured against the other.
    figures.incomeShare = home::flowFraction(total.incomeMinor, total.expenseMinor);
    figures.expenseShare = home::flowFraction(total.expenseMinor, total.incomeMinor);
    return figures;
}

void HomeDashboardModel::refreshFigures()
{
    const QList<YFinanceCurrencyTotal>& totals =
        financeScope_ == home::Scope::personal ? personalTotals_ : projectTotals_;
    // One currency is shown: the first in code order.
    figures_ = totals.isEmpty() ? HomeFinanceFigures() : figuresOf(totals.first());
}

void HomeDashboardModel::publishFinance()
{
    // The headline figures are renewed with the rows, so both come from the same answers and the
    // same locale.
    refreshFigures();
    QList<HomeFinanceRow> rows;
    // At most three rows; mid stops at the end of a shorter list, so one project gives one row and
    // none gives none.
    for (const HomeProjectFinanceSummary& summary : summaries_.mid(0, 3)) {
        HomeFinanceRow row;
        row.id = summary.project.id.toString(QUuid::WithoutBraces);
        row.name = summary.project.name;
        row.hasTotals = !summary.totals.isEmpty();
        if (row.hasTotals) {
            // The first currency of this project, which need not be the one in the headline. If
            // one project has totals in EUR and another only in USD, the headline shows EUR and
            // the second project's row USD.
            const HomeFinanceFigures figures = figuresOf(summary.totals.first());
            row.incomeText = figures.incomeText;
            row.expenseText = figures.expenseText;
            row.balanceText = figures.balanceText;
            row.compactBalanceText = figures.balanceText;
            row.balanceNegative = figures.balanceNegative;
            row.incomeShare = figures.incomeShare;
            row.expenseShare = figures.expenseShare;
        } else {
            // No totals can mean two things: the read failed, or the month has no records. The
            // figures show a dash in both cases, and the note below tells them apart.
            const QString dash(QChar(0x2014));
            row.incomeText = row.expenseText = row.balanceText = row.compactBalanceText = dash;
            row.note = summary.failed ? u"Project finance could not be loaded"_s : u"No project records this month"_s;
        }
        rows.append(row);
    }
    financeRows_.setItemsKeepingRows(std::move(rows),
                                     [](const HomeFinanceRow& a, const HomeFinanceRow& b) { return a.id == b.id; });
}

// ---- Roadmaps and the day's timeline ----

void HomeDashboardModel::publishOverviewCards()
{
    // Rebuilds the roadmap rows, the timeline and the chips from the snapshot and today_. It also
    // runs before the first overview is in, when a language is set for example, so a missing
    // snapshot has to give empty lists and not be read.
    const QString locale = localeId();
    QList<YOverviewItem> targets = snapshot_ ? home::roadmapItems(*snapshot_) : QList<YOverviewItem>();
    renewals_ = snapshot_ ? home::renewalsCount(*snapshot_) : 0;
    // Counted before the list is cut: with five targets the count is 5 while three rows are shown.
    roadmapCount_ = int(targets.size());
    QList<HomeRoadmapRow> roadmap;
    for (const YOverviewItem& item : targets.mid(0, 3)) {
        HomeRoadmapRow row;
        row.id = item.id;
        row.title = overviewwording::shownTitle(item, languageCode_);
        row.meta = home::roadmapMeta(item, languageCode_, preferences_);
        row.tint = home::roadmapTint(item);
        row.completed = item.completed;
        if (const std::optional<double> progress = home::roadmapProgress(item)) {
            row.hasProgress = true;
            row.progress = *progress;
            // Rounded to a whole percent, so a progress of 0.456 is shown as 46%. The bar keeps
            // the exact value.
            row.percentText = QString::number(std::lround(*progress * 100)) + u'%';
        }
        roadmap.append(row);
    }
    roadmapRows_.setItemsKeepingRows(std::move(roadmap),
                                     [](const HomeRoadmapRow& a, const HomeRoadmapRow& b) { return a.id == b.id; });

    // Taken once for the whole rebuild, so the timeline's start and the blocks' offsets are worked
    // out in the same zone.
    const QTimeZone zone = PersonTimeZone::current();
    timeline_ = home::timeline(today_, zone);
    QList<HomeTimelineLane> lanes;
    QList<HomeTimelineBlock> blocks;
    // The top edge of the current lane, carried down from lane to lane.
    double top = 0;
    const QString doneTime = AppLocalization::localized(u"%1 · Done"_s, languageCode_);
    for (const home::Lane& lane : std::as_const(timeline_.lanes)) {
        HomeTimelineLane laneRow;
        laneRow.label = laneLabel(lane.kind);
        laneRow.symbol = laneSymbol(lane.kind);
        laneRow.offsetY = top;
        laneRow.laneHeight = home::laneHeight(lane.rows.rowCount);
        laneRow.overflowCount = lane.rows.overflowCount;
        for (qsizetype i = 0; i < lane.entries.size(); ++i) {
            // rows runs parallel to entries: position i holds the row given to entry i. A negative
            // value means the entry got no row, and no block is made for it.
            const int row = lane.rows.rows.at(i);
            if (row < 0)
                continue;
            // A lane holds positions in timeline_.timed and not the entries themselves, so the
            // index is looked up twice.
            const home::TimedEntry& entry = timeline_.timed.at(lane.entries.at(i));
            HomeTimelineBlock block;
            block.id = entry.item.id;
            block.title = overviewwording::shownTitle(entry.item, languageCode_);
            const QString due = home::dueTime(entry.item.dueAt, languageCode_, preferences_);
            // replace changes the string it is called on, so it works on a copy and the pattern
            // stays whole for the next block. In English, a completed item due at 14:30 reads
            // 14:30 · Done.
            block.timeText = entry.item.completed ? QString(doneTime).replace(u"%1"_s, due) : due;
            block.tint = overviewKindTint(entry.item);
            block.completed = entry.item.completed;
            block.hourOffset = home::hourOffset(entry.at, timeline_.start, zone);
            // Rows are 40 units high and counted from the lane's top: row 1 in a lane that starts
            // at 86 lies at 126. The 40 has to agree with home::laneHeight, which sizes the lane
            // from its row count.
            block.offsetY = top + row * 40;
            blocks.append(block);
        }
        lanes.append(laneRow);
        // Six units of space between lanes: after a lane of height 80 at the top, the next one
        // starts at 86.
        top += laneRow.laneHeight + 6;
    }
    // Lanes are given no id to match them by, so they are replaced as a whole, while blocks and
    // chips keep their rows by item id.
    laneRows_.setItems(std::move(lanes));
    blockRows_.setItemsKeepingRows(std::move(blocks),
                                   [](const HomeTimelineBlock& a, const HomeTimelineBlock& b) { return a.id == b.id; });
    QList<HomeAnytimeChip> chips;
    for (const YOverviewItem& item : std::as_const(timeline_.untimed)) {
        HomeAnytimeChip chip;
        chip.id = item.id;
        chip.title = overviewwording::shownTitle(item, languageCode_);
        chip.symbol = laneSymbol(item.kind);
        chip.tint = overviewKindTint(item);
        chip.completed = item.completed;
        // An amount cannot be written without its currency, so the text stays empty unless the
        // item has both.
        if (item.amountMinor && item.currency)
            chip.amountText = MoneyFormat::displayMinor(*item.amountMinor, *item.currency, MoneyFormatSign::none, locale);
        chips.append(chip);
    }
    chipRows_.setItemsKeepingRows(std::move(chips),
                                  [](const HomeAnytimeChip& a, const HomeAnytimeChip& b) { return a.id == b.id; });
}

QString HomeDashboardModel::dayLabel() const
{
    // The day comes from the snapshot and not from the clock, so the label names the day whose
    // items are on screen, even shortly after midnight.
    return snapshot_ ? home::displayDay(snapshot_->window.today, languageCode_, preferences_) : QString();
}

// Where the line for the present time stands on the timeline, or -1 for no line. There is none
// while the snapshot is of another day, since the hour would be marked on the wrong day.
double HomeDashboardModel::nowOffset() const
{
    if (!snapshot_ || snapshot_->window.today != today_fn_())
        return -1;
    const double offset = home::hourOffset(Clock::current().now(), timeline_.start, PersonTimeZone::current());
    // Both ends are included. With a start of 8 and an end of 20, offsets from 0 to 12 are kept,
    // while 13 gives -1.
    return offset >= 0 && offset <= timeline_.end - timeline_.start ? offset : -1;
}

// ---- Weather ----

void HomeDashboardModel::loadWeather() { startWeather(false, std::nullopt); }

// For settings changed elsewhere: the stored city replaces the text held here before the weather
// is read again.
void HomeDashboardModel::reloadWeatherSettings()
{
    manualLocation_ = storedCity();
    loadWeather();
}

// The one way in which weather is read. The flag here asks for the person's current location and
// not the stored city; after is run for an accepted answer alone, not for an overtaken or failed
// one.
void HomeDashboardModel::startWeather(bool here, std::optional<Generation::Ticket> fullLoad,
                                      std::function<void()> after)
{
    const Generation::Ticket ticket = weatherLoads_.next();
    // Shown before the reader is asked, so the card turns to loading at once, and the earlier
    // weather is not shown as if it belonged to the new place.
    weather_ = HomeWeatherSnapshot::loading();
    Q_EMIT changed();
    if (!services_.reader) {
        weather_ = HomeWeatherSnapshot::providerUnavailable(QString(), u"Weather provider did not return data."_s);
        // The false says that this block is not one of the stores', so only the overall counter
        // goes down.
        blockDone(fullLoad, false);
        Q_EMIT changed();
        return;
    }
    runAsync(
        this,
        [reader = services_.reader, here, language = languageCode_, preferences = preferences_] {
            return reader->load(here, here, language, preferences);
        },
        [this, ticket, fullLoad, after](const HomeWeatherSnapshot& snapshot) {
            blockDone(fullLoad, false);
            // A read overtaken by a newer one is dropped.
            if (weatherLoads_.isCurrent(ticket)) {
                // Set before after is called, because useCurrentWeatherLocation looks at weather_
                // to see how the read went.
                weather_ = snapshot;
                if (after)
                    after();
            }
            Q_EMIT changed();
        },
        [this, ticket, fullLoad](const QString& message) {
            blockDone(fullLoad, false);
            if (weatherLoads_.isCurrent(ticket))
                weather_ = HomeWeatherSnapshot::providerUnavailable(weather_.locationLabel, message);
            Q_EMIT changed();
        });
}

void HomeDashboardModel::saveManualLocation()
{
    // The city has to be saved before the read starts: load is given no city, so the new one can
    // reach it only through the reader's stored settings.
    if (services_.reader)
        services_.reader->saveManualLocation(manualLocation_);
    loadWeather();
}

void HomeDashboardModel::useCurrentWeatherLocation()
{
    // The stored city is given up only once the current location has brought weather. If the
    // answer is in any other state, the text goes back to the stored city and nothing is saved.
    startWeather(true, std::nullopt, [this] {
        if (weather_.state == HomeWeatherState::ready) {
            manualLocation_.clear();
            if (services_.reader)
                services_.reader->saveManualLocation(QString());
        } else {
            manualLocation_ = storedCity();
        }
    });
}

// ---- Toggles ----

void HomeDashboardModel::toggle(const QString& itemId)
{
    if (!snapshot_ || !taskStore_)
        return;
    // Searched in the whole snapshot and not in the focus rows, so an item can be ticked from any
    // card that knows its id.
    const auto found = std::find_if(snapshot_->items.begin(), snapshot_->items.end(),
                                    [&](const YOverviewItem& i) { return i.id == itemId; });
    if (found == snapshot_->items.end())
        return;
    // A copy, so that what follows does not hang on an iterator into a snapshot that a later
    // setSnapshot replaces.
    const YOverviewItem item = *found;
    // Only tasks can be ticked. An item whose tick is still under way is refused, as a second one
    // would start from a state that is about to change.
    if (item.kind != YOverviewItemKind::task || toggling_.contains(item.id))
        return;
    // A malformed id parses to a null QUuid, and the tick is dropped before anything is marked or
    // sent.
    const QUuid taskId = QUuid::fromString(item.sourceId);
    if (taskId.isNull())
        return;

    toggling_.mark(item.id);
    std::optional<QString> occurrence;
    const bool recurring = item.recurrence && !item.recurrence->isEmpty();
    if (recurring) {
        // A repeating task is ticked for one date. The occurrence date in the metadata wins over
        // the item's own date, which is used only when the metadata has none.
        const QString fromMetadata = item.metadata.value(u"occurrenceDate"_s);
        if (!fromMetadata.isEmpty())
            occurrence = fromMetadata;
        else if (item.date && !item.date->isEmpty())
            occurrence = *item.date;
        if (!occurrence) {
            actionError_ = noOccurrenceMessage();
            // The mark is taken back before any row was rebuilt with it, so there is no need for
            // publishFocus here.
            toggling_.mark(item.id, false);
            Q_EMIT changed();
            return;
        }
    }
    publishFocus();
    Q_EMIT changed();
    runAsync(
        this,
        [tasks = taskStore_, taskId, recurring, occurrence, completed = item.completed] {
            // A repeating task has one of its dates completed or reopened and its own status left
            // alone; any other task has its status changed. The test on occurrence above
            // guarantees that it holds a value here.
            if (recurring) {
                if (completed)
                    tasks->uncompleteOccurrence(taskId, *occurrence);
                else
                    tasks->completeOccurrence(taskId, *occurrence);
                return;
            }
            UpdateTaskBody body;
            // Decided from the state the person saw when ticking, captured with the job, so a
            // refresh that arrives meanwhile cannot turn the request round.
            body.status = completed ? YTaskStatus::todo : YTaskStatus::done;
            tasks->updateTask(taskId, body);
        },
        [this, id = item.id] {
            // The store has accepted the change, so it is shown at once from the snapshot in
            // memory and not held back until the overview is read again. No list of today is
            // passed, so setSnapshot picks it out anew with the changed item.
            if (snapshot_)
                setSnapshot(home::withToggled(*snapshot_, id, localeId()));
            actionError_.reset();
            Q_EMIT changed();
            // The item takes no second tick until the overview read after this one is in.
            loadOverview(std::nullopt, [this, id] {
                // Cleared whether the new overview came in or failed, so a failed refresh does not
                // leave the item locked.
                toggling_.mark(id, false);
                publishFocus();
            });
        },
        [this, id = item.id](const QString& message) {
            actionError_ = message;
            // The snapshot was not changed before the store answered, so there is nothing to turn
            // back: dropping the mark lets the item be tried again.
            toggling_.mark(id, false);
            publishFocus();
            Q_EMIT changed();
        });
}

void HomeDashboardModel::dismissActionError()
{
    if (!actionError_)
        return;
    actionError_.reset();
    Q_EMIT changed();
}

} // namespace yorvane
