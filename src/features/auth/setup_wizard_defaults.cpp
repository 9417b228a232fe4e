/*
 * Turns what the computer reports into the wizard's starting language, country and time zone.
 * fromSystem gathers the inputs and hands them to resolve, which works from its arguments and asks
 * Qt only whether a zone id is known, so it can be run with made-up values.
 */
#include "features/auth/setup_wizard_defaults.h"

#include "model/app_language_catalog.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// "pt_BR" → "pt", "zh-Hans" → "zh"; nothing for a blank text.
QString baseLanguage(const QString& tag)
{
    QString cleaned = tag.trimmed();
    cleaned.replace(u'_', u'-');
    const QStringList pieces = cleaned.toLower().split(u'-', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.constFirst();
}

} // namespace

SetupWizardDefaults SetupWizardDefaults::resolve(const QStringList& preferredLanguages, const ComputerRegion& computer,
                                                 const QSet<QString>& supportedLanguageCodes)
{
    // Lowered because baseLanguage returns lower case: a supported "PT" would otherwise never
    // match "pt".
    QSet<QString> supported;
    for (const QString& code : supportedLanguageCodes)
        supported.insert(code.toLower());

    SetupWizardDefaults out;
    for (const QString& preferred : preferredLanguages) {
        // With "de" and "en" supported, the preferences "gsw-CH", "de-CH" skip "gsw" and settle on
        // "de".
        const QString candidate = baseLanguage(preferred);
        if (!candidate.isEmpty() && supported.contains(candidate)) {
            out.languageCode = candidate;
            break;
        }
    }
    if (out.languageCode.isEmpty()) {
        // The cuts drop an encoding and a modifier: "de_DE.UTF-8@euro" becomes "de_DE", then "de".
        const QString localeLanguage = baseLanguage(computer.localeName.section(u'.', 0, 0).section(u'@', 0, 0));
        if (!localeLanguage.isEmpty() && supported.contains(localeLanguage)) {
            out.languageCode = localeLanguage;
        } else if (supported.contains(u"en"_s) || supported.isEmpty()) {
            // An empty supported set ends here too, which keeps constFirst below from running on
            // an empty list.
            out.languageCode = u"en"_s;
        } else {
            QStringList sorted(supported.cbegin(), supported.cend());
            // A QSet has no fixed order; sorting makes "fr" and "de" give "de" on each run.
            std::sort(sorted.begin(), sorted.end());
            out.languageCode = sorted.constFirst();
        }
    }

    out.countryCode = computer.proposedCountry();

    const QByteArray zone = computer.timezone.trimmed().toUtf8();
    out.timezoneIdentifier = !zone.isEmpty() && QTimeZone::isTimeZoneIdAvailable(zone)
                                 ? QString::fromUtf8(QTimeZone(zone).id())
                                 : u"UTC"_s;
    return out;
}

SetupWizardDefaults SetupWizardDefaults::fromSystem()
{
    QSet<QString> supported;
    for (const AppLanguageOption& option : appLanguageOptions())
        supported.insert(option.code);
    return resolve(QLocale::system().uiLanguages(), ComputerRegion::current(), supported);
}

} // namespace yorvane
