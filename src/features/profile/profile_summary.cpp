/*
 * Derives the texts of the profile pages from two inputs, the user and the sync mode. Nothing
 * derived is stored: each getter computes from the current inputs, and one shared signal makes
 * bindings read them all again. The setters therefore store first and signal after.
 */
#include "features/profile/profile_summary.h"

#include "features/profile/profile_rules.h"
#include "model/app_language_catalog.h"
#include "ui/theme_palette.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ProfileSummary::ProfileSummary(QObject* parent)
    : QObject(parent), user_(UserProfile::empty())
{
}

void ProfileSummary::setUser(const UserProfile& user)
{
    if (user_ == user)
        return;
    user_ = user;
    Q_EMIT changed();
}

void ProfileSummary::setSyncMode(const QString& mode)
{
    if (syncMode_ == mode)
        return;
    syncMode_ = mode;
    Q_EMIT changed();
}

QString ProfileSummary::localeId() const
{
    // Country and currency both use this locale, so a change of language or region renames both.
    return AppLanguageCatalog::localeIdentifier(user_.language, user_.locale.countryCode);
}

QString ProfileSummary::country() const
{
    return profile::displayCountry(user_.locale.countryCode, user_.country, localeId());
}

QString ProfileSummary::currency() const { return profile::displayCurrency(user_.locale.currency.rawValue(), localeId()); }

QString ProfileSummary::appearance() const { return presetLabel(user_.themePreset); }

QString ProfileSummary::emailStatus() const { return user_.emailVerified ? u"Verified"_s : u"Unverified"_s; }

bool ProfileSummary::signsInWithEmail() const
{
    // Blanks and letter case are ignored, so " Email " counts as an e-mail sign-in.
    return user_.signupProvider.trimmed().compare(u"email"_s, Qt::CaseInsensitive) == 0;
}

// An exact match: any other text, even an empty one, is treated as local by the label and the pill
// too.
bool ProfileSummary::isCloud() const { return syncMode_ == u"yorvaneCloud"; }

QString ProfileSummary::syncModeLabel() const { return isCloud() ? u"Yorvane Cloud"_s : u"Local"_s; }

QString ProfileSummary::syncPill() const { return isCloud() ? u"Across devices"_s : u"This computer only"_s; }

} // namespace yorvane
