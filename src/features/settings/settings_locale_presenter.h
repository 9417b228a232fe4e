#pragma once

#include "model/locale_preferences.h"
#include "model/user_profile.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the Language & Region page shows of the person's profile: the option lists of its pickers (PickerOption
// values) and the value and title each one shows, and the locale preferences a format choice makes. The page
// hands the new preferences (or the profile field) to its owner, which keeps and saves them.
class SettingsLocalePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::UserProfile user READ user WRITE setUser NOTIFY userChanged)

    Q_PROPERTY(QVariantList languageOptions READ languageOptions CONSTANT)
    Q_PROPERTY(QString languageTitle READ languageTitle NOTIFY userChanged)
    Q_PROPERTY(QVariantList countryOptions READ countryOptions NOTIFY userChanged)
    Q_PROPERTY(QString countryValue READ countryValue NOTIFY userChanged)
    Q_PROPERTY(QString countryTitle READ countryTitle NOTIFY userChanged)
    Q_PROPERTY(QVariantList timezoneOptions READ timezoneOptions CONSTANT)
    Q_PROPERTY(QString timezone READ timezone NOTIFY userChanged)

    Q_PROPERTY(QVariantList dateFormatOptions READ dateFormatOptions NOTIFY userChanged)
    Q_PROPERTY(QString dateFormat READ dateFormat NOTIFY userChanged)
    Q_PROPERTY(QString dateFormatTitle READ dateFormatTitle NOTIFY userChanged)
    Q_PROPERTY(QVariantList timeFormatOptions READ timeFormatOptions CONSTANT)
    Q_PROPERTY(QString timeFormat READ timeFormat NOTIFY userChanged)
    Q_PROPERTY(QVariantList weekStartOptions READ weekStartOptions NOTIFY userChanged)
    Q_PROPERTY(QString weekStart READ weekStart NOTIFY userChanged)
    Q_PROPERTY(QString weekStartTitle READ weekStartTitle NOTIFY userChanged)
    Q_PROPERTY(QVariantList numberFormatOptions READ numberFormatOptions CONSTANT)
    Q_PROPERTY(QString numberFormat READ numberFormat NOTIFY userChanged)
    Q_PROPERTY(QString numberFormatTitle READ numberFormatTitle NOTIFY userChanged)

public:
    explicit SettingsLocalePresenter(QObject* parent = nullptr);

    const UserProfile& user() const { return user_; }
    void setUser(const UserProfile& user);

    QVariantList languageOptions() const;
    QString languageTitle() const;
    QVariantList countryOptions() const;
    QString countryValue() const;
    QString countryTitle() const;
    QVariantList timezoneOptions() const;
    QString timezone() const { return user_.timezone; }

    QVariantList dateFormatOptions() const;
    QString dateFormat() const { return user_.locale.dateFormatText(); }
    QString dateFormatTitle() const;
    QVariantList timeFormatOptions() const;
    QString timeFormat() const { return user_.locale.timeFormatText(); }
    QVariantList weekStartOptions() const;
    QString weekStart() const { return user_.locale.weekStartText(); }
    QString weekStartTitle() const;
    QVariantList numberFormatOptions() const;
    QString numberFormat() const { return user_.locale.numberFormatText(); }
    QString numberFormatTitle() const;

    // The person's locale preferences with one format changed (by its wire name); an unknown name changes
    // nothing.
    Q_INVOKABLE yorvane::LocalePreferences withDateFormat(const QString& wireName) const;
    Q_INVOKABLE yorvane::LocalePreferences withTimeFormat(const QString& wireName) const;
    Q_INVOKABLE yorvane::LocalePreferences withWeekStart(const QString& wireName) const;
    Q_INVOKABLE yorvane::LocalePreferences withNumberFormat(const QString& wireName) const;

Q_SIGNALS:
    void userChanged();

private:
    // The locale the lists name countries in: the person's language and region.
    QString localeId() const;

    UserProfile user_;
    mutable QString countryLocaleId_;
    mutable QVariantList countryOptions_;
};

} // namespace yorvane
