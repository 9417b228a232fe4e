#include "features/finance/finance_navigation.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace yorvane {

FinanceNavigation& FinanceNavigation::instance()
{
    static FinanceNavigation* const one = new FinanceNavigation;
    return *one;
}

FinanceNavigation* FinanceNavigation::create(QQmlEngine*, QJSEngine*)
{
    FinanceNavigation* one = &instance();
    // Every engine shares it; none may delete it.
    QJSEngine::setObjectOwnership(one, QJSEngine::CppOwnership);
    return one;
}

} // namespace yorvane
