// The company management section in a window: every tab loads without a QML warning in a light and a dark
// preset at the window sizes people use (pictures go to YORVANE_UI_RENDER_DIR when it is set), a row menu and
// the removal confirmation open for real, and what is chosen there reaches the company.

#include "fake_enterprise_source.h"

#include "localization/localization_environment.h"

#include "support/accessibility_checks.h"
#include "support/layout_checks.h"
#include "support/backend/loopback_backend.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QSet>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

// Plugins of statically linked QML modules must be named in the program. The inline QML in show()
// imports Yorvane.UI and Yorvane.Enterprise, and both would fail to resolve without this.
Q_IMPORT_QML_PLUGIN(Yorvane_EnterprisePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// The member carrying this id is the one looking at the section, whose own row cannot be removed.
const QUuid kSelf("7d444840-9dc0-11d1-b245-5ffdce74fad2");

// Role, status and user id have no defaults here, because the rows' locks depend on all three.
EnterpriseMember person(const QString& id, const QString& email, const QString& role, const QString& status,
                        const std::optional<QUuid>& userId, const std::optional<QString>& jobFunction = {},
                        const std::optional<QString>& name = {})
{
    EnterpriseMember member;
    member.id = id;
    member.email = email;
    member.role = role;
    member.status = status;
    member.userId = userId;
    member.jobFunction = jobFunction;
    member.name = name;
    return member;
}

EnterpriseProjectAccessPolicy policy(const QString& id, const QString& name, const QString& scope,
                                     YProjectMemberRole role)
{
    EnterpriseProjectAccessPolicy out;
    out.id = id;
    out.memberId = u"m-"_s + id;
    out.memberEmail = id + u"@acme.test"_s;
    out.memberName = name;
    out.projectScope = scope;
    out.projectRole = role;
    // In the order tasks, notes, roadmap, finance, vault, docs: all but roadmap and vault are
    // open. The badge test reads exactly this pattern, so a change here has to be made there too.
    out.permissions = {true, true, false, true, false, true};
    return out;
}

class EnterpriseViews : public ::testing::Test {
protected:
    // The graphics API has to be chosen before the first Quick window is made, hence once for the
    // whole suite. The software renderer draws and grabs windows without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Also called by hand in the middle of a test to bring back the editable company after its
    // rights were taken away.
    void SetUp() override
    {
        EnterpriseAccountProfile account;
        account.accountId = u"acct-1"_s;
        account.role = u"admin"_s;
        account.canUpdateProfile = true;
        account.companyProfile.displayName = u"Acme Studio"_s;
        account.companyProfile.legalName = u"Acme Studio GmbH"_s;
        account.companyProfile.address.city = u"Bonn"_s;
        // A fixed time, so the date shown does not change from run to run.
        account.companyProfile.profileUpdatedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        account.activeMemberCount = 3;
        account.invitedMemberCount = 1;
        source.accountValue = account;
        source.userId = kSelf;
        // The order is relied upon: tests pick menus and buttons by row, with 0 for oneself, 1 for
        // the owner, 2 for Bob and 3 for the removed member. The random ids only make a member
        // linked to somebody other than kSelf.
        source.membersValue = {
            person("self", "ann@acme.test", "admin", "active", kSelf, u"developer"_s, u"Ann Lee"_s),
            person("owner", "olga@acme.test", "owner", "active", QUuid::createUuid(), {}, u"Olga Owner"_s),
            person("bob", "bob@acme.test", "member", "invited", std::nullopt, u"accountant"_s),
            person("gone", "gus@acme.test", "member", "removed", QUuid::createUuid(), u"project_lead"_s, u"Gus"_s),
        };
        source.pageValue.hasMore = true;
        source.membersMessageValue = EnterpriseMessage{u"Company members loaded."_s, EnterpriseMessage::Kind::success};
        // One policy for each project scope. The first also supplies the badges, since a search by
        // name ends at the first row.
        source.policiesValue = {policy("p1", "Ann Lee", "selected", YProjectMemberRole::manager),
                                policy("p2", "Bob", "all_current", YProjectMemberRole::member),
                                policy("p3", "Cy", "all_current_and_future", YProjectMemberRole::member)};
    }

    // Shows the section at the size given, on `tab`; `use` runs while it is on screen, before the picture.
    QImage show(int width, int height, const QString& tab, const std::function<void(QQuickItem*, QQuickWindow&)>& use = {})
    {
        test::QmlLoader loader;
        loader.setInitialProperties({{u"fixtureSource"_s, QVariant::fromValue<QObject*>(&source)}});
        // The section sits in a Flickable with 24 of margin on each side, so at a window width of
        // 1280 it gets 1232, and it may be taller than the window without being squeezed.
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Enterprise\nRectangle {\n id: host\n width: "
                               + QByteArray::number(width) + "\n height: " + QByteArray::number(height)
                               + "\n color: YTheme.background\n property QtObject fixtureSource\n"
                                 " Flickable { anchors.fill: parent; contentHeight: section.implicitHeight + 48\n"
                                 "  EnterpriseManagementSection { id: section; objectName: \"section\"; x: 24; y: 24;"
                                 " width: parent.width - 48; source: host.fixtureSource as EnterpriseSource } }\n}\n";
        // The function returns an image, so a fatal ASSERT cannot be used here; the check records
        // the failure and an empty image is returned instead.
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return {};
        QQuickWindow window;
        root->setParentItem(window.contentItem());
        test::PersonWindow person(window, &loader.engine());
        person.show(QSize(width, height));
        QQuickItem* section = find(root, u"section"_s);
        // The tab picked as a person picks it: a click on its segment, where another is chosen.
        QObject* sectionModel = section->property("sectionModel").value<QObject*>();
        QQuickItem* segment = nullptr;
        // A tab that is already selected needs no click, so "overview" also works in a state where
        // the tab picker is not shown at all.
        if (sectionModel->property("selectedTab").toString() != tab) {
            // The segments may appear a little after the window, so the search repeats for up to
            // two seconds and keeps the one whose value is the tab.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                for (QQuickItem* each : test::findAllVisible(section, u"segment"_s)) {
                    if (each->property("value").toString() == tab)
                        segment = each;
                }
                return segment != nullptr;
            }, 2000)) << "the tab " << tab.toStdString() << " shows";
            EXPECT_TRUE(person.click(segment, u"pick the tab "_s + tab));
        }
        EXPECT_EQ(sectionModel->property("selectedTab").toString(), tab);
        // An ASSERT inside `use` leaves only that function; the picture and the check for warnings
        // below still happen.
        if (use)
            use(root, window);
        QCoreApplication::processEvents();
        QImage image = window.grabWindow();
        // The window is destroyed before the loader that made the item, so the item is taken out
        // of it first.
        root->setParentItem(nullptr);
        // Checked last, so that warnings raised by the tab change or by `use` count as well.
        loader.expectClean();
        return image;
    }

    // Searches depth first and returns the first visible match. An item under a hidden parent is
    // not visible either, so null means "not shown" and not just "not there". Popups lie outside
    // the section's root; to find one, start from the window's content item.
    static QQuickItem* find(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }
    // Clicks the middle of the item in window coordinates, so the click lands on whatever lies on
    // top there, as a person's would. With a null item the test is marked failed, but the caller
    // goes on after this call.
    static void click(QQuickWindow& window, QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }
    static void save(const QImage& image, const QString& name)
    {
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        // Without the variable no picture is written; the tests still run all their checks.
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        image.save(dir + u'/' + name + u".png"_s);
    }

    test::FakeEnterpriseSource source;
};

TEST_F(EnterpriseViews, EveryTabLoadsCleanInALightAndADarkPreset)
{
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is global to the program, so the earlier one is kept and put back at the end
        // of the round.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        for (const QString& tab : {u"overview"_s, u"members"_s, u"access"_s, u"profile"_s}) {
            for (const QSize size : {QSize(1280, 820), QSize(1920, 1080)}) {
                SCOPED_TRACE((tab + u" in "_s + wireString(preset)).toStdString());
                const QImage image = show(size.width(), size.height(), tab);
                ASSERT_FALSE(image.isNull());
                // Tab, width and preset make the file name, so the pictures of one run do not
                // overwrite each other.
                save(image, tab + u'-' + QString::number(size.width()) + u'-' + wireString(preset));
            }
        }
        // Read-only: no forms, the lock rows.
        source.accountValue->role = u"member"_s;
        source.accountValue->canUpdateProfile = false;
        for (const QString& tab : {u"members"_s, u"profile"_s})
            save(show(1280, 820, tab), tab + u"-readonly-"_s + wireString(preset));
        // Restores the admin's rights, or the second preset would show its tabs read-only from the
        // start.
        SetUp();
        YTheme::setCurrentPreset(previous);
    }
}

// Each tab as a screen reader and the keyboard meet it, editable and read-only: every control has a name and Tab
// reaches it.
TEST_F(EnterpriseViews, EveryControlOfEachTabHasANameAndTabReachesIt)
{
    // Editable comes first on purpose: the rights are taken away in the second round and not given
    // back within the test.
    for (const bool readOnly : {false, true}) {
        if (readOnly) {
            source.accountValue->role = u"member"_s;
            source.accountValue->canUpdateProfile = false;
        }
        for (const QString& tab : {u"overview"_s, u"members"_s, u"access"_s, u"profile"_s}) {
            SCOPED_TRACE((tab + (readOnly ? u" read-only"_s : QString())).toStdString());
            // The faults are gathered while the window is still on screen, since show() destroys
            // it before returning.
            show(1280, 820, tab, [&](QQuickItem*, QQuickWindow& window) {
                const QStringList faults = test::windowFaults(&window);
                EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            });
        }
    }
}

TEST_F(EnterpriseViews, PolicyRightsShowAsBadgesAndTheFormsSwitchesFollowTheForm)
{
    show(1280, 820, u"access"_s, [&](QQuickItem* root, QQuickWindow& window) {
        // The first row's policy opens tasks, notes, finance and docs.
        QQuickItem* badges = find(root, u"policySections"_s);
        // The search meets the first policy's row first, so these are the badges of "p1", and the
        // table below repeats that policy's flags.
        ASSERT_NE(badges, nullptr);
        const struct {
            const char* key;
            bool on;
        } rows[] = {{"tasks", true}, {"notes", true}, {"roadmap", false}, {"finance", true}, {"vault", false}, {"docs", true}};
        for (const auto& row : rows) {
            QQuickItem* badge = find(badges, u"badge-"_s + QString::fromLatin1(row.key));
            ASSERT_NE(badge, nullptr) << row.key;
            EXPECT_EQ(badge->property("on").toBool(), row.on) << row.key;
        }

        // An accountant's form opens finance and docs; a flip is the form's to keep or undo.
        QObject* model = find(root, u"section"_s)->property("sectionModel").value<QObject*>();
        QQuickItem* tasks = find(root, u"toggle-tasks"_s);
        ASSERT_NE(tasks, nullptr);
        EXPECT_FALSE(tasks->property("checked").toBool());
        EXPECT_TRUE(find(root, u"toggle-finance"_s)->property("checked").toBool());
        // The click goes to the switch inside the row, so it takes the same path as a person's and
        // not a property write.
        click(window, find(tasks, u"permissionSwitch"_s));
        EXPECT_TRUE(tasks->property("checked").toBool());
        // Listed in the order of the sections and not of the clicks: tasks, flipped last, comes
        // first.
        EXPECT_EQ(model->property("policyOpenSections").toStringList(), (QStringList{"tasks", "finance", "docs"}));
        // The form already stands on the accountant, so the job function goes through another
        // value to make choosing it a change. That restores the accountant's rights and turns
        // tasks off again.
        model->setProperty("policyJobFunction", u"developer"_s);
        model->setProperty("policyJobFunction", u"accountant"_s);
        EXPECT_FALSE(tasks->property("checked").toBool());
    });
}

// A section's name is never cut from its badge: in the languages with the longest names, on a card as narrow as
// beside the settings' sidebars, each badge shows its name whole and stays inside the row.
TEST_F(EnterpriseViews, EveryPolicyBadgeShowsItsSectionsNameWholeInEveryLanguage)
{
    for (const char* language : {"fr", "ru", "de", "en"}) {
        SCOPED_TRACE(language);
        // With 24 of margin on each side, the section gets 752 of these 800.
        show(800, 820, u"access"_s, [&](QQuickItem* root, QQuickWindow&) {
            // The language belongs to a singleton of the engine that made this scene, so it has to
            // be fetched from that engine in every round.
            auto* localization = qmlEngine(root)->singletonInstance<LocalizationEnvironment*>(
                qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
            ASSERT_NE(localization, nullptr);
            localization->setLanguageCode(QString::fromLatin1(language));
            QCoreApplication::processEvents();
            // Looked up after the new language has been applied, so the items measured are the
            // ones now on screen.
            QQuickItem* badges = find(root, u"policySections"_s);
            ASSERT_NE(badges, nullptr);
            for (const char* key : {"tasks", "notes", "roadmap", "finance", "vault", "docs"}) {
                QQuickItem* badge = find(badges, u"badge-"_s + QString::fromLatin1(key));
                ASSERT_NE(badge, nullptr) << key;
                QQuickItem* label = find(badge, u"badgeLabel"_s);
                ASSERT_NE(label, nullptr) << key;
                // A Text reports `truncated` when it had to cut its content, so the full name in
                // its `text` property alone would prove nothing.
                EXPECT_FALSE(label->property("truncated").toBool())
                    << key << ": " << label->property("text").toString().toStdString();
                // The half pixel allows for fractional text widths.
                EXPECT_LE(badge->x() + badge->width(), badges->width() + 0.5) << key;
            }
            // Back to English, so the rest of this show() and the next round do not start in the
            // language under test.
            localization->setLanguageCode(u"en"_s);
        });
    }
}

TEST_F(EnterpriseViews, LoadingRowsSpinWhileNothingIsThereYet)
{
    // The loading row stands in for an empty list, so the policies are removed as well as marked
    // as loading.
    source.policiesValue.clear();
    source.activityValue.policiesIsLoading = true;
    show(1280, 820, u"access"_s, [&](QQuickItem* root, QQuickWindow&) {
        QQuickItem* row = find(root, u"policiesLoadingRow"_s);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(find(row, u"loadingSpinner"_s)->property("running").toBool());
        EXPECT_EQ(find(row, u"loadingText"_s)->property("text").toString(), "Loading project access policies");
    });

    // Without an account the billing summary is what keeps the section on screen; otherwise there
    // would be no loading row to find.
    source.accountValue.reset();
    source.membershipValue = EnterpriseBillingSummary{};
    source.activityValue.accountIsLoading = true;
    show(1280, 820, u"overview"_s, [&](QQuickItem* root, QQuickWindow&) {
        EXPECT_NE(find(root, u"profileLoadingRow"_s), nullptr);
        // No tabs while the account is loading. That works with show() only because "overview" is
        // already selected and no segment has to be clicked.
        EXPECT_EQ(find(root, u"enterpriseTabPicker"_s), nullptr);
    });
}

TEST_F(EnterpriseViews, TilesAndProfileFieldsShareTheWidthInBoundedColumns)
{
    for (const int width : {1280, 700}) {
        SCOPED_TRACE(width);
        show(width, 820, u"overview"_s, [&](QQuickItem* root, QQuickWindow& window) {
            // Grabbing the window forces a full layout and frame, so the positions and widths read
            // next are final.
            window.grabWindow();
            QQuickItem* active = find(root, u"activeTile"_s);
            QQuickItem* invited = find(root, u"invitedTile"_s);
            ASSERT_NE(active, nullptr);
            ASSERT_NE(invited, nullptr);
            EXPECT_EQ(active->y(), invited->y());
            // The tiles must stay between their narrowest and widest column, 150 and 220, however
            // much room the window leaves.
            EXPECT_GE(active->width(), 150);
            EXPECT_LE(active->width(), 220);
        });
        show(width, 820, u"profile"_s, [&](QQuickItem* root, QQuickWindow& window) {
            window.grabWindow();
            QQuickItem* grid = find(root, u"profileFieldGrid"_s);
            ASSERT_NE(grid, nullptr);
            EXPECT_GE(grid->property("columns").toInt(), 2);
            QList<QQuickItem*> fields;
            for (QQuickItem* child : grid->childItems()) {
                // The grid's children can include items that are no fields, such as a repeater;
                // having a `label` property tells them apart.
                if (child->property("label").isValid())
                    fields.append(child);
            }
            ASSERT_EQ(fields.size(), 13);
            // Same idea as for the tiles, with bounds of 240 and 340. Two columns have to fit even
            // in the 700 window, where the section has 652.
            for (QQuickItem* field : fields) {
                EXPECT_GE(field->width(), 240);
                EXPECT_LE(field->width(), 340);
            }
            // Side by side: the second field starts on the first one's line.
            EXPECT_EQ(fields.at(0)->y(), fields.at(1)->y());
        });
    }
}

// A value longer than its field shows how it starts while nobody edits it, after it is loaded and after the
// person has typed in the field and left it.
TEST_F(EnterpriseViews, ALongProfileValueShowsItsStartUnlessItIsEdited)
{
    const QString legal = u"Northwind Traders Import und Export Gesellschaft mit beschränkter Haftung"_s;
    source.accountValue->companyProfile.legalName = legal;
    show(1280, 820, u"profile"_s, [&](QQuickItem* root, QQuickWindow& window) {
        QQuickItem* grid = find(root, u"profileFieldGrid"_s);
        ASSERT_NE(grid, nullptr);
        QQuickItem* input = nullptr;
        // The field is recognised by its value, then the input inside it is taken, because the
        // caret belongs to the input.
        for (QQuickItem* child : grid->childItems()) {
            if (child->property("text").toString() == legal)
                input = find(child, u"profileField"_s);
        }
        ASSERT_NE(input, nullptr);
        window.grabWindow();
        // The text scrolls to keep the caret in view, so a caret at 0 means that the start of the
        // value is what shows.
        EXPECT_EQ(input->property("cursorPosition").toInt(), 0);

        // Focus comes first, so that the field counts as edited before the caret moves to the end.
        // The typed key then goes through the window like a person's.
        input->forceActiveFocus();
        input->setProperty("cursorPosition", legal.size());
        QTest::keyClick(&window, Qt::Key_Period);
        EXPECT_GT(input->property("cursorPosition").toInt(), 0) << "while edited, the caret stays where it is";
        find(root, u"profileFieldGrid"_s)->forceActiveFocus();
        window.grabWindow();
        // Makes sure that the focus really left; otherwise the caret check after it would judge a
        // field still being edited.
        EXPECT_FALSE(input->hasActiveFocus());
        EXPECT_EQ(input->property("cursorPosition").toInt(), 0);
    });
}

// A company named in ninety-five characters, on its Overview in the room it has beside the sidebars of a window of
// 1280 by 820, in English and in German (whose role and status values read longest): every value ends inside its
// card and the window, the name cut at its end and, hovered, whole in its tip.
TEST_F(EnterpriseViews, TheOverviewOfACompanyWithALongNameStaysInTheWindow)
{
    // The length matters: the name has to be wider than the card at any layout, or nothing would
    // be cut and the tip would have no reason to show.
    const QString name =
        u"Nordlicht Manufaktur für Präzisionsmechanik, Messtechnik und industrielle Automatisierungs GmbH"_s;
    source.accountValue->companyProfile.displayName = name;
    // What the main window leaves the page beside its sidebar and the settings' own list.
    constexpr int besideTheSidebars = 810;
    for (const QString& language : {u"en"_s, u"de"_s}) {
        SCOPED_TRACE(language.toStdString());
        show(besideTheSidebars, 820, u"overview"_s, [&](QQuickItem* root, QQuickWindow& window) {
            auto* localization = qmlEngine(root)->singletonInstance<LocalizationEnvironment*>(
                qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
            ASSERT_NE(localization, nullptr);
            localization->setLanguageCode(language);
            // Texts change width with the language, so the layout has to settle before anything is
            // measured.
            test::settleWindow(window);
            QQuickItem* card = find(root, u"enterpriseOverviewCard"_s);
            ASSERT_NE(card, nullptr);
            // Card and values are compared in scene coordinates, since the values lie at different
            // depths inside the card.
            const QRectF cardAt = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            EXPECT_LE(cardAt.right(), window.width());
            QQuickItem* shownName = nullptr;
            const QList<QQuickItem*> values = test::findAllVisible(card, u"kvValue"_s);
            EXPECT_EQ(values.size(), 3);
            for (QQuickItem* value : values) {
                const QString text = value->property("text").toString();
                // A text that is not cut can paint beyond its own item. The wider of item width
                // and content width is taken, so a value 100 wide whose text needs 140 counts as
                // 140.
                const double drawnRight = value->mapToScene(QPointF(0, 0)).x()
                                          + std::max(value->width(), value->property("contentWidth").toDouble());
                EXPECT_LE(drawnRight, cardAt.right() + 0.5) << text.toStdString() << " stays in its card";
                if (text == name)
                    shownName = value;
            }
            ASSERT_NE(shownName, nullptr);
            // Cut, and at its end: the beginning of the name stays readable.
            EXPECT_TRUE(shownName->property("truncated").toBool());
            EXPECT_EQ(shownName->property("elide").toInt(), int(Qt::ElideRight));
            const QStringList faults = test::layoutFaults(window);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            // The pointer comes from outside the name, as a person's does.
            QTest::mouseMove(&window, QPoint(1, 1));
            // Twenty pixels in and at half height, so the pointer is well inside the name however
            // wide the column is.
            QTest::mouseMove(&window, shownName->mapToScene(QPointF(20, shownName->height() / 2)).toPoint());
            EXPECT_TRUE(QTest::qWaitFor([&] {
                // The cut label still holds the full name in its text and counts as one match; the
                // second can only come from the tip.
                return test::findVisibleText(window.contentItem(), name).size() > 1;
            }, 2000)) << "hovered, the whole name shows in its tip";
            localization->setLanguageCode(u"en"_s);
        });
    }
}

TEST_F(EnterpriseViews, ARowMenuAndTheRemovalConfirmationOpenAndReachTheCompany)
{
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        // Each preset is judged by its own requests; without this the second round would find two
        // removals.
        source.calls.clear();
        const QImage menu = show(1280, 820, u"members"_s, [&](QQuickItem* root, QQuickWindow& window) {
            // Bob's row: the role menu of the third row.
            QList<QQuickItem*> menus;
            // The walk follows the order of the rows, so an index in `menus` is an index in the
            // list of members. The function is named through std::function because it calls
            // itself.
            std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                if (item->objectName() == u"roleMenu" && item->isVisible())
                    menus.append(item);
                for (QQuickItem* child : item->childItems())
                    collect(child);
            };
            collect(root);
            // Also the locked rows have a menu, so the count equals the number of members and
            // index 2 is Bob's.
            ASSERT_EQ(menus.size(), 4);
            click(window, menus.at(2));
            // Gives the menu time to open; show() takes its picture after this, with the menu in
            // it.
            QTest::qWait(50);
        });
        save(menu, u"members-role-menu-"_s + wireString(preset));

        // A new scene, so the role menu left open above does not cover the buttons.
        const QImage dialog = show(1280, 820, u"members"_s, [&](QQuickItem* root, QQuickWindow& window) {
            QList<QQuickItem*> buttons;
            std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                if (item->objectName() == u"removeMemberButton" && item->isVisible())
                    buttons.append(item);
                for (QQuickItem* child : item->childItems())
                    collect(child);
            };
            collect(root);
            ASSERT_EQ(buttons.size(), 4);
            // Own row and owner cannot be removed; Bob can.
            EXPECT_FALSE(buttons.at(0)->isEnabled());
            EXPECT_FALSE(buttons.at(1)->isEnabled());
            click(window, buttons.at(2));
            QTest::qWait(50);
            window.grabWindow();
            // The dialog is a popup and lives in the window's overlay, not under the section, so
            // the search starts at the window.
            QQuickItem* confirm = find(window.contentItem(), u"confirmRemovalButton"_s);
            ASSERT_NE(confirm, nullptr);
            // A destructive action, in the danger tint, with room between it and the dialog's edge.
            EXPECT_EQ(confirm->property("tint").value<QColor>(), YTheme::notifier()->danger());
            QQuickItem* box = confirm;
            // Climbs from the button to the item that carries the popup. The class is matched by
            // name, and the loop ends in null if the button is not inside a popup.
            while (box && !box->inherits("QQuickPopupItem"))
                box = box->parentItem();
            ASSERT_NE(box, nullptr);
            // The dialog's area shrunk by 4 on every side; a button touching the edge is then no
            // longer contained.
            const QRectF inner = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).adjusted(4, 4, -4, -4);
            EXPECT_TRUE(inner.contains(confirm->mapRectToScene(QRectF(0, 0, confirm->width(), confirm->height()))))
                << "the button lies inside the dialog";
            // Saved before the click, because confirming closes the dialog and the picture
            // returned by show() comes too late.
            save(window.grabWindow(), u"members-remove-dialog-"_s + wireString(preset));
            click(window, confirm);
        });
        EXPECT_FALSE(dialog.isNull());
        // Filtered, since opening the tab may record other requests. What remains is exactly one
        // removal, with Bob's id and the status his row showed.
        EXPECT_EQ(source.calls.filter(u"removeMember"_s), QStringList{u"removeMember bob invited"_s});
        YTheme::setCurrentPreset(previous);
    }
}

} // namespace
} // namespace yorvane

namespace yorvane {
namespace {

// Names a company and its people gave themselves come from the backend: on every tab they are drawn as typed,
// and the markup in them fetches nothing.
TEST_F(EnterpriseViews, NamesWithMarkupShowAsTypedOnEveryTabAndFetchNothing)
{
    // The pictures named in the markup point at this local server, so any attempt to load one
    // would be recorded.
    test::LoopbackBackend images;
    // Covers a tag, an entity and an image. Each image is named after its word, so a recorded
    // request tells which name was treated as markup: "HxSelfName" would ask for
    // "/HxSelfName.png".
    const auto hostile = [&](const QString& word) {
        return word + u" <b>x</b> &amp; <img src=\""_s + images.origin() + u"/"_s + word + u".png\">"_s;
    };
    // The position of a word ties it to the field filled with it below; the first two go to the
    // company, the next three to members, the last to a policy.
    const QStringList words{u"HxCompanyName"_s, u"HxLegalName"_s, u"HxSelfName"_s, u"HxOwnerName"_s,
                            u"HxInvitedEmail"_s, u"HxPolicyMember"_s};
    source.accountValue->companyProfile.displayName = hostile(words[0]);
    source.accountValue->companyProfile.legalName = hostile(words[1]);
    source.membersValue[0].name = hostile(words[2]);
    source.membersValue[1].name = hostile(words[3]);
    // Someone invited has no name yet; the address stands for them.
    source.membersValue[2].email = hostile(words[4]);
    source.policiesValue[0].memberName = hostile(words[5]);

    // Gathered over all tabs, since no single tab shows every name.
    QSet<QString> shown;
    for (const QString& tab : {u"overview"_s, u"members"_s, u"access"_s, u"profile"_s}) {
        SCOPED_TRACE(tab.toStdString());
        show(1280, 820, tab, [&](QQuickItem* root, QQuickWindow& window) {
            // Several rounds, so that an image load started by one frame has the chance to reach
            // the server before the check.
            for (int i = 0; i < 4; ++i)
                test::settleWindow(window);
            for (const QString& word : words) {
                // Searched by the plain word, which is found whether the text is drawn as typed or
                // as formatted text; the check below tells the two apart.
                const QList<QQuickItem*> items = test::findVisibleText(root, word);
                if (!items.isEmpty())
                    shown.insert(word);
                for (const QQuickItem* item : items) {
                    const QString fault = test::plainTextFault(*item, hostile(word));
                    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
                }
            }
        });
    }
    // Without this, a name that appeared nowhere would pass unnoticed, as there would be no item
    // to check.
    for (const QString& word : words)
        EXPECT_TRUE(shown.contains(word)) << word.toStdString() << " is shown on some tab";
    EXPECT_TRUE(images.requests().isEmpty());
}

} // namespace
} // namespace yorvane

