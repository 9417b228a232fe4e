/*
 * Turns month summaries into display rows for a rail, with amounts, counts and help texts worded
 * for the current language, preferences and currency. Each setter takes the same path: an equal
 * value returns early, a new one is stored, refresh() rebuilds the rows from all four inputs, and
 * changed() goes out last, so listeners find rows that already match the new value.
 */
#include "features/finance/finance_month_rail_model.h"

#include "features/finance/finance_date_helper.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinanceMonthRailModel::FinanceMonthRailModel(QObject* parent)
    : QObject(parent)
    , rows_(this)
{
}

void FinanceMonthRailModel::setLanguageCode(const QString& code)
{
    if (languageCode_ == code)
        return;
    languageCode_ = code;
    refresh();
    Q_EMIT changed();
}

void FinanceMonthRailModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences_ == preferences)
        return;
    preferences_ = preferences;
    refresh();
    Q_EMIT changed();
}

void FinanceMonthRailModel::setCurrency(const QString& currency)
{
    if (currency_ == currency)
        return;
    currency_ = currency;
    refresh();
    Q_EMIT changed();
}

void FinanceMonthRailModel::setSummaries(const QList<FinanceMonthSummary>& summaries)
{
    if (summaries_ == summaries)
        return;
    summaries_ = summaries;
    refresh();
    Q_EMIT changed();
}

// Searches the stored summaries from the front. An unknown key gives a default summary with an
// empty key and zeros, so a caller can tell it by its key.
FinanceMonthSummary FinanceMonthRailModel::summary(const QString& key) const
{
    for (const FinanceMonthSummary& s : summaries_)
        if (s.key == key)
            return s;
    return {};
}

void FinanceMonthRailModel::refresh()
{
    const QString language = languageCode();
    const LocalePreferences preferences = localePreferences();
    // One template rather than two words around the label, so each language puts the month where it goes.
    const QString help = AppLocalization::localized(u"Open %1 details"_s, language);
    QList<FinanceMonthRailRow> out;
    out.reserve(summaries_.size());
    for (const FinanceMonthSummary& s : summaries_) {
        const QString label =
            FinanceDateHelper::monthLabel(s.key, FinanceMonthLabelStyle::short_, language, preferences);
        out.append({s.key, label, MoneyFormat::displayMinor(s.amountMinor, currency_, MoneyFormatSign::none),
                    s.amountMinor, AppLocalization::localizedCount(s.count, u"%1 event"_s, u"%1 events"_s, language), help.arg(label)});
    }
    // Rows are paired by month key, not by full equality: a new language or currency changes a
    // month's texts but not which month the row stands for.
    rows_.setItemsKeepingRows(std::move(out), [](const FinanceMonthRailRow& a, const FinanceMonthRailRow& b) {
        return a.key == b.key;
    });
}

} // namespace yorvane
