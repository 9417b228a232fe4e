/*
 * Keeps the wizard's choices as text and moves a step counter between 0 and 2. The setters store a
 * value that differs and emit the one shared changed signal, on which the page reads its
 * properties again. Advancing is free until the last step, where the typed country is looked up
 * and either a refusal is set or the four choices go out in finishRequested.
 */
#include "features/auth/setup_wizard_model.h"

#include "core/icu_locale.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"
#include "model/current_locale.h"
#include "model/theme_preset.h"
#include "ui/theme_palette.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr qsizetype kSuggestionLimit = 6;

// The catalogue's country for a code or a name; nothing for a blank text or one it does not list (its
// fallback would keep the text as a code).
std::optional<CountryOption> knownCountry(const QString& text, const QString& localeId)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const CountryOption option = AppCountryCatalog::option(text, localeId);
    if (!icu::regionCodes().contains(option.code))
        return std::nullopt;
    return option;
}

} // namespace

SetupWizardModel::SetupWizardModel(QObject* parent)
    : SetupWizardModel(SetupWizardDefaults::fromSystem(), currentLocaleId(), parent)
{
}

SetupWizardModel::SetupWizardModel(const SetupWizardDefaults& defaults, const QString& localeId, QObject* parent)
    : QObject(parent), localeId_(localeId)
{
    start(defaults);
}

// Runs from the constructor only, before anyone can be connected, so it sets the fields without
// emitting changed.
void SetupWizardModel::start(const SetupWizardDefaults& defaults)
{
    step_ = 0;
    preset_ = wireString(ThemePreset::yorvaneDarkGlassy);
    language_ = AppLanguageCatalog::displayName(defaults.languageCode);
    // No country proposed leaves the field for the person, never the first country of the list.
    country_ = defaults.countryCode.isEmpty() ? QString() : AppCountryCatalog::option(defaults.countryCode, localeId_).name;
    timezone_ = defaults.timezoneIdentifier;
}

void SetupWizardModel::setLanguage(const QString& language)
{
    if (language_ == language)
        return;
    language_ = language;
    Q_EMIT changed();
}

void SetupWizardModel::setCountry(const QString& country)
{
    if (country_ == country)
        return;
    country_ = country;
    // Cleared directly and not through setRefusal, so that one changed signal covers both fields.
    refusal_.clear();
    Q_EMIT changed();
}

void SetupWizardModel::setTimezone(const QString& timezone)
{
    if (timezone_ == timezone)
        return;
    timezone_ = timezone;
    Q_EMIT changed();
}

void SetupWizardModel::setPreset(const QString& preset)
{
    // Text that is no preset's raw value is ignored, so preset_ keeps a value that can be handed
    // over.
    if (preset_ == preset || !fromWireString<ThemePreset>(preset))
        return;
    preset_ = preset;
    Q_EMIT changed();
}

QString SetupWizardModel::primaryTitle() const { return isLastStep() ? u"Finish"_s : u"Continue"_s; }

QStringList SetupWizardModel::languages() { return appLanguages(); }

QVariantList SetupWizardModel::presets()
{
    QVariantList out;
    for (ThemePreset preset : selectablePresets()) {
        SetupPresetTile tile;
        tile.preset = wireString(preset);
        tile.label = presetLabel(preset);
        const QList<QColor> swatches = swatchesOf(preset);
        // QList::value gives an invalid colour instead of reading past the end when a preset has
        // fewer swatches.
        tile.background = swatches.value(0);
        tile.surface = swatches.value(1);
        tile.accent = swatches.value(2);
        out.append(QVariant::fromValue(tile));
    }
    return out;
}

QStringList SetupWizardModel::countrySuggestions() const
{
    const QString typed = country_.trimmed();
    if (typed.isEmpty())
        return {};
    QStringList out;
    for (const CountryOption& option : AppCountryCatalog::options(localeId_)) {
        // An exact name empties the list even after matches were gathered: "Niger" offers nothing,
        // although "Nigeria" starts with it too.
        if (option.name.compare(typed, Qt::CaseInsensitive) == 0)
            return {};
        if (option.name.startsWith(typed, Qt::CaseInsensitive) || option.code.compare(typed, Qt::CaseInsensitive) == 0)
            out.append(option.name);
    }
    // Cut only after the whole walk, because an exact name further down must still be able to
    // empty the list.
    return out.mid(0, kSuggestionLimit);
}

void SetupWizardModel::advance()
{
    if (!isLastStep()) {
        ++step_;
        Q_EMIT changed();
        return;
    }
    const std::optional<CountryOption> country = knownCountry(country_, localeId_);
    if (!country) {
        setRefusal(u"Choose a country from the list."_s);
        return;
    }
    // Cleared before the hand-over, so that a receiver of finishRequested finds no refusal from an
    // earlier try.
    setRefusal({});
    Q_EMIT finishRequested(language_, country->code, timezone_, preset_);
}

void SetupWizardModel::back()
{
    // isLastStep tests for equality, so step_ has to stay within 0 to total() - 1.
    if (step_ == 0)
        return;
    --step_;
    Q_EMIT changed();
}

void SetupWizardModel::setRefusal(const QString& text)
{
    if (refusal_ == text)
        return;
    refusal_ = text;
    Q_EMIT changed();
}

} // namespace yorvane
