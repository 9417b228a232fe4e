// The preview window loads without a QML warning for every kind of file and renders in a light and a dark
// preset (pictures go to YORVANE_UI_RENDER_DIR when it is set); a PDF's pages are drawn, a broken one falls
// back to its name and size.

#include "documents_fixture.h"

#include "core/async.h"
#include "features/documents/documents_pdf.h"
#include "features/documents/documents_previewer.h"
#include "platform/in_memory_file_manager.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <functional>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Each test writes its files into the fixture's folder, hands them to a DocumentsPreviewer through
// show(), and checks the previewer's answers or the window that QmlLoader builds around it. The
// window gets the previewer as an initial property, so the previewer is declared before the loader
// and outlives it. Checks on drawn content work on pixels grabbed from the window, which is why
// the tests wait for the page sizes, the page item or the window before looking. The plugin
// imports link in the QML modules that the window's type is loaded from.
Q_IMPORT_QML_PLUGIN(Yorvane_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class DocumentsPreviewWindowTest : public DiskTest {
protected:
    // Writes a PDF of one page, since newPage() is not called. The painter is declared after the
    // writer and so is destroyed first, which ends the painting and completes the file before the
    // caller reads it.
    QString makePdf()
    {
        const QString file = path(u"Quarterly report.pdf"_s);
        QPdfWriter writer(file);
        QPainter painter(&writer);
        painter.setFont(QFont(u"Sans"_s, 24));
        // The title is centred in the top quarter of the page, and the pixel checks search that
        // same quarter. Moving it means changing their areas too.
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, u"Quarterly report"_s);
        return file;
    }
    QString makeImage()
    {
        const QString file = path(u"Harbour.png"_s);
        // A new QImage holds undefined pixels. The first fill covers them all, and the second then
        // paints rows 1800 to 2999 in another colour.
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(u"#2d6a8f"_s));
        painter.fillRect(QRect(0, 1800, 4000, 1200), QColor(u"#e0c068"_s));
        // The painter would otherwise stay active on the image until the function returns, after
        // the save.
        painter.end();
        EXPECT_TRUE(image.save(file));
        return file;
    }
};

// Dark pixels (the text) on white paper, in the part of the picture where the fixture wrote its title.
bool showsDarkInkOnPaper(const QImage& image, const QRect& area)
{
    int dark = 0;
    int white = 0;
    // Both bounds are inclusive, because QRect::bottom() is top plus height minus one. The area
    // has to lie inside the image; an empty area counts nothing, so the answer is false.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            dark += c.lightness() < 100 ? 1 : 0;
            white += c.lightness() > 245 ? 1 : 0;
        }
    }
    // Both conditions are needed: a blank page has no ink and a black one no paper. In an area of
    // 280 by 100 pixels, more than 14000 must be near white and at least 21 dark; the greys of
    // smoothed letters count as neither.
    return dark > 20 && white > area.width() * area.height() / 2;
}

TEST_F(DocumentsPreviewWindowTest, aPdfPageIsDrawnAtTheAskedSizeAndABrokenFileIsNoPdf)
{
    const QString pdf = makePdf();
    const QList<QSizeF> sizes = DocumentsPdf::pageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1);
    const QImage page = DocumentsPdf::renderPage(pdf, 0, QSize(400, 400));
    ASSERT_FALSE(page.isNull());
    // A portrait page fits the square by its height.
    EXPECT_EQ(page.height(), 400);
    EXPECT_LT(page.width(), 400);
    EXPECT_TRUE(showsDarkInkOnPaper(page, QRect(0, 0, page.width(), page.height() / 4)));
    // Page numbers start at 0, so 1 is already past the end of this document and gives a null
    // image.
    EXPECT_TRUE(DocumentsPdf::renderPage(pdf, 1, QSize(400, 400)).isNull());

    // The name and the first line are those of a PDF but no document follows, so neither may be
    // enough for the file to count as one.
    const QString broken = makeFile(u"Broken.pdf"_s, "%PDF-1.4\nnot really a document");
    EXPECT_TRUE(DocumentsPdf::pageSizes(broken).isEmpty());
    EXPECT_TRUE(DocumentsPdf::renderPage(broken, 0, QSize(400, 400)).isNull());
    DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
    // The previewer is read straight after show() below, with no wait in between, so its work has
    // to run inline here.
    InlineAsyncScope inlineCalls;
    previewer.show(broken, u"Broken.pdf"_s, DocumentsPreviewer::Origin::folderFile);
    EXPECT_EQ(previewer.kind(), u"other"_s);
    previewer.show(pdf, u"Quarterly report.pdf"_s, DocumentsPreviewer::Origin::folderFile);
    EXPECT_EQ(previewer.kind(), u"pdf"_s);
    ASSERT_EQ(previewer.pdfPageRatios().size(), 1);
    // The ratio is height over width, above 1 for a portrait page: 842 by 595 points would give
    // about 1.415.
    EXPECT_NEAR(previewer.pdfPageRatios().front(), sizes.front().height() / sizes.front().width(), 1e-6);
}

TEST_F(DocumentsPreviewWindowTest, theWindowShowsThePdfPageItself)
{
    const QString pdf = makePdf();
    DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
    previewer.show(pdf, u"Quarterly report.pdf"_s, DocumentsPreviewer::Origin::folderFile);
    QmlLoader loader;
    loader.setInitialProperties({{u"previewer"_s, QVariant::fromValue<QObject*>(&previewer)}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadType(u"Yorvane.Documents"_s, u"DocumentsPreviewWindow"_s));
    ASSERT_NE(window, nullptr);
    window->resize(1280, 820);
    // No inline scope is set in this test, so the page sizes may arrive later. The wait keeps the
    // event loop running until they do.
    ASSERT_TRUE(QTest::qWaitFor([&] { return previewer.pdfPageRatios().size() == 1; }, 5000));
    auto* pages = window->findChild<QQuickItem*>(u"pdfPages"_s);
    ASSERT_NE(pages, nullptr);
    // The list's delegates are items below it, not its QObject children.
    const std::function<DocumentsPdfPage*(QQuickItem*)> firstPage = [&](QQuickItem* item) -> DocumentsPdfPage* {
        // Searches depth first and returns the item itself if it is already a page. The lambda is
        // held in a std::function so that it can call itself by name.
        if (auto* page = qobject_cast<DocumentsPdfPage*>(item))
            return page;
        for (QQuickItem* child : item->childItems()) {
            if (DocumentsPdfPage* page = firstPage(child))
                return page;
        }
        return nullptr;
    };
    DocumentsPdfPage* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Looked up again on every poll, since the delegate may not exist yet at the first one.
        // The last result stays in shown for the checks after the wait.
        shown = firstPage(pages);
        return shown && shown->isReady();
    }, 5000));
    const QImage image = window->grabWindow();
    const QRectF page = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    // The title sits in the top quarter of the page.
    const QRect title = QRectF(page.x(), page.y(), page.width(), page.height() / 4).toAlignedRect()
                            .intersected(image.rect());
    EXPECT_TRUE(showsDarkInkOnPaper(image, title));
    loader.expectClean();
}

TEST_F(DocumentsPreviewWindowTest, everyKindOfFileLoadsCleanAndRendersInALightAndADarkPreset)
{
    const struct {
        const char* name;
        QString file;
        const char* kind;
    } files[] = {
        {"pdf", makePdf(), "pdf"},
        {"image", makeImage(), "image"},
        {"csv", makeFile(u"Budget.csv"_s, "Month,Rent,Food\nJanuary,900,320\nFebruary,900,298\n"), "table"},
        {"unknown", makeFile(u"archive.bin"_s, QByteArray(3000, '\x07')), "other"},
    };
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    DocumentsPreviewer previewer(std::make_shared<InMemoryFileManager>());
    InlineAsyncScope inlineCalls;
    // Two presets by four files make eight windows. Each has its own loader, so a QML warning is
    // reported for the case that caused it, while the previewer is shared.
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is set for the whole theme, not for one window, so the previous one is put
        // back after the files are through.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(f.name) + " in " + wireString(preset).toStdString());
            previewer.show(f.file, QFileInfo(f.file).fileName(), DocumentsPreviewer::Origin::folderFile);
            EXPECT_EQ(previewer.kind(), QString::fromLatin1(f.kind));
            QmlLoader loader;
            loader.setInitialProperties({{u"previewer"_s, QVariant::fromValue<QObject*>(&previewer)}});
            auto* window = qobject_cast<QQuickWindow*>(loader.loadType(u"Yorvane.Documents"_s,
                                                                       u"DocumentsPreviewWindow"_s));
            ASSERT_NE(window, nullptr);
            window->resize(1280, 820);
            // The previewer already had a file when this window was made, so it comes up visible
            // without a further call.
            EXPECT_TRUE(window->isVisible());
            // The image decodes off the GUI thread.
            QTest::qWait(QLatin1String(f.kind) == u"image" ? 1500 : 200);
            // This first picture is dropped: grabbing it forces a frame, the events it queued are
            // then handled, and the second grab is the one kept.
            window->grabWindow();
            QCoreApplication::processEvents();
            const QImage image = window->grabWindow();
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                image.save(dir + u"/preview-"_s + QLatin1String(f.name) + u'-' + wireString(preset) + u".png"_s);
            }
            loader.expectClean();
        }
        YTheme::setCurrentPreset(previous);
    }
    previewer.close();
}

// The window is made closed with the board and first shown with a file that may be opened elsewhere: its
// buttons sit beside the title on that very first showing, and a file no file manager showed offers its path.
TEST_F(DocumentsPreviewWindowTest, onItsFirstShowingTheButtonsSitBesideTheTitle)
{
    const QString file = makeFile(u"Quarterly report with a long title for the window.txt"_s, "Quarter\n");
    auto files = std::make_shared<InMemoryFileManager>();
    // Makes the reveal request fail, which is what brings up the notice with the path further
    // down.
    files->revealSucceeds = false;
    DocumentsPreviewer previewer(files);
    QmlLoader loader;
    loader.setInitialProperties({{u"previewer"_s, QVariant::fromValue<QObject*>(&previewer)}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadType(u"Yorvane.Documents"_s, u"DocumentsPreviewWindow"_s));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    window->resize(1280, 820);

    previewer.show(file, QFileInfo(file).fileName(), DocumentsPreviewer::Origin::storedCopy);
    ASSERT_TRUE(previewer.canOpenWithDefaultApplication());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isExposed(); }, 3000));
    settleWindow(*window);
    QQuickItem* root = window->contentItem();
    // The order is left to right as expected on screen. The loop below compares neighbours, and
    // row[1] is later clicked as the reveal button.
    const QList<QQuickItem*> row = {findVisual(root, u"previewTitle"_s), findVisual(root, u"reveal"_s),
                                    findVisual(root, u"openExternally"_s), findVisual(root, u"close"_s)};
    for (QQuickItem* it : row) {
        ASSERT_NE(it, nullptr);
        EXPECT_TRUE(it->isVisible()) << describeItem(*it).toStdString();
        EXPECT_GT(it->width(), 0) << describeItem(*it).toStdString();
    }
    for (qsizetype i = 1; i < row.size(); ++i) {
        // Compares the right edge of one item with the left edge of the next in scene coordinates,
        // as the items may have different parents. Half a pixel is allowed for fractional
        // positions.
        const double leftEnd = row[i - 1]->mapToScene(QPointF(row[i - 1]->width(), 0)).x();
        const double rightStart = row[i]->mapToScene(QPointF(0, 0)).x();
        EXPECT_LE(leftEnd, rightStart + 0.5) << describeItem(*row[i - 1]).toStdString() << " runs into "
                                             << describeItem(*row[i]).toStdString();
    }
    EXPECT_LE(row.back()->mapToScene(QPointF(row.back()->width(), 0)).x(), window->width());

    EXPECT_EQ(findVisual(root, u"unrevealedNotice"_s)->isVisible(), false);
    clickCentre(*window, *row[1]);
    // The file manager records the request even though it reports failure, so this proves that the
    // click reached it with the right file.
    ASSERT_EQ(files->revealed, QStringList{file});
    QQuickItem* notice = findVisual(root, u"unrevealedNotice"_s);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_FALSE(findVisibleText(notice, u"No file manager on this computer could show"_s).isEmpty());
    // Emptied first, so that text left from earlier cannot satisfy the check after the click.
    QGuiApplication::clipboard()->clear();
    clickCentre(*window, *findVisual(notice, u"copyPathButton"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), file);
    // Another file starts without the notice.
    previewer.show(makeFile(u"other.txt"_s), u"other.txt"_s, DocumentsPreviewer::Origin::storedCopy);
    settleWindow(*window);
    EXPECT_FALSE(notice->isVisible());
    previewer.close();
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
