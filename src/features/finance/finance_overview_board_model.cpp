/*
 * Loads a finance overview in the background and holds the latest answer, error and loading flag.
 * Each load takes a ticket from generation_, and both callbacks drop their result unless that
 * ticket is still current, so a slow older request cannot overwrite a newer one.
 */
#include "features/finance/finance_overview_board_model.h"

namespace yorvane {

FinanceOverviewBoardModel::FinanceOverviewBoardModel(const FinanceContext& context,
                                                     std::shared_ptr<FinanceStore> finance, QObject* parent)
    : QObject(parent)
    , context_(context)
    , finance_(std::move(finance))
{
}

FinanceOverviewBoardModel::~FinanceOverviewBoardModel()
{
    // Leaving Finance lets its overview go on the worker, not while the next screen is being made.
    releaseOverview();
}

void FinanceOverviewBoardModel::releaseOverview()
{
    if (overview_)
        releaseInBackground(std::move(*overview_));
    // A moved-from optional still holds a value, so it must be emptied explicitly.
    overview_.reset();
}

void FinanceOverviewBoardModel::load()
{
    if (!finance_)
        return;
    loading_ = true;
    Q_EMIT changed();
    const Generation::Ticket ticket = generation_.next();
    // The job gets its own copies of store, context and months, so setScope() can replace the
    // members while it runs.
    runAsync(
        this, [store = finance_, context = context_, months = months_] { return store->loadFinanceOverview(context, months); },
        [this, ticket](YFinanceOverview overview) {
            if (!generation_.isCurrent(ticket))
                return;
            releaseOverview();
            overview_ = std::move(overview);
            errorMessage_.reset();
            loading_ = false;
            Q_EMIT changed();
        },
        [this, ticket](const QString& message) {
            if (!generation_.isCurrent(ticket))
                return;
            errorMessage_ = message;
            loading_ = false;
            Q_EMIT changed();
        });
}

void FinanceOverviewBoardModel::setScope(const FinanceContext& context, std::shared_ptr<FinanceStore> finance)
{
    context_ = context;
    finance_ = std::move(finance);
    // Makes the tickets of running loads stale. Their callbacks then return before clearing
    // loading_, which is why it is cleared here.
    generation_.next();
    releaseOverview();
    errorMessage_.reset();
    loading_ = false;
    months_ = YFinanceOverviewMonths::six;
}

void FinanceOverviewBoardModel::setMonths(YFinanceOverviewMonths months)
{
    if (months == months_)
        return;
    months_ = months;
    load();
}

} // namespace yorvane
