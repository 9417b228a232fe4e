// The account's data on this computer is its owner's alone, under the usual umask 022: a start makes its
// folders 0700 and its files 0600, and a start after an older run closes what that run left open.

#include "model/user_profile.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_finance_cache_store.h"
#include "store/local/local_preferences_store.h"
#include "store/local/local_project_data_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

namespace yorvane {
namespace {

class LocalPrivateFilesTest : public test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        previousUmask_ = ::umask(022);
    }
    void TearDown() override { ::umask(previousUmask_); }

    // The permission bits, or -1 when nothing is there.
    static int modeOf(const QString& path)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }
    static void setMode(const QString& path, int mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); }

private:
    mode_t previousUmask_ = 0;
};

TEST_F(LocalPrivateFilesTest, AccountDataIsTheOwnersAloneAfterAFreshStartAndAfterAnOlderRun)
{
    const QString key = "email-ann@example.com";
    const QString users = LocalDataScope::usersDirectory();
    const QString scope = LocalDataScope::defaultDirectory(key);
    const QString store = LocalDataScope::storeFilePath(scope);
    const QString cache = LocalFinanceCacheStore::filePathBeside(store);
    const QString preferences = path("xdg_config_home/Yorvane/local-preferences.ini");
    UserProfile ann;
    ann.email = "ann@example.com";

    const QStringList folders{users, scope, scope + "/LocalProjects"};
    const QStringList files{store, store + "-wal", store + "-shm", cache, cache + "-wal", cache + "-shm", preferences};
    const auto expectOwnerOnly = [&] {
        for (const QString& folder : folders)
            EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
        for (const QString& file : files)
            EXPECT_EQ(modeOf(file), 0600) << file.toStdString();
    };

    {
        SCOPED_TRACE("a fresh start");
        LocalProjectDataStore projects(key);
        ASSERT_TRUE(projects.isAvailable()) << projects.initializationError().value_or(QString()).toStdString();
        const LocalFinanceCacheStore finance(key);
        finance.saveCatalog(YFinanceCatalogKind::expenseCategory, {});
        LocalPreferencesStore().save(ann);
        expectOwnerOnly();
    }

    // What a run of an older build under the same umask left, down to the log files of a store it did not
    // close.
    for (const QString& folder : folders)
        setMode(folder, 0755);
    for (const QString& file : files) {
        if (!QFile::exists(file)) {
            QFile made(file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        setMode(file, 0644);
    }
    {
        SCOPED_TRACE("a start after an older run");
        LocalProjectDataStore projects(key);
        ASSERT_TRUE(projects.isAvailable()) << projects.initializationError().value_or(QString()).toStdString();
        const LocalFinanceCacheStore finance(key);
        EXPECT_TRUE(finance.loadCatalog(YFinanceCatalogKind::expenseCategory));
        EXPECT_TRUE(LocalPreferencesStore().load(ann));
        expectOwnerOnly();
    }
}

} // namespace
} // namespace yorvane
