#include "localization/localization_environment.h"

#include "localization/app_localization.h"

#include <QJSEngine>
#include <QJSValue>

using namespace Qt::StringLiterals;

namespace yorvane {

LocalizationEnvironment::LocalizationEnvironment(QObject* parent)
    : QObject(parent)
    , languageCode_(u"en"_s)
    , localePreferences_(defaultLocalePreferences())
{
}

const LocalePreferences& LocalizationEnvironment::defaultLocalePreferences()
{
    static const LocalePreferences preferences;
    return preferences;
}

void LocalizationEnvironment::setLanguageCode(const QString& value)
{
    const QString code = AppLocalization::languageCode(value);
    if (code == languageCode_)
        return;
    languageCode_ = code;
    Q_EMIT languageCodeChanged();
}

void LocalizationEnvironment::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == localePreferences_)
        return;
    localePreferences_ = preferences;
    Q_EMIT localePreferencesChanged();
}

QString LocalizationEnvironment::t(const QString& text) const
{
    return AppLocalization::localized(text, boundLanguage());
}

QString LocalizationEnvironment::count(qint64 n, const QString& one, const QString& other) const
{
    return AppLocalization::localizedCount(n, one, other, boundLanguage());
}

QString LocalizationEnvironment::boundLanguage() const
{
    QString language = languageCode_;
    if (QJSEngine* engine = qjsEngine(this)) {
        // Reading the property through the engine is what records it as a dependency of a binding that is
        // being evaluated; a plain member read would leave the binding stale after a language change.
        const QJSValue self = engine->toScriptValue(const_cast<LocalizationEnvironment*>(this));
        language = self.property(u"languageCode"_s).toString();
    }
    return language;
}

} // namespace yorvane
