/*
 * Turns the state of a record board, a subscription board and an overview board into what the
 * finance screen shows: stat tiles, filter choices, paged rows and the detail of one month. The
 * models' signals, wired up once at construction, lead to refresh(), which gathers the inputs,
 * settles both section currencies, derives the list of the shown section and the open month, and
 * emits listsChanged(). The hidden record section is marked stale and derived when showSection()
 * brings it up. Loading is lazy: start() reads the overview and what the first section needs, and
 * later sections ask for theirs when shown. Export and import run as asynchronous jobs whose
 * results come back as state or are handed to the model concerned.
 */
#include "features/finance/finance_board_screen.h"

#include "features/finance/finance_payment_record_titles.h"

#include "core/days.h"
#include "core/file_io.h"
#include "core/new_day_notice.h"
#include "features/finance/finance_date_helper.h"
#include "features/kit/chosen_file.h"
#include "features/kit/import_wording.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"

#include <QElapsedTimer>

#include <memory>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcFinanceScreen, "yorvane.finance")

QString currentMonthKey() { return days::monthKey(personToday()); }

// Gives the upper-case form used in row ids; exportFileName() lowers it again for its short
// project part.
QString upperId(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

QString typeWord(YFinanceRecordType type) { return wireString(type); }

// Identity is the slot alone, so a tile whose title or figure changed still counts as the same row
// when the new list is compared with the old.
bool sameStatSlot(const FinanceStatTile& a, const FinanceStatTile& b) { return a.slot == b.slot; }
// The row id carries a "manual-" or "subscription-" prefix, so a record and a payment stay
// different rows of the timeline even if their ids were equal.
bool sameRecordRow(const FinanceRecordEntry& a, const FinanceRecordEntry& b) { return a.rowId == b.rowId; }

FinanceStatTile tile(int slot, const QString& title, const QString& value, const QString& symbol, const QString& tint)
{
    return {slot, title, value, symbol, tint};
}

} // namespace

// What the records sections derive from: the records that count, the payments that show, and today's month.
struct FinanceBoardScreen::Inputs {
    // Read once per derivation, so lists built from the same inputs agree on the month even if
    // midnight at the end of a month passes meanwhile.
    QString now;
    // What countedFinanceRecords() leaves of the board's records, not the board's own list;
    // totals, filters and rows are to be taken from here so that they match.
    QList<YFinanceRecord> records;
    QList<YSubscriptionPaymentOccurrence> displayable;
    // The function made by inputs() captures the screen, so an Inputs value must not outlive it.
    // Here it is built and used up within one call.
    FinanceBoardLists::NameOf nameOf;
};

QString FinanceBoardScreen::exportedMessage()
{
    return u"Finance data exported as a JSON file."_s;
}


// Both filters are made from startMonthKey_ during member initialisation. C++ initialises members
// in the order they are declared, not in the order of this list, so startMonthKey_ has to stay
// declared ahead of the filters.
FinanceBoardScreen::FinanceBoardScreen(QObject* parent)
    : QObject(parent)
    , board_(new FinanceBoardModel(this))
    , subscriptionsModel_(new SubscriptionBoardModel(this))
    , overview_(new FinanceOverviewBoardModel(FinanceContext::personal(), nullptr, this))
    , startMonthKey_(currentMonthKey())
    , incomeFilter_(FinanceRecordListFilter::month(startMonthKey_))
    , expenseFilter_(FinanceRecordListFilter::month(startMonthKey_))
{
    // Nothing is loaded here: the first refresh() derives from whatever the new models hold, and
    // reading waits for start().
    wire();
    refresh();
}

// The finance store goes to several members, so it is copied to each of them, while the
// subscription store has one taker and is moved.
FinanceBoardScreen::FinanceBoardScreen(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                                       std::shared_ptr<SubscriptionStore> subscriptions, QObject* parent)
    : QObject(parent)
    , context_(context)
    , finance_(finance)
    , board_(new FinanceBoardModel(context, finance, this))
    , subscriptionsModel_(new SubscriptionBoardModel(context, std::move(subscriptions), finance, this))
    , overview_(new FinanceOverviewBoardModel(context, finance, this))
    , startMonthKey_(currentMonthKey())
    , incomeFilter_(FinanceRecordListFilter::month(startMonthKey_))
    , expenseFilter_(FinanceRecordListFilter::month(startMonthKey_))
{
    wire();
    refresh();
}

// The models need no deletion here: each was created with this object as its parent, and QObject
// deletes its children.
FinanceBoardScreen::~FinanceBoardScreen() = default;

void FinanceBoardScreen::wire()
{
    // Goes through boardChanged() rather than straight to refresh(), because the board also
    // signals changes that leave its records alone, such as typing in the draft.
    connect(board_, &FinanceBoardModel::changed, this, &FinanceBoardScreen::boardChanged);
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, &FinanceBoardScreen::followNewDay);
    // Payments are part of the expense timeline, the statistics and the month detail, and the
    // names shown come from the subscriptions, so a change of their rows derives the lists again.
    connect(subscriptionsModel_, &SubscriptionBoardModel::rowsChanged, this, &FinanceBoardScreen::refresh);
    connect(subscriptionsModel_, &SubscriptionBoardModel::isLoadingChanged, this, &FinanceBoardScreen::refresh);
    connect(overview_, &FinanceOverviewBoardModel::changed, this, &FinanceBoardScreen::changed);
    // The overview's figures stand on what the store holds: each change made here reads them again, once.
    auto reloadOverview = [this] {
        // Before start() a stored change needs no reading here, since start() loads the overview
        // itself.
        if (started_)
            overview_->load();
    };
    connect(board_, &FinanceBoardModel::stored, this, reloadOverview);
    connect(board_, &FinanceBoardModel::importReported, this, [this] {
        // The signal can arrive with no outcome held. The flag then keeps its value, and
        // importReport() goes on asking the model that reported last.
        if (board_->importOutcome())
            subscriptionsImportedLast_ = false;
        Q_EMIT changed();
    });
    connect(subscriptionsModel_, &SubscriptionBoardModel::importReported, this, [this] {
        if (subscriptionsModel_->importOutcome())
            subscriptionsImportedLast_ = true;
        Q_EMIT changed();
    });
    connect(subscriptionsModel_, &SubscriptionBoardModel::stored, this, reloadOverview);
    // Carries out the reload that setOccurrenceStatus() or reloadRecordsAfterPayments() put off.
    // It waits until no subscription is busy, and the flag is cleared before loading so that
    // several payments in flight lead to one read of the records.
    connect(subscriptionsModel_, &SubscriptionBoardModel::busyChanged, this, [this] {
        if (reloadAfterPayments_ && subscriptionsModel_->busySubscriptionIdTexts().isEmpty()) {
            reloadAfterPayments_ = false;
            board_->load();
        }
    });
}

// ---- Plumbing ----

void FinanceBoardScreen::setStore(const DataStoreHandle& handle)
{
    // Setting the same handle again stops here, so the models are not handed their store a second
    // time.
    if (handle == handle_)
        return;
    handle_ = handle;
    finance_ = handle.area<FinanceStore>();
    board_->setStore(handle);
    subscriptionsModel_->setStore(handle);
    // The scope is unchanged, but the overview takes scope and store together. This call passes it
    // the new finance_, which therefore has to be assigned before.
    setContext(context_);
    Q_EMIT storeChanged();
}

QString FinanceBoardScreen::projectIdText() const { return viewIdText(context_.projectId()); }

void FinanceBoardScreen::setProjectIdText(const QString& projectId)
{
    // Empty text means personal finance. Text that is not an id is ignored and the present scope
    // stays, rather than falling back to personal.
    FinanceContext context = FinanceContext::personal();
    if (!projectId.isEmpty()) {
        const std::optional<QUuid> id = idFromView(projectId);
        if (!id)
            return;
        context = FinanceContext::project(*id);
    }
    if (context == context_)
        return;
    // Both models move to the new scope before setContext() runs, because its refresh() derives
    // from what they hold by then.
    board_->setProjectIdText(projectId);
    subscriptionsModel_->setProjectIdText(projectId);
    setContext(context);
    Q_EMIT storeChanged();
}

// Leaves storeChanged() to its callers, which emit it once the models have been moved as well.
void FinanceBoardScreen::setContext(const FinanceContext& context)
{
    context_ = context;
    overview_->setScope(context_, finance_);
    // A section can vanish with the scope: someone on investments in personal finance who moves to
    // a project lands on the overview.
    if (!visibleSections().contains(section_))
        section_ = FinanceSection::overview;
    refresh();    Q_EMIT changed();
}

void FinanceBoardScreen::setPreferredCurrency(const QString& code)
{
    if (code == preferredCurrency_)
        return;
    preferredCurrency_ = code;
    Q_EMIT changed();
}

void FinanceBoardScreen::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    subscriptionsModel_->setLocalePreferences(preferences);
    refresh();
    Q_EMIT changed();
}

void FinanceBoardScreen::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    board_->setLanguageCode(code);
    subscriptionsModel_->setLanguageCode(code);
    refresh();    Q_EMIT changed();
}

// The order here is the order sectionTexts() reports. setContext(), start() and showSection() test
// against this list, so a section left out cannot be opened through them.
QList<FinanceSection> FinanceBoardScreen::visibleSections() const
{
    QList<FinanceSection> out{FinanceSection::overview,     FinanceSection::income,      FinanceSection::expenses,
                              FinanceSection::subscriptions, FinanceSection::investments, FinanceSection::paymentHistory};
    // Investments and savings are personal only.
    if (!isPersonal())
        out.removeAll(FinanceSection::investments);
    return out;
}

QList<QString> FinanceBoardScreen::sectionTexts() const
{
    QList<QString> out;
    for (FinanceSection s : visibleSections())
        out.append(wireString(s));
    return out;
}

// An unknown word changes nothing, and showSection() in turn ignores a section that the scope
// hides or that is already shown.
void FinanceBoardScreen::setSectionText(const QString& section)
{
    if (const std::optional<FinanceSection> parsed = fromWireString<FinanceSection>(section))
        showSection(*parsed);
}

// Returns what the last derivation of that section stored, so the list stays empty until the
// section has been derived once. The reference is to a member whose contents the next derivation
// replaces.
const QList<FinanceRecordListFilter>& FinanceBoardScreen::filterOptions(YFinanceRecordType type) const
{
    return type == YFinanceRecordType::income ? incomeOptions_ : expenseOptions_;
}

// Keeps the order of filterOptions(), because the position of a label is the index that
// chooseFilter(type, index) takes.
QStringList FinanceBoardScreen::filterLabels(YFinanceRecordType type) const
{
    QStringList out;
    for (const FinanceRecordListFilter& f : filterOptions(type))
        out.append(f.menuLabel(languageCode_, preferences_));
    return out;
}

const FinanceRecordStats& FinanceBoardScreen::stats(YFinanceRecordType type) const
{
    return type == YFinanceRecordType::income ? incomeStats_ : expenseStats_;
}

// Reads the stored statistics, currency and filter instead of computing them, so a derivation must
// assign its statistics before it calls this. The slot numbers are the identity that
// sameStatSlot() compares and should stay fixed per tile.
QList<FinanceStatTile> FinanceBoardScreen::statTiles(YFinanceRecordType type) const
{
    const FinanceRecordStats& s = stats(type);
    const bool income = type == YFinanceRecordType::income;
    const QString currency = income ? incomeCurrency_ : expenseCurrency_;
    const FinanceRecordListFilter& filter = income ? incomeFilter_ : expenseFilter_;
    return {
        tile(0, filter.statsTitle(type, languageCode_, preferences_),
             MoneyFormat::displayMinor(s.amountMinor, currency, MoneyFormatSign::none), income ? u"arrow.down.left.circle"_s : u"cart"_s,
             income ? u"income"_s : u"expense"_s),
        tile(1, s.comparisonTitle, MoneyFormat::displayMinor(s.comparisonAmountMinor, currency, MoneyFormatSign::none),
             u"calendar"_s, u"neutral"_s),
        tile(2, AppLocalization::localized(income ? u"Selected Records"_s : u"Selected Events"_s, languageCode_),
             QString::number(s.count), u"list.bullet.rectangle"_s, u"accent"_s),
    };
}

// ---- Loading ----

void FinanceBoardScreen::start()
{
    qCInfo(lcFinanceScreen) << "Finance view task started section=" << wireString(section_);
    if (!visibleSections().contains(section_))
        section_ = FinanceSection::overview;
    // From here on a stored change or a new day reads the overview again.
    started_ = true;
    board_->applyPreferredCurrencyIfEmpty(preferredCurrency_);
    subscriptionsModel_->applyPreferredCurrencyIfEmpty(preferredCurrency_);
    qCInfo(lcFinanceScreen) << "Finance overview initial load started";
    // Timed until the overview has landed (or failed), not just until it was asked for.
    QObject::disconnect(overviewLanded_);
    // Shared, so that the connection's function keeps the timer alive after start() has returned.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    overviewLanded_ = connect(overview_, &FinanceOverviewBoardModel::changed, this, [this, timer] {
        // changed() also comes while the load is still running; those signals are passed over
        // until loading has ended, and then the connection removes itself so that the time is
        // logged once.
        if (overview_->isLoading())
            return;
        QObject::disconnect(overviewLanded_);
        qCInfo(lcFinanceScreen) << "Finance overview initial load finished durationMs=" << timer->elapsed();
    });
    // Asked for after the connection is made, so that a load which ends at once is still timed.
    overview_->load();
    // Each section reads just what it shows. Investments and payment history ask for nothing here.
    switch (section_) {
    case FinanceSection::overview:
        loadRecordsIfNeeded(wireString(section_));
        // The overview's figures include the payments, so they are read with it and do not change later.
        subscriptionsModel_->loadDetailsIfNeeded();
        break;
    case FinanceSection::income:
        loadRecordsIfNeeded(wireString(section_));
        break;
    case FinanceSection::expenses:
        // The payments are asked for from the continuation, so on a first load the records come in
        // before them.
        loadRecordsIfNeeded(wireString(section_), [this] { subscriptionsModel_->loadDetailsIfNeeded(); });
        break;
    case FinanceSection::subscriptions:
        subscriptionsModel_->loadDetailsIfNeeded();
        break;
    case FinanceSection::investments:
    case FinanceSection::paymentHistory:
        break;
    }
    refresh();    Q_EMIT changed();
}

// Asks for the data the section needs, then derives its list if that is out of date. Going back to
// the overview loads nothing here, unlike opening on it in start().
void FinanceBoardScreen::showSection(FinanceSection section)
{
    if (!visibleSections().contains(section) || section == section_)
        return;
    section_ = section;
    switch (section) {
    case FinanceSection::income:
        loadRecordsIfNeeded(wireString(section));
        break;
    case FinanceSection::expenses:
        loadRecordsIfNeeded(wireString(section), [this] { subscriptionsModel_->loadDetailsIfNeeded(); });
        break;
    case FinanceSection::subscriptions:
        subscriptionsModel_->loadDetailsIfNeeded();
        break;
    case FinanceSection::overview:
    case FinanceSection::investments:
    case FinanceSection::paymentHistory:
        break;
    }
    // The loads above may already have led to a refresh(), which derives the new section and
    // clears its flag; then there is nothing left to do. Otherwise deriving one list is enough,
    // since refresh() keeps the currency of the hidden section up to date too.
    if ((section == FinanceSection::income && incomeStale_) || (section == FinanceSection::expenses && expensesStale_)) {
        const Inputs in = inputs();
        if (section == FinanceSection::income)
            deriveIncome(in);
        else
            deriveExpenses(in);
        Q_EMIT listsChanged();
    }
    Q_EMIT changed();
}

// The continuation may run before this returns: at once when the records are loaded, and also
// while another load is under way, in which case those records are not in yet. A caller must not
// count on fresh records in it.
void FinanceBoardScreen::loadRecordsIfNeeded(const QString& reason, std::function<void()> then)
{
    qCInfo(lcFinanceScreen) << "Finance records lazy load requested reason=" << reason;
    QElapsedTimer timer;
    timer.start();
    // The timer is captured by value; the copy keeps the starting time, so the logged duration
    // counts from the request.
    auto finish = [this, reason, then, timer] {
        reconcileFilters();
        qCInfo(lcFinanceScreen) << "Finance records lazy load finished reason=" << reason
                                << "durationMs=" << timer.elapsed();
        if (then)
            then();
    };
    // A records load already running counts as loaded: its end reconciles like this one would.
    if (board_->hasLoaded() || board_->isLoading()) {
        finish();
        return;
    }
    board_->load(finish);
}

// An empty answer from reconciledFilter() means the filter stands. When one is replaced, its page
// goes back to the first, since the old page number belonged to another list. Both types are
// settled before the single refresh().
void FinanceBoardScreen::reconcileFilters()
{
    const QString now = currentMonthKey();
    bool moved = false;
    if (auto next = FinanceBoardLists::reconciledFilter(board_->records(), YFinanceRecordType::income, incomeFilter_, now)) {
        incomeFilter_ = *next;
        incomePage_ = 0;
        moved = true;
    }
    if (auto next = FinanceBoardLists::reconciledFilter(board_->records(), YFinanceRecordType::expense, expenseFilter_, now)) {
        expenseFilter_ = *next;
        expensePage_ = 0;
        moved = true;
    }
    if (moved)
        refresh();
}

// A screen left open reads as a fresh visit at the person's new day or zone: the overview's "this month" and the
// lists' month are the new day's, and a period the person picked stays.
void FinanceBoardScreen::followNewDay()
{
    const QString now = currentMonthKey();
    if (started_)
        overview_->load();
    // Midnight from 31 January to 1 February changes the key and moves the month filters, while
    // midnight from 10 to 11 January skips this block. A change of zone that leads back into the
    // earlier month counts as well, because the test is for a difference and not for a later
    // month.
    if (now != startMonthKey_) {
        startMonthKey_ = now;
        if (!incomeFilterChosen_) {
            incomeFilter_ = FinanceRecordListFilter::month(now);
            incomePage_ = 0;
        }
        if (!expenseFilterChosen_) {
            expenseFilter_ = FinanceRecordListFilter::month(now);
            expensePage_ = 0;
        }
        // Until the records have been read there is nothing to judge the filters by; the end of
        // the first load reconciles them.
        if (board_->hasLoaded())
            reconcileFilters();
    }
    refresh();
}

void FinanceBoardScreen::retryOverview() { overview_->load(); }

// ---- Filters and pages ----

void FinanceBoardScreen::chooseFilter(YFinanceRecordType type, const FinanceRecordListFilter& filter)
{
    // Marks the period as picked, which keeps followNewDay() from resetting it to the new month,
    // and starts again at the first page because the list behind the pages changes.
    if (type == YFinanceRecordType::income) {
        incomeFilter_ = filter;
        incomePage_ = 0;
        incomeFilterChosen_ = true;
    } else {
        expenseFilter_ = filter;
        expensePage_ = 0;
        expenseFilterChosen_ = true;
    }
    refresh();
}

void FinanceBoardScreen::chooseFilter(const QString& type, int index)
{
    const auto parsed = fromWireString<YFinanceRecordType>(type);
    if (!parsed)
        return;
    // These are the options of the last derivation, the same ones filterLabels() named. An index
    // outside them, such as -1 for no choice, is ignored.
    const QList<FinanceRecordListFilter>& options = filterOptions(*parsed);
    if (index < 0 || index >= options.size())
        return;
    // The filter passed on lies inside the options list that refresh() replaces. chooseFilter()
    // copies it into its member first and must not read its argument after refreshing.
    chooseFilter(*parsed, options.at(index));
}

// The page is stored as given, even if negative or past the end; firstOfPage() brings it into
// range when the rows are derived.
void FinanceBoardScreen::setPage(const QString& type, int page)
{
    const auto parsed = fromWireString<YFinanceRecordType>(type);
    if (!parsed)
        return;
    (*parsed == YFinanceRecordType::income ? incomePage_ : expensePage_) = page;
    refresh();
}

// ---- Payments ----

void FinanceBoardScreen::setOccurrenceStatus(const QString& occurrenceId, const QString& status)
{
    // Set before the call, so that a change which becomes busy and finishes within it is seen by
    // the busyChanged handler. That handler clears the flag, and the check below then does not
    // load a second time.
    reloadAfterPayments_ = true;
    subscriptionsModel_->setOccurrenceStatus(occurrenceId, status);
    // Refused at once (nothing went busy): the records are read all the same.
    if (reloadAfterPayments_ && subscriptionsModel_->busySubscriptionIdTexts().isEmpty()) {
        reloadAfterPayments_ = false;
        board_->load();
    }
}

// Reads at once when nothing is busy. Otherwise it leaves a flag, so repeated calls during the
// same payments end in one load.
void FinanceBoardScreen::reloadRecordsAfterPayments()
{
    if (subscriptionsModel_->busySubscriptionIdTexts().isEmpty()) {
        board_->load();
        return;
    }
    reloadAfterPayments_ = true;
}

// ---- Month detail ----

void FinanceBoardScreen::openMonthDetail(const QString& type, const QString& monthKey)
{
    const auto parsed = fromWireString<YFinanceRecordType>(type);
    // The key is parsed merely to check it; what is kept is the text. A text that is no month
    // leaves the detail as it was.
    if (!parsed || !days::parseMonthKey(monthKey))
        return;
    // Type and month are set before the load, because its continuation may run at once and refresh
    // the lists from them.
    monthDetailType_ = *parsed;
    monthDetailKey_ = monthKey;
    loadRecordsIfNeeded(u"month-detail"_s, [this] { subscriptionsModel_->loadDetailsIfNeeded(); });
    // Shows the month from what is already held; data that arrives later refreshes the detail
    // through the models' signals.
    refresh();
}

// An empty key is what marks the detail as closed, and the refresh then empties its lines and
// totals.
void FinanceBoardScreen::closeMonthDetail()
{
    if (monthDetailKey_.isEmpty())
        return;
    monthDetailKey_.clear();
    refresh();
}

QString FinanceBoardScreen::monthDetailTitle() const
{
    if (monthDetailKey_.isEmpty())
        return {};
    return FinanceDateHelper::monthLabel(monthDetailKey_, FinanceMonthLabelStyle::long_, languageCode_, preferences_);
}

// Takes the currency that refresh() chose for the section the detail was opened from, so refresh()
// has to settle the currencies before it derives the detail.
QString FinanceBoardScreen::monthDetailCurrency() const
{
    return (monthDetailType_ == YFinanceRecordType::income ? incomeCurrency_ : expenseCurrency_).toUpper();
}

// ---- Export and import ----

QString FinanceBoardScreen::exportFileName() const
{
    // A project adds the first eight characters of its id: one beginning 3F2A9C1B gives
    // "yorvane-project-3f2a9c1b-finance-", then the section's word and "-export.json".
    QString scope = u"personal"_s;
    if (const std::optional<QUuid> id = context_.projectId())
        scope = u"project-"_s + upperId(*id).left(8).toLower();
    return u"yorvane-"_s + scope + u"-finance-"_s + wireString(section_) + u"-export.json"_s;
}

void FinanceBoardScreen::exportTo(const QUrl& file)
{
    const FinanceSectionActions actions = FinanceSections::actions(section_);
    const QString path = chosenFilePath(file);
    // A running export blocks a second one, and without a path or a store nothing starts. These
    // refusals leave the earlier status and error as they are.
    if (!actions.hasExport || exporting_ || path.isEmpty() || !finance_ || !exportAvailable())
        return;
    exporting_ = true;
    Q_EMIT changed();
    // The job holds its own copies of store, scope, path and language, so switching project or
    // language while it runs does not change what it writes. Holding the shared pointer also keeps
    // the store alive until then.
    runAsync(
        this,
        [store = finance_, context = context_, path, language = languageCode_] {
            // The whole JSON is made before the file is written, so an export the store refuses
            // leaves the chosen path untouched. Refusals of the store and errors of the file are
            // worded by different helpers, hence the two wrappers.
            const QByteArray json
                = storewording::withRefusalsIn(language, [&] { return store->exportFinanceJSON(context); });
            importwording::withFileErrorsIn(language, [&] { writeFileAtomically(path, json); });
            return true;
        },
        [this](bool) {
            // Success clears the earlier error and failure clears the earlier status, so the two
            // do not stand side by side. Both ways release exporting_; without that no further
            // export could start.
            exporting_ = false;
            exportStatus_ = exportedMessage();
            exportError_.reset();
            Q_EMIT changed();
        },
        [this](const QString& message) {
            exporting_ = false;
            exportStatus_.reset();
            exportError_ = message;
            Q_EMIT changed();
        });
}

// Reads the file here and leaves the parsing to the model of the target. An unknown target or an
// empty path does nothing.
void FinanceBoardScreen::importFrom(const QUrl& file, const QString& target)
{
    const std::optional<FinanceImportTarget> parsed = fromWireString<FinanceImportTarget>(target);
    const QString path = chosenFilePath(file);
    if (!parsed || path.isEmpty())
        return;
    runAsync(
        this,
        [path, language = languageCode_] {
            // kMaxImportBytes is handed to the reader as the limit on what it may take in.
            return importwording::withFileErrorsIn(language, [&] { return readUtf8File(path, kMaxImportBytes); });
        },
        [this, target = *parsed](const QString& csv) {
            if (target == FinanceImportTarget::subscriptions)
                subscriptionsModel_->importSubscriptionsCSV(csv, languageCode_);
            else
                board_->importRecordsCSV(csv);
        },
        [this, target = *parsed](const QString& message) {
            // A failed read is reported through the model that would have imported the text, so it
            // reaches importReport() the same way an import's outcome does.
            if (target == FinanceImportTarget::subscriptions)
                subscriptionsModel_->reportImportFailure(message);
            else
                board_->reportImportFailure(message);
        });
}

FinanceImportReport FinanceBoardScreen::importReport() const
{
    // Of the two models, the one whose outcome was reported last is asked. With no outcome held
    // the result is an empty report.
    const std::optional<FinanceImportOutcome>& outcome =
        subscriptionsImportedLast_ ? subscriptionsModel_->importOutcome() : board_->importOutcome();
    return outcome ? FinanceImportReport::of(*outcome, languageCode_) : FinanceImportReport{};
}

void FinanceBoardScreen::dismissImportReport()
{
    // Both are dismissed, whichever was shown, so an older outcome of the other model does not
    // stay behind.
    board_->dismissImportOutcome();
    subscriptionsModel_->dismissImportOutcome();
}

// ---- Derived state ----

FinanceRecordEntry FinanceBoardScreen::recordEntry(const YFinanceRecord& record,
                                                   const FinancePaymentRecordTitles& titles) const
{
    // Builds the row of a stored record. The titles are passed in, so that one table made from the
    // payments serves the whole page.
    FinanceRecordEntry e;
    e.rowId = u"manual-"_s + upperId(record.id);
    e.id = viewIdText(record.id);
    e.type = typeWord(record.type);
    e.day = record.occurredOn;
    e.title = titles.shown(record.id, record.title);
    e.detail = record.notes.value_or(QString());
    // The sign shown follows the type and not the stored number: an expense of -1250 and one of
    // 1250 minor units both become 1250 with a minus.
    e.amountText = MoneyFormat::displayMinor(
        record.amountMinor < 0 ? -record.amountMinor : record.amountMinor, record.currency,
        record.type == YFinanceRecordType::income ? MoneyFormatSign::plus : MoneyFormatSign::minus);
    // With no record being edited the optional is empty and equals no id, so no row is selected.
    // This is why boardChanged() also watches the edited id.
    e.selected = board_->editingRecordId() == record.id;
    // Transfers exist for a project's income. When the store does not reach the cloud the flag
    // stays true and transferBlocked holds the reason, so a view can tell "not offered" from
    // "offered but blocked".
    e.canTransfer = !isPersonal() && record.type == YFinanceRecordType::income;
    // The demo shows its projects as cloud ones, but a transfer is the cloud's to make.
    if (e.canTransfer && !reachesCloud(finance_.get()))
        e.transferBlocked = transferNeedsCloudMessage();
    return e;
}

FinanceRecordEntry FinanceBoardScreen::paymentEntry(const YSubscriptionPaymentOccurrence& occurrence,
                                                    const QString& name) const
{
    // A payment is shown as an expense row, with isPayment set to tell it from a record. It is
    // given no transfer or selection state.
    FinanceRecordEntry e;
    e.rowId = u"subscription-"_s + upperId(occurrence.id);
    e.id = viewIdText(occurrence.id);
    e.isPayment = true;
    e.type = typeWord(YFinanceRecordType::expense);
    e.day = occurrence.dueOn;
    e.title = name;
    e.detail = u"Subscription payment"_s;
    e.amountText = MoneyFormat::displayMinor(occurrence.amountMinor < 0 ? -occurrence.amountMinor : occurrence.amountMinor,
                                             occurrence.currency, MoneyFormatSign::minus);
    e.status = wireString(occurrence.status);
    // Whatever the status, a payment that is not yet paid can be paid.
    e.canPay = occurrence.status != YSubscriptionPaymentOccurrenceStatus::paid;
    return e;
}

FinanceBoardScreen::Inputs FinanceBoardScreen::inputs() const
{
    Inputs in;
    in.now = currentMonthKey();
    // A record whose payment was set back from paid counts nowhere, as the subscriptions say.
    in.records = countedFinanceRecords(board_->records(), subscriptionsModel_->allOccurrences());
    // Takes the month read above instead of asking for today again, so both answers rest on the
    // same day.
    in.displayable = FinanceBoardLists::displayableOccurrences(subscriptionsModel_->allOccurrences(), in.now);
    in.nameOf = [this](const QUuid& id) { return subscriptionsModel_->subscriptionName(id); };
    return in;
}

// A board change that leaves the records and the edited one as they were (a draft keystroke) derives nothing.
void FinanceBoardScreen::boardChanged()
{
    // The revision goes up when the records are replaced, so comparing one number stands in for
    // comparing the lists.
    if (board_->recordsRevision() == seenRecordsRevision_ && board_->editingRecordId() == seenEditingRecordId_)
        return;
    refresh();
}

void FinanceBoardScreen::refresh()
{
    // Noted first, whoever called: a later board signal with the same revision and edited id then
    // finds nothing new and does not derive again.
    seenRecordsRevision_ = board_->recordsRevision();
    seenEditingRecordId_ = board_->editingRecordId();
    const Inputs in = inputs();
    // Both currencies are settled, even for the hidden section, because the month detail may use
    // either and showSection() derives without choosing one.
    incomeCurrency_ = FinanceBoardLists::sectionCurrency(in.records, YFinanceRecordType::income, preferredCurrency_);
    expenseCurrency_ = FinanceBoardLists::sectionCurrency(in.records, YFinanceRecordType::expense, preferredCurrency_);
    // Only the shown section derives; the other one does when it is shown.
    incomeStale_ = expensesStale_ = true;
    if (section_ == FinanceSection::income)
        deriveIncome(in);
    else if (section_ == FinanceSection::expenses)
        deriveExpenses(in);
    // Derived whatever section is shown, since the detail has its own type and month.
    deriveMonthDetail(in);
    Q_EMIT listsChanged();
}

// Index of the first row of a page, with the page forced into range. If kPageSize were 20, 45 rows
// would make (45 + 19) / 20 = 3 pages, and page 7 would become page 2, starting at row 40. An
// empty list counts as one page and gives 0, which keeps the upper bound of the clamp from falling
// below the lower.
qsizetype FinanceBoardScreen::firstOfPage(qsizetype total, int page)
{
    const qsizetype pages = std::max<qsizetype>(1, (total + kPageSize - 1) / kPageSize);
    return std::clamp<qsizetype>(page, 0, pages - 1) * kPageSize;
}

void FinanceBoardScreen::deriveIncome(const Inputs& in)
{
    incomeStale_ = false;
    // The empty list keeps payments from adding choices to the income filter; deriveExpenses()
    // passes them.
    incomeOptions_ = FinanceBoardLists::filterOptions(in.records, YFinanceRecordType::income, {}, in.now);
    incomeSummaries_ =
        FinanceBoardLists::monthSummaries(in.records, in.displayable, YFinanceRecordType::income, incomeCurrency_, in.now);
    incomeStats_ = FinanceBoardLists::stats(in.records, in.displayable, YFinanceRecordType::income, incomeCurrency_,
                                            incomeFilter_, in.now, languageCode_);
    // statTiles() reads incomeStats_, so this has to come after its assignment.
    incomeStatTiles_.setItemsKeepingRows(statTiles(YFinanceRecordType::income), sameStatSlot);
    // The whole filtered list is kept and just one page of it becomes rows, so paging needs the
    // full size.
    incomeRecords_ = FinanceBoardLists::filteredRecords(in.records, YFinanceRecordType::income, incomeFilter_, in.now);

    QList<FinanceRecordEntry> rows;
    const FinancePaymentRecordTitles titles(subscriptionsModel_->allOccurrences(), languageCode_);
    const qsizetype first = firstOfPage(incomeRecords_.size(), incomePage_);
    // The end is cut to the list: with 45 records and a page size of 20, the page starting at 40
    // yields rows 40 to 44. An empty list yields none.
    for (qsizetype i = first; i < std::min(first + kPageSize, incomeRecords_.size()); ++i)
        rows.append(recordEntry(incomeRecords_.at(i), titles));
    incomeRows_.setItemsKeepingRows(std::move(rows), sameRecordRow);
}

void FinanceBoardScreen::deriveExpenses(const Inputs& in)
{
    expensesStale_ = false;
    expenseOptions_ = FinanceBoardLists::filterOptions(in.records, YFinanceRecordType::expense, in.displayable, in.now);
    expenseSummaries_ = FinanceBoardLists::monthSummaries(in.records, in.displayable, YFinanceRecordType::expense,
                                                          expenseCurrency_, in.now);
    expenseStats_ = FinanceBoardLists::stats(in.records, in.displayable, YFinanceRecordType::expense, expenseCurrency_,
                                             expenseFilter_, in.now, languageCode_);
    expenseStatTiles_.setItemsKeepingRows(statTiles(YFinanceRecordType::expense), sameStatSlot);

    // The same filter and month go to records and payments, so both halves of the timeline cover
    // one period.
    const QList<YFinanceRecord> expenses =
        FinanceBoardLists::filteredRecords(in.records, YFinanceRecordType::expense, expenseFilter_, in.now);
    const QList<YSubscriptionPaymentOccurrence> payments =
        FinanceBoardLists::filteredOccurrences(in.displayable, expenseFilter_, in.now, in.nameOf);
    timeline_ = FinanceBoardLists::timeline(expenses, payments, in.nameOf);
    timelinePaymentCount_ = int(payments.size());
    // What is not a payment is a record: 12 entries with 5 payments leave 7. This holds as long as
    // timeline() makes one entry for each payment it is given.
    timelineRecordCount_ = int(timeline_.size()) - timelinePaymentCount_;

    QList<FinanceRecordEntry> rows;
    const FinancePaymentRecordTitles titles(subscriptionsModel_->allOccurrences(), languageCode_);
    const qsizetype first = firstOfPage(timeline_.size(), expensePage_);
    for (qsizetype i = first; i < std::min(first + kPageSize, timeline_.size()); ++i) {
        const FinanceTimelineEntry& entry = timeline_.at(i);
        // The record decides which kind of row is built. The occurrence is dereferenced without a
        // check when there is no record, so an entry must hold one of the two.
        rows.append(entry.record ? recordEntry(*entry.record, titles) : paymentEntry(*entry.occurrence, entry.title));
    }
    timelineRows_.setItemsKeepingRows(std::move(rows), sameRecordRow);
}

void FinanceBoardScreen::deriveMonthDetail(const Inputs& in)
{
    const QList<YFinanceRecord>& records = in.records;
    const QString& now = in.now;
    const FinanceBoardLists::NameOf& nameOf = in.nameOf;
    QList<FinanceMonthLine> incomeLines;
    QList<FinanceMonthLine> expenseLines;
    QList<FinanceMonthLine> paymentLines;
    // Totals and texts are cleared before the check for an open month, so closing the detail
    // leaves none of the earlier month's figures.
    monthDetailTotals_ = {};
    monthDetailIncome_.clear();
    monthDetailSpending_.clear();
    monthDetailRecurring_.clear();
    if (!monthDetailKey_.isEmpty()) {
        // Every currency is listed; the totals take the rail's one only.
        const FinanceRecordListFilter month = FinanceRecordListFilter::month(monthDetailKey_);
        const QList<YFinanceRecord> incomes = FinanceBoardLists::filteredRecords(records, YFinanceRecordType::income, month, now);
        const QList<YFinanceRecord> spent = FinanceBoardLists::filteredRecords(records, YFinanceRecordType::expense, month, now);
        // Starts from all occurrences and not from in.displayable, so the rule that limits the
        // expense timeline does not limit this month's payments.
        const QList<YSubscriptionPaymentOccurrence> due =
            FinanceBoardLists::monthOccurrences(subscriptionsModel_->allOccurrences(), monthDetailKey_, nameOf);
        for (const YFinanceRecord& r : incomes)
            incomeLines.append(FinanceMonthDetail::recordLine(r));
        for (const YFinanceRecord& r : spent)
            expenseLines.append(FinanceMonthDetail::recordLine(r));
        for (const YSubscriptionPaymentOccurrence& o : due)
            paymentLines.append(FinanceMonthDetail::occurrenceLine(o, nameOf(o.subscriptionId), languageCode_));
        const QString currency = monthDetailCurrency();
        monthDetailTotals_ = FinanceMonthDetail::totals(currency, incomes, spent, due);
        monthDetailIncome_ = MoneyFormat::displayMinor(monthDetailTotals_.income, currency, MoneyFormatSign::none);
        monthDetailSpending_ = MoneyFormat::displayMinor(monthDetailTotals_.spending, currency, MoneyFormatSign::none);
        monthDetailRecurring_ = MoneyFormat::displayMinor(monthDetailTotals_.recurring, currency, MoneyFormatSign::none);
    }
    // Rows are matched by id. The three lists are set outside the check above, so a closed detail
    // hands over empty lists and its rows go away.
    auto sameRow = [](const FinanceMonthLine& a, const FinanceMonthLine& b) { return a.rowId == b.rowId; };
    monthIncomeLines_.setItemsKeepingRows(std::move(incomeLines), sameRow);
    monthExpenseLines_.setItemsKeepingRows(std::move(expenseLines), sameRow);
    monthPaymentLines_.setItemsKeepingRows(std::move(paymentLines), sameRow);
}

} // namespace yorvane
