#include "localization/localization_environment.h"

#include "localization/app_localization.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include <memory>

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

namespace {

// Qt's own catalogue for the language (the texts of its file dialog and of the standard buttons), from the
// system's Qt translations; English needs none. One for the process, replaced on a change of language, and
// owned by the environment that chose it: when that one goes, its language goes with it, so that Qt's texts
// never stay in a language that nothing chose any more.
struct QtCatalogue {
    std::unique_ptr<QTranslator> translator;
    const LocalizationEnvironment* owner = nullptr;
};

QtCatalogue& qtCatalogue()
{
    static QtCatalogue catalogue;
    return catalogue;
}

void removeQtTranslations()
{
    QtCatalogue& catalogue = qtCatalogue();
    if (catalogue.translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(catalogue.translator.get());
    catalogue.translator.reset();
    catalogue.owner = nullptr;
}

void installQtTranslations(const QString& code, const LocalizationEnvironment* owner)
{
    removeQtTranslations();
    if (code == u"en"_s || !QCoreApplication::instance())
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_<code>" gathers the catalogues of Qt's modules where the system ships it; else Qt Base's alone.
    if (translator->load(QLocale(code), u"qt"_s, u"_"_s, folder)
        || translator->load(QLocale(code), u"qtbase"_s, u"_"_s, folder)) {
        QCoreApplication::installTranslator(translator.get());
        qtCatalogue().translator = std::move(translator);
        qtCatalogue().owner = owner;
    }
}

} // namespace

LocalizationEnvironment::~LocalizationEnvironment()
{
    if (qtCatalogue().owner == this)
        removeQtTranslations();
}

void LocalizationEnvironment::setLanguageCode(const QString& value)
{
    const QString code = AppLocalization::languageCode(value);
    if (code == languageCode_)
        return;
    languageCode_ = code;
    installQtTranslations(code, this);
    // Qt's controls mark their own texts for translation: they are read again in the new language.
    if (QQmlEngine* engine = qmlEngine(this))
        engine->retranslate();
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

QString LocalizationEnvironment::tc(const QString& context, const QString& text) const
{
    return AppLocalization::localizedInContext(context, text, boundLanguage());
}

QStringList LocalizationEnvironment::inEveryLanguage(const QString& text) const
{
    QStringList texts;
    for (const QString& code : AppLocalization::supportedLanguageCodes())
        texts.append(AppLocalization::localized(text, code));
    return texts;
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
