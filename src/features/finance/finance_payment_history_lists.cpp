/*
 * Turns a payment history reply into what a view shows: currencies, months, rows, totals and
 * labels. A missing reply is accepted wherever one is passed and leads to an empty list, a default
 * or a label of the requested period. displayCurrencies() sets the primary currency that
 * selectedReferenceTotal() looks up, and rowEntry() builds a list row from the small helpers at
 * the top. Nothing is stored between calls, but rowEntry() and friendlyErrorMessage() also read
 * the current locale, so their results can change with it.
 */
#include "features/finance/finance_payment_history_lists.h"

#include "core/icu_locale.h"
#include "features/finance/finance_date_helper.h"
#include "features/kit/store_wording.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"
#include "model/finance/money_format.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::FinancePaymentHistoryLists {

namespace {

QString tr(const QString& text, const QString& languageCode) { return AppLocalization::localized(text, languageCode); }

// Formats without a sign. rowEntry() passes an absolute amount and puts its own "+" or "-" in
// front.
QString magnitude(qint64 amountMinor, const QString& currency, const QString& moneyLocaleId)
{
    return MoneyFormat::displayMinor(amountMinor, currency, MoneyFormatSign::none, moneyLocaleId);
}

// A day written "yyyy-MM-dd", read digit by digit: a list formats a screenful of them at a time, and a
// format-driven parse costs more than formatting the day.
QDate isoDay(QStringView text)
{
    // The length is tested first, since the indexing below needs ten characters. Anything after
    // them is ignored: "2024-03-05T10:00" reads as 5 March 2024.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    int parts[3] = {};
    // Start and length of the year, month and day within the text.
    const std::pair<int, int> spans[3] = {{0, 4}, {5, 2}, {8, 2}};
    for (int p = 0; p < 3; ++p) {
        for (int i = spans[p].first; i < spans[p].first + spans[p].second; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return {};
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    // Digits that form no real day, such as 2024-02-30, give an invalid QDate, which dateLabel()
    // checks for.
    return QDate(parts[0], parts[1], parts[2]);
}

QString monthOfDay(const QString& day, const QString& languageCode, const LocalePreferences& preferences)
{
    // Seven characters are needed for the month key, "2024-03" out of "2024-03-05"; a shorter text
    // is shown as it came.
    if (day.size() < 7)
        return day;
    return FinanceDateHelper::monthLabel(day.left(7), FinanceMonthLabelStyle::short_, languageCode, preferences);
}

// Returns the first match as a pointer into the given list, so it must not outlive that list; null
// when the currency is absent.
const YFinancePaymentHistoryReferenceTotal* totalIn(const QList<YFinancePaymentHistoryReferenceTotal>& totals,
                                                    const QString& currency)
{
    for (const YFinancePaymentHistoryReferenceTotal& t : totals)
        if (t.currency == currency)
            return &t;
    return nullptr;
}

QString kindLabel(YFinancePaymentHistoryEntryKind kind)
{
    switch (kind) {
    case YFinancePaymentHistoryEntryKind::income:
        return u"Income"_s;
    case YFinancePaymentHistoryEntryKind::expense:
        return u"Expense"_s;
    case YFinancePaymentHistoryEntryKind::subscription:
        return u"Subscription"_s;
    }
    return {};
}

// The label and the palette token of a row's status. A finance record has no payment state here
// and repeats its kind, while a subscription occurrence goes by its status text, with any text not
// listed counting as scheduled.
std::pair<QString, QString> status(const YFinancePaymentHistoryEntry& row)
{
    switch (row.source) {
    case YFinancePaymentHistorySource::financeRecord:
        return {kindLabel(row.entryType), row.entryType == YFinancePaymentHistoryEntryKind::income ? u"success"_s : u"warning"_s};
    case YFinancePaymentHistorySource::subscriptionNextBilling:
        return {u"Next"_s, u"accent"_s};
    case YFinancePaymentHistorySource::subscriptionOccurrence:
        if (row.status == u"paid"_s)
            return {u"Paid"_s, u"success"_s};
        if (row.status == u"skipped"_s)
            return {u"Skipped"_s, u"textTertiary"_s};
        if (row.status == u"pending"_s)
            return {u"Pending"_s, u"warning"_s};
        return {u"Scheduled"_s, u"warning"_s};
    }
    return {};
}

} // namespace

QStringList displayCurrencies(const std::optional<YFinancePaymentHistoryResponse>& reply)
{
    QStringList out;
    // Reply order is kept, because the first code left becomes the primary currency for totals.
    if (reply)
        for (const QString& code : reply->referenceCurrencies)
            if (!code.isEmpty())
                out.append(code);
    if (out.isEmpty())
        out = {u"USD"_s, u"EUR"_s, u"GBP"_s};
    return out;
}

QList<YFinancePaymentHistoryMonthSummary> visibleMonthSummaries(const std::optional<YFinancePaymentHistoryResponse>& reply)
{
    if (!reply)
        return {};
    QList<YFinancePaymentHistoryMonthSummary> months = reply->monthSummaries;
    // Sorts a copy, so the reply keeps its order. Keys are compared as text, which puts "2024-10"
    // before "2024-09" because the month has two digits.
    std::stable_sort(months.begin(), months.end(),
                     [](const auto& a, const auto& b) { return a.month > b.month; });
    return months;
}

QList<YFinancePaymentHistoryEntry> selectedRows(const std::optional<YFinancePaymentHistoryResponse>& reply,
                                                const std::optional<QString>& month)
{
    if (!reply)
        return {};
    if (!month)
        return reply->rows;
    QList<YFinancePaymentHistoryEntry> out;
    for (const YFinancePaymentHistoryEntry& row : reply->rows)
        if (row.month == *month)
            out.append(row);
    return out;
}

int itemCount(const QList<YFinancePaymentHistoryEntry>& rows)
{
    // Rows that share an item key count once: three rows with the keys a, a and b give 2.
    QSet<QString> keys;
    keys.reserve(rows.size());
    for (const YFinancePaymentHistoryEntry& row : rows)
        keys.insert(row.itemKey);
    return int(keys.size());
}

YFinancePaymentHistoryReferenceTotal selectedReferenceTotal(const std::optional<YFinancePaymentHistoryResponse>& reply,
                                                            const std::optional<QString>& month)
{
    // displayCurrencies() falls back to its own list, so there is a primary currency even without
    // a reply.
    const QString primary = displayCurrencies(reply).value(0, u"USD"_s);
    if (reply && month) {
        for (const YFinancePaymentHistoryMonthSummary& summary : reply->monthSummaries) {
            if (summary.month != *month)
                continue;
            if (const YFinancePaymentHistoryReferenceTotal* t = totalIn(summary.referenceTotals, primary))
                return *t;
            // Only the first summary of the month is searched. If it lacks the primary currency,
            // the search goes on in the totals of the whole reply.
            break;
        }
    }
    if (reply)
        if (const YFinancePaymentHistoryReferenceTotal* t = totalIn(reply->referenceTotals, primary))
            return *t;
    // Carries the primary currency so that the caller can still format it; the other fields keep
    // their defaults.
    YFinancePaymentHistoryReferenceTotal zero;
    zero.currency = primary;
    return zero;
}

QString friendlyErrorMessage(const QString& errorText)
{
    // A failed call to the cloud arrives as the sentence of its kind, in English or already in the person's
    // language: a refusal of access and an answer that never came keep their own sentences here.
    const QString localeId = currentLocaleId();
    // Cuts the locale down to its language: "de_AT@currency=EUR" becomes "de_AT", then "de".
    const QString languageCode =
        AppLocalization::languageCode(localeId.section(u'@', 0, 0).section(u'_', 0, 0));
    // Compares the whole text with the English and the translated sentence of a failure. The word
    // search below knows English words only and would miss a translated one.
    const auto isKind = [&](const CloudFailure& failure) {
        return errorText == cloudFailureSentence(failure)
            || errorText == storewording::cloudFailureText(failure, languageCode);
    };
    // Lowered because the words below are in lower case and contains() is case-sensitive.
    const QString text = errorText.toLower();
    auto any = [&](std::initializer_list<QStringView> words) {
        return std::any_of(words.begin(), words.end(), [&](QStringView w) { return text.contains(w); });
    };
    // Access is tested before the connection, so a text with both "forbidden" and "network" is
    // reported as a refusal.
    if (isKind(CloudFailure::of(CloudFailure::Kind::refused, 403)) || any({u"permission", u"forbidden", u"403"}))
        return u"You do not have access to this finance history."_s;
    if (isKind(CloudFailure::of(CloudFailure::Kind::noAnswer))
        || any({u"network", u"internet", u"offline", u"timed out"}))
        return u"Could not reach Yorvane. Your existing payment history is kept on screen."_s;
    return u"Could not load payment history. Try again in a moment."_s;
}

QString periodLabel(YFinancePaymentHistoryPeriod period)
{
    switch (period) {
    case YFinancePaymentHistoryPeriod::oneMonth:
        return u"1M"_s;
    case YFinancePaymentHistoryPeriod::threeMonths:
        return u"3M"_s;
    case YFinancePaymentHistoryPeriod::sixMonths:
        return u"6M"_s;
    case YFinancePaymentHistoryPeriod::nineMonths:
        return u"9M"_s;
    case YFinancePaymentHistoryPeriod::twelveMonths:
        return u"12M"_s;
    case YFinancePaymentHistoryPeriod::ytd:
        return u"YTD"_s;
    case YFinancePaymentHistoryPeriod::year:
        return u"Year"_s;
    case YFinancePaymentHistoryPeriod::all:
        return u"All"_s;
    }
    return {};
}

QString rangeLabel(const std::optional<YFinancePaymentHistoryResponse>& reply, YFinancePaymentHistoryPeriod period,
                   int selectedYear, const QString& languageCode, const LocalePreferences& preferences)
{
    // Until a reply is there, the label follows the requested period and year. Afterwards the
    // reply's own period decides, so the label describes the data held and not a newer pick.
    if (!reply)
        return period == YFinancePaymentHistoryPeriod::year ? QString::number(selectedYear) : periodLabel(period);
    // A year reply that names no year goes on to the month range below.
    if (reply->period == YFinancePaymentHistoryPeriod::year && reply->year)
        return QString::number(*reply->year);
    if (reply->period == YFinancePaymentHistoryPeriod::all && reply->rows.isEmpty())
        return u"All time"_s;
    const QString from = monthOfDay(reply->from, languageCode, preferences);
    const QString to = monthOfDay(reply->to, languageCode, preferences);
    // The labels are compared, not the days: 2024-03-01 to 2024-03-31 shows its month once instead
    // of as a range.
    return from == to ? from : from + u" - "_s + to;
}

QString typeLabel(YFinancePaymentHistoryEntryType type)
{
    switch (type) {
    case YFinancePaymentHistoryEntryType::all:
        return u"All entries"_s;
    case YFinancePaymentHistoryEntryType::income:
        return u"Income"_s;
    case YFinancePaymentHistoryEntryType::expense:
        return u"Expenses"_s;
    case YFinancePaymentHistoryEntryType::subscription:
        return u"Subscriptions"_s;
    }
    return {};
}

QString dateLabel(const QString& date, const QString& localeId)
{
    const QDate day = isoDay(date);
    if (!day.isValid())
        return date;
    // The skeleton names only the fields wanted; ICU chooses their order and separators for the
    // locale.
    return icu::formatSkeleton(day, u"yMMMd"_s, localeId);
}

FinancePaymentHistoryRowEntry rowEntry(const YFinancePaymentHistoryEntry& row, const QString& localeId,
                                       const QString& languageCode)
{
    FinancePaymentHistoryRowEntry e;
    const bool income = row.entryType == YFinancePaymentHistoryEntryKind::income;
    // The sign follows the kind of entry, not the stored amount: an expense of 1250 or of -1250
    // minor units is shown with "-" and the magnitude of 1250.
    const QString sign = income ? u"+"_s : u"-"_s;
    e.id = row.id;
    e.dateLabel = dateLabel(row.date, localeId);
    e.itemTitle = row.itemLabel.isEmpty() ? row.title : row.itemLabel;
    // The provider's name if there is one, else the title; notes are added after " - ".
    e.itemDetail = row.providerName && !row.providerName->isEmpty() ? *row.providerName : row.title;
    if (row.notes && !row.notes->isEmpty())
        e.itemDetail += u" - "_s + *row.notes;
    e.kindLabel = kindLabel(row.entryType);
    e.kindTint = income ? u"success"_s : row.entryType == YFinancePaymentHistoryEntryKind::expense ? u"warning"_s : u"accent"_s;
    // Money is formatted for the current locale, whereas the date uses the localeId passed in.
    const QString moneyLocaleId = currentLocaleId();
    const qint64 amount = row.amountMinor < 0 ? -row.amountMinor : row.amountMinor;
    e.originalAmount = sign + magnitude(amount, row.currency, moneyLocaleId);
    e.income = income;
    for (const YFinancePaymentHistoryReferenceAmount& r : row.referenceAmounts) {
        // Chips without a rate count towards the limit too, so the order of the reference amounts
        // decides which ones are shown.
        if (e.chips.size() == kMaxChips)
            break;
        // An absent amount also reads "no rate", but the chip's flag stays as the reply set it.
        // This test also guards the dereference in the other branch.
        if (r.missingRate || !r.amountMinor) {
            e.chips.append({r.currency + u" "_s + tr(u"no rate"_s, languageCode), r.missingRate});
        } else {
            const qint64 v = *r.amountMinor < 0 ? -*r.amountMinor : *r.amountMinor;
            e.chips.append({sign + magnitude(v, r.currency, moneyLocaleId), false});
        }
    }
    // Assigns both halves of the pair that status() returns.
    std::tie(e.statusLabel, e.statusTint) = status(row);
    return e;
}

QList<FinancePaymentHistoryRowEntry> rowEntries(const QList<YFinancePaymentHistoryEntry>& rows, const QString& localeId,
                                                const QString& languageCode)
{
    QList<FinancePaymentHistoryRowEntry> out;
    out.reserve(rows.size());
    for (const YFinancePaymentHistoryEntry& row : rows)
        out.append(rowEntry(row, localeId, languageCode));
    return out;
}

QList<FinancePaymentHistoryMonthEntry> monthEntries(const QList<YFinancePaymentHistoryMonthSummary>& summaries,
                                                    const std::optional<QString>& selected,
                                                    const QString& languageCode, const LocalePreferences& preferences)
{
    QList<FinancePaymentHistoryMonthEntry> out;
    qint64 all = 0;
    // Summed before the list is built, as the leading entry shows the total: months with 4 and 2
    // rows give 6.
    for (const YFinancePaymentHistoryMonthSummary& s : summaries)
        all += s.count;
    // Marked as selected only when no month is chosen. A chosen month that is not among the
    // summaries leaves no entry selected.
    out.append({QString(), tr(u"All"_s, languageCode), all, !selected});
    // Keeps the order it is given; newest first comes from visibleMonthSummaries().
    for (const YFinancePaymentHistoryMonthSummary& s : summaries)
        out.append({s.month,
                    FinanceDateHelper::monthLabel(s.month, FinanceMonthLabelStyle::short_, languageCode, preferences),
                    s.count, selected && *selected == s.month});
    return out;
}

} // namespace yorvane::FinancePaymentHistoryLists
