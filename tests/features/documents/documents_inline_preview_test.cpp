// The inspector's inline preview: how a prefix of bytes becomes text, how a delimited text becomes rows, and
// which items are read at all (downloads counted on the store fake).

#include "documents_fixture.h"

#include "core/async.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_inline_preview.h"
#include "platform/in_memory_file_manager.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using namespace DocumentsInlineText;

// decode takes the bytes at hand and the recorded size separately. Bytes that are not valid UTF-8
// are read as Latin-1, except when only the last character was broken by the cut; a NUL byte gives
// nullopt. The sample with NULs passes its length of 6, because a plain C string would end at the
// first one.
TEST(DocumentsInlineTextTest, aPrefixDecodesAsUtf8OrLatin1AndNulBytesAreNoText)
{
    // After kDecodedPrefix - 1 letters only the first of these bytes fits in the prefix, so the
    // letters alone are expected.
    const QByteArray euro = "\xe2\x82\xac"; // three bytes in UTF-8
    const struct {
        const char* label;
        QByteArray bytes;
        qint64 total;
        std::optional<QString> text;
        bool truncated;
    } cases[] = {
        {"exactly the prefix", QByteArray(kDecodedPrefix, 'a'), kDecodedPrefix, QString(kDecodedPrefix, u'a'), false},
        {"one byte more", QByteArray(kDecodedPrefix + 1, 'a'), kDecodedPrefix + 1, QString(kDecodedPrefix, u'a'), true},
        // The cut falls inside the euro sign: the broken tail goes, the rest stays UTF-8.
        {"cut inside a character", QByteArray(kDecodedPrefix - 1, 'a') + euro, kDecodedPrefix + 2,
         QString(kDecodedPrefix - 1, u'a'), true},
        {"Latin-1", "caf\xe9 cr\xe8me", 10, u"café crème"_s, false},
        {"UTF-8", "Gr\xc3\xbc\xc3\x9f" "e", 7, u"Grüße"_s, false},
        {"NUL bytes", QByteArray("PK\x03\x04\0\0", 6), 6, std::nullopt, false},
        // A linked file read in full but recorded larger than the prefix is cut too.
        {"a larger total", "short", kDecodedPrefix + 10, u"short"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<Decoded> decoded = decode(c.bytes, c.total);
        // Stops the test on a mismatch, so c.text is dereferenced below only when a text is
        // expected.
        ASSERT_EQ(decoded.has_value(), c.text.has_value());
        if (decoded) {
            EXPECT_EQ(decoded->text, *c.text);
            EXPECT_EQ(decoded->truncated, c.truncated);
        }
    }
}

TEST(DocumentsInlineTextTest, delimitedTextBecomesRowsOfCells)
{
    const auto rows = [](const QString& text, QChar delimiter = u',', int limit = kRowLimit) {
        return parseDelimitedRows(text, delimiter, limit);
    };
    using Rows = QList<QStringList>;
    // The parse runs while this table is built, before the loop. A line whose cells are all empty
    // gives no row, but "c," keeps its empty second cell because the first has text.
    const struct {
        const char* label;
        Rows got;
        Rows expected;
    } cases[] = {
        {"quoted comma", rows(u"a,\"b,c\",d\n"_s), Rows{{u"a"_s, u"b,c"_s, u"d"_s}}},
        {"doubled quote", rows(u"\"say \"\"hi\"\"\",x"_s), Rows{{u"say \"hi\""_s, u"x"_s}}},
        {"cell over two lines", rows(u"\"two\nlines\",b\nc,d"_s), Rows{{u"two\nlines"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {"CRLF", rows(u"a,b\r\nc,d\r\n"_s), Rows{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {"bare CR", rows(u"a,b\rc,d\r"_s), Rows{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {"delimiter-only and blank lines", rows(u"a\n,,\n\n\nb\n"_s), Rows{{u"a"_s}, {u"b"_s}}},
        {"trailing ,, without newline", rows(u"a\n,,"_s), Rows{{u"a"_s}}},
        {"last line without newline", rows(u"a,b\nc,"_s), Rows{{u"a"_s, u"b"_s}, {u"c"_s, QString()}}},
        {"tabs", rows(u"a\tb,c\n"_s, u'\t'), Rows{{u"a"_s, u"b,c"_s}}},
        {"empty", rows(QString()), Rows{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.got, c.expected);
    }
    QString twenty;
    for (int i = 0; i < 20; ++i)
        twenty += u"row%1,x\n"_s.arg(i);
    // Twenty lines against the default limit: the literal 12 pins the value of kRowLimit as well
    // as the cut.
    EXPECT_EQ(rows(twenty).size(), 12);
}

class DocumentsInlinePreviewTest : public DiskTest {
protected:
    // Each board shares the fixture's store and file manager, so a test fills those first and then
    // calls reload. The locale is fixed to keep results independent of the machine.
    std::unique_ptr<DocumentsBoardModel> makeBoard()
    {
        auto board = std::make_unique<DocumentsBoardModel>(DocumentContext::personal(),
                                                           DocumentsBoardModel::Stores{store, files, path(u"cache"_s), path(u"thumbnails"_s)});
        board->setLocaleId(u"en"_s);
        return board;
    }
    // filter keeps entries that contain the name, so a recorded call counts even if its entry
    // holds more text.
    int downloads() const { return int(store->calls().filter(u"downloadDocument"_s).size()); }

    std::shared_ptr<FakeDocumentStore> store = std::make_shared<FakeDocumentStore>();
    std::shared_ptr<InMemoryFileManager> files = std::make_shared<InMemoryFileManager>();
    // The tests read the preview's state right after setItemId without waiting, and rely on this
    // scope living as long as the test.
    InlineAsyncScope inlineCalls;
};

TEST_F(DocumentsInlinePreviewTest, documentsAreFetchedOnlyWithinTheLimitAndTablesShowTheirFirstRowsAndColumns)
{
    // One line of nine cells and 18 bytes. Six columns are shown, and truncated stays false
    // because it does not report dropped columns.
    QByteArray wide = "1,2,3,4,5,6,7,8,9\n";
    QByteArray twenty;
    // Twenty lines of four bytes make the 80 bytes recorded for long.csv; they exceed the row
    // limit, so truncated is expected there.
    for (int i = 0; i < 20; ++i)
        twenty += "r,x\n";
    const struct {
        const char* label;
        YDocument document;
        QByteArray bytes;
        const char* state;
        // Tells a refusal before reading from a result after it: the blank document is fetched
        // once and then found empty, while one over the limit or of unknown size (recorded as 0)
        // must end without a download.
        int fetches;
        int columns;
        bool truncated;
    } cases[] = {
        {"at the limit", document(u"notes.txt"_s, u"text/plain"_s, "2026-12-01T10:00:00Z", kDocumentLimit),
         "  hello  \n", "text", 1, 0, false},
        {"one byte over", document(u"big.txt"_s, u"text/plain"_s, "2026-12-01T10:00:00Z", kDocumentLimit + 1), "x",
         "large", 0, 0, false},
        {"size unknown", document(u"unknown.txt"_s, u"text/plain"_s, "2026-12-01T10:00:00Z", 0), "x", "failed", 0, 0,
         false},
        {"blanks only", document(u"blank.md"_s, u"text/markdown"_s, "2026-12-01T10:00:00Z", 5), " \n\t ", "empty", 1, 0,
         false},
        {"nine columns", document(u"wide.csv"_s, u"text/csv"_s, "2026-12-01T10:00:00Z", 18), wide.repeated(5), "table",
         1, 6, false},
        {"twenty lines", document(u"long.csv"_s, u"text/csv"_s, "2026-12-01T10:00:00Z", 80), twenty, "table", 1, 2, true},
        // A binary spreadsheet never reaches the table parser, and nothing is fetched for it.
        {"xlsx", document(u"Budget.xlsx"_s,
                          u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s,
                          "2026-12-01T10:00:00Z", 20), "PK\x03\x04", "failed", 0, 0, false},
        {"picture", document(u"photo.png"_s, u"image/png"_s, "2026-12-01T10:00:00Z", 20), "x", "none", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        store->documents = {c.document};
        store->contents.insert(c.document.id, c.bytes);
        // The store is shared by all cases, so earlier calls are cleared to make the count belong
        // to this one.
        store->clearCalls();
        auto board = makeBoard();
        board->reload();
        // The preview gets a bare pointer to the board, so it is declared after the board and
        // destroyed first.
        DocumentsInlinePreview preview;
        preview.setBoard(board.get());
        preview.setItemId(DocumentsBrowserItem::documentItemId(c.document.id));
        EXPECT_EQ(preview.state(), QLatin1String(c.state));
        EXPECT_EQ(downloads(), c.fetches);
        EXPECT_EQ(preview.columnCount(), c.columns);
        EXPECT_EQ(preview.truncated(), c.truncated);
        if (QLatin1String(c.state) == u"text") {
            // The stored text has spaces around the word and a newline at the end, so the preview
            // has to trim it.
            EXPECT_EQ(preview.text(), u"hello"_s);
        }
    }
}

TEST_F(DocumentsInlinePreviewTest, aLinkedFileIsReadFromItsFolderWhileTheFolderIsTheLinkedOne)
{
    const QString root = makeFolder(u"Work"_s);
    makeFile(u"Work/data.tsv"_s, "a\tb\nc\td\n");
    makeFile(u"Work/long.txt"_s, QByteArray(kDecodedPrefix + 1, 'z'));
    store->folders = {FakeDocumentStore::makeFolder(root)};
    auto board = makeBoard();
    board->reload();
    // Builds a linked file's id by hand: the folder's UUID in upper case without braces, a dash,
    // then the file's full path. A change to the id format has to be repeated here.
    const QString prefix = u"local-file-"_s + store->folders.front().id.toString(QUuid::WithoutBraces).toUpper() + u'-';

    DocumentsInlinePreview preview;
    preview.setBoard(board.get());
    preview.setItemId(prefix + path(u"Work/data.tsv"_s));
    EXPECT_EQ(preview.state(), u"table"_s);
    EXPECT_EQ(preview.rows(), (QList<QStringList>{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}));
    EXPECT_FALSE(preview.truncated());
    // The same preview object has to switch from table to text. The file is one byte over
    // kDecodedPrefix, which is enough to set truncated.
    preview.setItemId(prefix + path(u"Work/long.txt"_s));
    EXPECT_EQ(preview.state(), u"text"_s);
    EXPECT_EQ(preview.text().size(), kDecodedPrefix);
    EXPECT_TRUE(preview.truncated());
    // The folder link itself has nothing to show.
    preview.setItemId(DocumentsBrowserItem::folderItemId(store->folders.front().id));
    EXPECT_EQ(preview.state(), u"none"_s);

    // Another folder now stands at the linked path: nothing is read from it.
    replaceFolder(u"Work"_s);
    // A file stands at the same path again, so the failure below cannot come from a missing file,
    // only from the folder no longer being the linked one.
    makeFile(u"Work/data.tsv"_s, "x\ty\n");
    preview.setItemId(prefix + path(u"Work/data.tsv"_s));
    EXPECT_EQ(preview.state(), u"failed"_s);
    EXPECT_TRUE(preview.rows().isEmpty());
}

} // namespace
} // namespace yorvane::test
