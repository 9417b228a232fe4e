#pragma once

#include "backend/backend_fixture.h"

#include "core/async.h"
#include "features/auth/auth_flow_model.h"
#include "session/session_service.h"
#include "session/social_auth_coordinator.h"

#include <QSignalSpy>
#include <QUrlQuery>

namespace yorvane::test {

inline const QString kUserId = QStringLiteral("7d444840-9dc0-11d1-b245-5ffdce74fad2");

// The sign-in flow over a client of the loopback backend, with a browser that only records what it was asked
// to open. Work runs inline, so an action's outcome is published when the call returns. Public, so that the
// cases of a table can reach into it.
class AuthFlowTest : public BackendTest {
public:
    using BackendTest::backend;
    void SetUp() override
    {
        BackendTest::SetUp();
        api();
        flow = std::make_unique<AuthFlowModel>(std::make_shared<SessionService>(client), &coordinator);
    }

    // A backend that signs the person in: credentials, session, token and the account's health check.
    void acceptSignIn(const QString& credentialPath = QStringLiteral("auth/sign-in/email"))
    {
        const QJsonObject user{{"id", kUserId}, {"email", "ann@example.test"}, {"name", "Ann"}};
        backend.on("POST", credentialPath, ScriptedReply::json(QJsonObject{{"user", user}}));
        backend.on("GET", "auth/get-session", ScriptedReply::json(QJsonObject{{"user", user}}));
        backend.on("POST", "dev-auth/access-token", ScriptedReply::envelope(QJsonObject{{"token", "fresh.api.token"}}));
    }

    // The address the browser was asked to open last, with the callback the backend would send it to.
    QUrl lastOpened() const { return opened.isEmpty() ? QUrl() : opened.last(); }
    // The callback the backend sends the browser to at the end of the last sign-in opened: its return address
    // (which carries the sign-in's one-time value) with these items added.
    QString callback(const QString& items) const
    {
        return QUrlQuery(lastOpened()).queryItemValue(QStringLiteral("returnTo"), QUrl::FullyDecoded) + u'&' + items;
    }

    InlineAsyncScope inlineAsync;
    QList<QUrl> opened;
    SocialAuthCoordinator coordinator{[this](const QUrl& url) {
        opened.append(url);
        return true;
    }};
    std::unique_ptr<AuthFlowModel> flow;
};

} // namespace yorvane::test
