// The share pane as a person uses it, on the store of this computer in demo mode (which answers with the demo
// team and refuses changes, as it does in the app) and over a company directory: what shows for whom, every menu,
// help popover and the removal dialog opened for real, and pictures in a light and a dark preset when
// YORVANE_UI_RENDER_DIR is set.

#include "core/async.h"
#include "features/projects/project_company_directory.h"
#include "features/projects/project_team_entries.h"
#include "localization/localization_environment.h"
#include "model/wire_enum.h"
#include "store/data_store_handle.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_project_data_store.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QSGRendererInterface>
#include <QTest>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Stands in for a directory the person may read: both rights are granted. search() only records
// the text it was given, and members() returns the same two people whatever was typed.
class Company : public ProjectCompanyDirectory {
public:
    bool hasMembership() const override { return true; }
    bool canReadMembers() const override { return true; }
    qint64 seatLimit() const override { return 25; }
    QList<team::CompanyMember> members() const override { return list; }
    void search(const QString& text, int) override { searches.append(text); }

    // One active and one invited member. Only Ben's name and address contain "be", which the
    // search test types, and his "invited" state is what keeps the grant button disabled there.
    QList<team::CompanyMember> list{{u"c1"_s, u"ana@harbour.test"_s, u"Ana Lima"_s, u"active"_s, true},
                                    {u"c2"_s, u"ben@harbour.test"_s, u"Ben Ortiz"_s, u"invited"_s, false}};
    // Gets one entry for each search() call, so a test can tell a single search for "be" from two
    // for "b" and "be".
    QStringList searches;
};

class TeamPaneViews : public TempDirTest {
protected:
    // Qt wants the graphics API chosen before the first window is built, so this runs once for the
    // suite and not in SetUp(). With the software renderer grabWindow() needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        TempDirTest::SetUp();
        store = std::make_shared<LocalProjectDataStore>(u"team-pane"_s, path(u"store.sqlite"_s));
        project = store->createProject(QUuid::createUuid(), u"Harbour Site"_s, ProjectMode::local);
        // The id is registered as a demo project before its access is asked for on the next line.
        // The access is put on the fixture's own copy, which show() hands to the pane; nothing
        // here writes it back to the store.
        LocalDemoAccess::setDemoProjectIds({project.id});
        project.access = LocalDemoAccess::accessFor(project.id);
    }
    void TearDown() override
    {
        // The demo ids are set through a static call and so don't end with the fixture. Left in
        // place, they would still be registered when the next test of this process starts.
        LocalDemoAccess::clear();
        TempDirTest::TearDown();
    }

    // Shows the pane in a window; `company` may be null.
    QQuickItem* show(QmlLoader& loader, QQuickWindow& window, ProjectCompanyDirectory* company)
    {
        // The properties are handed over before the item is loaded, so the pane's bindings see
        // store, project and company from the start. The company goes in as a QObject pointer even
        // when it is null, and the typed QML property then simply holds null.
        loader.setInitialProperties({{"theStore", QVariant::fromValue(DataStoreHandle(store))},
                                     {"theProject", QVariant::fromValue(project)},
                                     {"theCompany", QVariant::fromValue<QObject*>(company)}});
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Kit\nimport Yorvane.Projects\nItem {\n width: 420; height: 820\n"
            " property dataStoreHandle theStore\n property var theProject\n property ProjectCompanyDirectory theCompany\n"
            " ProjectTeamPane { objectName: \"pane\"; anchors.fill: parent; store: theStore; project: theProject;"
            " companyDirectory: theCompany }\n}\n"));
        // An ASSERT can't be used in a function that returns a value, so a failed load is recorded
        // with the loader's warnings and null is returned. Callers have to assert on the result
        // before they use it.
        EXPECT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        if (!root)
            return nullptr;
        window.resize(420, 820);
        // This sets the visual parent only; QObject ownership stays as it was. The tests declare
        // the company before the loader and the loader before the window, so the window is
        // destroyed first and the company last.
        root->setParentItem(window.contentItem());
        window.show();
        settle();
        return root->findChild<QQuickItem*>("pane");
    }

    // Waits for the work already in the pool, then runs the event loop so that its results reach
    // the GUI objects. The second round takes up what the first one posted. Pool work started by
    // those events is not waited for; that needs another settle().
    static void settle()
    {
        asyncPool().waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Scrolls the pane so that the item stands in the window.
    static void reveal(QQuickItem* item)
    {
        // Climbs the visual parents to the nearest scroller. An item outside it, such as a choice
        // in a popup, finds none and the call does nothing.
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (p->objectName() != u"teamScroller")
                continue;
            auto* content = p->property("contentItem").value<QQuickItem*>();
            // Measured in the scrolled content, so the result doesn't depend on the present scroll
            // position. An item at 600 gives a contentY of 520 and stands 80 below the top edge;
            // one at 50 would give -30 and is held at 0.
            const double y = item->mapToItem(content, QPointF(0, 0)).y();
            p->setProperty("contentY", std::max(0.0, y - 80));
            QCoreApplication::processEvents();
            return;
        }
    }

    // The order matters: scroll, lay out, and only then work out the point to click. A failed
    // ASSERT here leaves this helper alone; the calling test goes on with its next step.
    static void click(QQuickWindow& window, QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        reveal(item);
        ASSERT_TRUE(item->isVisible()) << item->objectName().toStdString();
        window.grabWindow(); // lays out what changed, so the item is where it will be drawn
        // Scene coordinates are the window's own, which mouseClick expects. An item of 40 by 20
        // whose corner is at (100, 200) is clicked at (120, 210).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

    // The keys are sent to the window, which passes them to the item with active focus, so the
    // caller gives the field focus first. Text goes byte by byte and therefore has to be ASCII.
    static void type(QQuickWindow& window, const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&window, *c);
        QCoreApplication::processEvents();
    }

    // The first shown item of that name anywhere in the window, popups included.
    static QQuickItem* shown(QQuickWindow& window, const QString& name) { return shownIn(window.contentItem(), name); }
    // Walks the item tree, not the object tree: delegates and popup content hang there only.
    static QQuickItem* shownIn(QQuickItem* root, const QString& name)
    {
        // isVisible() is false for an item hidden by a parent too, so a hidden branch is skipped
        // whole. A null result therefore means "not shown", which covers items that exist but are
        // hidden.
        if (!root->isVisible())
            return nullptr;
        if (root->objectName() == name)
            return root;
        // Depth first, in the order of the children: where several items share a name, as the
        // remove buttons of the rows may, the first one in the tree is returned.
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = shownIn(child, name))
                return found;
        }
        return nullptr;
    }

    // Tests read the model by property name, as QML does. A misspelt name gives an invalid variant
    // that converts to false, 0 or an empty string, so a check for "no error" would pass on it
    // without having looked at anything.
    static QObject* model(QQuickItem* pane) { return pane->property("model").value<QObject*>(); }

    static void save(QQuickWindow& window, const QString& name)
    {
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        window.grabWindow();
        // The grab before this one brings the layout up to date, and this one is kept. The preset
        // is part of the file name, so the same view in two presets gives two files.
        window.grabWindow().save(dir + u"/share-pane-"_s + name + u'-' + wireString(YTheme::currentPreset()) + u".png"_s);
    }

    std::shared_ptr<LocalProjectDataStore> store;
    YProject project;
};

TEST_F(TeamPaneViews, TheOwnerInvitesByAddressOpensEveryMenuAndIsToldWhyTheLocalStoreRefuses)
{
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* pane = show(loader, window, nullptr);
    ASSERT_NE(pane, nullptr);
    QObject* team = model(pane);
    ASSERT_TRUE(team->property("hasTeam").toBool()) << team->property("errorMessage").toString().toStdString();
    // More than one member is needed: the removal test below looks for somebody the owner can
    // remove.
    EXPECT_GT(team->property("memberCount").toInt(), 1);
    EXPECT_NE(shownIn(pane, u"inviteBox"_s), nullptr);
    EXPECT_EQ(shownIn(pane, u"grantBox"_s), nullptr);
    // The summary writes the seats the model counted.
    ASSERT_TRUE(team->property("hasCapacity").toBool());
    const auto capacity = team->property("capacity").value<ProjectTeamCapacityEntry>();
    // An empty text would make the comparison below pass on a blank label, and a suffix would be
    // missing from the expected string, so both are ruled out first.
    ASSERT_FALSE(capacity.value.isEmpty());
    ASSERT_TRUE(capacity.valueSuffix.isEmpty());
    // The expected text comes from the model's own entry and not from a fixed count. A value of
    // "%1 of 5" with the argument "3", for instance, has to show as "3 of 5".
    EXPECT_EQ(shownIn(pane, u"capacityValue"_s)->property("text").toString(),
              QString(capacity.value).replace(u"%1"_s, capacity.valueArgument));

    // The role menu offers the owner both roles; a choice lands in the model.
    click(window, shownIn(pane, u"inviteRoleMenu"_s));
    // Looked up from the window, not from the pane: an open menu's content hangs in the window's
    // overlay and is no child item of the pane.
    QQuickItem* manager = shown(window, u"choice-manager"_s);
    ASSERT_NE(manager, nullptr);
    click(window, manager);
    EXPECT_EQ(team->property("inviteRole").toString(), u"manager"_s);
    click(window, shownIn(pane, u"inviteFunctionMenu"_s));
    click(window, shown(window, u"choice-designer"_s));
    EXPECT_EQ(team->property("inviteJobFunction").toString(), u"designer"_s);

    // One help at a time; the other button moves it, closing leaves none.
    QQuickItem* controls = shownIn(pane, u"accessControls"_s);
    click(window, shownIn(pane, u"help-role"_s));
    EXPECT_EQ(controls->property("activeHelpTopic").toString(), u"role"_s);
    ASSERT_NE(shownIn(pane, u"helpPanel"_s), nullptr);
    EXPECT_EQ(shownIn(pane, u"helpTitle"_s)->property("text").toString(), u"Project role"_s);
    save(window, u"help"_s);
    // Clicked while the role help is still open. The topic has to go straight from "role" to
    // "function" without a close in between.
    click(window, shownIn(pane, u"help-function"_s));
    EXPECT_EQ(controls->property("activeHelpTopic").toString(), u"function"_s);
    click(window, shownIn(pane, u"closeHelp"_s));
    EXPECT_EQ(shownIn(pane, u"helpPanel"_s), nullptr);

    // Typing an address and sending it: the local store refuses a team change and the banner says so.
    auto* field = shownIn(pane, u"inviteEmailField"_s);
    field->forceActiveFocus();
    type(window, "Bo@Example.test");
    EXPECT_TRUE(team->property("canSubmitInvite").toBool());
    click(window, shownIn(pane, u"sendInviteButton"_s));
    // The answer to the invitation comes back through the pool and the event loop; without this
    // the banner would be looked for too early.
    settle();
    EXPECT_TRUE((shownIn(pane, u"teamErrorBanner"_s) != nullptr));
    EXPECT_TRUE(team->property("errorMessage").toString().contains(u"cloud"_s, Qt::CaseInsensitive))
        << team->property("errorMessage").toString().toStdString();
    EXPECT_EQ(team->property("inviteEmail").toString(), u"Bo@Example.test"_s) << "the address stays for another try";
    save(window, u"owner"_s);
    loader.expectClean();
}

TEST_F(TeamPaneViews, ARemovalAsksFirstAndCancelChangesNothing)
{
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* pane = show(loader, window, nullptr);
    ASSERT_NE(pane, nullptr);
    QQuickItem* removable = shownIn(pane, u"removeButton"_s);
    ASSERT_NE(removable, nullptr) << "the owner may remove the demo team's members";
    click(window, removable);
    // findChild() follows the object tree. A dialog is a popup object and not an item, so the walk
    // in shownIn() can't return it.
    auto* dialog = pane->findChild<QObject*>("removalDialog");
    ASSERT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(dialog->property("title").toString(), u"Remove this project member?"_s);
    save(window, u"removal"_s);
    QMetaObject::invokeMethod(dialog, "close");
    settle();
    // Closing has to make the pane forget whom it was about to remove, or the name would still be
    // pending after the dialog is gone.
    EXPECT_EQ(pane->property("memberPendingRemoval").toString(), QString());
    QObject* team = model(pane);
    // An empty message is proof here because this store refuses team changes: a removal that had
    // been sent would have left one, as the second half of the test shows.
    EXPECT_EQ(team->property("errorMessage").toString(), QString()) << "nothing was sent";

    click(window, removable);
    auto* confirm = shownIn(dialog->property("contentItem").value<QQuickItem*>(), u"confirm"_s);
    ASSERT_NE(confirm, nullptr);
    click(window, confirm);
    settle();
    EXPECT_FALSE(team->property("errorMessage").toString().isEmpty()) << "the store was asked and refused";
    loader.expectClean();
}

TEST_F(TeamPaneViews, ACompanyMemberIsFoundPickedAndExplained)
{
    Company company;
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* pane = show(loader, window, &company);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(shownIn(pane, u"inviteBox"_s), nullptr);
    ASSERT_NE(shownIn(pane, u"grantBox"_s), nullptr);

    auto* field = shownIn(pane, u"companySearchField"_s);
    field->forceActiveFocus();
    type(window, "be");
    // Two keys were typed but one search is expected, for the whole text. A search at every key
    // would have left "b" and "be".
    EXPECT_EQ(company.searches, QStringList{u"be"_s});
    settle();
    click(window, shown(window, u"companyResult-c2"_s));
    QObject* team = model(pane);
    EXPECT_EQ(team->property("enterpriseMemberQuery").toString(), u"ben@harbour.test"_s);
    EXPECT_TRUE((shownIn(pane, u"selectionNotice"_s) != nullptr));
    EXPECT_FALSE(shownIn(pane, u"grantButton"_s)->isEnabled()) << "an invited member gets no access yet";
    save(window, u"company"_s);
    loader.expectClean();
}

// An address that is no company member offers the way to the company's management; the notice beside the
// button reads as a paragraph, or stands under it, and shows whole in English and in the longer Russian.
TEST_F(TeamPaneViews, TheAddCompanyMemberNoticeReadsWholeInEveryLanguage)
{
    Company company;
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* pane = show(loader, window, &company);
    ASSERT_NE(pane, nullptr);
    // The singleton is taken from the loader's engine, since each QML engine has an instance of
    // its own; another engine's would not change the texts shown in this window.
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    auto* field = shownIn(pane, u"companySearchField"_s);
    field->forceActiveFocus();
    type(window, "nora@harbour.test");
    settle();
    // All languages run in the same window, so each round also checks that a text already on
    // screen changes with the language.
    for (const char* language : {"en", "ru", "de"}) {
        SCOPED_TRACE(language);
        localization->setLanguageCode(QString::fromLatin1(language));
        settle();
        QQuickItem* notice = shownIn(pane, u"addCompanyMemberNotice"_s);
        ASSERT_NE(notice, nullptr);
        reveal(notice);
        // Wrapping and heights are only settled after a layout pass, so the notice is drawn once
        // before it is measured.
        window.grabWindow();
        QQuickItem* text = shownIn(notice, u"noticeText"_s);
        ASSERT_NE(text, nullptr);
        EXPECT_GE(text->width(), 200) << "a column of single words";
        EXPECT_LE(text->property("lineCount").toInt(), 6);
        // Every line it wraps to lies inside the notice.
        const QRectF lines = text->mapRectToItem(notice, QRectF(0, 0, text->width(),
                                                               text->property("contentHeight").toReal()));
        EXPECT_LE(lines.bottom(), notice->height());
        const QRectF box = pane->mapRectFromItem(notice, notice->boundingRect());
        EXPECT_LE(box.right(), pane->width());
        save(window, u"add-member-"_s + QString::fromLatin1(language));
    }
    localization->setLanguageCode(u"en"_s);
    loader.expectClean();
}

TEST_F(TeamPaneViews, RendersInALightAndADarkPreset)
{
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is static and shared by the whole process, so the earlier one is kept here
        // and put back after the two pictures.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        Company company;
        // Null gives the pane with the invite box, the company the one with the grant box. The
        // casts give both entries one type, which the braced list needs. Two presets times two
        // directories make four windows.
        for (ProjectCompanyDirectory* directory : {static_cast<ProjectCompanyDirectory*>(nullptr),
                                                   static_cast<ProjectCompanyDirectory*>(&company)}) {
            // Loader and window are new for each picture and are built after the preset was set,
            // so nothing is carried over from the preset before.
            QmlLoader loader;
            QQuickWindow window;
            QQuickItem* pane = show(loader, window, directory);
            ASSERT_NE(pane, nullptr);
            const QImage image = window.grabWindow();
            EXPECT_FALSE(image.isNull());
            save(window, directory ? u"grant"_s : u"invite"_s);
            loader.expectClean();
        }
        YTheme::setCurrentPreset(previous);
    }
}

} // namespace
} // namespace yorvane::test
