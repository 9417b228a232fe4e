#pragma once

#include "core/gadget_list_model.h"
#include "model/locale_preferences.h"
#include "model/user_profile.h"
#include "ui/picker_option.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the Language & Region page shows of the person's profile: the option lists of its pickers (models of
// PickerOption rows, renamed in place when the person's language or region changes) and the value and title each one shows, and the locale preferences a format choice makes. The page
// hands the new preferences (or the profile field) to its owner, which keeps and saves them.
class SettingsLocalePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::UserProfile user READ user WRITE setUser NOTIFY userChanged)

    Q_PROPERTY(QAbstractListModel* languageOptions READ languageOptionsModel CONSTANT)
    Q_PROPERTY(QString languageTitle READ languageTitle NOTIFY userChanged)
    Q_PROPERTY(QAbstractListModel* countryOptions READ countryOptionsModel CONSTANT)
    Q_PROPERTY(QString countryValue READ countryValue NOTIFY userChanged)
    Q_PROPERTY(QString countryTitle READ countryTitle NOTIFY userChanged)
    Q_PROPERTY(QAbstractListModel* timezoneOptions READ timezoneOptionsModel CONSTANT)
    Q_PROPERTY(QString timezone READ timezone NOTIFY userChanged)

    Q_PROPERTY(QAbstractListModel* dateFormatOptions READ dateFormatOptionsModel CONSTANT)
    Q_PROPERTY(QString dateFormat READ dateFormat NOTIFY userChanged)
    Q_PROPERTY(QString dateFormatTitle READ dateFormatTitle NOTIFY userChanged)
    Q_PROPERTY(QAbstractListModel* timeFormatOptions READ timeFormatOptionsModel CONSTANT)
    Q_PROPERTY(QString timeFormat READ timeFormat NOTIFY userChanged)
    Q_PROPERTY(QAbstractListModel* weekStartOptions READ weekStartOptionsModel CONSTANT)
    Q_PROPERTY(QString weekStart READ weekStart NOTIFY userChanged)
    Q_PROPERTY(QString weekStartTitle READ weekStartTitle NOTIFY userChanged)
    Q_PROPERTY(QAbstractListModel* numberFormatOptions READ numberFormatOptionsModel CONSTANT)
    Q_PROPERTY(QString numberFormat READ numberFormat NOTIFY userChanged)
    Q_PROPERTY(QString numberFormatTitle READ numberFormatTitle NOTIFY userChanged)

public:
    explicit SettingsLocalePresenter(QObject* parent = nullptr);

    const UserProfile& user() const { return user_; }
    void setUser(const UserProfile& user);

    QAbstractListModel* languageOptionsModel() { return &languageRows_; }
    QString languageTitle() const;
    QAbstractListModel* countryOptionsModel() { return &countryRows_; }
    QString countryValue() const;
    QString countryTitle() const;
    QAbstractListModel* timezoneOptionsModel() { return &timezoneRows_; }
    QString timezone() const { return user_.timezone; }

    QAbstractListModel* dateFormatOptionsModel() { return &dateFormatRows_; }
    QString dateFormat() const { return user_.locale.dateFormatText(); }
    QString dateFormatTitle() const;
    QAbstractListModel* timeFormatOptionsModel() { return &timeFormatRows_; }
    QString timeFormat() const { return user_.locale.timeFormatText(); }
    QAbstractListModel* weekStartOptionsModel() { return &weekStartRows_; }
    QString weekStart() const { return user_.locale.weekStartText(); }
    QString weekStartTitle() const;
    QAbstractListModel* numberFormatOptionsModel() { return &numberFormatRows_; }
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

    // Fills the lists that follow the profile; the rest are filled once.
    void refreshOptions();

    UserProfile user_;
    QString countryLocaleId_;
    GadgetListModel<PickerOption> languageRows_;
    GadgetListModel<PickerOption> countryRows_;
    GadgetListModel<PickerOption> timezoneRows_;
    GadgetListModel<PickerOption> dateFormatRows_;
    GadgetListModel<PickerOption> timeFormatRows_;
    GadgetListModel<PickerOption> weekStartRows_;
    GadgetListModel<PickerOption> numberFormatRows_;
};

} // namespace yorvane
