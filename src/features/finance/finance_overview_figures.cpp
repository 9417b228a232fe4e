/*
 * Computes what a finance overview shows: tiles, top expenses, upcoming bills, recent expenses, a
 * monthly trend and the header text. compute() has two ways: without a store overview,
 * computeFromRecords() gathers sums per currency before the shown currency is known; with an
 * overview, or when the month keys are unusable, separate figure functions run one after another.
 * Both ways end in the same helpers, such as tilesOf(), rankTopItems() and finishTrend(), which
 * settle wording and bar scales. compute() reads the clock once, so its figures agree on the day.
 */
#include "features/finance/finance_overview_figures.h"

#include "features/finance/finance_payment_record_titles.h"

#include "core/days.h"
#include "core/decimal.h"
#include "features/finance/finance_currency_resolver.h"
#include "features/finance/finance_date_helper.h"
#include "features/finance/finance_draft_currency.h"
#include "features/finance/finance_overview_calculator.h"
#include "core/saturating.h"
#include "localization/app_localization.h"
#include "model/currency_code.h"
#include "model/finance/money_format.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::FinanceOverviewFigures {

namespace {

bool sameCurrency(const QString& a, const QString& b) { return a.toUpper() == b.toUpper(); }

// Adds with a stop at the ends of the 64-bit range instead of wrapping. A sum can overflow only
// when both values have the same sign, so the sign of b tells which end was passed: the maximum
// plus 1 stays the maximum.
qint64 clampedSum(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

// A difference overflows only when the signs differ, so the direction is the reverse of b: taking
// away a negative value runs past the maximum, a positive one past the minimum.
qint64 clampedDifference(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_sub_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

// The smallest 64-bit value has no positive counterpart and negating it would be undefined, so it
// gives the largest value, one less than its true size.
qint64 magnitude(qint64 v)
{
    if (v == std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::max();
    return v < 0 ? -v : v;
}

QString money(qint64 amountMinor, const QString& currency)
{
    return MoneyFormat::displayMinor(magnitude(amountMinor), currency, MoneyFormatSign::none);
}

QString tr(const QString& text, const QString& languageCode) { return AppLocalization::localized(text, languageCode); }

// The result points into the list passed in, so it holds only while that list lives unchanged.
// Without an entry for the currency it is null, which the callers read as zero.
const YFinanceCurrencyTotal* matchingTotal(const QList<YFinanceCurrencyTotal>& totals, const QString& currency)
{
    for (const YFinanceCurrencyTotal& t : totals)
        if (sameCurrency(t.currency, currency))
            return &t;
    return nullptr;
}

QString monthKeyOf(const FinanceMoment& moment) { return days::monthKey(moment.today); }

QString previousMonthKeyOf(const FinanceMoment& moment)
{
    return days::monthKey(days::addMonthsClamped(moment.today, -1));
}

// An overview is final once present: a currency missing from its totals means zero, and the local
// records are not searched. The month key is read only without an overview, so it may be empty
// with one. The two income functions below follow the same rule.
qint64 recordExpense(const FinanceOverviewInputs& in, const QString& currency, const QString& thisMonth)
{
    if (in.overview) {
        const YFinanceCurrencyTotal* t = matchingTotal(in.overview->currentMonth.totalsByCurrency, currency);
        return t ? t->expenseMinor : 0;
    }
    return FinanceOverviewCalculator::total(in.records, YFinanceRecordType::expense, currency, thisMonth);
}

qint64 currentIncomeIn(const FinanceOverviewInputs& in, const QString& currency, const QString& thisMonth)
{
    if (in.overview) {
        const YFinanceCurrencyTotal* t = matchingTotal(in.overview->currentMonth.totalsByCurrency, currency);
        return t ? t->incomeMinor : 0;
    }
    return FinanceOverviewCalculator::total(in.records, YFinanceRecordType::income, currency, thisMonth);
}

qint64 previousIncomeIn(const FinanceOverviewInputs& in, const QString& currency, const QString& previousMonth)
{
    if (in.overview) {
        const YFinanceCurrencyTotal* t = matchingTotal(in.overview->previousMonth.totalsByCurrency, currency);
        return t ? t->incomeMinor : 0;
    }
    return FinanceOverviewCalculator::total(in.records, YFinanceRecordType::income, currency, previousMonth);
}

// Records and subscriptions can be added because subscriptionExpense() leaves out payments that a
// record books. Passing thisMonth both as the month and as the current month brings in the run
// rates. The key must be real even with an overview, as payments are matched by month either way.
qint64 spendingIn(const FinanceOverviewInputs& in, const QString& currency, const QString& thisMonth)
{
    return clampedSum(recordExpense(in, currency, thisMonth),
                      FinanceOverviewCalculator::subscriptionExpense(in.occurrences, in.subscriptions,
                                                                     in.records, currency, thisMonth, thisMonth));
}

// A decimal text read whole as a number; anything else counts as zero.
Decimal decimalOrZero(const QString& text)
{
    return Decimal::fromString(text).value_or(Decimal(0));
}

QString trimmedTitle(const QString& title)
{
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? u"Untitled"_s : trimmed;
}

// Needs a maxAmount above zero, which the callers ensure by keeping it at 1 or more. On a track of
// 100, an amount of 250 out of 1000 gives 25; small amounts are lifted to the minimum so their bar
// stays visible.
double barWidth(qint64 amount, qint64 maxAmount, double track, double minimum)
{
    return std::max(double(amount) * track / double(maxAmount), minimum);
}

// The moment and the person's locale, made once for all the days and months a call places and prints.
struct DayContext : FinanceMoment {
    QString localeId;
};

// Taken once and handed down, so that a call running across midnight does not mix two days in its
// rows.
DayContext dayContextOf(const FinanceOverviewInputs& in)
{
    return {FinanceMoment::current(), FinanceDateHelper::localeId(in.languageCode, in.preferences)};
}

QString upcomingDetail(const QString& word, const QString& day, const DayContext& at)
{
    const std::optional<QString> relative = FinanceDateHelper::relativeDays(day, at.localeId, at);
    return relative ? word + u" · "_s + *relative : word;
}

QString statusWord(YSubscriptionPaymentOccurrenceStatus status)
{
    // The words are English source texts that upcomingOf() passes through tr(); the empty text
    // after the switch is for a value none of the cases names.
    switch (status) {
    case YSubscriptionPaymentOccurrenceStatus::pending:
        return u"Pending"_s;
    case YSubscriptionPaymentOccurrenceStatus::paid:
        return u"Paid"_s;
    case YSubscriptionPaymentOccurrenceStatus::skipped:
        return u"Skipped"_s;
    }
    return {};
}

QString intervalWord(YSubscriptionBillingInterval interval)
{
    switch (interval) {
    case YSubscriptionBillingInterval::weekly:
        return u"Weekly"_s;
    case YSubscriptionBillingInterval::monthly:
        return u"Monthly"_s;
    case YSubscriptionBillingInterval::yearly:
        return u"Yearly"_s;
    case YSubscriptionBillingInterval::custom:
        return u"Custom"_s;
    }
    return {};
}

} // namespace

QString currentMonthKey() { return monthKeyOf(FinanceMoment::current()); }

// Chooses from the overview's totals and expenses when there is one, else from the caller's totals
// and records. Subscriptions and payments are taken from the inputs in both cases.
QString primaryCurrency(const FinanceOverviewInputs& in)
{
    QList<YFinanceRecord> records;
    if (in.overview) {
        // An expense may be in both the top and the recent list; its id lets it through once, so
        // the resolver does not meet it twice.
        QSet<QUuid> seen;
        for (const QList<YFinanceRecord>* list : {&in.overview->topExpenses, &in.overview->recentExpenses})
            for (const YFinanceRecord& r : *list)
                if (!seen.contains(r.id)) {
                    seen.insert(r.id);
                    records.append(r);
                }
    } else {
        records = in.records;
    }
    const QList<YFinanceCurrencyTotal>& totals = in.overview ? in.overview->currentMonth.totalsByCurrency : in.totals;
    return FinanceCurrencyResolver::primaryCurrency(in.preferredCurrency, totals, records, in.subscriptionMonthlyTotals,
                                                    in.subscriptions, in.occurrences);
}

qint64 currentMonthIncome(const FinanceOverviewInputs& in, const QString& currency)
{
    return currentIncomeIn(in, currency, in.overview ? QString() : currentMonthKey());
}

qint64 previousMonthIncome(const FinanceOverviewInputs& in, const QString& currency)
{
    return previousIncomeIn(in, currency, in.overview ? QString() : previousMonthKeyOf(FinanceMoment::current()));
}

qint64 spending(const FinanceOverviewInputs& in, const QString& currency)
{
    return spendingIn(in, currency, currentMonthKey());
}

// Puts the minus in front of the whole formatted amount, so -1250 prints as a minus followed by
// the text for 1250.
QString signedMoney(qint64 amountMinor, const QString& currency)
{
    return amountMinor < 0 ? u"-"_s + money(amountMinor, currency) : money(amountMinor, currency);
}

QString deltaLabel(qint64 current, qint64 previous, const QString& currency, const QString& languageCode)
{
    // A percentage needs a positive base, so with nothing or less last month the label gives last
    // month's amount instead.
    if (previous <= 0)
        return tr(u"Last month: %1"_s, languageCode).arg(money(previous, currency));
    // Exact: a change of half a percent rounds away from zero, as people read it.
    const Decimal change = (Decimal(current) - Decimal(previous)) * Decimal(100);
    // From 1000 to 1250 the change is 250 × 100 = 25000, and divided by 1000 it gives 25, printed
    // as "+25%". Only the plus is added by hand, as a negative number prints its own minus.
    const Decimal percent = change.divide(Decimal(previous), 0, RoundingMode::HalfUp).value_or(Decimal(0));
    const QString number = percent.toFixedString(0, RoundingMode::HalfUp);
    const QString signedNumber = percent.isNegative() ? number : u"+"_s + number;
    return signedNumber + u"% "_s + tr(u"vs last month"_s, languageCode);
}

// Gives one decimal place and a sign in every case: 12.34 becomes "+12.3%" and -3.06 becomes
// "-3.1%".
QString percentLabel(double value)
{
    // The double's own digits, not its shortest form: 12.345 is stored just below and rounds down.
    const std::optional<Decimal> exact = Decimal::fromString(QString::number(value, 'f', 24));
    const Decimal rounded = exact.value_or(Decimal(0)).rounded(1, RoundingMode::HalfUp);
    const QString text = rounded.toFixedString(1, RoundingMode::HalfUp);
    // Tested after rounding, so that a value like -0.04 does not show as a negative zero.
    if (rounded.isZero())
        return u"+0.0%"_s;
    return (rounded.isNegative() ? text : u"+"_s + text) + u"%"_s;
}

// Counts the active subscriptions. Only when there are none and an overview exists does it count
// the distinct subscriptions among the upcoming payments, so two bills of one subscription count
// once.
int subscriptionCount(const FinanceOverviewInputs& in)
{
    const int active = int(std::count_if(in.subscriptions.cbegin(), in.subscriptions.cend(), [](const YSubscription& s) {
        return s.status == YSubscriptionStatus::active;
    }));
    if (active > 0 || !in.overview)
        return active;
    QSet<QUuid> ids;
    for (const YFinanceOverviewSubscriptionPayment& p : in.overview->upcomingSubscriptionPayments)
        ids.insert(p.subscriptionId);
    return int(ids.size());
}

namespace {

// Income and spending come in as finished numbers, so that both ways of compute() share the
// wording here. The result has three tiles, or five for a personal scope.
QList<FinanceOverviewTile> tilesOf(const FinanceOverviewInputs& in, const QString& currency, qint64 income,
                                   qint64 spent, qint64 previousIncome)
{
    const qint64 balance = clampedDifference(income, spent);
    const QString& lang = in.languageCode;

    QList<FinanceOverviewTile> out{
        {tr(u"Balance"_s, lang), signedMoney(balance, currency), u"chart.line.uptrend.xyaxis"_s,
         balance >= 0 ? u"success"_s : u"warning"_s, tr(u"Income - spending"_s, lang)},
        {tr(u"Spending"_s, lang), money(spent, currency), u"cart"_s, u"warning"_s,
         // What it counts, unlike the Expenses section's spending of the same month: a bill not paid yet counts
         // at its due amount or, without a payment this month, at its monthly rate.
         tr(u"Records + unpaid subscriptions"_s, lang)},
        {tr(u"Income"_s, lang), money(income, currency), u"arrow.down.left.circle"_s, u"success"_s,
         deltaLabel(income, previousIncome, currency, lang)},
    };
    if (!in.isPersonal)
        return out;

    // Savings and investments come from the overview alone. Without it their tiles stay in place
    // with a loading or unavailable text as value, so the number of tiles does not change when the
    // overview arrives.
    if (!in.overview) {
        const QString value = tr(in.isOverviewLoading ? u"Loading"_s : u"Unavailable"_s, lang);
        const QString unavailable = tr(u"Overview API unavailable"_s, lang);
        out.append({tr(u"Savings"_s, lang), value, u"tray.and.arrow.down"_s, u"textTertiary"_s,
                    in.isOverviewLoading ? tr(u"Loading the cloud overview"_s, lang) : unavailable});
        out.append({tr(u"Investments"_s, lang), value, u"chart.xyaxis.line"_s, u"success"_s,
                    in.isOverviewLoading ? tr(u"Manual portfolio"_s, lang) : unavailable});
        return out;
    }
    const YFinanceOverviewSavingsTotals& savings = in.overview->savings;
    const YFinanceInvestmentSummary& investments = in.overview->investments;
    // An amount text that cannot be read counts as zero here: savings then take the muted tone and
    // investments the success tone, because only a negative gain counts as losing.
    const bool hasSavings = decimalOrZero(savings.totalSavings) > Decimal(0);
    const bool losing = decimalOrZero(investments.unrealizedGainLoss).isNegative();
    const QString gain = FinanceDecimalInput::signedDisplayDecimal(investments.unrealizedGainLoss, currency);
    const QString investmentNote = investments.unrealizedGainLossPercent
                                       ? gain + u" · "_s + percentLabel(*investments.unrealizedGainLossPercent)
                                       : gain + u" "_s + tr(u"unrealized"_s, lang);
    out.append({tr(u"Savings"_s, lang), FinanceDecimalInput::displayDecimal(savings.totalSavings, currency),
                u"tray.and.arrow.down"_s, hasSavings ? u"success"_s : u"textTertiary"_s,
                tr(u"Cash"_s, lang) + u" "_s + FinanceDecimalInput::displayDecimal(savings.cashSavingsTotal, currency)
                    + u" · "_s + tr(u"Invested"_s, lang) + u" "_s
                    + FinanceDecimalInput::displayDecimal(savings.investmentSavingsTotal, currency)});
    out.append({tr(u"Investments"_s, lang), FinanceDecimalInput::displayDecimal(investments.totalCurrentValue, currency),
                u"chart.xyaxis.line"_s, losing ? u"warning"_s : u"success"_s, investmentNote});
    return out;
}

} // namespace

QList<FinanceOverviewTile> tiles(const FinanceOverviewInputs& in)
{
    const FinanceMoment moment = FinanceMoment::current();
    // With an overview only spendingIn() reads a month key, so the income keys are left empty
    // then. The real keys come from the one moment, so they stay neighbours even at the turn of a
    // month.
    const QString thisMonth = in.overview ? QString() : monthKeyOf(moment);
    const QString currency = primaryCurrency(in);
    return tilesOf(in, currency, currentIncomeIn(in, currency, thisMonth), spendingIn(in, currency, monthKeyOf(moment)),
                   previousIncomeIn(in, currency, in.overview ? QString() : previousMonthKeyOf(moment)));
}

namespace {

// Ranks, amounts and bars of the items in the order given, the first five of them.
void rankTopItems(QList<FinanceTopItem>& items, const QString& currency)
{
    if (items.size() > 5)
        items.resize(5);
    // The largest is searched, not taken from the first item, since items from an overview keep
    // the store's order. Starting at 1 keeps the division in barWidth() defined when no amount is
    // positive.
    qint64 maxAmount = 1;
    for (const FinanceTopItem& item : items)
        maxAmount = std::max(maxAmount, item.amountMinor);
    // Amounts of 4000 and 1000 give the first item the full track and the second a quarter of it,
    // unless the minimum is longer.
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i].rank = int(i + 1);
        items[i].amountText = money(items[i].amountMinor, currency);
        items[i].barWidth = barWidth(items[i].amountMinor, maxAmount, kTopItemTrack, kTopItemMinimum);
    }
}

// Largest sum first; equal sums keep the order in which their titles first came.
void sortBySum(QList<FinanceTopItem>& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const FinanceTopItem& a, const FinanceTopItem& b) { return a.amountMinor > b.amountMinor; });
}

} // namespace

// With top expenses in the overview, their order is kept and other currencies are passed over, so
// fewer than five may remain, even none. Otherwise the records are grouped by trimmed title,
// whatever their month, then summed and sorted.
QList<FinanceTopItem> topExpenses(const FinanceOverviewInputs& in, const QString& currency)
{
    QList<FinanceTopItem> items;
    const FinancePaymentRecordTitles titles(in.occurrences, in.languageCode);
    if (in.overview && !in.overview->topExpenses.isEmpty()) {
        for (const YFinanceRecord& r : in.overview->topExpenses) {
            if (items.size() == 5)
                break;
            if (sameCurrency(r.currency, currency))
                items.append({0, titles.shown(r.id, trimmedTitle(r.title)), r.amountMinor, {}, 0});
        }
    } else {
        QHash<QString, qsizetype> index;
        FinanceCurrencyMatcher matcher(currency);
        for (const YFinanceRecord& r : in.records) {
            if (r.type != YFinanceRecordType::expense || !matcher.matches(r.currency))
                continue;
            // "Lunch" with 500 and "Lunch " with 700 share one item of 1200. The first record met
            // decides the shown title, and upper and lower case are kept apart.
            const QString key = r.title.trimmed();
            auto it = index.find(key);
            if (it == index.end()) {
                index.insert(key, items.size());
                items.append({0, titles.shown(r.id, trimmedTitle(key)), r.amountMinor, {}, 0});
            } else {
                items[*it].amountMinor = clampedSum(items[*it].amountMinor, r.amountMinor);
            }
        }
        sortBySum(items);
    }
    rankTopItems(items, currency);
    return items;
}

QList<YFinanceRecord> recentExpenseRecords(const FinanceOverviewInputs& in)
{
    if (in.overview && !in.overview->recentExpenses.isEmpty())
        return in.overview->recentExpenses.mid(0, 6);
    // Only six are shown, so only six are sorted and copied. The pointers point into one list in its order, so
    // comparing them keeps records of the same day in the order they came, as a stable sort would.
    std::vector<const YFinanceRecord*> expenses;
    for (const YFinanceRecord& r : in.records)
        if (r.type == YFinanceRecordType::expense)
            expenses.push_back(&r);
    const auto shown = std::min<std::ptrdiff_t>(6, std::ssize(expenses));
    std::partial_sort(expenses.begin(), expenses.begin() + shown, expenses.end(),
                      [](const YFinanceRecord* a, const YFinanceRecord* b) {
                          // Days compare as text, which follows the calendar for dates written
                          // year first. The result is turned round so that the latest day comes
                          // first.
                          const int order = QString::compare(a->occurredOn, b->occurredOn);
                          return order != 0 ? order > 0 : a < b;
                      });
    QList<YFinanceRecord> latest;
    latest.reserve(shown);
    for (std::ptrdiff_t i = 0; i < shown; ++i)
        latest.append(*expenses[size_t(i)]);
    return latest;
}

namespace {

// Rows of the recent card, latest first. Expenses of one day lie next to each other, so a day's badge is made
// once for all of them.
class RecentRows {
public:
    // Keeps references to both arguments, so they must outlive this object; the callers hold them
    // for the whole of their own call.
    RecentRows(const FinanceOverviewInputs& in, const DayContext& at)
        : in_(in)
        , at_(at)
        , titles_(in.occurrences, in.languageCode)
    {
    }
    void add(const YFinanceRecord& r)
    {
        // The test for no rows matters when the first record has an empty day: it would equal the
        // initial lastDay_, and the badge would not be made.
        if (rows_.isEmpty() || r.occurredOn != lastDay_) {
            lastDay_ = r.occurredOn;
            lastBadge_ = FinanceDateHelper::relativePastDay(r.occurredOn, at_.localeId, at_);
        }
        // Each amount prints in its record's own currency, not the shown one, with a minus put on
        // its magnitude.
        rows_.append({r.id.toString(QUuid::WithoutBraces), lastBadge_,
                      r.title.isEmpty() ? tr(u"Untitled expense"_s, in_.languageCode) : titles_.shown(r.id, r.title),
                      MoneyFormat::displayMinor(magnitude(r.amountMinor), r.currency, MoneyFormatSign::minus)});
    }
    QList<FinanceRecentExpenseRow> take() { return std::move(rows_); }

private:
    const FinanceOverviewInputs& in_;
    const DayContext& at_;
    const FinancePaymentRecordTitles titles_;
    QList<FinanceRecentExpenseRow> rows_;
    QString lastDay_;
    QString lastBadge_;
};

// The overview's payments are preferred; with none there, the active subscriptions that have a
// next billing day are used and show their billing interval instead of a payment status.
QList<FinanceUpcomingRow> upcomingOf(const FinanceOverviewInputs& in, const DayContext& at)
{
    QList<FinanceUpcomingRow> rows;
    auto day = [&](const QString& d) { return FinanceDateHelper::day(d, in.languageCode, in.preferences); };
    auto month = [&](const QString& d) { return FinanceDateHelper::month(d, in.languageCode, in.preferences).toUpper(); };
    if (in.overview && !in.overview->upcomingSubscriptionPayments.isEmpty()) {
        // A copy, because the inputs are const and sorting needs a list of its own. Sorting comes
        // before the cut to four, so that the four earliest are kept whatever order the store
        // gave.
        QList<YFinanceOverviewSubscriptionPayment> payments = in.overview->upcomingSubscriptionPayments;
        std::stable_sort(payments.begin(), payments.end(),
                         [](const auto& a, const auto& b) { return a.dueOn < b.dueOn; });
        for (const YFinanceOverviewSubscriptionPayment& p : payments.mid(0, 4))
            rows.append({p.id, day(p.dueOn), month(p.dueOn), p.subscriptionName,
                         upcomingDetail(tr(statusWord(p.status), in.languageCode), p.dueOn, at),
                         money(p.amountMinor, p.currency)});
        return rows;
    }
    QList<YSubscription> subscriptions;
    for (const YSubscription& s : in.subscriptions)
        if (s.status == YSubscriptionStatus::active && s.nextBillingOn)
            subscriptions.append(s);
    // The filter above leaves only subscriptions with a next billing day, which makes the
    // dereference here valid.
    std::stable_sort(subscriptions.begin(), subscriptions.end(),
                     [](const YSubscription& a, const YSubscription& b) { return *a.nextBillingOn < *b.nextBillingOn; });
    for (const YSubscription& s : subscriptions.mid(0, 4))
        rows.append({s.id.toString(QUuid::WithoutBraces), day(*s.nextBillingOn), month(*s.nextBillingOn), s.name,
                     upcomingDetail(tr(intervalWord(s.billingInterval), in.languageCode), *s.nextBillingOn, at),
                     money(s.currentAmountMinor, s.currency)});
    return rows;
}

// Labels, the largest bar, the nets and the summary rows of buckets holding their keys and sums.
void finishTrend(FinanceTrend& out, const FinanceOverviewInputs& in, const QString& currency,
                 const QString& thisMonth, const QString& localeId)
{
    qint64 largest = 0;
    for (FinanceMonthlyBucket& b : out.buckets) {
        b.label = FinanceDateHelper::monthLabel(b.key, FinanceMonthLabelStyle::short_, localeId);
        b.current = b.key == thisMonth;
        largest = std::max({largest, b.incomeMinor, b.expenseMinor});
        // The net is added to whatever netMinor holds, so finishTrend() must run once, on a fresh
        // trend.
        out.netMinor = clampedSum(out.netMinor, clampedDifference(b.incomeMinor, b.expenseMinor));
    }
    // Kept at 1 or more, also when all buckets are empty, so it can serve as a divisor.
    out.maxValue = largest < 2 ? 1 : largest;

    // Buckets must come oldest first: the summary takes the last as this month and the one before
    // it as last month. Nets of 300, -100 and 200 give rows of 200, -100 and 400; a month that is
    // not there shows 0.
    const qsizetype n = out.buckets.size();
    auto net = [&](qsizetype i) { return clampedDifference(out.buckets[i].incomeMinor, out.buckets[i].expenseMinor); };
    const QString count = QString::number(n);
    out.rows = {
        {tr(u"This month net"_s, in.languageCode), n >= 1 ? net(n - 1) : 0, {}, 0},
        {tr(u"Last month net"_s, in.languageCode), n >= 2 ? net(n - 2) : 0, {}, 0},
        {tr(u"%1 mo net"_s, in.languageCode).arg(count), out.netMinor, {}, 0},
    };
    // Rows scale by magnitude, so in a set of 200, -100 and 400 the loss of 100 gets a quarter of
    // the track, as a gain of 100 would.
    qint64 rowMax = 0;
    for (const FinanceCashflowSummaryRow& r : out.rows)
        rowMax = std::max(rowMax, magnitude(r.amountMinor));
    if (rowMax < 2)
        rowMax = 1;
    for (FinanceCashflowSummaryRow& r : out.rows) {
        r.amountText = signedMoney(r.amountMinor, currency);
        // Zero gets its own width rather than the minimum, which is kept for amounts that exist.
        r.barWidth = r.amountMinor == 0 ? kSummaryZero
                                        : barWidth(magnitude(r.amountMinor), rowMax, kSummaryTrack, kSummaryMinimum);
    }
    out.periodLabel = tr(u"Last %1 months"_s, in.languageCode).arg(count);
}

constexpr int kRecordTrendMonths = 7;

// Buckets come from the overview when it has any, as many months as it holds, else from the last
// seven months of records. Subscription costs are added from the local lists in both cases.
FinanceTrend trendOf(const FinanceOverviewInputs& in, const QString& currency, const DayContext& moment)
{
    FinanceTrend out;
    const QString thisMonth = monthKeyOf(moment);
    auto subscriptionSpend = [&](const QString& month) {
        return FinanceOverviewCalculator::subscriptionExpense(in.occurrences, in.subscriptions, in.records,
                                                              currency, month, thisMonth);
    };
    if (in.overview && !in.overview->monthBuckets.isEmpty()) {
        for (const YFinanceOverviewMonthTotals& m : in.overview->monthBuckets) {
            const YFinanceCurrencyTotal* t = matchingTotal(m.totalsByCurrency, currency);
            FinanceMonthlyBucket b;
            b.key = m.month;
            b.incomeMinor = t ? t->incomeMinor : 0;
            b.expenseMinor = clampedSum(t ? t->expenseMinor : 0, subscriptionSpend(m.month));
            out.buckets.append(b);
        }
    } else {
        const QStringList keys = FinanceDateHelper::lastMonthKeys(kRecordTrendMonths, moment);
        const QList<FinanceOverviewCalculator::MonthTotals> sums =
            FinanceOverviewCalculator::monthTotals(in.records, currency, keys);
        for (qsizetype m = 0; m < keys.size(); ++m) {
            FinanceMonthlyBucket b;
            b.key = keys[m];
            b.incomeMinor = sums[m].incomeMinor;
            b.expenseMinor = clampedSum(sums[m].expenseMinor, subscriptionSpend(keys[m]));
            out.buckets.append(b);
        }
    }
    finishTrend(out, in, currency, thisMonth, moment.localeId);
    return out;
}

} // namespace

QList<FinanceRecentExpenseRow> recentExpenses(const FinanceOverviewInputs& in)
{
    const DayContext at = dayContextOf(in);
    RecentRows rows(in, at);
    for (const YFinanceRecord& r : recentExpenseRecords(in))
        rows.add(r);
    return rows.take();
}

QList<FinanceUpcomingRow> upcoming(const FinanceOverviewInputs& in) { return upcomingOf(in, dayContextOf(in)); }

FinanceTrend trend(const FinanceOverviewInputs& in, const QString& currency)
{
    return trendOf(in, currency, dayContextOf(in));
}

// In English it reads like "Primary currency: USD · 3 records · 2 subscriptions". The record count
// covers the whole list, whatever the type or currency.
QString headerSubtitle(const FinanceOverviewInputs& in, const QString& currency)
{
    const QString& lang = in.languageCode;
    return tr(u"Primary currency"_s, lang) + u": "_s + currency + u" · "_s
           + AppLocalization::localizedCount(in.records.size(), u"%1 record"_s, u"%1 records"_s, lang) + u" · "_s
           + AppLocalization::localizedCount(subscriptionCount(in), u"%1 subscription"_s, u"%1 subscriptions"_s, lang);
}

QString currencyBadge(const QString& currency)
{
    const QString upper = currency.toUpper();
    return upper == u"TRY"_s ? u"TL"_s : upper;
}

namespace {

// The months a key names ("2025-03" as 2025 × 12 + 2), for the day or month text it begins; -1 unless the
// text begins with four digits, a dash and a month 01 to 12. Two texts read alike here exactly when their
// first seven characters are the same, which is how a day is found in a month key.
int monthOrdinal(QStringView text)
{
    // Read here rather than through days::digits: it runs for every record and payment.
    if (text.size() < 7 || text[4] != u'-')
        return -1;
    const char16_t* c = text.utf16();
    const unsigned y0 = unsigned(c[0]) - u'0', y1 = unsigned(c[1]) - u'0', y2 = unsigned(c[2]) - u'0',
                   y3 = unsigned(c[3]) - u'0', m0 = unsigned(c[5]) - u'0', m1 = unsigned(c[6]) - u'0';
    // A character below '0' has wrapped round to a large unsigned number, so one test for above 9
    // rejects both sides. The tests are joined with | and not ||, so all of them are evaluated
    // without a short cut.
    if ((y0 > 9) | (y1 > 9) | (y2 > 9) | (y3 > 9) | (m0 > 9) | (m1 > 9))
        return -1;
    const int month = int(m0 * 10 + m1);
    if (month < 1 || month > 12)
        return -1;
    // "2025-03" gives 24300 + 2 = 24302. Neighbouring months differ by 1 across the year end too:
    // "2024-12" gives 24299 and "2025-01" gives 24300.
    return int(y0 * 1000 + y1 * 100 + y2 * 10 + y3) * 12 + month - 1;
}

// A title as the cards group it: without the white space around it.
QStringView groupingTitle(const QString& title)
{
    const qsizetype n = title.size();
    if (n == 0)
        return {};
    // Most titles start and end with a printable ASCII character and need no trimming at all.
    const char16_t first = title.front().unicode();
    const char16_t last = title.back().unicode();
    if (first > u' ' && first < 0x7f && last > u' ' && last < 0x7f)
        return QStringView(title);
    return QStringView(title).trimmed();
}

// Titles to the position of their item, kept in the flat table the grouping walk needs: QHash would allocate a
// node per title and compare through calls, for what is mostly a few dozen short titles met many times.
class TitleGroups {
public:
    // The item of the title, or -1 after remembering `next` as its item.
    qsizetype findOrAdd(QStringView title, qsizetype next)
    {
        // The table stays at most half full, so the probe below meets a free slot and ends. It
        // starts with no slots: the first title makes 64, and a call with 32 titles in place
        // doubles them.
        if (2 * (used_ + 1) > slots_.size())
            grow();
        const quint32 h = hashOf(title);
        // Linear probing: the walk starts at the slot the hash names and goes on, wrapping at the
        // end, until it meets the title or a free slot.
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.item < 0) {
                // On -1 the caller must put its new item at position `next`, or later finds of
                // this title would lead to the wrong item.
                slot = {title, h, next};
                ++used_;
                return -1;
            }
            if (slot.hash == h && equal(slot.title, title))
                return slot.item;
        }
    }

private:
    // The title is a view, so the text it points to must outlive the table. An item of -1 marks a
    // free slot.
    struct Slot {
        QStringView title;
        quint32 hash = 0;
        qsizetype item = -1;
    };

    static quint32 hashOf(QStringView text)
    {
        quint32 h = 2166136261u;
        for (const QChar c : text)
            h = (h ^ c.unicode()) * 16777619u;
        return h;
    }
    static bool equal(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        const char16_t* x = a.utf16();
        const char16_t* y = b.utf16();
        for (qsizetype i = 0; i < a.size(); ++i)
            if (x[i] != y[i])
                return false;
        return true;
    }
    void grow()
    {
        // The size stays a power of two, which lets mask_ replace a division remainder. Entries
        // are placed afresh because their position depends on the mask; they are known to differ,
        // so no titles are compared.
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 64 : slots_.size() * 2));
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.item < 0)
                continue;
            size_t i = slot.hash & mask_;
            while (slots_[i].item >= 0)
                i = (i + 1) & mask_;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t used_ = 0;
};

// The six latest expenses as they come: latest day first, those of one day in the order they came.
class LatestExpenses {
public:
    // `month` is the record's monthOrdinal(): days of different months are ordered without reading their text.
    void offer(const YFinanceRecord* r, int month)
    {
        const Entry e{r, month};
        // A later record of the same day as the sixth comes after it, so it has to be strictly later to enter.
        if (count_ == kShown && order(e, shown_[kShown - 1]) <= 0)
            return;
        // While there is room the new entry takes the next place; after that it overwrites the
        // sixth. Then it moves up past strictly earlier days only, so records of the same day keep
        // their order.
        int i = count_ < kShown ? count_++ : kShown - 1;
        while (i > 0 && order(shown_[i - 1], e) < 0) {
            shown_[i] = shown_[i - 1];
            --i;
        }
        shown_[i] = e;
    }
    template<typename F>
    void forEach(F&& f) const
    {
        for (int i = 0; i < count_; ++i)
            f(*shown_[i].record);
    }

private:
    // Points into the caller's records, which must not change until forEach() has run.
    struct Entry {
        const YFinanceRecord* record = nullptr;
        int month = -1;
    };
    // As QString::compare of the days: two readable months that differ differ in their first seven characters,
    // all digits but the dash, so their numbers order them as their texts would.
    static int order(const Entry& a, const Entry& b)
    {
        // The text decides where a month is unreadable, or where both share a month and only the
        // day can differ.
        if (a.month >= 0 && b.month >= 0 && a.month != b.month)
            return a.month < b.month ? -1 : 1;
        return QString::compare(a.record->occurredOn, b.record->occurredOn);
    }

    static constexpr int kShown = 6;
    Entry shown_[kShown];
    int count_ = 0;
};

// What one currency code adds up to in the months of the trend, the last of them this month.
struct CurrencyMonths {
    qint64 income[kRecordTrendMonths] = {};
    qint64 expense[kRecordTrendMonths] = {};
    qint64 unbookedPayments[kRecordTrendMonths] = {};
    // The run rates of the subscriptions with no payment due this month.
    qint64 runRate = 0;
    // Positions of the code's expense records, for grouping their titles once the shown code is known.
    std::vector<qsizetype> expenses;

    // As the calculator's subscription expense: the month's payments, and in this month the run rates of the
    // subscriptions without one.
    qint64 subscriptionSpend(int month) const
    {
        return month == kRecordTrendMonths - 1 ? saturating::add(unbookedPayments[month], runRate)
                                               : unbookedPayments[month];
    }
};

constexpr qsizetype kLookAhead = 8;

qint64 addTo(qint64& sum, qint64 amount) { return sum = saturating::add(sum, amount); }

// The figures of the records, without a store overview. The shown currency depends on every element, so
// each record's sums are kept per code until it is known; only the grouping of titles, which would hash every
// expense of every code, waits for a second walk over the expenses of the shown code.
std::optional<FinanceOverviewResult> computeFromRecords(const FinanceOverviewInputs& in, const DayContext& moment)
{
    const QStringList keys = FinanceDateHelper::lastMonthKeys(kRecordTrendMonths, moment);
    const int firstMonth = monthOrdinal(keys.first());
    // The keys must be consecutive months, so that a month's index is its ordinal minus
    // firstMonth. The separate test for a negative firstMonth is needed because an unreadable
    // first key gives -1 and would match itself. On an empty result compute() takes the general
    // way.
    for (int m = 0; m < kRecordTrendMonths; ++m)
        if (keys[m].size() != 7 || monthOrdinal(keys[m]) != firstMonth + m || firstMonth < 0)
            return std::nullopt; // at the ends of the calendar, where a month has no key
    const QString& thisMonth = keys.last();

    FinanceCurrencyWeights weights;
    std::vector<CurrencyMonths> codes;
    // Finds or makes the code's entry and adds the weight that helps decide the shown currency.
    // The reference lasts only until the next codeOf() call, which may enlarge the vector, so each
    // loop fetches it anew.
    auto codeOf = [&](const QString& currency, qint64 weight) -> CurrencyMonths& {
        const size_t entry = weights.entryOf(currency);
        weights.add(entry, weight);
        if (entry >= codes.size())
            codes.resize(entry + 1);
        return codes[entry];
    };

    for (const YFinanceCurrencyTotal& t : in.totals)
        codeOf(t.currency, saturating::add(saturating::add(magnitude(t.incomeMinor), magnitude(t.expenseMinor)),
                                           magnitude(t.balanceMinor)));
    LatestExpenses latest;
    const qsizetype recordCount = in.records.size();
    for (qsizetype i = 0; i < recordCount; ++i) {
        const YFinanceRecord& r = in.records[i];
        // Each record's texts lie elsewhere on the heap; asking for those of a record a few ahead lets their
        // loads overlap instead of the walk waiting on each in turn.
        if (i + kLookAhead < recordCount) {
            const YFinanceRecord& ahead = in.records[i + kLookAhead];
            __builtin_prefetch(ahead.currency.constData());
            __builtin_prefetch(ahead.occurredOn.constData());
        }
        // Called before the type check, since a record of another type still weighs in on the
        // currency.
        CurrencyMonths& code = codeOf(r.currency, magnitude(r.amountMinor));
        const bool income = r.type == YFinanceRecordType::income;
        if (!income && r.type != YFinanceRecordType::expense)
            continue;
        const int ordinal = monthOrdinal(r.occurredOn);
        // Months before the first turn into huge unsigned numbers, so one comparison drops both
        // sides: with 2025-03 first, 2025-02 gives -1 and fails, while 2025-05 gives index 2.
        // Unreadable days, at -1, fall out likewise.
        const unsigned month = unsigned(ordinal - firstMonth);
        if (month < unsigned(kRecordTrendMonths))
            addTo(income ? code.income[month] : code.expense[month], r.amountMinor);
        // Done whatever the month: the top and recent lists are not limited to the months of the
        // trend.
        if (!income) {
            code.expenses.push_back(i);
            latest.offer(&r, ordinal);
        }
    }
    for (const YSubscriptionMonthlyTotal& t : in.subscriptionMonthlyTotals)
        codeOf(t.currency, magnitude(t.monthlyExpenseMinor));
    QSet<QUuid> dueThisMonth;
    for (const YSubscriptionPaymentOccurrence& o : in.occurrences) {
        // The weight counts even for skipped payments and those outside the trend, as the tests
        // come after.
        CurrencyMonths& code = codeOf(o.currency, magnitude(o.amountMinor));
        const unsigned month = unsigned(monthOrdinal(o.dueOn) - firstMonth);
        if (month >= unsigned(kRecordTrendMonths))
            continue;
        if (month == unsigned(kRecordTrendMonths - 1))
            dueThisMonth.insert(o.subscriptionId);
        if (o.status != YSubscriptionPaymentOccurrenceStatus::skipped && !o.booksRecord())
            addTo(code.unbookedPayments[month], o.amountMinor);
    }
    for (const YSubscription& s : in.subscriptions) {
        CurrencyMonths& code = codeOf(s.currency, magnitude(s.currentAmountMinor));
        if (s.status == YSubscriptionStatus::active && s.monthlyEquivalentMinor && !dueThisMonth.contains(s.id))
            addTo(code.runRate, *s.monthlyEquivalentMinor);
    }

    FinanceOverviewResult out;
    out.currency = weights.primaryCurrency(in.preferredCurrency);
    // A code that no element carries finds no entry; the zeroed set then stands for it, so its
    // sums are zero instead of an index past the end being read.
    const size_t shown = weights.find(CurrencyCode::upperCased(out.currency));
    const CurrencyMonths none;
    const CurrencyMonths& code = shown == FinanceCurrencyWeights::npos ? none : codes[shown];

    constexpr int current = kRecordTrendMonths - 1;
    out.headerSubtitle = headerSubtitle(in, out.currency);
    out.tiles = tilesOf(in, out.currency, code.income[current],
                        clampedSum(code.expense[current], code.subscriptionSpend(current)), code.income[current - 1]);

    TitleGroups groups;
    const FinancePaymentRecordTitles titles(in.occurrences, in.languageCode);
    const size_t expenseCount = code.expenses.size();
    for (size_t e = 0; e < expenseCount; ++e) {
        if (e + kLookAhead < expenseCount)
            __builtin_prefetch(in.records[code.expenses[e + kLookAhead]].title.constData());
        const YFinanceRecord& r = in.records[code.expenses[e]];
        const qsizetype item = groups.findOrAdd(groupingTitle(r.title), out.topItems.size());
        if (item < 0)
            out.topItems.append({0, titles.shown(r.id, trimmedTitle(r.title)), r.amountMinor, {}, 0});
        else
            out.topItems[item].amountMinor = clampedSum(out.topItems[item].amountMinor, r.amountMinor);
    }
    sortBySum(out.topItems);
    rankTopItems(out.topItems, out.currency);

    out.upcoming = upcomingOf(in, moment);
    RecentRows recent(in, moment);
    latest.forEach([&](const YFinanceRecord& r) { recent.add(r); });
    out.recentExpenses = recent.take();

    for (int m = 0; m < kRecordTrendMonths; ++m) {
        FinanceMonthlyBucket b;
        b.key = keys[m];
        b.incomeMinor = code.income[m];
        b.expenseMinor = clampedSum(code.expense[m], code.subscriptionSpend(m));
        out.trend.buckets.append(b);
    }
    finishTrend(out.trend, in, out.currency, thisMonth, moment.localeId);
    return out;
}

} // namespace

FinanceOverviewResult compute(const FinanceOverviewInputs& in)
{
    const DayContext moment = dayContextOf(in);
    if (!in.overview) {
        // An empty result means the month keys were unusable; the general way below then serves,
        // though there is no overview.
        if (std::optional<FinanceOverviewResult> out = computeFromRecords(in, moment))
            return *std::move(out);
    }
    FinanceOverviewResult out;
    out.currency = primaryCurrency(in);
    out.headerSubtitle = headerSubtitle(in, out.currency);
    const QString thisMonth = monthKeyOf(moment);
    out.tiles = tilesOf(in, out.currency, currentIncomeIn(in, out.currency, thisMonth),
                        spendingIn(in, out.currency, thisMonth),
                        previousIncomeIn(in, out.currency, previousMonthKeyOf(moment)));
    out.topItems = topExpenses(in, out.currency);
    out.upcoming = upcomingOf(in, moment);
    RecentRows recent(in, moment);
    for (const YFinanceRecord& r : recentExpenseRecords(in))
        recent.add(r);
    out.recentExpenses = recent.take();
    out.trend = trendOf(in, out.currency, moment);
    return out;
}

} // namespace yorvane::FinanceOverviewFigures
