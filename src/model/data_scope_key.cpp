/*
 * Turns an account into a key that can name a folder, and tells later whether a key belongs to a
 * recorded account. rawKey() gives the account's exact text, from which plainNormalized() makes
 * the readable form and accountMark() the hash. forUser() returns the readable form only when it
 * equals the raw text and otherwise appends part of the hash. The functions that take a key first
 * ask markedDigits() which of the two kinds they hold.
 */
#include "model/data_scope_key.h"

#include "core/ids.h"
#include "model/user_profile.h"

#include <QChar>
#include <QCryptographicHash>
#include <QTextBoundaryFinder>


using namespace Qt::StringLiterals;

namespace yorvane::scope_keys {

namespace {

constexpr qsizetype maxKeyLength = 160;
// "--" and 16 hex digits: 64 bits of the account's hash, enough that two accounts of one computer never meet.
constexpr qsizetype markDigits = 16;
constexpr qsizetype markedSuffixLength = markDigits + 2;

bool keepsItself(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    // Combining marks must stay, or a letter written as a base and an accent would have its accent
    // turned into "-".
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

QString plainNormalized(const QString& key)
{
    const QString lowered = key.trimmed().toLower();
    QString replaced;
    replaced.reserve(lowered.size());
    bool lastWasDash = false;
    // Walks whole code points: a character outside the basic plane is two surrogates in a QString,
    // and neither half would count as a letter.
    for (const char32_t c : lowered.toUcs4()) {
        // A "-" already in the text takes the same branch as a replaced character, so mixed runs
        // collapse too: "a-+b" gives "a-b".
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
    // A text such as "+++" becomes "-", which the trimming removes, leaving nothing.
    if (begin == end)
        return signedOut();
    return leftGraphemes(replaced.mid(begin, end - begin), maxKeyLength);
}

QString rawKey(const UserProfile& user)
{
    const QString email = user.email.trimmed().toLower();
    return email.isEmpty() ? u"id-"_s + ids::lower(user.id) : u"email-"_s + email;
}

QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool isHexDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

qsizetype graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// The 16 hex digits of a key made by forUser() with a mark, or nothing for a readable key.
std::optional<QString> markedDigits(const QString& key)
{
    // At 18 characters or fewer there is no room for a stem before the dashes and digits.
    if (key.size() <= markedSuffixLength)
        return std::nullopt;
    const QStringView digits = QStringView(key).right(markDigits);
    const QString stem = key.left(key.size() - markedSuffixLength);
    if (!QStringView(key).right(markedSuffixLength).startsWith(u"--") || !isHexDigits(digits))
        return std::nullopt;
    // The stem must be one that normalizing leaves alone and the whole key must keep to the length
    // limit. Otherwise any text with a fitting ending, such as "A/b--" and 16 hex digits, would
    // pass normalized() unchanged, slash included.
    if (plainNormalized(stem) != stem || graphemeCount(key) > maxKeyLength)
        return std::nullopt;
    return digits.toString();
}

} // namespace

QString signedOut()
{
    return u"signed-out"_s;
}

QString normalized(const QString& key)
{
    if (markedDigits(key))
        return key;
    return plainNormalized(key);
}

QString forUser(const UserProfile& user)
{
    const QString raw = rawKey(user);
    const QString plain = plainNormalized(raw);
    if (plain == raw)
        return raw;
    // Leaves 160 - 18 = 142 characters for the stem, so that the marked key still fits the limit
    // markedDigits() checks.
    QString stem = leftGraphemes(plain, maxKeyLength - markedSuffixLength);
    // A stem ending in "-" would put three dashes before the digits; one ending in "." reads oddly in a folder.
    while (stem.endsWith(u'-') || stem.endsWith(u'.'))
        stem.chop(1);
    return stem + u"--"_s + accountMark(user).left(markDigits);
}

QString legacyForUser(const UserProfile& user)
{
    return plainNormalized(rawKey(user));
}

QString accountMark(const UserProfile& user)
{
    return sha256Hex(rawKey(user));
}

bool keyFitsMark(const QString& key, const QString& mark)
{
    if (const std::optional<QString> digits = markedDigits(key))
        return mark.size() == 64 && isHexDigits(mark) && mark.startsWith(*digits);
    return mark == sha256Hex(key);
}

std::optional<QString> markOfKey(const QString& key)
{
    if (markedDigits(key))
        return std::nullopt;
    return sha256Hex(key);
}

} // namespace yorvane::scope_keys
