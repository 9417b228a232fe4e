#pragma once

#include "model/custom_color_set.h"
#include "model/locale_preferences.h"
#include "model/theme_preset.h"
#include "ui/picker_option.h"
#include "ui/settings_sub_page.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The rules of the settings pages, as free functions: option lists and their titles, the writes of the
// format and currency pickers, the example amount, the notification status table, the palette reset and
// which pages the module lists.

namespace yorvane::settings {

// Options as QML takes them: a list of PickerOption values.
QVariantList pickerVariants(const QList<PickerOption>& options);

// ---- Module ----

// Every page in catalog order; the enterprise page only while the person is known to belong to a company
// (a membership from the account, or a company account the company screens loaded).
QList<SettingsSubPage> visiblePages(bool hasMembership, bool hasCompanyAccount);
// The page to show for a selection: itself while listed, else the workspace page (always listed, first).
SettingsSubPage normalizedSelection(const QString& selection, const QList<SettingsSubPage>& visible);
// The enterprise page shows the company screens while a membership or a company account is known or one
// is loading, else a card saying the workspace has no company account.
bool showsCompanySection(bool hasMembership, bool hasCompanyAccount, bool companyAccountLoading);

// ---- Language & Region ----

// The fixed sample day 15 May 2026, 13:00 GMT written in a date style for the person's language, country and
// hour cycle; always Gregorian, always the 15th.
QString dateSample(DateFormatStyle style, const QString& languageValue, const QString& countryCode,
                   TimeFormatStyle timeFormat);
// "Europe/Berlin" → "Berlin", "America/New_York" → "New York"; an identifier without parts stays whole.
QString timezoneCity(const QString& identifier);
// Title the identifier, subtitle the city, " · " and the offset from GMT; a search also finds the city and
// the offset.
QList<PickerOption> timezoneOptions();
// Title the country's name in `localeId`; a search also finds its code.
QList<PickerOption> countryOptions(const QString& localeId);
// The interface languages by their native labels.
QList<PickerOption> languageOptions();
// Titles as the pickers show them; none of them is looked up.
QList<PickerOption> dateFormatOptions(const QString& languageValue, const QString& countryCode,
                                      TimeFormatStyle timeFormat);
// The first days of the week by their names in the language ("Montag"), first letter capitalised.
QList<PickerOption> weekStartOptions(const QString& languageValue, const LocalePreferences& preferences);
QList<PickerOption> numberFormatOptions();
QList<PickerOption> timeFormatOptions();
QString weekStartTitle(WeekStart start, const QString& languageValue, const LocalePreferences& preferences);
QString numberFormatTitle(NumberFormatStyle style);

// ---- Currency ----

// "USD · US Dollar": the display code ("TL" for the Turkish lira) and the name in `localeId`.
QString currencyTitle(const QString& code, const QString& localeId);
// Every currency code, the preferred ones first: title as above, subtitle the symbol, and a search that
// also finds the code and the display code.
QList<PickerOption> currencyOptions(const QString& localeId);
// The comparison currency at `index` (1 or 2) of the cleaned list; USD when it is no valid code.
QString comparisonCurrency(const LocalePreferences& preferences, int index);
// A new primary currency goes first in the comparison list; what it displaces moves back and a copy of it
// further on drops out.
LocalePreferences withPrimaryCurrency(LocalePreferences preferences, const QString& code);
// The comparison currency at `index` (1 or 2) replaced; the list is cleaned again, so a code that already
// stood elsewhere leaves its later place to the next default.
LocalePreferences withComparisonCurrency(LocalePreferences preferences, int index, const QString& code);
// 1234.5 in the primary currency with the number format's separators, formatted for the interface language
// with the person's country when it is a two-letter code.
QString exampleAmount(const LocalePreferences& preferences, const QString& languageCode);

// ---- Appearance ----

// The palette fields, in the order the page lists them: field key and English label.
struct PaletteField {
    QString key;
    QString label;
};
const QList<PaletteField>& paletteFields();
QString paletteColor(const CustomColorSet& colors, const QString& key);
// The set with one field replaced; an unknown key changes nothing.
CustomColorSet withPaletteColor(CustomColorSet colors, const QString& key, const QString& hex);
// The custom palette a preset stands for: each field the "#RRGGBB" of its palette colour.
CustomColorSet presetColors(ThemePreset preset);
// What the palette buttons say: saved on this computer while someone is signed in, applied for this session
// only while nobody is.
QString paletteMessage(bool reset, bool signedIn);

// ---- Notifications ----

// What the notifications page shows for the desktop's notification status ("notDetermined", "available",
// "unavailable", anything else unknown). Tints are theme token names.
struct NotificationStatusView {
    QString pill;
    QString tint;
    QString icon;
    QString detail;
    QString buttonLabel;
    bool buttonEnabled = false;
    bool granted = false;

    bool operator==(const NotificationStatusView&) const = default;
};
NotificationStatusView notificationStatusView(const QString& status, bool loading);

} // namespace yorvane::settings
