#pragma once

#include <QString>
#include <QStringList>

// The rules of the profile pages, as free functions: how the country and the currency are named, which page
// the module shows, and what the display-name sheet shows and allows.

namespace yorvane::profile {

// The name of the person's country in `localeId`: the region code of their formats, else the country of their
// profile, looked up as a code or a name; a text the catalogue does not list shows trimmed as it is, and
// nothing at all names the catalogue's first country.
QString displayCountry(const QString& localeCountryCode, const QString& country, const QString& localeId);
// "EUR — Euro (€)": the display code ("TL" for the Turkish lira), the name in `localeId` (the override name,
// else the code, where the locale has none) and the symbol, as the currency page names a currency.
QString displayCurrency(const QString& code, const QString& localeId);

// The raw values of every profile page, in the order the sub-sidebar lists them.
QStringList allPages();
// The page to show: the selection while it is listed, else the account page, whichever page is listed first.
QString normalizedSelection(const QString& selection, const QStringList& visiblePages);

// The name the sheet's avatar shows: what is being typed, or the stored name while the field is empty, so
// that erasing the field brings back the stored initials rather than an empty circle.
QString avatarName(const QString& typed, const QString& stored);
// A blank name is refused by the account anyway, after the sheet has closed where nobody sees the message.
bool canSaveName(const QString& typed);

} // namespace yorvane::profile
