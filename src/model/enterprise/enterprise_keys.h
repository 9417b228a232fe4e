#pragma once

#include <QString>

#include <optional>

namespace yorvane::enterprise {

// Roles, statuses and job functions arrive as the backend spells them and are kept that way; they are only
// compared through one of these two normalisations. The company account, its members and policies use the
// key form: trimmed, lower-cased, without "_", "-" and spaces.
QString key(const QString& text);
// The membership summary of the account load is compared more loosely inside and not at all at its ends:
// lower-cased, without "-", "_", spaces and ".", but untrimmed.
QString summaryKey(const QString& text);

// "owner", "admin" and "hr" may manage the company, in either normal form.
bool isManagerRole(const QString& normalizedRole);
// "Owner", "Admin", "HR" or "Member" for a normalised role.
QString roleLabel(const QString& normalizedRole);

// "_" read as a space and every word capitalised (first letter upper case, the rest lower case); words end at
// spaces, tabs and line breaks. "project_lead" → "Project Lead".
QString wordsCapitalised(const QString& text);

// White space and line breaks off both ends; nothing left is no value.
std::optional<QString> trimmedOrNone(const QString& text);
std::optional<QString> trimmedOrNone(const std::optional<QString>& text);

} // namespace yorvane::enterprise
