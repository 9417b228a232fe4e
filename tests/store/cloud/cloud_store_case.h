#pragma once

// The table that every group of cloud store operations is checked with: each row calls one operation against
// the loopback backend and names the request it must send, the reply the backend plays and the result (as
// short text) or the exact error message the caller gets.

#include "store/cloud/cloud_project_data_store.h"

#include "backend/backend_fixture.h"

#include <gtest/gtest.h>

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace yorvane::test {

struct Case {
    const char* name;
    std::function<QString(CloudProjectDataStore&)> call;
    QString method;
    // Below the API base, escapes as sent.
    QString path;
    QString query;
    // Null: no body.
    QJsonValue body;
    ScriptedReply reply;
    QString expected;
};

// One field of each item, joined with ",": a list result as short text.
template <class Item, class Field> QString joined(const QList<Item>& items, Field field)
{
    QStringList out;
    for (const Item& item : items)
        out << std::invoke(field, item);
    return out.join(u',');
}

class CloudProjectDataStoreTest : public BackendTest {
protected:
    CloudProjectDataStore store()
    {
        api();
        return CloudProjectDataStore(client);
    }

    // The call's result, or the message of the error it threw.
    static QString outcome(const std::function<QString()>& call)
    {
        try {
            return call();
        } catch (const Error& error) {
            return error.message();
        }
    }

    // Each row on its own: exactly one request, sent as the row says, and the row's outcome.
    void expectEach(const QList<Case>& rows)
    {
        for (const Case& c : rows) {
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
            else
                EXPECT_EQ(sent[0].json(), c.body);
        }
    }
};

} // namespace yorvane::test
