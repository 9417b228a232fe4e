#pragma once
#include "core/gadget_list_model.h"
#include "features/finance/finance_board_screen.h"
#include "features/finance/finance_overview_figures.h"
#include "model/locale_preferences.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The overview section of the Finance screen: every figure the header, tiles and cards show, worked out again
// whenever the screen publishes. Each part is published apart, and only when it changed: most publishes of the
// screen change one part only, and a list changes only the rows that differ. It keeps nothing of its own
// beyond that; a window pick goes to the screen's overview model, which reloads.
class FinanceOverviewPanelModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(yorvane::FinanceBoardScreen* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY inputsChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences NOTIFY inputsChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY headerChanged)
    Q_PROPERTY(QString currencyBadge READ currencyBadge NOTIFY headerChanged)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY headerChanged)
    // 1, 3, 6, 9 or 12.
    Q_PROPERTY(int selectedMonths READ selectedMonths NOTIFY headerChanged)
    Q_PROPERTY(bool isOverviewLoading READ isOverviewLoading NOTIFY headerChanged)
    Q_PROPERTY(bool isPersonal READ isPersonal NOTIFY headerChanged)
    // The rows of each part. A publish replaces only the rows whose values changed, in place, so the view keeps
    // the items it made and updates them; a part with more or fewer rows gains or loses them at its end.
    Q_PROPERTY(QAbstractListModel* tiles READ tileModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* topItems READ topItemModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* upcomingRows READ upcomingRowModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* recentRows READ recentRowModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* trendBuckets READ trendBucketModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* trendRows READ trendRowModel CONSTANT)
    Q_PROPERTY(double trendMaxValue READ trendMaxValue NOTIFY trendChanged)
    Q_PROPERTY(QString trendNetText READ trendNetText NOTIFY trendChanged)
    Q_PROPERTY(bool trendNetNegative READ trendNetNegative NOTIFY trendChanged)
    Q_PROPERTY(QString trendPeriodLabel READ trendPeriodLabel NOTIFY trendChanged)

public:
    explicit FinanceOverviewPanelModel(QObject* parent = nullptr);

    FinanceBoardScreen* screen() const { return screen_; }
    void setScreen(FinanceBoardScreen* screen);
    QString languageCode() const { return inputs_.languageCode; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return inputs_.preferences; }
    void setLocalePreferences(const LocalePreferences& preferences);

    // What the figures were worked out from, as the screen held it.
    const FinanceOverviewInputs& inputs() const { return inputs_; }
    QString currency() const { return currency_; }
    QString currencyBadge() const { return FinanceOverviewFigures::currencyBadge(currency_); }
    QString headerSubtitle() const { return headerSubtitle_; }
    int selectedMonths() const { return selectedMonths_; }
    bool isOverviewLoading() const { return inputs_.isOverviewLoading; }
    bool isPersonal() const { return inputs_.isPersonal; }
    const QList<FinanceOverviewTile>& tiles() const { return tiles_.items(); }
    const QList<FinanceTopItem>& topItems() const { return topItems_.items(); }
    const QList<FinanceUpcomingRow>& upcomingRows() const { return upcomingRows_.items(); }
    const QList<FinanceRecentExpenseRow>& recentRows() const { return recentRows_.items(); }
    const QList<FinanceMonthlyBucket>& trendBuckets() const { return trendBuckets_.items(); }
    const QList<FinanceCashflowSummaryRow>& trendRows() const { return trendRows_.items(); }
    QAbstractListModel* tileModel() { return &tiles_; }
    QAbstractListModel* topItemModel() { return &topItems_; }
    QAbstractListModel* upcomingRowModel() { return &upcomingRows_; }
    QAbstractListModel* recentRowModel() { return &recentRows_; }
    QAbstractListModel* trendBucketModel() { return &trendBuckets_; }
    QAbstractListModel* trendRowModel() { return &trendRows_; }
    double trendMaxValue() const { return double(trend_.maxValue); }
    QString trendNetText() const { return FinanceOverviewFigures::signedMoney(trend_.netMinor, currency_); }
    bool trendNetNegative() const { return trend_.netMinor < 0; }
    QString trendPeriodLabel() const { return trend_.periodLabel; }

    // Also for the window already chosen: the overview model leaves an unchanged window alone.
    Q_INVOKABLE void selectMonths(int months);

    // A view sets the screen, the language and the locale one after the other: the figures are worked out
    // once all of them are in.
    void classBegin() override { building_ = true; }
    void componentComplete() override;

Q_SIGNALS:
    void screenChanged();
    void inputsChanged();
    void headerChanged();
    void trendChanged();

private:
    // Publishes only the parts that differ from what is shown.
    void recompute();

    bool building_ = false;
    QPointer<FinanceBoardScreen> screen_;
    FinanceOverviewInputs inputs_;
    QString currency_ = QStringLiteral("USD");
    QString headerSubtitle_;
    int selectedMonths_ = 6;
    GadgetListModel<FinanceOverviewTile> tiles_;
    GadgetListModel<FinanceTopItem> topItems_;
    GadgetListModel<FinanceUpcomingRow> upcomingRows_;
    GadgetListModel<FinanceRecentExpenseRow> recentRows_;
    GadgetListModel<FinanceMonthlyBucket> trendBuckets_;
    GadgetListModel<FinanceCashflowSummaryRow> trendRows_;
    // The trend's figures beside its rows.
    FinanceTrend trend_;
};

} // namespace yorvane
