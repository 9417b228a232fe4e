#pragma once

#include "support/backend/loopback_backend.h"

#include <QJsonObject>
#include <QList>

#include <chrono>

namespace yorvane::test {

// One way a call to the backend fails, as the loopback backend answers it. What the backend says in it is
// English on purpose: a screen that passes the backend's words on shows English.
struct FailingReply {
    const char* name;
    ScriptedReply reply;
};

// Every way a call fails: no answer within `patience` (the client's), a connection that drops before the body,
// a body that does not decode, and the backend's refusals by status.
inline QList<FailingReply> failingReplies(std::chrono::milliseconds patience)
{
    // The client looks at a silent transfer only on libcurl's tick, about once a second, so it gives up up to a
    // second after its patience; a loaded machine stretches the tick further. The silence outlasts that by far.
    const std::chrono::milliseconds silence = patience * 3 + std::chrono::seconds(3);
    ScriptedReply dropped = ScriptedReply::json(QJsonObject{{QStringLiteral("success"), true}});
    dropped.dropConnection = true;
    return {
        {"time-out", ScriptedReply::json(QJsonObject{{QStringLiteral("success"), true}}).withDelay(silence)},
        {"dropped connection", dropped},
        {"undecodable body", ScriptedReply::text(200, "<html><body>Bad gateway</body></html>", "text/html")},
        {"401", ScriptedReply::failure(401, QStringLiteral("unauthorized"), QStringLiteral("Invalid email or password"))},
        {"403", ScriptedReply::failure(403, QStringLiteral("forbidden"), QStringLiteral("Forbidden for this account"))},
        {"404", ScriptedReply::failure(404, QStringLiteral("not_found"), QStringLiteral("Not found"))},
        {"409", ScriptedReply::failure(409, QStringLiteral("conflict"), QStringLiteral("Version conflict"))},
        {"500", ScriptedReply::text(500, "Internal Server Error")},
    };
}

} // namespace yorvane::test
