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
    void TearDown() override { QDesktopServices::unsetUrlHandler(u"file"_s); }

    OpenedUrls opened;
};

TEST_F(DesktopFileManagerTest, theFileManagerOnTheBusIsAskedToShowTheItem)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    const QString service = u"org.yorvane.test.FileManager%1"_s.arg(QCoreApplication::applicationPid());
    FakeFileManager1 fake;
    ASSERT_TRUE(bus.registerService(service));
    ASSERT_TRUE(bus.registerObject(u"/org/freedesktop/FileManager1"_s, &fake, QDBusConnection::ExportAllSlots));

    DesktopFileManager(service).reveal(path(u"report.pdf"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fake.shown.isEmpty(); }, 5000));
    EXPECT_EQ(fake.shown, QStringList{QUrl::fromLocalFile(path(u"report.pdf"_s)).toString()});
    QTest::qWait(50);
    EXPECT_TRUE(opened.urls.isEmpty());

    bus.unregisterObject(u"/org/freedesktop/FileManager1"_s);
    bus.unregisterService(service);
}

TEST_F(DesktopFileManagerTest, withoutAFileManagerTheParentFolderIsOpened)
{
    DesktopFileManager(u"org.yorvane.test.NoFileManagerHere"_s).reveal(path(u"report.pdf"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.urls.isEmpty(); }, 5000));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path())});
}

TEST_F(DesktopFileManagerTest, openingGoesToTheDesktopsUrlOpener)
{
    EXPECT_TRUE(DesktopFileManager().openWithDefaultApplication(path(u"report.pdf"_s)));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path(u"report.pdf"_s))});
}

} // namespace
} // namespace yorvane::test
