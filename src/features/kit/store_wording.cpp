#include "features/kit/store_wording.h"

#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane::storewording {

QString refusalText(const LocalProjectStoreError& error, const QString& languageCode)
{
    using Refusal = LocalProjectStoreError::Refusal;
    if (AppLocalization::languageCode(languageCode) == u"en")
        return error.message();
    const auto t = [&languageCode](const QString& text) { return AppLocalization::localized(text, languageCode); };
    // Each key is the sentence the store writes in English.
    switch (error.refusal()) {
    case Refusal::demoWorkspace: return t(u"This is not available in the demo workspace."_s);
    case Refusal::personalTasks: return t(u"Personal tasks stay cloud-backed."_s);
    case Refusal::personalFinance: return t(u"Personal finance stays cloud-backed."_s);
    case Refusal::personalSubscriptions: return t(u"Personal subscriptions stay cloud-backed."_s);
    case Refusal::personalFinanceExport: return t(u"Personal finance export is cloud-backed."_s);
    case Refusal::personalCompanies: return t(u"Personal companies stay cloud-backed."_s);
    case Refusal::noteBoardMetadata:
        return t(u"Project Notes v2 metadata is cloud-backed. Move this local project to Cloud first."_s);
    case Refusal::noteCategories:
        return t(u"Project note categories are cloud-backed. Move this local project to Cloud first."_s);
    case Refusal::other: break;
    }
    return error.message();
}

} // namespace yorvane::storewording
