// Hostile pictures (tests/data/images) in every place the documents library reads one: a file of a linked
// folder, a local copy, a thumbnail the store sends, and the preview. Each is made into no thumbnail and
// previews as its name and size, in a child process that may take only a few hundred megabytes more than it
// holds, with not a word from the image library; the preview window shows the name and size without a QML
// warning.
//
// Then files that are valid but cost much (documents_hostile_files.h): two PDF bombs and pictures whose
// decode holds hundreds of megabytes. Two at once through the tile, then the preview and the icon readers, in
// the same bounded child: each ends in its picture, or in the word that it needs more than a preview may take,
// or in the icon's refusal; in a window, the tile and the preview say so without a QML warning.

#include "documents_fixture.h"
#include "documents_hostile_files.h"

#include "core/async.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_browser_entry.h"
#include "features/documents/documents_pdf.h"
#include "features/documents/documents_previewer.h"
#include "features/documents/documents_thumbnails.h"
#include "features/projects/new_project_sheet_model.h"
#include "model/icons/entity_icon_png_processor.h"
#include "platform/bounded_render.h"
#include "platform/in_memory_file_manager.h"
#include "support/bounded_child.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <thread>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Names under tests/data/images. The tests offer them as `image/png` and expect the same outcome
// from each, so a picture that a reader can draw does not belong in this list.
const char* const kHostile[] = {"lying-chunk.png", "huge-header.png", "bad-crc.png", "signature-garbage.png",
                                "empty.png", "huge-frame-jpeg.png"};

// The path starts from the YORVANE_SOURCE_DIR variable. A file that cannot be opened is recorded
// as a failure and gives empty bytes, and the test runs on: an `ASSERT_` macro would not compile
// in a function that returns a value.
QByteArray fixture(const char* name)
{
    QFile file(qEnvironmentVariable("YORVANE_SOURCE_DIR") + u"/tests/data/images/"_s + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// What a child may take beyond what it already holds. One `deep-16-bit.png` decoded at 8 bytes a
// pixel is 5792 × 5792 × 8, about 256 MiB, and would fit; two at once, about 512 MiB, would not.
constexpr qint64 kHeadroomMegabytes = 384;

class DocumentsHostileImagesTest : public DiskTest {};

TEST_F(DocumentsHostileImagesTest, AHostilePictureGetsNoThumbnailAndPreviewsAsItsNameInLittleMemory)
{
    // In this style the child starts the test program afresh and runs this test again from its top
    // up to the death test in question. Whatever stands before an `EXPECT_EXIT` therefore runs in
    // the child too, with its own files and its own random document ids.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* name : kHostile) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        const QByteArray bytes = fixture(name);
        const QString linked = makeFile(u"Linked/"_s + file, bytes);
        const QString copy = makeFile(u"Copies/"_s + file, bytes);
        auto store = std::make_shared<FakeDocumentStore>();
        // Has no local path, so `document` gives it the provider `s3` and its picture can only
        // come from the store. The thumbnail is filed under the document's id, which is random, so
        // the document has to exist first.
        YDocument sent = document(file, u"image/png"_s);
        sent.hasThumbnail = true;
        store->thumbnails.insert(sent.id, bytes);
        // The same bytes by three routes. The folder file is given no date, and its root and name
        // together spell the path in `linked`.
        const struct {
            const char* where;
            DocumentsBrowserEntry entry;
        } places[] = {
            {"a file of a linked folder",
             DocumentsBrowserEntry::of(DocumentsBrowserItem(folderFile(file, u"image/png"_s, {}, path(u"Linked"_s))))},
            {"a local copy",
             DocumentsBrowserEntry::of(DocumentsBrowserItem(document(file, u"image/png"_s, "2026-12-01T10:00:00Z",
                                                                     bytes.size(), copy)))},
            {"a thumbnail the store sends", DocumentsBrowserEntry::of(DocumentsBrowserItem(sent))},
        };
        for (const auto& place : places) {
            SCOPED_TRACE(place.where);
            const DocumentsThumbnails::Request request =
                DocumentsThumbnails::requestFor(place.entry, path(u"thumbnails"_s), DocumentsThumbnails::kBox);
            // Without this check the test could pass for the wrong reason: a null image is also
            // what one would expect if no thumbnail had been asked for at all.
            ASSERT_NE(request.kind, DocumentsThumbnails::Kind::none);
            EXPECT_EXIT(runBounded(kHeadroomMegabytes, [&] { return DocumentsThumbnails::load(request, store).isNull(); }),
                        ::testing::ExitedWithCode(0), "");
        }
        EXPECT_EXIT(runBounded(kHeadroomMegabytes,
                               [&] {
                                   // The result is read on the line after `show`, with no waiting,
                                   // so the previewer's work has to run inline.
                                   const InlineAsyncScope inlineCalls;
                                   DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
                                   previewer.show(linked, file, DocumentsPreviewer::Origin::folderFile);
                                   // `other` is the card with name and size. The empty key shows
                                   // that no picture was kept beside it.
                                   return previewer.kind() == u"other" && previewer.imageKey().isEmpty();
                               }),
                    ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(DocumentsHostileImagesTest, ThePreviewWindowShowsAHostilePictureAsItsNameAndSizeWithoutAWarning)
{
    const InlineAsyncScope inlineCalls;
    // Declared before the loader and so destroyed after it: the window's property is a bare
    // pointer to this object.
    DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
    QmlLoader loader;
    loader.setInitialProperties({{u"previewer"_s, QVariant::fromValue<QObject*>(&previewer)}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadType(u"Yorvane.Documents"_s, u"DocumentsPreviewWindow"_s));
    ASSERT_NE(window, nullptr);
    window->resize(1280, 820);
    // One window and one previewer serve the whole list, so each file must also displace what the
    // one before it left on screen.
    for (const char* name : kHostile) {
        SCOPED_TRACE(name);
        const QString file = makeFile(QString::fromLatin1(name), fixture(name));
        previewer.show(file, QString::fromLatin1(name), DocumentsPreviewer::Origin::folderFile);
        settleWindow(*window);
        QQuickItem* fallback = findVisual(window->contentItem(), u"previewFallback"_s);
        QQuickItem* image = findVisual(window->contentItem(), u"previewImage"_s);
        ASSERT_NE(fallback, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(fallback->isVisible());
        EXPECT_FALSE(image->isVisible());
        EXPECT_FALSE(findVisibleText(fallback, QString::fromLatin1(name)).isEmpty());
        EXPECT_FALSE(findVisibleText(fallback, previewer.sizeLabel()).isEmpty());
    }
    // A picture the reader takes is shown from its provider.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The counterpart to the loop: the same window does show a picture, so the image item hidden
    // above was hidden because of the files and not because it never appears.
    const QString good = path(u"Harbour.png"_s);
    ASSERT_TRUE(picture.save(good));
    previewer.show(good, u"Harbour.png"_s, DocumentsPreviewer::Origin::folderFile);
    settleWindow(*window);
    QQuickItem* image = findVisual(window->contentItem(), u"previewImage"_s);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());
    // 1 is `Image.Ready` in Qt Quick. The item can become visible before its picture has loaded,
    // hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, 3000));
    // Closed before the check for warnings, so that one raised by closing counts as well.
    previewer.close();
    loader.expectClean();
}

// What a costly file ends in at each reader.
enum class Tile { picture, overLimit };
// Kept apart from `Tile` because the preview is a reader of its own, and a file might pass one and
// not the other.
enum class Preview { image, overLimitCard };

// `make` is a pointer to the builder and not its result, so the costly bytes are built only when
// `costlyFolder` writes them and not when the program starts.
struct Costly {
    const char* name;
    QByteArray (*make)();
    Tile tile;
    Preview preview;
    // Whether a workspace icon may be made of it.
    bool icon;
};

// The icon column does not follow from the tile column: the JPEG and the GIF are drawn as tiles
// but refused by the PNG processor, while the palette PNG passes both. A new row needs a name with
// a suffix that `mimeOf` knows.
const Costly kCostly[] = {
    {"pdf-form-fanout.pdf", &hostile::formFanoutPdf, Tile::overLimit, Preview::overLimitCard, false},
    {"pdf-content-bomb.pdf", &hostile::contentBombPdf, Tile::overLimit, Preview::overLimitCard, false},
    {"deep-16-bit.png", &hostile::deepPng, Tile::overLimit, Preview::overLimitCard, false},
    {"progressive.jpg", &hostile::progressiveJpeg, Tile::picture, Preview::image, false},
    {"claiming.gif", &hostile::claimingGif, Tile::picture, Preview::image, false},
    {"green-palette.png", &hostile::greenPalettePng, Tile::picture, Preview::image, true},
};

// The costly files, made once for the test program: the children of the death tests find them through the
// environment instead of making them again.
QString costlyFolder()
{
    static const char* const kVariable = "YORVANE_TEST_COSTLY_FILES";
    // Also taken by later calls in the same process, since the variable is set below. The `done`
    // file is written after the costly ones, so its presence means that the set is complete.
    if (const QString made = qEnvironmentVariable(kVariable); !made.isEmpty() && QFileInfo::exists(made + u"/done"_s))
        return made;
    // Static, so that the folder lasts until the program ends and not just until this call
    // returns. A child that finds the variable returns before this line, so it never owns the
    // folder and cannot remove it on exit.
    static QTemporaryDir folder;
    for (const Costly& costly : kCostly) {
        QFile file(folder.filePath(QString::fromLatin1(costly.name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(costly.make());
    }
    // Opened and dropped at once, which leaves an empty file. The costly files were closed at the
    // end of their turns in the loop, so their bytes are written out by now.
    QFile(folder.filePath(u"done"_s)).open(QIODevice::WriteOnly);
    // Only processes started after this inherit the variable, so the folder has to be asked for
    // before the first death test begins.
    qputenv(kVariable, folder.path().toUtf8());
    return folder.path();
}

QByteArray costlyBytes(const Costly& costly)
{
    QFile file(costlyFolder() + u'/' + QString::fromLatin1(costly.name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Goes by the suffix, and anything that is not pdf, jpg or gif counts as PNG.
QString mimeOf(const Costly& costly)
{
    const QString name = QString::fromLatin1(costly.name);
    return name.endsWith(u".pdf") ? u"application/pdf"_s
           : name.endsWith(u".jpg") ? u"image/jpeg"_s
           : name.endsWith(u".gif") ? u"image/gif"_s
                                    : u"image/png"_s;
}

TEST_F(DocumentsHostileImagesTest, ACostlyFileIsDrawnTwoAtOnceWithinBoundsOrSaysItNeedsMore)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Costly& costly : kCostly) {
        SCOPED_TRACE(costly.name);
        const QString name = QString::fromLatin1(costly.name);
        // Read ahead of the death test on purpose: in the parent this is what makes the files and
        // sets the variable for the child.
        const QByteArray bytes = costlyBytes(costly);
        const QString first = makeFile(u"Linked/"_s + name, bytes);
        makeFile(u"Linked/copy of "_s + name, bytes);
        // Two files with the same content under two names, so that the workers get separate
        // requests and neither is simply handed the other's.
        const DocumentsThumbnails::Request requests[] = {
            DocumentsThumbnails::requestFor(
                DocumentsBrowserEntry::of(DocumentsBrowserItem(folderFile(name, mimeOf(costly), {}, path(u"Linked"_s)))),
                path(u"thumbnails"_s), DocumentsThumbnails::kBox),
            DocumentsThumbnails::requestFor(DocumentsBrowserEntry::of(DocumentsBrowserItem(
                                                folderFile(u"copy of "_s + name, mimeOf(costly), {}, path(u"Linked"_s)))),
                                            path(u"thumbnails"_s), DocumentsThumbnails::kBox),
        };
        ASSERT_NE(requests[0].kind, DocumentsThumbnails::Kind::none);
        EXPECT_EXIT(runBounded(kHeadroomMegabytes,
                               [&] {
                                   // Two tiles and two icons at once, as two workers make them.
                                   DocumentsThumbnails::Picture tiles[2];
                                   // A slot stays false unless `preparedPNG` returns, so a refusal
                                   // needs no handling of its own.
                                   bool iconsTaken[2] = {false, false};
                                   // Each worker writes only to the slots of its own index, so the
                                   // arrays need no lock. No test macro is used here; what
                                   // happened goes back through the final bool.
                                   auto both = [&](int i) {
                                       tiles[i] = DocumentsThumbnails::loadPicture(requests[i], nullptr);
                                       // Only the processor's own refusal is expected. Another
                                       // kind of exception, such as one for memory running out,
                                       // would end the child and fail the test.
                                       try {
                                           EntityIconPNGProcessor::preparedPNG(bytes, qint64(5) * 1024 * 1024, 512, 512 * 1024);
                                           iconsTaken[i] = true;
                                       } catch (const EntityIconPreparationError&) {
                                       }
                                   };
                                   // Index 1 runs on the new thread while this one does index 0,
                                   // so that two decodes can be held at the same time.
                                   std::thread other(both, 1);
                                   both(0);
                                   // The slots may be read only after this, once the other worker
                                   // has finished writing.
                                   other.join();
                                   bool kept = true;
                                   for (int i = 0; i < 2; ++i) {
                                       const bool drawn = !tiles[i].image.isNull();
                                       // Three things must match the table. For `deep-16-bit.png`
                                       // no image is drawn, the limit flag is set and no icon is
                                       // taken; for `green-palette.png` it is the reverse. A tile
                                       // that is merely empty, without the flag, fails.
                                       kept = kept && drawn == (costly.tile == Tile::picture)
                                              && tiles[i].overLimit == (costly.tile == Tile::overLimit)
                                              && iconsTaken[i] == costly.icon;
                                   }
                                   // The preview, as its window drives it: a page that goes over a limit
                                   // turns the whole file into its card.
                                   const InlineAsyncScope inlineCalls;
                                   DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
                                   previewer.show(first, name, DocumentsPreviewer::Origin::folderFile);
                                   // The previewer opens a PDF as pages and learns that one is too
                                   // costly only when it is drawn. The test plays the window's
                                   // part: it draws the first page and passes the verdict on.
                                   if (previewer.kind() == u"pdf") {
                                       DocumentsPdfPage page;
                                       // The ratio is height over width. A page of 612 × 792 gives
                                       // about 1.294, so 880 wide becomes about 1139 high; with no
                                       // ratio at all the page is a square.
                                       page.setSize(QSizeF(880, 880 * previewer.pdfPageRatios().value(0, 1.0)));
                                       page.setPath(first);
                                       if (page.isOverLimit())
                                           previewer.pageOverLimit();
                                   }
                                   const bool shown = costly.preview == Preview::image
                                                          ? previewer.kind() == u"image" && !previewer.imageKey().isEmpty()
                                                          : previewer.kind() == u"other" && previewer.isOverLimit();
                                   // A drawing that went over a limit is not tried again at the next visit.
                                   const bool remembered = costly.tile == Tile::picture
                                                           || DocumentsThumbnails::prepare(requests[0], nullptr).picture.overLimit;
                                   // Everything is folded into one bool because the parent sees
                                   // only how the child ended. The last part matters for files
                                   // over the limit: `prepare`, asked again for the first request,
                                   // must already know the answer.
                                   return kept && shown && remembered;
                               }),
                    ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(DocumentsHostileImagesTest, TheNewProjectSheetMakesItsIconAndPreviewOfOneCheckedDecode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString green = makeFile(u"green.png"_s, hostile::greenPalettePng());
    // Fifteen bytes: the eight of a PNG signature, six letters and the literal's closing zero. It
    // starts like a PNG but has no chunk after the signature.
    const QString garbage = makeFile(u"garbage.png"_s, QByteArray("\x89PNG\r\n\x1a\n" "garbag", 15));
    const QString deep = makeFile(u"deep.png"_s, hostile::deepPng());
    EXPECT_EXIT(runBounded(kHeadroomMegabytes,
                           [&] {
                               const InlineAsyncScope inlineCalls;
                               bool kept = true;
                               // One file is no picture, the other is a valid PNG that costs too
                               // much, and both get the same message.
                               for (const QString& refused : {garbage, deep}) {
                                   // A new sheet for each file, so that neither an icon nor an
                                   // error carries over from the one before.
                                   NewProjectSheetModel sheet;
                                   sheet.setMode(u"local"_s);
                                   sheet.pickIcon(QUrl::fromLocalFile(refused), u"en"_s);
                                   kept = kept && !sheet.hasIcon() && sheet.iconError() == NewProjectSheetModel::notAPngText();
                               }
                               NewProjectSheetModel sheet;
                               sheet.setMode(u"local"_s);
                               sheet.pickIcon(QUrl::fromLocalFile(green), u"en"_s);
                               const QImage stored = QImage::fromData(sheet.iconData(), "PNG");
                               const QString preview = sheet.iconPreview();
                               // The preview is a data URL, and what follows its first comma is
                               // the PNG in base64. Without a comma `indexOf` gives -1, so the
                               // whole text would be decoded.
                               const QImage shown = QImage::fromData(
                                   QByteArray::fromBase64(preview.mid(preview.indexOf(u',') + 1).toLatin1()), "PNG");
                               // The single palette entry of `greenPalettePng`. The picture has
                               // one colour throughout, so scaling cannot change it and the middle
                               // pixel can be compared exactly.
                               const QColor expected(0, 0xc0, 0);
                               // Both results are decoded again here: the stored icon, brought
                               // down from 7000 pixels wide to at most `storedIconSide`, and the
                               // preview. Checking the colour catches a picture of the right size
                               // that is blank.
                               return kept && sheet.iconError().isEmpty() && !stored.isNull()
                                      && stored.width() <= NewProjectSheetModel::storedIconSide
                                      && stored.pixelColor(stored.width() / 2, stored.height() / 2) == expected
                                      && !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == expected;
                           }),
                ::testing::ExitedWithCode(0), "");
}

// What a person sees of each costly file: the tile's picture or its sentence, and the preview's picture or
// its card with the same sentence, with not a word from QML.
TEST_F(DocumentsHostileImagesTest, TheTileAndThePreviewWindowSayWhatNeedsMoreThanAPreviewMayTake)
{
    DocumentsBoardModel board(DocumentContext::personal(),
                              DocumentsBoardModel::Stores{std::make_shared<FakeDocumentStore>(),
                                                          std::make_shared<InMemoryFileManager>(), path(u"open"_s),
                                                          path(u"thumbnails"_s)});
    board.setAccountScope(u"someone@example.org"_s);
    // No inline scope in this test: tiles and previews do their work as they would in the app,
    // which is why the checks below wait for an outcome instead of reading it at once.
    DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
    QmlLoader previewLoader;
    previewLoader.setInitialProperties({{u"previewer"_s, QVariant::fromValue<QObject*>(&previewer)}});
    auto* window = qobject_cast<QQuickWindow*>(previewLoader.loadType(u"Yorvane.Documents"_s, u"DocumentsPreviewWindow"_s));
    ASSERT_NE(window, nullptr);
    window->resize(1280, 820);
    for (const Costly& costly : kCostly) {
        SCOPED_TRACE(costly.name);
        const QString name = QString::fromLatin1(costly.name);
        const QString file = makeFile(u"Linked/"_s + name, costlyBytes(costly));
        const bool pdf = name.endsWith(u".pdf");
        // Spelled out as a person reads it, so a change to the wording in the interface has to be
        // made here as well. The PDF sentence and the picture sentence differ in one word.
        const QString sentence = pdf ? u"This PDF needs more memory or time than a preview may take."_s
                                     : u"This picture needs more memory or time than a preview may take."_s;

        // A new loader for each file, unlike the preview window, which stays open for the whole
        // table. A QML warning from a tile is thus reported under the file that caused it.
        QmlLoader tileLoader;
        tileLoader.setInitialProperties(
            {{u"board"_s, QVariant::fromValue<QObject*>(&board)},
             {u"entry"_s, QVariant::fromValue(DocumentsBrowserEntry::of(DocumentsBrowserItem(
                              folderFile(name, mimeOf(costly), {}, path(u"Linked"_s)))))}});
        auto* tiles = qobject_cast<QQuickWindow*>(tileLoader.loadInline(R"(
import QtQuick
import Yorvane.Documents
Window {
    id: root
    required property var board
    required property var entry
    width: 400
    height: 280
    visible: true
    DocumentsPreviewTile { objectName: "tile"; width: 360; height: 240; board: root.board; entry: root.entry }
}
)"));
        ASSERT_NE(tiles, nullptr);
        auto* picture = qobject_cast<DocumentsThumbnail*>(findVisual(tiles->contentItem(), u"tilePicture"_s));
        ASSERT_NE(picture, nullptr);
        // Either ending stops the wait, so a wrong outcome fails at once in the next check instead
        // of after a minute.
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture->isReady() || picture->isOverLimit(); }, 60000));
        EXPECT_EQ(picture->isReady(), costly.tile == Tile::picture);
        settleWindow(*tiles);
        // Works in both directions: the sentence must be absent when the tile shows a picture and
        // present when the file went over the limit.
        EXPECT_EQ(findVisibleText(tiles->contentItem(), sentence).isEmpty(), costly.tile == Tile::picture);
        tileLoader.expectClean();

        previewer.show(file, name, DocumentsPreviewer::Origin::folderFile);
        QQuickItem* fallback = findVisual(window->contentItem(), u"previewFallback"_s);
        QQuickItem* image = findVisual(window->contentItem(), u"previewImage"_s);
        ASSERT_NE(fallback, nullptr);
        ASSERT_NE(image, nullptr);
        if (costly.preview == Preview::image) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return image->isVisible() && image->property("status").toInt() == 1; }, 60000));
        } else {
            // The card alone is not enough, since a damaged picture gets it too. The flag tells a
            // file that costs too much from one that cannot be read.
            ASSERT_TRUE(QTest::qWaitFor([&] { return fallback->isVisible() && previewer.isOverLimit(); }, 60000));
            settleWindow(*window);
            EXPECT_FALSE(findVisibleText(fallback, name).isEmpty());
            EXPECT_FALSE(findVisibleText(fallback, sentence).isEmpty());
            // No page stands for the file as though it were drawn.
            auto* pages = window->findChild<QQuickItem*>(u"pdfPages"_s);
            // Looked up as an object and not as a visible item, since it should exist and be
            // hidden. This runs for the 16-bit PNG too, so the page view must be there even when
            // the file is no PDF.
            ASSERT_NE(pages, nullptr);
            EXPECT_FALSE(pages->isVisible());
        }
    }
    previewer.close();
    // Covers the preview window's whole run, from the first file to its closing.
    previewLoader.expectClean();
}

} // namespace
} // namespace yorvane::test
