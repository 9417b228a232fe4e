// Every file and folder dialog of the application really opens and closes in the window, as the application's
// own chooser where no desktop chooser portal runs: a dialog that fails to load or to list its folder fails
// here, not in a person's hands. Each opens in the person's Documents folder (else home), never in the folder the program was
// started from. Pictures of the open dialogs go to YORVANE_UI_RENDER_DIR when it is set.

#include "app/qml_plugins.h"
#include "features/kit/dialog_folders.h"
#include "support/file_dialogs.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <vector>

namespace yorvane::test {
namespace {

// How the view opens one of its dialogs: a function of the view, or of the dialog itself.
struct Opening {
    const char* dialog; // the dialog's objectName
    bool onView;
    const char* method;
};

struct DialogCase {
    const char* file; // the QML file declaring the dialogs, from the source folder
    const char* host; // shows the file's view with the id `view`
    const char* prepare; // a function of the view called first (a sheet opens before its dialog), or null
    std::vector<Opening> openings;
};

const DialogCase kCases[] = {
    {"src/features/tasks/qml/TaskCsvFileDialogs.qml", "TaskCsvFileDialogs { id: view }", nullptr,
     {{"taskCsvImportDialog", true, "chooseImportFile"}, {"taskCsvExportDialog", true, "chooseExportFile"}}},
    {"src/features/projects/qml/NewProjectSheet.qml", "NewProjectSheet { id: view }", "open",
     {{"projectIconPicker", false, "open"}}},
    {"src/features/projects/qml/ProjectDetailView.qml",
     "ProjectsListModel { id: projects }\nProjectDetailView { id: view; anchors.fill: parent; listModel: projects }",
     nullptr, {{"projectJsonExportDialog", false, "openFor"}}},
    {"src/features/projects/qml/ProjectSettingsIconActionRow.qml", "ProjectSettingsIconActionRow { id: view }", nullptr,
     {{"iconFileDialog", false, "open"}}},
    {"src/features/workspace/qml/EntityIconEditor.qml", "EntityIconEditor { id: view; name: \"Studio\" }", nullptr,
     {{"pngDialog", false, "open"}}},
    {"src/features/notes/qml/ProjectNotesBoardView.qml",
     "ProjectNotesBoardView { id: view; anchors.fill: parent; store: noStore; projectId: \"\" }", nullptr,
     {{"markdownExportDialog", false, "open"}}},
    {"src/features/personal/qml/PersonalNoteEditorPane.qml",
     "PersonalNotesBoardModel { id: notes }\nPersonalNoteEditorPane { id: view; anchors.fill: parent; model: notes }",
     nullptr, {{"personalMarkdownExportDialog", false, "open"}}},
    {"src/features/finance/qml/FinanceBoardView.qml",
     "FinanceBoardView { id: view; anchors.fill: parent; store: noStore }", nullptr,
     {{"financeJsonExportDialog", false, "open"}, {"financeCsvImportDialog", false, "open"}}},
    {"src/features/documents/qml/DocumentsBoardView.qml",
     "DocumentsBoardView { id: view; anchors.fill: parent; store: noStore }", nullptr,
     {{"uploadDialog", false, "open"}, {"folderDialog", false, "open"}}},
    {"src/features/vault/qml/VaultBoardView.qml",
     "VaultBoardView { id: view; anchors.fill: parent; store: noStore; projectId: \"\" }", nullptr,
     {{"vaultDomainImportDialog", false, "open"}}},
    {"src/features/calendar/qml/CalendarIntegrationsPage.qml",
     "CalendarIntegrationsPage { id: view; anchors.fill: parent }", nullptr,
     {{"calendarFileDialog", true, "chooseFiles"}, {"calendarFolderDialog", true, "chooseFolder"}}},
};

// The QML files of the source tree that declare a file or folder dialog.
QSet<QString> filesDeclaringDialogs(const QString& sourceDir)
{
    static const QRegularExpression declaration(QStringLiteral(R"(^\s*YFileDialog\s*\{)"),
                                                QRegularExpression::MultilineOption);
    QSet<QString> out;
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && declaration.match(QString::fromUtf8(file.readAll())).hasMatch())
            out.insert(QDir(sourceDir).relativeFilePath(file.fileName()));
    }
    return out;
}

QObject* named(const QList<QObject*>& dialogs, const char* name)
{
    for (QObject* dialog : dialogs) {
        if (dialog->objectName() == QLatin1String(name))
            return dialog;
    }
    return nullptr;
}

// A home of the test's own, with or without a Documents folder, for as long as it lives; without a
// user-dirs file, so that the Documents folder is the one under that home.
class OwnHome {
public:
    explicit OwnHome(bool withDocuments)
        : savedHome_(qgetenv("HOME"))
        , savedConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", dir_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral(".config")).toUtf8());
        if (withDocuments)
            QDir(dir_.path()).mkdir(QStringLiteral("Documents"));
    }
    ~OwnHome()
    {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

    QString path(const QString& relative = {}) const { return relative.isEmpty() ? dir_.path() : dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};

class FileDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

TEST_F(FileDialogs, StartInTheDocumentsFolderElseHome)
{
    {
        OwnHome home(true);
        EXPECT_EQ(dialogStartFolder(), QUrl::fromLocalFile(home.path(QStringLiteral("Documents"))));
    }
    {
        OwnHome home(false);
        EXPECT_EQ(dialogStartFolder(), QUrl::fromLocalFile(home.path())) << "no Documents folder: home";
    }
}

TEST_F(FileDialogs, EveryDialogFileIsCoveredHere)
{
    const QString sourceDir = qEnvironmentVariable("YORVANE_SOURCE_DIR");
    ASSERT_FALSE(sourceDir.isEmpty());
    QSet<QString> covered;
    for (const DialogCase& c : kCases)
        covered.insert(QString::fromLatin1(c.file));
    EXPECT_EQ(filesDeclaringDialogs(sourceDir), covered) << "a file with a dialog needs its case below";
}

TEST_F(FileDialogs, EachDialogOpensInTheWindowAndClosesWithoutAWarning)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    OwnHome home(true);
    const QUrl documents = QUrl::fromLocalFile(home.path(QStringLiteral("Documents")));
    QSet<QString> opened;
    for (const DialogCase& c : kCases) {
        for (const Opening& opening : c.openings)
            opened.insert(QString::fromLatin1(opening.dialog));
    }
    for (const DialogCase& c : kCases) {
        SCOPED_TRACE(c.file);
        QmlLoader loader;
        // In a window from the start, as the application's views are: a dialog finds its window when it is made.
        const QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.Kit\nimport Yorvane.Tasks\nimport Yorvane.Projects\nimport Yorvane.Notes\nimport Yorvane.Personal\nimport Yorvane.Finance\nimport Yorvane.Documents\nimport Yorvane.Workspace\nimport Yorvane.Vault\nimport Yorvane.Calendar\n"
                                          "Window {\n width: 1280; height: 820; visible: true\n"
                                          " property QtObject shown: view\n property dataStoreHandle noStore\n")
                               + c.host + "\n}\n";
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(qml));
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        auto* view = window->property("shown").value<QObject*>();
        ASSERT_NE(view, nullptr);
        QCoreApplication::processEvents();
        if (c.prepare) {
            ASSERT_TRUE(QMetaObject::invokeMethod(view, c.prepare));
        }

        // A view may show another file's view with its dialogs (the project shows its task board); those
        // are that file's case. Every dialog has a case that opens it.
        const QList<QObject*> dialogs = file_dialogs::declaredIn(view);
        for (QObject* dialog : dialogs)
            EXPECT_TRUE(opened.contains(dialog->objectName())) << dialog->objectName().toStdString();
        for (const Opening& opening : c.openings) {
            SCOPED_TRACE(opening.dialog);
            QObject* dialog = named(dialogs, opening.dialog);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QMetaObject::invokeMethod(opening.onView ? view : dialog, opening.method));
            EXPECT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 2000))
                << "the dialog shows its list of files";
            EXPECT_TRUE(dialog->property("visible").toBool());
            EXPECT_EQ(dialog->property("currentFolder").toUrl().toString(), documents.toString()) << "it opens in the Documents folder";
            if (QQuickItem* list = file_dialogs::shownList(window)) {
                const auto* folders = list->property("model").value<QObject*>();
                ASSERT_NE(folders, nullptr);
                EXPECT_EQ(folders->property("folder").toUrl().toString(), documents.toString()) << "and lists what is there";
            }
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                window->grabWindow().save(dir + QStringLiteral("/file-dialog-") + QLatin1String(opening.dialog)
                                         + QStringLiteral(".png"));
            }
            ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "close"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) == nullptr; }, 2000));
            EXPECT_FALSE(dialog->property("visible").toBool());
        }
        loader.expectClean();
    }
}

// Gone into a folder that holds calendars and no folders (or with its path typed), Open takes that folder: a
// person need not go back to its parent to select it.
TEST_F(FileDialogs, TheCalendarFolderDialogsOpenTakesTheFolderShown)
{
    OwnHome home(true);
    const QString calendars = home.path(QStringLiteral("Documents/Calendars"));
    ASSERT_TRUE(QDir().mkpath(calendars));
    QFile file(calendars + QStringLiteral("/home.ics"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n");
    file.close();

    QmlLoader loader;
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Calendar\n"
        "Window {\n width: 1280; height: 820; visible: true\n property QtObject shown: view\n"
        " CalendarIntegrationsPage { id: view; anchors.fill: parent }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    auto* view = window->property("shown").value<QObject*>();
    QObject* dialog = named(file_dialogs::declaredIn(view), "calendarFolderDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(view, "chooseFolder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 2000));

    // Into the folder as a person goes: a double click on its row in the Documents folder.
    const QUrl folder = QUrl::fromLocalFile(calendars);
    QQuickItem* row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        row = findVisual(window->contentItem(), QStringLiteral("fileDialogRow0"));
        return row && row->isVisible();
    }, 2000));
    const QPoint rowCentre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, rowCentre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("currentFolder").toUrl() == folder; }, 2000));
    auto* button = findVisual(window->contentItem(), QStringLiteral("fileDialogAccept"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 2000)) << "Open did nothing";
    EXPECT_EQ(dialog->property("selectedFolder").toUrl(), folder);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
