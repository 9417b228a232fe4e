#pragma once

// Parts of the finance requests that several operations build alike, and the finance contexts the backend
// serves at all.

#include "backend/api_client.h"
#include "model/finance/scope_context.h"

#include <QString>

#include <optional>

namespace yorvane::cloud {

// "from" and then "to", each only when given and then as given (an empty text included): an open end is
// the backend's to choose.
QueryItems dayRangeQuery(const std::optional<QString>& from, const std::optional<QString>& to);

// Investments and savings exist for personal finance only: a project context is refused before anything is
// sent, with "<feature> are personal finance only in the current backend contract.".
void requirePersonalFinance(const FinanceContext& context, const QString& feature);

} // namespace yorvane::cloud
