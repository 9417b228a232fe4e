#pragma once

#include "model/locale_preferences.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The language and the locale preferences every view reads, published to QML as the singleton `Loc`.
// The root view writes both once for the window; views only read them.
//
// Views look their texts up with `Loc.t("English text")`; a binding that does so is evaluated again whenever
// the language changes.
class LocalizationEnvironment : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Loc)
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY localePreferencesChanged)

public:
    explicit LocalizationEnvironment(QObject* parent = nullptr);
    ~LocalizationEnvironment() override;

    // The preferences in force before the root view sets any: USD, GB, long day-month-year dates, 24-hour
    // clock, weeks from Monday, comma grouping and dot decimals. Built once per process.
    static const LocalePreferences& defaultLocalePreferences();

    // A resolved language code ("en" until set). Any stored language value may be written; it is resolved
    // to a supported code first, and readers hear of a change only when the resolved code differs. Qt's own
    // catalogue for the language is loaded with it, so that the texts Qt's dialogs and controls show follow.
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& value);

    LocalePreferences localePreferences() const { return localePreferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    // The text in the current language. Called from a QML binding, it reads the language through the engine,
    // so the binding depends on languageCode like on any property it reads itself.
    Q_INVOKABLE QString t(const QString& text) const;
    // A text whose English word means different things in different places ("Open" a file, "Open" tasks):
    // its row is keyed "<context>|<text>" (AppLocalization::localizedInContext).
    Q_INVOKABLE QString tc(const QString& context, const QString& text) const;
    // A count beside a noun in the current language: `Loc.count(n, "%1 record", "%1 records")`, "%1" replaced
    // by the count, in the plural form the language gives it (Russian "5 записей", "21 запись").
    Q_INVOKABLE QString count(qint64 n, const QString& one, const QString& other) const;
    // The text in each language of the tables, English first: what a control that must hold its label in any
    // language measures itself by.
    Q_INVOKABLE QStringList inEveryLanguage(const QString& text) const;

Q_SIGNALS:
    void languageCodeChanged();
    void localePreferencesChanged();

private:
    // The language as a binding being evaluated reads it.
    QString boundLanguage() const;

    QString languageCode_;
    LocalePreferences localePreferences_;
};

} // namespace yorvane
