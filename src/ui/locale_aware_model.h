#pragma once

#include "model/locale_preferences.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The language and locale preferences a picker formats its texts with. The views bind both to the window's
// `Loc` environment; tests set them directly. Either change emits localeChanged.
class LocaleAwareModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY localeChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY localeChanged)

public:
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    // The ICU locale of the language, the preferences' country and their hour cycle.
    QString localeId() const;

Q_SIGNALS:
    void localeChanged();

protected:
    explicit LocaleAwareModel(QObject* parent);

private:
    QString languageCode_;
    LocalePreferences preferences_;
};

} // namespace yorvane
