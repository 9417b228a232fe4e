// The vault's passwords in the system keyring, for real inside the private D-Bus session of scripts/test (the
// in-memory keyring otherwise), what a keyring that cannot be reached does to each call, and whose keyring the
// views reach.

#include "core/ids.h"
#include "features/vault/vault_keyring.h"
#include "features/vault/vault_password_store.h"
#include "features/vault/vault_record_draft.h"
#include "model/data_scope_key.h"
#include "model/user_profile.h"
#include "platform/in_memory_secret_store.h"
#include "platform/secret_service_store.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class VaultPasswordStoreTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
                GTEST_SKIP() << "No D-Bus session: run through scripts/test for the keyring tests.";
            secrets = std::make_shared<SecretServiceStore>();
        } else {
            secrets = std::make_shared<InMemorySecretStore>();
        }
    }
    void TearDown() override
    {
        for (const QUuid& id : made)
            passwords().remove(id);
    }
    VaultPasswordStore passwords() const { return VaultPasswordStore(secrets, scope); }
    QUuid record()
    {
        made.append(QUuid::createUuid());
        return made.last();
    }

    // A scope of this run only, so that runs never see each other's items.
    const QString scope = u"email-vault-test-"_s + ids::lower(QUuid::createUuid()) + u"@example.com"_s;
    std::shared_ptr<SecretStore> secrets;
    QList<QUuid> made;
};

TEST_P(VaultPasswordStoreTest, SavesAsTypedRemovesOnBlankAndListsByScope)
{
    const QUuid a = record();
    const QUuid b = record();
    const QUuid c = record();
    EXPECT_EQ(passwords().key(a).account, scope + u'.' + a.toString(QUuid::WithoutBraces).toLower());
    EXPECT_EQ(passwords().key(a).service, u"com.yorvane.mac.vault-secrets"_s);

    passwords().save(u" leading space"_s, a);
    EXPECT_EQ(passwords().load(a), u" leading space"_s);
    passwords().save(u"second"_s, a);
    EXPECT_EQ(passwords().load(a), u"second"_s) << "saving again replaces";
    passwords().save(u"b"_s, b);
    passwords().save(u"   "_s, b);
    EXPECT_EQ(passwords().load(b), std::nullopt) << "a blank password removes the item";
    secrets->save(passwords().key(c), QString());
    EXPECT_EQ(passwords().load(c), std::nullopt) << "an empty item is no password";

    // Another account's item for the same record is not this account's password.
    const VaultPasswordStore other(secrets, scope + u"-other"_s);
    other.save(u"theirs"_s, b);
    const VaultPasswordListing listing = passwords().recordsWithPassword({a, b, c, QUuid::createUuid()});
    EXPECT_EQ(listing.withPassword, QSet<QUuid>{a});
    EXPECT_EQ(listing.unreadable, std::nullopt);
    other.remove(b);

    passwords().remove(a);
    EXPECT_EQ(passwords().load(a), std::nullopt);
}

// E-mails that differ only in punctuation are different people: each reaches only its own passwords, and the
// items an older build kept under the key they shared follow the account that took that key's folder.
TEST_P(VaultPasswordStoreTest, LookAlikeAccountsKeepTheirOwnPasswords)
{
    const QString run = ids::lower(QUuid::createUuid());
    const auto person = [&run](const QString& local) {
        UserProfile user;
        user.id = QUuid::createUuid();
        user.email = local + u'-' + run + u"@x.com"_s;
        return user;
    };
    const UserProfile plus = person(u"a+b"_s);
    const UserProfile dash = person(u"a-b"_s);
    const UserProfile equals = person(u"a=b"_s);
    const auto passwordsOf = [this](const UserProfile& user) {
        VaultKeyring keyring;
        keyring.setKeyring({secrets, nullptr});
        keyring.setUser(user);
        return keyring.secrets().passwords();
    };
    const QUuid id = record();
    passwordsOf(plus).save(u"plus's"_s, id);
    EXPECT_EQ(passwordsOf(plus).load(id), u"plus's"_s);
    EXPECT_EQ(passwordsOf(dash).load(id), std::nullopt);
    EXPECT_EQ(passwordsOf(equals).load(id), std::nullopt);
    EXPECT_TRUE(passwordsOf(dash).recordsWithPassword({id}).withPassword.isEmpty());

    // An older build's item for the record, and one of a longer key that merely begins with the older key.
    const QString olderKey = scope_keys::legacyForUser(plus);
    const QUuid older = record();
    const QUuid longer = record();
    VaultPasswordStore(secrets, olderKey).save(u"older"_s, older);
    VaultPasswordStore(secrets, olderKey + u".uk"_s).save(u"not plus's"_s, longer);
    passwordsOf(plus).adoptItemsOf(olderKey);
    EXPECT_EQ(passwordsOf(plus).load(older), u"older"_s);
    EXPECT_EQ(VaultPasswordStore(secrets, olderKey).load(older), std::nullopt) << "moved, not copied";
    EXPECT_EQ(VaultPasswordStore(secrets, olderKey + u".uk"_s).load(longer), u"not plus's"_s);
    EXPECT_EQ(passwordsOf(dash).load(older), std::nullopt);
    VaultPasswordStore(secrets, olderKey + u".uk"_s).remove(longer);
    for (const UserProfile& user : {plus, dash, equals}) {
        for (const QUuid& made : {id, older})
            passwordsOf(user).remove(made);
    }
}

INSTANTIATE_TEST_SUITE_P(Keyrings, VaultPasswordStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SecretService" : "InMemory"; });

TEST(VaultPasswordStoreUnavailable, ReadsAsNothingSaysWhyAndSavesFailWithTheKeyringsReason)
{
    const auto secrets = std::make_shared<InMemorySecretStore>();
    const VaultPasswordStore passwords(secrets, u"scope"_s);
    const QUuid id = QUuid::createUuid();
    passwords.save(u"pw"_s, id);
    secrets->setUnavailable(SecretStoreError::Reason::locked);

    EXPECT_EQ(passwords.load(id), std::nullopt);
    // A locked keyring still holds the password: the listing says it could not tell, not that there is none.
    const VaultPasswordListing listing = passwords.recordsWithPassword({id});
    EXPECT_TRUE(listing.withPassword.isEmpty());
    EXPECT_EQ(listing.unreadable, SecretStoreError::Reason::locked);
    EXPECT_NO_THROW(passwords.remove(id));
    try {
        passwords.save(u"new"_s, id);
        FAIL() << "saved into a locked keyring";
    } catch (const VaultRecordEditorError& error) {
        EXPECT_EQ(error.message(), u"Vault password could not be saved to the system keyring: The secret store is not available."_s);
    }
    EXPECT_THROW(passwords.checkAvailable(), VaultRecordEditorError);
    EXPECT_THROW(VaultPasswordStore().checkAvailable(), VaultRecordEditorError) << "no keyring at all";

    secrets->setUnavailable(std::nullopt);
    EXPECT_EQ(passwords.load(id), u"pw"_s) << "the failed save changed nothing";
}

// The views reach the keyring the application gave, for the signed-in person only; the demo keeps its
// passwords apart, in a keyring of the run.
TEST(VaultKeyringTest, PasswordsGoToTheKeyringTheApplicationGaveOrTheDemosOwn)
{
    const auto given = std::make_shared<InMemorySecretStore>();
    VaultKeyring keyring;
    UserProfile person;
    person.id = QUuid::createUuid();
    person.email = u"ada@example.com"_s;

    keyring.setUser(person);
    EXPECT_TRUE(keyring.secrets().isNull()) << "a signed-in person, but no keyring given";
    keyring.setKeyring({given, nullptr});
    keyring.setUser({});
    EXPECT_TRUE(keyring.secrets().isNull()) << "a keyring, but nobody signed in";
    keyring.setUser(person);
    ASSERT_FALSE(keyring.secrets().isNull());
    keyring.secrets().passwords().save(u"s3cret"_s, QUuid::createUuid());
    EXPECT_EQ(given->count(), 1);

    keyring.setDemo(true);
    ASSERT_FALSE(keyring.secrets().isNull());
    keyring.secrets().passwords().save(u"demo"_s, QUuid::createUuid());
    EXPECT_EQ(given->count(), 1) << "the demo's password reached the person's keyring";
}

} // namespace
} // namespace yorvane::test
