#pragma once

// Pastes at a name's limit and past it, counted as a person counts characters, for the tests of the fields that
// keep a name within it, and the sentence that refuses one in British English.

#include "core/text_limits.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace yorvane::test {

struct LimitPaste {
    const char* name;
    QString pasted;
    // Whether a field of a name takes it.
    bool taken;
};

inline std::vector<LimitPaste> nameLimitPastes()
{
    using namespace Qt::StringLiterals;
    const qsizetype limit = TextLimits::limitOf(TextKind::name);
    return {
        {"at the limit", QString(limit, u'x'), true},
        {"one past the limit", QString(limit + 1, u'y'), false},
        {"at the limit in emoji", QString(u"👍🏽"_s).repeated(limit), true},
        {"one past the limit in emoji", QString(u"👍🏽"_s).repeated(limit + 1), false},
        {"twenty thousand", QString(20000, u'z'), false},
    };
}

// "This text has 20,000 characters; the limit is 300." for a refused paste of that text.
inline QString englishNameRefusal(const QString& pasted)
{
    using namespace Qt::StringLiterals;
    return u"This text has %1 characters; the limit is %2."_s.arg(
        QLocale(QLocale::English).toString(TextLimits::lengthOf(pasted)),
        QString::number(TextLimits::limitOf(TextKind::name)));
}

} // namespace yorvane::test
