/*
 * Derives everything a period filter shows or is compared by from its kind and that kind's one
 * payload: the month key for a month, the count for recent months, nothing for all time. Equality
 * and id() read the same fields, which keeps the id-based hash consistent with equality.
 */
#include "features/finance/finance_record_list_filter.h"

#include "features/finance/finance_date_helper.h"
#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane {

bool FinanceRecordListFilter::operator==(const FinanceRecordListFilter& other) const
{
    // Once the kinds match, only the payload in use is compared: two month filters for "2025-03"
    // are equal even if their counts differ.
    if (kind != other.kind)
        return false;
    switch (kind) {
    case Kind::month:
        return monthKey == other.monthKey;
    case Kind::recentMonths:
        return count == other.count;
    case Kind::allTime:
        return true;
    }
    // Reached only by a value outside the enumerators, which equals itself.
    return true;
}

QString FinanceRecordListFilter::kindText() const
{
    switch (kind) {
    case Kind::month:
        return u"month"_s;
    case Kind::recentMonths:
        return u"recentMonths"_s;
    case Kind::allTime:
        break;
    }
    return u"allTime"_s;
}

QString FinanceRecordListFilter::id() const
{
    switch (kind) {
    case Kind::month:
        // The prefixes keep the kinds apart, so a month and a count cannot produce the same id.
        return u"month-"_s + monthKey;
    case Kind::recentMonths:
        return u"recent-"_s + QString::number(count);
    case Kind::allTime:
        break;
    }
    return u"all"_s;
}

QString FinanceRecordListFilter::menuLabel(const QString& languageCode, const LocalePreferences& preferences) const
{
    switch (kind) {
    case Kind::month:
        return FinanceDateHelper::monthLabel(monthKey, FinanceMonthLabelStyle::long_, languageCode, preferences);
    case Kind::recentMonths:
        // The text is looked up with its %1 still in place, since that is the lookup key; the
        // count goes in afterwards, so 3 gives "Last 3 months" in English.
        return AppLocalization::localized(u"Last %1 months"_s, languageCode).arg(count);
    case Kind::allTime:
        break;
    }
    return AppLocalization::localized(u"All time"_s, languageCode);
}

QString FinanceRecordListFilter::statsTitle(YFinanceRecordType type, const QString& languageCode,
                                            const LocalePreferences& preferences) const
{
    // One sentence a row, so that each language orders the period and the noun its own way.
    const bool income = type == YFinanceRecordType::income;
    const auto tr = [&](const QString& text) { return AppLocalization::localized(text, languageCode); };
    switch (kind) {
    case Kind::month:
        // Uses the short month style where menuLabel() uses the long one.
        return tr(income ? u"%1 Income"_s : u"%1 Spending"_s)
            .arg(FinanceDateHelper::monthLabel(monthKey, FinanceMonthLabelStyle::short_, languageCode, preferences));
    case Kind::recentMonths:
        return tr(income ? u"Last %1 mo Income"_s : u"Last %1 mo Spending"_s).arg(count);
    case Kind::allTime:
        break;
    }
    return tr(income ? u"All Time Income"_s : u"All Time Spending"_s);
}

} // namespace yorvane
