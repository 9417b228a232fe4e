/*
 * Follows a request to show a file through its possible ends: the file manager service on the
 * session bus, a folder opener program, or the desktop's URL opener. Each test makes one of them
 * available and checks what it was handed, and whether the caller was told that nothing was shown.
 * The fixture sends file addresses to a recorder, so no window opens and an unwanted fallback is
 * noticed. Bus calls and program exits arrive through the event loop, which is why the tests wait
 * by running it.
 */
#include "fake_file_manager1.h"

#include "platform/desktop_file_manager.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDesktopServices>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class DesktopFileManagerTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        QDesktopServices::setUrlHandler(u"file"_s, &opened, "record");
        QFile file(path(u"report.pdf"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The handler is registered for the whole process while the recorder dies with the fixture, so
    // it is taken out before the next test.
    void TearDown() override { QDesktopServices::unsetUrlHandler(u"file"_s); }

    OpenedUrls opened;
};

TEST_F(DesktopFileManagerTest, theFileManagerOnTheBusIsAskedToShowTheItem)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    // The process id keeps test runs side by side from claiming the same name, and the desktop's
    // own file manager is left out of it.
    const QString service = u"org.yorvane.test.FileManager%1"_s.arg(QCoreApplication::applicationPid());
    FakeFileManager1 fake;
    ASSERT_TRUE(bus.registerService(service));
    ASSERT_TRUE(bus.registerObject(u"/org/freedesktop/FileManager1"_s, &fake, QDBusConnection::ExportAllSlots));

    bool unshown = false;
    DesktopFileManager(service).reveal(path(u"report.pdf"_s), [&] { unshown = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fake.shown.isEmpty(); }, 5000));
    EXPECT_EQ(fake.shown, QStringList{QUrl::fromLocalFile(path(u"report.pdf"_s)).toString()});
    // A fallback started by mistake could come after the bus call, so the event loop gets a moment
    // more before the recorder is checked for being empty.
    QTest::qWait(50);
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_FALSE(unshown);

    bus.unregisterObject(u"/org/freedesktop/FileManager1"_s);
    bus.unregisterService(service);
}

// Without a folder opener program the desktop's URL opener gets the folder.
TEST_F(DesktopFileManagerTest, withoutAFileManagerTheParentFolderIsOpened)
{
    bool unshown = false;
    DesktopFileManager(u"org.yorvane.test.NoFileManagerHere"_s, u"yorvane-test-no-such-opener"_s)
        .reveal(path(u"report.pdf"_s), [&] { unshown = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.urls.isEmpty(); }, 5000));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path())});
    EXPECT_FALSE(unshown);
}

// The folder opener program is asked for the folder; only its failure status (no application takes folders)
// tells the caller that nothing was shown.
TEST_F(DesktopFileManagerTest, aFolderOpenerThatFindsNoApplicationTellsTheCaller)
{
    const struct {
        const char* name;
        int status;
        bool unshown;
    } cases[] = {{"opened", 0, false}, {"no application for folders", 3, true}, {"failed", 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString asked = path(u"asked.txt"_s);
        // The file's existence is the sign that the opener ran, so one left by the previous case
        // would end the wait too early.
        QFile::remove(asked);
        const QString opener = path(u"opener-%1"_s.arg(c.status));
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The first arg fills %1 with the output file and the second fills %2 with the status; %s
        // is no place marker and stays for printf. With status 3 the script writes its first
        // argument to asked.txt and exits with 3.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(asked).arg(c.status).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        int unshown = 0;
        DesktopFileManager(u"org.yorvane.test.NoFileManagerHere"_s, opener).reveal(path(u"report.pdf"_s), [&] { ++unshown; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(asked); }, 5000));
        if (c.unshown) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return unshown > 0; }, 5000));
        } else {
            // The opener has written its argument; its exit is reported on a later turn.
            QTest::qWait(300);
        }
        QFile written(asked);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(written.readAll()), path());
        // Counting the calls, and not just noting one, also catches a failure that is reported
        // twice.
        EXPECT_EQ(unshown, c.unshown ? 1 : 0);
        EXPECT_TRUE(opened.urls.isEmpty()) << "the URL opener is left alone while a folder opener exists";
    }
}

TEST_F(DesktopFileManagerTest, openingGoesToTheDesktopsUrlOpener)
{
    EXPECT_TRUE(DesktopFileManager().openWithDefaultApplication(path(u"report.pdf"_s)));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path(u"report.pdf"_s))});
}

} // namespace
} // namespace yorvane::test
