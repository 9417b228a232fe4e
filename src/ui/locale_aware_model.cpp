/*
 * Holds the language and locale preferences, announces a real change of either through the one
 * localeChanged signal, and builds the locale identifier from both on each call.
 */
#include "ui/locale_aware_model.h"

#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane {

LocaleAwareModel::LocaleAwareModel(QObject* parent)
    : QObject(parent)
    , languageCode_(u"en"_s)
{
}

void LocaleAwareModel::setLanguageCode(const QString& code)
{
    if (languageCode_ == code)
        return;
    // Stored before the signal, so slots that call localeId() read the new value.
    languageCode_ = code;
    Q_EMIT localeChanged();
}

void LocaleAwareModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences_ == preferences)
        return;
    preferences_ = preferences;
    Q_EMIT localeChanged();
}

QString LocaleAwareModel::localeId() const
{
    return AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, preferences_.timeFormat);
}

} // namespace yorvane
