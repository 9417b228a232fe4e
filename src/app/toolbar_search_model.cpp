/*
 * Keeps the search rows in step with the typed text, the account and the interface's language.
 * Stores are read in background jobs into prepared lists, these are joined into a catalogue, and
 * rematch() turns the catalogue's matches into translated rows. Two ticket counters guard the
 * results that arrive late: one for store reads, one for catalogues being prepared. Taking a new
 * ticket makes the earlier ones stale, so an answer for a former account or language is dropped. A
 * change of state therefore has to take its ticket first, then replace the catalogue, then rematch
 * and signal.
 */
#include "app/toolbar_search_model.h"

#include "app/state/app_state.h"
#include "core/days.h"
#include "features/kit/list_read.h"
#include "features/kit/store_wording.h"
#include "localization/app_localization.h"
#include "store/overview_store.h"
#include "store/project_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Holds finished words for display, without the destination; open() finds that through the row's
// index in `results_`.
ToolbarSearchRow ToolbarSearchRow::shown(const ToolbarSearchResult& result, const QString& languageCode)
{
    ToolbarSearchRow row;
    row.id = result.id;
    row.title = toolbar_search::shownTitle(result, languageCode);
    row.subtitle = toolbar_search::shownSubtitle(result, languageCode);
    row.systemImage = result.systemImage;
    row.kindLabel = AppLocalization::localized(result.kindLabel, languageCode);
    return row;
}

// Starts without stores or navigation: the fixed pages can be searched at once, but loadIfDue()
// and open() do nothing until setAppState() supplies them.
ToolbarSearchModel::ToolbarSearchModel(QObject* parent)
    : ToolbarSearchModel({}, nullptr, [] { return Clock::current().now(); }, PersonTimeZone::current(),
                         noticeableWait, parent)
{
}

ToolbarSearchModel::ToolbarSearchModel(Stores stores, NavigationState* navigation, std::function<QDateTime()> now,
                                       QTimeZone zone, std::chrono::milliseconds progressWait, QObject* parent)
    : QObject(parent), stores_(std::move(stores)), navigation_(navigation), now_(std::move(now)),
      zone_(std::move(zone)), rows_(this)
{
    // A spinner for a read that ends before a person notices the wait would only flicker, and every frame of
    // it is drawn while the field has just taken the keyboard.
    progressTimer_.setSingleShot(true);
    progressTimer_.setInterval(progressWait);
    // Asks again when the time is up, so the spinner appears only if a read is still running then.
    connect(&progressTimer_, &QTimer::timeout, this, [this] { setShowsProgress(pendingReads_ > 0); });
    // Fills the rows with the pages of an empty query, before any store is read.
    rematch();
}

void ToolbarSearchModel::setAppState(AppState* state)
{
    if (state == appState_)
        return;
    // Both senders are disconnected, the state and its preferences; otherwise the former state
    // could go on changing the account here.
    if (appState_) {
        disconnect(appState_, nullptr, this, nullptr);
        disconnect(appState_->preferences(), nullptr, this, nullptr);
    }
    appState_ = state;
    if (state) {
        stores_ = {state->store().area<ProjectStore>(), state->store().area<OverviewStore>()};
        navigation_ = state->navigation();
        connect(state, &AppState::screenChanged, this, &ToolbarSearchModel::followAccount);
        connect(state->preferences(), &PreferencesState::userChanged, this, &ToolbarSearchModel::followAccount);
    } else {
        stores_ = {};
        navigation_ = nullptr;
    }
    // Called once stores and navigation are replaced, so that whoever reacts to the account change
    // already meets the new ones.
    followAccount();
    Q_EMIT appStateChanged();
}

// No state and a signed-out state both give the empty key, for which loadIfDue() reads nothing.
void ToolbarSearchModel::followAccount()
{
    if (!appState_ || !appState_->isAuthenticated()) {
        setAccount(QString());
        return;
    }
    // The local data scope follows the e-mail address, the account the id.
    const UserProfile& user = appState_->preferences()->user();
    // A change of either part counts as another account; a change in the address's case or outer
    // blanks does not.
    setAccount(user.id.toString(QUuid::WithoutBraces) + u'|' + user.email.trimmed().toLower());
}

void ToolbarSearchModel::setAccount(const QString& key)
{
    // The signals behind followAccount() also fire when the account stays the same; what was read
    // must then be kept.
    if (key == account_)
        return;
    account_ = key;
    // What was read, or is being read, for the last account is never shown to this one.
    loads_.next();
    catalogs_.next();
    replaceCatalog({});
    readProjects_.reset();
    readItems_.reset();
    // Reads still running now hold stale tickets and will not reach readDone(), so nothing else
    // would bring the count back to zero and loadIfDue() would stay blocked.
    pendingReads_ = 0;
    projectsLeftOut_ = 0;
    itemsLeftOut_ = 0;
    progressTimer_.stop();
    showsProgress_ = false;
    // The typed text is kept, so its matching pages remain on screen while the projects and items
    // go.
    rematch();
    Q_EMIT changed();
}

// Rows are matched at once on the calling thread, which the prepared texts make affordable for
// each keystroke.
void ToolbarSearchModel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    rematch();
    Q_EMIT changed();
}

void ToolbarSearchModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    // The rows on screen are worded anew at once; what the query is matched against follows from the pool.
    prepareCatalog(readProjects_.value_or(catalog_.preparedProjects()), readItems_.value_or(catalog_.preparedItems()));
    rematch();
    Q_EMIT changed();
}

// Uses the same normalised text as the search itself, so a query of blanks is headed like the page
// list it shows.
QString ToolbarSearchModel::header() const
{
    return AppLocalization::localized(toolbar_search::normalizedQuery(text_).isEmpty() ? u"Go to"_s
                                                                                       : u"Search Results"_s,
                                      languageCode_);
}

QString ToolbarSearchModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(projectsLeftOut_ + itemsLeftOut_, languageCode_);
}

// Starts both reads together unless a pair is still running. Once that pair has finished, a
// further call reads again. The present catalogue stays searchable meanwhile.
void ToolbarSearchModel::loadIfDue()
{
    if (account_.isEmpty() || pendingReads_ > 0 || !stores_.projects || !stores_.overview)
        return;
    // Taken once, so the three day keys below agree even if midnight passes between them.
    const QDateTime now = now_();
    const Generation::Ticket ticket = loads_.next();
    readProjects_.reset();
    readItems_.reset();
    // Set before either read starts, since each answer counts it down by one.
    pendingReads_ = 2;
    progressTimer_.start();
    Q_EMIT changed();

    // The window runs from 180 days back to 365 days ahead.
    const QString from = toolbar_search::offsetDay(-180, now, zone_);
    const QString to = toolbar_search::offsetDay(365, now, zone_);
    const QString today = toolbar_search::offsetDay(0, now, zone_);
    // The search texts are built inside the job, in the language set at its start. If the language
    // changes meanwhile, prepareCatalog() notices the difference and prepares them again.
    runAsync(
        this,
        [projects = stores_.projects, language = languageCode_] {
            return readList([&] { return ToolbarSearchProjects(projects->listProjects(), language); });
        },
        [this, ticket](ListRead<ToolbarSearchProjects> projects) {
            if (loads_.isCurrent(ticket)) {
                readProjects_ = std::move(projects.value);
                projectsLeftOut_ = projects.leftOut;
                readDone();
            }
        },
        [this, ticket](const QString&) {
            if (loads_.isCurrent(ticket)) {
                // A failed read lands as an empty list. It must still count as done, or the
                // spinner and the block on further reads would never end.
                readProjects_ = ToolbarSearchProjects();
                projectsLeftOut_ = 0;
                readDone();
            }
        });
    runAsync(
        this,
        [overview = stores_.overview, from, to, today, language = languageCode_] {
            return readList([&] {
                return ToolbarSearchItems(overview->loadNearestOccurrences(from, to, today, OverviewStore::Days::all),
                                          language);
            });
        },
        [this, ticket](ListRead<ToolbarSearchItems> items) {
            if (loads_.isCurrent(ticket)) {
                readItems_ = std::move(items.value);
                itemsLeftOut_ = items.leftOut;
                readDone();
            }
        },
        [this, ticket](const QString&) {
            // Handled like a failed project read; the two succeed or fail independently, so
            // projects can be shown without items.
            if (loads_.isCurrent(ticket)) {
                readItems_ = ToolbarSearchItems();
                itemsLeftOut_ = 0;
                readDone();
            }
        });
}

void ToolbarSearchModel::readDone()
{
    // Each read shows as soon as it lands; until the other lands too, what was kept of it stays.
    --pendingReads_;
    // If the projects land first, the count falls from 2 to 1 and they are joined with the items
    // of the previous catalogue; the second answer then brings the new items.
    prepareCatalog(readProjects_.value_or(catalog_.preparedProjects()), readItems_.value_or(catalog_.preparedItems()));
    if (pendingReads_ == 0) {
        // The catalogue holds what the reads brought; the copies kept while one still ran are let go.
        readProjects_.reset();
        readItems_.reset();
        progressTimer_.stop();
        showsProgress_ = false;
    }
    rematch();
    Q_EMIT changed();
}

// Replaces the catalogue at once when little work is left, else in a background job. Callers
// rematch and signal themselves after the direct way; the job does both on its own when it ends,
// as its caller has long returned.
void ToolbarSearchModel::prepareCatalog(ToolbarSearchProjects projects, ToolbarSearchItems items)
{
    // Taken on the direct way too, so that a slower job started earlier cannot overwrite the newer
    // catalogue.
    const Generation::Ticket ticket = catalogs_.next();
    const QString language = AppLocalization::languageCode(languageCode_);
    const bool empty = projects.projects.isEmpty() && items.items.isEmpty();
    // Empty lists have no texts to make, so their language does not matter and no job is needed.
    if (empty || (projects.language == language && items.language == language)) {
        replaceCatalog(ToolbarSearchCatalog(std::move(projects), std::move(items), language));
        return;
    }
    // The lists are moved into the job and on into the catalogue, which is why the lambda is
    // mutable. If the job fails, the present catalogue stays in use.
    runAsync(
        this,
        [projects = std::move(projects), items = std::move(items), language]() mutable {
            return ToolbarSearchCatalog(std::move(projects), std::move(items), language);
        },
        [this, ticket](ToolbarSearchCatalog prepared) {
            if (!catalogs_.isCurrent(ticket))
                return;
            replaceCatalog(std::move(prepared));
            rematch();
            Q_EMIT changed();
        },
        [](const QString&) {});
}

void ToolbarSearchModel::setShowsProgress(bool shows)
{
    if (shows == showsProgress_)
        return;
    showsProgress_ = shows;
    Q_EMIT changed();
}

// Does not touch the rows: `results_` holds the old matches until the caller rematches.
void ToolbarSearchModel::replaceCatalog(ToolbarSearchCatalog next)
{
    // The catalogue replaced may be the last holder of tens of thousands of items.
    releaseInBackground(std::exchange(catalog_, std::move(next)));
}

bool ToolbarSearchModel::open(int row)
{
    // A row that is out of range or a missing navigation changes nothing, and the text stays as
    // typed.
    if (row < 0 || row >= results_.size() || !navigation_)
        return false;
    // A copy, because clearing the text below rematches and replaces `results_`.
    const ToolbarSearchResult result = results_.at(row);
    toolbar_search::open(result, *navigation_);
    setText(QString());
    return true;
}

void ToolbarSearchModel::rematch()
{
    // `results_` and the rows are filled in the same order, so a row's index is also the index of
    // its result.
    results_ = catalog_.matches(text_);
    QList<ToolbarSearchRow> shown;
    shown.reserve(results_.size());
    for (const ToolbarSearchResult& result : std::as_const(results_))
        shown.append(ToolbarSearchRow::shown(result, languageCode_));
    // Rows are recognised by id, not by their words, so a row counts as the same one when a change
    // of language rewords it.
    rows_.setItemsKeepingRows(std::move(shown),
                              [](const ToolbarSearchRow& a, const ToolbarSearchRow& b) { return a.id == b.id; });
}

} // namespace yorvane
