/*
 * Builds real folder trees on disk, links them through `FakeDocumentStore::makeFolder`, and checks
 * what `DocumentsFolderScan::scan` lists from them. The expectations cover which entries count as
 * files, what a listed file carries, how the limits cut a scan short, and when a link no longer
 * holds. The fixture passes the scan its two optional outputs: the folders not read to the end,
 * and the number of files per folder. A link must be made while its folder is in place, since its
 * bookmark ties it to that very folder and not just to the path.
 */
#include "documents_fixture.h"

#include "features/documents/documents_folder_scan.h"
#include "platform/folder_bookmark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class DocumentsFolderScanTest : public DiskTest {
protected:
    QList<DocumentsLocalFileItem> scan(const QList<YLocalFolder>& folders, DocumentsFolderScan::Limits limits = {},
                                       QSet<QUuid>* leftOut = nullptr, QHash<QUuid, int>* totals = nullptr)
    {
        return DocumentsFolderScan::scan(folders, u"en"_s, limits, leftOut, totals);
    }
    // Sorted, so that a comparison does not hang on the order in which the scan returns files.
    static QStringList relativePaths(const QList<DocumentsLocalFileItem>& files)
    {
        QStringList out;
        for (const DocumentsLocalFileItem& file : files)
            out.append(file.relativePath());
        out.sort();
        return out;
    }
};

TEST_F(DocumentsFolderScanTest, listsRegularFilesAtAnyDepthAndNothingHiddenLinkedOrSpecial)
{
    const QString root = makeFolder(u"Work"_s);
    makeFile(u"Work/plan.md"_s);
    makeFile(u"Work/specs/deep/er/notes.txt"_s);
    makeFile(u"Work/.secret"_s);
    makeFile(u"Work/.hidden/inside.txt"_s);
    // Lies beside Work and not in it, so only the two links made next could bring this file into
    // the result.
    const QString outside = makeFile(u"outside/private.txt"_s);
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(root + u"/link.txt"_s).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(path(u"outside"_s)).constData(),
                        QFile::encodeName(root + u"/linked-folder"_s).constData()), 0);
    // A loop of links: never followed, so the walk ends.
    ASSERT_EQ(::symlink("loop", QFile::encodeName(root + u"/specs/loop"_s).constData()), 0);
    // A pipe that nobody writes to: opening it for plain reading would block, and the test would
    // hang rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + u"/pipe"_s).constData(), 0600), 0);
    makeFile(u"Work/locked/unseen.txt"_s);
    // The file inside has to be made before this, as mode 0 stops an ordinary user from entering
    // the folder. The mode is put back right after the scan, before any check, so that the
    // temporary folder can be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(root + u"/locked"_s).constData(), 0), 0);

    const QList<DocumentsLocalFileItem> files = scan({FakeDocumentStore::makeFolder(root)});
    ::chmod(QFile::encodeName(root + u"/locked"_s).constData(), 0700);

    QStringList expected{u"plan.md"_s, u"specs/deep/er/notes.txt"_s};
    // Running as root, the locked folder can still be read: its file is then listed like any other.
    if (::geteuid() == 0)
        expected.append(u"locked/unseen.txt"_s);
    // Sorted again because `locked/unseen.txt` was appended last but belongs before `plan.md`.
    expected.sort();
    EXPECT_EQ(relativePaths(files), expected);
    for (const DocumentsLocalFileItem& file : files) {
        EXPECT_EQ(file.rootPath, root);
        EXPECT_TRUE(file.path.startsWith(root + u'/'));
    }
}

TEST_F(DocumentsFolderScanTest, aFileCarriesItsFolderSizeDateAndTypeByName)
{
    const QString root = makeFolder(u"Work"_s);
    makeFile(u"Work/table.csv"_s, "a,b\n", utcAt("2026-11-02T08:00:00Z"));
    makeFile(u"Work/Makefile"_s, "all:\n");
    const YLocalFolder folder = FakeDocumentStore::makeFolder(root);

    const QList<DocumentsLocalFileItem> files = scan({folder});
    ASSERT_EQ(files.size(), 2);
    // Both files come from one folder and their order is not part of this test, so the table is
    // picked by name.
    const DocumentsLocalFileItem& table = files[0].name == u"table.csv" ? files[0] : files[1];
    EXPECT_EQ(table.folderId, folder.id);
    EXPECT_EQ(table.folderName, u"Work"_s);
    EXPECT_EQ(table.folderBookmarkData, folder.bookmarkData);
    // The four bytes are `a,b` and the line break.
    EXPECT_EQ(table.sizeBytes, 4);
    EXPECT_EQ(table.updatedAt, utcAt("2026-11-02T08:00:00Z"));
    EXPECT_EQ(table.contentType, u"text/csv"_s);
    // The id joins the folder's id, in upper case and without braces, to the full path.
    EXPECT_EQ(table.id(), u"local-file-"_s + folder.id.toString(QUuid::WithoutBraces).toUpper() + u'-' + table.path);
}

// Types are asked for once per suffix: files sharing one get the same type, and each suffix its own.
TEST_F(DocumentsFolderScanTest, filesSharingASuffixShareItsTypeAndEverySuffixHasItsOwn)
{
    const QString root = makeFolder(u"Mixed"_s);
    // `backup.tar.gz` and `plain.gz` share their last suffix but not their type, while `v1.2.pdf`
    // and `v1.3.pdf` differ after the first dot and share theirs. Neither the last suffix nor
    // everything after the first dot would do as a key. The files hold a single `x`, so the type
    // has to come from the name.
    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {"a.txt", "text/plain"},
        {"b.txt", "text/plain"},
        {"backup.tar.gz", "application/x-compressed-tar"},
        {"plain.gz", "application/gzip"},
        {"Photo.JPG", "image/jpeg"},
        {"v1.2.pdf", "application/pdf"},
        {"v1.3.pdf", "application/pdf"},
        {"Makefile", "text/x-makefile"},
    };
    for (const auto& c : cases)
        makeFile(u"Mixed/"_s + QLatin1String(c.name), "x");
    const QList<DocumentsLocalFileItem> files = scan({FakeDocumentStore::makeFolder(root)});
    ASSERT_EQ(files.size(), qsizetype(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = std::find_if(files.cbegin(), files.cend(),
                                       [&](const DocumentsLocalFileItem& f) { return f.name == QLatin1String(c.name); });
        ASSERT_NE(file, files.cend());
        EXPECT_EQ(file->contentType, QString::fromLatin1(c.type));
    }
}

TEST_F(DocumentsFolderScanTest, stopsAtTheFileLimitOverAllFoldersAndReturnsTheNewestFirst)
{
    const QString big = makeFolder(u"Big"_s);
    // Dates one second apart give the order check below 600 different values.
    for (int i = 0; i < 600; ++i)
        makeFile(u"Big/f%1.txt"_s.arg(i), "x", utcAt("2026-01-01T00:00:00Z").addSecs(i));
    const QString after = makeFolder(u"After"_s);
    makeFile(u"After/late.txt"_s);

    const YLocalFolder bigFolder = FakeDocumentStore::makeFolder(big);
    const YLocalFolder afterFolder = FakeDocumentStore::makeFolder(after);
    QSet<QUuid> leftOut;
    QHash<QUuid, int> totals;
    const QList<DocumentsLocalFileItem> files = scan({bigFolder, afterFolder}, {}, &leftOut, &totals);
    ASSERT_EQ(files.size(), 500);
    // Both were left unread in part: the big one past its 500th file, the other not reached.
    EXPECT_EQ(leftOut, (QSet<QUuid>{bigFolder.id, afterFolder.id}));
    // Counted alone, the big one holds more than a scan reads and the other its one file.
    EXPECT_EQ(totals, (QHash<QUuid, int>{{bigFolder.id, 501}, {afterFolder.id, 1}}));
    // Compares neighbours only, which is enough for newest first. Which 500 of the 600 files come
    // back is left open.
    for (qsizetype i = 1; i < files.size(); ++i)
        EXPECT_GE(*files[i - 1].updatedAt, *files[i].updatedAt);
    // The limit is spent in the order of the folders, before dates are compared, so the second
    // folder adds nothing.
    for (const DocumentsLocalFileItem& file : files)
        EXPECT_TRUE(file.rootPath == big);
}

TEST_F(DocumentsFolderScanTest, twoFoldersOfThreeHundredGiveAllOfTheFirstAndTwoHundredOfTheSecond)
{
    const QString first = makeFolder(u"First"_s);
    const QString second = makeFolder(u"Second"_s);
    for (int i = 0; i < 300; ++i) {
        makeFile(u"First/a%1.txt"_s.arg(i));
        makeFile(u"Second/b%1.txt"_s.arg(i));
    }
    const YLocalFolder firstFolder = FakeDocumentStore::makeFolder(first);
    const YLocalFolder secondFolder = FakeDocumentStore::makeFolder(second);
    QSet<QUuid> leftOut;
    QHash<QUuid, int> totals;
    const QList<DocumentsLocalFileItem> files = scan({firstFolder, secondFolder}, {}, &leftOut, &totals);
    // 300 files of the first folder leave 500 - 300 = 200 places, so only the second is cut short.
    // Its total is still 300, as it is counted apart from what the scan had room for.
    EXPECT_EQ(leftOut, QSet<QUuid>{secondFolder.id}) << "the first was read whole";
    EXPECT_EQ(totals, (QHash<QUuid, int>{{firstFolder.id, 300}, {secondFolder.id, 300}}));
    int fromFirst = 0;
    for (const DocumentsLocalFileItem& file : files)
        fromFirst += file.rootPath == first ? 1 : 0;
    EXPECT_EQ(files.size(), 500);
    EXPECT_EQ(fromFirst, 300);
}

TEST_F(DocumentsFolderScanTest, aFolderOfExactlyTheLimitIsReadWhole)
{
    const QString root = makeFolder(u"Full"_s);
    for (int i = 0; i < 500; ++i)
        makeFile(u"Full/f%1.txt"_s.arg(i));
    // The 501st entry on disk. Being hidden it takes no place under the file limit, nor does it
    // make the folder count as partly read.
    makeFile(u"Full/.hidden"_s);
    QSet<QUuid> leftOut;
    EXPECT_EQ(scan({FakeDocumentStore::makeFolder(root)}, {}, &leftOut).size(), 500);
    EXPECT_TRUE(leftOut.isEmpty());
}

TEST_F(DocumentsFolderScanTest, everyEntryReadCountsTowardsTheEntryLimit)
{
    const QString root = makeFolder(u"Tree"_s);
    // A file alone in its own folder costs two entries, the folder and itself, so ten entries can
    // give five files at most.
    for (int i = 0; i < 60; ++i)
        makeFile(u"Tree/d%1/f.txt"_s.arg(i));
    // 120 entries: a limit of 10 stops the walk after at most 10 of them, whatever their order.
    EXPECT_LT(scan({FakeDocumentStore::makeFolder(root)}, {500, 10, 64}).size(), 10);
    EXPECT_EQ(scan({FakeDocumentStore::makeFolder(root)}).size(), 60);
}

TEST_F(DocumentsFolderScanTest, aFolderMovedDeletedOrReplacedGivesNoFiles)
{
    const QString root = makeFolder(u"Work"_s);
    makeFile(u"Work/plan.md"_s);
    // Linked before the swap below, so the bookmark holds the identity of the first folder.
    const YLocalFolder linked = FakeDocumentStore::makeFolder(root);
    ASSERT_EQ(scan({linked}).size(), 1);

    // Another folder at the same path: another inode, so not the folder the person linked.
    replaceFolder(u"Work"_s);
    makeFile(u"Work/impostor.txt"_s);
    EXPECT_TRUE(scan({linked}).isEmpty());
    EXPECT_FALSE(FolderBookmark::resolve(linked.bookmarkData));

    ASSERT_TRUE(QDir(root).removeRecursively());
    EXPECT_TRUE(scan({linked}).isEmpty());

    // Keeps the folder's id and path and swaps only the bookmark, for one whose path climbs
    // through `..`.
    YLocalFolder unreadable = linked;
    unreadable.bookmarkData = "{\"path\":\"/tmp/../etc\",\"device\":\"1\",\"inode\":\"2\"}";
    EXPECT_TRUE(scan({unreadable}).isEmpty());
}

} // namespace
} // namespace yorvane::test
