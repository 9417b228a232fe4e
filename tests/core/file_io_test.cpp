/*
 * Checks reading UTF-8 text under a size limit and saving a file in one step, mostly against real
 * files in a temporary folder. The fixture's helpers put raw bytes on disk, read them back, and
 * turn a thrown Error into its message so that refusals can be compared as plain text. The first
 * test needs no files, since it feeds byte arrays straight to the UTF-8 check. The reading tests
 * then expect the offset of the broken byte inside the message shown to people.
 */
#include "core/error.h"
#include "core/file_io.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace yorvane::test {
namespace {

class FileIoTest : public TempDirTest {
protected:
    // Opening with WriteOnly empties an existing file, so a test can reuse one name for several
    // cases. The QFile closes when the function returns, which puts the bytes on disk before the
    // caller reads them.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    }

    static QByteArray contents(const QString& file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }

    // The message of the error the read throws, or "" when it reads.
    static QString failure(const QString& file, qint64 maxBytes)
    {
        try {
            readUtf8File(file, maxBytes);
        } catch (const Error& error) {
            return error.message();
        }
        return {};
    }
};

QString notUtf8(int offset)
{
    return QString("The file is not UTF-8 text (unreadable byte at offset %1). Save it as UTF-8 and try again.")
        .arg(offset);
}

// The offset is where the broken sequence starts, not where decoding notices it: in E2 82 'x' the
// third byte is the wrong one, yet the answer is 0. Well-formed input, the empty array included,
// gives -1.
TEST(Utf8Check, FindsTheFirstIllFormedSequence)
{
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype offset;
    } cases[] = {
        {"ASCII", "abc", -1},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", -1},
        {"empty", "", -1},
        {"never a UTF-8 byte", "abc\xFF", 3},
        {"overlong NUL", "a\xC0\x80", 1},
        {"overlong three bytes", "\xE0\x80\xAF", 0},
        {"a surrogate", "ab\xED\xA0\x80", 2},
        {"cut off at the end", "x\xE2\x82", 1},
        {"above U+10FFFF", "x\xF4\x90\x80\x80", 1},
        {"a lone continuation byte", "ok\x80", 2},
        {"a bad third byte", "\xE2\x82x", 0},
        {"Latin-1 text", "Caf\xE9,x", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstInvalidUtf8Byte(c.bytes), c.offset) << c.name;
}

TEST_F(FileIoTest, ReadsStrictUtf8WithinTheLimit)
{
    // One literal is split before "ab" because a and b are hex digits and would be taken into the
    // \xBF escape. Offsets include the dropped byte-order mark: its 3 bytes plus "ab" put the bad
    // byte at 5.
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 maxBytes;
        QString text;  // when read
        QString error; // when refused
    } cases[] = {
        {"plain", "title\nCaf\xC3\xA9\n", 100, QString::fromUtf8("title\nCaf\xC3\xA9\n"), {}},
        {"byte-order mark dropped", "\xEF\xBB\xBFtitle", 100, "title", {}},
        {"empty", "", 100, "", {}},
        {"exactly at the limit", "12345", 5, "12345", {}},
        {"a byte over the limit", "123456", 5, {}, "The file is larger than 5 bytes. Choose a smaller file."},
        {"offset counted from the file's start", "\xEF\xBB\xBF" "ab\xFF", 100, {}, notUtf8(5)},
        {"Latin-1 byte", "title\nCaf\xE9\n", 100, {}, notUtf8(9)},
        {"cut off at the end", "title\n\xC3", 100, {}, notUtf8(6)},
        // The size is refused before the bytes are looked at.
        {"over the limit and not UTF-8", "\xFF\xFF\xFF", 2, {}, "The file is larger than 2 bytes. Choose a smaller file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write("in.csv", c.bytes);
        // An empty error marks a case that must read. It calls the reader directly, so an
        // unexpected Error fails the test instead of being turned into text.
        if (c.error.isEmpty())
            EXPECT_EQ(readUtf8File(file, c.maxBytes), c.text);
        else
            EXPECT_EQ(failure(file, c.maxBytes), c.error);
    }
}

TEST_F(FileIoTest, RefusesALargeFileFromItsSizeAndStopsAnEndlessOneAtTheLimit)
{
    QFile sparse(path("large.csv"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // One byte too many: 67108865 against a limit of 67108864. Resizing sets the length without
    // the test having to write that much data.
    ASSERT_TRUE(sparse.resize(qint64(64) * 1024 * 1024 + 1));
    sparse.close();
    EXPECT_EQ(failure(sparse.fileName(), qint64(64) * 1024 * 1024),
              "The file is larger than 64 MB. Choose a smaller file.");

    // A device that reports no size and never ends: only the bounded read stops.
    EXPECT_EQ(failure("/dev/zero", 4096), "The file is larger than 4096 bytes. Choose a smaller file.");
}

TEST_F(FileIoTest, ReportsAFileThatCannotBeOpened)
{
    // Only the start of the message is compared, so the reason that follows it may vary.
    EXPECT_TRUE(failure(path("missing.csv"), 100).startsWith("The file could not be opened: "));
    EXPECT_TRUE(failure(path(), 100).startsWith("The file could not be opened: ")) << "a folder";
}

TEST_F(FileIoTest, WritesTheWholeFileOrLeavesTheOldOne)
{
    const QString target = write("out.csv", QByteArray(5000, 'x'));
    writeFileAtomically(target, "new\n");
    EXPECT_EQ(contents(target), "new\n") << "replaced whole, nothing of the longer old file left";

    writeFileAtomically(path("fresh.csv"), "");
    EXPECT_TRUE(QFile::exists(path("fresh.csv")));

    // Taken after both successful writes, so it lists out.csv and fresh.csv; the failed write
    // below must leave exactly these names.
    const QStringList before = QDir(path()).entryList(QDir::Files);
    try {
        writeFileAtomically(path("no/such/folder/out.csv"), "x");
        ADD_FAILURE() << "written";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith("The file could not be saved: ")) << error.message().toStdString();
    }
    EXPECT_EQ(QDir(path()).entryList(QDir::Files), before) << "no temporary file left behind";
    EXPECT_EQ(contents(target), "new\n");
}

} // namespace
} // namespace yorvane::test
