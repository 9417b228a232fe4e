/*
 * Pure functions behind the profile pages: they name a country and a currency, choose the page and
 * judge a typed name. They keep no state, so the same input and catalogues give the same answer.
 */
#include "features/profile/profile_rules.h"

#include "model/app_country_catalog.h"
#include "model/currency_code.h"
#include "model/wire_enum.h"
#include "ui/settings_sub_page.h"

using namespace Qt::StringLiterals;

namespace yorvane::profile {

QString displayCountry(const QString& localeCountryCode, const QString& country, const QString& localeId)
{
    // A region of blanks counts as missing, so "  " with the country "DE" looks up "DE".
    const QString code = localeCountryCode.trimmed().isEmpty() ? country : localeCountryCode;
    return AppCountryCatalog::option(code, localeId).name;
}

QString displayCurrency(const QString& code, const QString& localeId)
{
    const QString upper = CurrencyCode::upperCased(code);
    // A code that is not recognised still yields a full label: "xyz" would read "XYZ — xyz (xyz)".
    const std::optional<CurrencyCode> currency = CurrencyCode::fromRawValue(code);
    const QString shown = currency ? currency->displayCode() : upper;
    const QString name = currency ? currency->localizedName(localeId) : code;
    const QString symbol = currency ? currency->symbol() : code;
    return shown + u" \u2014 "_s + name + u" ("_s + symbol + u')';
}

QStringList allPages()
{
    QStringList out;
    for (ProfileSubPage page : allCases<ProfileSubPage>())
        out.append(wireString(page));
    return out;
}

QString normalizedSelection(const QString& selection, const QStringList& visiblePages)
{
    return visiblePages.contains(selection) ? selection : wireString(ProfileSubPage::account);
}

QString avatarName(const QString& typed, const QString& stored) { return typed.isEmpty() ? stored : typed; }

// Only the test trims; "  " is refused, while " Ann " passes and stays untrimmed.
bool canSaveName(const QString& typed) { return !typed.trimmed().isEmpty(); }

} // namespace yorvane::profile
