/*
 * Checks how stored documents, linked folders and linked files become one list of browser items,
 * and how that list is labelled, filtered, searched, sorted and counted. Most list tests follow
 * the same path: allItems merges the three kinds, visibleItems filters by source and search, and
 * sort orders the result in place. Time is always given, through kNow or a fixed clock, and
 * overrides of clock, zone and locale are process-wide, so each test that sets one also puts it
 * back.
 */
#include "documents_fixture.h"

#include "core/days.h"
#include "features/documents/documents_file_types.h"
#include "features/documents/documents_lists.h"
#include "features/documents/documents_paths.h"
#include "features/documents/documents_view_state.h"
#include "model/current_locale.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QScopeGuard>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using Kind = DocumentsSourceSelection::Kind;

const QDateTime kNow = utcAt("2026-12-10T12:00:00Z");

// Judges an item against kNow and not the real clock, so the answer for recent does not depend on
// the day the tests run.
bool inSource(Kind kind, const DocumentsBrowserItem& item)
{
    return DocumentsSources::matches(DocumentsSourceSelection::of(kind), item, DocumentsSources::recentCutoff(kNow));
}

// ---- Dates and sizes ----

TEST(DocumentsFileTypesTest, datesReadTodayWithTheTimeYesterdayOrMonthAndDayAndSizesAreByteCounts)
{
    // Noon UTC is 13:00 in Berlin. The first sample, 13:05Z, lies after this moment and still
    // reads Today 14:05, because the day decides and not the order of the two times.
    FixedClock clock(utcAt("2026-12-10T12:00:00Z"));
    Clock::setCurrent(&clock);
    DeviceTimeZone::setOverride(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    // Puts clock and zone back however the test ends. Declared after clock, the guard runs before
    // clock is destroyed, so no pointer to a dead object stays behind.
    const auto restore = qScopeGuard([] {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    });
    LocalePreferences h24;
    h24.countryCode = u"GB"_s;
    h24.timeFormat = TimeFormatStyle::h24;
    LocalePreferences h12 = h24;
    h12.countryCode = u"US"_s;
    h12.timeFormat = TimeFormatStyle::h12;
    const struct {
        const char* at;
        const char* language;
        const LocalePreferences& preferences;
        QString expected;
    } dates[] = {
        {"2026-12-10T13:05:00Z", "en", h24, u"Today 14:05"_s},
        {"2026-12-10T13:05:00Z", "en", h12, u"Today 2:05 PM"_s},
        // Midnight in Berlin is still yesterday in UTC.
        {"2026-12-09T23:30:00Z", "en", h24, u"Today 00:30"_s},
        {"2026-12-09T08:00:00Z", "en", h24, u"Yesterday"_s},
        {"2026-12-09T08:00:00Z", "de", h24, u"Gestern"_s},
        {"2026-12-01T08:00:00Z", "en", h12, u"Dec 1"_s},
        {"2027-01-05T08:00:00Z", "de", h24, u"5. Jan."_s},
    };
    // Language and preferences are separate inputs: with the same h24 a date reads Yesterday or
    // Gestern, and h12 turns 14:05 into 2:05 PM. A date in the coming year is shown without its
    // year.
    for (const auto& d : dates)
        EXPECT_EQ(DocumentsFileTypes::dateLabel(utcAt(d.at), QString::fromLatin1(d.language), d.preferences), d.expected)
            << d.at << " " << d.language;

    // The expected text comes from the same default QLocale, so the check holds whatever the
    // machine's locale is. SI units count 1000 bytes to the kilobyte.
    EXPECT_EQ(DocumentsBrowserItem(document(u"a.pdf"_s, u"application/pdf"_s, "2026-12-01T10:00:00Z", 1500)).sizeLabel(),
              QLocale().formattedDataSize(1500, 1, QLocale::DataSizeSIFormat));
    // Under a kilobyte the count takes its language's singular and plural.
    const struct {
        const char* locale;
        qint64 bytes;
        QString expected;
    } small[] = {
        {"en_GB", 1, u"1 byte"_s}, {"en_GB", 2, u"2 bytes"_s}, {"en_GB", 0, u"0 bytes"_s},
        {"de_DE", 1, u"1 Byte"_s}, {"de_DE", 999, u"999 Byte"_s},
    };
    for (const auto& c : small) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.bytes));
        // byteCount takes no locale and reads the current one, so it is set before each call. Zero
        // takes the plural in English, and German has the same word for 1 and 999.
        setCurrentLocale(QString::fromLatin1(c.locale), std::nullopt);
        EXPECT_EQ(DocumentsFileTypes::byteCount(c.bytes), c.expected);
    }
    // The loop leaves de_DE current, which would otherwise reach the labels below and later tests.
    setCurrentLocale({}, std::nullopt);
    DocumentsLocalFileItem unknown = folderFile(u"b.txt"_s);
    // A missing size shows as two dashes and not as 0 bytes, the label of a file known to be
    // empty.
    unknown.sizeBytes.reset();
    EXPECT_EQ(DocumentsBrowserItem(unknown).sizeLabel(), u"--"_s);
    EXPECT_EQ(DocumentsBrowserItem(YLocalFolder{}).sizeLabel(), u"Linked"_s);
}

// ---- File types ----

struct TypeCase {
    const char* label;
    DocumentsBrowserItem item;
    QString typeLabel;
    QString symbol;
    bool inDocuments;
    bool inImages;
};

// Stored documents and linked files are labelled by different rules: Slides.pptx is a Document as
// the one and a Presentation as the other, with the same symbol. The MIME type can outweigh the
// name, as data.txt with text/csv shows. The extension can also decide the symbol alone:
// photo.heic without an image type gets the photo symbol but stays out of images.
TEST(DocumentsFileTypesTest, labelsSymbolsAndSourcesFollowExtensionAndMimeType)
{
    const QList<TypeCase> cases{
        {"upper-case pdf extension", DocumentsBrowserItem(document(u"Report.PDF"_s)), u"PDF document"_s,
         u"doc.richtext.fill"_s, true, false},
        {"txt name with a csv type", DocumentsBrowserItem(document(u"data.txt"_s, u"text/csv"_s)), u"Spreadsheet"_s,
         u"tablecells.fill"_s, true, false},
        {"json document", DocumentsBrowserItem(document(u"config.json"_s, u"application/json"_s)), u"JSON"_s,
         u"doc.plaintext.fill"_s, true, false},
        {"heic without image type", DocumentsBrowserItem(document(u"photo.heic"_s)), u"Document"_s, u"photo.fill"_s,
         false, false},
        {"image without extension", DocumentsBrowserItem(document(u"scan"_s, u"image/png"_s)), u"Image"_s,
         u"photo.fill"_s, false, true},
        {"presentation document", DocumentsBrowserItem(document(u"Slides.pptx"_s)), u"Document"_s,
         u"rectangle.on.rectangle"_s, true, false},
        {"presentation file", DocumentsBrowserItem(folderFile(u"Slides.pptx"_s)), u"Presentation"_s,
         u"rectangle.on.rectangle"_s, true, false},
        {"json file", DocumentsBrowserItem(folderFile(u"config.json"_s, u"application/json"_s)), u"JSON"_s,
         u"doc.plaintext.fill"_s, true, false},
        {"pages file", DocumentsBrowserItem(folderFile(u"design.pages"_s)), u"PAGES"_s, u"doc.fill"_s, true, false},
        {"shell script", DocumentsBrowserItem(folderFile(u"build.sh"_s, u"application/x-shellscript"_s)), u"SH"_s,
         u"doc.plaintext.fill"_s, true, false},
        {"upper-case video", DocumentsBrowserItem(folderFile(u"clip.MOV"_s)), u"MOV video"_s, u"film.fill"_s, false,
         false},
        {"no extension, no type", DocumentsBrowserItem(folderFile(u"Makefile"_s)), u"File"_s, u"doc.fill"_s, false,
         false},
        // Plain text by its MIME type alone: text/plain, and a type that derives from it.
        {"plain text without extension", DocumentsBrowserItem(folderFile(u"notes"_s, u"text/plain"_s)), u"File"_s,
         u"doc.plaintext.fill"_s, true, false},
        {"source code type", DocumentsBrowserItem(folderFile(u"main.cpp"_s, u"text/x-c++src"_s)), u"CPP"_s,
         u"doc.plaintext.fill"_s, true, false},
        {"heic file", DocumentsBrowserItem(folderFile(u"photo.heic"_s, u"image/heif"_s)), u"HEIC image"_s,
         u"photo.fill"_s, false, true},
        {"folder link", DocumentsBrowserItem(FakeDocumentStore::makeFolder(QDir::tempPath())), u"Folder"_s,
         u"folder.fill"_s, false, false},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.item.typeLabel(), c.typeLabel);
        EXPECT_EQ(c.item.systemImage(), c.symbol);
        EXPECT_EQ(inSource(Kind::documents, c.item), c.inDocuments);
        EXPECT_EQ(inSource(Kind::images, c.item), c.inImages);
    }
}

// ---- Paths ----

TEST(DocumentsPathsTest, aPathIsInsideAFolderOnlyByWholeComponents)
{
    const struct {
        const char* root;
        const char* path;
        // nullopt means outside the root, while an empty string means the root itself.
        std::optional<QString> inside;
    } cases[] = {
        {"/Work", "/Work/specs/plan.md", u"specs/plan.md"_s},
        {"/Work", "/Work2/plan.md", std::nullopt},
        {"/Work", "/Work/../Work2/plan.md", std::nullopt},
        {"/Work/", "/Work/a", u"a"_s},
        {"/Work", "/Work", u""_s},
        {"/", "/etc/passwd", u"etc/passwd"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + c.path);
        // The path is normalised before the comparison, so /Work/../Work2/plan.md counts as
        // /Work2/plan.md. A plain prefix test would also take /Work2 for a part of /Work. A slash
        // at the end of the root makes no difference.
        EXPECT_EQ(DocumentsPaths::relativeInside(QString::fromLatin1(c.root), QString::fromLatin1(c.path)), c.inside);
    }
    EXPECT_EQ(folderFile(u"a.txt"_s, {}, {}, u"/Work"_s).relativePath(), u"a.txt"_s);
    DocumentsLocalFileItem stray = folderFile(u"plan.md"_s, {}, {}, u"/Work"_s);
    // Moves the path out of the root the item was built with, so relativePath has nothing to cut
    // off and falls back to the file name.
    stray.path = u"/Work2/plan.md"_s;
    EXPECT_EQ(stray.relativePath(), u"plan.md"_s);
}

// Separators, reserved characters and control characters each become a dash, a run of whitespace
// becomes one space, and the ends are trimmed. A result that is empty, "." or ".." is replaced by
// Document, since it would name no file but the folder or its parent.
TEST(DocumentsPathsTest, safeNamesAreOneFileInsideTheirFolder)
{
    const QString longName = QString(300, QChar(0x00E9)); // 600 bytes of UTF-8
    const struct {
        QString name;
        QString safe;
    } cases[] = {
        {u"  a/b\\c:d*e?f\"g<h>i|j  "_s, u"a-b-c-d-e-f-g-h-i-j"_s},
        {u"two   spaces\n\tand tab"_s, u"two spaces and tab"_s},
        {u".."_s, u"Document"_s},
        {u"."_s, u"Document"_s},
        {u"   "_s, u"Document"_s},
        {u"../../etc/passwd"_s, u"..-..-etc-passwd"_s},
        {u"nul\u0001char"_s, u"nul-char"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(DocumentsPaths::safeFileName(c.name), c.safe);
    }
    const QString cut = DocumentsPaths::safeFileName(longName);
    // The limit counts UTF-8 bytes and not characters: 300 letters of two bytes each come down to
    // 120.
    EXPECT_EQ(cut.toUtf8().size(), 240);
    EXPECT_EQ(cut, QString(120, QChar(0x00E9)));
    // A character of four bytes is never split.
    const QString emoji = DocumentsPaths::safeFileName(QString(u"a"_s).repeated(239) + u"\U0001F600"_s);
    // 239 letters leave room for one byte and the emoji needs four, so it is dropped whole and the
    // name ends one byte under the limit.
    EXPECT_EQ(emoji, QString(u"a"_s).repeated(239));
}

// ---- One table for sources, search, sorts and counts ----

class DocumentsListsTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceTimeZone::setOverride(std::nullopt); }
    void SetUp() override
    {
        DeviceTimeZone::setOverride(QTimeZone("Europe/Berlin"));
        const QUuid work = QUuid::fromString(u"aaaaaaaa-0000-4000-8000-000000000001"_s);
        workFolder.id = work;
        workFolder.name = u"Work"_s;
        // The same moment as Report.pdf and alpha.csv, so that sorting by date has to break a tie
        // by name.
        workFolder.createdAt = workFolder.updatedAt = utcAt("2026-12-09T09:00:00Z");
        // alpha.csv also gets a local path, which makes it count as local and not as cloud,
        // although it is a stored document like the other two.
        documents = {document(u"Report.pdf"_s, u"application/pdf"_s, "2026-12-09T09:00:00Z", 300),
                     document(u"beta.png"_s, u"image/png"_s, "2026-11-01T09:00:00Z", 900),
                     document(u"alpha.csv"_s, u"text/csv"_s, "2026-12-09T09:00:00Z", 50,
                              u"/store/alpha.csv"_s)};
        // Both files carry the folder's id, which ties them to the folder selection. The second
        // has no date, so it sorts last by date and is not recent.
        files = {folderFile(u"plan.md"_s, u"text/markdown"_s, utcAt("2026-12-08T09:00:00Z"), u"/Work"_s, work),
                 folderFile(u"undated.txt"_s, u"text/plain"_s, std::nullopt, u"/Work"_s, work)};
        // Built from the lists as they stand now; a test that adds to them later has to build it
        // again.
        all = DocumentsLists::allItems(documents, {workFolder}, files);
    }
    QStringList names(Kind kind, const QString& search = {}, DocumentsSortMode sort = DocumentsSortMode::modified)
    {
        return namesOf(DocumentsSourceSelection::of(kind), search, sort);
    }
    // Filters first and sorts after, as visibleItems returns a list of its own that sort then
    // orders in place. The collation locale is fixed to en.
    QStringList namesOf(const DocumentsSourceSelection& selection, const QString& search, DocumentsSortMode sort)
    {
        QList<DocumentsBrowserItem> visible = DocumentsLists::visibleItems(all, selection, search, kNow);
        DocumentsLists::sort(visible, sort, u"en"_s);
        QStringList out;
        for (const DocumentsBrowserItem& item : visible)
            out.append(item.name());
        return out;
    }

    YLocalFolder workFolder;
    QList<YDocument> documents;
    QList<DocumentsLocalFileItem> files;
    QList<DocumentsBrowserItem> all;
};

TEST_F(DocumentsListsTest, sourcesSearchAndSortsAgreeWithTheCounts)
{
    const struct {
        const char* label;
        Kind kind;
        // Search text is trimmed and compared without case, and it also matches the location: ON
        // THIS COMPUTER finds Work and its two files but not alpha.csv, although that one is
        // local. Text of blanks only filters nothing.
        QString search;
        DocumentsSortMode sort;
        QStringList names;
    } cases[] = {
        // Same date: by name without regard to case (alpha before Report before Work); undated last.
        {"all by date", Kind::all, {}, DocumentsSortMode::modified,
         {u"alpha.csv"_s, u"Report.pdf"_s, u"Work"_s, u"plan.md"_s, u"beta.png"_s, u"undated.txt"_s}},
        {"all by name", Kind::all, {}, DocumentsSortMode::name,
         {u"alpha.csv"_s, u"beta.png"_s, u"plan.md"_s, u"Report.pdf"_s, u"undated.txt"_s, u"Work"_s}},
        {"all by size", Kind::all, {}, DocumentsSortMode::size,
         {u"beta.png"_s, u"Report.pdf"_s, u"alpha.csv"_s, u"plan.md"_s, u"undated.txt"_s, u"Work"_s}},
        {"all by type", Kind::all, {}, DocumentsSortMode::type,
         {u"alpha.csv"_s, u"Work"_s, u"plan.md"_s, u"Report.pdf"_s, u"beta.png"_s, u"undated.txt"_s}},
        // A local copy is not a cloud document.
        {"cloud", Kind::cloud, {}, DocumentsSortMode::name, {u"beta.png"_s, u"Report.pdf"_s}},
        {"local", Kind::local, {}, DocumentsSortMode::name,
         {u"alpha.csv"_s, u"plan.md"_s, u"undated.txt"_s, u"Work"_s}},
        {"documents", Kind::documents, {}, DocumentsSortMode::name,
         {u"alpha.csv"_s, u"plan.md"_s, u"Report.pdf"_s, u"undated.txt"_s}},
        {"images", Kind::images, {}, DocumentsSortMode::name, {u"beta.png"_s}},
        {"recent", Kind::recent, {}, DocumentsSortMode::name,
         {u"alpha.csv"_s, u"plan.md"_s, u"Report.pdf"_s, u"Work"_s}},
        {"search on this computer", Kind::all, u"  ON THIS COMPUTER "_s, DocumentsSortMode::name,
         {u"plan.md"_s, u"undated.txt"_s, u"Work"_s}},
        {"search by folder path", Kind::all, u"/work/plan"_s, DocumentsSortMode::name, {u"plan.md"_s}},
        {"search of spaces", Kind::cloud, u" \n "_s, DocumentsSortMode::name, {u"beta.png"_s, u"Report.pdf"_s}},
    };
    // Counted from the whole list in one call, apart from the filter, so the loop can catch the
    // two disagreeing.
    const DocumentsLists::Counts counts = DocumentsLists::counts(all, kNow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(names(c.kind, c.search, c.sort), c.names);
        // The counts know no search, so only rows without one can be compared.
        if (!c.search.isEmpty())
            continue;
        const QHash<Kind, int> counted{{Kind::cloud, counts.cloud},   {Kind::local, counts.local},
                                       {Kind::images, counts.images}, {Kind::documents, counts.documents},
                                       {Kind::recent, counts.recent}, {Kind::all, int(all.size())}};
        EXPECT_EQ(counted.value(c.kind), c.names.size());
    }
    // Recent holds alpha.csv, plan.md, Report.pdf and Work. Only Report.pdf is cloud, so the split
    // is 1 and 3. The two files are the linked ones; the local copy alpha.csv is not among them.
    EXPECT_EQ(counts.recentCloud + counts.recentLocal, counts.recent);
    EXPECT_EQ(counts.recentCloud, 1);
    EXPECT_EQ(counts.folders, 1);
    EXPECT_EQ(counts.files, 2);
    EXPECT_EQ(namesOf(DocumentsSourceSelection::folder(workFolder.id), {}, DocumentsSortMode::name),
              (QStringList{u"plan.md"_s, u"undated.txt"_s}));
}

// The gallery shows pictures only, the cloud's first and then those on this computer, each in list order.
TEST_F(DocumentsListsTest, theGalleryListsCloudPicturesBeforeThoseOnThisComputer)
{
    // Has a local path, so it belongs to the second group although it is a stored document. Sorted
    // by name alone it would come first.
    documents.append(document(u"aerial.jpg"_s, u"image/jpeg"_s, "2026-12-01T09:00:00Z", 70, u"/store/aerial.jpg"_s));
    documents.append(document(u"zebra.png"_s, u"image/png"_s, "2026-12-02T09:00:00Z", 80));
    files.append(folderFile(u"map.png"_s, u"image/png"_s, utcAt("2026-12-03T09:00:00Z"), u"/Work"_s, workFolder.id));
    all = DocumentsLists::allItems(documents, {workFolder}, files);
    QList<DocumentsBrowserItem> visible = DocumentsLists::visibleItems(all, DocumentsSourceSelection::of(Kind::all), {}, kNow);
    DocumentsLists::sort(visible, DocumentsSortMode::name, u"en"_s);
    QStringList gallery;
    for (const DocumentsBrowserItem& item : DocumentsLists::displayedItems(visible, DocumentsViewMode::gallery))
        gallery.append(item.name());
    EXPECT_EQ(gallery, (QStringList{u"beta.png"_s, u"zebra.png"_s, u"aerial.jpg"_s, u"map.png"_s}));
    // The grid keeps all nine items, where the gallery shows four.
    EXPECT_EQ(DocumentsLists::displayedItems(visible, DocumentsViewMode::grid).size(), visible.size());
}

// An item keeps its name's collation key, but one per locale: the same items sorted for another language
// follow that language's order, and sorting again for the first gives its order back.
TEST(DocumentsListsSortTest, theSameItemsSortByEachLocalesRules)
{
    QList<DocumentsBrowserItem> items;
    for (const QString& name : {u"zebra.txt"_s, u"ärende.txt"_s, u"apple.txt"_s})
        items.append(DocumentsBrowserItem(document(name)));
    const auto sortedNames = [&](const QString& locale) {
        // Sorting works in place, so each run takes a copy and starts from the same unsorted
        // order.
        QList<DocumentsBrowserItem> sorted = items;
        DocumentsLists::sort(sorted, DocumentsSortMode::name, locale);
        QStringList names;
        for (const DocumentsBrowserItem& item : sorted)
            names.append(item.name());
        return names;
    };
    const QStringList english{u"apple.txt"_s, u"ärende.txt"_s, u"zebra.txt"_s};
    EXPECT_EQ(sortedNames(u"en"_s), english);
    // Swedish places ä after z and English beside a, so a key left over from en would fail here,
    // and one from sv in the next check.
    EXPECT_EQ(sortedNames(u"sv"_s), (QStringList{u"apple.txt"_s, u"zebra.txt"_s, u"ärende.txt"_s}));
    EXPECT_EQ(sortedNames(u"en"_s), english);
}

TEST_F(DocumentsListsTest, theSelectionFallsBackToTheFirstItemWhenItsItemHasGone)
{
    const QList<DocumentsBrowserItem> board = DocumentsLists::boardItems(documents, {workFolder}, files, u"en"_s);
    const QString beta = DocumentsBrowserItem::documentItemId(documents[1].id);
    EXPECT_EQ(DocumentsLists::defaultSelection(board, beta), beta);
    // The third document, alpha.csv, is the board's first item: it shares the newest date and
    // leads by name.
    EXPECT_EQ(DocumentsLists::defaultSelection(board, u"document-GONE"_s),
              DocumentsBrowserItem::documentItemId(documents[2].id));
    EXPECT_EQ(DocumentsLists::defaultSelection({}, beta), std::nullopt);

    // The library shows a hidden stored selection, and the first shown item when there is none.
    QList<DocumentsBrowserItem> cloud = DocumentsLists::visibleItems(
        all, DocumentsSourceSelection::of(Kind::cloud), {}, kNow);
    DocumentsLists::sort(cloud, DocumentsSortMode::name, u"en"_s);
    // A linked file, so it is in all but not in cloud, and selectedItem has to look it up in the
    // full list.
    const QString plan = DocumentsBrowserItem(files[0]).id();
    EXPECT_EQ(DocumentsLists::selectedItem(all, cloud, plan)->id(), plan);
    EXPECT_EQ(DocumentsLists::selectedItem(all, cloud, std::nullopt)->name(), u"beta.png"_s);
    // The fallback takes from the shown items only, so an empty list gives nothing even though all
    // has items.
    EXPECT_EQ(DocumentsLists::selectedItem(all, {}, std::nullopt), std::nullopt);
}

// Seven days before kNow is 2026-12-03T12:00Z, and the cutoff is inclusive: an item dated exactly
// then still counts.
TEST_F(DocumentsListsTest, anItemExactlySevenDaysOldIsRecentAndOneASecondOlderIsNot)
{
    const QList<DocumentsBrowserItem> items{DocumentsBrowserItem(document(u"edge"_s, {}, "2026-12-03T12:00:00Z")),
                                            DocumentsBrowserItem(document(u"old"_s, {}, "2026-12-03T11:59:59Z"))};
    EXPECT_TRUE(inSource(Kind::recent, items[0]));
    EXPECT_FALSE(inSource(Kind::recent, items[1]));
}

TEST(DocumentsViewStateTest, rawValuesAreExactAndListedInOrder)
{
    EXPECT_EQ(DocumentsViewState::viewMode(u"Grid"_s), std::nullopt);
    EXPECT_EQ(DocumentsViewState::sortMode(u"modified"_s), DocumentsSortMode::modified);
    EXPECT_EQ(DocumentsViewState::inspectorTab(u"linked"_s), DocumentsInspectorTab::linked);
    QStringList raws;
    for (DocumentsViewMode m : DocumentsViewState::allViewModes())
        raws.append(DocumentsViewState::rawValue(m));
    for (DocumentsSortMode m : DocumentsViewState::allSortModes())
        raws.append(DocumentsViewState::rawValue(m));
    for (DocumentsInspectorTab t : DocumentsViewState::allInspectorTabs())
        raws.append(DocumentsViewState::rawValue(t));
    // One string pins spelling and order together: three view modes, four sort modes and three
    // inspector tabs. A renamed or moved value fails here.
    EXPECT_EQ(raws.join(u' '), u"grid list gallery modified name type size details preview linked"_s);
    const QUuid id = QUuid::createUuid();
    // A folder selection written as an id and parsed again has to equal the first one, so the id
    // must carry the folder's UUID and not only the kind.
    EXPECT_EQ(DocumentsSourceSelection::fromId(DocumentsSourceSelection::folder(id).id()),
              DocumentsSourceSelection::folder(id));
    EXPECT_NE(DocumentsSourceSelection::folder(id), DocumentsSourceSelection::folder(QUuid::createUuid()));
    // Parsing is case-sensitive and answers an unknown id with nullopt, not with a default source.
    EXPECT_EQ(DocumentsSourceSelection::fromId(u"Recent"_s), std::nullopt);
}

} // namespace
} // namespace yorvane::test
