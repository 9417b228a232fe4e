#include "features/auth/setup_wizard_defaults.h"

#include "core/icu_locale.h"
#include "model/app_language_catalog.h"

#include <QLocale>
#include <QRegularExpression>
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

// The region of a locale name: the first piece after the language that is two letters or three digits
// ("de_CH" → "CH", "zh_Hans_CN" → "CN", "fr" → nothing).
QString regionOf(const QString& localeName)
{
    QString cleaned = localeName.trimmed();
    cleaned.replace(u'-', u'_');
    // A POSIX name may carry a code set or a modifier ("de_DE.UTF-8", "ca_ES@valencia").
    cleaned = cleaned.section(u'.', 0, 0).section(u'@', 0, 0);
    const QStringList pieces = cleaned.split(u'_', Qt::SkipEmptyParts);
    static const QRegularExpression region(u"^([A-Za-z]{2}|[0-9]{3})$"_s);
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (region.match(pieces.at(i)).hasMatch())
            return pieces.at(i).toUpper();
    }
    return {};
}

} // namespace

SetupWizardDefaults SetupWizardDefaults::resolve(const QStringList& preferredLanguages, const QString& localeName,
                                                 const QString& timezoneIdentifier,
                                                 const QSet<QString>& supportedLanguageCodes)
{
    QSet<QString> supported;
    for (const QString& code : supportedLanguageCodes)
        supported.insert(code.toLower());

    SetupWizardDefaults out;
    for (const QString& preferred : preferredLanguages) {
        const QString candidate = baseLanguage(preferred);
        if (!candidate.isEmpty() && supported.contains(candidate)) {
            out.languageCode = candidate;
            break;
        }
    }
    if (out.languageCode.isEmpty()) {
        const QString localeLanguage = baseLanguage(localeName.section(u'.', 0, 0).section(u'@', 0, 0));
        if (!localeLanguage.isEmpty() && supported.contains(localeLanguage)) {
            out.languageCode = localeLanguage;
        } else if (supported.contains(u"en"_s) || supported.isEmpty()) {
            out.languageCode = u"en"_s;
        } else {
            QStringList sorted(supported.cbegin(), supported.cend());
            std::sort(sorted.begin(), sorted.end());
            out.languageCode = sorted.constFirst();
        }
    }

    const QString region = regionOf(localeName);
    out.countryCode = !region.isEmpty() && icu::regionCodes().contains(region) ? region : u"US"_s;

    const QByteArray zone = timezoneIdentifier.toUtf8();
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
    const QLocale system = QLocale::system();
    return resolve(system.uiLanguages(), system.name(), QString::fromUtf8(QTimeZone::systemTimeZoneId()), supported);
}

} // namespace yorvane
