// The documents screen: what its presenters give each kind of item, source and tab, and the views themselves
// loading clean in every layout and preset, with every dialog they open opened for real (pictures go to
// YORVANE_UI_RENDER_DIR when it is set).

#include "documents_fixture.h"

#include "core/async.h"
#include "features/documents/documents_account.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_board_rows.h"
#include "features/documents/documents_presentation.h"
#include "features/documents/documents_rules.h"
#include "localization/localization_environment.h"
#include "platform/folder_bookmark.h"
#include "platform/in_memory_file_manager.h"
#include "support/accessibility_checks.h"
#include "support/file_dialogs.h"
#include "support/past_limit_replies.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QtQml/qqml.h>
#include <QQmlEngine>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>

#include <array>
#include <atomic>
#include <functional>

// Checks the document library from two sides over a fake store and a temporary folder. The
// presenter tests reload a board model inline and compare the plain rows made from it; the screen
// tests put the same model into a QML window, drive it with clicks, keys and board calls, and find
// items by object name. Screen answers come back through the event loop, so those tests wait or
// settle before they check. A store has to be filled before the board reads it, and the seven
// items of fillStore are the count many checks rest on. The plugin macros pull in the statically
// linked QML modules that the inline QML imports.
Q_IMPORT_QML_PLUGIN(Yorvane_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Pulls one key out of a list of variant maps so a whole column can be compared in one
// expectation. A row without the key gives an empty string instead of being skipped, so positions
// in the result stay those of the rows.
QStringList field(const QVariantList& rows, const QString& name)
{
    QStringList out;
    for (const QVariant& row : rows)
        out.append(row.toMap().value(name).toString());
    return out;
}

// The same column picker for typed rows, taking a pointer to a member. It accepts QString members
// alone, which is why the rail's integer counts are gathered by a loop of their own.
template <class Row> QStringList field(const QList<Row>& rows, QString Row::*member)
{
    QStringList out;
    for (const Row& row : rows)
        out.append(row.*member);
    return out;
}

// Fixture of the presenter tests and base of the screen tests. It fixes the time and the time
// zone, since recency and words such as "Yesterday" depend on both, and holds the fakes in shared
// pointers so that a test can change the store or the file manager under a living board.
class DocumentsViewsTest : public DiskTest {
protected:
    void SetUp() override
    {
        DiskTest::SetUp();
        // The clock is handed over by address and is a member of this fixture, so TearDown has to
        // take it back before the fixture is destroyed.
        Clock::setCurrent(&clock);
        // A fixed zone keeps day words the same on each machine: 09:00 UTC on 9 December is 10:00
        // in Berlin, and the fixed now is 13:00 on the 10th, so that document reads "Yesterday".
        DeviceTimeZone::setOverride(QTimeZone("Europe/Berlin"));
    }
    void TearDown() override
    {
        // The global overrides are undone before the base class cleans up, so neither the pointer
        // to this fixture's clock nor the zone reaches the next test.
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
        DiskTest::TearDown();
    }
    // Builds a board over the fixture's current fakes without reading anything yet. Whatever the
    // first read should see, including a replaced store, has to be in place before the read; a
    // test that swaps the store pointer does so before this call. Cache and thumbnails go below
    // the test's own folder.
    std::unique_ptr<DocumentsBoardModel> makeBoard()
    {
        auto board = std::make_unique<DocumentsBoardModel>(DocumentContext::personal(),
                                                           DocumentsBoardModel::Stores{store, files, path(u"cache"_s), path(u"thumbnails"_s)});
        // Dates and sizes are compared as English text such as "120.0 kB", so the locale is set
        // here and not taken from the machine.
        board->setLocaleId(u"en"_s);
        return board;
    }
    // Two cloud documents (one recent), a local copy, and a linked folder with a picture, a PDF and a table.
    void fillStore()
    {
        // The folder comes first because QImage::save does not create missing directories; it
        // would only return false.
        const QString folder = makeFolder(u"Work"_s);
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(QColor(u"#3b7ea1"_s));
        picture.save(path(u"Work/harbour.png"_s));
        makeFile(u"Work/Quarterly.pdf"_s, tinyPdf());
        makeFile(u"Work/budget.csv"_s, "Month,Rent\nJanuary,900\n");
        // The order matters: tests address these as documents[0], the cloud PDF, documents[1], the
        // cloud picture, and documents[2], the one with a path on this computer. New documents are
        // appended at the end so these positions hold.
        store->documents = {document(u"Contract.pdf"_s, u"application/pdf"_s, "2026-12-09T09:00:00Z", 120000),
                            document(u"Logo.png"_s, u"image/png"_s, "2026-10-01T09:00:00Z", 5000),
                            document(u"notes.md"_s, u"text/markdown"_s, "2026-12-08T09:00:00Z", 300,
                                     path(u"copy/notes.md"_s))};
        // Used bytes come before the quota, so the store is at twice its limit: 2.0 MB of 1.0 MB.
        // The progress clamp and the "Quota" row of the inspector are both checked against this
        // pair.
        store->usage = YDocumentUsage{2'000'000, 1'000'000, 0};
        store->folders = {FakeDocumentStore::makeFolder(folder)};
    }

    FixedClock clock{utcAt("2026-12-10T12:00:00Z")};
    std::shared_ptr<FakeDocumentStore> store = std::make_shared<FakeDocumentStore>();
    std::shared_ptr<InMemoryFileManager> files = std::make_shared<InMemoryFileManager>();
};

// ---- Presenters ----

TEST_F(DocumentsViewsTest, cardsAndRailCountByTheSourceRule)
{
    fillStore();
    // Runs the board's asynchronous calls in place, so reload() has finished when it returns and
    // the next line can check the result without an event loop. The scope has to stay alive across
    // each reload of the test.
    InlineAsyncScope inlineCalls;
    auto board = makeBoard();
    board->reload();
    // Three documents, one folder link and the three files in that folder make seven. Asserted
    // first, because the card and rail numbers below are shares of this total.
    ASSERT_EQ(board->totalCount(), 7);

    const QList<DocumentsMetricCard> cards = DocumentsPresentation::metricCards(board.get(), u"en"_s);
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(field(cards, &DocumentsMetricCard::title),
              (QStringList{u"Cloud Files"_s, u"Storage"_s, u"Local Folders"_s, u"Recent"_s}));
    // The local copy is no cloud file; the folder link, its three files and the copy are on this computer.
    EXPECT_EQ(field(cards, &DocumentsMetricCard::value)[0], u"2"_s);
    EXPECT_EQ(field(cards, &DocumentsMetricCard::value)[2], u"5"_s);
    EXPECT_EQ(field(cards, &DocumentsMetricCard::detail)[0], u"uploaded documents"_s);
    // Twice the quota fills the bar and no more.
    EXPECT_EQ(cards[1].progress, 1.0);
    // The card's detail is a pattern and its arguments travel apart from it, so the text can be
    // translated before numbers are put in. Here the argument is the quota, 1,000,000 bytes
    // written in decimal units as 1.0 MB.
    EXPECT_EQ(cards[1].detailArguments, QStringList{u"1.0 MB"_s});
    EXPECT_EQ(cards[3].detail, u"%1 cloud · %2 local"_s);

    const QList<DocumentsRailRow> rail = DocumentsPresentation::railRows(board.get());
    EXPECT_EQ(field(rail, &DocumentsRailRow::id),
              (QStringList{u"all"_s, u"cloud"_s, u"local"_s, u"documents"_s, u"images"_s, u"recent"_s}));
    // Seven in all split into two in the cloud and five on this computer. Documents and images
    // give four and two, six together, as the folder link is in neither. Recent gives six, leaving
    // out the picture of 1 October.
    QStringList counts;
    for (const DocumentsRailRow& row : rail)
        counts.append(QString::number(row.count));
    EXPECT_EQ(counts, (QStringList{u"7"_s, u"2"_s, u"5"_s, u"4"_s, u"2"_s, u"6"_s}));

    // The fake is changed under the living board and read again. Missing usage must show as "--"
    // with a progress of -1, which tells an unknown level apart from an empty bar at 0.
    store->usage = std::nullopt;
    store->documents.clear();
    board->reload();
    const QList<DocumentsMetricCard> bare = DocumentsPresentation::metricCards(board.get(), u"en"_s);
    EXPECT_EQ(bare[0].detail, u"uploaded documents"_s);
    EXPECT_EQ(bare[1].value, u"--"_s);
    EXPECT_EQ(bare[1].detail, u"Usage unavailable"_s);
    EXPECT_EQ(bare[1].progress, -1);
}

TEST_F(DocumentsViewsTest, cardsAndRefusalsAreInThePersonsLanguage)
{
    fillStore();
    InlineAsyncScope inlineCalls;
    auto board = makeBoard();
    board->reload();
    // Detail texts in card order: 0 is cloud files, 1 storage, 2 local folders, 3 recent. The
    // language is a parameter of the presenter, so one board serves each language without being
    // reloaded.
    const auto details = [&board](const QString& language) {
        return field(DocumentsPresentation::metricCards(board.get(), language), &DocumentsMetricCard::detail);
    };
    const auto action = [](const char* message, const QString& language) {
        return DocumentsRules::documentActionMessage(QString::fromUtf8(message), language);
    };
    // The shown text is worked out while the table is built, so the loop only compares, and the
    // label names the failing row. The quota rows show that the refusal is recognised inside a
    // longer message and in other letter case; the last row shows that a message the rules do not
    // know comes through unchanged.
    struct Case {
        const char* what;
        QString shown;
        QString expected;
    };
    // Two cloud files and five items on this computer: Russian takes "few" for the one and "many" for the other.
    const Case cases[] = {
        {"de cloud count", details(u"de"_s)[0], u"hochgeladene Dokumente"_s},
        {"ru cloud count", details(u"ru"_s)[0], u"загруженных документа"_s},
        {"de local count", details(u"de"_s)[2], u"Elemente auf diesem Computer"_s},
        {"ru local count", details(u"ru"_s)[2], u"элементов на этом компьютере"_s},
        {"de storage", details(u"de"_s)[1], u"von %1 belegt"_s},
        {"de quota", action("HTTP 413: Cloud storage QUOTA exceeded", u"de"_s),
         u"Der Cloud-Speicher ist voll. Entferne Dokumente, die du nicht mehr brauchst, um Platz zu schaffen, und versuche es dann erneut."_s},
        {"ru quota", action("Cloud storage quota exceeded", u"ru"_s),
         u"Облачное хранилище заполнено. Удалите ненужные документы, чтобы освободить место, и повторите попытку."_s},
        {"de too large", action("This file is larger than 1 GiB and cannot be uploaded.", u"de"_s),
         u"Diese Datei ist größer als 1 GiB und kann nicht hochgeladen werden."_s},
        {"ru unreadable", action("The file could not be read.", u"ru"_s), u"Не удалось прочитать файл."_s},
        {"ru only files", action("Only files can be uploaded.", u"ru"_s), u"Загружать можно только файлы."_s},
        {"de open cache", action("The document could not be prepared for opening.", u"de"_s),
         u"Das Dokument konnte nicht zum Öffnen vorbereitet werden."_s},
        {"ru backend", action("Document is locked by another upload.", u"ru"_s), u"Document is locked by another upload."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.what;
}

// The rows each dataChanged of a spy covered.
QList<int> changedRows(const QSignalSpy& spy)
{
    // Expands each signal's inclusive range from top left to bottom right into single rows, in the
    // order sent. One signal for rows 2 to 5 and four signals of one row each give the same list,
    // while a row patched twice appears twice and fails an exact comparison.
    QList<int> rows;
    for (const QList<QVariant>& signal : spy) {
        for (int row = signal[0].toModelIndex().row(); row <= signal[1].toModelIndex().row(); ++row)
            rows.append(row);
    }
    return rows;
}

// The row models must turn a new board state into small patches, since a reset or an insert would
// make the views build their delegates again. Each part sets up its spies after the starting rows
// exist, changes one thing, and compares the exact rows that were reported.
TEST_F(DocumentsViewsTest, aPublishOrANewSelectionPatchesOnlyTheRowsThatChanged)
{
    fillStore();
    InlineAsyncScope inlineCalls;
    auto board = makeBoard();
    board->reload();
    DocumentsBoardRows rows;
    rows.setBoard(board.get());
    rows.setLanguageCode(u"en"_s);
    // Watches the rail model through the whole test and ends the run at once if its signals and
    // its contents disagree. It is declared after the rows object, so it is destroyed before the
    // model it watches.
    QAbstractItemModelTester railTester(rows.railRowRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(rows.metricCards().count(), 4);
    ASSERT_EQ(rows.railRows().count(), 6);

    // The position in the array carries the meaning below: 0 counts resets, 1 inserts, 2 data
    // changes. The spies sit behind unique_ptr because a QSignalSpy is a QObject and can be
    // neither copied nor moved into an array.
    const auto spies = [](QAbstractListModel* model) {
        return std::array<std::unique_ptr<QSignalSpy>, 3>{
            std::make_unique<QSignalSpy>(model, &QAbstractItemModel::modelReset),
            std::make_unique<QSignalSpy>(model, &QAbstractItemModel::rowsInserted),
            std::make_unique<QSignalSpy>(model, &QAbstractItemModel::dataChanged)};
    };
    const auto rail = spies(rows.railRowRows());
    const auto cards = spies(rows.metricCardRows());
    // An old picture in the cloud: the library, cloud and image counts move; documents, local and recent stay.
    store->documents.append(document(u"Old.png"_s, u"image/png"_s, "2026-01-01T09:00:00Z", 10));
    // By hand: all goes from 7 to 8, cloud from 2 to 3 and images from 2 to 3, which are rail rows
    // 0, 1 and 4. Among the cards only the cloud count, card 0, has new text.
    board->reload();
    for (const auto* spies : {&rail, &cards}) {
        EXPECT_EQ((*spies)[0]->count(), 0) << "no reset";
        EXPECT_EQ((*spies)[1]->count(), 0) << "no row made anew";
    }
    EXPECT_EQ(changedRows(*rail[2]), (QList<int>{0, 1, 4}));
    EXPECT_EQ(rows.railRows().at(1).count, 3);
    EXPECT_EQ(changedRows(*cards[2]), QList<int>{0});
    EXPECT_EQ(rows.metricCards().at(0).value, u"3"_s);

    // Another document under the same tab: its facts take the rows of the one before, the source row stays.
    board->setSelectedItemIdText(DocumentsBrowserItem::documentItemId(store->documents[0].id));
    // Created after the first selection, so the inserts that first fill the inspector are not
    // counted. From here on only the move from the PDF to the picture is recorded.
    const auto inspector = spies(rows.inspectorRowRows());
    board->setSelectedItemIdText(DocumentsBrowserItem::documentItemId(store->documents[1].id));
    EXPECT_EQ(inspector[0]->count(), 0);
    EXPECT_EQ(inspector[1]->count(), 0);
    // Both documents have the same six titles in the same order, so values change in place. Row 1,
    // the source, reads "Cloud" for both and must stay out of the list; name, type, size and the
    // two dates differ.
    EXPECT_EQ(changedRows(*inspector[2]), (QList<int>{0, 2, 3, 4, 5}));
    EXPECT_EQ(rows.inspectorRows().at(0).value, u"Logo.png"_s);
    EXPECT_EQ(rows.inspectorTitles(),
              (QStringList{u"Name"_s, u"Source"_s, u"Type"_s, u"Size"_s, u"Created"_s, u"Updated"_s}));

    // No selection, no facts.
    store->documents.clear();
    // The linked folder goes as well as the documents, so the reload leaves nothing at all that
    // could be selected.
    store->folders.clear();
    board->reload();
    EXPECT_TRUE(rows.inspectorRows().items().isEmpty());
    EXPECT_TRUE(rows.inspectorTitles().isEmpty());
}

// The pill is made from the selection id alone, without a board. A folder's id therefore gives the
// general label "Folder" and not the folder's name, which the random id in the last case shows: no
// such folder exists.
TEST(DocumentsPresentationTest, theToolbarPillNamesEachSourceAndAnyFolderAlike)
{
    const struct {
        QString id;
        const char* symbol;
        const char* label;
    } cases[] = {
        {u"all"_s, "tray.full", "All Files"},
        {u"cloud"_s, "icloud", "Cloud"},
        {u"local"_s, "folder", "Local Folders"},
        {u"documents"_s, "doc.text", "Documents"},
        {u"images"_s, "photo", "Images"},
        {u"recent"_s, "clock", "Recent"},
        {DocumentsPresentation::folderSelectionId(QUuid::createUuid()), "folder.fill", "Folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const DocumentsSourcePill pill = DocumentsPresentation::sourcePill(c.id);
        EXPECT_EQ(pill.symbol, QLatin1String(c.symbol));
        EXPECT_EQ(pill.label, QLatin1String(c.label));
    }
}

// Fixes which actions each kind of item offers and in which order. A file inside a linked folder
// can be neither renamed nor deleted from here, and a folder link can be removed but not renamed.
TEST(DocumentsPresentationTest, menusAndInspectorActionsFollowTheKindOfItem)
{
    const struct {
        const char* kind;
        QStringList menu;
        QStringList destructive;
        QStringList actions;
        QStringList pairs;
    } cases[] = {
        {"document", {u"open"_s, u"rename"_s, u"reveal"_s, u"delete"_s}, {u"delete"_s},
         {u"open"_s, u"rename"_s, u"delete"_s}, {u"open"_s, u"rename"_s}},
        {"folder", {u"open"_s, u"reveal"_s, u"delete"_s}, {u"delete"_s}, {u"browse"_s, u"delete"_s}, {}},
        {"localFile", {u"open"_s, u"reveal"_s}, {}, {u"open"_s, u"reveal"_s}, {u"open"_s, u"reveal"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QVariantList menu = DocumentsPresentation::menuEntries(QLatin1String(c.kind));
        EXPECT_EQ(field(menu, u"action"_s), c.menu);
        QStringList destructive;
        for (const QVariant& e : menu) {
            // Collects the destructive entries and, in the same pass, requires a separator before
            // each, so that no destructive entry directly follows a harmless one in the menu.
            if (e.toMap().value(u"destructive"_s).toBool()) {
                destructive.append(e.toMap().value(u"action"_s).toString());
                EXPECT_TRUE(e.toMap().value(u"separatorBefore"_s).toBool());
            }
        }
        EXPECT_EQ(destructive, c.destructive);
        // The first entry's action is "open" for each kind, yet its title reads "Preview". Code
        // that handles a choice has to go by the action, not by the title.
        EXPECT_EQ(field(menu, u"title"_s).first(), u"Preview"_s);
        const QVariantList actions = DocumentsPresentation::inspectorActions(QLatin1String(c.kind));
        EXPECT_EQ(field(actions, u"action"_s), c.actions);
        QStringList pairs;
        // Gathers the actions that carry the pair flag. A document has two of its three, a folder
        // file both, and a folder none, so the flag cannot be worked out from the number of
        // actions.
        for (const QVariant& a : actions) {
            if (a.toMap().value(u"pair"_s).toBool())
                pairs.append(a.toMap().value(u"action"_s).toString());
        }
        EXPECT_EQ(pairs, c.pairs);
    }
    // Index 2 is the "reveal" entry of the document menu checked above, after open and rename.
    EXPECT_EQ(field(DocumentsPresentation::menuEntries(u"document"_s), u"title"_s)[2], u"Show in file manager"_s);
}

// Walks the three inspector tabs over a cloud document, a document with a local copy, a folder
// link and a file in that folder. Titles are compared in order for each case, as the titles
// themselves depend on kind and tab.
TEST_F(DocumentsViewsTest, theInspectorShowsTheRowsOfEachKindAndTab)
{
    fillStore();
    InlineAsyncScope inlineCalls;
    auto board = makeBoard();
    board->reload();
    const YLocalFolder folder = store->folders.front();
    // Rebuilds the id of a folder file by hand: a prefix, the folder's id in upper case without
    // braces, a hyphen and the full path. If the board's id format changes, this line and the
    // similar one in the layout test have to change with it.
    const QString folderFile = u"local-file-"_s + folder.id.toString(QUuid::WithoutBraces).toUpper() + u'-'
                               + path(u"Work/budget.csv"_s);
    const struct {
        QString item;
        const char* tab;
        QStringList titles;
        QStringList values;
    } cases[] = {
        {DocumentsBrowserItem::documentItemId(store->documents[0].id), "details",
         {u"Name"_s, u"Source"_s, u"Type"_s, u"Size"_s, u"Created"_s, u"Updated"_s},
         {u"Contract.pdf"_s, u"Cloud"_s, u"PDF document"_s, u"120.0 kB"_s, u"Yesterday"_s, u"Yesterday"_s}},
        {DocumentsBrowserItem::documentItemId(store->documents[0].id), "preview",
         {u"MIME"_s, u"Thumbnail"_s, u"Provider"_s}, {u"application/pdf"_s, u"Not available"_s, u"s3"_s}},
        {DocumentsBrowserItem::documentItemId(store->documents[0].id), "linked", {u"Cloud"_s, u"Quota"_s},
         {u"Available for open/download"_s, u"2.0 MB / 1.0 MB"_s}},
        {DocumentsBrowserItem::documentItemId(store->documents[2].id), "preview",
         {u"MIME"_s, u"Thumbnail"_s, u"Provider"_s}, {u"text/markdown"_s, u"Not available"_s, u"File on this computer"_s}},
        {DocumentsBrowserItem::folderItemId(folder.id), "preview", {u"Folder"_s, u"Path"_s, u"Storage"_s},
         {u"Work"_s, path(u"Work"_s), u"On this computer"_s}},
        {DocumentsBrowserItem::folderItemId(folder.id), "linked", {u"On this computer"_s, u"Access"_s},
         {u"Not uploaded"_s, u"Linked folder record"_s}},
        {folderFile, "details",
         {u"Name"_s, u"Source"_s, u"Type"_s, u"Size"_s, u"Created"_s, u"Updated"_s, u"Path"_s}, {}},
        {folderFile, "preview", {u"File"_s, u"Folder"_s, u"Path"_s, u"Storage"_s},
         {u"budget.csv"_s, u"Work"_s, u"budget.csv"_s, u"On this computer"_s}},
        {folderFile, "linked", {u"On this computer"_s, u"Quota"_s}, {u"Not uploaded"_s, u"Does not use cloud storage"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.toStdString() + " " + c.tab);
        board->setSelectedItemIdText(c.item);
        board->setInspectorTabText(QLatin1String(c.tab));
        const QList<DocumentsInspectorRow> rows =
            DocumentsPresentation::inspectorRows(board.get(), u"en"_s, LocalePreferences{});
        EXPECT_EQ(field(rows, &DocumentsInspectorRow::title), c.titles);
        // An empty values list means that only the titles are checked. The details of the folder
        // file use it because they hold the dates of a file written during the run, which the
        // fixed clock does not set.
        if (!c.values.isEmpty()) {
            EXPECT_EQ(field(rows, &DocumentsInspectorRow::value), c.values);
        }
    }
    // A kind named with its extension reads in the person's language, the extension where the language puts it.
    board->setSelectedItemIdText(DocumentsBrowserItem::documentItemId(store->documents[1].id));
    board->setInspectorTabText(u"details"_s);
    // The three languages put the extension in different places: "PNG image", "PNG-Bild", "Image
    // PNG". A translated word with the extension simply put in front would fail for French.
    for (const auto& [language, type] : {std::pair{u"en"_s, u"PNG image"_s}, std::pair{u"de"_s, u"PNG-Bild"_s},
                                         std::pair{u"fr"_s, u"Image PNG"_s}}) {
        const QList<DocumentsInspectorRow> rows = DocumentsPresentation::inspectorRows(board.get(), language, LocalePreferences{});
        // Asserted rather than expected, because the next line reads index 2 and would run past
        // the end of a shorter list.
        ASSERT_GE(rows.size(), 3);
        EXPECT_EQ(rows[2].value, type) << language.toStdString();
        EXPECT_FALSE(rows[2].translate) << "already in the language";
    }

    // A folder file's place names its folder in the language's own row, as its list row shows it.
    board->setSelectedItemIdText(folderFile);
    // The id was put together by hand, so this makes sure it resolved to an item before the result
    // is dereferenced below.
    ASSERT_TRUE(board->selectedItem());
    const DocumentsBrowserEntry budget = DocumentsBrowserEntry::of(*board->selectedItem());
    // The subtitle is kept as a pattern plus its variable part and joined only for a language. The
    // folder name "Work" stays as it is while the rest is translated.
    EXPECT_EQ(DocumentsPresentation::rowWith(budget.subtitle, budget.subtitlePart, u"de"_s), u"Work · Auf diesem Computer"_s);

    // A folder whose record no longer resolves: its path is not shown.
    QDir(path(u"Work"_s)).removeRecursively();
    // The directory is gone from the disk, but the board has not been reloaded and still knows the
    // folder by its id. The preview tab then has to show "Access unavailable" in row 1, where the
    // path stood before.
    board->setSelectedItemIdText(DocumentsBrowserItem::folderItemId(folder.id));
    board->setInspectorTabText(u"preview"_s);
    EXPECT_EQ(field(DocumentsPresentation::inspectorRows(board.get(), u"en"_s, LocalePreferences{}),
                    &DocumentsInspectorRow::value)[1],
              u"Access unavailable"_s);
}

// Gallery rows describe a flat list in which a title and a strip of pictures are both rows. The
// test covers one section missing, both missing, and a last strip that is not full.
TEST(DocumentsPresentationTest, theGalleryTitlesEachSectionThatHasPicturesAndFillsRowsInOrder)
{
    // Writes the rows as one readable line: a title row as its title, a picture row as first index
    // plus count. With 3 cloud and 2 local pictures in 2 columns, "2+1" is the third cloud picture
    // alone in its strip, and the local section goes on at index 3 instead of starting again at 0.
    const auto rows = [](int cloud, int local, int columns) {
        QStringList out;
        for (const DocumentsGalleryRow& row : DocumentsPresentation::galleryRows(cloud, local, columns)) {
            out.append(row.title.isEmpty() ? QString::number(row.first) + u'+' + QString::number(row.count)
                                           : row.title);
        }
        return out.join(u" | "_s);
    };
    const struct {
        int cloud, local, columns;
        QString expected;
    } cases[] = {
        {3, 2, 2, u"Cloud Images | 0+2 | 2+1 | Local Folder Images | 3+2"_s},
        {0, 3, 4, u"Local Folder Images | 0+3"_s},
        {2, 0, 5, u"Cloud Images | 0+2"_s},
        {1, 1, 0, u"Cloud Images | 0+1 | Local Folder Images | 1+1"_s}, // no room still shows one a row
        {0, 0, 3, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(c.cloud, c.local, c.columns), c.expected) << c.cloud << " " << c.local << " " << c.columns;
}

// The sizes are plain functions of the width or the chosen card size, checked at and beyond the
// ends of their ranges, because the layout depends on them staying within their limits.
TEST(DocumentsPresentationTest, cardSizesAndColumnsStayInTheirRanges)
{
    // Grid pictures take 0.68 of the width within 104 and 150: a width of 100 would give 68 and is
    // raised, 196 gives 133.28 and stays, 300 would give 204 and is cut.
    EXPECT_EQ(DocumentsPresentation::gridPictureHeight(100), 104);
    EXPECT_EQ(DocumentsPresentation::gridPictureHeight(196), 196 * 0.68);
    EXPECT_EQ(DocumentsPresentation::gridPictureHeight(300), 150);
    EXPECT_EQ(DocumentsPresentation::galleryColumnSize(170), 240);
    // 187.2 is 0.78 of the 240 that the line above gives as column size, so the height follows the
    // widened column and not the 170 asked for. The comparison allows for floating point rounding.
    EXPECT_DOUBLE_EQ(DocumentsPresentation::galleryPictureHeight(170), 187.2);
    EXPECT_EQ(DocumentsPresentation::galleryPictureHeight(300), 250);
    // Narrower than one column still gives one; columns share the width up to their maximum.
    EXPECT_EQ(DocumentsPresentation::columnCount(100, 196, 12), 1);
    // Each column brings one gap except the last, so the count is (612 + 12) / (196 + 12), exactly
    // 3. At this width the three columns have no room to spare, which makes it the edge case for
    // rounding.
    EXPECT_EQ(DocumentsPresentation::columnCount(612, 196, 12), 3);
    EXPECT_EQ(DocumentsPresentation::columnWidth(612, 196, 36, 12), 196);
    // 800 still fits only three columns, as 812 / 208 is about 3.9. Sharing the width would give
    // (800 - 24) / 3, about 258.7, so the result is held at 196 + 36 = 232.
    EXPECT_EQ(DocumentsPresentation::columnWidth(800, 196, 36, 12), 232);
}

// ---- Views ----

class DocumentsScreenTest : public DocumentsViewsTest {
protected:
    // Hosts the real screen in a small QML window and returns that window, or nullptr if the QML
    // did not load. The board is passed as a bare pointer and stays the test's own, so the tests
    // declare the board before the loader and the window goes away first.
    QQuickWindow* loadScreen(QmlLoader& loader, DocumentsBoardModel* board, int width = 1280, int height = 820)
    {
        // Given as an initial property, so the board is already there when the bindings of the
        // view are first evaluated.
        loader.setInitialProperties({{u"board"_s, QVariant::fromValue<QObject*>(board)}});
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(QStringLiteral(R"(
            import QtQuick
            import Yorvane.Documents
            Window {
                id: host
                width: %1; height: %2; visible: true
                color: "transparent"
                property DocumentsBoardModel board
                DocumentsBoardView { objectName: "screen"; anchors.fill: parent; board: host.board }
            })").arg(width).arg(height).toUtf8()));
        return window;
    }
    // The screen of a board read from the filled store: nullptr, the failure told, where it does not load or
    // does not read the store's seven documents.
    QQuickWindow* loadFilledScreen(QmlLoader& loader, DocumentsBoardModel* board, int width = 1280, int height = 820)
    {
        // No test has to call reload() for the first read: loading the screen starts it. The wait
        // below then lets the event loop bring the answer in.
        QQuickWindow* window = loadScreen(loader, board, width, height);
        if (!window) {
            ADD_FAILURE() << loader.warnings().join(u'\n').toStdString();
            return nullptr;
        }
        // Seven is the number that fillStore gives, so a test that adds or replaces items has to
        // use loadScreen and wait for its own count. If a board is shown a second time it already
        // holds seven, and the wait ends at once.
        if (!QTest::qWaitFor([&] { return board->totalCount() == 7; }, 5000)) {
            ADD_FAILURE() << "the board read " << board->totalCount() << " documents, not the store's 7";
            return nullptr;
        }
        return window;
    }
    // Searches depth first and returns the first visible item of that name, or nullptr. Visibility
    // in Qt Quick takes in the parents, so a name inside a hidden part is not found and nullptr
    // can stand for "not shown". For names that repeat, such as card buttons, it is the first in
    // the tree.
    static QQuickItem* item(QQuickWindow* window, const QString& name)
    {
        // Held in a std::function because a plain lambda has no name by which it could call
        // itself.
        const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
            if (at->objectName() == name && at->isVisible())
                return at;
            for (QQuickItem* child : at->childItems()) {
                if (QQuickItem* found = find(child))
                    return found;
            }
            return nullptr;
        };
        return find(window->contentItem());
    }
    // Presses the middle of an item with a real mouse event. The position is computed from the
    // layout of this moment, so settle the window first if something has just moved or appeared.
    // The assertion for a missing target leaves only this helper, not the calling test.
    static void click(QQuickWindow* window, QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }
    static void settle(QQuickWindow* window) { settleWindow(*window); }
    // Renders the window in each run and fails on an empty image, while the file is written only
    // if the output folder is set. The preset is part of the file name, so the light and the dark
    // picture of one scene do not overwrite each other.
    void save(QQuickWindow* window, const QString& name)
    {
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + u"/docs-"_s + name + u'-' + wireString(YTheme::currentPreset()) + u".png"_s);
        }
    }
};

// Runs each scene in each preset in a fresh window but on one shared board. Mode, inspector, tab
// and rail are therefore set anew for each scene, because they would otherwise carry over from the
// one before.
TEST_F(DocumentsScreenTest, everyLayoutLoadsCleanAndRendersInALightAndADarkPreset)
{
    fillStore();
    auto board = makeBoard();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is global to the theme, not to a window, so the old one is kept and put back
        // after the scenes to leave later tests as they were.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        const struct {
            const char* name;
            const char* mode;
            bool inspector;
            const char* tab;
            bool railCollapsed;
            int width;
            // A file of the linked folder to select; none keeps the selection as it is.
            const char* select = nullptr;
        } scenes[] = {
            {"grid", "grid", false, "details", false, 1280},
            {"list-inspector-details", "list", true, "details", false, 1280},
            {"gallery-inspector-preview", "gallery", true, "preview", true, 1280},
            {"grid-inspector-linked", "grid", true, "linked", false, 1920},
            {"narrow-inspector-below", "grid", true, "details", true, 900},
            {"list-inspector-csv-table", "list", true, "preview", false, 1280, "budget.csv"},
        };
        for (const auto& s : scenes) {
            SCOPED_TRACE(std::string(s.name) + " in " + wireString(preset).toStdString());
            QmlLoader loader;
            auto* window = loadFilledScreen(loader, board.get(), s.width, s.width > 1280 ? 1080 : 820);
            ASSERT_NE(window, nullptr);
            if (s.select) {
                // Same id format as in the inspector test: folder id in upper case, hyphen, full
                // path of the file.
                board->select(u"local-file-"_s + store->folders.front().id.toString(QUuid::WithoutBraces).toUpper()
                              + u'-' + path(u"Work/"_s + QLatin1String(s.select)));
            }
            board->setViewModeText(QLatin1String(s.mode));
            board->setInspectorVisible(s.inspector);
            board->setInspectorTabText(QLatin1String(s.tab));
            board->setSourceRailCollapsed(s.railCollapsed);
            // The state is changed after the window has loaded, so the event loop gets time to lay
            // out and draw the new arrangement before the picture is taken and the items are
            // looked up.
            QTest::qWait(700);
            save(window, QLatin1String(s.name));
            if (QLatin1String(s.mode) == "gallery") {
                EXPECT_NE(item(window, u"galleryCard"_s), nullptr);
                EXPECT_NE(item(window, u"gallerySectionTitle"_s), nullptr);
            }
            if (s.select) {
                EXPECT_NE(item(window, u"inlineTable"_s), nullptr) << "the table shows in the inspector";
            }
            // Both lines compare presence with a rule, so absence is tested too. The border is a
            // width of 1100: the scene of 900 must have the inspector below and not beside, those
            // of 1280 and 1920 the reverse, and a scene without inspector has neither.
            EXPECT_EQ(item(window, u"inspectorBelow"_s) != nullptr, s.inspector && s.width < 1100);
            EXPECT_EQ(item(window, u"inspectorBeside"_s) != nullptr, s.inspector && s.width >= 1100);
            loader.expectClean();
        }
        YTheme::setCurrentPreset(previous);
    }
}

// A text shows whole, or ends in "…": never cut by the edge of its item.
::testing::AssertionResult fitsOrElides(const QQuickItem* text)
{
    if (!text)
        return ::testing::AssertionFailure() << "no such text";
    // Read by property name because the C++ class behind a QML Text is private to Qt. Half a pixel
    // is allowed for widths that are rounded in layout. The function returns an assertion result
    // so that a failure prints the text and both widths.
    const double content = text->property("contentWidth").toDouble();
    if (content <= text->width() + 0.5 || text->property("truncated").toBool())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describeItem(*text).toStdString() << " \""
                                         << text->property("text").toString().toStdString() << "\" needs " << content
                                         << " of " << text->width();
}

// The library at the first size a person meets: two rows of cards, and an inspector under the browser that
// holds all it shows without a list of its own to scroll.
TEST_F(DocumentsScreenTest, theLibraryShowsTwoRowsOfCardsAndTheInspectorBelowHasRoomForAllItHolds)
{
    fillStore();
    auto board = makeBoard();
    // Set before any window exists, so the screen opens in this arrangement instead of changing
    // into it.
    board->setViewModeText(u"grid"_s);
    const struct {
        const char* name;
        int width;
        bool inspector;
    } scenes[] = {{"grid", 1280, false}, {"inspector below", 900, true}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        board->setInspectorVisible(scene.inspector);
        board->setInspectorTabText(u"details"_s);
        QmlLoader loader;
        auto* window = loadFilledScreen(loader, board.get(), scene.width, 820);
        ASSERT_NE(window, nullptr);
        settleWindow(*window);
        QQuickItem* grid = item(window, u"itemGrid"_s);
        ASSERT_NE(grid, nullptr);
        // The height is measured on the grid's parent, the area the browser gives it, because the
        // grid itself grows with its content and would say nothing about the room.
        EXPECT_GE(grid->parentItem()->height(), 420);
        if (scene.inspector) {
            QQuickItem* below = item(window, u"inspectorBelow"_s);
            ASSERT_NE(below, nullptr);
            QQuickItem* scroll = findVisual(below, u"inspectorScroll"_s);
            ASSERT_NE(scroll, nullptr);
            const double holds = scroll->property("contentHeight").toDouble();
            // Without this check an empty inspector would pass the next one, since no content fits
            // into any height.
            EXPECT_GT(holds, 300) << "the preview and the details card";
            EXPECT_GE(scroll->height() + 0.5, holds) << "the inspector under the browser scrolls its own list";
            EXPECT_NE(findVisual(below, u"inspectorAction-open"_s), nullptr);
        }
        loader.expectClean();
    }
}

// The inspector shown for the first time from the toolbar, with a search typed and a row selected in the list,
// stands under the browser as wide as it is, not over the toolbar and the list.
TEST_F(DocumentsScreenTest, theInspectorFirstShownStandsUnderTheBrowserAsWideAsIt)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    // At 1040 the width is under the 1100 border, so the inspector has to open below the browser
    // and not beside it.
    auto* window = loadFilledScreen(loader, board.get(), 1040, 820);
    ASSERT_NE(window, nullptr);
    settle(window);
    click(window, item(window, u"viewMode-list"_s));
    // Of the seven items only budget.csv matches, so the list must come down to one row, and the
    // click further on has a single possible target.
    board->setSearchText(u"budget"_s);
    settle(window);
    const QList<QQuickItem*> rows = findAllVisible(window->contentItem(), u"rowName"_s);
    ASSERT_EQ(rows.size(), 1);
    click(window, rows.front());
    settle(window);
    ASSERT_FALSE(board->selectedItemIdText().isEmpty());
    click(window, item(window, u"inspectorButton"_s));
    settle(window);
    QQuickItem* below = item(window, u"inspectorBelow"_s);
    QQuickItem* browser = item(window, u"browser"_s);
    ASSERT_TRUE(below && browser);
    // Both boxes are mapped to the scene because the two items may have different parents, whose
    // local coordinates could not be compared.
    const QRectF inspectorBox = below->mapRectToScene(below->boundingRect());
    const QRectF browserBox = browser->mapRectToScene(browser->boundingRect());
    EXPECT_NEAR(inspectorBox.left(), browserBox.left(), 0.5);
    EXPECT_NEAR(inspectorBox.width(), browserBox.width(), 0.5);
    // The top of the inspector may touch the bottom edge of the browser but not lie above it,
    // which is how an overlap would show. The half pixel covers rounding.
    EXPECT_GE(inspectorBox.top() + 0.5, browserBox.bottom());
    loader.expectClean();
}

// A linked folder of more files than one scan reads is marked in the rail, and the library says so.
TEST_F(DocumentsScreenTest, aFolderLeftOutInPartIsMarkedInTheRailAndTheLibrarySaysSo)
{
    fillStore();
    // With the three files already in the folder this makes 503, just above the 500 that one scan
    // reads. They lie in a subfolder, so the scan also has to count files below the top level.
    for (int i = 0; i < 500; ++i)
        makeFile(u"Work/more/f%1.txt"_s.arg(i));
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadScreen(loader, board.get());
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    // Waits for any content and the end of loading, not for an exact total, since part of the
    // files is left out on purpose.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isLoading() && board->totalCount() > 0; }, 5000));
    settle(window);
    EXPECT_EQ(findAllVisible(window->contentItem(), u"folderLeftOut"_s).size(), 1);
    QQuickItem* notice = item(window, u"scanNotice"_s);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->property("text").toString(), board->scanNotice());
    loader.expectClean();
}

// A small folder linked beside one of more files than a scan reads is left out by the large one: the rail and
// the small folder's empty library say so and name the large one, the large one says it is too large, and
// unlinking it reads the small one.
TEST_F(DocumentsScreenTest, aSmallFolderLeftOutBesideALargeOneSaysWhyItIsEmptyAndUnlinkingTheLargeOneReadsIt)
{
    const QString small = makeFolder(u"pdf1"_s);
    makeFile(u"pdf1/a.pdf"_s, tinyPdf());
    makeFile(u"pdf1/b.pdf"_s, tinyPdf());
    const QString many = makeFolder(u"many"_s);
    for (int i = 0; i < 600; ++i)
        makeFile(u"many/f%1.txt"_s.arg(i));
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadScreen(loader, board.get());
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isLoading(); }, 5000));
    // The folders are linked one after the other, each waited for, so that store->folders[0] is
    // surely the small one and [1] the large one. The ids taken below depend on that order.
    board->linkFolder(QUrl::fromLocalFile(small));
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->localFolders().size() == 1; }, 5000));
    board->linkFolder(QUrl::fromLocalFile(many));
    // A total above 500 can only come from the large folder, so this waits until its files have
    // been read and not merely until its link is recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->localFolders().size() == 2 && board->totalCount() > 500; }, 5000));
    const QString smallId = DocumentsSourceSelection::folder(store->folders[0].id).id();
    const QString manyId = DocumentsSourceSelection::folder(store->folders[1].id).id();
    // The singleton is fetched from this window's engine, after the screen has imported the
    // module; before that the type id could not be found.
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    const struct {
        const char* language;
        QString smallTip, manyTip, emptyTitle;
    } cases[] = {
        {"en",
         u"pdf1\nThe linked folders together hold more files than Docs reads in one scan (500). Remove the link to “many” "
         "to read this folder's files."_s,
         u"many\nThis folder holds more files than Docs reads in one scan (500)."_s,
         u"No files of this folder were read"_s},
        {"de",
         u"pdf1\nDie verknüpften Ordner enthalten zusammen mehr Dateien, als Dokumente in einem Durchgang liest (500). "
         "Entferne die Verknüpfung von „many“, um die Dateien dieses Ordners zu lesen."_s,
         u"many\nDieser Ordner enthält mehr Dateien, als Dokumente in einem Durchgang liest (500)."_s,
         u"Aus diesem Ordner wurden keine Dateien gelesen"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // As the screen's own board follows the person's language.
        localization->setLanguageCode(QString::fromLatin1(c.language));
        board->setLanguageCode(QString::fromLatin1(c.language));
        settle(window);
        // Looked up anew in each round, after the language change has settled, so no pointer is
        // kept across a change that might rebuild the rows.
        QQuickItem* smallRow = item(window, u"railRow-"_s + smallId);
        QQuickItem* manyRow = item(window, u"railRow-"_s + manyId);
        ASSERT_TRUE(smallRow && manyRow);
        EXPECT_EQ(smallRow->property("leftOutToolTip").toString(), c.smallTip);
        EXPECT_EQ(manyRow->property("leftOutToolTip").toString(), c.manyTip);
        click(window, smallRow);
        settle(window);
        QQuickItem* empty = item(window, u"libraryEmpty"_s);
        ASSERT_NE(empty, nullptr);
        EXPECT_FALSE(findVisibleText(empty, c.emptyTitle).isEmpty());
        // The tool tip starts with the folder's name on a line of its own. Taking the part from
        // the second line on leaves the reason, which the empty library must show in the same
        // words.
        EXPECT_FALSE(findVisibleText(empty, c.smallTip.section(u'\n', 1)).isEmpty());
        save(window, u"folder-left-out-"_s + QString::fromLatin1(c.language));
    }
    localization->setLanguageCode(u"en"_s);
    board->setLanguageCode(u"en"_s);

    // The way out the texts give: unlinking the large folder reads the small one whole.
    board->requestDelete(DocumentsBrowserItem::folderItemId(store->folders[1].id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->localFolders().size() == 1 && !board->isLoading(); }, 5000));
    settle(window);
    board->setSourceSelectionText(smallId);
    settle(window);
    // The two PDF files of the small folder, which were crowded out before. The scan limit is
    // shared by all linked folders, so removing one can bring back files of another.
    EXPECT_EQ(board->shownCount(), 2);
    EXPECT_TRUE(board->foldersLeftOutIds().isEmpty());
    EXPECT_EQ(item(window, u"libraryEmpty"_s), nullptr);
    loader.expectClean();
}

// While the first list is on its way the board says it is loading, never that there is nothing.
TEST_F(DocumentsScreenTest, aSlowFirstListShowsTheLoadingPlaceholderNotAnEmptyLibrary)
{
    fillStore();
    // Atomic because the gate reads it away from the test's thread while the test changes it. It
    // is declared before the board, and the gate holds a reference to it.
    std::atomic_bool held{true};
    // Keeps a store call waiting until the flag falls. The window can go on drawing meanwhile,
    // which is the state under test. Each hold has to be released again, or the pending read would
    // never end.
    store->gate = [&](const QString&) {
        while (held)
            QThread::msleep(5);
    };
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadScreen(loader, board.get());
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    settleWindow(*window);
    // Confirms that the read is still held. Otherwise a store that answered early would make the
    // checks for the placeholder fail for the wrong reason.
    EXPECT_TRUE(board->isLoading());
    EXPECT_NE(item(window, u"loadingPlaceholder"_s), nullptr);
    EXPECT_FALSE(findVisibleText(window->contentItem(), u"Loading documents"_s).isEmpty());
    EXPECT_TRUE(findVisibleText(window->contentItem(), u"No documents here"_s).isEmpty());
    EXPECT_EQ(item(window, u"library"_s), nullptr);
    EXPECT_EQ(item(window, u"docsMetrics"_s), nullptr);

    held = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->totalCount() == 7 && !board->isLoading(); }, 5000));
    settleWindow(*window);
    EXPECT_EQ(item(window, u"loadingPlaceholder"_s), nullptr);
    EXPECT_NE(item(window, u"library"_s), nullptr);
    EXPECT_NE(item(window, u"docsMetrics"_s), nullptr);

    // A reload over a board that shows something keeps it in place.
    held = true;
    board->reload();
    settleWindow(*window);
    EXPECT_EQ(item(window, u"loadingPlaceholder"_s), nullptr);
    EXPECT_NE(item(window, u"library"_s), nullptr);
    held = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isLoading(); }, 5000));
    loader.expectClean();
}

// Cards, badges and inspector rows at the widths of a project's section and of the personal space.
TEST_F(DocumentsScreenTest, cardTitlesBadgesAndInspectorRowsFitTheirRoom)
{
    fillStore();
    // Longer than two lines at any width the inspector takes.
    store->documents[0].name = u"Signed framework agreement between the harbour authority and the "_s.repeated(6)
                               + u"shipping company.pdf"_s;
    const QString folderId = DocumentsBrowserItem::folderItemId(store->folders.front().id);
    const QString longDocument = DocumentsBrowserItem::documentItemId(store->documents[0].id);
    auto board = makeBoard();
    // 740 is a project's section at the first window size, beside the sidebar and the project list.
    for (const int width : {1280, 940, 740}) {
        SCOPED_TRACE(width);
        QmlLoader loader;
        auto* window = loadFilledScreen(loader, board.get(), width, 820);
        ASSERT_NE(window, nullptr);
        board->setInspectorVisible(true);
        settleWindow(*window);
        const QList<QQuickItem*> titles = findAllVisible(window->contentItem(), u"metricTitle"_s);
        const QList<QQuickItem*> badges = findAllVisible(window->contentItem(), u"metricBadge"_s);
        // Asserted because the loop below reads the indices 0 to 3 of both lists.
        ASSERT_EQ(titles.size(), 4);
        ASSERT_EQ(badges.size(), 4);
        for (qsizetype i = 0; i < 4; ++i) {
            EXPECT_TRUE(fitsOrElides(titles[i]));
            EXPECT_FALSE(badges[i]->property("truncated").toBool()) << "the badge reads whole; the title gives way";
            EXPECT_GE(badges[i]->width() + 0.5, badges[i]->implicitWidth());
            // The badge's pill ends inside its card.
            QQuickItem* pill = badges[i]->parentItem();
            // Climbs from the pill to the card that holds it. The class name is matched by its
            // start, because Qt adds a generated suffix to the names of types written in QML.
            QQuickItem* card = pill;
            while (card && !QLatin1String(card->metaObject()->className()).startsWith(QLatin1String("DocumentsMetricCard")))
                card = card->parentItem();
            ASSERT_NE(card, nullptr);
            // The right end of the pill in the card's own coordinates has to leave the card's 12
            // pixel margin free.
            EXPECT_LE(pill->mapToItem(card, QPointF(pill->width(), 0)).x(), card->width() - 12);
        }

        // A linked folder's rows: the "On this computer" title reads whole.
        board->select(folderId);
        board->setInspectorTabText(u"linked"_s);
        settleWindow(*window);
        const QList<QQuickItem*> rowTitles = findAllVisible(window->contentItem(), u"inspectorRowTitle"_s);
        ASSERT_FALSE(rowTitles.isEmpty());
        for (QQuickItem* title : rowTitles) {
            EXPECT_TRUE(fitsOrElides(title));
            EXPECT_FALSE(title->property("truncated").toBool()) << title->property("text").toString().toStdString();
        }

        // A long name takes two lines and ends in "…".
        board->select(longDocument);
        board->setInspectorTabText(u"details"_s);
        settleWindow(*window);
        const QList<QQuickItem*> values = findAllVisible(window->contentItem(), u"inspectorRowValue"_s);
        ASSERT_FALSE(values.isEmpty());
        // The name is the first row on the details tab, so the first value found belongs to it.
        QQuickItem* name = values.front();
        EXPECT_EQ(name->property("text").toString(), store->documents[0].name);
        EXPECT_LE(name->property("lineCount").toInt(), 2);
        EXPECT_TRUE(name->property("truncated").toBool());
        // One line is the content height divided by the number of lines, so twice that is the most
        // the name may take, plus a pixel for rounding. If two lines were 36 high, the limit would
        // be 37.
        EXPECT_LE(name->height(), 2 * name->property("contentHeight").toDouble() / name->property("lineCount").toInt() + 1);
        loader.expectClean();
    }
}

// Showing an item where no file manager takes it tells the person, and its path can be copied.
TEST_F(DocumentsScreenTest, whenNoFileManagerShowsAnItemTheBannerOffersItsPath)
{
    fillStore();
    // Makes the fake file manager refuse, so the board goes the way it takes when a desktop cannot
    // show the item.
    files->revealSucceeds = false;
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    settleWindow(*window);
    EXPECT_EQ(item(window, u"errorBanner"_s), nullptr);

    board->reveal(DocumentsBrowserItem::folderItemId(store->folders.front().id));
    settleWindow(*window);
    ASSERT_NE(item(window, u"errorBanner"_s), nullptr);
    EXPECT_EQ(board->unrevealedPath(), path(u"Work"_s));
    EXPECT_FALSE(findVisibleText(window->contentItem(), u"No file manager on this computer could show “Work”"_s).isEmpty());
    QQuickItem* copy = item(window, u"copyPathButton"_s);
    ASSERT_NE(copy, nullptr);
    // Emptied first, so that a path left by an earlier test or program cannot pass for the one
    // copied here.
    QGuiApplication::clipboard()->clear();
    clickCentre(*window, *copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), path(u"Work"_s));
    EXPECT_EQ(copy->property("text").toString(), u"Path Copied"_s);

    // The next success takes the banner and its offer away.
    board->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isLoading(); }, 5000));
    settleWindow(*window);
    EXPECT_EQ(item(window, u"errorBanner"_s), nullptr);
    EXPECT_TRUE(board->unrevealedPath().isEmpty());
    loader.expectClean();
}

// Each signed-in account downloads into, and draws thumbnails from, its own folder.
TEST_F(DocumentsScreenTest, theOpenCacheAndThumbnailsAreKeptPerAccount)
{
    fillStore();
    // Gives the first document real content, since opening it downloads the file into the cache
    // before the previewer can show it.
    store->contents.insert(store->documents[0].id, tinyPdf());
    QString folders[2];
    QString caches[2];
    const char* emails[] = {"ada@example.com", "grace@example.com"};
    // Each round builds a new board and a new engine, and so a new account singleton, over the
    // same store. What differs between the two rounds is the user who signs in.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(emails[i]);
        auto board = makeBoard();
        QmlLoader loader;
        auto* window = loadScreen(loader, board.get());
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        // The module's types are known once the screen imported it; the host writes the account as it signs in.
        const int type = qmlTypeId("Yorvane.Documents", 1, 0, "DocumentsAccount");
        auto* account = loader.engine().singletonInstance<DocumentsAccount*>(type);
        ASSERT_NE(account, nullptr);
        UserProfile user;
        user.id = QUuid::createUuid();
        user.email = QString::fromLatin1(emails[i]);
        account->setUser(user);
        ASSERT_TRUE(QTest::qWaitFor([&] { return board->totalCount() == 7; }, 5000));
        EXPECT_EQ(board->accountScope(), account->scope());
        EXPECT_FALSE(board->accountScope().isEmpty());
        folders[i] = board->thumbnailFolder();
        board->open(DocumentsBrowserItem::documentItemId(store->documents[0].id));
        ASSERT_TRUE(QTest::qWaitFor([&] { return board->previewer()->isOpen(); }, 5000));
        caches[i] = board->previewer()->path();
        EXPECT_TRUE(caches[i].startsWith(path(u"cache/"_s))) << caches[i].toStdString();
        // The "default" folder must not be used once an account is known, as files of two accounts
        // could meet there.
        EXPECT_FALSE(caches[i].startsWith(path(u"cache/default/"_s))) << caches[i].toStdString();
        board->previewer()->close();
        loader.expectClean();
    }
    EXPECT_NE(folders[0], folders[1]);
    // Compares the third part from the end of each path, which would be "b" in /a/b/c/d. That is
    // the folder two levels above the file, where the accounts part; the paths as a whole could
    // differ for other reasons.
    EXPECT_NE(caches[0].section(u'/', -3, -3), caches[1].section(u'/', -3, -3));
}

// The rename sheet is typed into at once, and Return saves what was typed; the file dialogs say where a chosen
// file or folder goes.
TEST_F(DocumentsScreenTest, theRenameSheetTakesTheKeyboardAndTheDialogsSayWhereAFileGoes)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    settleWindow(*window);

    const struct {
        const char* button;
        QString sentence;
    } dialogs[] = {
        {"uploadButton", u"Choose a file to upload to this workspace."_s},
        {"linkButton", u"Choose a folder to link. Contents stay on this computer."_s},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.button);
        clickCentre(*window, *item(window, QLatin1String(d.button)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 3000));
        settleWindow(*window);
        EXPECT_FALSE(findVisibleText(window->contentItem(), d.sentence).isEmpty());
        // Escape closes the dialog without a choice, and the wait after it makes sure the next
        // button is not clicked while the old dialog is still up.
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) == nullptr; }, 3000));
    }

    const QString contract = DocumentsBrowserItem::documentItemId(store->documents[0].id);
    board->beginRename(contract);
    QQuickItem* field = nullptr;
    // The lambda stores the item it finds, so once the wait succeeds the pointer is ready. A sheet
    // takes a moment to open, and a single lookup right after beginRename could miss it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (field = item(window, u"renameField"_s)) != nullptr; }, 2000));
    settleWindow(*window);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("placeholderText").toString(), u"Name"_s);
    // The whole name is selected: typing replaces it.
    for (const char key : std::string("Signed contract.pdf"))
        QTest::keyClick(window, key);
    QTest::keyClick(window, Qt::Key_Return);
    // The store is checked first and the sheet after it, because the name is saved asynchronously
    // and the sheet closes in its own time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->documents[0].name == u"Signed contract.pdf"_s; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(window, u"renameField"_s) == nullptr; }, 2000));
    loader.expectClean();
}

// A name with a line break and a tab takes one line in a card and in a list row, cut in its middle, and the
// card's date stays inside the card; the card's tooltip keeps the name whole.
TEST_F(DocumentsScreenTest, aNameWithALineBreakTakesOneLineInCardsAndRows)
{
    fillStore();
    const QString name = u"Quarter\nplan\twith a long tail of words.pdf"_s;
    // This is the eighth item, so the test waits for eight itself and does not use
    // loadFilledScreen, which waits for seven.
    store->documents.append(document(name, u"application/pdf"_s, "2026-12-10T09:00:00Z", 900));
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadScreen(loader, board.get());
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->totalCount() == 8; }, 5000));
    settle(window);
    // What the eye should see: the line break and the tab each become one space. The text property
    // is compared with this form, and the raw name is expected on the holder further down.
    const QString line = u"Quarter plan with a long tail of words.pdf"_s;
    for (const char* mode : {"grid", "list"}) {
        SCOPED_TRACE(mode);
        board->setViewModeText(QString::fromLatin1(mode));
        settle(window);
        const QString textName = QByteArray(mode) == "grid" ? u"cardName"_s : u"rowName"_s;
        QQuickItem* shownName = nullptr;
        for (QQuickItem* candidate : findAllVisible(window->contentItem(), textName)) {
            if (candidate->property("text").toString() == line)
                shownName = candidate;
        }
        ASSERT_NE(shownName, nullptr) << "no one-line name shown";
        EXPECT_EQ(shownName->property("lineCount").toInt(), 1);
        // Climbs to the button that forms the card or the row. Its own text is what the tooltip
        // and a screen reader use, so it keeps the name unchanged while the label inside shows the
        // one-line form.
        QQuickItem* holder = shownName->parentItem();
        while (holder && !holder->inherits("QQuickAbstractButton"))
            holder = holder->parentItem();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->property("text").toString(), name) << "the card keeps the whole name for its tooltip and reader";
        const QRectF box = holder->mapRectToScene(holder->boundingRect());
        for (QQuickItem* text : findAllVisible(holder, QString())) {
            if (!text->inherits("QQuickText"))
                continue;
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text->mapRectToScene(text->boundingRect())))
                << text->property("text").toString().toStdString() << " leaves its card";
        }
    }
    loader.expectClean();
}

// By Tab alone a person reaches every control drawn by hand: the header's three buttons, the source rail and its
// toggle, the sort and view buttons, the inspector switch and the cards; each shows its ring, and Return on a
// source row and Space on a view button act as a click does.
TEST_F(DocumentsScreenTest, tabReachesEveryHandMadeControlAndTheKeysPressThem)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    settle(window);

    QQuickItem* first = item(window, u"uploadButton"_s);
    ASSERT_NE(first, nullptr);
    // The reason matters: Qt Quick Controls set visualFocus for focus that came by Tab, but not
    // for focus given without a keyboard reason, and the first control would then count as having
    // no ring.
    first->forceActiveFocus(Qt::TabFocusReason);
    settle(window);
    QStringList reached;
    QStringList unringed;
    // Goes round until the focus is back at the first control. The limit of 60 ends the loop if
    // the focus is caught somewhere and never returns.
    for (int step = 0; step < 60; ++step) {
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        const QString name = focused->objectName();
        if (step > 0 && focused == first)
            break;
        reached.append(name);
        // Only items that have the visualFocus property are judged; others can take the focus
        // without having a ring to show.
        if (focused->property("visualFocus").isValid() && !focused->property("visualFocus").toBool())
            unringed.append(name);
        QTest::keyClick(window, Qt::Key_Tab);
        settle(window);
    }
    for (const QString& control : {u"uploadButton"_s, u"linkButton"_s, u"refreshButton"_s, u"railToggle"_s,
                                   u"railRow-images"_s, u"sortButton"_s, u"viewMode-list"_s, u"inspectorButton"_s,
                                   u"itemMenuButton"_s})
        EXPECT_TRUE(reached.contains(control)) << control.toStdString() << " is never reached; reached: "
                                               << reached.join(u", "_s).toStdString();
    EXPECT_TRUE(unringed.isEmpty()) << unringed.join(u", "_s).toStdString();

    item(window, u"railRow-images"_s)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(board->sourceSelectionText(), u"images"_s);
    item(window, u"viewMode-list"_s)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(board->viewModeText(), u"list"_s);
    loader.expectClean();
}

// The keyboard back on a card's "…" after Escape closed its menu shows its ring, in English and German.
TEST_F(DocumentsScreenTest, aCardsMenuClosedByEscapeGivesItsButtonTheKeyboardWithItsRing)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        localization->setLanguageCode(QString::fromLatin1(language));
        settle(window);
        QQuickItem* button = item(window, u"itemMenuButton"_s);
        ASSERT_NE(button, nullptr);
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        settle(window);
        // Read after the key press, because a card's menu is made when it is first opened.
        auto* menu = qvariant_cast<QObject*>(button->property("menu"));
        ASSERT_NE(menu, nullptr);
        // "opened" turns true when the menu is fully open, whereas "visible" turns false only when
        // it has closed completely. Waiting for one and then the other keeps the checks out of the
        // transitions.
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 2000));
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 2000));
        settle(window);
        ASSERT_NE(window->activeFocusItem(), nullptr);
        EXPECT_EQ(window->activeFocusItem(), button) << window->activeFocusItem()->metaObject()->className() << " "
                                                     << window->activeFocusItem()->objectName().toStdString();
        EXPECT_TRUE(button->property("visualFocus").toBool()) << "the ring is drawn";
    }
    localization->setLanguageCode(u"en"_s);
    loader.expectClean();
}

// Each arrangement of the library with the inspector on each tab, and the rename and delete sheets, as a screen
// reader and the keyboard meet them: every control has a name and Tab reaches it.
TEST_F(DocumentsScreenTest, eachLayoutAndSheetHasNamedControlsThatTabReaches)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    // Settles first, so that names and tab order are judged on the finished layout, then reports
    // each fault found on a line of its own.
    const auto expectNoFaults = [&] {
        settleWindow(*window);
        const QStringList faults = windowFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    };
    // With a document selected the inspector has rows and action buttons on its tabs; otherwise
    // there would be little in it to check.
    board->select(DocumentsBrowserItem::documentItemId(store->documents[0].id));
    for (const char* mode : {"grid", "list", "gallery"}) {
        for (const char* tab : {"details", "preview", "linked"}) {
            SCOPED_TRACE(std::string(mode) + " with the inspector on " + tab);
            board->setViewModeText(QLatin1String(mode));
            board->setInspectorVisible(true);
            board->setInspectorTabText(QLatin1String(tab));
            QTest::qWait(100);
            expectNoFaults();
        }
    }
    {
        SCOPED_TRACE("rename sheet");
        board->beginRename(DocumentsBrowserItem::documentItemId(store->documents[0].id));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"renameField"_s) != nullptr; }, 2000));
        expectNoFaults();
        // The rename sheet has to be gone before the delete sheet is asked for, so that the faults
        // reported there belong to that sheet alone.
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"renameField"_s) == nullptr; }, 2000));
    }
    {
        SCOPED_TRACE("delete sheet");
        board->requestDelete(DocumentsBrowserItem::documentItemId(store->documents[0].id));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"deleteConfirm"_s) != nullptr; }, 2000));
        expectNoFaults();
        board->cancelDelete();
    }
    loader.expectClean();
}

// The grid takes as many columns as its span fits: floor((span + gap) / (smallest column + gap)).
TEST_F(DocumentsScreenTest, theGridTakesEveryColumnThatFits)
{
    fillStore();
    auto board = makeBoard();
    board->setViewModeText(u"grid"_s);
    // Without the inspector the browser has the full width, and the two window widths differ in
    // the grid's span alone.
    board->setInspectorVisible(false);
    for (const int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        QmlLoader loader;
        auto* window = loadFilledScreen(loader, board.get(), width, 820);
        ASSERT_NE(window, nullptr);
        QTest::qWait(300);
        QQuickItem* grid = item(window, u"itemGrid"_s);
        ASSERT_NE(grid, nullptr);
        const QQuickItem* area = grid->parentItem();
        const double gap = grid->property("gap").toDouble();
        // Takes off the margin of 12 on each side, the same 12 that the last check in the loop
        // keeps free on the right.
        const double span = area->width() - 24;
        const double minimum = std::max(board->gridSize(), 150.0);
        // Worked through with a span of 612, a smallest column of 196 and a gap of 12, this gives
        // 624 / 208 = 3. The sizes are read from the running grid and board, so the test follows a
        // changed default.
        const int fits = int(std::floor((span + gap) / (minimum + gap)));
        // The first row can only show the right number of columns if there are enough items to
        // fill it, and the store has seven.
        ASSERT_LT(fits, 7) << "the store holds too few documents to fill a row";
        QList<QQuickItem*> firstRow;
        // Cards at y 0 form the first row. An exact count fails both ways: with a column too few,
        // and with one too many squeezed in.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
            if (QLatin1String(at->metaObject()->className()).startsWith(QLatin1String("DocumentsGridCard"))
                && at->isVisible() && at->y() == 0)
                firstRow.append(at);
            for (QQuickItem* child : at->childItems())
                collect(child);
        };
        collect(grid);
        EXPECT_EQ(firstRow.size(), fits);
        for (QQuickItem* card : firstRow) {
            const QPointF right = card->mapToItem(area, QPointF(card->width(), 0));
            EXPECT_LE(right.x(), area->width() - 12 + 0.5) << "a card runs into the right margin";
        }
        loader.expectClean();
    }
}

// Presses each control with the mouse and reads the result from the board, not from the control,
// so a button that only changed its own look would fail.
TEST_F(DocumentsScreenTest, theToolbarAndRailWriteTheBoardsState)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    settle(window);

    click(window, item(window, u"railRow-images"_s));
    EXPECT_EQ(board->sourceSelectionText(), u"images"_s);
    EXPECT_EQ(qobject_cast<QQuickItem*>(item(window, u"sourcePill"_s))->property("text").toString(), u"Images"_s);
    click(window, item(window, u"viewMode-list"_s));
    EXPECT_EQ(board->viewModeText(), u"list"_s);
    settle(window);
    EXPECT_EQ(item(window, u"gridSizeSlider"_s), nullptr) << "no card size in list mode";
    click(window, item(window, u"inspectorButton"_s));
    EXPECT_TRUE(board->isInspectorVisible());
    click(window, item(window, u"railToggle"_s));
    EXPECT_TRUE(board->isSourceRailCollapsed());

    click(window, item(window, u"sortButton"_s));
    settle(window);
    // The menu's entries are in the window's overlay while it is open: the "Size" entry is chosen.
    QQuickItem* sizeEntry = nullptr;
    // The text alone is not enough, as "Size" may also be shown outside the menu, so the class has
    // to be that of a menu item. If none is found, the assertion in click reports it.
    const std::function<void(QQuickItem*)> findEntry = [&](QQuickItem* at) {
        if (!sizeEntry && at->property("text").toString() == u"Size"_s && at->inherits("QQuickMenuItem"))
            sizeEntry = at;
        for (QQuickItem* child : at->childItems())
            findEntry(child);
    };
    findEntry(window->contentItem());
    click(window, sizeEntry);
    EXPECT_EQ(board->sortModeText(), u"size"_s);
    loader.expectClean();
}

// The counterpart in the window to the row patch test: the models may send correct signals and the
// view could still rebuild its delegates, so here the items themselves are compared.
TEST_F(DocumentsScreenTest, aNewCountRedrawsTheCardsAndRailRowsInPlace)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    settle(window);

    // Collects the items behind QPointer, which becomes null when its object is destroyed. A plain
    // pointer could not show that a delegate was deleted, and a new one at the same address would
    // look like the old.
    const auto shown = [&] {
        QList<QPointer<QQuickItem>> items;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
            if (at->objectName() == u"metricValue"_s || at->objectName().startsWith(u"railRow-"_s))
                items.append(at);
            for (QQuickItem* child : at->childItems())
                collect(child);
        };
        collect(window->contentItem());
        return items;
    };
    const QList<QPointer<QQuickItem>> before = shown();
    ASSERT_EQ(before.size(), 4 + 6 + 1) << "four cards, six sources and the linked folder";

    store->documents.append(document(u"Old.png"_s, u"image/png"_s, "2026-01-01T09:00:00Z", 10));
    board->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->totalCount() == 8; }, 5000));
    settle(window);
    EXPECT_EQ(shown(), before) << "the same delegates, none made anew";
    for (const QPointer<QQuickItem>& kept : before)
        EXPECT_FALSE(kept.isNull());
    // The first value in the tree belongs to the cloud card, whose count goes from 2 to 3. It
    // shows that the kept delegates took the new data and were not merely left alone.
    EXPECT_EQ(item(window, u"metricValue"_s)->property("text").toString(), u"3"_s);
    loader.expectClean();
}

// One long path through the screen in which later steps build on earlier ones: the document
// renamed first is deleted afterwards, and the item menu is then tried on what is left.
TEST_F(DocumentsScreenTest, theDialogsOpenAndTheirAnswersReachTheBoard)
{
    fillStore();
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadFilledScreen(loader, board.get());
    ASSERT_NE(window, nullptr);
    settle(window);

    // Upload and link open Qt's own file and folder dialogs.
    for (const QString& button : {u"uploadButton"_s, u"linkButton"_s}) {
        SCOPED_TRACE(button.toStdString());
        click(window, item(window, button));
        EXPECT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 3000));
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) == nullptr; }, 3000));
    }

    // Rename from the inspector: the sheet opens with the name, and saving sends the typed one.
    const QString contract = DocumentsBrowserItem::documentItemId(store->documents[0].id);
    board->select(contract);
    board->setInspectorVisible(true);
    board->setInspectorTabText(u"details"_s);
    settle(window);
    click(window, item(window, u"inspectorAction-rename"_s));
    // A sheet is a popup: its contents are in the window's overlay while it is open.
    QQuickItem* field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (field = item(window, u"renameField"_s)) != nullptr; }, 2000));
    EXPECT_EQ(field->property("text").toString(), u"Contract.pdf"_s);
    // The draft is set on the board here, so this part tests the sheet's save button; typing into
    // the field is covered by the rename test above.
    board->setRenameDraft(u"Signed contract.pdf"_s);
    settle(window);
    click(window, item(window, u"renameSave"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->documents[0].name == u"Signed contract.pdf"_s; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(window, u"renameField"_s) == nullptr; }, 2000));

    // Delete from the item menu: the sheet asks, "Cancel" keeps the document, "Delete" removes it.
    board->setViewModeText(u"list"_s);
    settle(window);
    // Cancel has to come first, as the confirmed round really removes the document. The id still
    // fits after the renaming because it is made from the document's id, not its name.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        board->requestDelete(contract);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"deleteConfirm"_s) != nullptr; }, 2000));
        settle(window);
        click(window, item(window, confirm ? u"deleteConfirm"_s : u"deleteCancel"_s));
        EXPECT_TRUE(QTest::qWaitFor([&] { return item(window, u"deleteConfirm"_s) == nullptr; }, 2000));
        // One condition serves both rounds. Cancelled, there are still three documents, so "size
        // is 2" is false and equals confirm at once; confirmed, it waits until the store is down
        // to two.
        EXPECT_TRUE(QTest::qWaitFor([&] { return (store->documents.size() == 2) == confirm; }, 3000));
        EXPECT_EQ(board->pendingDeleteIdText(), QString());
    }

    // The item menu opens for real and its entry reaches the board: the folder file is shown in the file manager.
    // Rows come without their menus (a menu made with each row was nearly half of its making); a click makes one.
    board->setSourceSelectionText(u"local"_s);
    settle(window);
    // Counts the menus through the object tree, because a popup is no visual item and does not
    // appear among childItems. Only direct children are asked at each step, so a menu is not
    // counted again by each of its ancestors.
    const std::function<qsizetype(QQuickItem*)> menus = [&](QQuickItem* at) {
        qsizetype found = at->findChildren<QObject*>(u"itemMenu"_s, Qt::FindDirectChildrenOnly).size();
        for (QQuickItem* child : at->childItems())
            found += menus(child);
        return found;
    };
    ASSERT_NE(item(window, u"itemMenuButton"_s), nullptr);
    EXPECT_EQ(menus(window->contentItem()), 0);
    click(window, item(window, u"itemMenuButton"_s));
    QQuickItem* reveal = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (reveal = item(window, u"menuReveal"_s)) != nullptr; }, 2000));
    settle(window);
    click(window, reveal);
    // The fake file manager records what it was asked to show, so the request can be checked
    // without opening a real one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !files->revealed.isEmpty(); }, 2000));
    loader.expectClean();
}

// A list of documents whose reply held one with a name past its limit shows the others, and the library's notice
// line says that one record could not be read, in the person's language; Refresh, reading a whole list, clears it.
TEST_F(DocumentsScreenTest, aRecordTheListLeftOutIsToldOnTheNoticeLineUntilAListReadsWhole)
{
    // A store whose list passes through documentsReadBack with an adjustable number of records
    // past the limit. The number is atomic because the test changes it while the board may be
    // reading the list on another thread.
    struct LeavingOut : FakeDocumentStore {
        std::atomic<int> pastLimit = 1;
        YDocumentList listDocuments(const DocumentContext& context) override
        {
            return documentsReadBack(FakeDocumentStore::listDocuments(context), pastLimit);
        }
    };
    // Two pointers to one object: the fixture's store, which makeBoard hands to the board, and the
    // derived type, through which the test reaches pastLimit. The store has to be replaced before
    // the board is built.
    auto leaving = std::make_shared<LeavingOut>();
    store = leaving;
    store->documents = {document(u"Contract.pdf"_s, u"application/pdf"_s, "2026-12-09T09:00:00Z", 120000),
                        document(u"Logo.png"_s, u"image/png"_s, "2026-10-01T09:00:00Z", 5000)};
    auto board = makeBoard();
    QmlLoader loader;
    auto* window = loadScreen(loader, board.get());
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    // Both stored documents must arrive although a record was left out; one bad record may not
    // cost the rest of the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isLoading() && board->totalCount() == 2; }, 5000));
    // As the screen's own board follows the person's language.
    expectLeftOutToldInEachLanguage(person, loader.engine(), 1,
                                    [&](const QString& language) { board->setLanguageCode(language); });
    EXPECT_TRUE(person.showsNamed(u"recordsLeftOutNotice"_s));
    save(window, u"records-left-out-de"_s);
    // From now on the list reads whole. The notice must not vanish by itself but with the next
    // read, which the click on refresh starts.
    leaving->pastLimit = 0;
    person.clickNamed(u"refreshButton"_s);
    EXPECT_TRUE(person.waitForNamed(u"recordsLeftOutNotice"_s, false, 5000));
    EXPECT_FALSE(person.showsText(leftOutSentences(1).last().text));
    EXPECT_EQ(board->totalCount(), 2);
    // Puts the interface language back to English after the helper has gone through the languages.
    interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
