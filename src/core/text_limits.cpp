/*
 * Measures texts against the limit of their kind and builds the sentence a person reads when one
 * is too long. TextTooLongError::check asks fits first and counts characters for the message only
 * once that has failed.
 */
#include "core/text_limits.h"

#include "core/icu_locale.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString sentence(const QString& field, qsizetype length, qsizetype limit, const std::optional<QString>& owner)
{
    // The three-argument arg() below fills its places in one pass, so a "%3" inside a title stays
    // as written.
    const QString counts = u"has %1 characters; it can have at most %2."_s.arg(length).arg(limit);
    if (owner)
        return u"The %1 of \"%2\" %3 Shorten it and try again."_s.arg(field, TextTooLongError::shortened(*owner),
                                                                      counts);
    return u"The %1 %2"_s.arg(field, counts);
}

} // namespace

namespace TextLimits {

qsizetype lengthOf(QStringView text) { return icu::graphemeCount(text.toString()); }

bool fits(QStringView text, TextKind kind)
{
    const qsizetype limit = limitOf(kind);
    // A name of 301 UTF-16 units with one two-unit emoji counts as 300 characters and fits.
    return text.size() <= limit || lengthOf(text) <= limit;
}

} // namespace TextLimits

TextTooLongError::TextTooLongError(QString field, TextKind kind, qsizetype length, std::optional<QString> owner)
    : Error(sentence(field, length, TextLimits::limitOf(kind), owner))
    , field_(std::move(field))
    , kind_(kind)
    , length_(length)
    , owner_(std::move(owner))
{
}

QString TextTooLongError::shortened(const QString& name)
{
    constexpr qsizetype kShown = 40;
    if (name.size() <= kShown)
        return name;
    qsizetype cut = kShown;
    // When unit 40 opens a surrogate pair, the cut falls back to 39 so that the pair isn't split.
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return name.left(cut) + u'…';
}

void TextTooLongError::check(QStringView text, const QString& field, TextKind kind,
                             const std::optional<QString>& owner)
{
    if (!TextLimits::fits(text, kind))
        throw TextTooLongError(field, kind, TextLimits::lengthOf(text), owner);
}

} // namespace yorvane
