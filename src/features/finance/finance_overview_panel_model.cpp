#include "features/finance/finance_overview_panel_model.h"

namespace yorvane {

FinanceOverviewPanelModel::FinanceOverviewPanelModel(QObject* parent)
    : QObject(parent)
{
}

void FinanceOverviewPanelModel::setScreen(FinanceBoardScreen* screen)
{
    if (screen == screen_)
        return;
    if (screen_)
        disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen_) {
        connect(screen_, &FinanceBoardScreen::changed, this, [this] { recompute(); });
        connect(screen_, &FinanceBoardScreen::listsChanged, this, [this] { recompute(); });
    }
    Q_EMIT screenChanged();
    recompute();
}

void FinanceOverviewPanelModel::setLanguageCode(const QString& code)
{
    if (code == inputs_.languageCode)
        return;
    inputs_.languageCode = code;
    Q_EMIT inputsChanged();
    recompute();
}

void FinanceOverviewPanelModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == inputs_.preferences)
        return;
    inputs_.preferences = preferences;
    Q_EMIT inputsChanged();
    recompute();
}

void FinanceOverviewPanelModel::selectMonths(int months)
{
    const std::optional<YFinanceOverviewMonths> window = financeOverviewMonths(months);
    if (screen_ && window)
        screen_->overview()->setMonths(*window);
}

void FinanceOverviewPanelModel::componentComplete()
{
    building_ = false;
    recompute();
}

void FinanceOverviewPanelModel::recompute()
{
    if (building_)
        return;
    const bool wasLoading = inputs_.isOverviewLoading;
    const bool wasPersonal = inputs_.isPersonal;
    const int previousMonths = selectedMonths_;
    if (screen_) {
        FinanceOverviewBoardModel* overview = screen_->overview();
        inputs_.overview = overview->overview();
        inputs_.isOverviewLoading = overview->isLoading();
        inputs_.records = countedFinanceRecords(screen_->board()->records(), screen_->subscriptions()->allOccurrences());
        inputs_.totals = screen_->board()->totals();
        inputs_.subscriptions = screen_->subscriptions()->subscriptions();
        inputs_.subscriptionMonthlyTotals = screen_->subscriptions()->monthlyTotals();
        inputs_.occurrences = screen_->subscriptions()->allOccurrences();
        inputs_.preferredCurrency = screen_->preferredCurrency();
        inputs_.isPersonal = screen_->isPersonal();
        selectedMonths_ = int(overview->months());
    } else {
        inputs_ = FinanceOverviewInputs{{}, false, {}, {}, {}, {}, {}, {}, true, inputs_.languageCode, inputs_.preferences};
    }
    FinanceOverviewResult figures = FinanceOverviewFigures::compute(inputs_);
    // The net of the cash flow is written in the shown currency.
    const bool currencyChanged = figures.currency != currency_;
    const bool header = currencyChanged || wasLoading != inputs_.isOverviewLoading || wasPersonal != inputs_.isPersonal
                        || previousMonths != selectedMonths_ || figures.headerSubtitle != headerSubtitle_;
    const bool tiles = figures.tiles != tiles_;
    const bool topItems = figures.topItems != topItems_;
    const bool upcoming = figures.upcoming != upcomingRows_;
    const bool recent = figures.recentExpenses != recentRows_;
    const bool trend = currencyChanged || figures.trend != trend_;
    currency_ = std::move(figures.currency);
    headerSubtitle_ = std::move(figures.headerSubtitle);
    if (tiles)
        tiles_ = std::move(figures.tiles);
    if (topItems)
        topItems_ = std::move(figures.topItems);
    if (upcoming)
        upcomingRows_ = std::move(figures.upcoming);
    if (recent)
        recentRows_ = std::move(figures.recentExpenses);
    if (trend)
        trend_ = std::move(figures.trend);
    if (header)
        Q_EMIT headerChanged();
    if (tiles)
        Q_EMIT tilesChanged();
    if (topItems)
        Q_EMIT topItemsChanged();
    if (upcoming)
        Q_EMIT upcomingRowsChanged();
    if (recent)
        Q_EMIT recentRowsChanged();
    if (trend)
        Q_EMIT trendChanged();
}

} // namespace yorvane
