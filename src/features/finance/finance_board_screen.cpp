#include "features/finance/finance_board_screen.h"

#include "core/days.h"
#include "core/file_io.h"
#include "features/finance/finance_date_helper.h"
#include "features/kit/chosen_file.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcFinanceScreen, "yorvane.finance")

QString currentMonthKey() { return days::monthKey(personToday()); }

QString upperId(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

QString typeWord(YFinanceRecordType type) { return wireString(type); }

QVariantMap tile(const QString& title, const QString& value, const QString& symbol, const QString& tint)
{
    return {{u"title"_s, title}, {u"value"_s, value}, {u"symbol"_s, symbol}, {u"tint"_s, tint}};
}

} // namespace

QString FinanceBoardScreen::exportedMessage()
{
    return u"Finance data exported as a JSON file."_s;
}


FinanceBoardScreen::FinanceBoardScreen(QObject* parent)
    : QObject(parent)
    , board_(new FinanceBoardModel(this))
    , subscriptionsModel_(new SubscriptionBoardModel(this))
    , overview_(new FinanceOverviewBoardModel(FinanceContext::personal(), nullptr, this))
    , startMonthKey_(currentMonthKey())
    , incomeFilter_(FinanceRecordListFilter::month(startMonthKey_))
    , expenseFilter_(FinanceRecordListFilter::month(startMonthKey_))
{
    wire();
    refresh();
}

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

FinanceBoardScreen::~FinanceBoardScreen() = default;

void FinanceBoardScreen::wire()
{
    connect(board_, &FinanceBoardModel::changed, this, &FinanceBoardScreen::refresh);
    connect(subscriptionsModel_, &SubscriptionBoardModel::rowsChanged, this, &FinanceBoardScreen::refresh);
    connect(subscriptionsModel_, &SubscriptionBoardModel::isLoadingChanged, this, &FinanceBoardScreen::refresh);
    connect(overview_, &FinanceOverviewBoardModel::changed, this, &FinanceBoardScreen::changed);
    // The overview's figures stand on what the store holds: each change made here reads them again, once.
    auto reloadOverview = [this] {
        if (started_)
            overview_->load();
    };
    connect(board_, &FinanceBoardModel::stored, this, reloadOverview);
    connect(board_, &FinanceBoardModel::importReported, this, [this] {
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
    if (handle == handle_)
        return;
    handle_ = handle;
    finance_ = handle.area<FinanceStore>();
    board_->setStore(handle);
    subscriptionsModel_->setStore(handle);
    setContext(context_);
    Q_EMIT storeChanged();
}

QString FinanceBoardScreen::projectIdText() const { return viewIdText(context_.projectId()); }

void FinanceBoardScreen::setProjectIdText(const QString& projectId)
{
    FinanceContext context = FinanceContext::personal();
    if (!projectId.isEmpty()) {
        const std::optional<QUuid> id = idFromView(projectId);
        if (!id)
            return;
        context = FinanceContext::project(*id);
    }
    if (context == context_)
        return;
    board_->setProjectIdText(projectId);
    subscriptionsModel_->setProjectIdText(projectId);
    setContext(context);
    Q_EMIT storeChanged();
}

void FinanceBoardScreen::setContext(const FinanceContext& context)
{
    context_ = context;
    // The overview model is fixed to one context and store: a new one for a new pair.
    delete overview_;
    overview_ = new FinanceOverviewBoardModel(context_, finance_, this);
    connect(overview_, &FinanceOverviewBoardModel::changed, this, &FinanceBoardScreen::changed);
    if (!visibleSections().contains(section_))
        section_ = FinanceSection::overview;
    refresh();
}

void FinanceBoardScreen::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    board_->setProperty("languageCode", code);
    refresh();
}

QList<FinanceSection> FinanceBoardScreen::visibleSections() const
{
    QList<FinanceSection> out{FinanceSection::overview,     FinanceSection::income,      FinanceSection::expenses,
                              FinanceSection::subscriptions, FinanceSection::investments, FinanceSection::priceHistory};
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

void FinanceBoardScreen::setSectionText(const QString& section)
{
    if (const std::optional<FinanceSection> parsed = fromWireString<FinanceSection>(section))
        showSection(*parsed);
}

const QList<FinanceRecordListFilter>& FinanceBoardScreen::filterOptions(YFinanceRecordType type) const
{
    return type == YFinanceRecordType::income ? incomeOptions_ : expenseOptions_;
}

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

QVariantList FinanceBoardScreen::statTiles(YFinanceRecordType type) const
{
    const FinanceRecordStats& s = stats(type);
    const bool income = type == YFinanceRecordType::income;
    const QString currency = income ? incomeCurrency_ : expenseCurrency_;
    const FinanceRecordListFilter& filter = income ? incomeFilter_ : expenseFilter_;
    return {
        tile(filter.statsTitle(type, languageCode_, preferences_),
             MoneyFormat::displayMinor(s.amountMinor, currency, MoneyFormatSign::none), income ? u"arrow.down.left.circle"_s : u"cart"_s,
             income ? u"income"_s : u"expense"_s),
        tile(s.comparisonTitle, MoneyFormat::displayMinor(s.comparisonAmountMinor, currency, MoneyFormatSign::none),
             u"calendar"_s, u"neutral"_s),
        tile(AppLocalization::localized(income ? u"Selected Records"_s : u"Selected Events"_s, languageCode_),
             QString::number(s.count), u"list.bullet.rectangle"_s, u"accent"_s),
    };
}

// ---- Loading ----

void FinanceBoardScreen::start()
{
    qCInfo(lcFinanceScreen) << "Finance view task started section=" << wireString(section_);
    if (!visibleSections().contains(section_))
        section_ = FinanceSection::overview;
    started_ = true;
    board_->applyPreferredCurrencyIfEmpty(preferredCurrency_);
    subscriptionsModel_->applyPreferredCurrencyIfEmpty(preferredCurrency_);
    QElapsedTimer timer;
    timer.start();
    overview_->load();
    qCInfo(lcFinanceScreen) << "Finance overview initial load requested durationMs=" << timer.elapsed();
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
        loadRecordsIfNeeded(wireString(section_), [this] { subscriptionsModel_->loadDetailsIfNeeded(); });
        break;
    case FinanceSection::subscriptions:
        subscriptionsModel_->loadDetailsIfNeeded();
        break;
    case FinanceSection::investments:
    case FinanceSection::priceHistory:
        break;
    }
    refresh();
}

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
    case FinanceSection::priceHistory:
        break;
    }
    Q_EMIT changed();
}

void FinanceBoardScreen::loadRecordsIfNeeded(const QString& reason, std::function<void()> then)
{
    qCInfo(lcFinanceScreen) << "Finance records lazy load requested reason=" << reason;
    auto finish = [this, reason, then] {
        reconcileFilters();
        qCInfo(lcFinanceScreen) << "Finance records lazy load finished reason=" << reason;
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

void FinanceBoardScreen::retryOverview() { overview_->load(); }

// ---- Filters and pages ----

void FinanceBoardScreen::chooseFilter(YFinanceRecordType type, const FinanceRecordListFilter& filter)
{
    if (type == YFinanceRecordType::income) {
        incomeFilter_ = filter;
        incomePage_ = 0;
    } else {
        expenseFilter_ = filter;
        expensePage_ = 0;
    }
    refresh();
}

void FinanceBoardScreen::chooseFilter(const QString& type, int index)
{
    const auto parsed = fromWireString<YFinanceRecordType>(type);
    if (!parsed)
        return;
    const QList<FinanceRecordListFilter>& options = filterOptions(*parsed);
    if (index < 0 || index >= options.size())
        return;
    chooseFilter(*parsed, options.at(index));
}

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
    reloadAfterPayments_ = true;
    subscriptionsModel_->setOccurrenceStatus(occurrenceId, status);
    // Refused at once (nothing went busy): the records are read all the same.
    if (reloadAfterPayments_ && subscriptionsModel_->busySubscriptionIdTexts().isEmpty()) {
        reloadAfterPayments_ = false;
        board_->load();
    }
}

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
    if (!parsed || !days::parseMonthKey(monthKey))
        return;
    monthDetailType_ = *parsed;
    monthDetailKey_ = monthKey;
    loadRecordsIfNeeded(u"month-detail"_s, [this] { subscriptionsModel_->loadDetailsIfNeeded(); });
    refresh();
}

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

QString FinanceBoardScreen::monthDetailCurrency() const
{
    return (monthDetailType_ == YFinanceRecordType::income ? incomeCurrency_ : expenseCurrency_).toUpper();
}

// ---- Export and import ----

QString FinanceBoardScreen::exportFileName() const
{
    QString scope = u"personal"_s;
    if (const std::optional<QUuid> id = context_.projectId())
        scope = u"project-"_s + upperId(*id).left(8).toLower();
    return u"yorvane-"_s + scope + u"-finance-"_s + wireString(section_) + u"-export.json"_s;
}

void FinanceBoardScreen::exportTo(const QUrl& file)
{
    const FinanceSectionActions actions = FinanceSections::actions(section_);
    const QString path = chosenFilePath(file);
    if (!actions.hasExport || exporting_ || path.isEmpty() || !finance_ || !exportAvailable())
        return;
    exporting_ = true;
    Q_EMIT changed();
    runAsync(
        this,
        [store = finance_, context = context_, path] {
            writeFileAtomically(path, store->exportFinanceJSON(context));
            return true;
        },
        [this](bool) {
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

void FinanceBoardScreen::importFrom(const QUrl& file, const QString& target)
{
    const std::optional<FinanceImportTarget> parsed = fromWireString<FinanceImportTarget>(target);
    const QString path = chosenFilePath(file);
    if (!parsed || path.isEmpty())
        return;
    runAsync(
        this, [path] { return readUtf8File(path, kMaxImportBytes); },
        [this, target = *parsed](const QString& csv) {
            if (target == FinanceImportTarget::subscriptions)
                subscriptionsModel_->importSubscriptionsCSV(csv);
            else
                board_->importRecordsCSV(csv);
        },
        [this, target = *parsed](const QString& message) {
            if (target == FinanceImportTarget::subscriptions)
                subscriptionsModel_->reportImportFailure(message);
            else
                board_->reportImportFailure(message);
        });
}

FinanceImportReport FinanceBoardScreen::importReport() const
{
    const std::optional<FinanceImportOutcome>& outcome =
        subscriptionsImportedLast_ ? subscriptionsModel_->importOutcome() : board_->importOutcome();
    return outcome ? FinanceImportReport::of(*outcome, languageCode_) : FinanceImportReport{};
}

void FinanceBoardScreen::dismissImportReport()
{
    board_->dismissImportOutcome();
    subscriptionsModel_->dismissImportOutcome();
}

// ---- Derived state ----

FinanceRecordEntry FinanceBoardScreen::recordEntry(const YFinanceRecord& record) const
{
    FinanceRecordEntry e;
    e.rowId = u"manual-"_s + upperId(record.id);
    e.id = viewIdText(record.id);
    e.type = typeWord(record.type);
    e.day = record.occurredOn;
    e.title = record.title;
    e.detail = record.notes.value_or(QString());
    e.amountText = MoneyFormat::displayMinor(
        record.amountMinor < 0 ? -record.amountMinor : record.amountMinor, record.currency,
        record.type == YFinanceRecordType::income ? MoneyFormatSign::plus : MoneyFormatSign::minus);
    e.selected = board_->editingRecordId() == record.id;
    e.canTransfer = !isPersonal() && record.type == YFinanceRecordType::income;
    return e;
}

FinanceRecordEntry FinanceBoardScreen::paymentEntry(const YSubscriptionPaymentOccurrence& occurrence,
                                                    const QString& name) const
{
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
    e.canPay = occurrence.status != YSubscriptionPaymentOccurrenceStatus::paid;
    return e;
}

void FinanceBoardScreen::refresh()
{
    const QString now = currentMonthKey();
    // A record whose payment was set back from paid counts nowhere, as the subscriptions say.
    const QList<YFinanceRecord> records =
        countedFinanceRecords(board_->records(), subscriptionsModel_->allOccurrences());
    const QList<YSubscriptionPaymentOccurrence> displayable =
        FinanceBoardLists::displayableOccurrences(subscriptionsModel_->allOccurrences(), now);
    const FinanceBoardLists::NameOf nameOf = [this](const QUuid& id) { return subscriptionsModel_->subscriptionName(id); };

    incomeOptions_ = FinanceBoardLists::filterOptions(records, YFinanceRecordType::income, {}, now);
    expenseOptions_ = FinanceBoardLists::filterOptions(records, YFinanceRecordType::expense, displayable, now);
    incomeCurrency_ = FinanceBoardLists::sectionCurrency(records, YFinanceRecordType::income, preferredCurrency_);
    expenseCurrency_ = FinanceBoardLists::sectionCurrency(records, YFinanceRecordType::expense, preferredCurrency_);
    incomeSummaries_ =
        FinanceBoardLists::monthSummaries(records, displayable, YFinanceRecordType::income, incomeCurrency_, now);
    expenseSummaries_ =
        FinanceBoardLists::monthSummaries(records, displayable, YFinanceRecordType::expense, expenseCurrency_, now);
    incomeStats_ = FinanceBoardLists::stats(records, displayable, YFinanceRecordType::income, incomeCurrency_,
                                            incomeFilter_, now, languageCode_);
    expenseStats_ = FinanceBoardLists::stats(records, displayable, YFinanceRecordType::expense, expenseCurrency_,
                                             expenseFilter_, now, languageCode_);

    incomeRecords_ = FinanceBoardLists::filteredRecords(records, YFinanceRecordType::income, incomeFilter_, now);
    const QList<YFinanceRecord> expenses =
        FinanceBoardLists::filteredRecords(records, YFinanceRecordType::expense, expenseFilter_, now);
    const QList<YSubscriptionPaymentOccurrence> payments =
        FinanceBoardLists::filteredOccurrences(displayable, expenseFilter_, now, nameOf);
    timeline_ = FinanceBoardLists::timeline(expenses, payments, nameOf);
    timelinePaymentCount_ = int(payments.size());
    timelineRecordCount_ = int(timeline_.size()) - timelinePaymentCount_;

    auto pageOf = [](qsizetype total, int page) {
        const qsizetype pages = std::max<qsizetype>(1, (total + kPageSize - 1) / kPageSize);
        return std::clamp<qsizetype>(page, 0, pages - 1);
    };
    QList<FinanceRecordEntry> incomeRows;
    const qsizetype incomeFirst = pageOf(incomeRecords_.size(), incomePage_) * kPageSize;
    for (qsizetype i = incomeFirst; i < std::min(incomeFirst + kPageSize, incomeRecords_.size()); ++i)
        incomeRows.append(recordEntry(incomeRecords_.at(i)));
    incomeRows_.setItemsKeepingRows(std::move(incomeRows), [](const auto& a, const auto& b) { return a.rowId == b.rowId; });

    QList<FinanceRecordEntry> timelineRows;
    const qsizetype timelineFirst = pageOf(timeline_.size(), expensePage_) * kPageSize;
    for (qsizetype i = timelineFirst; i < std::min(timelineFirst + kPageSize, timeline_.size()); ++i) {
        const FinanceTimelineEntry& entry = timeline_.at(i);
        timelineRows.append(entry.record ? recordEntry(*entry.record) : paymentEntry(*entry.occurrence, entry.title));
    }
    timelineRows_.setItemsKeepingRows(std::move(timelineRows), [](const auto& a, const auto& b) { return a.rowId == b.rowId; });

    QList<FinanceMonthLine> incomeLines;
    QList<FinanceMonthLine> expenseLines;
    QList<FinanceMonthLine> paymentLines;
    monthDetailTotals_ = {};
    monthDetailIncome_.clear();
    monthDetailSpending_.clear();
    monthDetailRecurring_.clear();
    if (!monthDetailKey_.isEmpty()) {
        // Every currency is listed; the totals take the rail's one only.
        const FinanceRecordListFilter month = FinanceRecordListFilter::month(monthDetailKey_);
        const QList<YFinanceRecord> incomes = FinanceBoardLists::filteredRecords(records, YFinanceRecordType::income, month, now);
        const QList<YFinanceRecord> spent = FinanceBoardLists::filteredRecords(records, YFinanceRecordType::expense, month, now);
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
    auto sameRow = [](const FinanceMonthLine& a, const FinanceMonthLine& b) { return a.rowId == b.rowId; };
    monthIncomeLines_.setItemsKeepingRows(std::move(incomeLines), sameRow);
    monthExpenseLines_.setItemsKeepingRows(std::move(expenseLines), sameRow);
    monthPaymentLines_.setItemsKeepingRows(std::move(paymentLines), sameRow);
    Q_EMIT changed();
}

} // namespace yorvane
