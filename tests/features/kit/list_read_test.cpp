// A list read for a screen: the value as the store gave it, with how many records its replies left out, counted
// on the thread of the work; the sentence the screen shows for them reads in the person's language.

#include "features/kit/list_read.h"
#include "features/kit/store_wording.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/task_wire.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

QJsonObject task(const QString& title)
{
    return {{u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {u"scope"_s, u"personal"_s},
            {u"title"_s, title},
            {u"status"_s, u"todo"_s}};
}

QList<YTask> decoded(const QJsonArray& rows)
{
    return wire::decodeReply<TaskListResponseDTO>(QJsonObject{{u"tasks"_s, rows}}).toModel();
}

TEST(ListRead, ATaskListWithTitlesPastTheLimitGivesTheOthersAndHowManyWereLeftOut)
{
    const QString tooLong(301, u'x');
    const ListRead<QList<YTask>> read =
        readList([&] { return decoded({task(u"Kept"_s), task(tooLong), task(u"Also kept"_s), task(tooLong)}); });
    ASSERT_EQ(read.value.size(), 2);
    EXPECT_EQ(read.value.first().title, u"Kept"_s);
    EXPECT_EQ(read.leftOut, 2);
    EXPECT_EQ(storewording::recordsLeftOutText(read.leftOut, u"de"_s),
              u"2 Einträge konnten nicht gelesen werden und werden nicht angezeigt."_s);

    const ListRead<QList<YTask>> whole = readList([&] { return decoded({task(u"Kept"_s)}); });
    EXPECT_EQ(whole.leftOut, 0);
    EXPECT_EQ(storewording::recordsLeftOutText(whole.leftOut, u"de"_s), QString()) << "nothing to tell";
}

} // namespace
} // namespace yorvane
