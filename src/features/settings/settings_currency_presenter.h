#pragma once

#include "model/locale_preferences.h"
#include "model/user_profile.h"

#include "core/gadget_list_model.h"
#include "ui/picker_option.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the Currency page shows of the person's locale preferences: the primary currency, the two comparison
// currencies, the currency list its pickers offer and the example amount; and the preferences a choice makes.
// The page hands the new preferences to its owner, which keeps and saves them.
class SettingsCurrencyPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::UserProfile user READ user WRITE setUser NOTIFY changed)
    // The interface language the example amount is written for.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    // PickerOption rows, named in the person's language and region.
    Q_PROPERTY(QAbstractListModel* currencyOptions READ currencyOptionRows CONSTANT)
    Q_PROPERTY(QString primary READ primary NOTIFY changed)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed)
    Q_PROPERTY(QString secondComparison READ secondComparison NOTIFY changed)
    Q_PROPERTY(QString secondComparisonTitle READ secondComparisonTitle NOTIFY changed)
    Q_PROPERTY(QString thirdComparison READ thirdComparison NOTIFY changed)
    Q_PROPERTY(QString thirdComparisonTitle READ thirdComparisonTitle NOTIFY changed)
    Q_PROPERTY(QString exampleAmount READ exampleAmount NOTIFY changed)

public:
    explicit SettingsCurrencyPresenter(QObject* parent = nullptr);

    const UserProfile& user() const { return user_; }
    void setUser(const UserProfile& user);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);

    const GadgetListModel<PickerOption>& currencyOptions() const { return options_; }
    QAbstractListModel* currencyOptionRows() { return &options_; }
    QString primary() const { return user_.locale.currency.rawValue(); }
    QString primaryTitle() const;
    QString secondComparison() const;
    QString secondComparisonTitle() const;
    QString thirdComparison() const;
    QString thirdComparisonTitle() const;
    QString exampleAmount() const;

    Q_INVOKABLE yorvane::LocalePreferences withPrimary(const QString& code) const;
    // `index` 1 or 2: the second or third place of the comparison list.
    Q_INVOKABLE yorvane::LocalePreferences withComparison(int index, const QString& code) const;

Q_SIGNALS:
    void changed();

private:
    QString localeId() const;
    // The list is built again only for another naming locale.
    void refreshOptions();

    UserProfile user_;
    QString languageCode_ = QStringLiteral("en");
    QString optionsLocaleId_;
    GadgetListModel<PickerOption> options_;
};

} // namespace yorvane
