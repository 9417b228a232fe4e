#pragma once

// The table form of the cloud store's tests: each row calls one operation, and checks the one request it sent
// and what became of the scripted reply (the result as short text, or the exact error: for a failed call to the
// backend, what the client keeps of it for the log, since the person reads only the sentence of its kind).

#include "store/cloud/cloud_project_data_store.h"

#include "backend/backend_fixture.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>

#include <functional>

namespace yorvane::test {

// Ids as the platform writes them (upper case) and as the backend must see them.
inline const QUuid kProject = QUuid::fromString(QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}"));
inline const QString kProjectText = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
inline const QUuid kItem = QUuid::fromString(QStringLiteral("{7C9E6679-7425-40DE-944B-E07FC1F90AE7}"));
inline const QString kItemText = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");
inline const QUuid kOther = QUuid::fromString(QStringLiteral("{A3BB189E-8BF9-3888-9912-ACE4E6543002}"));
inline const QString kOtherText = QStringLiteral("a3bb189e-8bf9-3888-9912-ace4e6543002");

struct OperationCase {
    const char* name;
    std::function<QString(CloudProjectDataStore&)> call;
    QString method;
    // Below the API base, escapes as sent.
    QString path;
    // As sent, without "?".
    QString query;
    // Null: no body; a text: the raw bytes of a file upload; else the JSON body.
    QJsonValue body;
    ScriptedReply reply;
    QString expected;
};

class CloudOperationTest : public BackendTest {
protected:
    CloudProjectDataStore store()
    {
        api();
        return CloudProjectDataStore(client);
    }

    // The call's result, or the error it threw: what the log keeps of a failed call, else the message.
    static QString outcome(const std::function<QString()>& call)
    {
        try {
            return call();
        } catch (const APIClientError& error) {
            // What the backend said never becomes the person's sentence.
            EXPECT_FALSE(error.message().startsWith(QStringLiteral("HTTP "))) << error.message().toStdString();
            // A reply the client could not read names its path before what was wrong with it.
            static const QRegularExpression ofPath(QStringLiteral("^([a-z0-9/*_-]+): "));
            if (const QRegularExpressionMatch path = ofPath.match(error.detail());
                path.hasMatch() && error.kind() == APIClientError::Kind::decoding)
                return QStringLiteral("undecodable reply for ") + path.captured(1);
            return error.detail();
        } catch (const Error& error) {
            return error.message();
        }
    }

    void run(const QList<OperationCase>& cases)
    {
        for (const OperationCase& c : cases) {
            SCOPED_TRACE(c.name);
            backend.clearRequests();
            backend.on(c.method, c.path, c.reply);
            CloudProjectDataStore s = store();
            EXPECT_EQ(outcome([&] { return c.call(s); }), c.expected);
            const QList<RecordedRequest> sent = backend.requests();
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0].method, c.method);
            EXPECT_EQ(sent[0].path, QStringLiteral("/api/v1/") + c.path);
            EXPECT_EQ(sent[0].rawQuery, c.query);
            if (c.body.isNull())
                EXPECT_TRUE(sent[0].body.isEmpty()) << sent[0].body.toStdString();
            else if (c.body.isString())
                EXPECT_EQ(QString::fromUtf8(sent[0].body), c.body.toString());
            else
                EXPECT_EQ(sent[0].json(), c.body);
        }
    }
};


} // namespace yorvane::test
