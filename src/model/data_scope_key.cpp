#include "model/data_scope_key.h"

#include "core/ids.h"
#include "model/user_profile.h"

#include <QChar>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace yorvane::scope_keys {

namespace {

constexpr qsizetype maxKeyLength = 160;

bool keepsItself(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return c == U'-' || c == U'_' || c == U'.' || c == U'@';
    }
}

// The first `count` user-perceived characters (grapheme clusters) of a text.
QString leftGraphemes(const QString& text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    while (finder.toNextBoundary() != -1) {
        if (++taken == count)
            return text.left(finder.position());
    }
    return text;
}

} // namespace

QString signedOut()
{
    return u"signed-out"_s;
}

QString normalized(const QString& key)
{
    const QString lowered = key.trimmed().toLower();
    QString replaced;
    replaced.reserve(lowered.size());
    bool lastWasDash = false;
    for (const char32_t c : lowered.toUcs4()) {
        if (keepsItself(c) && c != U'-') {
            replaced.append(QString::fromUcs4(&c, 1));
            lastWasDash = false;
        } else if (!lastWasDash) {
            replaced.append(QLatin1Char('-'));
            lastWasDash = true;
        }
    }
    qsizetype begin = 0;
    qsizetype end = replaced.size();
    const auto trimmedAway = [](QChar c) { return c == u'-' || c == u'.'; };
    while (begin < end && trimmedAway(replaced.at(begin)))
        ++begin;
    while (end > begin && trimmedAway(replaced.at(end - 1)))
        --end;
    if (begin == end)
        return signedOut();
    return leftGraphemes(replaced.mid(begin, end - begin), maxKeyLength);
}

QString forUser(const UserProfile& user)
{
    const QString email = user.email.trimmed().toLower();
    const QString key = email.isEmpty() ? u"id-"_s + ids::lower(user.id) : u"email-"_s + email;
    return normalized(key);
}

} // namespace yorvane::scope_keys
