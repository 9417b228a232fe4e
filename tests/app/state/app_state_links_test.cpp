// Links reaching the application state through the real link intake: a second start of the application (a
// process of its own) hands them to the first, as the desktop's URL handler does.

#include "app_state_fixture.h"

#include "platform/link_intake.h"

#include <QProcess>
#include <QTest>

#include <sys/stat.h>

namespace yorvane::test {
namespace {

class AppStateLinksTest : public AppStateTest {
protected:
    void SetUp() override
    {
        AppStateTest::SetUp();
        const QString folder = path("runtime");
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        intake = std::make_unique<LinkIntake>(folder + "/yorvane-links");
        ASSERT_EQ(intake->start({}), LinkIntake::Role::primary);
        intake->setReceiver([this](const QStringList& links) { app().handleExternalURLs(links); });
    }

    // The application started once more with these links; true once that start handed them over and ended.
    bool secondStart(const QStringList& links)
    {
        QProcess process;
        process.start(LINK_INTAKE_FORWARDER, QStringList{intake->socketPath()} + links);
        if (!process.waitForStarted(5000))
            return false;
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    std::unique_ptr<LinkIntake> intake;
};

// A message full of invite links opens one invite, the newest of those taken: one read of the backend, not
// one per link.
TEST_F(AppStateLinksTest, ManyInviteLinksInOneStartOpenOnlyTheNewestTaken)
{
    startSignedIn();
    QStringList links;
    for (int i = 0; i < 5000; ++i)
        links.append("yorvane://projects/invites/T" + QString::number(i));
    const QString newest = "T" + QString::number(LinkIntake::maxLinksPerMessage - 1);
    backend.on("GET", "projects/invites/" + newest,
               ScriptedReply::envelope(QJsonObject{{"invite", QJsonObject{{"project_name", "Roof"}}}}));
    backend.clearRequests();

    ASSERT_TRUE(secondStart(links));

    int inviteReads = 0;
    for (const RecordedRequest& request : backend.requests())
        inviteReads += request.path.contains("/invites/") ? 1 : 0;
    EXPECT_EQ(inviteReads, 1);
    EXPECT_EQ(backend.requests("GET", "projects/invites/" + newest).size(), 1);
    EXPECT_EQ(app().invite()->title(), "Roof");
}

} // namespace
} // namespace yorvane::test
