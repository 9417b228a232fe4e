// Every file and folder dialog of the application really opens and closes in the window, as the application's
// own chooser where no desktop chooser portal runs: a dialog that fails to load or to list its folder fails
// here, not in a person's hands. Each opens in the person's Documents folder (else home), never in the folder the program was
// started from. Pictures of the open dialogs go to YORVANE_UI_RENDER_DIR when it is set.

#include "app/qml_plugins.h"
#include "features/kit/dialog_folders.h"
#include "features/calendar/calendar_services.h"
#include "features/workspace/fake_icon_actions.h"
#include "platform/ical_calendar_reader.h"
#include "platform/in_memory_user_defaults.h"
#include "store/local/local_project_data_store.h"
#include "store/data_store_handle.h"
#include "support/file_dialogs.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QDirIterator>
#include <QFile>
#include <QQmlContext>
#include <QQmlExpression>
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
     "ProjectNotesBoardView { id: view; anchors.fill: parent; store: realStore; projectId: \"\" }", nullptr,
     {{"markdownExportDialog", false, "open"}}},
    {"src/features/personal/qml/PersonalNoteEditorPane.qml",
     "PersonalNotesBoardModel { id: notes }\nPersonalNoteEditorPane { id: view; anchors.fill: parent; model: notes }",
     nullptr, {{"personalMarkdownExportDialog", false, "open"}}},
    {"src/features/finance/qml/FinanceBoardView.qml",
     "FinanceBoardView { id: view; anchors.fill: parent; store: realStore }", nullptr,
     {{"financeJsonExportDialog", false, "open"}, {"financeCsvImportDialog", false, "open"}}},
    {"src/features/documents/qml/DocumentsBoardView.qml",
     "DocumentsBoardView { id: view; anchors.fill: parent; store: realStore }", nullptr,
     {{"uploadDialog", false, "open"}, {"folderDialog", false, "open"}}},
    {"src/features/vault/qml/VaultBoardView.qml",
     "VaultBoardView { id: view; anchors.fill: parent; store: realStore; projectId: \"\" }", nullptr,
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
                                          " property QtObject shown: view\n property dataStoreHandle realStore\n property string pid\n")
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

// How a person answers the dialog.
enum class Pick {
    doubleClick, // a double click on the file
    clickThenOpen, // a click on the file, then Open
    severalThenOpen, // a click on the first, Ctrl and a click on the others, then Open
    typedPath, // Ctrl+L, the file's absolute path typed over the one filled in, then Return
    folderFromInside, // a double click into the folder, then Open with nothing selected
    saveTyped, // a name typed over the proposed one, then Save
};

// A choice made in one dialog, and what it must change for the view that asked.
struct ChoiceCase {
    const char* name;
    const char* file; // the case of kCases whose view holds the dialog
    const char* dialog;
    const char* prepare; // a QML statement run on the window before the dialog opens (view: the view), or null
    const char* open; // a QML statement that opens the dialog
    Pick pick;
    QStringList picked; // names in the Documents folder (for saveTyped, the name typed without its suffix)
    // What shows that the view took the choice: a QML expression over the window that becomes true, and a
    // file that must then be in the Documents folder (a save), or neither when `stored` says it.
    const char* shows;
    const char* written;
    const char* stored; // "tasks", "records", "documents", "folders": the store holds one for the project
};

const ChoiceCase kChoices[] = {
    {"task CSV import", "src/features/tasks/qml/TaskCsvFileDialogs.qml", "taskCsvImportDialog", nullptr,
     "view.chooseImportFile()", Pick::typedPath, {"tasks.csv"}, nullptr, nullptr, "tasks"},
    {"task CSV export", "src/features/tasks/qml/TaskCsvFileDialogs.qml", "taskCsvExportDialog", nullptr,
     "view.chooseExportFile()", Pick::saveTyped, {"board"}, nullptr, "board.csv", nullptr},
    {"new project icon", "src/features/projects/qml/NewProjectSheet.qml", "projectIconPicker", "view.open()",
     "dialog.open()", Pick::doubleClick, {"icon.png"}, "view.sheet && view.sheet.hasIcon", nullptr, nullptr},
    {"project JSON export", "src/features/projects/qml/ProjectDetailView.qml", "projectJsonExportDialog", nullptr,
     "dialog.openFor()", Pick::saveTyped, {"project"}, nullptr, "project.json", nullptr},
    {"project settings icon", "src/features/projects/qml/ProjectSettingsIconActionRow.qml", "iconFileDialog", nullptr,
     "dialog.open()", Pick::clickThenOpen, {"icon.png"}, "view.model.hasSelection", nullptr, nullptr},
    {"workspace icon", "src/features/workspace/qml/EntityIconEditor.qml", "pngDialog", nullptr, "dialog.open()",
     Pick::typedPath, {"icon.png"}, "view.editor.hasUploadedIcon", nullptr, nullptr},
    {"project note Markdown", "src/features/notes/qml/ProjectNotesBoardView.qml", "markdownExportDialog", nullptr,
     "view.exportNote(noteId)", Pick::saveTyped, {"note"}, nullptr, "note.md", nullptr},
    {"personal note Markdown", "src/features/personal/qml/PersonalNoteEditorPane.qml", "personalMarkdownExportDialog",
     nullptr, "dialog.open()", Pick::saveTyped, {"personal"}, nullptr, "personal.md", nullptr},
    {"finance JSON export", "src/features/finance/qml/FinanceBoardView.qml", "financeJsonExportDialog", nullptr,
     "view.startExport()", Pick::saveTyped, {"finance"}, nullptr, "finance.json", nullptr},
    {"finance CSV import", "src/features/finance/qml/FinanceBoardView.qml", "financeCsvImportDialog", nullptr,
     "view.startImport(\"records\")", Pick::doubleClick, {"records.csv"}, nullptr, nullptr, "records"},
    {"document upload", "src/features/documents/qml/DocumentsBoardView.qml", "uploadDialog", nullptr,
     "view.chooseUpload()", Pick::clickThenOpen, {"brief.txt"}, nullptr, nullptr, "documents"},
    {"linked folder", "src/features/documents/qml/DocumentsBoardView.qml", "folderDialog", nullptr,
     "view.chooseFolder()", Pick::folderFromInside, {"Calendars"}, nullptr, nullptr, "folders"},
    {"vault domains", "src/features/vault/qml/VaultBoardView.qml", "vaultDomainImportDialog", nullptr,
     "dialog.open()", Pick::doubleClick, {"domains.csv"},
     "view.board.importMessage.length > 0 && view.board.importErrorMessage.length === 0", nullptr, nullptr},
    {"calendar file by double click", "src/features/calendar/qml/CalendarIntegrationsPage.qml", "calendarFileDialog",
     nullptr, "view.chooseFiles()", Pick::doubleClick, {"home.ics"}, "view.calendarModel.sourceCount === 1", nullptr,
     nullptr},
    {"calendar files by Ctrl and a click", "src/features/calendar/qml/CalendarIntegrationsPage.qml",
     "calendarFileDialog", nullptr, "view.chooseFiles()", Pick::severalThenOpen, {"home.ics", "work.ics"},
     "view.calendarModel.sourceCount === 2", nullptr, nullptr},
    {"calendar file by typed path", "src/features/calendar/qml/CalendarIntegrationsPage.qml", "calendarFileDialog",
     nullptr, "view.chooseFiles()", Pick::typedPath, {"work.ics"}, "view.calendarModel.sourceCount === 1", nullptr,
     nullptr},
    {"calendar folder", "src/features/calendar/qml/CalendarIntegrationsPage.qml", "calendarFolderDialog", nullptr,
     "view.chooseFolder()", Pick::folderFromInside, {"Calendars"}, "view.calendarModel.sourceCount === 1", nullptr,
     nullptr},
};

const DialogCase* caseOf(const char* file)
{
    for (const DialogCase& c : kCases) {
        if (QLatin1String(c.file) == QLatin1String(file))
            return &c;
    }
    return nullptr;
}

// A PNG of 64×64, for the icon pickers.
QByteArray smallPng()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(40, 160, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every dialog of the application, answered in the window as a person answers it, through to the view that
// asked: what it shows, the file it wrote or what the store holds. A choice that never reaches the view (a list
// of files the view's function cannot take, a typed path gone wrong) fails here, with the warning it left.
TEST_F(FileDialogs, EachChoiceReachesTheViewThatAsked)
{
    QSet<QString> answered;
    for (const ChoiceCase& choice : kChoices)
        answered.insert(QString::fromLatin1(choice.dialog));
    for (const DialogCase& c : kCases) {
        for (const Opening& opening : c.openings)
            EXPECT_TRUE(answered.contains(QString::fromLatin1(opening.dialog))) << opening.dialog << " is answered below";
    }

    for (const ChoiceCase& choice : kChoices) {
        SCOPED_TRACE(choice.name);
        OwnHome home(true);
        const QString documents = home.path(QStringLiteral("Documents"));
        const auto put = [&](const QString& name, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(documents + u'/' + name).absolutePath());
            QFile file(documents + u'/' + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        const QByteArray calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nEND:VCALENDAR\r\n";
        put(QStringLiteral("home.ics"), calendar);
        put(QStringLiteral("work.ics"), calendar);
        put(QStringLiteral("Calendars/team.ics"), calendar);
        put(QStringLiteral("tasks.csv"), "title,status\nFrom the file,todo\n");
        put(QStringLiteral("records.csv"), "description,amount,currency,occurredOn\nFrom the file,12.5,USD,2026-12-01\n");
        put(QStringLiteral("domains.csv"), "name,notes\nexample.test,from the file\n");
        put(QStringLiteral("brief.txt"), "a brief");
        put(QStringLiteral("icon.png"), smallPng());

        QTemporaryDir storeDir;
        auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("dialogs"),
                                                             storeDir.filePath(QStringLiteral("s.sqlite")));
        const QUuid projectId = QUuid::createUuid();
        local->createProject(projectId, QStringLiteral("Harbour Launch"), ProjectMode::local);
        const YNote note = local->createNote(QUuid::createUuid(), NoteListContext::project(projectId),
                                             QStringLiteral("The plan."), std::nullopt, std::nullopt);
        const YNote personal = local->createNote(QUuid::createUuid(), NoteListContext::personal(),
                                                 QStringLiteral("A personal note."), std::nullopt, std::nullopt);
        // The calendar files chosen are kept in settings of the test's own and read by the real reader.
        CalendarServices calendars;
        calendars.reader = std::make_shared<IcalCalendarReader>();
        calendars.settings = std::make_shared<InMemoryUserDefaults>();
        FakeIconActions iconActions;
        EntityIconUploadPolicy policy;
        policy.mimeType = QStringLiteral("image/png");
        policy.maxInputBytes = 1 << 20;
        policy.recommendedInputSize = 512;
        policy.outputSize = 64;
        policy.targetOutputBytes = 1 << 18;
        policy.maxOutputBytes = 1 << 19;
        iconActions.setPolicy(policy);

        const DialogCase* c = caseOf(choice.file);
        ASSERT_NE(c, nullptr);
        QByteArray host = c->host;
        // The views that take more than a store: their project, note or icon actions.
        if (QLatin1String(choice.file).endsWith(QLatin1String("TaskCsvFileDialogs.qml")))
            host = "TaskBoardModel { id: board; store: realStore; projectId: pid }\nTaskCsvFileDialogs { id: view; model: board }";
        else if (QLatin1String(choice.file).endsWith(QLatin1String("ProjectDetailView.qml")))
            host = "ProjectsListModel { id: projects; store: realStore; selectedProjectId: pid; Component.onCompleted: load() }\n"
                   "ProjectDetailView { id: view; anchors.fill: parent; listModel: projects; project: projects.selectedProject }";
        else if (QLatin1String(choice.file).endsWith(QLatin1String("ProjectSettingsIconActionRow.qml")))
            host = "ProjectsListModel { id: projects; store: realStore; selectedProjectId: pid; Component.onCompleted: load() }\n"
                   "ProjectSettingsIconActionRow { id: view; width: 600; store: realStore; listModel: projects; project: projects.selectedProject }";
        else if (QLatin1String(choice.file).endsWith(QLatin1String("EntityIconEditor.qml")))
            host = "EntityIconEditor { id: view; name: \"Studio\"; actions: iconActions; entityId: pid }";
        else if (QLatin1String(choice.file).endsWith(QLatin1String("ProjectNotesBoardView.qml")))
            host = "ProjectsListModel { id: projects; store: realStore; selectedProjectId: pid; Component.onCompleted: load() }\n"
                   "ProjectNotesBoardView { id: view; anchors.fill: parent; store: realStore; projectId: pid; canAccess: true;"
                   " project: projects.selectedProject }";
        else if (QLatin1String(choice.file).endsWith(QLatin1String("PersonalNoteEditorPane.qml")))
            host = "PersonalNotesBoardModel { id: notes; store: realStore; Component.onCompleted: load() }\n"
                   "PersonalNoteEditorPane { id: view; anchors.fill: parent; model: notes }";
        else if (QLatin1String(choice.file).endsWith(QLatin1String("CalendarIntegrationsPage.qml")))
            host = "CalendarIntegrationsPage { id: view; anchors.fill: parent; services: calendars }";
        else if (!QByteArray(c->host).contains("projectId"))
            host.replace("store: realStore", "store: realStore; projectId: pid");
        else
            host.replace("projectId: \"\"", "projectId: pid");

        QmlLoader loader;
        loader.setInitialProperties({{QStringLiteral("realStore"), QVariant::fromValue(DataStoreHandle(local))},
                                     {QStringLiteral("pid"), projectId.toString(QUuid::WithoutBraces)},
                                     {QStringLiteral("noteId"), note.id.toString(QUuid::WithoutBraces)},
                                     {QStringLiteral("personalId"), personal.id.toString(QUuid::WithoutBraces)},
                                     {QStringLiteral("iconActions"), QVariant::fromValue<QObject*>(&iconActions)},
                                     {QStringLiteral("calendars"), QVariant::fromValue(calendars)}});
        const QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.Kit\nimport Yorvane.Tasks\nimport Yorvane.Projects\nimport Yorvane.Notes\nimport Yorvane.Personal\nimport Yorvane.Finance\nimport Yorvane.Documents\nimport Yorvane.Workspace\nimport Yorvane.Vault\nimport Yorvane.Calendar\n"
                                          "Window {\n id: window; width: 1280; height: 820; visible: true\n"
                                          " property QtObject shown: view\n property dataStoreHandle realStore\n"
                                          " property string pid\n property string noteId\n property string personalId\n"
                                          " property QtObject iconActions\n property QtObject dialog: null\n"
                                          " property calendarServices calendars\n")
                               + host + "\n}\n";
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(qml));
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        PersonWindow person(*window, &loader.engine());
        person.show(PersonWindow::compact);
        auto* view = window->property("shown").value<QObject*>();
        ASSERT_NE(view, nullptr);
        // The window's own names (view, its models, the dialog) in a QML expression.
        const auto evaluate = [&](const char* code) {
            QQmlExpression expression(qmlContext(window), window, QString::fromLatin1(code));
            const QVariant value = expression.evaluate();
            EXPECT_FALSE(expression.hasError()) << code << ": " << expression.error().toString().toStdString();
            return value;
        };
        if (choice.prepare) {
            evaluate(choice.prepare);
            settleWindow(*window);
        }
        QObject* dialog = named(file_dialogs::declaredIn(view), choice.dialog);
        ASSERT_NE(dialog, nullptr);
        window->setProperty("dialog", QVariant::fromValue(dialog));
        if (QLatin1String(choice.file).endsWith(QLatin1String("PersonalNoteEditorPane.qml"))) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate("notes.noteCount > 0").toBool(); }, 2000)) << "the notes are read";
            evaluate("notes.select(personalId)");
        }
        if (QLatin1String(choice.file).endsWith(QLatin1String("ProjectNotesBoardView.qml"))) {
            // The tab reads its notes once the project is there, as its host shows it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate("projects.selectedProject !== undefined && projects.selectedProject !== null").toBool(); }, 2000));
            evaluate("view.board.loadOnAppear()");
            ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate("view.board.noteCount > 0").toBool(); }, 2000))
                << "the notes are read: " << evaluate("view.board.errorMessage").toString().toStdString();
        }
        settleWindow(*window);
        evaluate(choice.open);
        ASSERT_TRUE(person.waitForNamed(QStringLiteral("fileDialogList"))) << "the dialog shows";
        QQuickItem* list = person.named(QStringLiteral("fileDialogList"));
        const QString first = choice.picked.value(0);
        if (choice.pick != Pick::saveTyped && choice.pick != Pick::typedPath) {
            ASSERT_TRUE(person.waitForText(first)) << "the Documents folder is listed";
        }
        const auto rowCentre = [&](const QString& name) {
            QQuickItem* row = person.withText(name, list);
            EXPECT_NE(row, nullptr) << name.toStdString();
            return row ? row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint() : QPoint();
        };

        switch (choice.pick) {
        case Pick::doubleClick:
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, rowCentre(first));
            break;
        case Pick::clickThenOpen:
            ASSERT_TRUE(person.clickText(first, list));
            ASSERT_TRUE(person.clickNamed(QStringLiteral("fileDialogAccept")));
            break;
        case Pick::severalThenOpen:
            ASSERT_TRUE(person.clickText(first, list));
            for (const QString& other : choice.picked.mid(1)) {
                QTest::mouseClick(window, Qt::LeftButton, Qt::ControlModifier, rowCentre(other));
                settleWindow(*window);
            }
            ASSERT_TRUE(person.clickNamed(QStringLiteral("fileDialogAccept")));
            break;
        case Pick::typedPath:
            person.press(Qt::Key_L, Qt::ControlModifier);
            ASSERT_TRUE(person.waitForNamed(QStringLiteral("fileDialogPathField")));
            person.type(documents + u'/' + first);
            person.enter();
            break;
        case Pick::folderFromInside:
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, rowCentre(first));
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return dialog->property("currentFolder").toUrl() == QUrl::fromLocalFile(documents + u'/' + first);
            }, 2000));
            ASSERT_TRUE(person.clickNamed(QStringLiteral("fileDialogAccept")));
            break;
        case Pick::saveTyped:
            ASSERT_TRUE(person.waitForNamed(QStringLiteral("fileDialogNameField")));
            // The proposed name comes selected without its suffix: what is typed replaces it.
            person.type(first);
            ASSERT_TRUE(person.clickNamed(QStringLiteral("fileDialogAccept")));
            break;
        }
        EXPECT_TRUE(person.waitForNamed(QStringLiteral("fileDialogList"), false)) << "the dialog closes";

        if (choice.shows) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(choice.shows).toBool(); }, 4000)) << "the view shows the choice: " << choice.shows;
        }
        if (choice.written) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(documents + u'/' + QLatin1String(choice.written)).size() > 0; }, 4000))
                << choice.written << " is written";
        }
        if (choice.stored) {
            const QLatin1String kind(choice.stored);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                if (kind == QLatin1String("tasks"))
                    return !local->listTasks(TaskListContext::project(projectId)).isEmpty();
                if (kind == QLatin1String("records"))
                    return !local->listFinanceRecords(FinanceContext::project(projectId)).records.isEmpty();
                if (kind == QLatin1String("documents"))
                    return !local->listDocuments(DocumentContext::project(projectId)).documents.isEmpty();
                return !local->listLocalFolders(DocumentContext::project(projectId)).isEmpty();
            }, 4000)) << "the store holds the project's " << choice.stored;
        }
        settleWindow(*window);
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
