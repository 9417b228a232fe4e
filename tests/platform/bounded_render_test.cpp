// The bounded child program as the program drives it: a page it can draw comes back as a PNG, a file that is no
// PDF is unreadable, a page that draws for ever goes over a limit and leaves no child behind; at most two run
// at once, a waiting job in sight goes before one out of sight, a ticket let go kills its child, and the end of
// the program kills every child and starts no other.

#include "platform/bounded_render.h"

#include "features/documents/documents_hostile_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The command lines of this process's children that are the render program.
QStringList renderChildren()
{
    QStringList found;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(u"/proc/"_s + pid + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // Reaped children are gone; a zombie is no child that still draws.
        if (fields.size() < 2 || fields[1] != self.toLatin1() || fields[0] == "Z"
            || !line.mid(0, close).contains("(yorvane-render"))
            continue;
        QFile cmdline(u"/proc/"_s + pid + u"/cmdline"_s);
        cmdline.open(QIODevice::ReadOnly);
        found.append(QString::fromUtf8(cmdline.readAll().replace('\0', ' ')));
    }
    return found;
}

class BoundedRenderTest : public TempDirTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString tinyPdf()
    {
        const QString file = path(u"Report.pdf"_s);
        QPdfWriter writer(file);
        QPainter painter(&writer);
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, u"Report"_s);
        return file;
    }
    static BoundedRender::Job page(const QString& file) { return {BoundedRender::Task::pdfPage, file, 0, {360, 240}, false}; }
};

TEST_F(BoundedRenderTest, APageIsDrawnAndWhatIsNoPdfIsUnreadable)
{
    ASSERT_FALSE(BoundedRender::program().isEmpty());
    const QString pdf = tinyPdf();
    const BoundedRender::Outcome sizes = BoundedRender::run({BoundedRender::Task::pdfPageSizes, pdf, 0, {}, false});
    ASSERT_EQ(sizes.status, BoundedRender::Status::drawn);
    ASSERT_EQ(BoundedRender::pageSizesFrom(sizes.output).size(), 1);

    const BoundedRender::Outcome drawn = BoundedRender::run({BoundedRender::Task::pdfPage, pdf, 0, {200, 200}, false});
    ASSERT_EQ(drawn.status, BoundedRender::Status::drawn);
    const QImage picture = QImage::fromData(drawn.output, "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.width() == 200 || picture.height() == 200);
    // White paper where nothing is drawn.
    EXPECT_EQ(picture.pixelColor(2, picture.height() - 3), QColor(Qt::white));

    const struct {
        const char* name;
        BoundedRender::Job job;
    } unreadable[] = {
        {"bytes that are no PDF", page(write(u"Broken.pdf"_s, "%PDF-1.4\nnot really a document"))},
        {"a page the file does not have", {BoundedRender::Task::pdfPage, pdf, 3, {200, 200}, false}},
        {"a file that is gone", page(path(u"Gone.pdf"_s))},
        {"a name that begins with a dash", page(write(u"-o"_s, "not a document"))},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoundedRender::run(c.job).status, BoundedRender::Status::unreadable);
    }
    EXPECT_TRUE(renderChildren().isEmpty());
}

TEST_F(BoundedRenderTest, APageThatDrawsForEverGoesOverALimitAndLeavesNoChild)
{
    const BoundedRender::Outcome outcome = BoundedRender::run(page(write(u"fanout.pdf"_s, hostile::formFanoutPdf())));
    EXPECT_EQ(outcome.status, BoundedRender::Status::overLimit);
    EXPECT_TRUE(outcome.output.isEmpty());
    EXPECT_TRUE(renderChildren().isEmpty());
}

TEST_F(BoundedRenderTest, TwoRunAtOnceOneInSightGoesFirstAndATicketLetGoKillsItsChild)
{
    QObject owner;
    bool answered = false;
    const auto done = [&answered](BoundedRender::Outcome) { answered = true; };
    const QByteArray fanout = hostile::formFanoutPdf();
    std::vector<BoundedRender::Ticket> busy;
    for (const QString& name : {u"first.pdf"_s, u"second.pdf"_s})
        busy.push_back(BoundedRender::start(&owner, page(write(name, fanout)), [] { return true; }, done));
    BoundedRender::Ticket far = BoundedRender::start(&owner, page(write(u"far.pdf"_s, fanout)), [] { return false; }, done);
    BoundedRender::Ticket near = BoundedRender::start(&owner, page(write(u"near.pdf"_s, fanout)), [] { return true; }, done);
    ASSERT_TRUE(QTest::qWaitFor([] { return renderChildren().size() == 2; }, 10000));
    QTest::qWait(200);
    EXPECT_EQ(renderChildren().size(), 2);
    EXPECT_TRUE(far.isActive());

    // The first child's asker goes: its child is killed, and the job in sight takes its turn before the older one.
    busy[0].cancel();
    ASSERT_TRUE(QTest::qWaitFor([] { return renderChildren().filter(u"near.pdf"_s).size() == 1; }, 10000));
    EXPECT_TRUE(renderChildren().filter(u"first.pdf"_s).isEmpty());
    EXPECT_TRUE(renderChildren().filter(u"far.pdf"_s).isEmpty());
    EXPECT_EQ(renderChildren().size(), 2);

    busy.clear();
    far.cancel();
    near.cancel();
    ASSERT_TRUE(QTest::qWaitFor([] { return renderChildren().isEmpty(); }, 10000));
    EXPECT_FALSE(answered);
    EXPECT_TRUE(BoundedRender::isIdle());
}

TEST_F(BoundedRenderTest, TheEndKillsEveryChildAndStartsNoOther)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString fanout = write(u"fanout.pdf"_s, hostile::formFanoutPdf());
    EXPECT_EXIT(
        {
            QObject owner;
            bool answered = false;
            const auto done = [&answered](BoundedRender::Outcome) { answered = true; };
            BoundedRender::Ticket first = BoundedRender::start(&owner, page(fanout), {}, done);
            BoundedRender::Ticket second = BoundedRender::start(&owner, page(fanout), {}, done);
            BoundedRender::Ticket third = BoundedRender::start(&owner, page(fanout), {}, done);
            const bool started = QTest::qWaitFor([] { return renderChildren().size() == 2; }, 10000);
            BoundedRender::endAll();
            const bool gone = renderChildren().isEmpty();
            BoundedRender::Ticket late = BoundedRender::start(&owner, page(fanout), {}, done);
            const bool refused = !late.isActive() && BoundedRender::run(page(fanout)).status == BoundedRender::Status::cancelled;
            QTest::qWait(300);
            std::_Exit(started && gone && refused && !answered && renderChildren().isEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace yorvane::test
