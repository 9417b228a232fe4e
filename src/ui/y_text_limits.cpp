/*
 * Turns the integer kinds that QML fields pass into the kinds of the core text limits, and words
 * the refusal with numbers grouped for the current locale.
 */
#include "ui/y_text_limits.h"

#include "core/icu_locale.h"
#include "core/text_limits.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Every value but Body becomes a name, None included, so fits tests None before it calls this.
TextKind kindOf(int kind) { return kind == YTextLimits::Body ? TextKind::body : TextKind::name; }

QString grouped(qint64 number)
{
    const QString plain = QString::number(number);
    const QString formatted = icu::formatNumber(plain, currentLocaleId(), 0, 0);
    // The plain digits stand in when the formatter gives nothing.
    return formatted.isEmpty() ? plain : formatted;
}

} // namespace

bool YTextLimits::fits(const QString& text, int kind)
{
    return kind == None || TextLimits::fits(text, kindOf(kind));
}

int YTextLimits::lengthOf(const QString& text) { return int(TextLimits::lengthOf(text)); }

int YTextLimits::limitOf(int kind) { return int(TextLimits::limitOf(kindOf(kind))); }

QString YTextLimits::refusal(int length, int kind, const QString& languageCode)
{
    // The count chooses the form; the digits are then written as the person's locale groups them.
    QString text = AppLocalization::localizedCount(length, u"This text has 1 character; the limit is %2."_s,
                                                   u"This text has %1 characters; the limit is %2."_s, languageCode);
    // The count is regrouped before the limit goes in, so the search cannot hit the limit's
    // digits: 20000 becomes 20,000 first.
    const QString plain = QString::number(length);
    if (const qsizetype at = text.indexOf(plain); at >= 0)
        text.replace(at, plain.size(), grouped(length));
    return text.arg(grouped(limitOf(kind)));
}

} // namespace yorvane
