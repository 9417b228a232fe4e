#include "store/cloud/cloud_finance_requests.h"

#include "store/local_project_store_error.h"

using namespace Qt::StringLiterals;

namespace yorvane::cloud {

QueryItems dayRangeQuery(const std::optional<QString>& from, const std::optional<QString>& to)
{
    QueryItems query;
    if (from)
        query.append({u"from"_s, *from});
    if (to)
        query.append({u"to"_s, *to});
    return query;
}

void requirePersonalFinance(const FinanceContext& context, const QString& feature)
{
    // The backend keeps these ledgers per person, not per project: a project's request would land in the
    // person's own ledger, so it is refused here rather than sent.
    if (context.isProject())
        throw LocalProjectStoreError::unsupported(feature
                                                  + u" are personal finance only in the current backend contract."_s);
}

} // namespace yorvane::cloud
