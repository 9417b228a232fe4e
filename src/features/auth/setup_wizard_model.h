#pragma once

#include "features/auth/setup_wizard_defaults.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// One preset tile of the setup's theme step: the preset's raw value, its label and the colours of its bars
// (the preset's background, surface and accent).
struct SetupPresetTile {
    Q_GADGET
    Q_PROPERTY(QString preset MEMBER preset)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor accent MEMBER accent)

public:
    QString preset;
    QString label;
    QColor background;
    QColor surface;
    QColor accent;

    bool operator==(const SetupPresetTile&) const = default;
};

// The first-run setup's view state: three steps (language; country and time zone; theme preset), the choices
// as typed or picked, and the hand-over of the four choices on Finish. Nothing is applied before then: a
// preset picked here leaves the running theme alone. Finish refuses a country the catalogue does not know, so
// that no made-up code reaches the account.
class SetupWizardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int total READ total CONSTANT)
    // The chosen language as its native label ("Deutsch").
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY changed)
    Q_PROPERTY(QString timezone READ timezone WRITE setTimezone NOTIFY changed)
    // Raw value of the chosen preset.
    Q_PROPERTY(QString preset READ preset WRITE setPreset NOTIFY changed)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY changed)
    Q_PROPERTY(bool lastStep READ isLastStep NOTIFY changed)
    // "Continue" or "Finish", English.
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed)
    // The native labels of the interface languages.
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    // SetupPresetTile values in the order they are offered.
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    // Countries whose name or code starts with what is typed, while it names none exactly.
    Q_PROPERTY(QStringList countrySuggestions READ countrySuggestions NOTIFY changed)
    // Why Finish did not go ahead, English; empty once the next try goes ahead or the country is edited.
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)

public:
    // Starts from this computer's language, region and time zone.
    explicit SetupWizardModel(QObject* parent = nullptr);
    SetupWizardModel(const SetupWizardDefaults& defaults, const QString& localeId, QObject* parent = nullptr);

    int step() const { return step_; }
    static int total() { return 3; }
    const QString& language() const { return language_; }
    void setLanguage(const QString& language);
    const QString& country() const { return country_; }
    void setCountry(const QString& country);
    const QString& timezone() const { return timezone_; }
    void setTimezone(const QString& timezone);
    const QString& preset() const { return preset_; }
    void setPreset(const QString& preset);
    bool showsBack() const { return step_ > 0; }
    bool isLastStep() const { return step_ + 1 == total(); }
    QString primaryTitle() const;
    static QStringList languages();
    static QVariantList presets();
    QStringList countrySuggestions() const;
    const QString& refusal() const { return refusal_; }

    // The primary button: the next step, or on the last one the hand-over through `finishRequested` (the
    // country as its code), unless the country is refused.
    Q_INVOKABLE void advance();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    // `language` the native label, `country` an ISO code, `timezone` as typed, `preset` a raw value.
    void finishRequested(const QString& language, const QString& country, const QString& timezone,
                         const QString& preset);

private:
    void start(const SetupWizardDefaults& defaults);
    void setRefusal(const QString& text);

    QString localeId_;
    int step_ = 0;
    QString language_;
    QString country_;
    QString timezone_;
    QString preset_;
    QString refusal_;
};

} // namespace yorvane
