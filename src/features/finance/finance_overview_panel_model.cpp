/*
 * Keeps a QML view's finance figures in step with a screen, a language and locale preferences. The
 * setters and the screen's two signals lead to recompute(), which copies the screen's state into
 * inputs_, has FinanceOverviewFigures work out a result and publishes what differs. Between
 * classBegin() and componentComplete() it returns at once, so the properties a view sets one by
 * one cost a single computation. A month pick goes to the screen's overview model, and
 * selectedMonths_ follows in a later recompute().
 */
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
    // Drops every connection from the old screen to this object, so a replaced screen can no
    // longer trigger recompute() here.
    if (screen_)
        disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen_) {
        connect(screen_, &FinanceBoardScreen::changed, this, [this] { recompute(); });
        connect(screen_, &FinanceBoardScreen::listsChanged, this, [this] { recompute(); });
    }
    // Handlers of this signal already see the new screen but still the old figures, which
    // recompute() replaces next.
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
    // A count with no matching window gives an empty optional, and the pick is then ignored, as it
    // is without a screen.
    const std::optional<YFinanceOverviewMonths> window = financeOverviewMonths(months);
    if (screen_ && window)
        screen_->overview()->setMonths(*window);
}

void FinanceOverviewPanelModel::componentComplete()
{
    // Cleared first, because recompute() returns early while it is set.
    building_ = false;
    recompute();
}

void FinanceOverviewPanelModel::recompute()
{
    if (building_)
        return;
    // Taken before inputs_ and selectedMonths_ are overwritten below; the header test needs the
    // old values.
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
        // Filled by position, so the values must follow the field order of FinanceOverviewInputs.
        // Language and preferences are carried over because they come from the setters, not the
        // screen; selectedMonths_ keeps its last value.
        inputs_ = FinanceOverviewInputs{{}, false, {}, {}, {}, {}, {}, {}, true, inputs_.languageCode, inputs_.preferences};
    }
    FinanceOverviewResult figures = FinanceOverviewFigures::compute(inputs_);
    // The net of the cash flow is written in the shown currency.
    const bool currencyChanged = figures.currency != currency_;
    const bool header = currencyChanged || wasLoading != inputs_.isOverviewLoading || wasPersonal != inputs_.isPersonal
                        || previousMonths != selectedMonths_ || figures.headerSubtitle != headerSubtitle_;
    FinanceTrend& trend = figures.trend;
    const bool trendFigures = currencyChanged || trend.maxValue != trend_.maxValue || trend.netMinor != trend_.netMinor
                              || trend.periodLabel != trend_.periodLabel;
    // Moved only after the comparisons above, and before the signals, whose handlers read the new
    // values.
    currency_ = std::move(figures.currency);
    headerSubtitle_ = std::move(figures.headerSubtitle);
    // The rows of every part are matched by place: a row only shows values, so the item in a place takes the
    // next values of that place, and the part's items are made once.
    const auto samePlace = [](const auto&, const auto&) { return true; };
    // The header first: the cards read the currency it names.
    if (header)
        Q_EMIT headerChanged();
    tiles_.setItemsKeepingRows(std::move(figures.tiles), samePlace);
    topItems_.setItemsKeepingRows(std::move(figures.topItems), samePlace);
    upcomingRows_.setItemsKeepingRows(std::move(figures.upcoming), samePlace);
    recentRows_.setItemsKeepingRows(std::move(figures.recentExpenses), samePlace);
    // The figures before the bars, which are drawn against the largest value.
    if (trendFigures) {
        // Only these three fields are kept in trend_; the buckets and rows go to their own list
        // models below.
        trend_.maxValue = trend.maxValue;
        trend_.netMinor = trend.netMinor;
        trend_.periodLabel = std::move(trend.periodLabel);
        Q_EMIT trendChanged();
    }
    trendBuckets_.setItemsKeepingRows(std::move(trend.buckets), samePlace);
    trendRows_.setItemsKeepingRows(std::move(trend.rows), samePlace);
}

} // namespace yorvane
