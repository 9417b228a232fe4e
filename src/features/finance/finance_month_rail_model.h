#pragma once

// The rows of a month summary rail: each month's short label, its amount in the rail's currency, its share of
// the largest month and its entry count, in the application language. The screen that owns the rail hands it
// the summaries; the rail's view binds the language and preferences to the window's environment.

#include "core/gadget_list_model.h"
#include "features/finance/finance_month_summary.h"
#include "model/locale_preferences.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinanceMonthRailRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor CONSTANT)
    Q_PROPERTY(QString countText MEMBER countText CONSTANT)
    Q_PROPERTY(QString helpText MEMBER helpText CONSTANT)

public:
    QString key;
    QString label;
    QString amountText;
    qint64 amountMinor = 0;
    QString countText;
    QString helpText;

    const QString& id() const { return key; }
    bool operator==(const FinanceMonthRailRow&) const = default;
};

class FinanceMonthRailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The view binds both to the window's Loc environment.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY changed)
    Q_PROPERTY(QList<yorvane::FinanceMonthSummary> summaries READ summaries WRITE setSummaries NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(double maxAmount READ maxAmountValue NOTIFY changed)

public:
    explicit FinanceMonthRailModel(QObject* parent = nullptr);

    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    QString currency() const { return currency_; }
    void setCurrency(const QString& currency);
    const QList<FinanceMonthSummary>& summaries() const { return summaries_; }
    void setSummaries(const QList<FinanceMonthSummary>& summaries);

    const QList<FinanceMonthRailRow>& rows() const { return rows_.items(); }
    QAbstractListModel* rowModel() { return &rows_; }
    qint64 maxAmount() const { return FinanceMonthRail::maxAmount(summaries_); }
    double maxAmountValue() const { return double(maxAmount()); }

    // The summary of the row's key, for the rail's selection signal.
    Q_INVOKABLE yorvane::FinanceMonthSummary summary(const QString& key) const;

Q_SIGNALS:
    void changed();

private:
    void refresh();

    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    QString currency_ = QStringLiteral("USD");
    QList<FinanceMonthSummary> summaries_;
    GadgetListModel<FinanceMonthRailRow> rows_;
};

} // namespace yorvane
