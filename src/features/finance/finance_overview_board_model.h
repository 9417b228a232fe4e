#pragma once

#include "core/async.h"
#include "model/finance/finance_overview.h"
#include "model/finance/scope_context.h"
#include "store/finance_store.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace yorvane {

// The finance overview of one context for a window of months, as the store computes it. The model only asks,
// keeps the answer and tells a failure; a newer request's answer wins over an older one that ends later.
class FinanceOverviewBoardModel : public QObject {
    Q_OBJECT

public:
    FinanceOverviewBoardModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                              QObject* parent = nullptr);
    ~FinanceOverviewBoardModel() override;

    const std::optional<YFinanceOverview>& overview() const { return overview_; }
    YFinanceOverviewMonths months() const { return months_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    bool isLoading() const { return loading_; }

    void load();
    // Another context or store: what was read for the old one goes, an answer still on its way for it is
    // dropped, and the window goes back to six months. Nothing is read until the next load, and
    // the owner publishes the change.
    void setScope(const FinanceContext& context, std::shared_ptr<FinanceStore> finance);
    // A window with as many months as the current one asks nothing.
    void setMonths(YFinanceOverviewMonths months);

Q_SIGNALS:
    void changed();

private:
    void releaseOverview();

    FinanceContext context_;
    std::shared_ptr<FinanceStore> finance_;
    std::optional<YFinanceOverview> overview_;
    YFinanceOverviewMonths months_ = YFinanceOverviewMonths::six;
    std::optional<QString> errorMessage_;
    bool loading_ = false;
    Generation generation_;
};

} // namespace yorvane
