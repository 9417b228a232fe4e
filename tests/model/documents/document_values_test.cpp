/*
 * Checks with GoogleTest when a document counts as a local copy and when two values are equal. One
 * test runs provider and path pairs through isLocalCopy(); the other copies a value, changes one
 * member and compares the two.
 */
#include "model/documents/y_document.h"
#include "model/documents/y_document_list.h"
#include "model/documents/y_local_folder.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(DocumentValues, LocalCopyRule)
{
    struct Case {
        const char* name;
        const char* provider;
        std::optional<QString> path;
        bool local;
    };
    // Either sign is enough: the exact provider text "local_file", or a path that is present. The
    // last row holds an empty QString inside the optional, which still counts as present, so it
    // expects true even with provider "s3".
    const Case cases[] = {
        {"local store copy", "local_file", QString("/data/a.pdf"), true},
        {"provider alone marks a copy", "local_file", std::nullopt, true},
        {"path alone marks a copy", "s3", QString("/data/a.pdf"), true},
        {"cloud document", "s3", std::nullopt, false},
        {"wire default provider is still cloud", "local", std::nullopt, false},
        {"provider compared with its case", "Local_File", std::nullopt, false},
        {"empty path still marks a copy", "s3", QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YDocument document;
        document.storageProvider = QString::fromLatin1(c.provider);
        document.localFilePath = c.path;
        EXPECT_EQ(document.isLocalCopy(), c.local);
    }
}

TEST(DocumentValues, EqualityTakesEveryField)
{
    YDocument a;
    a.id = QUuid::createUuid();
    a.name = "plan.pdf";
    a.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    YDocument b = a;
    EXPECT_EQ(a, b);
    // One millisecond is the smallest step QDateTime stores, so equality has to compare the full
    // timestamp.
    b.updatedAt = b.updatedAt.addMSecs(1);
    EXPECT_NE(a, b);

    YLocalFolder folder;
    folder.bookmarkData = QByteArray("one");
    YLocalFolder other = folder;
    other.bookmarkData = QByteArray("two");
    EXPECT_NE(folder, other);

    // The documents match; only absent usage against default usage differs.
    EXPECT_NE((YDocumentList{{a}, std::nullopt}), (YDocumentList{{a}, YDocumentUsage{}}));
}

} // namespace
} // namespace yorvane
