#pragma once

// What every enumeration with wire strings promises, whatever its cases are: allCases() lists each case once
// in declaration order, each case has its own non-empty text, the text reads back to the case in plain
// lookups and in JSON, and only the exact text does (no other letter case, no blanks around it).

#include "model/wire_enum.h"

#include <gtest/gtest.h>

#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

namespace yorvane::test {

template <WireEnum E> void expectConsistentWireStrings()
{
    SCOPED_TRACE(WireStrings<E>::name);
    const QList<E> cases = allCases<E>();
    ASSERT_FALSE(cases.isEmpty());
    QSet<QString> texts;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const E value = cases.at(i);
        const QString text = wireString(value);
        SCOPED_TRACE(text.toStdString());
        // Enumerators count from 0, so a case left out or listed twice shows as a gap.
        EXPECT_EQ(qsizetype(value), i) << "cases out of declaration order";
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(texts.contains(text)) << "text of two cases";
        texts.insert(text);

        EXPECT_EQ(fromWireString<E>(text), value);
        EXPECT_EQ(fromWireString<E>(text + u' '), std::nullopt);
        EXPECT_EQ(fromWireString<E>(u' ' + text), std::nullopt);
        for (const QString& otherCase : {text.toUpper(), text.toLower()}) {
            if (otherCase != text) {
                EXPECT_NE(fromWireString<E>(otherCase), value) << otherCase.toStdString();
            }
        }

        EXPECT_EQ(json::JsonTraits<E>::to(value), QJsonValue(text));
        EXPECT_EQ(json::JsonTraits<E>::from(QJsonValue(text)), value);
    }
    EXPECT_EQ(fromWireString<E>(u""), std::nullopt);
    EXPECT_EQ(json::JsonTraits<E>::from(QJsonValue(0)), std::nullopt);
    EXPECT_EQ(json::JsonTraits<E>::from(QJsonValue()), std::nullopt);
}

template <WireEnum... E> void expectConsistentWireStringsOfEach() { (expectConsistentWireStrings<E>(), ...); }

// The texts of all cases in the order of QJsonObject::keys(): what an update body with every field set writes
// when its key enumeration names exactly the fields it can change.
template <WireEnum E> QStringList sortedWireStrings()
{
    QStringList texts;
    for (E value : allCases<E>())
        texts.append(wireString(value));
    texts.sort();
    return texts;
}

} // namespace yorvane::test
