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
    recompute(true);
}

void FinanceOverviewPanelModel::setLanguageCode(const QString& code)
{
    if (code == inputs_.languageCode)
        return;
    inputs_.languageCode = code;
    recompute(true);
}

void FinanceOverviewPanelModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == inputs_.preferences)
        return;
    inputs_.preferences = preferences;
    recompute(true);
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
    recompute(true);
}

void FinanceOverviewPanelModel::recompute(bool inputChanged)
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
    if (!inputChanged && wasLoading == inputs_.isOverviewLoading && wasPersonal == inputs_.isPersonal
        && previousMonths == selectedMonths_ && figures.currency == currency_ && figures.headerSubtitle == headerSubtitle_
        && figures.tiles == tiles_ && figures.topItems == topItems_ && figures.upcoming == upcomingRows_
        && figures.recentExpenses == recentRows_ && figures.trend == trend_)
        return;
    currency_ = std::move(figures.currency);
    headerSubtitle_ = std::move(figures.headerSubtitle);
    tiles_ = std::move(figures.tiles);
    topItems_ = std::move(figures.topItems);
    upcomingRows_ = std::move(figures.upcoming);
    recentRows_ = std::move(figures.recentExpenses);
    trend_ = std::move(figures.trend);
    Q_EMIT changed();
}

} // namespace yorvane
