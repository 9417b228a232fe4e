/*
 * Swaps the stored English prefix of a subscription payment's title for a translated pattern
 * around the untranslated name.
 */
#include "features/kit/overview_wording.h"

#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane::overviewwording {

QString shownTitle(const YOverviewItem& item, const QString& languageCode)
{
    // The trailing space matters: "Payroll" does not match and stays whole.
    static const QString storedPrefix = u"Pay "_s;
    if (item.kind != YOverviewItemKind::subscriptionPayment || !item.title.startsWith(storedPrefix))
        return item.title;
    // "Pay Gym" leaves "Gym" to fill %1.
    return AppLocalization::localized(u"Pay %1"_s, languageCode).arg(item.title.mid(storedPrefix.size()));
}

} // namespace yorvane::overviewwording
