// What a person typed, a file held or a backend sent is drawn as it stands in every view that shows it: markup
// in a title neither styles the line nor makes the application fetch the image it names. The demo workspace
// is seeded into the real local store, its texts are overwritten with markup through the store's own
// operations, and the views are shown in the main window.

#include "app/qml_plugins.h"
#include "app/state/app_state_fixture.h"
#include "app/state/navigation_state.h"
#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "store/local/local_demo_team.h"
#include "store/local/local_project_data_store.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QWheelEvent>
#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Each field gets its own word, so that a view is checked for the fields it shows and no other.
const QStringList kFields{
    u"HxProjectName"_s, u"HxTaskTitle"_s, u"HxCategory"_s, u"HxPersonalTask"_s,
    u"HxPersonalCategory"_s, u"HxNoteBody"_s, u"HxPersonalNote"_s, u"HxRoadmap"_s,
    u"HxRoadmapDescription"_s, u"HxVaultName"_s, u"HxVaultProvider"_s, u"HxVaultNotes"_s, u"HxDocument"_s,
    u"HxPersonalDocument"_s, u"HxFinanceTitle"_s, u"HxSubscription"_s, u"HxMember"_s, u"HxDisplayName"_s,
    u"HxWorkspace"_s};

class PlainTextViewsTest : public AppStateTest {
public:
    void TearDown() override
    {
        LocalDemoTeam::resetAccount();
        AppStateTest::TearDown();
    }

    // A field's word, then bold markup, an entity and an image on the loopback server named after the field.
    QString hostile(const QString& field) const
    {
        return field + u" <b>x</b> &amp; <img src=\""_s + images.origin() + u"/"_s + field + u".png\">"_s;
    }

    // The demo workspace in the local store, with markup in every text a person can write.
    void seedHostileWorkspace()
    {
        localScope = MarketingDemoMode::localScopeKey();
        demo = true;
        demoDisplayName = hostile(u"HxDisplayName"_s);
        demoWorkspaceName = hostile(u"HxWorkspace"_s);

        LocalProjectDataStore store(localScope, path(u"local.store"_s));
        DemoWorkspace::prepare(store);
        const QUuid project = MarketingDemoContent::primaryProjectId();
        UpdateProjectBody projectBody;
        projectBody.name = hostile(u"HxProjectName"_s);
        store.updateProject(project, projectBody);

        const auto projectTasks = TaskListContext::project(project);
        const YTaskCategory category = store.listCategories(projectTasks).value(0);
        store.renameCategory(category.id, projectTasks, hostile(u"HxCategory"_s));
        task = store.listTasks(projectTasks).value(0).id;
        UpdateTaskBody taskBody;
        taskBody.title = hostile(u"HxTaskTitle"_s);
        taskBody.categoryId = Patch<QUuid>::value(category.id);
        store.updateTask(task, taskBody);

        const auto personalTasks = TaskListContext::personal();
        const YTaskCategory personalCategory = store.listCategories(personalTasks).value(0);
        store.renameCategory(personalCategory.id, personalTasks, hostile(u"HxPersonalCategory"_s));
        UpdateTaskBody personalBody;
        personalBody.title = hostile(u"HxPersonalTask"_s);
        personalBody.categoryId = Patch<QUuid>::value(personalCategory.id);
        store.updateTask(store.listTasks(personalTasks).value(0).id, personalBody);

        const YNote note = store.listNotes(NoteListContext::project(project)).value(0);
        store.updateNote(note.id, hostile(u"HxNoteBody"_s));
        store.updateNote(store.listNotes(NoteListContext::personal()).value(0).id, hostile(u"HxPersonalNote"_s));

        for (const QUuid& id : MarketingDemoContent::projectIdsInOrder()) {
            for (const YRoadmapItem& item : store.listRoadmapItems(id)) {
                UpdateRoadmapItemBody body;
                body.title = hostile(u"HxRoadmap"_s);
                body.description = Patch<QString>::value(hostile(u"HxRoadmapDescription"_s));
                store.updateRoadmapItem(item.id, body);
                break;
            }
        }

        UpdateVaultRecordBody vault;
        vault.name = hostile(u"HxVaultName"_s);
        vault.provider = Patch<QString>::value(hostile(u"HxVaultProvider"_s));
        vault.notes = Patch<QString>::value(hostile(u"HxVaultNotes"_s));
        store.updateVaultRecord(store.listVaultRecords(VaultContext::personal(), std::nullopt).value(0).id, vault);

        // A document's name is a file name: the store keeps it free of what a file system refuses, and the
        // views show what it kept.
        written[u"HxDocument"_s] =
            store.renameDocument(store.listDocuments(DocumentContext::project(project)).documents.value(0).id,
                                 hostile(u"HxDocument"_s)).name;
        written[u"HxPersonalDocument"_s] =
            store.renameDocument(store.listDocuments(DocumentContext::personal()).documents.value(0).id,
                                 hostile(u"HxPersonalDocument"_s)).name;

        UpdateFinanceRecordBody finance;
        finance.title = hostile(u"HxFinanceTitle"_s);
        store.updateFinanceRecord(store.listFinanceRecords(FinanceContext::personal()).records.value(0).id, finance);
        UpdateSubscriptionBody subscription;
        subscription.name = hostile(u"HxSubscription"_s);
        store.updateSubscription(store.listSubscriptions(FinanceContext::personal()).subscriptions.value(0).id,
                                 subscription);

        LocalDemoTeam::setAccount({MarketingDemoContent::userId(), u"demo@example.test"_s, hostile(u"HxMember"_s)});

    }

    QQuickWindow* window()
    {
        if (!window_) {
            loader.setInitialProperties({{u"appState"_s, QVariant::fromValue(&app())}});
            window_ = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
            if (window_)
                window_->resize(1280, 820);
        }
        return window_;
    }

    // The one in sight where several share the name (a kept screen's panel stays made while hidden).
    QQuickItem* find(const QString& name)
    {
        const QList<QQuickItem*> shown = findAllVisible(window()->contentItem(), name);
        return shown.isEmpty() ? findVisual(window()->contentItem(), name) : shown.constFirst();
    }

    // Lets loads, entrances and image requests run, frame by frame.
    void settle()
    {
        for (int i = 0; i < 6; ++i)
            settleWindow(*window());
    }

    // The text each field holds: what was written, or what the store kept of it.
    QString stored(const QString& field) const { return written.value(field, hostile(field)); }
    void click(const QString& name)
    {
        QQuickItem* target = find(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        settle();
        clickCentre(*window(), *target);
        settle();
    }

    // A click on the text of a field, as a person picks a row by its name.
    void clickText(const QString& field)
    {
        settle();
        const QList<QQuickItem*> items = findVisibleText(window()->contentItem(), field);
        ASSERT_FALSE(items.isEmpty()) << field.toStdString();
        clickCentre(*window(), *items.first());
        settle();
    }

    LoopbackBackend images;
    QmlLoader loader;
    QUuid task;
    QHash<QString, QString> written;

private:
    QQuickWindow* window_ = nullptr;

public:
    quint64 wheelTime_ = 0;
};

struct ViewCase {
    const char* name;
    std::function<void(PlainTextViewsTest&)> open;
    // The fields the view shows.
    QStringList fields;
};

// Each view, opened as a person gets there, shows each of its fields literally: the items that show it draw
// plain text holding the field's whole text. The one view of rich text, a note's Markdown, holds the markup as
// escaped text. Nothing the markup names is requested.
TEST_F(PlainTextViewsTest, EveryViewShowsMarkupInWhatAPersonWroteAsTypedAndFetchesNothing)
{
    seedHostileWorkspace();
    app().start();
    ASSERT_NE(window(), nullptr);
    const QUuid project = MarketingDemoContent::primaryProjectId();
    const auto openProjectTab = [project](const char* tab) {
        return [project, tab](PlainTextViewsTest& t) {
            NavigationState& nav = *t.app().navigation();
            nav.setSelectedModule(u"projects"_s);
            nav.setProjectTargetId(project);
            nav.setProjectTargetTab(QString::fromLatin1(tab));
        };
    };
    const auto openPersonal = [](const char* section) {
        return [section](PlainTextViewsTest& t) {
            t.app().navigation()->setSelectedModule(u"personal"_s);
            t.app().navigation()->setPersonalTargetSection(QString::fromLatin1(section));
        };
    };
    const auto module = [](const char* name) {
        return [name](PlainTextViewsTest& t) { t.app().navigation()->setSelectedModule(QString::fromLatin1(name)); };
    };
    const auto allTasks = [](const char* tab) {
        return [tab](PlainTextViewsTest& t) {
            t.app().navigation()->setSelectedModule(u"allTasks"_s);
            t.app().navigation()->setAllTasksTargetTab(QString::fromLatin1(tab));
        };
    };
    const auto then = [](std::function<void(PlainTextViewsTest&)> first, const char* button) {
        return [first, button](PlainTextViewsTest& t) {
            first(t);
            t.settle();
            t.click(QString::fromLatin1(button));
        };
    };
    // The workspace's name stands in the shell beside every view.
    const QStringList account{u"HxWorkspace"_s};
    const QList<ViewCase> views{
        {"home", module("home"), {u"HxProjectName"_s, u"HxTaskTitle"_s}},
        {"allTasksWork", allTasks("work"), {u"HxProjectName"_s, u"HxTaskTitle"_s, u"HxCategory"_s}},
        {"allTasksPersonal", allTasks("personal"), {u"HxPersonalTask"_s, u"HxPersonalCategory"_s}},
        {"agenda", module("agenda"), {u"HxProjectName"_s, u"HxTaskTitle"_s}},
        {"personalTasks", openPersonal("tasks"), {u"HxPersonalTask"_s, u"HxPersonalCategory"_s}},
        {"personalNotes", openPersonal("notes"), {u"HxPersonalNote"_s}},
        {"personalDocs", openPersonal("docs"), {u"HxPersonalDocument"_s}},
        {"personalFinance", openPersonal("finance"), {u"HxFinanceTitle"_s, u"HxSubscription"_s}},
        {"personalVault", openPersonal("vault"), {u"HxVaultName"_s, u"HxVaultProvider"_s}},
        {"personalVaultRecord", [](PlainTextViewsTest& t) { t.clickText(u"HxVaultName"_s); },
         {u"HxVaultName"_s, u"HxVaultProvider"_s, u"HxVaultNotes"_s}},
        {"projectTasks", openProjectTab("tasks"), {u"HxProjectName"_s, u"HxTaskTitle"_s, u"HxCategory"_s}},
        {"projectTaskDetail", [](PlainTextViewsTest& t) { t.app().navigation()->setTaskTargetId(t.task); },
         {u"HxTaskTitle"_s, u"HxCategory"_s}},
        // The Escape after the step before closed the panel: a person opens it again from the task's row.
        {"projectTaskCategoryMenu", [](PlainTextViewsTest& t) {
             t.clickText(u"HxTaskTitle"_s);
             t.click(u"categoryButton"_s);
         },
         {u"HxCategory"_s}},
        {"projectRoadmap", openProjectTab("roadmap"), {u"HxProjectName"_s, u"HxRoadmap"_s, u"HxRoadmapDescription"_s}},
        {"projectVault", openProjectTab("vault"), {u"HxProjectName"_s}},
        {"projectNotes", openProjectTab("notes"), {u"HxProjectName"_s, u"HxNoteBody"_s}},
        {"projectDocs", openProjectTab("docs"), {u"HxProjectName"_s, u"HxDocument"_s}},
        {"projectTeam", then(openProjectTab("tasks"), "shareButton"), {u"HxMember"_s}},
        {"accountMenu", [](PlainTextViewsTest& t) { t.click(u"avatarButton"_s); }, {u"HxDisplayName"_s}},
    };

    for (const ViewCase& view : views) {
        SCOPED_TRACE(view.name);
        view.open(*this);
        settle();
        QStringList literal;
        for (const QString& field : kFields) {
            const QString text = stored(field);
            const QList<QQuickItem*> items = findVisibleText(window()->contentItem(), field);
            for (QQuickItem* item : items) {
                const QString drawn = item->property("text").toString();
                // A note's Markdown is the one rich text: the markup in it stays text, and no image is left.
                if (field == u"HxNoteBody"_s && item->property("textFormat").toInt() == Qt::RichText) {
                    EXPECT_FALSE(drawn.contains(u"<b>x</b>"_s)) << describeItem(*item).toStdString();
                    EXPECT_FALSE(drawn.contains(u"<img"_s)) << describeItem(*item).toStdString();
                    EXPECT_TRUE(drawn.contains(u"&lt;b&gt;x&lt;/b&gt;"_s)) << describeItem(*item).toStdString();
                    literal.append(field);
                    continue;
                }
                // A short form (a first name, a headline) is a part of the text; it too is drawn plain.
                const QString fault = plainTextFault(*item, field);
                EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
                if (drawn.contains(text))
                    literal.append(field);
            }
        }
        for (const QString& field : view.fields + account)
            EXPECT_TRUE(literal.contains(field)) << field.toStdString() << " shown whole";
        EXPECT_TRUE(images.requests().isEmpty()) << images.requests().value(0).path.toStdString();
        QTest::keyClick(window(), Qt::Key_Escape);
    }
    loader.expectClean();
}

// The texts Qt's controls draw for the views, the tips of `ToolTip.text` and the placeholders of fields, show
// what someone wrote as typed: a project named with an image and an ampersand reads so in the composer's
// placeholder, and the tips of a timeline block, a project header, a document card and a linked folder's row
// read their markup as text. Nothing the markup names is requested.
TEST_F(PlainTextViewsTest, TipsAndPlaceholdersShowWhatAPersonWroteAsTypedAndFetchNothing)
{
    seedHostileWorkspace();
    const QUuid project = MarketingDemoContent::primaryProjectId();
    const QString leak = u"<img src=\""_s + images.origin() + u"/x.png\">Leak & Co"_s;
    QString linkedFolder;
    {
        LocalProjectDataStore store(localScope, path(u"local.store"_s));
        UpdateProjectBody body;
        body.name = leak;
        store.updateProject(project, body);
        // A linked folder is named as its folder is; a file name holds no "/", so its markup names no server.
        const QString folder = path(u"<b>HxFolder &amp; Co"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        linkedFolder = store.linkLocalFolder(QUuid::createUuid(), DocumentContext::personal(),
                                             QUrl::fromLocalFile(folder)).name;
    }
    app().start();
    ASSERT_NE(window(), nullptr);
    NavigationState& nav = *app().navigation();

    const auto hover = [this](QQuickItem& item) {
        // Scrolled into sight by the wheel, over the view that holds it.
        for (int turn = 0; turn < 30; ++turn) {
            settle();
            const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
            if (at.y() > 120 && at.y() < window()->height() - 40)
                break;
            const QPointF over(at.x(), window()->height() / 2.0);
            QWheelEvent wheel(over, window()->mapToGlobal(over), QPoint(), QPoint(0, at.y() > 120 ? -360 : 360),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // A later turn of the wheel than the last: one of the same time would not move the view.
            wheel.setTimestamp(++wheelTime_ * 1000);
            QGuiApplication::sendEvent(window(), &wheel);
        }
        settle();
        // The pointer comes from outside, as a person's does, so that the item sees it enter.
        QTest::mouseMove(window(), QPoint(1, 1));
        settleWindow(*window());
        QTest::mouseMove(window(), item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint());
    };
    // The one tip Qt shows for every item, once it is shown with the text.
    const auto tipShowing = [this](const QString& word) {
        QQuickItem* shown = nullptr;
        (void)QTest::qWaitFor([&] {
            const QList<QQuickItem*> texts = findVisibleText(window()->contentItem(), word);
            for (QQuickItem* text : texts) {
                for (QQuickItem* at = text; at; at = at->parentItem()) {
                    if (QString::fromLatin1(at->metaObject()->className()).contains(u"PopupItem"_s)) {
                        shown = text;
                        return true;
                    }
                }
            }
            return false;
        }, 3000);
        return shown;
    };

    // Which item is pointed at: a visible text holding the word inside an item of the named QML type or
    // object name, as a person points at what they read.
    const auto textIn = [this](const QString& word, const QString& holder) -> QQuickItem* {
        for (QQuickItem* text : findVisibleText(window()->contentItem(), word)) {
            for (QQuickItem* at = text; at; at = at->parentItem()) {
                if (at->objectName() == holder || QString::fromLatin1(at->metaObject()->className()).startsWith(holder))
                    return text;
            }
        }
        return nullptr;
    };
    struct TipCase {
        const char* name;
        std::function<void()> open;
        QString holder;
        QString word;
        QString written;
    };
    const QList<TipCase> tips{
        {"homeTimelineBlock", [&] { nav.setSelectedModule(u"home"_s); }, u"timelineBlock"_s, u"HxTaskTitle"_s,
         hostile(u"HxTaskTitle"_s)},
        {"projectHeader",
         [&] {
             nav.setSelectedModule(u"projects"_s);
             nav.setProjectTargetId(project);
             nav.setProjectTargetTab(u"tasks"_s);
         },
         u"ProjectHeaderIdentity"_s, u"Leak & Co"_s, leak},
        {"documentCard",
         [&] {
             nav.setSelectedModule(u"personal"_s);
             nav.setPersonalTargetSection(u"docs"_s);
         },
         u"DocumentsGridCard"_s, u"HxPersonalDocument"_s, stored(u"HxPersonalDocument"_s)},
        {"documentSourceRow", [] {}, u"DocumentsSourceRail"_s, u"HxFolder"_s, linkedFolder},
    };
    for (const TipCase& tip : tips) {
        SCOPED_TRACE(tip.name);
        tip.open();
        settle();
        QQuickItem* target = textIn(tip.word, tip.holder);
        ASSERT_NE(target, nullptr) << tip.word.toStdString() << " in " << tip.holder.toStdString();
        hover(*target);
        QQuickItem* shown = tipShowing(tip.word);
        ASSERT_NE(shown, nullptr) << "no tip reads " << tip.word.toStdString();
        const QString fault = plainTextFault(*shown, tip.written);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        settle();
        if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty())
            window()->grabWindow().save(dir + u"/tip-"_s + QLatin1String(tip.name) + u".png"_s);
        EXPECT_TRUE(images.requests().isEmpty()) << images.requests().value(0).path.toStdString();
        QTest::mouseMove(window(), QPoint(1, 1));
        settle();
    }

    // The composer of the project's tasks, opened as a person does: its title field's placeholder names the
    // project as it was typed.
    nav.setSelectedModule(u"projects"_s);
    nav.setProjectTargetId(project);
    nav.setProjectTargetTab(u"tasks"_s);
    settle();
    QQuickItem* addTask = textIn(u"Add Task"_s, u"TableComposer"_s);
    ASSERT_NE(addTask, nullptr);
    clickCentre(*window(), *addTask);
    settle();
    QQuickItem* form = find(u"composerForm"_s);
    ASSERT_NE(form, nullptr);
    const QList<QQuickItem*> placeholders = findVisibleText(form, u"Leak & Co"_s);
    ASSERT_FALSE(placeholders.isEmpty()) << "no placeholder names the project";
    for (QQuickItem* placeholder : placeholders) {
        const QString fault = plainTextFault(*placeholder, leak);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    }
    settle();
    EXPECT_TRUE(images.requests().isEmpty()) << images.requests().value(0).path.toStdString();
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
