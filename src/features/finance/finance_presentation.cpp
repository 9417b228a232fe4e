/*
 * Gives views one object to call for finance texts, symbols, colours, filters and paging. Most
 * methods hand over to a shared helper and keep no state, so equal arguments can be asked for in
 * any order. Sections, catalog kinds and statuses arrive as raw text and are parsed first; text
 * that does not parse yields an empty or neutral result instead of an error. Statuses go through
 * one small table each, from which both the label and the tint are taken, so the two cannot
 * disagree about a status.
 */
#include "features/finance/finance_presentation.h"

#include "features/finance/finance_ledger_rules.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "features/finance/finance_date_helper.h"
#include "features/finance/finance_draft_currency.h"
#include "model/currency_code.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "ui/y_theme.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinancePresentation::FinancePresentation(QObject* parent)
    : QObject(parent)
{
}

QString FinancePresentation::ledgerAmountProblem(const QString& text, const QString& currency,
                                                 const QString& languageCode, bool zeroAllowed) const
{
    return FinanceLedgerRules::amountProblem(text, currency, languageCode, zeroAllowed);
}

QString FinancePresentation::monthLabel(const QString& monthKey, bool longStyle, const QString& languageCode,
                                        const LocalePreferences& preferences) const
{
    return FinanceDateHelper::monthLabel(monthKey, longStyle ? FinanceMonthLabelStyle::long_ : FinanceMonthLabelStyle::short_,
                                         languageCode, preferences);
}

QString FinancePresentation::dateFieldText(const QDateTime& instant, const QString& languageCode,
                                           const LocalePreferences& preferences) const
{
    // The skeleton names the fields only (short month, day, year); ICU picks their order and
    // punctuation for the locale. The person's time zone decides the day, so an instant near
    // midnight can fall on a different date than in UTC.
    return icu::formatSkeleton(instant, u"MMMdy"_s, FinanceDateHelper::localeId(languageCode, preferences),
                               PersonTimeZone::current());
}

FinanceRecordListFilter FinancePresentation::monthFilter(const QString& monthKey) const
{
    return FinanceRecordListFilter::month(monthKey);
}

FinanceRecordListFilter FinancePresentation::recentMonthsFilter(int count) const
{
    return FinanceRecordListFilter::recentMonths(count);
}

FinanceRecordListFilter FinancePresentation::allTimeFilter() const { return FinanceRecordListFilter::allTime(); }

QString FinancePresentation::filterMenuLabel(const FinanceRecordListFilter& filter, const QString& languageCode,
                                             const LocalePreferences& preferences) const
{
    return filter.menuLabel(languageCode, preferences);
}

QString FinancePresentation::filterSymbol(const FinanceRecordListFilter& filter) const
{
    // No default case, so a compiler can point out a kind added later. All time leaves the switch
    // and takes the symbol at the end.
    switch (filter.kind) {
    case FinanceRecordListFilter::Kind::month:
        return u"calendar"_s;
    case FinanceRecordListFilter::Kind::recentMonths:
        return u"calendar.badge.clock"_s;
    case FinanceRecordListFilter::Kind::allTime:
        break;
    }
    return u"clock.arrow.circlepath"_s;
}

QString FinancePresentation::filterKindTag(const FinanceRecordListFilter& filter) const
{
    switch (filter.kind) {
    case FinanceRecordListFilter::Kind::month:
        return u"Month"_s;
    case FinanceRecordListFilter::Kind::recentMonths:
        return u"Range"_s;
    case FinanceRecordListFilter::Kind::allTime:
        break;
    }
    // Reached for all time. These tags are English source texts; no language is passed in.
    return u"Scope"_s;
}

FinancePagination FinancePresentation::pagination(qint64 page, qint64 pageSize, qint64 totalCount) const
{
    return FinancePagination::of(page, pageSize, totalCount);
}

QString FinancePresentation::sectionTitle(const QString& section) const
{
    const std::optional<FinanceSection> value = fromWireString<FinanceSection>(section);
    // A section name that does not parse gives an empty title. sectionSymbol() treats it alike,
    // and sectionActions() returns a default-constructed value.
    return value ? FinanceSections::title(*value) : QString();
}

QString FinancePresentation::sectionSymbol(const QString& section) const
{
    const std::optional<FinanceSection> value = fromWireString<FinanceSection>(section);
    return value ? FinanceSections::systemImage(*value) : QString();
}

FinanceSectionActions FinancePresentation::sectionActions(const QString& section) const
{
    const std::optional<FinanceSection> value = fromWireString<FinanceSection>(section);
    return value ? FinanceSections::actions(*value) : FinanceSectionActions{};
}

QString FinancePresentation::currencyInput(const QString& text) const
{
    return FinanceDraftCurrency::normalizedInput(text);
}

QString FinancePresentation::currencyLabel(const QString& text) const
{
    // Two steps: the typed text is first reduced to a label code, and that code is then turned
    // into its display form.
    return FinanceDraftCurrency::displayCode(FinanceDraftCurrency::labelCode(text));
}

QStringList FinancePresentation::currencyCodes() const
{
    // Built on the first call and kept, since the list of currencies is fixed while the program
    // runs. Later calls return a QList that shares its data, so asking often costs little.
    static const QStringList codes = [] {
        QStringList out;
        for (const CurrencyCode& code : CurrencyCode::allCases())
            out.append(code.rawValue());
        return out;
    }();
    return codes;
}

QString FinancePresentation::currencyMenuRow(const QString& code, const QString& languageCode) const
{
    const std::optional<CurrencyCode> value = CurrencyCode::fromRawValue(code);
    // A code outside the known currencies is shown as it stands, so its row does not go blank.
    return value ? FinanceDraftCurrency::menuRowText(*value, languageCode) : code;
}

QStringList FinancePresentation::currencyCodesMatching(const QString& query, const QString& languageCode) const
{
    return FinanceDraftCurrency::matchingCodes(query, languageCode);
}

FinanceGlyph FinancePresentation::catalogGlyph(const QString& kind, const QString& iconKey, const QString& label,
                                               const QString& key, const QString& fallbackSymbol) const
{
    const std::optional<YFinanceCatalogKind> itemKind = fromWireString<YFinanceCatalogKind>(kind);
    // Without a known kind no item can be described, so the glyph is chosen from the fallback
    // symbol alone.
    if (!itemKind)
        return FinanceGlyph::forCatalogItem(std::nullopt, fallbackSymbol);
    // A stand-alone item with just the fields set here, made for this lookup and not stored
    // anywhere.
    YFinanceCatalogItem item;
    item.kind = *itemKind;
    item.label = label;
    item.key = key;
    // An empty key is left unset, so the glyph lookup sees an item with no icon key, not one whose
    // key is empty text.
    if (!iconKey.isEmpty())
        item.iconKey = iconKey;
    return FinanceGlyph::forCatalogItem(item, fallbackSymbol);
}

FinanceGlyph FinancePresentation::providerGlyph(const QString& providerName) const
{
    // An empty name is passed on as no provider at all.
    return FinanceGlyph::forProvider(providerName.isEmpty() ? std::nullopt : std::optional<QString>(providerName));
}

double FinancePresentation::barWidth(double amountMinor, double maxAmount, double trackWidth) const
{
    // The amounts arrive as doubles, the number type of QML, and are minor units, so converting
    // back to whole numbers loses nothing up to 2^53. A fraction would be cut off: 1250.7 becomes
    // 1250.
    return FinanceMonthRail::barWidth(qint64(amountMinor), qint64(maxAmount), trackWidth);
}

// The status tables: one row per status, its label and the palette colour of its tint.
namespace {

// The label is a view, which is sound because the tables fill it from string literals that live as
// long as the program. The tint names a palette member, not a colour, so the same row gives the
// right colour under whichever theme is current.
struct FinanceStatusRow {
    QStringView label;
    QColor ThemePalette::*tint;
};

std::optional<FinanceStatusRow> paymentStatusRow(const QString& status)
{
    using Status = YSubscriptionPaymentOccurrenceStatus;
    const std::optional<Status> parsed = fromWireString<Status>(status);
    // No value means the status text is unknown; the label methods turn that into empty text and
    // financeStatusTint() into a muted colour.
    if (!parsed)
        return std::nullopt;
    switch (*parsed) {
    case Status::pending: return FinanceStatusRow{u"Pending", &ThemePalette::warning};
    case Status::paid: return FinanceStatusRow{u"Paid", &ThemePalette::success};
    case Status::skipped: return FinanceStatusRow{u"Skipped", &ThemePalette::textTertiary};
    }
    // Only a value outside the listed statuses gets here, as each case returns.
    return std::nullopt;
}

std::optional<FinanceStatusRow> subscriptionStatusRow(const QString& status)
{
    using Status = YSubscriptionStatus;
    const std::optional<Status> parsed = fromWireString<Status>(status);
    if (!parsed)
        return std::nullopt;
    switch (*parsed) {
    case Status::active: return FinanceStatusRow{u"Active", &ThemePalette::success};
    case Status::paused: return FinanceStatusRow{u"Paused", &ThemePalette::warning};
    case Status::canceled: return FinanceStatusRow{u"Canceled", &ThemePalette::textTertiary};
    }
    return std::nullopt;
}

QColor financeStatusTint(const std::optional<FinanceStatusRow>& row)
{
    const ThemePalette palette = YTheme::palette();
    // Looks the member up in the palette just read. An unknown status gets textTertiary, the tint
    // that skipped payments and canceled subscriptions also have.
    return row ? palette.*(row->tint) : palette.textTertiary;
}

} // namespace

QString FinancePresentation::paymentStatusLabel(const QString& status) const
{
    const auto row = paymentStatusRow(status);
    return row ? row->label.toString() : QString();
}

QColor FinancePresentation::paymentStatusTint(const QString& status, int themeRevision) const
{
    // The number does not affect the result. A binding that passes a changing property here is
    // evaluated again when that property changes, and the call then reads the current palette.
    Q_UNUSED(themeRevision);
    return financeStatusTint(paymentStatusRow(status));
}

QString FinancePresentation::subscriptionStatusLabel(const QString& status) const
{
    const auto row = subscriptionStatusRow(status);
    return row ? row->label.toString() : QString();
}

QColor FinancePresentation::subscriptionStatusTint(const QString& status, int themeRevision) const
{
    // Taken for the same reason as in paymentStatusTint().
    Q_UNUSED(themeRevision);
    return financeStatusTint(subscriptionStatusRow(status));
}

} // namespace yorvane
