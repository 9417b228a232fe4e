/*
 * Turns rows of a subscriptions CSV into drafts with a billing rhythm, a price and optional dates,
 * each paired with a report. The collecting and the streaming entry point pass the same row
 * function and column list to the shared reader. Within a row, missing rhythm columns fall back to
 * once a month, while values that cannot be used are recorded as errors and the remaining columns
 * are still checked.
 */
#include "store/csv/subscription_csv_import_parser.h"

using namespace Qt::StringLiterals;

namespace yorvane::SubscriptionCSVImportParser {

namespace {

using namespace CSVTargetImportParser;

const Aliases kName{u"name", u"subscription", u"title"};
const Aliases kId{u"id", u"subscriptionId"};
const Aliases kProvider{u"providerName", u"provider"};
const Aliases kInterval{u"billingInterval", u"interval"};
const Aliases kIntervalCount{u"billingIntervalCount", u"intervalCount"};
const Aliases kNextBillingOn{u"nextBillingOn", u"renewsAt", u"renewalDate"};
const Aliases kStartedOn{u"startedOn", u"startDate", u"effectiveFrom"};
const Aliases kNotes{u"notes"};

TargetColumns columns()
{
    return {{u"name"_s, &kName},
            {u"id"_s, &kId},
            {u"providerName"_s, &kProvider},
            {u"billingInterval"_s, &kInterval},
            {u"billingIntervalCount"_s, &kIntervalCount},
            {u"nextBillingOn"_s, &kNextBillingOn},
            {u"startedOn"_s, &kStartedOn},
            {u"amount"_s, &amountColumns()},
            {u"amountMinor"_s, &amountMinorColumns()},
            {u"currency"_s, &currencyColumns()},
            {u"notes"_s, &kNotes}};
}

// An empty cell counts as 1, and nullopt means a bad value, so the caller can tell a missing count
// from a wrong one. Both bounds are included: 1 and 120 pass, 0 and 121 do not.
std::optional<qint64> intervalCount(const QString& text)
{
    if (text.isEmpty())
        return 1;
    const std::optional<qint64> value = decimalInteger(text);
    if (!value || *value < minIntervalCount || *value > maxIntervalCount)
        return std::nullopt;
    return value;
}

std::pair<std::optional<SubscriptionCSVImportDraft>, YImportRowReport> analyze(const ParsedGenericCSVRow& row)
{
    RowIssues issues;
    SubscriptionCSVImportDraft draft;
    draft.row = row.row;
    draft.name = requiredName(row.values, kName, u"name"_s, issues);
    draft.id = idOrNew(row.values, kId, issues);
    draft.providerName = optionalText(row.values, kProvider);
    const QString interval = cell(row.values, kInterval).toLower();
    // The draft already starts as monthly, so only the warning is added. Its text and value must
    // match that initialiser.
    if (interval.isEmpty()) {
        issues.warning(u"billingInterval"_s, u"defaulted"_s,
                       u"billingInterval was missing and defaulted to monthly."_s);
        issues.warnings.last().value = u"monthly"_s;
    } else if (std::optional<YSubscriptionBillingInterval> known
               = fromWireString<YSubscriptionBillingInterval>(interval)) {
        draft.billingInterval = *known;
    } else {
        issues.error(u"billingInterval"_s, u"invalid_enum"_s,
                     u"billingInterval must be weekly, monthly, yearly, or custom."_s);
        issues.errors.last().allowed = {u"weekly"_s, u"monthly"_s, u"yearly"_s, u"custom"_s};
    }
    const QString countText = cell(row.values, kIntervalCount);
    // An empty count arrives here as 1 and, unlike an empty interval, leaves no warning. For the
    // text "121" the error carries that text as written, with minimum 1 and limit 120. The count
    // is checked on its own, whatever the interval is.
    if (std::optional<qint64> count = intervalCount(countText)) {
        draft.billingIntervalCount = *count;
    } else {
        issues.error(u"billingIntervalCount"_s, u"invalid_integer"_s,
                     u"billingIntervalCount must be between %1 and %2."_s.arg(minIntervalCount).arg(maxIntervalCount));
        // last() is the error added just above, so no other issue may be recorded in between.
        issues.errors.last().value = countText;
        issues.errors.last().minimum = minIntervalCount;
        issues.errors.last().limit = maxIntervalCount;
    }
    // The fallbacks 0 and empty text keep the row going after a failed check; neither is a value
    // that a valid draft may hold.
    draft.amountMinor = requiredAmountMinor(row.values, issues).value_or(0);
    draft.currency = requiredCurrency(row.values, issues).value_or(QString());
    draft.nextBillingOn = optionalDate(row.values, kNextBillingOn, u"nextBillingOn"_s, issues);
    draft.startedOn = optionalDate(row.values, kStartedOn, u"startedOn"_s, issues);
    draft.notes = optionalBody(row.values, kNotes, u"notes"_s, issues);
    return issues.finish(row.row, std::move(draft));
}

} // namespace

ParseResult parse(QStringView text)
{
    return CSVTargetImportParser::parse<SubscriptionCSVImportDraft>(text, analyze, columns());
}

void read(QStringView text, const std::function<void(SubscriptionCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports)
{
    // The temporary column list lives until this call ends, and the drafts are delivered within
    // the call.
    CSVTargetImportParser::readDrafts<SubscriptionCSVImportDraft>(text, analyze, onDraft, reports, columns());
}

} // namespace yorvane::SubscriptionCSVImportParser
