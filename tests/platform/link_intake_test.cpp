// The single-instance link intake: a second start hands its links to the first over the local socket (a real
// second process) and the first delivers them in order once it has a receiver.

#include "platform/link_intake.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <sys/stat.h>

namespace yorvane::test {
namespace {

class LinkIntakeTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        ::chmod(QFile::encodeName(path()).constData(), 0700);
    }

    QString socket() const { return path("yorvane-links"); }

    // Starts the application a second time with `arguments`; its exit status once it ended, the event loop
    // running meanwhile so that the first instance can answer.
    int secondStart(const QStringList& arguments, const QString& socketPath = {})
    {
        QProcess process;
        process.start(LINK_INTAKE_FORWARDER, QStringList{socketPath.isEmpty() ? socket() : socketPath} + arguments);
        if (!process.waitForStarted(5000))
            return -1;
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000)) {
            process.kill();
            process.waitForFinished();
            return -2;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
    }
};

TEST_F(LinkIntakeTest, ASecondStartHandsItsLinksToTheFirstAndExits)
{
    LinkIntake first(socket());
    ASSERT_EQ(first.start({"yorvane://invite/FIRST"}), LinkIntake::Role::primary);
    QSignalSpy activated(&first, &LinkIntake::activated);

    EXPECT_EQ(secondStart({"--flag", "yorvane://auth/callback?token=a.b.c", "https://elsewhere.test/x",
                           "yorvane://projects/invites/T2"}),
              0);
    EXPECT_EQ(secondStart({}), 0) << "a start without links also goes to the running instance";
    EXPECT_EQ(activated.size(), 2);

    EXPECT_EQ(first.queued(), (QStringList{"yorvane://invite/FIRST", "yorvane://auth/callback?token=a.b.c",
                                           "yorvane://projects/invites/T2"}));
    QStringList delivered;
    first.setReceiver([&](const QString& link) { delivered.append(link); });
    EXPECT_EQ(delivered, (QStringList{"yorvane://invite/FIRST", "yorvane://auth/callback?token=a.b.c",
                                      "yorvane://projects/invites/T2"}));
    EXPECT_TRUE(first.queued().isEmpty());

    EXPECT_EQ(secondStart({"yorvane://invite/LATER"}), 0);
    EXPECT_EQ(delivered.last(), "yorvane://invite/LATER") << "with a receiver, links arrive at once";
}

TEST_F(LinkIntakeTest, WhoBecomesTheFirstInstance)
{
    const struct {
        const char* name;
        std::function<void(const QString& socket)> prepare;
        int status; // of the start: 10 primary, 11 alone
    } cases[] = {
        {"nothing there yet", [](const QString&) {}, 10},
        {"a socket file left by a run that ended",
         [](const QString& s) {
             QFile file(s);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         10},
        {"a runtime folder others may open",
         [](const QString& s) { ::chmod(QFile::encodeName(QFileInfo(s).absolutePath()).constData(), 0755); }, 11},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(QString::number(++round));
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        const QString s = folder + "/yorvane-links";
        c.prepare(s);
        EXPECT_EQ(secondStart({"yorvane://invite/T"}, s), c.status);
    }
}

TEST_F(LinkIntakeTest, OnlyLinksOfOurSchemeAreTakenFromTheCommandLine)
{
    EXPECT_EQ(LinkIntake::linksIn({"yorvane", "yorvane://invite/T", "--marketing-demo", "https://x.test",
                                   "YORVANE://projects/invites/U", "not a url", "yorvane://bad\nline"}),
              (QStringList{"yorvane://invite/T", "YORVANE://projects/invites/U"}));
}

} // namespace
} // namespace yorvane::test
