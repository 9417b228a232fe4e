// The profile views: each loads without a QML warning, the three pages render in a glass and a light preset at
// the window's size (pictures go to YORVANE_UI_RENDER_DIR when it is set), the display-name sheet opens from
// the account page and hands over only what Save was pressed for, and the pages' buttons report what they ask.

#include "model/user_profile.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The imports refer to the statically linked QML plugins so that the linker keeps their
// registration; without them the import lines in the inline QML below would not find their
// modules. They stand outside the namespace because the macros declare symbols at global scope.
Q_IMPORT_QML_PLUGIN(Yorvane_ProfilePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Keys as the person types them; Qt's own helper for a string takes a widget only.
void typeText(QWindow* window, const QString& text)
{
    // One key click per UTF-16 unit, converted to Latin-1. A character outside Latin-1 turns into
    // 0, so the texts typed by these tests have to stay within that range. Spaces are sent as key
    // presses too, which the blank and untrimmed names rely on.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// GoogleTest builds a new fixture for each test, so the profile, the loader and the window start
// fresh each time. A test changes `user` first, then calls show(), works through find() and
// click(), and detaches the root item at the end.
class ProfileViews : public ::testing::Test {
protected:
    // The graphics API has to be chosen before the first Qt Quick window sets up its scene graph.
    // The window is a member of the fixture, and this runs before any fixture of the suite is
    // built, so it is early enough. The software renderer needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // The defaults describe an unverified account signed in by email. Tests that need
        // something else overwrite single fields before they load a view.
        user = UserProfile::empty();
        user.displayName = u"Ann Lee"_s;
        user.email = u"ann@example.test"_s;
        user.language = u"English"_s;
        user.timezone = u"Europe/Berlin"_s;
        user.locale.countryCode = u"DE"_s;
        user.country = u"Germany"_s;
        user.signupProvider = u"email"_s;
        user.emailVerified = false;
    }

    // `body` in a window of the window's size; the root item, or nothing when it did not load.
    QQuickItem* show(const QByteArray& body, int width = 1280, int height = 820)
    {
        // The variant holds a copy of the profile, so a later change to `user` does not reach a
        // view that is already loaded; call show() again for that. It has to be set before the
        // load because the body's bindings read fixtureUser as they are created.
        loader.setInitialProperties({{u"fixtureUser"_s, QVariant::fromValue(user)}});
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Localization\nimport Yorvane.Profile\nItem {\n width: "
                               + QByteArray::number(width) + "\n height: " + QByteArray::number(height)
                               + "\n property userProfile fixtureUser\n" + body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // An EXPECT and a separate return, because the ASSERT macros return without a value and
        // cannot be used in a function that returns a pointer. Callers have to check the result
        // for null.
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return nullptr;
        window.resize(width, height);
        // Sets the visual parent only. QObject ownership stays as it was, so the window does not
        // own the view.
        root->setParentItem(window.contentItem());
        window.show();
        settle();
        return root;
    }

    void settle() { settleWindow(window); }

    // A visible item of that name under `item`, popups' items included.
    QQuickItem* find(const QString& name)
    {
        // Items released with deleteLater() stay in the tree until their deferred delete is
        // handled, which processing events outside an event loop does not do. Flushing them first
        // keeps the search from returning an item that is already on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return findIn(window.contentItem(), name);
    }
    // Depth first, with the item itself before its children, so the first match wins when a name
    // occurs twice, as "avatarInitials" does once the sheet is open. isVisible() is also false
    // when an ancestor is hidden. It says nothing about clipping or the window's edge.
    static QQuickItem* findIn(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findIn(child, name))
                return found;
        }
        return nullptr;
    }

    // A failed ASSERT leaves this helper only; the test that called it runs on with the failure
    // recorded.
    void click(const QString& name)
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        // The centre is mapped to scene coordinates, which are the window's own, so the item's
        // centre has to lie inside the window and be uncovered for the click to arrive.
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        settle();
    }

    QString text(const QString& name)
    {
        QQuickItem* item = find(name);
        // A placeholder in place of a null dereference, so a missing item shows up as a readable
        // mismatch in the comparison.
        return item ? item->property("text").toString() : u"<missing>"_s;
    }

    // Members are destroyed in reverse order: the window goes first, then the loader, then the
    // profile.
    UserProfile user;
    QmlLoader loader;
    QQuickWindow window;
};

TEST_F(ProfileViews, EveryViewLoadsWithoutAWarning)
{
    const char* views[] = {
        "PFAvatarLarge { name: \"Ann Lee\"; size: 84 }",
        "PFAvatarLarge { name: \"\"; size: 64 }",
        "PFFieldRow { width: 400; label: \"Country\"; value: \"Germany\" }",
        "PFFieldRow { width: 400; label: \"Sync mode\"; value: \"Local\"; StatusPill { label: \"This computer only\" } }",
        "PFQuickLink { width: 400; symbol: \"globe\"; title: \"Language & Region\"; subtitle: \"Formats.\" }",
        "PFTagBadge { label: \"Verified\"; systemImage: \"checkmark.seal.fill\"; tint: YTheme.success }",
        "PFEditProfileSheet { storedName: \"Ann Lee\" }",
        "ProfileRefreshButton { refreshing: true }",
        "ProfileCapsuleButton { label: \"Edit Name\"; systemImage: \"pencil\" }",
        "ProfileAccountPage { anchors.fill: parent; user: fixtureUser; workspaceName: \"Ann's Desk\" }",
        "ProfilePreferencesPage { anchors.fill: parent; user: fixtureUser }",
        "ProfileSecurityPage { anchors.fill: parent; user: fixtureUser; refreshing: true }",
    };
    for (const char* view : views) {
        SCOPED_TRACE(view);
        // A loader of its own for each view, so the warnings that expectClean() sees belong to the
        // view named in the trace.
        QmlLoader one;
        one.setInitialProperties({{u"fixtureUser"_s, QVariant::fromValue(user)}});
        EXPECT_NE(one.loadInline(QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Localization\nimport Yorvane.Profile\nItem {\n"
                                            " width: 1280; height: 820\n property userProfile fixtureUser\n")
                                 + view + "\n}\n"),
                  nullptr);
        one.expectClean();
    }
}

TEST_F(ProfileViews, ThePagesRenderInAGlassAndALightPreset)
{
    const struct {
        const char* name;
        const char* body;
        bool verified;
    } pages[] = {
        {"account-unverified", "ProfileAccountPage { anchors.fill: parent; user: fixtureUser; workspaceName: \"Ann's Desk\" }", false},
        {"account-verified",
         "ProfileAccountPage { anchors.fill: parent; user: fixtureUser; workspaceName: \"Ann's Desk\"; syncMode: \"yorvaneCloud\" }",
         true},
        {"preferences", "ProfilePreferencesPage { anchors.fill: parent; user: fixtureUser }", false},
        {"security", "ProfileSecurityPage { anchors.fill: parent; user: fixtureUser }", true},
    };
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    // The preset is static state shared with other tests in the process, so it is remembered here
    // and put back after the loops.
    const ThemePreset before = YTheme::currentPreset();
    for (const ThemePreset preset : {ThemePreset::yorvaneDarkGlassy, ThemePreset::lightCalm}) {
        YTheme::setCurrentPreset(preset);
        for (const auto& page : pages) {
            SCOPED_TRACE(wireString(preset).toStdString() + " " + page.name);
            // Has to come before the profile is copied into the variant two lines below.
            user.emailVerified = page.verified;
            QmlLoader pageLoader;
            pageLoader.setInitialProperties({{u"fixtureUser"_s, QVariant::fromValue(user)}});
            // The root is a Rectangle in the theme's background colour, not a plain Item as in
            // show(), so the picture has the preset's own backdrop behind the page.
            auto* root = qobject_cast<QQuickItem*>(pageLoader.loadInline(
                QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Profile\nRectangle {\n width: 1280; height: 820\n"
                           " color: YTheme.background\n property userProfile fixtureUser\n")
                + page.body + "\n}\n"));
            ASSERT_NE(root, nullptr);
            QQuickWindow frame;
            frame.resize(1280, 820);
            root->setParentItem(frame.contentItem());
            frame.show();
            QCoreApplication::processEvents();
            // grabWindow() renders the scene and reads it back at once. The check asks only for an
            // image that is not null; how the page looks is left to whoever opens the saved
            // pictures.
            const QImage image = frame.grabWindow();
            EXPECT_FALSE(image.isNull());
            // Two presets times four pages give eight pictures, with the page and the preset in
            // each name, so none overwrites another. QImage::save() creates no folders, so the
            // directory has to exist.
            if (!dir.isEmpty())
                image.save(QDir(dir).filePath(QStringLiteral("profile-%1-%2.png").arg(QLatin1String(page.name), wireString(preset))));
            // The view is taken out of the local window before that window is destroyed at the end
            // of the round.
            root->setParentItem(nullptr);
            pageLoader.expectClean();
        }
    }
    YTheme::setCurrentPreset(before);
}

TEST_F(ProfileViews, TheAccountPageShowsTheVerificationAndWhereTheDataLives)
{
    const struct {
        const char* name;
        bool verified;
        const char* syncMode;
        QString badge;
        QString status;
        QString sync;
        QString pill;
    } cases[] = {
        {"unverifiedLocal", false, "local", u"Unverified"_s, u"Unverified"_s, u"Local"_s, u"This computer only"_s},
        {"verifiedCloud", true, "yorvaneCloud", u"Verified"_s, u"Verified"_s, u"Yorvane Cloud"_s, u"Across devices"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.emailVerified = c.verified;
        // The sync mode is written into the QML source as a literal, while the verification
        // travels in the profile that show() copies.
        QQuickItem* root = show(QByteArray("ProfileAccountPage { objectName: \"page\"; anchors.fill: parent; user: fixtureUser; syncMode: \"")
                                + c.syncMode + "\" }");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(find(u"verificationBadge"_s)->property("label").toString(), c.badge);
        EXPECT_EQ(find(u"emailStatusRow"_s)->property("value").toString(), c.status);
        EXPECT_EQ(find(u"syncModeRow"_s)->property("value").toString(), c.sync);
        EXPECT_EQ(find(u"syncPill"_s)->property("label").toString(), c.pill);
        EXPECT_EQ(find(u"countryRow"_s)->property("value").toString(), u"Germany"_s);
        // One looked-up text with the provider in its place.
        EXPECT_EQ(find(u"providerBadge"_s)->property("label").toString(), u"via %1"_s);
        // The badge's label property keeps the template "via %1"; the provider is filled in only
        // in the inner text item, where the stored "email" reads "Email".
        EXPECT_EQ(find(u"providerBadge"_s)->findChild<QObject*>(u"badgeLabel"_s)->property("text").toString(),
                  u"via Email"_s);
        // Without this the page of the previous case would stay in the window, and find() would
        // meet its rows before those of the next one.
        root->setParentItem(nullptr);
    }
    loader.expectClean();
}

// In German an account that signs in with its address reads "E-Mail" wherever the way is named, and so does
// its theme; a social provider keeps its own name.
TEST_F(ProfileViews, TheSignInWayAndThemeReadInThePersonsLanguage)
{
    // "Email" and "email" must read the same, so the lookup of the provider's name may not depend
    // on its case. "Google" passes through unchanged.
    const struct {
        QString provider;
        QString shown;
    } cases[] = {{u"Email"_s, u"E-Mail"_s}, {u"email"_s, u"E-Mail"_s}, {u"Google"_s, u"Google"_s}};
    user.themePreset = ThemePreset::lightCalm;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provider.toStdString());
        user.signupProvider = c.provider;
        // All three pages share one load so that each place naming the provider is compared under
        // the same language. Together they are 1100 high and the window is 820, which does no harm
        // here: the test reads properties and clicks nothing, and find() does not look at the
        // window's edge.
        QQuickItem* root = show("Binding { target: Loc; property: \"languageCode\"; value: \"de\" }\n"
                                "Column { anchors.fill: parent\n"
                                " ProfileAccountPage { width: parent.width; height: 500; user: fixtureUser }\n"
                                " ProfileSecurityPage { width: parent.width; height: 300; user: fixtureUser }\n"
                                " ProfilePreferencesPage { width: parent.width; height: 300; user: fixtureUser } }");
        ASSERT_NE(root, nullptr);
        // Checked up front because the lines below dereference the results of find().
        for (const char* name : {"providerBadge", "providerFieldRow", "providerRow", "appearanceRow"})
            ASSERT_NE(find(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_EQ(find(u"providerBadge"_s)->findChild<QObject*>(u"badgeLabel"_s)->property("text").toString(),
                  u"über "_s + c.shown);
        EXPECT_EQ(find(u"providerFieldRow"_s)->property("value").toString(), c.shown);
        EXPECT_EQ(find(u"providerRow"_s)->property("value").toString(), c.shown);
        EXPECT_EQ(find(u"appearanceRow"_s)->property("value").toString(), u"Hell & ruhig"_s);
        root->setParentItem(nullptr);
    }
    loader.expectClean();
}

TEST_F(ProfileViews, TheNameSheetOpensFromTheStoredNameAndHandsOverOnlyASave)
{
    QQuickItem* root = show("ProfileAccountPage { objectName: \"page\"; anchors.fill: parent; user: fixtureUser }");
    ASSERT_NE(root, nullptr);
    QObject* page = root->findChild<QObject*>(u"page"_s);
    ASSERT_NE(page, nullptr);
    // The signal is declared in QML and the page is held as a plain QObject, so there is no C++
    // member to point to and the signal has to be named by its string signature.
    QSignalSpy saved(page, SIGNAL(displayNameSaved(QString)));

    // An empty handedOver means that no signal may come. The name leaves the sheet exactly as
    // typed, outer spaces included. The blank case leaves through Cancel because Save is disabled
    // then, and click() fails on a disabled item.
    const struct {
        const char* name;
        QString typed;
        // How the sheet is left: "save", "cancel", "close" or "escape".
        const char* leave;
        bool canSave;
        QString handedOver;
        QString initials;
    } cases[] = {
        {"trimmedByTheAccount", u"  Bea Stone  "_s, "save", true, u"  Bea Stone  "_s, u"BS"_s},
        {"blankWaits", u"   "_s, "cancel", false, {}, u""_s},
        {"cancelled", u"Bea"_s, "cancel", true, {}, u"B"_s},
        {"closeSymbol", u"Bea"_s, "close", true, {}, u"B"_s},
        {"escape", u"Bea"_s, "escape", true, {}, u"B"_s},
        {"returnSaves", u"Cleo"_s, "return", true, u"Cleo"_s, u"C"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The spy lives across all cases, so its count has to start at zero for each.
        saved.clear();
        click(u"editNameButton"_s);
        QQuickItem* sheet = find(u"editProfileSheet"_s);
        // The sheet need not be there right after the click, so the test waits up to two seconds
        // for its field to become visible.
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"nameField"_s) != nullptr; }, 2000));
        // Every opening starts from the stored name.
        EXPECT_EQ(text(u"nameField"_s), u"Ann Lee"_s);
        // The page and the sheet both have an item of this name. Either may be found here, which
        // makes no difference yet, since both show the initials of "Ann Lee".
        EXPECT_EQ(text(u"avatarInitials"_s), u"AL"_s);
        Q_UNUSED(sheet);

        QQuickItem* field = find(u"nameField"_s);
        // Key events go to the item with active focus, so the field needs it before any typing.
        field->forceActiveFocus();
        // Selects the whole stored name, so the first typed character replaces it and the field
        // ends up holding the typed text alone.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        typeText(&window, c.typed);
        settle();
        EXPECT_EQ(find(u"saveSheet"_s)->isEnabled(), c.canSave);
        // The sheet's avatar follows the typing, blanks too; the page's keeps the stored name.
        QQuickItem* sheetAvatar = find(u"sheetAvatar"_s);
        // From here the two avatars may differ, so the search starts at the sheet's own avatar. "
        // Bea Stone  " gives "BS"; three spaces give no initials at all, since a blank text is not
        // an empty one and does not fall back to the stored name.
        ASSERT_NE(sheetAvatar, nullptr);
        EXPECT_EQ(sheetAvatar->findChild<QQuickItem*>(u"avatarInitials"_s)->property("text").toString(),
                  c.initials);

        const QString leave = QString::fromLatin1(c.leave);
        if (leave == u"save")
            click(u"saveSheet"_s);
        else if (leave == u"cancel")
            click(u"cancelSheet"_s);
        else if (leave == u"close")
            click(u"closeSheet"_s);
        else if (leave == u"escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::keyClick(&window, Qt::Key_Return);
        // The next case clicks the page's edit button and looks for "nameField" again, so this
        // sheet has to be gone first, or the old field could be taken for the new one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return find(u"nameField"_s) == nullptr; }, 2000));
        // Exactly one report for a save and none for any other way out. It is an ASSERT because
        // the line below reads the first entry, which must exist.
        ASSERT_EQ(saved.count(), c.handedOver.isEmpty() ? 0 : 1);
        if (!c.handedOver.isEmpty()) {
            EXPECT_EQ(saved.first().first().toString(), c.handedOver);
        }
    }
    root->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(ProfileViews, ThePagesButtonsReportWhatTheyAsk)
{
    // The heights add up to the window's 820, so every button is inside the window and can be
    // reached by a click.
    QQuickItem* root = show("Column { anchors.fill: parent\n"
                            " ProfilePreferencesPage { objectName: \"preferences\"; width: 1280; height: 500; user: fixtureUser }\n"
                            " ProfileSecurityPage { objectName: \"security\"; width: 1280; height: 320; user: fixtureUser } }");
    ASSERT_NE(root, nullptr);
    QObject* preferences = root->findChild<QObject*>(u"preferences"_s);
    QObject* security = root->findChild<QObject*>(u"security"_s);
    QSignalSpy opened(preferences, SIGNAL(settingsPageRequested(QString)));
    QSignalSpy refreshed(security, SIGNAL(refreshRequested()));

    click(u"linkCurrency"_s);
    click(u"linkAppearance"_s);
    click(u"linkLocale"_s);
    // Stops the test when a click was lost, because the at() calls below need three entries. They
    // are compared in the order of the clicks.
    ASSERT_EQ(opened.count(), 3);
    EXPECT_EQ(opened.at(0).first().toString(), u"currency"_s);
    EXPECT_EQ(opened.at(1).first().toString(), u"appearance"_s);
    EXPECT_EQ(opened.at(2).first().toString(), u"locale"_s);

    click(u"refreshButton"_s);
    EXPECT_EQ(refreshed.count(), 1);
    // The click alone does not switch the page to its refreshing state; the text changes only when
    // the `refreshing` property is set from outside, as happens next.
    EXPECT_EQ(find(u"refreshButton"_s)->property("text").toString(), u"Refresh"_s);
    // While a load runs the button says so and takes no click.
    security->setProperty("refreshing", true);
    settle();
    EXPECT_EQ(find(u"refreshButton"_s)->property("text").toString(), u"Refreshing"_s);
    // Read directly, because click() would count a disabled button as a failure.
    EXPECT_FALSE(find(u"refreshButton"_s)->isEnabled());
    EXPECT_FALSE(find(u"passwordNotAvailable"_s)->isEnabled());
    // The security page words the unverified state differently from the account page, which says
    // "Unverified" for the same profile.
    EXPECT_EQ(find(u"emailStatusPill"_s)->property("label").toString(), u"Needs verification"_s);
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
