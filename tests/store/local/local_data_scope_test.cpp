/*
 * Checks how an account is turned into the name of its data folder and how that folder is kept
 * from other accounts. scopeKey() builds a key from the email or, failing that, the id;
 * normalizedScopeKey() reduces text to one folder name; the store opens the folder of that name
 * and records the account's mark in an owner file. adopt() has to run before the store is opened,
 * because it is what hands a folder left under the older shared key to an account. The folder
 * tests work below a temporary data directory and move between these steps by closing one store
 * before the next is opened.
 */
#include "model/data_scope_key.h"
#include "model/user_profile.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_project_data_store.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

namespace yorvane {
namespace {

// The expected keys are lower case. A run of characters that may not stay becomes a single "-", so
// " / " gives one dash, and then "." and "-" are trimmed from both ends. If nothing is left, the
// key is "signed-out".
TEST(LocalDataScope, NormalizesScopeKeys)
{
    const QString a170(170, 'a');
    const struct {
        QString input;
        QString expected;
    } cases[] = {
        {"Team / Ops #2", "team-ops-2"},
        {"..x..", "x"},
        {"a__b", "a__b"},
        {"Grüße Team", "grüße-team"},
        {a170, a170.left(160)},
        {"", "signed-out"},
        {" \t\n ", "signed-out"},
        {"-.-..--", "signed-out"},
        {"  Email-Jane.Doe+Work@Example.COM \n", "email-jane.doe-work@example.com"},
        {"signed-out", "signed-out"},
        {"東京 user", "東京-user"},
        {"a--__--b", "a-__-b"},
        // The cut comes after the trimming: a key cut at 160 characters may end in "." or "-".
        {QString(159, 'b') + ".c", QString(159, 'b') + "."},
        // One user-perceived character is one, however many code units it takes.
        {QString(159, 'c') + QString::fromUtf8("e\xCC\x81") + "zz", QString(159, 'c') + QString::fromUtf8("e\xCC\x81")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const QString key = LocalDataScope::normalizedScopeKey(c.input);
        EXPECT_EQ(key, c.expected);
        // The store offers the same function under its own name; if the two differed, a key could
        // lead to two folders.
        EXPECT_EQ(LocalProjectDataStore::normalizedScopeKey(c.input), c.expected);
    }
}

// A key made from outside text is always one plain folder name: it can never climb out of "Users" or name
// a folder below it.
TEST(LocalDataScope, KeysNeverBecomePathStructure)
{
    // The text with a NUL is put together from parts, because a plain literal would end at the NUL
    // and never test it.
    const QString hostile[] = {"..",
                               ".",
                               "../../etc",
                               "/",
                               "a/../../b",
                               "..\\..\\windows",
                               "~/x",
                               QString("a") + QChar(0) + "b",
                               "/absolute/path",
                               "x/./y",
                               " ../ "};
    for (const QString& input : hostile) {
        SCOPED_TRACE(input.toStdString());
        const QString key = LocalDataScope::normalizedScopeKey(input);
        EXPECT_FALSE(key.contains('/'));
        EXPECT_FALSE(key.contains('\\'));
        EXPECT_FALSE(key.contains(QChar(0)));
        // These two names contain no separator, so the checks above would let them through, yet as
        // folder names they mean the current and the parent folder.
        EXPECT_NE(key, ".");
        EXPECT_NE(key, "..");
        EXPECT_FALSE(key.isEmpty());
    }
    // The slashes become dashes and the leading dots and dashes are trimmed, which leaves etc. In
    // the next text the dots stand between other characters and stay, since within a longer name
    // they no longer mean a parent folder.
    EXPECT_EQ(LocalDataScope::normalizedScopeKey("../../etc"), "etc");
    EXPECT_EQ(LocalDataScope::normalizedScopeKey("a/../../b"), "a-..-..-b");
}

TEST(LocalDataScope, ScopeKeyOfAUser)
{
    UserProfile user;
    user.id = QUuid::fromString(QLatin1String("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    user.email = "  Jane.Doe@Example.com ";
    EXPECT_EQ(LocalDataScope::scopeKey(user), "email-jane.doe@example.com");
    user.email = " \n";
    // An email of nothing but white space counts as none, so the key falls back to the id, in
    // lower case and without braces. The prefixes email- and id- keep the two kinds of key apart.
    EXPECT_EQ(LocalDataScope::scopeKey(user), "id-0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(LocalProjectDataStore::scopeKey(user), "id-0f8fad5b-d9cb-469f-a165-70867728950e");
}

// The id is new on each call, so when two calls with the same address must agree on a key or a
// mark, it can only come from the address.
UserProfile userWithEmail(const QString& email)
{
    UserProfile user;
    user.id = QUuid::createUuid();
    user.email = email;
    return user;
}

QStringList projectNames(LocalProjectDataStore& store)
{
    QStringList names;
    for (const YProject& project : store.listProjects())
        names.append(project.name);
    return names;
}

// Accounts that differ only where normalizing loses something each get a key of their own; the readable key
// of an ordinary address stays what older builds gave it, so its folder and keyring items keep their names.
TEST(LocalDataScope, EveryAccountGetsAKeyOfItsOwn)
{
    const QString long154 = QString(154, 'a');
    const QString emails[] = {
        "a+b@x.com", "a-b@x.com", "a=b@x.com", "a b@x.com", "a--b@x.com", "a-b@x.com-", ".a-b@x.com",
        "o'brien@x.com", "o-brien@x.com",
        long154 + "1@x.com", long154 + "2@x.com", long154,
        // A readable key that looks like a marked one is still readable, and not another's marked key.
        "a-b@x.com-0123456789abcdef", "a-b@x.com--0123456789abcdef",
        "東京@x.com", "Grüße@x.com",
    };
    QSet<QString> keys;
    for (const QString& email : emails) {
        SCOPED_TRACE(email.toStdString());
        const QString key = LocalDataScope::scopeKey(userWithEmail(email));
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        // Every place normalizes the key again; it must stay the same folder name.
        EXPECT_EQ(LocalDataScope::normalizedScopeKey(key), key);
        // Whatever is added to tell accounts apart counts towards the limit, so the readable part
        // has to give way.
        EXPECT_LE(key.size(), 160);
        EXPECT_FALSE(key.contains('/'));
    }

    // Case and surrounding spaces do not make another account, so these addresses lose nothing
    // that matters and need no mark. Their key must equal the legacy one, or their existing
    // folders would no longer be found.
    const struct {
        QString email;
        QString key;
    } unchanged[] = {
        {"  Jane.Doe@Example.com ", "email-jane.doe@example.com"},
        {"a-b@x.com", "email-a-b@x.com"},
        {"first.last_2@sub.example.org", "email-first.last_2@sub.example.org"},
        {"grüße@x.com", "email-grüße@x.com"},
        {long154, "email-" + long154},
    };
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.email.toStdString());
        const UserProfile user = userWithEmail(c.email);
        EXPECT_EQ(LocalDataScope::scopeKey(user), c.key);
        EXPECT_EQ(scope_keys::legacyForUser(user), c.key);
    }

    // A changed key keeps the readable part it can, so a person looking at the folders still knows them.
    const UserProfile plus = userWithEmail("A+B@x.com");
    const QString key = LocalDataScope::scopeKey(plus);
    // The double dash sets off the added mark. Normalizing folds "--" into one dash elsewhere, so
    // it has to leave such a key alone or the folder name would change on the next pass.
    EXPECT_TRUE(key.startsWith("email-a-b@x.com--")) << key.toStdString();
    EXPECT_EQ(scope_keys::legacyForUser(plus), "email-a-b@x.com");
    EXPECT_TRUE(scope_keys::keyFitsMark(key, scope_keys::accountMark(plus)));
    EXPECT_FALSE(scope_keys::keyFitsMark(key, scope_keys::accountMark(userWithEmail("a=b@x.com"))));
    EXPECT_FALSE(scope_keys::keyFitsMark("email-a-b@x.com", scope_keys::accountMark(plus)));
    EXPECT_TRUE(scope_keys::keyFitsMark("email-a-b@x.com", scope_keys::accountMark(userWithEmail("a-b@x.com"))));
}

class LocalDataScopeFolders : public test::TempDirTest {
protected:
    // This is the parent of what defaultDirectory() returns, so a test can prepare a folder by
    // hand here and then open it by its key.
    QString usersDir() const { return path("xdg_data_home") + "/Yorvane/Users"; }

    // What an older build left: a folder named by the shared key, with a project, recording no account.
    void olderFolder(const QString& key, const QString& projectName)
    {
        {
            // The inner block closes the store before its folder is changed from outside.
            LocalProjectDataStore older(key);
            older.createProject(QUuid::createUuid(), projectName, ProjectMode::local);
        }
        // Opening a store records its account, which an older build did not do, so the owner file
        // is taken away again afterwards.
        QFile::remove(LocalDataScope::ownerFilePath(usersDir() + '/' + key));
    }
};

TEST_F(LocalDataScopeFolders, LookAlikeAccountsNeverSeeEachOthersProjects)
{
    const UserProfile plus = userWithEmail("a+b@x.com");
    {
        LocalProjectDataStore store(LocalProjectDataStore::scopeKey(plus));
        store.createProject(QUuid::createUuid(), "Private project of a+b", ProjectMode::local);
        EXPECT_EQ(projectNames(store), QStringList{"Private project of a+b"});
    }
    for (const QString& email : {QString("a-b@x.com"), QString("a=b@x.com")}) {
        SCOPED_TRACE(email.toStdString());
        LocalProjectDataStore store(LocalProjectDataStore::scopeKey(userWithEmail(email)));
        // Asserted first, because a store that failed to open might list no projects either and
        // make the next check pass for the wrong reason.
        ASSERT_TRUE(store.isAvailable());
        EXPECT_EQ(projectNames(store), QStringList());
    }
}

TEST_F(LocalDataScopeFolders, AFolderRecordedForAnotherAccountDoesNotOpen)
{
    const UserProfile dash = userWithEmail("a-b@x.com");
    const QString folder = LocalDataScope::defaultDirectory(LocalDataScope::scopeKey(dash));
    {
        // Opened once only to create the folder and its owner file; the block closes it before
        // that file is replaced.
        LocalProjectDataStore store(LocalDataScope::scopeKey(dash));
        ASSERT_TRUE(store.isAvailable());
    }
    EXPECT_EQ(LocalDataScope::recordedOwner(folder), scope_keys::accountMark(dash)) << "the store records its account";

    // Puts another account's mark in the folder while the folder keeps its name. The file is
    // closed before the store opens, so that the mark is on disk when it is read.
    QFile owner(LocalDataScope::ownerFilePath(folder));
    ASSERT_TRUE(owner.open(QIODevice::WriteOnly | QIODevice::Truncate));
    owner.write(scope_keys::accountMark(userWithEmail("a+b@x.com")).toLatin1());
    owner.close();
    LocalProjectDataStore store(LocalDataScope::scopeKey(dash));
    // The key still leads to this folder, so only the recorded mark can stop the store from
    // opening.
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(store.initializationError(), "This data folder belongs to another account.");
    EXPECT_TRUE(QFile::exists(LocalDataScope::storeFilePath(folder))) << "nothing is deleted";
}

// An older build's folder goes to the first look-alike account that signs in after the update, whichever it is;
// the other starts empty, and neither ever opens the other's.
TEST_F(LocalDataScopeFolders, AnOlderFolderGoesToTheFirstOfItsAccountsToSignIn)
{
    const UserProfile plus = userWithEmail("a+b@x.com");
    const UserProfile dash = userWithEmail("a-b@x.com");
    // For a+b the key now carries a mark, so the older folder has to move to a new name. For a-b
    // the key is the folder's own name, so it is claimed in place and movedFrom stays empty.
    const struct {
        const char* name;
        UserProfile first;
        UserProfile second;
        bool moves;
    } cases[] = {{"key changed", plus, dash, true}, {"key kept", dash, plus, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same folder names, so what the first one left, owner files included,
        // would decide the second.
        QDir(usersDir()).removeRecursively();
        olderFolder("email-a-b@x.com", "Older project");
        ASSERT_FALSE(LocalDataScope::recordedOwner(usersDir() + "/email-a-b@x.com"));

        // The order matters: after this call the older folder is either gone from its old name or
        // recorded for the first account, and in both cases the second finds nothing to take.
        const LocalDataScope::Adoption first = LocalDataScope::adopt(c.first);
        EXPECT_EQ(first.key, LocalDataScope::scopeKey(c.first));
        EXPECT_EQ(first.movedFrom, c.moves ? "email-a-b@x.com" : "");
        const LocalDataScope::Adoption second = LocalDataScope::adopt(c.second);
        EXPECT_EQ(second.movedFrom, "");

        LocalProjectDataStore firstStore(first.key);
        EXPECT_EQ(projectNames(firstStore), QStringList{"Older project"});
        EXPECT_EQ(LocalDataScope::recordedOwner(LocalDataScope::defaultDirectory(first.key)),
                  scope_keys::accountMark(c.first));
        LocalProjectDataStore secondStore(second.key);
        // The second account gets a working store that is empty, not one that refuses to open.
        ASSERT_TRUE(secondStore.isAvailable());
        EXPECT_EQ(projectNames(secondStore), QStringList());
        // Signing in again changes nothing.
        EXPECT_EQ(LocalDataScope::adopt(c.first).movedFrom, "");
    }
}

TEST_F(LocalDataScopeFolders, AnOlderFolderRecordedForSomeoneElseStaysTheirs)
{
    olderFolder("email-a-b@x.com", "Theirs");
    // The mark is written before a+b signs in. This is the difference from the test above, where
    // the folder recorded nobody and went to whoever came first.
    QFile owner(LocalDataScope::ownerFilePath(usersDir() + "/email-a-b@x.com"));
    ASSERT_TRUE(owner.open(QIODevice::WriteOnly));
    owner.write(scope_keys::accountMark(userWithEmail("a-b@x.com")).toLatin1());
    owner.close();

    const UserProfile plus = userWithEmail("a+b@x.com");
    // The folder's name is also a+b's legacy key, but the recorded mark outweighs the name and
    // nothing is moved.
    EXPECT_EQ(LocalDataScope::adopt(plus).movedFrom, "");
    LocalProjectDataStore store(LocalDataScope::scopeKey(plus));
    EXPECT_EQ(projectNames(store), QStringList());
    LocalProjectDataStore theirs("email-a-b@x.com");
    EXPECT_EQ(projectNames(theirs), QStringList{"Theirs"});
}

TEST_F(LocalDataScopeFolders, LiveUnderTheDataFolderWithoutBeingMade)
{
    const QString dataHome = path("xdg_data_home");
    // defaultDirectory() normalizes what it is given, so the capitals disappear and "../x" below
    // becomes a folder inside Users, not beside it.
    const QString scope = LocalDataScope::defaultDirectory("Jane@Example.com");
    EXPECT_EQ(scope, dataHome + "/Yorvane/Users/jane@example.com");
    EXPECT_EQ(LocalProjectDataStore::defaultDirectory("../x"), dataHome + "/Yorvane/Users/x");
    // Working out a path creates nothing; the folder appears when a store is opened for it.
    EXPECT_FALSE(QDir(scope).exists());
    // The store and the older JSON file lie side by side in LocalProjects and differ in name, so
    // neither can overwrite the other.
    EXPECT_EQ(LocalDataScope::storeFilePath(scope), scope + "/LocalProjects/local-projects-v2.store");
    EXPECT_EQ(LocalDataScope::legacyJsonPath(scope), scope + "/LocalProjects/local-projects-v1.json");
    EXPECT_EQ(LocalDataScope::documentsDirectory(scope), scope + "/LocalDocuments");
}

} // namespace
} // namespace yorvane
