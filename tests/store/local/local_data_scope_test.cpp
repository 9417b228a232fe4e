#include "model/user_profile.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_project_data_store.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>

namespace yorvane {
namespace {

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
        EXPECT_EQ(LocalProjectDataStore::normalizedScopeKey(c.input), c.expected);
    }
}

// A key made from outside text is always one plain folder name: it can never climb out of "Users" or name
// a folder below it.
TEST(LocalDataScope, KeysNeverBecomePathStructure)
{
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
        EXPECT_NE(key, ".");
        EXPECT_NE(key, "..");
        EXPECT_FALSE(key.isEmpty());
    }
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
    EXPECT_EQ(LocalDataScope::scopeKey(user), "id-0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(LocalProjectDataStore::scopeKey(user), "id-0f8fad5b-d9cb-469f-a165-70867728950e");
}

class LocalDataScopeFolders : public test::TempDirTest { };

TEST_F(LocalDataScopeFolders, LiveUnderTheDataFolderWithoutBeingMade)
{
    const QString dataHome = path("xdg_data_home");
    const QString scope = LocalDataScope::defaultDirectory("Jane@Example.com");
    EXPECT_EQ(scope, dataHome + "/Yorvane/Users/jane@example.com");
    EXPECT_EQ(LocalProjectDataStore::defaultDirectory("../x"), dataHome + "/Yorvane/Users/x");
    EXPECT_FALSE(QDir(scope).exists());
    EXPECT_EQ(LocalDataScope::storeFilePath(scope), scope + "/LocalProjects/local-projects-v2.store");
    EXPECT_EQ(LocalDataScope::legacyJsonPath(scope), scope + "/LocalProjects/local-projects-v1.json");
    EXPECT_EQ(LocalDataScope::documentsDirectory(scope), scope + "/LocalDocuments");
}

} // namespace
} // namespace yorvane
