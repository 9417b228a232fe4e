/*
 * Follows document replies from JSON text through the wire records to the model. Decoding is
 * strict and fails the whole reply on a wrong type, while toModel() is lenient: it fills defaults,
 * replaces unusable ids and yields nothing for a row without a valid scope. The fixture replaces
 * the global clock with a fixed one, because missing dates are filled with the current time.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/documents_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const char* const kId = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kProject = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";

// Clock holds only a pointer to the member clock_, so TearDown must reset it before the fixture is
// destroyed; otherwise later tests would read a dead object.
class DocumentsWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(DocumentsWire, DecodingFailsTheWholeReply)
{
    // The documents key must be present and hold a list of objects. Rows are otherwise sparse,
    // each with a valid scope and one bad value, so the throw comes from that value. A size of 1.5
    // is refused and not rounded, and a bad usage object fails the reply even when the list is
    // empty.
    const char* const cases[] = {
        R"({})",
        R"({"documents":null})",
        R"({"documents":{}})",
        R"({"documents":[42]})",
        R"({"documents":[{"scope":"personal","size_bytes":"12"}]})",
        R"({"documents":[{"scope":"personal","name":7}]})",
        R"({"documents":[{"scope":"personal","hasThumbnail":"yes"}]})",
        R"({"documents":[{"scope":"personal","sizeBytes":1.5}]})",
        R"({"documents":[{"scope":"personal","created_at":"yesterday"}]})",
        R"({"documents":[{"scope":"personal","updatedAt":true}]})",
        R"({"documents":[],"usage":"full"})",
        R"({"documents":[],"usage":{"used_bytes":"1"}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(wire::decodeReply<DocumentListResponseDTO>(text), DecodingError);
    }
    // A single-document reply requires its document just as strictly: usage alone is not enough,
    // and null counts as missing.
    EXPECT_THROW(wire::decodeReply<DocumentResponseDTO>(R"({"usage":{}})"), DecodingError);
    EXPECT_THROW(wire::decodeReply<DocumentResponseDTO>(R"({"document":null})"), DecodingError);
}

TEST_F(DocumentsWire, MapsAFullRowInEitherKeySpelling)
{
    // Both spellings carry the same row and must give the same model. unknownKey holds an array to
    // show that ignored keys may have any type.
    const QByteArray camel = QByteArray(R"({"document":{"id":")") + kId + R"(","scope":"project","projectId":")" + kProject
                             + R"(","name":"plan.pdf","mimeType":"application/pdf","sizeBytes":2048,
        "storageProvider":"r2","thumbnailMimeType":"image/png","thumbnailSizeBytes":300,"hasThumbnail":true,
        "createdAt":"2026-01-02T03:04:05.678Z","updatedAt":"2026-01-03T00:00:00Z","unknownKey":[1,2]},
        "usage":{"usedBytes":10,"quotaBytes":100,"remainingBytes":90}})";
    const QByteArray snake = QByteArray(R"({"document":{"id":")") + kId + R"(","scope":"project","project_id":")" + kProject
                             + R"(","name":"plan.pdf","mime_type":"application/pdf","size_bytes":2048,
        "storage_provider":"r2","thumbnail_mime_type":"image/png","thumbnail_size_bytes":300,"has_thumbnail":true,
        "created_at":"2026-01-02T03:04:05.678Z","updated_at":"2026-01-03T00:00:00Z","unknown_key":[1,2]},
        "usage":{"used_bytes":10,"quota_bytes":100,"remaining_bytes":90}})";

    YDocument expected;
    expected.id = QUuid::fromString(QString(kId));
    expected.scope = YTaskScope::project;
    expected.projectId = QUuid::fromString(QString(kProject));
    expected.name = "plan.pdf";
    expected.mimeType = "application/pdf";
    expected.sizeBytes = 2048;
    expected.storageProvider = "r2";
    expected.thumbnailMimeType = QString("image/png");
    expected.thumbnailSizeBytes = 300;
    expected.hasThumbnail = true;
    // The milliseconds of the creation date survive the conversion, so a parser that stops at
    // whole seconds fails this comparison.
    expected.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    expected.updatedAt = QDateTime(QDate(2026, 1, 3), QTime(0, 0), Qt::UTC);

    // decodeReply gets raw text here, so parsing and the conversion of nested keys are part of
    // what is tested.
    for (const QByteArray& text : {camel, snake}) {
        SCOPED_TRACE(text.constData());
        const DocumentResponseDTO dto = wire::decodeReply<DocumentResponseDTO>(text);
        EXPECT_EQ(dto.document.toModel(), expected);
        ASSERT_TRUE(dto.usage.has_value());
        EXPECT_EQ(dto.usage->toModel(), (YDocumentUsage{10, 100, 90}));
    }
}

TEST_F(DocumentsWire, DefaultsOfAnEmptyRow)
{
    // Scope is the one field a row cannot do without. created_at is null and updated_at is
    // missing, and both end up as the time of the fixed clock.
    const std::optional<YDocument> document = wire::decodeReply<DocumentDTO>(R"({"scope":"personal","created_at":null})").toModel();
    ASSERT_TRUE(document.has_value());
    // The id is random when none was sent, so only its not being null can be checked.
    EXPECT_FALSE(document->id.isNull());
    EXPECT_EQ(document->projectId, std::nullopt);
    EXPECT_EQ(document->name, "Document");
    EXPECT_EQ(document->mimeType, "application/octet-stream");
    EXPECT_EQ(document->sizeBytes, 0);
    // The provider defaults to "local", but that alone does not make the document a local copy,
    // and no file path is set.
    EXPECT_EQ(document->storageProvider, "local");
    EXPECT_FALSE(document->isLocalCopy());
    EXPECT_EQ(document->thumbnailMimeType, std::nullopt);
    EXPECT_EQ(document->thumbnailSizeBytes, std::nullopt);
    EXPECT_FALSE(document->hasThumbnail);
    EXPECT_EQ(document->localFilePath, std::nullopt);
    EXPECT_EQ(document->createdAt, kNow);
    EXPECT_EQ(document->updatedAt, kNow);
}

TEST_F(DocumentsWire, IdsThatAreNotUuids)
{
    // randomId says that the row has no usable id, so each conversion makes up another. projectId
    // says whether a project id is expected in the model.
    struct Case {
        const char* row;
        bool randomId;
        bool projectId;
    };
    // A number or a boolean as an id does not fail decoding; it merely is not a UUID. A bad
    // document id is replaced, whereas a bad project id is dropped, and the project row survives
    // without one.
    const Case cases[] = {
        {R"({"scope":"personal"})", true, false},
        {R"({"scope":"personal","id":12345})", true, false},
        {R"({"scope":"personal","id":"not-a-uuid"})", true, false},
        {R"({"scope":"personal","id":"0F8FAD5B-D9CB-469F-A165-70867728950E"})", false, false},
        {R"({"scope":"project","projectId":"abc"})", true, false},
        {R"({"scope":"project","projectId":true})", true, false},
        {R"({"scope":"project","projectId":"6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Decoded once and converted twice, so a difference between the ids can only come from
        // toModel(). Code that converts the same record again gets another id for such a row.
        const DocumentDTO dto = wire::decodeReply<DocumentDTO>(c.row);
        const std::optional<YDocument> first = dto.toModel();
        const std::optional<YDocument> second = dto.toModel();
        // Both optionals must be filled before the comparisons below go through them.
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->id != second->id, c.randomId);
        if (!c.randomId) {
            EXPECT_EQ(first->id, QUuid::fromString(QString(kId)));
        }
        EXPECT_EQ(first->projectId.has_value(), c.projectId);
    }
}

TEST_F(DocumentsWire, DatesReadTheWayTheBackendClientReadsThem)
{
    // The values are JSON fragments, pasted into the row as they stand. Text therefore carries its
    // own quotes, while the two numbers do not. Apart from the plain date, which means midnight
    // UTC, all of them name 2026-01-02 03:04:05 UTC, the last one in milliseconds.
    const std::pair<const char*, QDateTime> cases[] = {
        {R"("2026-01-02T03:04:05Z")", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {R"("2026-01-02T05:04:05+02:00")", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {R"("2026-01-02")", QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC)},
        {R"("2026-01-02 03:04:05")", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {"1767323045", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {"1767323045000", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        const QByteArray row = QByteArray(R"({"scope":"personal","createdAt":)") + value + "}";
        EXPECT_EQ(wire::decodeReply<DocumentDTO>(row).toModel()->createdAt, expected);
    }
}

TEST_F(DocumentsWire, ListDropsRowsWithoutAUsableScope)
{
    // Scopes match exactly and in lower case, so "Personal" and "PROJECT" are dropped along with
    // the empty and the missing one. Unlike a wrong type, an unusable scope costs only its own
    // row: a and f remain, in the order sent.
    const DocumentListResponseDTO dto = wire::decodeReply<DocumentListResponseDTO>(R"({"documents":[
        {"name":"a","scope":"personal"},
        {"name":"b","scope":"Personal"},
        {"name":"c"},
        {"name":"d","scope":"PROJECT"},
        {"name":"e","scope":""},
        {"name":"f","scope":"project"}]})");
    const YDocumentList list = dto.toModel();
    // The size is asserted because at() on a shorter list would abort the test run.
    ASSERT_EQ(list.documents.size(), 2);
    EXPECT_EQ(list.documents.at(0).name, "a");
    EXPECT_EQ(list.documents.at(1).name, "f");
    EXPECT_EQ(list.usage, std::nullopt);
}

TEST_F(DocumentsWire, Usage)
{
    // Missing and null usage both mean that nothing is known. An empty object is usage with zeros
    // instead. With only 512 used bytes sent, the remaining bytes stay 0 and are not worked out
    // from the quota.
    const std::pair<const char*, std::optional<YDocumentUsage>> cases[] = {
        {R"({"documents":[]})", std::nullopt},
        {R"({"documents":[],"usage":null})", std::nullopt},
        {R"({"documents":[],"usage":{"used_bytes":512}})", YDocumentUsage{512, 0, 0}},
        {R"({"documents":[],"usage":{}})", YDocumentUsage{0, 0, 0}},
    };
    for (const auto& [text, usage] : cases) {
        SCOPED_TRACE(text);
        const YDocumentList list = wire::decodeReply<DocumentListResponseDTO>(text).toModel();
        EXPECT_TRUE(list.documents.isEmpty());
        EXPECT_EQ(list.usage, usage);
    }
}

TEST_F(DocumentsWire, RenameBody)
{
    // The name is sent as typed, with its leading space. Without a name the key is left out
    // altogether and not written as null.
    EXPECT_EQ(UpdateDocumentBody{QString(" New name.pdf")}.toJson(), json::parseObject(R"({"name":" New name.pdf"})"));
    EXPECT_EQ(UpdateDocumentBody{}.toJson(), QJsonObject());
}

} // namespace
} // namespace yorvane
