// The preview window loads without a QML warning for every kind of file and renders in a light and a dark
// preset (pictures go to YORVANE_UI_RENDER_DIR when it is set).

#include "documents_fixture.h"

#include "core/async.h"
#include "features/documents/documents_previewer.h"
#include "platform/in_memory_file_manager.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Yorvane_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class DocumentsPreviewWindowTest : public DiskTest {
protected:
    QString makePdf()
    {
        const QString file = path(u"Quarterly report.pdf"_s);
        QPdfWriter writer(file);
        QPainter painter(&writer);
        painter.setFont(QFont(u"Sans"_s, 24));
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, u"Quarterly report"_s);
        return file;
    }
    QString makeImage()
    {
        const QString file = path(u"Harbour.png"_s);
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(u"#2d6a8f"_s));
        painter.fillRect(QRect(0, 1800, 4000, 1200), QColor(u"#e0c068"_s));
        painter.end();
        EXPECT_TRUE(image.save(file));
        return file;
    }
};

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
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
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
            EXPECT_TRUE(window->isVisible());
            // The image decodes off the GUI thread.
            QTest::qWait(QLatin1String(f.kind) == u"image" ? 1500 : 200);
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

} // namespace
} // namespace yorvane::test
