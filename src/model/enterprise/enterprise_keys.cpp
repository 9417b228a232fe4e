/*
 * Reduces backend spellings of roles and statuses to comparable forms and turns them, or other raw
 * text, into labels. The role functions expect text that has already been normalised, while the
 * label and trimming functions take it raw.
 */
#include "model/enterprise/enterprise_keys.h"

using namespace Qt::StringLiterals;

namespace yorvane::enterprise {

QString key(const QString& text)
{
    QString out = text.trimmed().toLower();
    out.remove(u'_').remove(u'-').remove(u' ');
    return out;
}

QString summaryKey(const QString& text)
{
    // Removing every space also clears those at the ends, so only tabs and line breaks there
    // survive: "admin\n" stays unequal to "admin" here, while key() makes them equal.
    QString out = text.toLower();
    out.remove(u'-').remove(u'_').remove(u' ').remove(u'.');
    return out;
}

bool isManagerRole(const QString& normalizedRole)
{
    return normalizedRole == u"owner" || normalizedRole == u"admin" || normalizedRole == u"hr";
}

QString roleLabel(const QString& normalizedRole)
{
    if (normalizedRole == u"owner")
        return u"Owner"_s;
    if (normalizedRole == u"admin")
        return u"Admin"_s;
    if (normalizedRole == u"hr")
        return u"HR"_s;
    // An unknown or empty role also reads as a plain member.
    return u"Member"_s;
}

QString wordsCapitalised(const QString& text)
{
    QString label = text;
    label.replace(u'_', u' ');
    bool wordStart = true;
    for (QChar& c : label) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            wordStart = true;
            continue;
        }
        // Lower-casing the rest matters for input in capitals: "PROJECT_LEAD" becomes "Project
        // Lead".
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return label;
}

std::optional<QString> trimmedOrNone(const QString& text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> trimmedOrNone(const std::optional<QString>& text)
{
    return text ? trimmedOrNone(*text) : std::nullopt;
}

} // namespace yorvane::enterprise
