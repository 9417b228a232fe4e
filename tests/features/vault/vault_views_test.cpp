// The vault views: every one loads without a QML warning; the board on a real local store shows its rows and
// the inspector, the record and company sheets open for real and save through the board, and the screen renders
// in a light and a dark preset at 1280×820 (pictures go to YORVANE_UI_RENDER_DIR when it is set).

#include "core/ids.h"
#include "features/vault/vault_record_editor_model.h"
#include "features/vault/vault_secrets_handle.h"
#include "model/finance/money_format.h"
#include "features/vault/vault_rules.h"
#include "model/wire_enum.h"
#include "platform/secret_service_store.h"
#include "store/data_store_handle.h"
#include "store/local/local_project_data_store.h"
#include "support/accessibility_checks.h"
#include "support/private_keyring.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "support/temp_dir.h"
#include "ui/y_theme.h"
#include "vault_fixture.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>

// Shows the vault board in a real window over a local store and a secret store, works it with
// clicks, keys and model calls, and checks what is on screen and what was saved. The fixture seeds
// a project with one company and four records before each test; Shown builds the scene, finds
// items by object name and scrolls to them before clicking. Board work runs on a worker pool, so a
// test acts, waits with waitForBoard for a visible result, and only then asserts. Most tests end
// by requiring that QML gave no warning. The last one repeats the walk in child processes against
// a real keyring.
Q_IMPORT_QML_PLUGIN(Yorvane_VaultPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Popups show in the window's overlay, outside the view's own tree: the whole scene is searched, and the first
// visible item of the name is the one a person sees.
QQuickItem* findShown(QQuickItem* item, const QString& name) { return findAllVisible(item, name).value(0); }

// One board in one window, for the length of a scope. If the QML does not load, root stays null,
// view() and board() give null, and the test has to check before it goes on.
class Shown {
public:
    Shown(const DataStoreHandle& store, const VaultSecretsHandle& secrets, const QString& projectId, int width, int height)
    {
        // The names must match the properties declared on the root Item in the QML below; the
        // board view then binds to them through its parent.
        loader.setInitialProperties({{"storeHandle", QVariant::fromValue(store)},
                                     {"secretsHandle", QVariant::fromValue(secrets)},
                                     {"projectId", projectId}});
        const QByteArray qml = "import QtQuick\nimport Yorvane.Kit\nimport Yorvane.UI\nimport Yorvane.Vault\nItem {\n"
                               " property dataStoreHandle storeHandle\n property vaultSecretsHandle secretsHandle\n"
                               " property string projectId\n YPageBackground { anchors.fill: parent }\n"
                               " VaultBoardView { objectName: \"view\"; anchors.fill: parent; store: parent.storeHandle;"
                               " secrets: parent.secretsHandle; projectId: parent.projectId; contentHorizontalPadding: 24 }\n}\n";
        root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // An ASSERT cannot be used in a constructor, so the failure is recorded with EXPECT and
        // the early return keeps the null root from being used.
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return;
        window.resize(width, height);
        // A window's content item does not resize its children, so the root gets the window's size
        // by hand; the anchors inside it need that size.
        root->setSize(QSizeF(width, height));
        root->setParentItem(window.contentItem());
        window.show();
        settle();
    }
    // The window is a member and is destroyed before the loader, so the root is taken out of its
    // content item first.
    ~Shown()
    {
        if (root)
            root->setParentItem(nullptr);
    }

    void settle() { test::settleWindow(window); }
    QQuickItem* item(const char* name) { return findShown(window.contentItem(), QString::fromLatin1(name)); }
    // Looked up afresh on each call and null when nothing loaded; board() passes that null on.
    QObject* view() { return root ? root->findChild<QObject*>(u"view"_s) : nullptr; }
    VaultBoardModel* board() { return view() ? view()->property("board").value<VaultBoardModel*>() : nullptr; }
    // Opens the sheet for a record, or for a new one when the id is empty. A QML function without
    // type annotations takes and returns QVariant, so both the argument and the result are
    // wrapped. The window is settled before returning, so the sheet's items can be found at once.
    QObject* openRecordEditor(const QString& recordId)
    {
        QVariant sheet;
        QMetaObject::invokeMethod(view(), "openRecordEditor", Q_RETURN_ARG(QVariant, sheet), Q_ARG(QVariant, recordId));
        settle();
        return sheet.value<QObject*>();
    }
    // Opens a picker of the shown sheet and gives the row at `index` of its option list, or null.
    QQuickItem* optionRow(const char* picker, int index, int* count = nullptr)
    {
        click(item(picker));
        QQuickItem* list = item("vaultPickerOptions");
        if (!list)
            return nullptr;
        if (count)
            *count = list->property("count").toInt();
        // itemAtIndex gives null for a row the list has not created, so the row stays null and the
        // caller's check or click() reports it.
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }
    void click(QQuickItem* target)
    {
        // This ASSERT leaves only click(), not the test: a missing item marks the test as failed
        // and the following steps still run.
        ASSERT_NE(target, nullptr);
        // The click goes to the item's centre in window coordinates, so an item scrolled out of
        // view would send it to whatever lies there instead.
        scrollIntoSight(target);
        test::clickCentre(window, *target);
    }
    // As a person scrolls a panel to reach a button below its fold.
    void scrollIntoSight(QQuickItem* target)
    {
        for (QQuickItem* at = target->parentItem(); at; at = at->parentItem()) {
            // Climbs to the nearest list or panel that a person could drag. Flickables that are
            // not interactive are passed over, and only this one ancestor is ever scrolled.
            if (!at->inherits("QQuickFlickable") || !at->property("interactive").toBool())
                continue;
            const QRectF shown(0, 0, at->width(), at->height());
            const QPointF centre = target->mapToItem(at, QPointF(target->width() / 2, target->height() / 2));
            // The centre alone decides, since that is the point the click uses; an item half below
            // the fold may stay where it is.
            if (shown.contains(centre))
                return;
            const double contentY = at->property("contentY").toDouble();
            // Brings the target to the middle of the panel. At contentY 0 in a panel 600 high, a
            // centre at 900 asks for 900 - 300 = 600; with content 1000 high the most is 400, so
            // the panel stops there and the centre lies at 500, in sight.
            const double wanted = contentY + centre.y() - at->height() / 2;
            // Content shorter than the panel would give a negative limit, and std::clamp needs its
            // upper bound not to be below its lower one.
            const double most = std::max(0.0, at->property("contentHeight").toDouble() - at->height());
            at->setProperty("contentY", std::clamp(wanted, 0.0, most));
            settle();
            return;
        }
    }
    // Sends real key presses to the focused field, so the text joins what is already there; select
    // it first to replace it. Characters go through Latin-1, so the text has to stay within that
    // set.
    void type(QQuickItem* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        for (QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
        settle();
    }
    void save(const QString& dir, const QString& name)
    {
        // With an empty directory nothing is grabbed, so an ordinary run writes no pictures.
        if (!dir.isEmpty())
            window.grabWindow().save(dir + u'/' + name + u".png"_s);
    }

    // Members are destroyed in reverse order, so the window goes before the loader that made the
    // scene.
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
};

// Seeds the data whose numbers the tests rely on: four records, one company, and one password,
// kept for `first`. The records cover a renewal in 9 days, one in 60, one 3 days past and one with
// none.
class VaultViews : public TempDirTest {
protected:
    // Qt wants the graphics API chosen before the first QQuickWindow exists, so this is done once
    // for the suite and not in SetUp.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        TempDirTest::SetUp();
        // Comes before any record is made, because the renewal days below are counted from a today
        // that depends on the person's time zone.
        DeviceTimeZone::setOverride(kVaultZone);
        store = std::make_shared<LocalProjectDataStore>(u"vault-views"_s, path(u"store.sqlite"_s));
        project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
        const YCompany acme = store->createCompany(QUuid::createUuid(), YCompanyType::client, u"Acme Studio"_s,
                                                   u"acme.test"_s, std::nullopt, project);
        store->linkCompany(QUuid::createUuid(), project, acme.id);
        const auto add = [&](const QString& name, YVaultRecordType type, std::optional<QString> provider,
                             std::optional<QString> url, std::optional<QString> renewsAt, bool company = false) {
            CreateVaultRecordBody body;
            body.id = QUuid::createUuid();
            body.context = VaultContext::project(project);
            body.type = type;
            body.name = name;
            body.provider = std::move(provider);
            body.url = std::move(url);
            body.renewsAt = std::move(renewsAt);
            if (company)
                body.companyId = acme.id;
            body.notes = u"Renew two weeks early; the registrar locks transfers."_s;
            body.details.insert(u"renewal_owner"_s, u"Ana"_s);
            return store->createVaultRecord(body).id;
        };
        // This is the record most tests open: a domain with a company, a renewal day and, further
        // down, a password.
        first = add(u"acme-studio.com"_s, YVaultRecordType::domain, u"Registrar One"_s, u"https://acme-studio.com"_s,
                    days::addDays(personTodayKey(), 9), true);
        add(u"@acmestudio"_s, YVaultRecordType::social, u"Social network"_s, u"social.example/acmestudio"_s, std::nullopt);
        add(u"hello@acme-studio.com"_s, YVaultRecordType::email, u"Mail host"_s, std::nullopt,
            days::addDays(personTodayKey(), 60));
        add(u"old-brand.net"_s, YVaultRecordType::domain, std::nullopt, u"old-brand.net"_s, days::addDays(personTodayKey(), -3));
        // Written straight into the secret store under the key the password store builds for this
        // record. keyring() has to use the same account text, or the board would look under
        // another key and find no password.
        secrets->save(VaultPasswordStore(secrets, u"email-ana@example.com"_s).key(first), u"s3cret"_s);
    }
    void TearDown() override
    {
        // Drains the pool first, so that no task is still working on the store when the zone is
        // reset and the temporary directory is handed back to the base class.
        asyncPool().waitForDone();
        DeviceTimeZone::setOverride(std::nullopt);
        TempDirTest::TearDown();
    }

    // Waits for the board's work on the worker pool and its answer.
    static void waitForBoard(Shown& shown, const std::function<bool()>& done)
    {
        // Each round lets the pool work for up to 50 ms and then settles the window, so that an
        // answer queued for the main thread is delivered. After 200 rounds, about ten seconds of
        // pool time, it gives up without failing, so the caller has to assert the condition
        // afterwards. A condition that already holds costs no round.
        for (int i = 0; i < 200 && !done(); ++i) {
            asyncPool().waitForDone(50);
            shown.settle();
        }
    }

    DataStoreHandle handle() const { return DataStoreHandle(store); }
    // Each call wraps the same shared secret store, so what one window saves is there for the next
    // one in the same test.
    VaultSecretsHandle keyring() const { return VaultSecretsHandle(VaultPasswordStore(secrets, u"email-ana@example.com"_s)); }

    std::shared_ptr<LocalProjectDataStore> store;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    QUuid project;
    QUuid first;
};

TEST_F(VaultViews, EveryLeafViewLoadsWithoutAWarning)
{
    // Each type is created alone with no property set, so its bindings have to cope with their
    // default values.
    for (const char* type : {"VaultRecordIcon", "VaultHeaderButton", "VaultRowAction", "VaultFilterChip", "VaultPill",
                             "VaultEditorField", "VaultInspectorCard", "VaultDetailRow", "VaultInspectorAction",
                             "VaultPlainField", "VaultConfirmDialog"}) {
        SCOPED_TRACE(type);
        // A loader per type keeps the warnings apart, so a failure belongs to the type named in
        // the trace.
        QmlLoader loader;
        EXPECT_NE(loader.loadType(u"Yorvane.Vault"_s, QString::fromLatin1(type)), nullptr);
        loader.expectClean();
    }
}

TEST_F(VaultViews, TheProjectSectionLoadsTheProjectsVault)
{
    QmlLoader loader;
    loader.setInitialProperties({{"storeHandle", QVariant::fromValue(handle())}, {"projectId", ids::lower(project)}});
    // The section is loaded from its file inside the plugin's resources. children[0] is the
    // Loader, so it has to stay the first child of the Item. setSource passes the properties along
    // with the URL, which gives the section its store and project from the moment it is created.
    QObject* root = loader.loadInline("import QtQuick\nimport Yorvane.Kit\nItem {\n property dataStoreHandle storeHandle\n"
                                      " property string projectId\n Loader { objectName: \"section\"; width: 1280; height: 820 }\n"
                                      " Component.onCompleted: children[0].setSource(\"qrc:/qt-project.org/imports/Yorvane/Vault/qml/"
                                      "VaultSectionView.qml\", { store: storeHandle, projectId: projectId, contentPadding: 28 })\n}\n");
    ASSERT_NE(root, nullptr);
    auto* section = root->findChild<QObject*>(u"vaultBoard"_s);
    ASSERT_NE(section, nullptr) << loader.warnings().join(u'\n').toStdString();
    auto* board = section->property("board").value<VaultBoardModel*>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->projectIdText(), ids::lower(project));
    // There is no Shown here for waitForBoard to settle, so the loop drains the pool and pumps the
    // event loop itself. Running out of rounds shows up as a wrong count below.
    for (int i = 0; i < 200 && board->content() != u"ready"_s; ++i) {
        asyncPool().waitForDone(50);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(board->totalCount(), 4);
    loader.expectClean();
}

TEST_F(VaultViews, TheBoardListsSelectsAndEditsThroughItsSheets)
{
    Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
    ASSERT_NE(shown.board(), nullptr);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    ASSERT_EQ(shown.board()->totalCount(), 4);
    // Comparing the whole set also proves that no record without a password is listed.
    EXPECT_EQ(shown.board()->passwordRecordIds(), QSet<QUuid>{first});
    EXPECT_NE(shown.item("vaultAddCompany"), nullptr) << "a project vault can add companies";
    EXPECT_FALSE(shown.item("vaultDetails")->isEnabled()) << "nothing selected yet";

    shown.board()->select(first);
    shown.settle();
    EXPECT_NE(shown.item("vaultInspectorCard"), nullptr);
    shown.loader.expectClean();

    // The record sheet on the selected record: its password comes from the keyring.
    shown.openRecordEditor(ids::lower(first));
    // Waits for the field to be enabled, not merely present, before its text is read.
    waitForBoard(shown, [&] { return shown.item("vaultPassword") && shown.item("vaultPassword")->isEnabled(); });
    ASSERT_NE(shown.item("vaultPassword"), nullptr);
    EXPECT_EQ(shown.item("vaultPassword")->property("text").toString(), u"s3cret"_s);
    ASSERT_NE(shown.item("vaultSave"), nullptr);
    // Typed after the existing name, which is why the saved name below is "acme-studio.com-eu".
    shown.type(shown.item("vaultName"), u"-eu"_s);
    shown.click(shown.item("vaultSave"));
    waitForBoard(shown, [&] { return shown.item("vaultSave") == nullptr; });
    EXPECT_EQ(shown.item("vaultSave"), nullptr) << "a saved sheet closes";
    // Closing the sheet and reloading the board are separate steps, so the second wait is needed
    // before the selected record is read.
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    EXPECT_EQ(shown.board()->selectedRecord()->name, u"acme-studio.com-eu"_s);
    shown.loader.expectClean();
}

// A text shows whole, or ends in "…": never cut by the edge of its item.
::testing::AssertionResult fitsOrElides(const QQuickItem* text)
{
    if (!text)
        return ::testing::AssertionFailure() << "no such text";
    // contentWidth is the width the text needs. Half a pixel is allowed for fractional widths:
    // 100.4 in an item 100 wide passes, 100.6 passes only if the text is elided. An item without
    // this property reads as 0 and would pass, so only text items belong here.
    const double content = text->property("contentWidth").toDouble();
    if (content <= text->width() + 0.5 || text->property("truncated").toBool())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text->property("text").toString().toStdString() << "\" needs "
                                         << content << " of " << text->width();
}

// At 1280: the inspector's buttons hold their titles, a long value takes two lines, and an empty vault's hint
// reads whole in the part of the table in sight.
TEST_F(VaultViews, InspectorTitlesValuesAndTheEmptyHintFitAtTheFirstWindowSize)
{
    CreateVaultRecordBody body;
    body.id = QUuid::createUuid();
    body.context = VaultContext::project(project);
    body.type = YVaultRecordType::social;
    // Repeated until neither value can fit on two lines, which forces the inspector to elide both.
    body.name = u"The harbour authority's shared social account for announcements "_s.repeated(5);
    body.provider = u"A social network with a very long and descriptive name for its service "_s.repeated(4);
    const QUuid longRecord = store->createVaultRecord(body).id;
    {
        // This window lives in its own block, so it is gone before the second one opens on the
        // empty project.
        Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
        waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
        shown.board()->select(first);
        shown.board()->setProperty("isInspectorPresented", true);
        shown.settle();
        QQuickItem* copyPassword = shown.item("vaultCopyPassword");
        ASSERT_NE(copyPassword, nullptr);
        EXPECT_TRUE(copyPassword->isEnabled());
        QQuickItem* title = findVisual(copyPassword, u"vaultActionTitle"_s);
        EXPECT_TRUE(fitsOrElides(title));
        // fitsOrElides accepts an elided text as well, so the title's wholeness has to be asked
        // for separately.
        EXPECT_FALSE(title->property("truncated").toBool()) << "the title is whole";

        shown.board()->select(longRecord);
        shown.settle();
        const QList<QQuickItem*> values = findAllVisible(shown.window.contentItem(), u"vaultDetailValue"_s);
        ASSERT_GE(values.size(), 3);
        int cut = 0;
        // Counts the elided values instead of naming them: more than two would mean that a short
        // value is squeezed, fewer that a long one was not shortened.
        for (QQuickItem* value : values) {
            EXPECT_LE(value->property("lineCount").toInt(), 2) << value->property("text").toString().toStdString();
            cut += value->property("truncated").toBool() ? 1 : 0;
        }
        EXPECT_EQ(cut, 2) << "the name and the provider end in …";
        shown.loader.expectClean();
    }
    const QUuid empty = store->createProject(QUuid::createUuid(), u"Empty"_s, ProjectMode::local).id;
    Shown shown(handle(), keyring(), ids::lower(empty), 1280, 820);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    QQuickItem* hint = shown.item("vaultEmptyHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(fitsOrElides(hint));
    QQuickItem* scroll = shown.item("vaultTableScroll");
    const QRectF seen = scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()));
    // The rectangle of the text as drawn, centred in its item: an item 600 wide with text 400 wide
    // gives x from 100 to 500. The item's own box may reach beyond the visible table while the
    // text does not.
    const QRectF drawn = hint->mapRectToScene(QRectF((hint->width() - hint->property("contentWidth").toDouble()) / 2, 0,
                                                     hint->property("contentWidth").toDouble(), hint->height()));
    EXPECT_TRUE(seen.contains(drawn)) << "the hint lies in the part of the table in sight";
    shown.loader.expectClean();
}

// A domain file that cannot be imported is told above the list, which stays.
TEST_F(VaultViews, AFailedImportIsABannerAboveTheListThatStays)
{
    Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    EXPECT_EQ(shown.item("vaultImportError"), nullptr);
    // Nothing creates this file in the temporary directory, so opening it must fail.
    shown.board()->importDomainsFile(QUrl::fromLocalFile(path(u"missing.csv"_s)));
    waitForBoard(shown, [&] { return shown.item("vaultImportError") != nullptr; });
    QQuickItem* banner = shown.item("vaultImportError");
    ASSERT_NE(banner, nullptr);
    // A failed import must not change the board's content state, or the list would give way to
    // another screen.
    EXPECT_EQ(shown.board()->content(), u"ready"_s);
    QQuickItem* table = shown.item("vaultTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->property("count").toInt(), 4);
    // Compared in scene coordinates, because the two items need not share a parent: the banner's
    // bottom edge may touch the table's top but not cross it.
    EXPECT_LE(banner->mapToScene(QPointF(0, banner->height())).y(), table->mapToScene(QPointF(0, 0)).y());
    QQuickItem* text = findVisual(banner, u"vaultStatusText"_s);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->property("text").toString().contains(u"could not be opened"_s));
    EXPECT_TRUE(fitsOrElides(text));
    shown.loader.expectClean();
}

TEST_F(VaultViews, ANewRecordAndACompanyAreSavedFromTheirSheets)
{
    Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });

    shown.click(shown.item("vaultAddRecord"));
    ASSERT_NE(shown.item("vaultSave"), nullptr);
    EXPECT_FALSE(shown.item("vaultSave")->isEnabled()) << "a blank name cannot be saved";
    shown.type(shown.item("vaultName"), u"new.test"_s);
    shown.type(shown.item("vaultPassword"), u"pw"_s);
    EXPECT_TRUE(shown.item("vaultSave")->isEnabled());
    // Return saves while Save is enabled.
    QTest::keyClick(&shown.window, Qt::Key_Return);
    // Waits for both effects, since the store's answer and the closing of the sheet need not
    // arrive together.
    waitForBoard(shown, [&] { return shown.board()->totalCount() == 5 && shown.item("vaultSave") == nullptr; });
    EXPECT_EQ(shown.board()->totalCount(), 5);
    // The seeded password and the one just typed.
    EXPECT_EQ(shown.board()->passwordRecordIds().size(), 2);
    EXPECT_TRUE(shown.board()->isInspectorPresented()) << "the new record opens in the inspector";

    shown.click(shown.item("vaultAddCompany"));
    ASSERT_NE(shown.item("vaultCompanySave"), nullptr);
    shown.type(shown.item("vaultCompanyName"), u"Beta"_s);
    shown.click(shown.item("vaultCompanySave"));
    // The seeded Acme Studio and the new Beta.
    waitForBoard(shown, [&] { return shown.board()->companies().size() == 2; });
    EXPECT_EQ(shown.board()->companies().size(), 2);
    EXPECT_EQ(shown.item("vaultCompanySave"), nullptr);

    // Delete asks first.
    shown.click(shown.item("vaultDelete"));
    ASSERT_NE(shown.item("vaultConfirm"), nullptr);
    shown.click(shown.item("vaultConfirm"));
    waitForBoard(shown, [&] { return shown.board()->totalCount() == 4; });
    EXPECT_EQ(shown.board()->totalCount(), 4);
    EXPECT_FALSE(shown.board()->isInspectorPresented());
    shown.loader.expectClean();
}

// The board with its inspector, the record editor with a picker's list open, the company editor and the delete
// dialog, as a screen reader and the keyboard meet them: every control has a name and Tab reaches it.
TEST_F(VaultViews, EachSheetAndPickerHasNamedControlsThatTabReaches)
{
    Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    // Uses EXPECT, so a fault on one screen is listed and the later screens are still checked.
    const auto expectNoFaults = [&](const char* screen) {
        SCOPED_TRACE(screen);
        shown.settle();
        const QStringList faults = test::windowFaults(&shown.window);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    };
    shown.board()->select(ids::lower(first));
    ASSERT_NE(shown.item("vaultInspectorCard"), nullptr);
    expectNoFaults("board and inspector");
    ASSERT_NE(shown.openRecordEditor(ids::lower(first)), nullptr);
    waitForBoard(shown, [&] { return shown.item("vaultPassword") && shown.item("vaultPassword")->isEnabled(); });
    expectNoFaults("record editor");
    // The list is left open on purpose, because the next check has to see it.
    ASSERT_NE(shown.optionRow("vaultCompany", 0), nullptr);
    expectNoFaults("company picker");
    // The first Escape closes the picker's list, the second the sheet. Settling in between lets
    // the list finish closing, so that the second key reaches the sheet.
    QTest::keyClick(&shown.window, Qt::Key_Escape);
    shown.settle();
    QTest::keyClick(&shown.window, Qt::Key_Escape);
    shown.settle();
    // A sheet still open would lie over the board and take the next click, so the test stops here.
    ASSERT_EQ(shown.item("vaultSave"), nullptr);
    shown.click(shown.item("vaultAddCompany"));
    ASSERT_NE(shown.item("vaultCompanySave"), nullptr);
    expectNoFaults("company editor");
    shown.loader.expectClean();
}

TEST_F(VaultViews, TheRenewalDayIsPickedOnTheCalendarAndSaved)
{
    // SetUp wrote the records before this clock was put in place, so the stored day counts from
    // another today. That is why it is read back from the board below and not written as a
    // literal.
    FixedClock clock(QDateTime(QDate(2026, 1, 28), QTime(10, 0), kVaultZone));
    Clock::setCurrent(&clock);
    Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    shown.board()->select(first);
    shown.openRecordEditor(ids::lower(first));
    waitForBoard(shown, [&] { return shown.item("vaultPassword") && shown.item("vaultPassword")->isEnabled(); });
    ASSERT_TRUE(shown.board()->selectedRecord().has_value());
    const QString stored = shown.board()->selectedRecord()->renewsAt.value_or(QString());
    EXPECT_EQ(shown.item("vaultRenewsAt")->property("value").toString(), stored);

    EXPECT_EQ(shown.item("vaultRenewalPopover"), nullptr);
    shown.click(shown.item("vaultRenewsAt"));
    QQuickItem* popover = shown.item("vaultRenewalPopover");
    ASSERT_NE(popover, nullptr) << "the button opens the calendar";
    // Mapped to the scene, so that it can be compared with the window's own 1280×820 rectangle
    // wherever the popup is parented.
    const QRectF inWindow = popover->mapRectToScene(QRectF(0, 0, popover->width(), popover->height()));
    EXPECT_TRUE(QRectF(0, 0, 1280, 820).contains(inWindow)) << "the calendar stays inside the window";
    const QDate storedDay = *days::parseDayKey(stored);
    EXPECT_EQ(shown.item("vaultRenewalMonthTitle")->property("text").toString(),
              QLocale(QLocale::English).monthName(storedDay.month()) + u' ' + QString::number(storedDay.year()))
        << "it opens on the stored day's month";

    // Seven days from the clock's 28 January give 4 February; the stored day plays no part.
    shown.click(shown.item("vaultRenewalNextWeek"));
    EXPECT_EQ(shown.item("vaultRenewalPopover"), nullptr) << "a pick closes the calendar";
    // At this point only the editor holds the new day. The record is checked again after the save,
    // once the board has reloaded.
    EXPECT_EQ(shown.item("vaultRenewsAt")->property("value").toString(), u"2026-02-04"_s);

    shown.click(shown.item("vaultSave"));
    waitForBoard(shown, [&] { return shown.item("vaultSave") == nullptr; });
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    ASSERT_TRUE(shown.board()->selectedRecord().has_value());
    EXPECT_EQ(shown.board()->selectedRecord()->renewsAt.value_or(QString()), u"2026-02-04"_s);
    shown.loader.expectClean();
    Clock::setCurrent(nullptr);
}

TEST_F(VaultViews, ThePickersOpenTheirListsAndWriteTheChoice)
{
    // A subscription must exist before the editor opens: with one to link, turning cost tracking
    // on keeps the "existing" mode, and without one the fields for a new subscription appear.
    CreateSubscriptionBody hosting;
    hosting.id = QUuid::createUuid();
    hosting.context = FinanceContext::project(project);
    hosting.name = u"Hosting"_s;
    hosting.billingIntervalCount = 3;
    hosting.amountMinor = 1200;
    hosting.currency = u"USD"_s;
    hosting.nextBillingOn = u"2030-01-01"_s;
    store->createSubscription(hosting);
    Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    QObject* sheet = shown.openRecordEditor(QString());
    ASSERT_NE(sheet, nullptr);
    auto* editor = sheet->property("editor").value<VaultRecordEditorModel*>();
    ASSERT_NE(editor, nullptr);
    // Reads the text a closed picker shows, or an empty string when it shows no label.
    const auto value = [&](const char* picker) {
        QQuickItem* label = findShown(shown.item(picker), u"vaultPickerValue"_s);
        return label ? label->property("text").toString() : QString();
    };
    // Joins title, subtitle and selection into one string, so that one comparison covers the whole
    // row and a failure prints all of it.
    const auto texts = [](QQuickItem* row) {
        return row ? row->property("title").toString() + u'|' + row->property("subtitle").toString() + u'|'
                         + (row->property("isSelected").toBool() ? u"selected"_s : u"-"_s)
                   : u"no row"_s;
    };

    int count = 0;
    // The index is the position in the open list. The row can be clicked only while that list is
    // open, so each choice opens the picker again.
    QQuickItem* social = shown.optionRow("vaultTypeChoice", 1, &count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(texts(social), u"Social|Profile or social account|-"_s);
    shown.click(social);
    EXPECT_EQ(shown.item("vaultPickerOptions"), nullptr) << "a choice closes the list";
    EXPECT_EQ(editor->type(), u"social"_s);
    EXPECT_EQ(value("vaultTypeChoice"), u"Social"_s);

    // Escape closes only the list.
    ASSERT_NE(shown.optionRow("vaultTypeChoice", 0), nullptr);
    QTest::keyClick(&shown.window, Qt::Key_Escape);
    shown.settle();
    EXPECT_EQ(shown.item("vaultPickerOptions"), nullptr);
    ASSERT_NE(shown.item("vaultSave"), nullptr);

    EXPECT_EQ(value("vaultCompany"), u"Choose company or client"_s);
    // One company gives two rows, because another row stands ahead of it at index 0; the
    // subscription list below is laid out the same way.
    QQuickItem* acme = shown.optionRow("vaultCompany", 1, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(texts(acme), u"Acme Studio|Client|-"_s);
    shown.click(acme);
    EXPECT_EQ(value("vaultCompany"), u"Acme Studio"_s);
    // Opened once more only to see that the chosen row is now marked; Escape then leaves the
    // choice as it is.
    EXPECT_EQ(texts(shown.optionRow("vaultCompany", 1)), u"Acme Studio|Client|selected"_s);
    QTest::keyClick(&shown.window, Qt::Key_Escape);
    shown.settle();

    shown.click(shown.item("vaultTrackCost"));
    EXPECT_EQ(editor->costTrackingMode(), u"existing"_s) << "a subscription to link keeps the mode";
    // Formatted by the same function as the views use, so the test does not fix how an amount is
    // written.
    const QString amount = MoneyFormat::displayMinor(1200, u"USD"_s);
    QQuickItem* sub = shown.optionRow("vaultSubscription", 1, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(texts(sub), u"Hosting|"_s + amount + u" \u00B7 3x monthly|-"_s);
    shown.save(qEnvironmentVariable("YORVANE_UI_RENDER_DIR"), u"vault-subscription-picker"_s);
    shown.click(sub);
    EXPECT_EQ(value("vaultSubscription"), u"Hosting \u00B7 "_s + amount);
    EXPECT_EQ(editor->subscriptionId(), ids::lower(hosting.id));

    shown.click(shown.item("vaultCostMode-new"));
    QQuickItem* five = shown.optionRow("vaultRenewalInterval", 3, &count);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(texts(five), u"Every 5 years|yearly x 5|-"_s);
    shown.click(five);
    EXPECT_EQ(editor->renewalIntervalCount(), 5);
    // The closed picker shows a shorter form than the row that was chosen.
    EXPECT_EQ(value("vaultRenewalInterval"), u"5y"_s);
    // The currency field wraps its text input, and it is the inner item that takes the focus and
    // the selection.
    auto* currency = shown.item("vaultCostCurrency")->property("input").value<QQuickItem*>();
    ASSERT_NE(currency, nullptr);
    // Without this the typed letters would be added to the currency already there.
    QMetaObject::invokeMethod(currency, "selectAll");
    // Lower case and a fourth character go in; the model must end up with three capital letters.
    shown.type(currency, u"eur1"_s);
    EXPECT_EQ(editor->renewalCostCurrency(), u"EUR"_s);
    shown.loader.expectClean();
}

TEST_F(VaultViews, TheTableUsesItsRowsAgainWhileScrollingAndDrawsEachAsOnePicture)
{
    // With the four seeded records this makes 204, far more than fit in the window at once.
    for (int i = 0; i < 200; ++i) {
        CreateVaultRecordBody body;
        body.id = QUuid::createUuid();
        body.context = VaultContext::project(project);
        body.type = YVaultRecordType(i % 3);
        // Padded to three digits, as in "bulk-007.example", so that order by text and order by
        // number agree.
        body.name = u"bulk-%1.example"_s.arg(i, 3, 10, QChar(u'0'));
        body.provider = u"Registrar %1"_s.arg(i % 7);
        store->createVaultRecord(body);
    }
    Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
    waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
    ASSERT_EQ(shown.board()->shownCount(), 204);
    QQuickItem* table = shown.item("vaultTable");
    ASSERT_NE(table, nullptr);
    auto* content = table->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);

    // Every row made while scrolling from the top to the end. A row destroyed leaves the set, so that another
    // made at the same address still counts.
    QSet<QObject*> alive;
    // Serves as the context of the connections below. It is declared after `alive` and so
    // destroyed before it, which cuts the connections first. The rows live on until Shown goes,
    // and their destruction would otherwise write to a set that no longer exists.
    const QObject watching;
    int made = 0;
    const auto noteRows = [&] {
        for (QQuickItem* row : content->childItems()) {
            // The content item can have children that are not rows; these lack a recordId. A row
            // used again is already in the set and is not counted twice.
            if (!row->property("recordId").isValid() || alive.contains(row))
                continue;
            ++made;
            alive.insert(row);
            // The pointer is captured only as the key to remove and is not followed, since the row
            // is being destroyed by then.
            QObject::connect(row, &QObject::destroyed, &watching, [&alive, row] { alive.remove(row); });
        }
    };
    noteRows();
    // The largest contentY the table can have: with it the last row touches the bottom edge.
    const double end = table->property("contentHeight").toDouble() - table->height();
    ASSERT_GT(end, 58 * 150) << "the table scrolls through many screens";
    // Runs one step past the end and caps the position, so that the last stop is exactly the end.
    // If the end were 11000, the stops would be 10962 and then 11136, capped to 11000.
    for (double y = 0; y < end + 174; y += 174) {
        table->setProperty("contentY", std::min(y, end));
        QCoreApplication::processEvents();
        // Grabbing renders a frame, so the table has laid out its rows for this position before
        // they are counted.
        shown.window.grabWindow();
        noteRows();
    }
    // Without reuse, nearly every one of the 204 records would have a row made for it.
    EXPECT_LT(made, 60) << "rows scrolled out are used again for the rows scrolling in";

    // A row used again shows its new record, not the one it showed before.
    const int count = table->property("count").toInt();
    // Both indexes lie near the end, where the table now stands, so their rows exist for
    // itemAtIndex to find.
    for (int index : {count - 1, count - 5}) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(table, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        ASSERT_NE(row, nullptr) << index;
        const VaultRecordEntry& entry = shown.board()->rows().at(index);
        EXPECT_EQ(row->property("name").toString(), entry.name()) << index;
        EXPECT_EQ(row->property("recordId").toString(), entry.recordId()) << index;
        EXPECT_TRUE(row->property("layer").value<QObject*>()->property("enabled").toBool())
            << "on the software renderer each row is drawn as one picture";
    }

    // Drawn as pictures, the rows still show their texts: the name column of the last row is not blank.
    QQuickItem* last = nullptr;
    QMetaObject::invokeMethod(table, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, count - 1));
    ASSERT_NE(last, nullptr);
    const QImage frame = shown.window.grabWindow();
    // Starts 60 to the right of the row's left edge; the loops then sample a patch 150 wide and 38
    // high across the name.
    const QPointF corner = last->mapToScene(QPointF(60, 0));
    QSet<QRgb> colours;
    for (int x = int(corner.x()); x < int(corner.x()) + 150; ++x) {
        for (int y = int(corner.y()) + 10; y < int(corner.y()) + 48; ++y)
            colours.insert(frame.pixel(x, y));
    }
    // A blank patch has just the few colours of its background, while smoothed letter edges add
    // many shades between text and background.
    EXPECT_GT(colours.size(), 8) << "the name's glyphs are drawn";
    shown.loader.expectClean();
}

TEST_F(VaultViews, TheScreenRendersInALightAndADarkPreset)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    // The preset is shared by the whole process, so the earlier one is kept and put back after the
    // loop for the tests that follow.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // Set before the window is made, so that the scene is built in this preset from the start.
        YTheme::setCurrentPreset(preset);
        const QString suffix = u'-' + wireString(preset);
        Shown shown(handle(), keyring(), ids::lower(project), 1280, 820);
        waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
        shown.save(dir, u"vault-list"_s + suffix);
        shown.board()->select(first);
        shown.settle();
        shown.save(dir, u"vault-inspector"_s + suffix);
        shown.openRecordEditor(QString());
        shown.settle();
        // Turned on for the picture and for the check further down that a vault without
        // subscriptions goes straight to the fields of a new one.
        shown.click(shown.item("vaultTrackCost"));
        shown.save(dir, u"vault-editor"_s + suffix);
        shown.click(shown.item("vaultTypeChoice"));
        EXPECT_NE(shown.item("vaultPickerOptions"), nullptr);
        shown.save(dir, u"vault-type-picker"_s + suffix);
        QTest::keyClick(&shown.window, Qt::Key_Escape);
        shown.settle();
        shown.click(shown.item("vaultRenewsAt"));
        EXPECT_NE(shown.item("vaultRenewalPopover"), nullptr);
        shown.save(dir, u"vault-renewal-calendar"_s + suffix);
        QTest::keyClick(&shown.window, Qt::Key_Escape);
        shown.settle();
        EXPECT_EQ(shown.item("vaultRenewalPopover"), nullptr) << "Escape closes the calendar";
        ASSERT_NE(shown.item("vaultSave"), nullptr) << "and only the calendar";
        EXPECT_NE(shown.item("vaultCostAmount"), nullptr) << "no subscriptions: the new-subscription fields show";
        // No popup is open any more, so this Escape closes the sheet itself and the click below
        // reaches the board.
        QTest::keyClick(&shown.window, Qt::Key_Escape);
        shown.settle();

        // The company sheet: choosing a client renames the name field's placeholder.
        shown.click(shown.item("vaultAddCompany"));
        ASSERT_NE(shown.item("vaultCompanyName"), nullptr);
        EXPECT_EQ(shown.item("vaultCompanyName")->property("placeholderText").toString(), u"Company name"_s);
        shown.click(shown.optionRow("vaultCompanyType", 1));
        EXPECT_EQ(shown.item("vaultCompanyName")->property("placeholderText").toString(), u"Client name"_s);
        shown.save(dir, u"vault-company-sheet"_s + suffix);
        shown.loader.expectClean();
    }
    YTheme::setCurrentPreset(previous);
    {
        // An empty project id opens the personal vault.
        Shown personal(handle(), keyring(), QString(), 1280, 820);
        waitForBoard(personal, [&] { return personal.board()->content() == u"ready"_s; });
        EXPECT_EQ(personal.item("vaultAddCompany"), nullptr);
        personal.click(personal.item("vaultAddRecord"));
        EXPECT_EQ(personal.item("vaultCompany"), nullptr) << "the personal vault links no company";
        personal.save(dir, u"vault-personal-editor"_s);
        personal.loader.expectClean();
    }
}


// The vault on a real keyring of its own bus, locked, and on a bus with no keyring service: the password store
// cannot tell, and says why; the inspector and the list's notice say so, whole; a record deleted meanwhile
// leaves its password in the keyring, and the notice that says so reads whole inside the panel.
TEST_F(VaultViews, ALockedOrMissingRealKeyringIsNamedInTheInspectorAndTheDeletionNotice)
{
    if (!PrivateKeyring::hasDaemon())
        GTEST_SKIP() << "gnome-keyring-daemon is not installed: the keyring cannot be locked for real.";
    // In this style the child starts the test program afresh and runs this test from its
    // beginning, SetUp included. It therefore starts without the parent's threads and open bus
    // connections, and has its own store and its own value of `first`.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // One row for each state of the keyring: how to prepare it, the reason the password store must
    // give, and the exact texts shown in the inspector, in the row, above the list and after a
    // deletion.
    const struct {
        const char* name;
        bool daemon;
        SecretStoreError::Reason reason;
        const char* title;
        const char* label;
        const char* notice;
        const char* deletion;
    } cases[] = {
        {"locked", true, SecretStoreError::Reason::locked, "Keyring locked", "Locked",
         "The keyring is locked. Unlock it and press Refresh to see which records keep a password.",
         "The record was deleted, but the system keyring is locked, so its password is still stored there. It will be "
         "removed once the keyring is unlocked."},
        // Nothing to unlock here: the notice must not send the person looking for a lock.
        {"no keyring service", false, SecretStoreError::Reason::unavailable, "No keyring", "Unknown",
         "No keyring is available on this computer, so passwords cannot be saved.",
         "The record was deleted, but its password could not be removed from the system keyring. It will be removed "
         "the next time the keyring can be reached."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Run in a fresh process, so that its session bus is the private one; the keyring's processes and the
        // window end before the child does, since std::exit runs no destructor of a scope it leaves.
        const auto run = [&]() -> int {
            // Comes first, so that the private bus is in place before anything here talks to a
            // keyring.
            PrivateKeyring keyring;
            const VaultPasswordStore passwords(std::make_shared<SecretServiceStore>(), u"email-ana@example.com"_s);
            // Saves the password and reads it back while the keyring is open, so that what follows
            // concerns a password known to be stored. An empty result means success, anything else
            // is the reason for the failure.
            const QString prepared = keyring.prepare(c.daemon, [&] {
                passwords.save(u"s3cret"_s, first);
                return passwords.load(first) == u"s3cret"_s ? QString() : u"the open keyring did not keep the password"_s;
            });
            if (!prepared.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(prepared));
                // The exit code tells how far the child came: 0 when all matched, 1 for
                // differences, 2 when the keyring could not be prepared, 4 when the board did not
                // load.
                return 2;
            }
            QStringList wrong;
            // A failed EXPECT in a child process is not counted by the parent; only the exit code
            // and the error output get through. Differences are therefore collected as lines and
            // printed at the end, all in one run.
            const auto expect = [&wrong](const char* what, const QString& seen, const QString& wanted) {
                if (seen != wanted)
                    wrong.append(QString::fromLatin1(what) + u": \""_s + seen + u"\", not \""_s + wanted + u'"');
            };
            const auto expectWhole = [&](const char* what, QQuickItem* text, QQuickWindow& window) {
                if (!text || !text->isVisible()) {
                    wrong.append(QString::fromLatin1(what) + u": not shown"_s);
                    return;
                }
                // The right end of the drawn text in the window, taking it to start at the item's
                // left edge. An item that itself reaches past the window would pass the width
                // check alone.
                const double right = text->mapToScene(QPointF(text->property("contentWidth").toDouble(), 0)).x();
                // Stricter than fitsOrElides, because a notice ending in "…" would hide what the
                // person has to do.
                if (text->property("truncated").toBool() || !fitsOrElides(text) || right > window.width() + 0.5)
                    wrong.append(QString::fromLatin1(what) + u": cut"_s);
            };

            const VaultPasswordListing listing = passwords.recordsWithPassword({first});
            // "readable" stands for a listing that gave no reason, so a keyring that answers
            // unexpectedly is reported as a difference.
            expect("listing", listing.unreadable ? vault::keyringStateName(*listing.unreadable) : u"readable"_s,
                   vault::keyringStateName(c.reason));

            // Takes the real password store instead of the fixture's keyring(), so the board meets
            // the same locked or missing service as the listing above.
            Shown shown(handle(), VaultSecretsHandle(passwords), ids::lower(project), 1280, 820);
            if (!shown.board())
                return 4;
            waitForBoard(shown, [&] { return shown.board()->content() == u"ready"_s; });
            expect("board", shown.board()->keyringState(), vault::keyringStateName(c.reason));
            QQuickItem* notice = shown.item("vaultKeyringNotice");
            // A missing item is compared as an empty text, so it ends up among the differences and
            // does not crash the child.
            expect("keyring notice", notice ? notice->property("text").toString() : QString(), QString::fromUtf8(c.notice));
            expectWhole("keyring notice", notice, shown.window);

            shown.board()->select(first);
            shown.board()->setProperty("isInspectorPresented", true);
            shown.settle();
            QQuickItem* title = shown.item("passwordStateTitle");
            QQuickItem* detail = shown.item("passwordStateDetail");
            expect("title", title ? title->property("text").toString() : QString(), QString::fromUtf8(c.title));
            // The wanted detail comes from the rules' own function, so this checks that it is
            // shown for the right state; the title is compared with a literal.
            expect("detail", detail ? detail->property("text").toString() : QString(),
                   vault::keyringUnreadableText(vault::keyringStateName(c.reason)));
            expectWhole("title", title, shown.window);
            expectWhole("detail", detail, shown.window);
            expect("row label", shown.board()->selectedEntry().passwordLabel(), QString::fromUtf8(c.label));

            shown.click(shown.item("vaultDelete"));
            shown.click(shown.item("vaultConfirm"));
            // Waits for both the count and the message, since the record goes first from the
            // store's side and the keyring's failure is told separately. Three of the four seeded
            // records remain: a password that cannot be removed does not hold the deletion back.
            waitForBoard(shown, [&] { return shown.board()->totalCount() == 3 && shown.board()->keyringMessage(); });
            expect("records left", QString::number(shown.board()->totalCount()), u"3"_s);
            QQuickItem* message = shown.item("vaultKeyringMessage");
            QQuickItem* messageText = message ? findVisual(message, u"vaultStatusText"_s) : nullptr;
            expect("deletion notice", messageText ? messageText->property("text").toString() : QString(),
                   QString::fromUtf8(c.deletion));
            expectWhole("deletion notice", messageText, shown.window);
            // QML warnings count as differences too, because expectClean would report to a test
            // result the parent does not see.
            if (!shown.loader.warnings().isEmpty())
                wrong.append(shown.loader.warnings());
            for (const QString& line : std::as_const(wrong))
                std::fprintf(stderr, "%s\n", qPrintable(line));
            return wrong.isEmpty() ? 0 : 1;
        };
        // The statement runs only in the child. The parent waits for it, takes exit code 0 as a
        // pass, and goes on to the next state either way.
        EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace yorvane::test
