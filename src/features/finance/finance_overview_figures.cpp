#include "features/finance/finance_overview_figures.h"

#include "core/days.h"
#include "core/decimal.h"
#include "features/finance/finance_currency_resolver.h"
#include "features/finance/finance_date_helper.h"
#include "features/finance/finance_draft_currency.h"
#include "features/finance/finance_overview_calculator.h"
#include "localization/app_localization.h"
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

qint64 clampedSum(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

qint64 clampedDifference(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_sub_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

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

const YFinanceCurrencyTotal* matchingTotal(const QList<YFinanceCurrencyTotal>& totals, const QString& currency)
{
    for (const YFinanceCurrencyTotal& t : totals)
        if (sameCurrency(t.currency, currency))
            return &t;
    return nullptr;
}

QString previousMonthKeyOfToday()
{
    const QDate today = days::dayIn(Clock::current().now(), DeviceTimeZone::current());
    return days::monthKey(days::addMonthsClamped(today, -1));
}

qint64 recordExpense(const FinanceOverviewInputs& in, const QString& currency)
{
    if (in.overview) {
        const YFinanceCurrencyTotal* t = matchingTotal(in.overview->currentMonth.totalsByCurrency, currency);
        return t ? t->expenseMinor : 0;
    }
    return FinanceOverviewCalculator::total(in.records, YFinanceRecordType::expense, currency, currentMonthKey());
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

double barWidth(qint64 amount, qint64 maxAmount, double track, double minimum)
{
    return std::max(double(amount) * track / double(maxAmount), minimum);
}

QString upcomingDetail(const QString& word, const QString& day, const FinanceOverviewInputs& in)
{
    const std::optional<QString> relative = FinanceDateHelper::relativeDays(day, in.languageCode, in.preferences);
    return relative ? word + u" · "_s + *relative : word;
}

QString statusWord(YSubscriptionPaymentOccurrenceStatus status)
{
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

QString currentMonthKey() { return days::monthKey(days::dayIn(Clock::current().now(), DeviceTimeZone::current())); }

QString primaryCurrency(const FinanceOverviewInputs& in)
{
    QList<YFinanceRecord> records;
    if (in.overview) {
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
    if (in.overview) {
        const YFinanceCurrencyTotal* t = matchingTotal(in.overview->currentMonth.totalsByCurrency, currency);
        return t ? t->incomeMinor : 0;
    }
    return FinanceOverviewCalculator::total(in.records, YFinanceRecordType::income, currency, currentMonthKey());
}

qint64 previousMonthIncome(const FinanceOverviewInputs& in, const QString& currency)
{
    if (in.overview) {
        const YFinanceCurrencyTotal* t = matchingTotal(in.overview->previousMonth.totalsByCurrency, currency);
        return t ? t->incomeMinor : 0;
    }
    return FinanceOverviewCalculator::total(in.records, YFinanceRecordType::income, currency, previousMonthKeyOfToday());
}

qint64 spending(const FinanceOverviewInputs& in, const QString& currency)
{
    const QString month = currentMonthKey();
    return clampedSum(recordExpense(in, currency),
                      FinanceOverviewCalculator::subscriptionExpense(in.occurrences, in.subscriptionMonthlyTotals,
                                                                     currency, month, month));
}

QString signedMoney(qint64 amountMinor, const QString& currency)
{
    return amountMinor < 0 ? u"-"_s + money(amountMinor, currency) : money(amountMinor, currency);
}

QString deltaLabel(qint64 current, qint64 previous, const QString& currency, const QString& languageCode)
{
    if (previous <= 0)
        return tr(u"Last month:"_s, languageCode) + u" "_s + money(previous, currency);
    // Exact: a change of half a percent rounds away from zero, as people read it.
    const Decimal change = (Decimal(current) - Decimal(previous)) * Decimal(100);
    const Decimal percent = change.divide(Decimal(previous), 0, RoundingMode::HalfUp).value_or(Decimal(0));
    const QString number = percent.toFixedString(0, RoundingMode::HalfUp);
    const QString signedNumber = percent.isNegative() ? number : u"+"_s + number;
    return signedNumber + u"% "_s + tr(u"vs last month"_s, languageCode);
}

QString percentLabel(double value)
{
    // The double's own digits, not its shortest form: 12.345 is stored just below and rounds down.
    const std::optional<Decimal> exact = Decimal::fromString(QString::number(value, 'f', 24));
    const Decimal rounded = exact.value_or(Decimal(0)).rounded(1, RoundingMode::HalfUp);
    const QString text = rounded.toFixedString(1, RoundingMode::HalfUp);
    if (rounded.isZero())
        return u"+0.0%"_s;
    return (rounded.isNegative() ? text : u"+"_s + text) + u"%"_s;
}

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

QList<FinanceOverviewTile> tiles(const FinanceOverviewInputs& in)
{
    const QString currency = primaryCurrency(in);
    const qint64 income = currentMonthIncome(in, currency);
    const qint64 spent = spending(in, currency);
    const qint64 balance = clampedDifference(income, spent);
    const QString& lang = in.languageCode;

    QList<FinanceOverviewTile> out{
        {tr(u"Balance"_s, lang), signedMoney(balance, currency), u"chart.line.uptrend.xyaxis"_s,
         balance >= 0 ? u"success"_s : u"warning"_s, tr(u"Income - spending"_s, lang)},
        {tr(u"Spending"_s, lang), money(spent, currency), u"cart"_s, u"warning"_s,
         tr(u"Expenses + subscriptions"_s, lang)},
        {tr(u"Income"_s, lang), money(income, currency), u"arrow.down.left.circle"_s, u"success"_s,
         deltaLabel(income, previousMonthIncome(in, currency), currency, lang)},
    };
    if (!in.isPersonal)
        return out;

    if (!in.overview) {
        const QString value = tr(in.isOverviewLoading ? u"Loading"_s : u"Unavailable"_s, lang);
        const QString unavailable = tr(u"Overview API unavailable"_s, lang);
        out.append({tr(u"Savings"_s, lang), value, u"tray.and.arrow.down"_s, u"textTertiary"_s,
                    in.isOverviewLoading ? tr(u"Loading backend overview"_s, lang) : unavailable});
        out.append({tr(u"Investments"_s, lang), value, u"chart.xyaxis.line"_s, u"success"_s,
                    in.isOverviewLoading ? tr(u"Manual portfolio"_s, lang) : unavailable});
        return out;
    }
    const YFinanceOverviewSavingsTotals& savings = in.overview->savings;
    const YFinanceInvestmentSummary& investments = in.overview->investments;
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

QList<FinanceTopItem> topExpenses(const FinanceOverviewInputs& in, const QString& currency)
{
    QList<FinanceTopItem> items;
    if (in.overview && !in.overview->topExpenses.isEmpty()) {
        for (const YFinanceRecord& r : in.overview->topExpenses) {
            if (items.size() == 5)
                break;
            if (sameCurrency(r.currency, currency))
                items.append({0, trimmedTitle(r.title), r.amountMinor, {}, 0});
        }
    } else {
        QHash<QString, qsizetype> index;
        FinanceCurrencyMatcher matcher(currency);
        for (const YFinanceRecord& r : in.records) {
            if (r.type != YFinanceRecordType::expense || !matcher.matches(r.currency))
                continue;
            const QString key = r.title.trimmed();
            auto it = index.find(key);
            if (it == index.end()) {
                index.insert(key, items.size());
                items.append({0, trimmedTitle(key), r.amountMinor, {}, 0});
            } else {
                items[*it].amountMinor = clampedSum(items[*it].amountMinor, r.amountMinor);
            }
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const FinanceTopItem& a, const FinanceTopItem& b) { return a.amountMinor > b.amountMinor; });
        if (items.size() > 5)
            items.resize(5);
    }
    qint64 maxAmount = 1;
    for (const FinanceTopItem& item : items)
        maxAmount = std::max(maxAmount, item.amountMinor);
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i].rank = int(i + 1);
        items[i].amountText = money(items[i].amountMinor, currency);
        items[i].barWidth = barWidth(items[i].amountMinor, maxAmount, kTopItemTrack, kTopItemMinimum);
    }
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
                          const int order = QString::compare(a->occurredOn, b->occurredOn);
                          return order != 0 ? order > 0 : a < b;
                      });
    QList<YFinanceRecord> latest;
    latest.reserve(shown);
    for (std::ptrdiff_t i = 0; i < shown; ++i)
        latest.append(*expenses[size_t(i)]);
    return latest;
}

QList<FinanceRecentExpenseRow> recentExpenses(const FinanceOverviewInputs& in)
{
    QList<FinanceRecentExpenseRow> rows;
    for (const YFinanceRecord& r : recentExpenseRecords(in))
        rows.append({r.id.toString(QUuid::WithoutBraces),
                     FinanceDateHelper::relativePastDay(r.occurredOn, in.languageCode, in.preferences),
                     r.title.isEmpty() ? tr(u"Untitled expense"_s, in.languageCode) : r.title,
                     MoneyFormat::displayMinor(magnitude(r.amountMinor), r.currency, MoneyFormatSign::minus)});
    return rows;
}

QList<FinanceUpcomingRow> upcoming(const FinanceOverviewInputs& in)
{
    QList<FinanceUpcomingRow> rows;
    auto day = [&](const QString& d) { return FinanceDateHelper::day(d, in.languageCode, in.preferences); };
    auto month = [&](const QString& d) { return FinanceDateHelper::month(d, in.languageCode, in.preferences).toUpper(); };
    if (in.overview && !in.overview->upcomingSubscriptionPayments.isEmpty()) {
        QList<YFinanceOverviewSubscriptionPayment> payments = in.overview->upcomingSubscriptionPayments;
        std::stable_sort(payments.begin(), payments.end(),
                         [](const auto& a, const auto& b) { return a.dueOn < b.dueOn; });
        for (const YFinanceOverviewSubscriptionPayment& p : payments.mid(0, 4))
            rows.append({p.id, day(p.dueOn), month(p.dueOn), p.subscriptionName,
                         upcomingDetail(tr(statusWord(p.status), in.languageCode), p.dueOn, in),
                         money(p.amountMinor, p.currency)});
        return rows;
    }
    QList<YSubscription> subscriptions;
    for (const YSubscription& s : in.subscriptions)
        if (s.status == YSubscriptionStatus::active && s.nextBillingOn)
            subscriptions.append(s);
    std::stable_sort(subscriptions.begin(), subscriptions.end(),
                     [](const YSubscription& a, const YSubscription& b) { return *a.nextBillingOn < *b.nextBillingOn; });
    for (const YSubscription& s : subscriptions.mid(0, 4))
        rows.append({s.id.toString(QUuid::WithoutBraces), day(*s.nextBillingOn), month(*s.nextBillingOn), s.name,
                     upcomingDetail(tr(intervalWord(s.billingInterval), in.languageCode), *s.nextBillingOn, in),
                     money(s.currentAmountMinor, s.currency)});
    return rows;
}

FinanceTrend trend(const FinanceOverviewInputs& in, const QString& currency)
{
    FinanceTrend out;
    const QString thisMonth = currentMonthKey();
    auto subscriptionSpend = [&](const QString& month) {
        return FinanceOverviewCalculator::subscriptionExpense(in.occurrences, in.subscriptionMonthlyTotals, currency,
                                                              month, thisMonth);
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
        const QStringList keys = FinanceDateHelper::lastMonthKeys(7);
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
    qint64 largest = 0;
    for (FinanceMonthlyBucket& b : out.buckets) {
        b.label = FinanceDateHelper::monthLabel(b.key, FinanceMonthLabelStyle::short_, in.languageCode, in.preferences);
        b.current = b.key == thisMonth;
        largest = std::max({largest, b.incomeMinor, b.expenseMinor});
        out.netMinor = clampedSum(out.netMinor, clampedDifference(b.incomeMinor, b.expenseMinor));
    }
    out.maxValue = largest < 2 ? 1 : largest;

    const qsizetype n = out.buckets.size();
    auto net = [&](qsizetype i) { return clampedDifference(out.buckets[i].incomeMinor, out.buckets[i].expenseMinor); };
    const QString count = QString::number(n);
    out.rows = {
        {tr(u"This month net"_s, in.languageCode), n >= 1 ? net(n - 1) : 0, {}, 0},
        {tr(u"Last month net"_s, in.languageCode), n >= 2 ? net(n - 2) : 0, {}, 0},
        {tr(u"%1 mo net"_s, in.languageCode).arg(count), out.netMinor, {}, 0},
    };
    qint64 rowMax = 0;
    for (const FinanceCashflowSummaryRow& r : out.rows)
        rowMax = std::max(rowMax, magnitude(r.amountMinor));
    if (rowMax < 2)
        rowMax = 1;
    for (FinanceCashflowSummaryRow& r : out.rows) {
        r.amountText = signedMoney(r.amountMinor, currency);
        r.barWidth = r.amountMinor == 0 ? kSummaryZero
                                        : barWidth(magnitude(r.amountMinor), rowMax, kSummaryTrack, kSummaryMinimum);
    }
    out.periodLabel = tr(u"Last %1 months"_s, in.languageCode).arg(count);
    return out;
}

QString headerSubtitle(const FinanceOverviewInputs& in, const QString& currency)
{
    const QString& lang = in.languageCode;
    return tr(u"Primary currency"_s, lang) + u": "_s + currency + u" · "_s + QString::number(in.records.size())
           + u" "_s + tr(u"records"_s, lang) + u" · "_s + QString::number(subscriptionCount(in)) + u" "_s
           + tr(u"subscriptions"_s, lang);
}

QString currencyBadge(const QString& currency)
{
    const QString upper = currency.toUpper();
    return upper == u"TRY"_s ? u"TL"_s : upper;
}

} // namespace yorvane::FinanceOverviewFigures
