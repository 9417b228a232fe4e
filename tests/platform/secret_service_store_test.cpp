#include "platform/in_memory_secret_store.h"
#include "platform/secret_service_store.h"
#include "support/private_keyring.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

namespace yorvane {
namespace {

// The real keyring runs only inside the private D-Bus session of the test script (scripts/test).
bool hasSessionBus() { return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"); }

// A key no other test or run shares, and its item gone afterwards.
class SecretServiceStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasSessionBus())
            GTEST_SKIP() << "No D-Bus session: run through scripts/test for the keyring tests.";
    }
    void TearDown() override
    {
        if (hasSessionBus())
            store.remove(key);
    }

    // How many items the keyring holds for the key, counted by the command-line client.
    int itemCount() const
    {
        QProcess tool;
        tool.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                                   QStringLiteral("service"), key.service, QStringLiteral("account"),
                                                   key.account});
        tool.waitForFinished();
        const QByteArray listing = tool.readAllStandardOutput() + tool.readAllStandardError();
        return int(listing.count("\nlabel = ") + (listing.startsWith("label = ") ? 1 : 0));
    }

    SecretServiceStore store;
    SecretKey key{QStringLiteral("com.yorvane.tests.") + QUuid::createUuid().toString(QUuid::WithoutBraces),
                  QStringLiteral("better-auth-bearer-token")};
};

TEST_F(SecretServiceStoreTest, SavesReplacesLoadsAndRemovesOneItem)
{
    EXPECT_EQ(store.load(key), std::nullopt);

    store.save(key, QStringLiteral("a.b.c"));
    EXPECT_EQ(store.load(key), QStringLiteral("a.b.c"));
    store.save(key, QStringLiteral("d.e.f – ünïcode"));
    EXPECT_EQ(store.load(key), QStringLiteral("d.e.f – ünïcode"));
    EXPECT_EQ(itemCount(), 1);

    // Another account of the same service is another item.
    const SecretKey other{key.service, QStringLiteral("other")};
    store.save(other, QStringLiteral("x"));
    EXPECT_EQ(store.load(key), QStringLiteral("d.e.f – ünïcode"));
    store.remove(other);

    store.remove(key);
    EXPECT_EQ(store.load(key), std::nullopt);
    EXPECT_EQ(itemCount(), 0);
    // Removing what is not there is no error.
    EXPECT_NO_THROW(store.remove(key));
}

TEST_F(SecretServiceStoreTest, ListsTheAccountsOfAPrefixThatHoldASecret)
{
    const auto account = [this](const char* name) { return SecretKey{key.service, QString::fromUtf8(name)}; };
    store.save(account("scope-a.1"), QStringLiteral("one"));
    store.save(account("scope-a.2"), QStringLiteral(" two"));
    store.save(account("scope-a.3"), QString());
    store.save(account("scope-b.1"), QStringLiteral("other account"));
    store.save({key.service + QStringLiteral(".other"), QStringLiteral("scope-a.9")}, QStringLiteral("other service"));

    QStringList found = store.accountsWithSecret(key.service, QStringLiteral("scope-a."));
    found.sort();
    // The empty secret counts as none; other prefixes and other services are not listed.
    EXPECT_EQ(found, (QStringList{QStringLiteral("scope-a.1"), QStringLiteral("scope-a.2")}));
    EXPECT_TRUE(store.accountsWithSecret(key.service, QStringLiteral("scope-c.")).isEmpty());

    for (const char* name : {"scope-a.1", "scope-a.2", "scope-a.3", "scope-b.1"})
        store.remove(account(name));
    store.remove({key.service + QStringLiteral(".other"), QStringLiteral("scope-a.9")});
}

// More items than the listing reads at once: every one is read, none twice.
TEST_F(SecretServiceStoreTest, ListsEveryAccountOfALongKeyring)
{
    QStringList expected;
    QList<SecretKey> saved;
    for (int i = 0; i < 140; ++i) {
        saved.append({key.service, QStringLiteral("scope.%1").arg(i)});
        // Every seventh item holds an empty secret, which is no secret.
        store.save(saved.last(), i % 7 == 0 ? QString() : QStringLiteral("secret %1").arg(i));
        if (i % 7 != 0)
            expected.append(saved.last().account);
    }
    QStringList found = store.accountsWithSecret(key.service, QStringLiteral("scope."));
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);
    for (const SecretKey& item : saved)
        store.remove(item);
}

TEST(SecretServiceStoreMissingService, FailsWithAClearMessageInsteadOfWritingAnywhere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, so that no earlier connection to a session bus is reused.
    EXPECT_EXIT(
        {
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/yorvane-test-bus");
            SecretServiceStore store;
            try {
                store.save({QStringLiteral("com.yorvane.tests"), QStringLiteral("account")}, QStringLiteral("a.b.c"));
            } catch (const SecretStoreError& error) {
                std::fprintf(stderr, "%s|%d\n", qPrintable(error.message()), int(error.reason()));
                std::exit(0);
            }
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "The system keyring is not available: no Secret Service is running\\.\\|0");
}

// On a bus of its own: a keyring that is there but locked, and a bus with no keyring service at all. Every call
// fails with the reason a person can act on, and nothing prompts or waits for an answer.
TEST(SecretServiceStoreUnreachable, EveryCallFailsWithTheReasonOfALockedOrMissingKeyring)
{
    if (!test::PrivateKeyring::hasDaemon())
        GTEST_SKIP() << "gnome-keyring-daemon is not installed: the keyring cannot be locked for real.";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        bool daemon;
        SecretStoreError::Reason reason;
        const char* message;
    } cases[] = {
        {"locked", true, SecretStoreError::Reason::locked, "The system keyring is locked."},
        {"no keyring service", false, SecretStoreError::Reason::unavailable,
         "The system keyring is not available: no Secret Service is running."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Run in a fresh process, so that its session bus is the private one; the keyring's processes end
        // before the child does, since std::exit runs no destructor of a scope it leaves.
        const auto run = [&c]() -> int {
            test::PrivateKeyring keyring;
            SecretServiceStore store;
            const SecretKey key{QStringLiteral("com.yorvane.tests"), QStringLiteral("account")};
            const QString prepared = keyring.prepare(c.daemon, [&] {
                store.save(key, QStringLiteral("a.b.c"));
                return store.load(key) == QStringLiteral("a.b.c") ? QString()
                                                                  : QStringLiteral("the open keyring did not keep the secret");
            });
            if (!prepared.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(prepared));
                return 2;
            }
            int wrong = 0;
            const auto expectFailure = [&](const char* call, const auto& piece) {
                try {
                    piece();
                    std::fprintf(stderr, "%s: no failure\n", call);
                    ++wrong;
                } catch (const SecretStoreError& error) {
                    if (error.reason() != c.reason || error.message() != QString::fromUtf8(c.message)) {
                        std::fprintf(stderr, "%s: %d %s\n", call, int(error.reason()), qPrintable(error.message()));
                        ++wrong;
                    }
                }
            };
            expectFailure("load", [&] { store.load(key); });
            expectFailure("save", [&] { store.save(key, QStringLiteral("d.e.f")); });
            expectFailure("remove", [&] { store.remove(key); });
            expectFailure("accountsWithSecret", [&] { store.accountsWithSecret(key.service, QString()); });
            return wrong == 0 ? 0 : 1;
        };
        EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0), "");
    }
}

TEST(InMemorySecretStoreTest, KeepsSecretsPerKeyAndFailsLikeTheKeyringWhenUnavailable)
{
    InMemorySecretStore store;
    const SecretKey key{QStringLiteral("service"), QStringLiteral("account")};
    store.save(key, QStringLiteral("one"));
    store.save(key, QStringLiteral("two"));
    store.save({QStringLiteral("service"), QStringLiteral("other")}, QStringLiteral("three"));
    EXPECT_EQ(store.load(key), QStringLiteral("two"));
    EXPECT_EQ(store.count(), 2);
    store.remove(key);
    EXPECT_EQ(store.load(key), std::nullopt);

    store.setUnavailable(SecretStoreError::Reason::locked);
    try {
        store.save(key, QStringLiteral("four"));
        FAIL() << "saved into an unavailable store";
    } catch (const SecretStoreError& error) {
        EXPECT_EQ(error.reason(), SecretStoreError::Reason::locked);
    }
    EXPECT_THROW(store.load(key), SecretStoreError);
    EXPECT_THROW(store.accountsWithSecret(QStringLiteral("service"), {}), SecretStoreError);
}

TEST(InMemorySecretStoreTest, ListsTheAccountsOfAPrefixThatHoldASecret)
{
    InMemorySecretStore store;
    store.save({QStringLiteral("s"), QStringLiteral("a.1")}, QStringLiteral("x"));
    store.save({QStringLiteral("s"), QStringLiteral("a.2")}, QString());
    store.save({QStringLiteral("s"), QStringLiteral("b.1")}, QStringLiteral("x"));
    store.save({QStringLiteral("s2"), QStringLiteral("a.3")}, QStringLiteral("x"));
    EXPECT_EQ(store.accountsWithSecret(QStringLiteral("s"), QStringLiteral("a.")), QStringList{QStringLiteral("a.1")});
}

} // namespace
} // namespace yorvane
