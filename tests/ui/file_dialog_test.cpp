// The application's own file chooser, as a person meets it where no desktop chooser portal runs: in a real window
// at 1280×820, driven by mouse and keys, over a folder of the test's own.

#include "core/async.h"
#include "localization/app_localized_format.h"
#include "localization/localization_environment.h"
#include "support/accessibility_checks.h"
#include "support/colour_contrast.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "ui/file_chooser_model.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

enum Mode { OpenFile, OpenFiles, SaveFile, Folder };

constexpr qint64 kBigFile = 3'000'000'000;

class OwnFileDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"Calendars"_s));
        write(u"Calendars/home.ics"_s, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        write(u"<i>ital.txt"_s, "a name with markup");
        write(u"report.json"_s, "{}");
        write(u".hidden.json"_s, "{}");
        // Sparse: three gigabytes of size and none of disk.
        QFile big(dir.filePath(u"disk.img"_s));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kBigFile));
        big.close();

        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\n"
            "Window {\n width: 1280; height: 820; visible: true\n"
            " property int acceptedCount: 0\n property int rejectedCount: 0\n"
            " YButton { objectName: \"opener\"; text: \"Choose\"; onClicked: chooser.open() }\n"
            // The files chosen go to a C++ function that takes a list of addresses, as the openers' do.
            " FileChooserModel { id: sink; objectName: \"sink\" }\n"
            " YFileDialog { id: chooser; objectName: \"chooser\"; title: \"Choose a file\"\n"
            "  onAccepted: { acceptedCount++; if (fileMode === YFileDialog.OpenFiles) sink.choose(selectedFiles) }\n"
            "  onRejected: rejectedCount++ }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        person = std::make_unique<PersonWindow>(*window, &loader.engine());
        person->show(PersonWindow::compact);
        dialog = window->findChild<QObject*>(u"chooser"_s);
        ASSERT_NE(dialog, nullptr);
        localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
            qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
        ASSERT_NE(localization, nullptr);
    }

    void TearDown() override
    {
        if (localization)
            localization->setLanguageCode(u"en"_s);
        loader.expectClean();
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QUrl url(const QString& name = {}) const
    {
        return QUrl::fromLocalFile(name.isEmpty() ? dir.path() : dir.filePath(name));
    }

    // Opens the dialog from its button, as a person does, and waits for the folder's rows.
    void openFrom(int mode, const QUrl& folder, const QString& awaitedRow)
    {
        dialog->setProperty("fileMode", mode);
        dialog->setProperty("currentFolder", folder);
        ASSERT_TRUE(person->clickNamed(u"opener"_s));
        ASSERT_TRUE(person->waitForNamed(u"fileDialogList"_s));
        ASSERT_TRUE(person->waitForText(awaitedRow)) << "the folder's rows are listed";
    }

    int count(const char* name) const { return window->property(name).toInt(); }

    QTemporaryDir dir;
    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::unique_ptr<PersonWindow> person;
    QObject* dialog = nullptr;
    LocalizationEnvironment* localization = nullptr;
};

// A name is drawn as it stands, sizes past 2 GB read as what they are, and hidden files stay out of the list.
TEST_F(OwnFileDialog, ListsNamesAsTextWithTrueSizesAndNoHiddenFiles)
{
    openFrom(OpenFile, url(), u"disk.img"_s);
    QQuickItem* markup = person->withText(u"<i>ital.txt"_s);
    ASSERT_NE(markup, nullptr);
    EXPECT_EQ(markup->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(person->showsText(AppLocalizedFormat::byteCount(kBigFile)));
    EXPECT_EQ(AppLocalizedFormat::byteCount(kBigFile), u"3.0 GB"_s);
    EXPECT_FALSE(person->showsText(u".hidden.json"_s));
    EXPECT_TRUE(person->showsText(u"Calendars"_s)) << "folders are listed with the files";
}

// Return in the name field saves under the typed name with the default suffix; a name that is there asks before
// it is replaced, and Escape on that question keeps the dialog.
TEST_F(OwnFileDialog, ReturnInTheNameFieldSavesAndAsksBeforeReplacing)
{
    dialog->setProperty("defaultSuffix", u"json"_s);
    dialog->setProperty("selectedFile", url(u"tasks.json"_s));
    openFrom(SaveFile, url(), u"report.json"_s);
    QQuickItem* field = person->named(u"fileDialogNameField"_s);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), u"tasks.json"_s) << "the proposed name";
    EXPECT_TRUE(field->hasActiveFocus());

    QMetaObject::invokeMethod(field, "selectAll");
    person->type(u"report"_s);
    person->enter();
    ASSERT_TRUE(person->waitForNamed(u"fileDialogReplace"_s)) << "report.json is there: asked first";
    EXPECT_TRUE(person->showsText(u"“report.json” already exists. Do you want to replace it?"_s));
    person->escape();
    EXPECT_TRUE(person->waitForNamed(u"fileDialogReplace"_s, false));
    EXPECT_TRUE(dialog->property("visible").toBool()) << "Escape on the question leaves the dialog open";
    EXPECT_EQ(count("acceptedCount"), 0);

    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
    person->type(u"export"_s);
    person->enter();
    EXPECT_TRUE(person->waitForNamed(u"fileDialogList"_s, false)) << "Return saved";
    EXPECT_EQ(count("acceptedCount"), 1);
    EXPECT_EQ(dialog->property("selectedFile").toUrl(), url(u"export.json"_s));
}

// Gone into a folder with a double click, or there by a typed path, Open with nothing selected takes the
// folder shown.
TEST_F(OwnFileDialog, OpenInFolderModeTakesTheFolderShown)
{
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed path" : "double click");
        openFrom(Folder, url(), u"Calendars"_s);
        EXPECT_FALSE(person->showsText(u"report.json"_s)) << "a folder chooser lists folders only";
        if (typed) {
            // The field comes filled with the folder shown, selected: an absolute path typed replaces it.
            person->press(Qt::Key_L, Qt::ControlModifier);
            ASSERT_TRUE(person->waitForNamed(u"fileDialogPathField"_s));
            EXPECT_EQ(person->named(u"fileDialogPathField"_s)->property("text").toString(), dir.path() + u"/"_s);
            person->type(dir.filePath(u"Calendars"_s));
            person->enter();
            EXPECT_FALSE(person->showsText(u"Nothing is at this path."_s));
        } else {
            QQuickItem* row = person->withText(u"Calendars"_s, person->named(u"fileDialogList"_s));
            ASSERT_NE(row, nullptr);
            const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("currentFolder").toUrl() == url(u"Calendars"_s); }));
        ASSERT_TRUE(person->clickNamed(u"fileDialogAccept"_s));
        EXPECT_TRUE(person->waitForNamed(u"fileDialogList"_s, false)) << "Open did nothing";
        EXPECT_EQ(dialog->property("selectedFolder").toUrl(), url(u"Calendars"_s));
    }
    EXPECT_EQ(count("acceptedCount"), 2);
}

// Several files, gathered by Ctrl and a click, reach the opener's function as the list of addresses it takes;
// one file by a double click reaches it too.
TEST_F(OwnFileDialog, SeveralFilesReachAFunctionThatTakesAListOfAddresses)
{
    write(u"work.ics"_s, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    write(u"home.ics"_s, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    QObject* sink = window->findChild<QObject*>(u"sink"_s);
    ASSERT_NE(sink, nullptr);
    openFrom(OpenFiles, url(), u"work.ics"_s);
    QQuickItem* list = person->named(u"fileDialogList"_s);
    ASSERT_TRUE(person->clickText(u"home.ics"_s, list));
    QQuickItem* work = person->withText(u"work.ics"_s, list);
    ASSERT_NE(work, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::ControlModifier,
                      work->mapToScene(QPointF(work->width() / 2, work->height() / 2)).toPoint());
    ASSERT_TRUE(person->clickNamed(u"fileDialogAccept"_s));
    EXPECT_TRUE(person->waitForNamed(u"fileDialogList"_s, false));
    EXPECT_EQ(count("acceptedCount"), 1);
    EXPECT_EQ(sink->property("chosenFile").toUrl().isEmpty(), false) << "the function got the list";
    EXPECT_EQ(qvariant_cast<QList<QUrl>>(sink->property("chosenFiles")), (QList<QUrl>{url(u"home.ics"_s), url(u"work.ics"_s)}));

    openFrom(OpenFiles, url(), u"work.ics"_s);
    QQuickItem* row = person->withText(u"work.ics"_s, person->named(u"fileDialogList"_s));
    ASSERT_NE(row, nullptr);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    EXPECT_TRUE(person->waitForNamed(u"fileDialogList"_s, false)) << "a double click opens the file";
    EXPECT_EQ(qvariant_cast<QList<QUrl>>(sink->property("chosenFiles")), QList<QUrl>{url(u"work.ics"_s)});
    EXPECT_TRUE(loader.warnings().isEmpty()) << loader.warnings().join(u'\n').toStdString();
}

// Choosing a folder lists folders only: inside a folder that holds files and no folder, it never calls it empty.
TEST_F(OwnFileDialog, AFolderWithFilesAndNoFoldersIsNotCalledEmpty)
{
    openFrom(Folder, url(u"Calendars"_s), u"Calendars"_s);
    ASSERT_TRUE(person->waitForNamed(u"fileDialogEmpty"_s));
    EXPECT_EQ(person->named(u"fileDialogEmpty"_s)->property("text").toString(), u"No folders in this folder."_s);
    EXPECT_FALSE(person->showsText(u"This folder is empty."_s));
    person->escape();
    QDir(dir.path()).mkpath(u"Nothing"_s);
    openFrom(OpenFile, url(u"Nothing"_s), u"Nothing"_s);
    EXPECT_TRUE(person->waitForText(u"This folder is empty."_s)) << "an empty folder is empty";
}

// A name holding a line break or a tab is drawn on one line, in the rows and in the path bar; the whole name is
// the row's accessible name and its tooltip.
TEST_F(OwnFileDialog, NamesWithBreaksAndTabsAreDrawnOnOneLine)
{
    const QString broken = u"new\nline <b>bold.txt"_s;
    const QString tabbed = u"tab\tname.txt"_s;
    const QString folder = u"two\nlines"_s;
    write(broken, "x");
    write(tabbed, "x");
    ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    openFrom(OpenFile, url(), u"report.json"_s);
    for (const QString& name : {broken, tabbed, folder}) {
        SCOPED_TRACE(name.toStdString());
        QString line = name;
        line.replace(u'\n', u' ').replace(u'\t', u' ');
        QQuickItem* text = person->withText(line, person->named(u"fileDialogList"_s));
        ASSERT_NE(text, nullptr) << "drawn on one line";
        EXPECT_EQ(text->property("lineCount").toInt(), 1);
        EXPECT_EQ(text->property("textFormat").toInt(), int(Qt::PlainText));
        QQuickItem* row = text->parentItem();
        while (row && !row->property("isFolder").isValid())
            row = row->parentItem();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->property("name").toString(), name) << "the whole name stays with the row";
        enableAccessibility();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << "the accessible name is the whole name";
        QObject* tip = nullptr;
        for (QObject* child : text->children()) {
            if (child->property("shown").isValid() && child->property("text").toString() == name)
                tip = child;
        }
        ASSERT_NE(tip, nullptr) << "the whole name is in the row's tip";
        QTest::mouseMove(window, text->mapToScene(QPointF(text->width() / 4, text->height() / 2)).toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("shown").toBool(); }, 2000)) << "hovered, it shows";
    }
    // Into the folder: its step in the path bar is one line too.
    QQuickItem* row = person->withText(u"two lines"_s, person->named(u"fileDialogList"_s));
    ASSERT_NE(row, nullptr);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("currentFolder").toUrl() == url(folder); }));
    QQuickItem* step = person->withText(u"two lines"_s, person->named(u"fileDialogSteps"_s));
    ASSERT_NE(step, nullptr) << "the path bar draws the folder on one line";
    EXPECT_EQ(step->property("lineCount").toInt(), 1);
}

// The dialog's own texts come in the person's language.
TEST_F(OwnFileDialog, SpeaksThePersonsLanguage)
{
    localization->setLanguageCode(u"de"_s);
    QDir(dir.path()).mkpath(u"Leer"_s);
    dialog->setProperty("selectedFile", url(u"Leer/notiz.md"_s));
    openFrom(SaveFile, url(u"Leer"_s), u"Leer"_s);
    for (const QString& text : {u"Abbrechen"_s, u"Speichern"_s, u"Dieser Ordner ist leer."_s})
        EXPECT_TRUE(person->showsText(text)) << text.toStdString();
    EXPECT_FALSE(person->showsText(u"Cancel"_s));
    if (const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !renders.isEmpty())
        window->grabWindow().save(renders + u"/own-file-dialog-save-de.png"_s);
    person->escape();
    openFrom(OpenFile, url(), u"report.json"_s);
    EXPECT_TRUE(person->showsText(u"Öffnen"_s));
}

// In a dark preset the path bar is dark with light text: the folders' names read on it.
TEST_F(OwnFileDialog, ThePathBarReadsInADarkPreset)
{
    for (ThemePreset preset : {ThemePreset::yorvaneDarkGlassy, ThemePreset::midnight, ThemePreset::lightCalm}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        ScopedPreset scoped(preset);
        openFrom(OpenFile, url(u"Calendars"_s), u"home.ics"_s);
        QQuickItem* steps = person->named(u"fileDialogSteps"_s);
        ASSERT_NE(steps, nullptr);
        // A point of the bar right of its last step, where nothing is drawn on it.
        const QImage image = window->grabWindow();
        if (const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !renders.isEmpty())
            image.save(renders + u"/own-file-dialog-"_s + wireString(preset) + u".png"_s);
        const QPointF free = steps->mapToScene(QPointF(steps->width() - 3, steps->height() / 2));
        const QColor bar = image.pixelColor(free.toPoint());
        QQuickItem* step = person->withText(QDir(dir.path()).dirName(), steps);
        ASSERT_NE(step, nullptr);
        const QColor ink = step->property("color").value<QColor>();
        QColor shown = ink;
        // The text's colour as it lies on the bar.
        const double a = ink.alphaF();
        shown.setRgbF(ink.redF() * a + bar.redF() * (1 - a), ink.greenF() * a + bar.greenF() * (1 - a),
                      ink.blueF() * a + bar.blueF() * (1 - a));
        EXPECT_GE(contrast(shown, bar), 4.5) << bar.name().toStdString() << " under " << shown.name().toStdString();
        person->escape();
        ASSERT_TRUE(person->waitForNamed(u"fileDialogList"_s, false));
    }
}

// Escape closes the dialog as cancelled and gives the keyboard back to the button that opened it.
TEST_F(OwnFileDialog, EscapeCancelsAndGivesTheKeyboardBack)
{
    QQuickItem* opener = person->named(u"opener"_s);
    ASSERT_NE(opener, nullptr);
    opener->forceActiveFocus(Qt::TabFocusReason);
    openFrom(OpenFile, url(), u"report.json"_s);
    EXPECT_FALSE(opener->hasActiveFocus());
    person->escape();
    EXPECT_TRUE(person->waitForNamed(u"fileDialogList"_s, false));
    EXPECT_EQ(count("rejectedCount"), 1);
    EXPECT_EQ(count("acceptedCount"), 0);
    EXPECT_TRUE(opener->hasActiveFocus()) << "the keyboard is back on the opener";
}

// What each way of choosing gives, folder listings read at once.
class FileChooserChoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"Exports"_s));
        for (const QString& name : {u"a.csv"_s, u"b.csv"_s, u"notes.txt"_s}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QUrl url(const QString& name) const { return QUrl::fromLocalFile(dir.filePath(name)); }

    // A chooser in that mode over the test's folder, its rows read.
    void show(FileChooserModel& model, FileChooserModel::Mode mode)
    {
        model.setMode(mode);
        model.setFolder(QUrl::fromLocalFile(dir.path()));
    }

    int row(const FileChooserModel& model, const QString& name) const
    {
        for (int i = 0; i < model.rowCount(); ++i) {
            if (model.data(model.index(i), FileChooserModel::NameRole).toString() == name)
                return i;
        }
        return -1;
    }

    InlineAsyncScope inlineAsync;
    QTemporaryDir dir;
};

// Ctrl and a click gathers files to open together, the current one with them; a plain click starts again.
TEST_F(FileChooserChoices, SeveralFilesAreOpenedTogether)
{
    FileChooserModel model;
    show(model, FileChooserModel::OpenFiles);
    QSignalSpy chosen(&model, &FileChooserModel::chosen);
    model.select(row(model, u"a.csv"_s), false);
    model.select(row(model, u"b.csv"_s), true);
    model.select(row(model, u"Exports"_s), true);
    model.accept({});
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(model.chosenFiles(), (QList<QUrl>{url(u"a.csv"_s), url(u"b.csv"_s)})) << "a folder is not a file to open";

    model.select(row(model, u"notes.txt"_s), false);
    model.accept({});
    EXPECT_EQ(model.chosenFiles(), QList<QUrl>{url(u"notes.txt"_s)});
}

// A typed name or path: the default suffix added, a folder gone into, a folder that is not there told.
TEST_F(FileChooserChoices, ATypedNameIsSavedWhereItSays)
{
    const struct {
        const char* typed;
        const char* chosen; // empty: nothing chosen
        const char* folderAfter;
        bool missing;
    } rows[] = {
        {"report", "report.json", "", false},
        {"report.csv", "report.csv", "", false},
        {"Exports/march", "Exports/march.json", "", false},
        {"Exports", "", "Exports", false},
        {"Nowhere/march", "", "", true},
        {"   ", "", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        FileChooserModel model;
        model.setProperty("defaultSuffix", u"json"_s);
        show(model, FileChooserModel::SaveFile);
        QSignalSpy chosen(&model, &FileChooserModel::chosen);
        model.accept(QString::fromUtf8(row.typed));
        EXPECT_EQ(chosen.size(), *row.chosen ? 1 : 0);
        if (*row.chosen) {
            EXPECT_EQ(model.chosenFile(), url(QString::fromUtf8(row.chosen)));
        }
        const QString folderAfter = QString::fromUtf8(row.folderAfter);
        EXPECT_EQ(model.folder(), folderAfter.isEmpty() ? QUrl::fromLocalFile(dir.path()) : url(folderAfter));
        EXPECT_EQ(model.pathMissing(), row.missing);
    }
}

// The filter chosen lists its files and every folder; "~" is the home folder.
TEST_F(FileChooserChoices, FiltersAndTypedPaths)
{
    FileChooserModel model;
    model.setNameFilters({u"CSV files (*.csv)"_s, u"Text files (*.txt)"_s});
    show(model, FileChooserModel::OpenFile);
    EXPECT_NE(row(model, u"a.csv"_s), -1);
    EXPECT_EQ(row(model, u"notes.txt"_s), -1);
    model.setFilterIndex(1);
    EXPECT_EQ(row(model, u"a.csv"_s), -1);
    EXPECT_NE(row(model, u"notes.txt"_s), -1);
    EXPECT_NE(row(model, u"Exports"_s), -1);

    EXPECT_EQ(model.resolve(u"~/Documents"_s), QUrl::fromLocalFile(QDir::homePath() + u"/Documents"_s));
    EXPECT_EQ(model.resolve(u"Exports/../a.csv"_s), url(u"a.csv"_s));
    EXPECT_FALSE(model.takeTypedPath(u"gone.csv"_s));
    EXPECT_TRUE(model.pathMissing());
    EXPECT_TRUE(model.takeTypedPath(dir.filePath(u"Exports"_s)));
    EXPECT_EQ(model.folder(), url(u"Exports"_s));
    EXPECT_FALSE(model.pathMissing());
}

} // namespace
} // namespace yorvane::test
