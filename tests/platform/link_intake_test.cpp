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

#include <signal.h>
#include <sys/stat.h>

namespace yorvane::test {
namespace {

// The socket lies in the test's temporary folder. The first instance runs inside the test's own
// process or in a FirstInstance, while a second start is a real process.
class LinkIntakeTest : public TempDirTest {
protected:
    void SetUp() override
    {
        // Mode 0700 matters: in a folder that others may open a start ends as alone (11), and the
        // tests below need a primary.
        TempDirTest::SetUp();
        ::chmod(QFile::encodeName(path()).constData(), 0700);
    }

    QString socket() const { return path("yorvane-links"); }

    // Starts the application a second time with `arguments`; its exit status once it ended, the event loop
    // running meanwhile so that the first instance can answer.
    int secondStart(const QStringList& arguments, const QString& socketPath = {}, int waitMs = 5000)
    {
        QProcess process;
        // The forwarder reads these by position: the wait option, then the socket, then what
        // stands for the command line.
        process.start(LINK_INTAKE_FORWARDER, QStringList{"--wait-ms", QString::number(waitMs),
                                                         socketPath.isEmpty() ? socket() : socketPath}
                                                 + arguments);
        if (!process.waitForStarted(5000))
            return -1;
        // The 15 s limit leaves room for the default wait of 5 s. Failures in here return negative
        // numbers, which can't be mistaken for the status of a role (0, 10, 11 or 12).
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
    // Without a receiver the first instance's own link waits in the queue, ahead of those that
    // come later.
    ASSERT_EQ(first.start({"yorvane://invite/FIRST"}), LinkIntake::Role::primary);
    QSignalSpy activated(&first, &LinkIntake::activated);

    // The forwarder passes its arguments through linksIn, so the flag and the https address are
    // not handed over.
    EXPECT_EQ(secondStart({"--flag", "yorvane://auth/callback?token=a.b.c", "https://elsewhere.test/x",
                           "yorvane://projects/invites/T2"}),
              0);
    EXPECT_EQ(secondStart({}), 0) << "a start without links also goes to the running instance";
    EXPECT_EQ(activated.size(), 2);

    EXPECT_EQ(first.queued(), (QStringList{"yorvane://invite/FIRST", "yorvane://auth/callback?token=a.b.c",
                                           "yorvane://projects/invites/T2"}));
    QList<QStringList> delivered;
    first.setReceiver([&](const QStringList& links) { delivered.append(links); });
    // Setting the receiver empties the queue within the call: one delivery of three links, though
    // they came from two different starts.
    EXPECT_EQ(delivered, (QList<QStringList>{{"yorvane://invite/FIRST", "yorvane://auth/callback?token=a.b.c",
                                              "yorvane://projects/invites/T2"}}))
        << "the queue comes as one";
    EXPECT_TRUE(first.queued().isEmpty());

    EXPECT_EQ(secondStart({"yorvane://invite/LATER", "yorvane://invite/LAST"}), 0);
    EXPECT_EQ(delivered.last(), (QStringList{"yorvane://invite/LATER", "yorvane://invite/LAST"}))
        << "with a receiver, the links of a start arrive at once, together";
}

TEST_F(LinkIntakeTest, OneStartHandsOverABoundedNumberOfLinks)
{
    LinkIntake first(socket());
    ASSERT_EQ(first.start({}), LinkIntake::Role::primary);
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many.append("yorvane://invite/T" + QString::number(i));

    // Links beyond the limit are dropped without changing the status: the start still counts as
    // forwarded. The cut is made by linksIn in the second process, which keeps the first
    // maxLinksPerMessage in order.
    EXPECT_EQ(secondStart(many), 0);
    EXPECT_EQ(first.queued(), many.mid(0, LinkIntake::maxLinksPerMessage));
    EXPECT_EQ(LinkIntake::linksIn(QStringList{"yorvane"} + many), many.mid(0, LinkIntake::maxLinksPerMessage));
}

// A first instance in a process of its own that prints the links it receives.
class FirstInstance {
public:
    explicit FirstInstance(const QString& socket)
    {
        process_.start(LINK_INTAKE_FORWARDER, {"--serve", socket});
        // The forwarder prints this line once it listens, so a started instance can be reached at
        // once. One that took another role exits without it, and started_ stays false after the
        // wait.
        started_ = process_.waitForStarted(5000) && waitForLine("primary");
    }
    ~FirstInstance()
    {
        // An ended process has the id 0, and ::kill with 0 would signal the test's own process
        // group, so resume() must not run then. The same holds for stop().
        if (process_.state() == QProcess::NotRunning)
            return;
        resume();
        process_.kill();
        process_.waitForFinished();
    }

    bool started() const { return started_; }
    // SIGSTOP can't be caught: the process freezes with its socket still open, which makes it an
    // instance that is there but silent.
    void stop() { ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(process_.processId()), SIGCONT); }
    void killHard()
    {
        // The process gets no chance to tidy up, so its socket file stays behind. Waiting for the
        // end makes sure nobody listens there when the next start comes.
        process_.kill();
        process_.waitForFinished();
    }
    bool waitForLine(const QString& line)
    {
        return QTest::qWaitFor([&] { return lines().contains(line); }, 15000);
    }
    QStringList lines()
    {
        // Reading empties the process's buffer, so the text is gathered in output_ and split
        // afresh on each call. A line that arrives in two pieces is whole again at the next call.
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return output_.split('\n', Qt::SkipEmptyParts);
    }

private:
    QProcess process_;
    QString output_;
    bool started_ = false;
};

// A first instance that does not answer (stopped) keeps its socket: the next start leaves its link with it
// and exits, and the link is handled once, by the first instance, when it goes on.
TEST_F(LinkIntakeTest, AStoppedFirstInstanceKeepsItsSocketAndHandlesTheLinkOnce)
{
    FirstInstance first(socket());
    ASSERT_TRUE(first.started());
    first.stop();

    // The 300 ms wait passes without an answer from the stopped process, and the status must still
    // be 0 rather than 10 (took over) or 12 (unanswered).
    EXPECT_EQ(secondStart({"yorvane://invite/WHILE-STOPPED"}, {}, 300), 0) << "the second start took over";

    first.resume();
    EXPECT_TRUE(first.waitForLine("yorvane://invite/WHILE-STOPPED"));
    EXPECT_EQ(secondStart({"yorvane://invite/AFTER"}), 0);
    EXPECT_TRUE(first.waitForLine("yorvane://invite/AFTER")) << "the socket is still the first instance's";
    // The whole output is compared, so a link handled twice would show as an extra line.
    EXPECT_EQ(first.lines(), (QStringList{"primary", "yorvane://invite/WHILE-STOPPED", "yorvane://invite/AFTER"}));
}

TEST_F(LinkIntakeTest, WhoBecomesTheFirstInstance)
{
    const struct {
        const char* name;
        // Brings the socket's path or its folder into the state the case is about, before the
        // start is made.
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
        {"a socket left by a first instance that was killed",
         [](const QString& s) {
             FirstInstance killed(s);
             ASSERT_TRUE(killed.started());
             killed.killHard();
             // Makes sure the case tests what it says: without the leftover file it would be the
             // same as the first one.
             ASSERT_TRUE(QFileInfo::exists(s));
         },
         10},
        {"a runtime folder others may open",
         [](const QString& s) { ::chmod(QFile::encodeName(QFileInfo(s).absolutePath()).constData(), 0755); }, 11},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a folder of its own, "1" to "4", so that no leftover socket or loosened
        // mode reaches the next.
        const QString folder = path(QString::number(++round));
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        const QString s = folder + "/yorvane-links";
        // This comes after the chmod to 0700, because the last case opens the folder up again.
        c.prepare(s);
        EXPECT_EQ(secondStart({"yorvane://invite/T"}, s), c.status);
    }
}

TEST_F(LinkIntakeTest, OnlyLinksOfOurSchemeAreTakenFromTheCommandLine)
{
    // The scheme is matched in any case, but the link is kept as it was written. A link with a
    // line break in it is left out although its scheme fits.
    EXPECT_EQ(LinkIntake::linksIn({"yorvane", "yorvane://invite/T", "--marketing-demo", "https://x.test",
                                   "YORVANE://projects/invites/U", "not a url", "yorvane://bad\nline"}),
              (QStringList{"yorvane://invite/T", "YORVANE://projects/invites/U"}));
}

} // namespace
} // namespace yorvane::test
