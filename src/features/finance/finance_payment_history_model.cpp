/*
 * Turns filter changes into store requests and the store's reply into what the payment history
 * views show. A filter setter changes its field and ends in load(), or in publish() when the held
 * reply is enough. load() publishes the loading state, asks the store off to the side, and its
 * callbacks publish again with the reply or the error. publish() is the one place that derives
 * rows, count and months from the reply and the picked month, so a field it reads must be set
 * before it is called. Header texts and totals are worked out from the same state when read.
 */
#include "features/finance/finance_payment_history_model.h"

#include "core/days.h"
#include "features/finance/finance_date_helper.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcPaymentHistory, "yorvane.finance.history")

// The Gregorian year of today, whatever calendar the person reads dates in.
int currentYear() { return personToday().year(); }

// Formats the size of an amount and drops its sign: -1250 and 1250 minor units give the same text.
// A caller for whom the sign matters has to add it, as netText() does.
QString money(qint64 amountMinor, const QString& currency)
{
    const qint64 magnitude = amountMinor < 0 ? -amountMinor : amountMinor;
    return MoneyFormat::displayMinor(magnitude, currency, MoneyFormatSign::none);
}

} // namespace

FinancePaymentHistoryModel::FinancePaymentHistoryModel(QObject* parent)
    : QObject(parent)
    , selectedYear_(currentYear())
{
    // Single shot, so a pause in typing leads to one load(). Starting a running timer begins its
    // delay anew: keystrokes at 0, 100 and 200 ms load once, at about 420 ms.
    searchTimer_.setSingleShot(true);
    searchTimer_.setInterval(kSearchDelayMs);
    connect(&searchTimer_, &QTimer::timeout, this, &FinancePaymentHistoryModel::load);
}

FinancePaymentHistoryModel::FinancePaymentHistoryModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                                                       QObject* parent)
    : FinancePaymentHistoryModel(parent)
{
    context_ = context;
    finance_ = std::move(finance);
}

// Asks a request still running to stop, since nobody is left to show its answer.
FinancePaymentHistoryModel::~FinancePaymentHistoryModel() { token_.cancel(); }

// ---- Plumbing ----

void FinancePaymentHistoryModel::setStore(const DataStoreHandle& handle)
{
    // Assigning the same handle again is not a change, so a binding that repeats its value emits
    // nothing. A new handle is only taken over here; the next load() reads from it.
    if (handle == handle_)
        return;
    handle_ = handle;
    finance_ = handle.area<FinanceStore>();
    Q_EMIT storeChanged();
}

QString FinancePaymentHistoryModel::projectIdText() const { return viewIdText(context_.projectId()); }

void FinancePaymentHistoryModel::setProjectIdText(const QString& projectId)
{
    // An empty id keeps this personal context. Text that is not a UUID returns early, before
    // context_ is touched, so the model stays on the context it had and does not fall back to
    // personal finance.
    FinanceContext context = FinanceContext::personal();
    if (!projectId.isEmpty()) {
        const std::optional<QUuid> id = idFromView(projectId);
        if (!id) {
            qCWarning(lcPaymentHistory) << "The payment history was given a project id that is not a UUID:" << projectId;
            return;
        }
        context = FinanceContext::project(*id);
    }
    if (context == context_)
        return;
    context_ = context;
    Q_EMIT storeChanged();
}

void FinancePaymentHistoryModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    publish();
}

void FinancePaymentHistoryModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    // Compared before preferences_ is overwritten, as the old currencies are gone afterwards.
    // Other preferences, such as those behind dates, only need the held reply formatted again,
    // which publish() does.
    const bool currenciesChanged = preferences.priceHistoryCurrencies() != preferences_.priceHistoryCurrencies();
    preferences_ = preferences;
    if (currenciesChanged && asked_)
        load();
    else
        publish();
}

void FinancePaymentHistoryModel::setStoredOnThisComputer(bool stored)
{
    if (stored == storedOnThisComputer_)
        return;
    storedOnThisComputer_ = stored;
    publish();
}

QString FinancePaymentHistoryModel::emptyTitle() const
{
    // The demo workspace shows its projects as cloud projects, but the history is worked out in the cloud.
    if (!reachesCloud(finance_.get()))
        return u"Payment history needs a Yorvane Cloud account"_s;
    return storedOnThisComputer_ ? u"Payment history is kept in the cloud"_s : u"No payments found"_s;
}

QString FinancePaymentHistoryModel::emptyMessage() const
{
    if (!reachesCloud(finance_.get()))
        return u"The demo keeps its data on this computer. Its income and expenses are in their own sections."_s;
    return storedOnThisComputer_
        ? u"This project is stored on this computer. Its income and expenses are in their own sections."_s
        : u"Try another period, type or search term."_s;
}

QString FinancePaymentHistoryModel::localeId() const { return FinanceDateHelper::localeId(languageCode_, preferences_); }

// ---- Loading ----

void FinancePaymentHistoryModel::load()
{
    // A load from any cause already carries the latest search text, so a pending search timer
    // would only repeat the same request.
    searchTimer_.stop();
    if (!finance_)
        return;
    asked_ = true;
    // A request still running is for older filters: it stops where it can, and its answer is dropped.
    token_.cancel();
    // A cancelled token cannot serve the new request, so it gets one of its own. Cancelling may
    // come too late to stop an answer; the ticket taken next is what lets the callbacks recognise
    // and drop it.
    token_ = CancellationToken();
    const Generation::Ticket ticket = generation_.next();
    loading_ = true;
    errorMessage_.reset();
    // Shows the loading state at once. response_ is kept, so the earlier rows stay on view until
    // the answer arrives, and also if the request fails.
    publish();

    const QString trimmed = searchText_.trimmed();
    // A search of blanks alone counts as no search: "  rent " asks for "rent", "   " asks without
    // a query. searchText_ itself keeps what was typed.
    const std::optional<QString> query = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    const std::optional<qint64> year =
        period_ == YFinancePaymentHistoryPeriod::year ? std::optional<qint64>(selectedYear_) : std::nullopt;
    // The work captures copies of the filters and shares ownership of the store, so it reads no
    // member of the model while it runs, and later filter changes or a new store cannot alter a
    // request under way.
    runAsync(
        this, token_,
        [store = finance_, context = context_, period = period_, type = entryType_, query, year] {
            return store->loadFinancePaymentHistory(context, period, type, query, year);
        },
        [this, ticket](YFinancePaymentHistoryResponse reply) {
            if (!generation_.isCurrent(ticket))
                return;
            response_ = std::move(reply);
            // Has to come before publish(): a row in the new reply may have the id of an old one,
            // and the row model would then show the text formatted for the old one.
            rows_.forgetFormatted();
            loading_ = false;
            // Also before publish(), which narrows the rows to selectedMonth_.
            reconcileSelectedMonth();
            publish();
        },
        [this, ticket](const QString& message) {
            if (!generation_.isCurrent(ticket))
                return;
            errorMessage_ = FinancePaymentHistoryLists::friendlyErrorMessage(message);
            loading_ = false;
            publish();
        });
}

void FinancePaymentHistoryModel::loadIfNeeded()
{
    // After a failed first load there is still no reply, so showing the section again retries.
    // While a request runs, it does not start a second one.
    if (!response_ && !loading_)
        load();
}

// Drops the picked month when the new reply has no summary for it, which returns the list to all
// months. A refresh or a search thus keeps the month where it can: with "2024-03" picked, the pick
// survives if a summary of that month came back. Without a reply there is nothing to judge by, so
// the pick stays.
void FinancePaymentHistoryModel::reconcileSelectedMonth()
{
    if (!selectedMonth_ || !response_)
        return;
    const bool held = std::any_of(response_->monthSummaries.cbegin(), response_->monthSummaries.cend(),
                                  [&](const YFinancePaymentHistoryMonthSummary& s) { return s.month == *selectedMonth_; });
    if (!held)
        selectedMonth_.reset();
}

// ---- Filters ----

void FinancePaymentHistoryModel::setPeriod(YFinancePaymentHistoryPeriod period)
{
    if (period == period_)
        return;
    period_ = period;
    // Cleared before load(), whose first publish() already shows all months of the reply still
    // held.
    selectedMonth_.reset();
    load();
}

void FinancePaymentHistoryModel::setPeriodText(const QString& period)
{
    // Text that matches no period is ignored, and the current period stays.
    if (const std::optional<YFinancePaymentHistoryPeriod> value = fromWireString<YFinancePaymentHistoryPeriod>(period))
        setPeriod(*value);
}

void FinancePaymentHistoryModel::setEntryType(YFinancePaymentHistoryEntryType type)
{
    if (type == entryType_)
        return;
    entryType_ = type;
    selectedMonth_.reset();
    load();
}

void FinancePaymentHistoryModel::setEntryTypeText(const QString& type)
{
    if (const std::optional<YFinancePaymentHistoryEntryType> value = fromWireString<YFinancePaymentHistoryEntryType>(type))
        setEntryType(*value);
}

void FinancePaymentHistoryModel::setYear(int year)
{
    // Clamped before the comparison, so 1990 becomes 2000, and asking for 1980 next changes
    // nothing and sends no request.
    const int clamped = std::clamp(year, kMinimumYear, kMaximumYear);
    if (clamped == selectedYear_)
        return;
    selectedYear_ = clamped;
    selectedMonth_.reset();
    if (period_ == YFinancePaymentHistoryPeriod::year)
        load();
    else
        publish();
}

void FinancePaymentHistoryModel::updateSearchText(const QString& text)
{
    // The text is published at once so that the field shows it, while the request waits for the
    // timer. The picked month is left alone here; reconcileSelectedMonth() settles it when the
    // answer comes.
    searchText_ = text;
    searchTimer_.start();
    publish();
}

void FinancePaymentHistoryModel::selectMonth(const QString& month)
{
    // Empty text becomes no value, so that "all months" has one form and picking it twice is seen
    // as no change.
    const std::optional<QString> chosen = month.isEmpty() ? std::nullopt : std::optional<QString>(month);
    if (chosen == selectedMonth_)
        return;
    selectedMonth_ = chosen;
    publish();
}

void FinancePaymentHistoryModel::toggleMonthRail()
{
    railOpen_ = !railOpen_;
    publish();
}

// ---- Derived ----

void FinancePaymentHistoryModel::publish()
{
    // The order matters: the item count and the row model are fed from selectedRows_, and
    // changed() goes last because the views read these stored results as soon as it is emitted.
    selectedRows_ = FinancePaymentHistoryLists::selectedRows(response_, selectedMonth_);
    itemCount_ = FinancePaymentHistoryLists::itemCount(selectedRows_);
    months_ = FinancePaymentHistoryLists::monthEntries(FinancePaymentHistoryLists::visibleMonthSummaries(response_),
                                                       selectedMonth_, languageCode_, preferences_);
    rows_.setRows(selectedRows_, localeId(), languageCode_);
    Q_EMIT changed();
}

QList<FinancePaymentHistoryRowEntry> FinancePaymentHistoryModel::rowEntries() const
{
    // Goes through entryAt() for each row, so it formats the whole list and fills the row model's
    // cache.
    QList<FinancePaymentHistoryRowEntry> out;
    out.reserve(rows_.count());
    for (int row = 0; row < rows_.count(); ++row)
        out.append(rows_.entryAt(row));
    return out;
}

YFinancePaymentHistoryReferenceTotal FinancePaymentHistoryModel::selectedReferenceTotal() const
{
    return FinancePaymentHistoryLists::selectedReferenceTotal(response_, selectedMonth_);
}

QString FinancePaymentHistoryModel::rangeLabel() const
{
    return FinancePaymentHistoryLists::rangeLabel(response_, period_, selectedYear_, languageCode_, preferences_);
}

QString FinancePaymentHistoryModel::typeLabel() const
{
    // Prefers the type the reply was made for, so while a new type is loading the label still
    // describes the rows on view.
    return FinancePaymentHistoryLists::typeLabel(response_ ? response_->entryType : entryType_);
}

QString FinancePaymentHistoryModel::headerSubtitle() const
{
    if (!response_)
        return AppLocalization::localized(u"Search item, provider or note"_s, languageCode_);
    // Counts the whole reply, whatever month is picked; listSubtitle() is the one that follows the
    // month.
    const qsizetype count = response_->rows.size();
    return AppLocalization::localizedCount(count, u"%1 payment"_s, u"%1 payments"_s, languageCode_) + u" - "_s + AppLocalization::localized(rangeLabel(), languageCode_)
           + u" - "_s + AppLocalization::localized(typeLabel(), languageCode_);
}

QString FinancePaymentHistoryModel::listSubtitle() const
{
    const QString range = selectedMonth_ ? FinanceDateHelper::monthLabel(*selectedMonth_, FinanceMonthLabelStyle::long_,
                                                                        languageCode_, preferences_)
                                         : AppLocalization::localized(rangeLabel(), languageCode_);
    return range + u" - "_s + AppLocalization::localized(typeLabel(), languageCode_);
}

QString FinancePaymentHistoryModel::spendText() const
{
    const YFinancePaymentHistoryReferenceTotal t = selectedReferenceTotal();
    // Subscriptions are a separate part of the total, so spending adds both: 4000 and 1500 minor
    // units show as 5500.
    return money(t.expenseMinor + t.subscriptionMinor, primaryCurrency());
}

QString FinancePaymentHistoryModel::incomeText() const { return money(selectedReferenceTotal().incomeMinor, primaryCurrency()); }

QString FinancePaymentHistoryModel::netText() const
{
    const qint64 net = selectedReferenceTotal().netMinor;
    // money() drops the sign, so a minus is put in front here: a net of -1250 gives "-" and the
    // text for 1250.
    return (net < 0 ? u"-"_s : QString()) + money(net, primaryCurrency());
}

} // namespace yorvane
