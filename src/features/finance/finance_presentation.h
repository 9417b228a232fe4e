#pragma once

// The texts and small decisions of the finance controls, for their views: month and day texts in the
// application language, the pagination footer, the section tabs and action bar, the period label, the
// currency inputs and the badges. Each answer is computed in C++ from the arguments the view passes, so a
// binding that passes Loc.languageCode or Loc.localePreferences follows a change of either.

#include "features/finance/finance_month_summary.h"
#include "features/finance/finance_pagination.h"
#include "features/finance/finance_provider_icons.h"
#include "features/finance/finance_record_list_filter.h"
#include "features/finance/finance_section.h"
#include "model/locale_preferences.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

class FinancePresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FinancePresentation(QObject* parent = nullptr);

    // Dates
    Q_INVOKABLE QString monthLabel(const QString& monthKey, bool longStyle, const QString& languageCode,
                                   const yorvane::LocalePreferences& preferences) const;
    // The date of a date field ("Mar 14, 2026" in English): no time.
    Q_INVOKABLE QString dateFieldText(const QDateTime& instant, const QString& languageCode,
                                      const yorvane::LocalePreferences& preferences) const;

    // Why a money field of the investment and savings ledgers refuses its text, as the record editor says it
    // for its amount; empty when it reads. `zeroAllowed` for a field where zero means none.
    Q_INVOKABLE QString ledgerAmountProblem(const QString& text, const QString& currency, const QString& languageCode,
                                            bool zeroAllowed) const;

    // Period filters and their label
    Q_INVOKABLE yorvane::FinanceRecordListFilter monthFilter(const QString& monthKey) const;
    Q_INVOKABLE yorvane::FinanceRecordListFilter recentMonthsFilter(int count) const;
    Q_INVOKABLE yorvane::FinanceRecordListFilter allTimeFilter() const;
    Q_INVOKABLE QString filterMenuLabel(const yorvane::FinanceRecordListFilter& filter, const QString& languageCode,
                                        const yorvane::LocalePreferences& preferences) const;
    // "calendar", "calendar.badge.clock", "clock.arrow.circlepath".
    Q_INVOKABLE QString filterSymbol(const yorvane::FinanceRecordListFilter& filter) const;
    // "Month", "Range", "Scope" (English; the view looks it up and upper-cases it).
    Q_INVOKABLE QString filterKindTag(const yorvane::FinanceRecordListFilter& filter) const;

    // Pagination
    Q_INVOKABLE yorvane::FinancePagination pagination(qint64 page, qint64 pageSize, qint64 totalCount) const;

    // Section tabs and action bar (sections by raw value)
    Q_INVOKABLE QString sectionTitle(const QString& section) const;
    Q_INVOKABLE QString sectionSymbol(const QString& section) const;
    Q_INVOKABLE yorvane::FinanceSectionActions sectionActions(const QString& section) const;

    // Currency inputs
    Q_INVOKABLE QString currencyInput(const QString& text) const;
    Q_INVOKABLE QString currencyLabel(const QString& text) const;
    Q_INVOKABLE QStringList currencyCodes() const;
    Q_INVOKABLE QString currencyMenuRow(const QString& code, const QString& languageCode) const;
    Q_INVOKABLE QStringList currencyCodesMatching(const QString& query, const QString& languageCode) const;

    // Badges
    Q_INVOKABLE yorvane::FinanceGlyph catalogGlyph(const QString& kind, const QString& iconKey, const QString& label,
                                                   const QString& key, const QString& fallbackSymbol) const;
    Q_INVOKABLE yorvane::FinanceGlyph providerGlyph(const QString& providerName) const;

    // Month rail
    Q_INVOKABLE double barWidth(double amountMinor, double maxAmount, double trackWidth) const;

    // Statuses by raw value: a payment's ("pending", "paid", "skipped") and a subscription's ("active",
    // "paused", "canceled"). Labels are English lookup keys, empty for a status not listed; the tints follow
    // the theme, whose revision the binding passes.
    Q_INVOKABLE QString paymentStatusLabel(const QString& status) const;
    Q_INVOKABLE QColor paymentStatusTint(const QString& status, int themeRevision) const;
    Q_INVOKABLE QString subscriptionStatusLabel(const QString& status) const;
    Q_INVOKABLE QColor subscriptionStatusTint(const QString& status, int themeRevision) const;
};

} // namespace yorvane
