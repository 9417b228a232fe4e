#pragma once

#include "backend/api_client.h"
#include "backend/http_session.h"
#include "backend/yorvane_cloud_store.h"
#include "backend/yorvane_cloud_write_store.h"
#include "platform/in_memory_secret_store.h"
#include "support/backend/loopback_backend.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <memory>

namespace yorvane::test {

// A well-formed token: three pieces between dots.
inline const QString kToken = QStringLiteral("header.payload.signature");
inline const QString kOrigin = QStringLiteral("https://app.yorvane.test");

inline QJsonObject object(const char* text) { return QJsonDocument::fromJson(text).object(); }

// Any JSON object, as decoded: the reply type for calls whose record belongs to other parts of the program.
struct AnyReply {
    QJsonObject object;

    static AnyReply fromJson(const QJsonObject& o) { return {o}; }
};

// A client of the loopback backend with the token item in an in-memory keyring.
class BackendTest : public TempDirTest {
protected:
    APIConfiguration configuration() const { return {backend.baseURL(), backend.healthURL(), kOrigin}; }

    std::shared_ptr<APIClient> makeClient(const APIConfiguration& config)
    {
        return std::make_shared<APIClient>(config, session, KeychainSessionTokenStore(secrets));
    }

    // The client, made on first use so that a test can prepare the keyring first.
    APIClient& api()
    {
        if (!client)
            client = makeClient(configuration());
        return *client;
    }
    YorvaneCloudWriteStore writeStore()
    {
        api();
        return YorvaneCloudWriteStore(client);
    }
    YorvaneCloudStore cloudStore()
    {
        api();
        return YorvaneCloudStore(client);
    }

    std::optional<QString> storedToken() const
    {
        return secrets->load({KeychainSessionTokenStore::kService, KeychainSessionTokenStore::kAccount});
    }
    void storeToken(const QString& token)
    {
        secrets->save({KeychainSessionTokenStore::kService, KeychainSessionTokenStore::kAccount}, token);
    }

    LoopbackBackend backend;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    std::shared_ptr<HttpSession> session = std::make_shared<HttpSession>(HttpSession::Options{std::chrono::seconds(10)});
    std::shared_ptr<APIClient> client;
};

// What the client keeps for the log of the APIClientError that `call` throws (what the backend said, the
// path, what was wrong with the reply; a rule of ours is its sentence), or a note that it threw none. The
// person reads message(), the sentence of the failure's kind.
template <class Call> QString errorOf(Call&& call)
{
    try {
        call();
    } catch (const APIClientError& error) {
        return error.detail();
    }
    return QStringLiteral("<no error>");
}

} // namespace yorvane::test
