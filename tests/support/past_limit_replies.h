#pragma once

// Lists as the cloud store reads them from a reply that also holds records with a text past its limit (a title
// or a name another program wrote): the reply is decoded as the store decodes it, so those records are left out
// of the list and counted for the read around it (readList), and the others are read. For the fakes that stand
// in for the cloud store in the tests of the screens that list, with the sentence those screens then show.

#include "core/text_limits.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "store/document_store.h"
#include "store/overview_snapshot.h"
#include "store/overview_wire.h"
#include "store/wire/documents_wire.h"
#include "store/wire/project_wire.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/task_wire.h"
#include "support/interface_language.h"
#include "support/person_window.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QUuid>

#include <functional>

namespace yorvane::test {

// A title one character past what a list reply reads.
inline QString titlePastItsLimit() { return QString(TextLimits::limitOf(TextKind::name) + 1, u'x'); }

namespace detail {

// `rows` with `pastLimit` copies of `like` (or of a bare row) under new ids, each titled past its limit.
inline QJsonArray withRowsPastLimit(QJsonArray rows, const QJsonObject& like, const QString& titleKey, int pastLimit)
{
    for (int i = 0; i < pastLimit; ++i) {
        QJsonObject row = like;
        row.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        row.insert(titleKey, titlePastItsLimit());
        rows.append(row);
    }
    return rows;
}

} // namespace detail

inline YOverviewSnapshot overviewReadBack(const YOverviewSnapshot& snapshot, int pastLimit)
{
    QJsonObject reply = snapshot.toJson();
    QJsonObject like{{QStringLiteral("kind"), QStringLiteral("task")},
                     {QStringLiteral("sourceId"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                     {QStringLiteral("scope"), QStringLiteral("personal")},
                     {QStringLiteral("date"), snapshot.window.today},
                     {QStringLiteral("completed"), false}};
    reply.insert(QStringLiteral("items"),
                 detail::withRowsPastLimit(reply.value(QStringLiteral("items")).toArray(), like,
                                           QStringLiteral("title"), pastLimit));
    return wire::decodeReply<OverviewSnapshotResponseDTO>(reply).toModel();
}

inline QList<YTask> tasksReadBack(const QList<YTask>& tasks, int pastLimit)
{
    QJsonArray rows;
    for (const YTask& task : tasks)
        rows.append(task.toJson());
    const QJsonObject like{{QStringLiteral("scope"), QStringLiteral("personal")},
                           {QStringLiteral("status"), QStringLiteral("todo")}};
    return wire::decodeReply<TaskListResponseDTO>(
               QJsonObject{{QStringLiteral("tasks"), detail::withRowsPastLimit(rows, like, QStringLiteral("title"), pastLimit)}})
        .toModel();
}

inline QList<YProject> projectsReadBack(const QList<YProject>& projects, int pastLimit)
{
    QJsonArray rows;
    for (const YProject& project : projects)
        rows.append(project.toJson());
    return wire::decodeReply<ProjectListResponseDTO>(
               QJsonObject{{QStringLiteral("projects"), detail::withRowsPastLimit(rows, {}, QStringLiteral("name"), pastLimit)}})
        .toModel();
}

inline YDocumentList documentsReadBack(const YDocumentList& list, int pastLimit)
{
    QJsonArray rows;
    for (const YDocument& document : list.documents) {
        rows.append(QJsonObject{{QStringLiteral("id"), document.id.toString(QUuid::WithoutBraces)},
                                {QStringLiteral("scope"), QStringLiteral("personal")},
                                {QStringLiteral("name"), document.name},
                                {QStringLiteral("mimeType"), document.mimeType},
                                {QStringLiteral("sizeBytes"), document.sizeBytes},
                                {QStringLiteral("createdAt"), document.createdAt.toString(Qt::ISODateWithMs)},
                                {QStringLiteral("updatedAt"), document.updatedAt.toString(Qt::ISODateWithMs)}});
    }
    const QJsonObject like{{QStringLiteral("scope"), QStringLiteral("personal")}};
    YDocumentList read = wire::decodeReply<DocumentListResponseDTO>(
                             QJsonObject{{QStringLiteral("documents"),
                                          detail::withRowsPastLimit(rows, like, QStringLiteral("name"), pastLimit)}})
                             .toModel();
    read.usage = list.usage;
    return read;
}

// What a person reads for one or two records left out, in each language the screens' checks switch to.
struct LeftOutSentence {
    QString language;
    QString text;
};
inline QList<LeftOutSentence> leftOutSentences(int count)
{
    if (count == 1)
        return {{QStringLiteral("en"), QStringLiteral("1 record could not be read and is not shown.")},
                {QStringLiteral("de"), QStringLiteral("1 Eintrag konnte nicht gelesen werden und wird nicht angezeigt.")}};
    return {{QStringLiteral("en"), QStringLiteral("%1 records could not be read and are not shown.").arg(count)},
            {QStringLiteral("de"),
             QStringLiteral("%1 Einträge konnten nicht gelesen werden und werden nicht angezeigt.").arg(count)}};
}

// Switches the interface to each language of leftOutSentences(count), has `follow` take it too (a model that the
// test handed its view in place of the view's own, which follows the interface), and checks that the window shows
// that language's sentence. The interface stays in the last language.
inline void expectLeftOutToldInEachLanguage(PersonWindow& person, QQmlEngine& engine, int count,
                                            const std::function<void(const QString&)>& follow = {})
{
    LocalizationEnvironment* localization = interfaceLanguage(engine);
    ASSERT_NE(localization, nullptr);
    for (const LeftOutSentence& c : leftOutSentences(count)) {
        SCOPED_TRACE(c.language.toStdString());
        localization->setLanguageCode(c.language);
        if (follow)
            follow(c.language);
        EXPECT_TRUE(person.waitForText(c.text, true, 5000));
    }
}

} // namespace yorvane::test
