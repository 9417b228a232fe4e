// The busy marks of rows: a plain set drops a second mark of a busy row, a counted one keeps the row busy until
// each of its marks has ended.

#include "features/kit/busy_ids.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace yorvane {
namespace {

using Marks = BusyIds::Marks;

// The ids are fixed and differ in their last digit, so a failed comparison prints the same two
// values on each run.
const QUuid kA = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-00000000000a}"));
const QUuid kB = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-00000000000b}"));

// A name other than 'a' gives kB, so a step mistyped as "+c" would mark b without any complaint.
QUuid idNamed(QChar name) { return name == u'a' ? kA : kB; }

TEST(BusyIds, MarksAndTheirEnds)
{
    struct Case {
        const char* name;
        Marks marks;
        // "+a" marks a busy, "-a" ends a mark of it.
        QStringList steps;
        // What each step returned: whether the set changed.
        QList<bool> returned;
        // The ids still marked after the last step; contains and isEmpty are held against this set
        // as well as ids().
        QSet<QUuid> busyAfter;
    };
    const Case cases[] = {
        {"a mark and its end", Marks::single, {"+a", "-a"}, {true, true}, {}},
        {"a second mark of a busy id is dropped", Marks::single, {"+a", "+a"}, {true, false}, {kA}},
        {"one end clears however often it was marked", Marks::single, {"+a", "+a", "-a"}, {true, false, true}, {}},
        {"ending an idle id", Marks::single, {"-a"}, {false}, {}},
        {"ids apart", Marks::single, {"+a", "+b", "-a"}, {true, true, true}, {kB}},
        {"counted: a mark and its end", Marks::counted, {"+a", "-a"}, {true, true}, {}},
        {"counted: busy while the second runs", Marks::counted, {"+a", "+a", "-a"}, {true, false, false}, {kA}},
        {"counted: free once both ended", Marks::counted, {"+a", "+a", "-a", "-a"}, {true, false, false, true}, {}},
        {"counted: ending an idle id", Marks::counted, {"-a"}, {false}, {}},
        {"counted: an extra end is not kept for later", Marks::counted, {"+a", "-a", "-a", "+a"},
         {true, true, false, true}, {kA}},
        {"counted: ids apart", Marks::counted, {"+a", "+b", "+b", "-b", "-a"}, {true, true, false, false, true},
         {kB}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int heard = 0;
        // The lambda counts into heard by reference, so heard has to be declared before busy.
        BusyIds busy(c.marks, [&] { ++heard; });
        QList<bool> returned;
        // The sign picks between marking and ending, the letter picks the id: "-b" becomes
        // mark(kB, false).
        for (const QString& step : c.steps)
            returned.append(busy.mark(idNamed(step.at(1)), step.at(0) == u'+'));
        EXPECT_EQ(returned, c.returned);
        EXPECT_EQ(busy.ids(), c.busyAfter);
        EXPECT_EQ(busy.isEmpty(), c.busyAfter.isEmpty());
        // Both ids are asked, so an id that should be idle is checked too: after "+a", "+b", "-a"
        // contains(kA) must be false and contains(kB) true.
        for (const QUuid& id : {kA, kB})
            EXPECT_EQ(busy.contains(id), c.busyAfter.contains(id));
        // A step that returned true must have called the callback once: the counted steps "+a",
        // "+a", "-a", "-a" return true, false, false, true, so heard must be 2.
        EXPECT_EQ(heard, returned.count(true)) << "changed hears of every change of the set and nothing else";
    }
}

TEST(BusyIds, TextKeysCountAlike)
{
    // Built without a callback, so this test looks at the set alone.
    BusyKeys busy(BusyKeys::Marks::counted);
    busy.mark(QStringLiteral("plain"));
    busy.mark(QStringLiteral("plain"));
    // Two marks less one end leaves one, so the key is still in the set; the end further down
    // takes the last mark.
    busy.mark(QStringLiteral("plain"), false);
    EXPECT_EQ(busy.ids(), QSet<QString>{QStringLiteral("plain")});
    busy.mark(QStringLiteral("plain"), false);
    EXPECT_TRUE(busy.isEmpty());
}

} // namespace
} // namespace yorvane
