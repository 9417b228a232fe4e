// The settings pages: each loads without a QML warning and renders in a light and a dark preset in the module
// shell at the window sizes people use (pictures go to YORVANE_UI_RENDER_DIR when it is set, the time-zone
// picker open among them); and what a person does on a page reaches its owner as the right report.

#include "features/settings/settings_rules.h"
#include "model/user_profile.h"
#include "support/accessibility_checks.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Drives the settings pages through one fixture: show() wraps a QML body in an inline document,
// loads it, puts it in a real window, runs a callback on the live items and returns the grabbed
// picture. The tests find items by objectName, click them at their centre and compare what signal
// spies recorded with what the page should report. Whatever a test changes in the fixture's
// profile must be set before show(), which hands QML a copy. A separate group of helpers walks the
// drawn texts and asks each font whether it has the glyphs. The plugin imports link the QML
// modules in, so that the inline documents can import them by name.
Q_IMPORT_QML_PLUGIN(Yorvane_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// One page in one state; the same page may stand here several times with different properties.
struct Scene {
    // Starts the picture's file name and names the scene in failure messages, so it has to be
    // unique: "locale" at 1280 wide is saved as locale-1280- and the preset's wire string.
    const char* name;
    const char* page; // the selected page's id
    // QML source pasted unchanged into the document show() builds, so it can use fixtureUser,
    // which the root item there declares.
    const char* body;
};

const Scene kScenes[] = {
    {"appearance", "appearance", "SettingsAppearancePage { user: fixtureUser; signedIn: true; paletteSavedMessage: \"Palette saved on this computer.\" }"},
    {"locale", "locale", "SettingsLocalePage { user: fixtureUser; signedIn: true }"},
    {"locale-unsynced", "locale",
     "SettingsLocalePage { user: fixtureUser; signedIn: true; profileUnsynced: true; profileSyncError: \"HTTP 500: boom\" }"},
    {"currency", "currency", "SettingsCurrencyPage { user: fixtureUser }"},
    {"notifications", "notifications",
     "SettingsNotificationsPage { status: \"notDetermined\"; message: \"Checking the system's notification service...\" }"},
    {"notifications-enabled", "notifications", "SettingsNotificationsPage { status: \"available\" }"},
    {"enterprise", "enterprise", "SettingsEnterprisePage {}"},
};

// A JavaScript array pasted behind "pages:" in the shell; the raw string keeps its quotes
// unescaped.
const char* kPages = R"([
    { id: "workspace", title: "Workspace", systemImage: "building.2" },
    { id: "calendar", title: "Calendar Integrations", systemImage: "calendar.badge.clock" },
    { id: "appearance", title: "Appearance", systemImage: "paintpalette" },
    { id: "locale", title: "Language & Region", systemImage: "globe" },
    { id: "currency", title: "Currency", systemImage: "dollarsign.circle" },
    { id: "notifications", title: "Notifications", systemImage: "bell.badge" },
    { id: "updates", title: "Updates", systemImage: "arrow.triangle.2.circlepath" }
])";

// GoogleTest builds a new fixture object for each test, so changes to the profile do not carry
// over. The preset in YTheme is static state and does carry over unless a test puts it back.
class SettingsViews : public ::testing::Test {
protected:
    // Qt wants the graphics API chosen before the first QQuickWindow exists, hence once for the
    // suite and not in show(). The software renderer needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // Starts from the empty profile and fills in only what the pages show. Berlin matters to
        // the locale test, where picking New York has to be a real change.
        user = UserProfile::empty();
        user.email = u"ann@example.test"_s;
        user.language = u"English"_s;
        user.timezone = u"Europe/Berlin"_s;
        user.locale.countryCode = u"DE"_s;
        user.country = u"Germany"_s;
        user.themePreset = YTheme::currentPreset();
    }

    // Shows `body` (the page, or anything) in a window of the given size, inside the module shell when
    // `page` is given; `use` runs while it is on screen and the picture is taken after it.
    QImage show(const QByteArray& body, int width, int height, const char* page,
                const std::function<void(QQuickItem*, QQuickWindow&)>& use = {})
    {
        // Declared before the window, so it is destroyed after it.
        test::QmlLoader loader;
        // The variant holds a copy of the profile as it is now; a callback that changes the
        // fixture's user later does not reach the page.
        loader.setInitialProperties({{u"fixtureUser"_s, QVariant::fromValue(user)}});
        QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Localization\nimport Yorvane.Settings\n"
                                    "Item {\n width: ")
                         + QByteArray::number(width) + "\n height: " + QByteArray::number(height)
                         + "\n property userProfile fixtureUser\n";
        // Without a shell the body sits directly in the outer item and has to size itself, which
        // is why those bodies say anchors.fill: parent. In the shell, the closing braces end the
        // Component, the ModuleShell and the outer item in turn.
        if (page) {
            qml += QByteArray("ModuleShell { anchors.fill: parent; moduleTitle: \"Settings\"; moduleSystemImage: \"gearshape\";"
                              " moduleTint: YTheme.textSecondary; selection: \"")
                   + page + "\"; pages: " + kPages + "\n content: Component { " + body + " } }\n}\n";
        } else {
            qml += body + "\n}\n";
        }
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns an image. The failure is recorded here even for callers that
        // ignore the picture; the null image tells the others.
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return {};
        QQuickWindow window;
        window.resize(width, height);
        // Sets the visual parent only; who owns the item does not change.
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        // Grabbing polishes the items and renders a frame, so layouts have their final positions
        // before the callback computes where to click.
        window.grabWindow();
        if (use)
            use(root, window);
        QCoreApplication::processEvents();
        // The first grab lays out and renders what the callback changed; the second is the one
        // kept, so that updates set off by that frame are in the picture too.
        window.grabWindow();
        QImage image = window.grabWindow();
        // Takes the page out of the window while both still exist, since the window goes first at
        // the end of the function.
        root->setParentItem(nullptr);
        // Asked last and not right after loading, so that the callback's clicks and property
        // changes come before the check.
        loader.expectClean();
        return image;
    }

    static QQuickItem* find(QQuickItem* item, const QString& name)
    {
        // Depth first, parent before children, and the first match wins. isVisible() is also false
        // below a hidden ancestor, so a null result can mean that the item exists but is not on
        // show. The starting item must not be null, which nested calls such as find(find(root, a),
        // b) have to meet as well.
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }
    static QList<QQuickItem*> findAll(QQuickItem* item, const QString& name)
    {
        // Collects in the same order as find() but goes on below a match. Tests index into the
        // result, for instance cards[3], and so depend on the order of the child items.
        QList<QQuickItem*> out;
        if (item->objectName() == name && item->isVisible())
            out.append(item);
        for (QQuickItem* child : item->childItems())
            out += findAll(child, name);
        return out;
    }
    // A signal of a QML object by name, whatever its parameters' types are called.
    static QMetaMethod signal(QObject* object, const char* name)
    {
        // Compares the bare name, so no test has to spell out a parameter list as the SIGNAL macro
        // demands. Inherited signals are included, and with overloads the first one is taken. An
        // unknown name fails the test and gives an invalid method, on which a spy records nothing.
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == name)
                return method;
        }
        ADD_FAILURE() << "no signal " << name;
        return {};
    }
    static void click(QQuickWindow& window, QQuickItem* item)
    {
        // Leaves only this function, not the calling test. Callers use it on purpose with
        // QList::value(), which gives null when the list is too short.
        ASSERT_NE(item, nullptr);
        // Scene coordinates are window coordinates: a 100 by 40 item at (20, 10) is clicked at
        // (70, 30). The click goes to whatever lies on top at that point, so the item has to be
        // inside the window and uncovered.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }
    // Scrolls the page so that `item` is in view.
    static void reveal(QQuickItem* page, QQuickItem* item)
    {
        // This position is relative to the visible area, not to the scrolled content, so the
        // present contentY is added back. With contentY 100 and the item 700 down, the page
        // scrolls to 760 and the item ends up 40 below the top edge. An item near the start would
        // give a negative value, which is held at 0.
        const QPointF inPage = item->mapToItem(page, QPointF(0, 0));
        const double contentY = page->property("contentY").toDouble();
        page->setProperty("contentY", std::max(0.0, contentY + inPage.y() - 40));
        QCoreApplication::processEvents();
    }
    static void save(const QImage& image, const QString& name)
    {
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        // Unset and empty both mean that no pictures are written.
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        image.save(dir + u'/' + name + u".png"_s);
    }

    UserProfile user;
};

TEST_F(SettingsViews, EveryPageLoadsCleanAndRendersInALightAndADarkPreset)
{
    // Two presets, seven scenes and two sizes make 28 pictures, and the open picker adds one for
    // each preset.
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is shared by the whole process, so the old one is remembered and set again
        // after this round's pictures.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        // The profile's preset moves together with the theme's, so the page marks as chosen the
        // preset it is drawn in.
        user.themePreset = preset;
        for (const Scene& scene : kScenes) {
            for (const QSize size : {QSize(1280, 820), QSize(1920, 1080)}) {
                SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
                const QImage image = show(scene.body, size.width(), size.height(), scene.page);
                ASSERT_FALSE(image.isNull());
                save(image, QString::fromLatin1(scene.name) + u'-' + QString::number(size.width()) + u'-'
                                + wireString(preset));
            }
        }
        // The time-zone picker open.
        const QImage open = show("SettingsLocalePage { user: fixtureUser; signedIn: true }", 1280, 820, "locale",
                                 [&](QQuickItem* root, QQuickWindow& window) {
                                     // The list is left open on purpose: show() takes its picture
                                     // after the callback returns.
                                     click(window, find(find(root, u"timezonePicker"_s), u"searchPickerButton"_s));
                                     QTest::qWait(50);
                                 });
        save(open, u"locale-timezone-open-"_s + wireString(preset));
        YTheme::setCurrentPreset(previous);
    }
}

// Every page, and each of its pickers with its list open, as a screen reader and the keyboard meet them: every
// control has a name and Tab reaches it.
TEST_F(SettingsViews, EachPageAndPickerHasNamedControlsThatTabReaches)
{
    // Counts the pickers over all scenes. Without it, a renamed objectName would leave the inner
    // loop empty and the test would pass with no list ever opened.
    qsizetype opened = 0;
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        show(scene.body, 1280, 820, scene.page, [&](QQuickItem* root, QQuickWindow& window) {
            QTest::qWait(50);
            QStringList faults = test::windowFaults(&window);
            // Gathered before any list is open, so that nothing inside an opened list is taken for
            // a picker of the page.
            QList<QQuickItem*> pickers = findAll(root, u"menuPickerButton"_s) + findAll(root, u"searchPickerButton"_s);
            opened += pickers.size();
            for (QQuickItem* picker : pickers) {
                // Climbs to the nearest scrolling ancestor and brings the picker into view, since
                // a click outside the window would open nothing. Without such an ancestor the
                // picker is clicked where it is. The class is compared by name because its C++
                // type is private to Qt.
                for (QQuickItem* page = picker->parentItem(); page; page = page->parentItem()) {
                    if (page->inherits("QQuickFlickable")) {
                        reveal(page, picker);
                        break;
                    }
                }
                click(window, picker);
                QTest::qWait(50);
                faults += test::windowFaults(&window);
                // Closes the list before the next round; left open, it could cover the next picker
                // or take its click.
                QTest::keyClick(&window, Qt::Key_Escape);
                QTest::qWait(50);
            }
            // The page behind an open list is examined again for each picker, so one fault on it
            // would otherwise be listed many times.
            faults.removeDuplicates();
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        });
    }
    EXPECT_GE(opened, 4) << "the language, region, format and currency pickers";
}

TEST_F(SettingsViews, TheLocalePageSaysWhenTheProfileDidNotTakeAChoice)
{
    show("SettingsLocalePage { objectName: \"page\"; anchors.fill: parent; user: fixtureUser; signedIn: true }", 1280,
         820, nullptr, [&](QQuickItem* root, QQuickWindow& window) {
             // Hidden items too: the notice is there, only not on show.
             auto* notice = root->findChild<QQuickItem*>(u"profileSyncNotice"_s);
             auto* error = root->findChild<QQuickItem*>(u"profileSyncError"_s);
             ASSERT_NE(notice, nullptr);
             ASSERT_NE(error, nullptr);
             EXPECT_FALSE(notice->isVisible());
             EXPECT_FALSE(error->isVisible());

             // The properties change on the live page, not in the loaded source, so this also
             // covers the bindings that react to a failure arriving later.
             QQuickItem* page = find(root, u"page"_s);
             page->setProperty("profileUnsynced", true);
             page->setProperty("profileSyncError", u"HTTP 500: boom"_s);
             // Brings the layout up to date; without a polish the notice could still have the
             // height it had while hidden.
             window.grabWindow();
             EXPECT_TRUE(notice->isVisible());
             EXPECT_GT(notice->height(), 0);
             EXPECT_TRUE(error->isVisible());
             EXPECT_EQ(error->property("text").toString(), u"HTTP 500: boom"_s);

             // The error text stays set, so this shows that the flag alone is enough to hide the
             // notice.
             page->setProperty("profileUnsynced", false);
             window.grabWindow();
             EXPECT_FALSE(notice->isVisible());
         });
}

// The families a text item's font draws with: its own, then the substitutes Qt falls back to for glyphs the
// first lacks. A family this computer does not have is left out, so that the stand-in Qt would pick for it
// cannot pass for it.
QStringList installedFamilies(const QFont& font)
{
    // families() can be empty, and then the single family name is used.
    QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    // Loops over a copy because the body appends to the list, which would invalidate the
    // iterators. The substitutes of a substitute are not followed.
    for (const QString& family : QStringList(families))
        families += QFont::substitutes(family);
    QStringList installed;
    for (const QString& family : families) {
        // Qt keeps substitutes in lower case; font names match whatever their case.
        if (QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0
            && !installed.contains(family, Qt::CaseInsensitive))
            installed.append(family);
    }
    return installed;
}

// Every character of every visible text below `item` that none of its font's families can draw, with the text;
// `shown` collects the texts.
QStringList missingGlyphs(QQuickItem* item, QStringList* shown = nullptr)
{
    // A hidden or fully transparent item ends the walk for its whole subtree, so texts that nobody
    // sees are not reported.
    QStringList out;
    if (!item->isVisible() || item->opacity() == 0)
        return out;
    // An item without such a property gives an invalid variant, which the type checks below turn
    // away.
    const QVariant text = item->property("text");
    const QVariant font = item->property("font");
    // Only items that draw their text: a control's own text and font are what its content item shows, if any.
    const bool draws = item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    if (draws && text.typeId() == QMetaType::QString && font.typeId() == QMetaType::QFont) {
        if (shown)
            shown->append(text.toString());
        // With none of the families installed this is empty, and every character that is not
        // skipped counts as missing.
        const QStringList families = installedFamilies(font.value<QFont>());
        // Works on whole code points, so a character stored as a surrogate pair is looked up once
        // and not as two halves.
        for (const char32_t c : text.toString().toUcs4()) {
            // Spaces, control characters and format characters such as the zero-width joiner need
            // no glyph of their own.
            if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format)
                continue;
            const bool drawn = std::any_of(families.cbegin(), families.cend(), [c](const QString& family) {
                // That family alone: without merging, Qt would answer for whatever font of the system has it.
                QFont alone(family);
                alone.setStyleStrategy(QFont::NoFontMerging);
                return QFontMetrics(alone).inFontUcs4(c);
            });
            if (!drawn)
                out.append(QString::fromUcs4(&c, 1) + u" in \""_s + text.toString() + u"\" ("_s + families.join(u", "_s) + u')');
        }
    }
    for (QQuickItem* child : item->childItems())
        out += missingGlyphs(child, shown);
    return out;
}

// Whether a text holds kana, hangul or a Han character.
bool hasCjk(const QString& text)
{
    // Goes by Unicode script. Punctuation that several scripts share, such as the ideographic full
    // stop, belongs to the common script and does not count; an empty text gives false.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
            || script == QChar::Script_Hangul)
            return true;
    }
    return false;
}

TEST_F(SettingsViews, JapaneseKoreanAndChineseDrawEveryCharacterOfThePageAndTheLanguageList)
{
    // The stored language keeps its Japanese name in all three rounds, whatever language the page
    // itself is in.
    user.language = u"日本語"_s;
    for (const char* language : {"ja", "ko", "zh"}) {
        SCOPED_TRACE(language);
        // The Binding switches the interface language from inside the page's own source. The two
        // braces at the end close the Binding and the page.
        const QByteArray body = QByteArray("SettingsLocalePage { user: fixtureUser; signedIn: true\n"
                                           "Binding { target: Loc; property: \"languageCode\"; value: \"")
                                + language + "\" } }";
        show(body, 1280, 820, "locale", [&](QQuickItem* root, QQuickWindow& window) {
            QTest::qWait(1);
            window.grabWindow();
            ASSERT_NE(find(root, u"settingsLocalePage"_s), nullptr);
            QStringList shown;
            QStringList missing = missingGlyphs(window.contentItem(), &shown);
            EXPECT_TRUE(missing.isEmpty()) << "page: " << missing.join(u'\n').toStdString();
            // The page reads in the language, so the check looked at its script.
            EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), hasCjk)) << shown.join(u" | "_s).toStdString();

            click(window, find(find(root, u"languagePicker"_s), u"menuPickerButton"_s));
            QTest::qWait(50);
            window.grabWindow();
            // Searched from the window's content item and not from the page, because an open list
            // need not lie below the page in the item tree.
            const QList<QQuickItem*> items = findAll(window.contentItem(), u"menuPickerItem"_s);
            ASSERT_FALSE(items.isEmpty()) << "the language list did not open";
            QStringList labels;
            for (QQuickItem* item : items)
                labels.append(item->property("title").toString());
            // Makes sure the list really holds all three scripts, so that the glyph check after it
            // cannot pass on Latin names alone.
            EXPECT_TRUE(labels.contains(u"한국어"_s) && labels.contains(u"中文"_s) && labels.contains(u"日本語"_s))
                << labels.join(u", "_s).toStdString();
            // Walks the whole window again, now with the list's items in it.
            missing = missingGlyphs(window.contentItem());
            EXPECT_TRUE(missing.isEmpty()) << "language list: " << missing.join(u'\n').toStdString();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
    }
}

TEST_F(SettingsViews, TheLocalePageReportsProfileAndFormatChoices)
{
    show("SettingsLocalePage { objectName: \"page\"; anchors.fill: parent; user: fixtureUser }", 1000, 1400, nullptr,
         [&](QQuickItem* root, QQuickWindow& window) {
             QQuickItem* page = find(root, u"page"_s);
             // The spies are set up before the first click, as they record only what is emitted
             // after that.
             QSignalSpy profile(page, signal(page, "profileLocaleEdited"));
             QSignalSpy locale(page, signal(page, "localeEdited"));
             QSignalSpy setup(page, signal(page, "regionSetupRequested"));

             click(window, find(find(root, u"timezonePicker"_s), u"searchPickerButton"_s));
             QQuickItem* field = find(window.contentItem(), u"searchPickerField"_s);
             ASSERT_NE(field, nullptr);
             // Sets the search text directly instead of typing it; the grab after it lets the rows
             // follow the filter before they are counted.
             field->setProperty("text", u"new york"_s);
             window.grabWindow();
             const QList<QQuickItem*> rows = findAll(window.contentItem(), u"searchPickerRow"_s);
             ASSERT_FALSE(rows.isEmpty());
             click(window, rows.first());
             ASSERT_EQ(profile.size(), 1);
             // Only the middle argument, the time zone, is filled; the other two stay empty
             // because nothing else was chosen.
             EXPECT_EQ(profile[0], (QVariantList{QString(), u"America/New_York"_s, QString()}));
             QTest::qWait(1);

             QQuickItem* choice = find(root, u"timeFormatChoice"_s);
             // The second segment is the 12-hour one. If there were fewer segments, value(1) would
             // be null and click() would report it.
             click(window, findAll(choice, u"segment"_s).value(1));
             ASSERT_EQ(locale.size(), 1);
             // The signal carries the complete preferences and not just the changed field, so the
             // untouched date format is compared with the fixture's.
             const auto changed = locale[0][0].value<LocalePreferences>();
             EXPECT_EQ(changed.timeFormat, TimeFormatStyle::h12);
             EXPECT_EQ(changed.dateFormat, user.locale.dateFormat) << "the rest stays";

             click(window, find(root, u"openSetupButton"_s));
             EXPECT_EQ(setup.size(), 0) << "nothing while signed out";
             // The same button is clicked before and after this, so being signed in is the only
             // difference between no report and one.
             page->setProperty("signedIn", true);
             click(window, find(root, u"openSetupButton"_s));
             EXPECT_EQ(setup.size(), 1);
         });
}

TEST_F(SettingsViews, TheCurrencyPageShowsTheExampleAndReportsANewPrimaryCurrencyFirst)
{
    user.locale.currency = *CurrencyCode::fromRawValue(u"USD");
    // A dollar amount in a British region is what makes the example read US$ and not a bare dollar
    // sign.
    user.locale.countryCode = u"GB"_s;
    show("SettingsCurrencyPage { objectName: \"page\"; anchors.fill: parent; user: fixtureUser }", 1000, 800, nullptr,
         [&](QQuickItem* root, QQuickWindow& window) {
             QQuickItem* page = find(root, u"page"_s);
             EXPECT_EQ(find(root, u"exampleAmount"_s)->property("text").toString(), u"US$1,234.50"_s);
             QSignalSpy locale(page, signal(page, "localeEdited"));
             click(window, find(find(root, u"primaryCurrencyPicker"_s), u"searchPickerButton"_s));
             QQuickItem* field = find(window.contentItem(), u"searchPickerField"_s);
             ASSERT_NE(field, nullptr);
             field->setProperty("text", u"JPY"_s);
             window.grabWindow();
             click(window, findAll(window.contentItem(), u"searchPickerRow"_s).value(0));
             ASSERT_EQ(locale.size(), 1);
             const auto changed = locale[0][0].value<LocalePreferences>();
             EXPECT_EQ(changed.currency.rawValue(), u"JPY"_s);
             // The order matters: JPY, just picked, comes first, and USD, the primary until now,
             // follows it.
             EXPECT_EQ(changed.priceHistoryCurrencies(), (QStringList{u"JPY"_s, u"USD"_s, u"EUR"_s}));
         });
}

TEST_F(SettingsViews, TheAppearancePageChoosesPresetsAndSaysWhatThePaletteButtonsDid)
{
    user.themePreset = ThemePreset::yorvaneDarkGlassy;
    // No scrolling happens in this test, so the window is tall enough to hold the cards as well as
    // the palette buttons below them.
    show("SettingsAppearancePage { objectName: \"page\"; anchors.fill: parent; user: fixtureUser }", 1280, 1800,
         nullptr, [&](QQuickItem* root, QQuickWindow& window) {
             QQuickItem* page = find(root, u"page"_s);
             QSignalSpy chosen(page, signal(page, "presetChosen"));
             QSignalSpy reset(page, signal(page, "paletteReset"));
             QSignalSpy saved(page, signal(page, "paletteSaveRequested"));

             const QList<QQuickItem*> cards = findAll(root, u"presetCard"_s);
             // Has to be an ASSERT, because the lines below index into the list.
             ASSERT_EQ(cards.size(), 9);
             EXPECT_EQ(findAll(root, u"presetCheck"_s).size(), 1);
             EXPECT_EQ(cards[0]->y(), cards[2]->y()) << "three to a row";
             EXPECT_GT(cards[3]->y(), cards[0]->y());
             // The second card is the preset stored in the profile; the fourth, clicked next, is a
             // different one.
             click(window, find(cards[1], u"presetCardButton"_s));
             EXPECT_EQ(chosen.size(), 0) << "the stored preset changes nothing";
             click(window, find(cards[3], u"presetCardButton"_s));
             ASSERT_EQ(chosen.size(), 1);
             EXPECT_EQ(chosen[0][0].toString(), u"dark"_s);

             EXPECT_EQ(findAll(root, u"paletteRow"_s).size(), 10);
             // The message row is absent until a palette button has something to say.
             EXPECT_EQ(find(root, u"paletteMessage"_s), nullptr);
             click(window, find(root, u"savePaletteButton"_s));
             // The request goes out even while signed out; only the wording of the message depends
             // on signing in.
             EXPECT_EQ(saved.size(), 1);
             EXPECT_EQ(page->property("paletteSavedMessage").toString(),
                       u"Palette applied for this session. Sign in to keep it."_s);
             page->setProperty("signedIn", true);
             click(window, find(root, u"resetPaletteButton"_s));
             ASSERT_EQ(reset.size(), 1);
             // The page only reports a chosen preset, and here nobody writes it back to the
             // profile. The reset therefore still gives the colours of the stored preset, although
             // another card was clicked above.
             EXPECT_EQ(reset[0][0].value<CustomColorSet>(), settings::presetColors(ThemePreset::yorvaneDarkGlassy));
             EXPECT_EQ(page->property("paletteSavedMessage").toString(),
                       u"Palette reset to the selected preset and saved locally."_s);
             click(window, find(root, u"savePaletteButton"_s));
             EXPECT_EQ(page->property("paletteSavedMessage").toString(), u"Palette saved on this computer."_s);
             EXPECT_NE(find(root, u"paletteMessage"_s), nullptr);
         });
}

TEST_F(SettingsViews, TheNotificationsPageReadsAgainWhenShownAndAsksOnlyWhileNotKnown)
{
    struct Case {
        const char* status;
        bool loading;
        // Used twice: for the button's state and for how many requests a click on it must produce.
        bool enabled;
        const char* label;
        const char* mark;
    };
    // Only notDetermined without loading leaves the button active; the second row differs from it
    // in loading alone.
    const Case cases[] = {
        {"notDetermined", false, true, "Enable Notifications", "minus.circle"},
        {"notDetermined", true, false, "Requesting", "minus.circle"},
        {"available", false, false, "Enabled", "checkmark.circle.fill"},
        {"unavailable", false, false, "Unavailable", "minus.circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.loading ? " loading" : ""));
        const QByteArray body = QByteArray("SettingsNotificationsPage { objectName: \"page\"; anchors.fill: parent; status: \"")
                                + c.status + "\"; loading: " + (c.loading ? "true" : "false") + "; message: \"\" }";
        show(body, 1000, 800, nullptr, [&](QQuickItem* root, QQuickWindow& window) {
            QQuickItem* page = find(root, u"page"_s);
            QSignalSpy asked(page, signal(page, "accessRequested"));
            QQuickItem* button = find(root, u"notificationButton"_s);
            EXPECT_EQ(button->isEnabled(), c.enabled);
            EXPECT_EQ(button->property("text").toString(), QString::fromLatin1(c.label));
            EXPECT_EQ(find(root, u"notificationMessage"_s), nullptr) << "an empty message shows no row";
            for (QQuickItem* mark : findAll(root, u"sourceMark"_s))
                EXPECT_EQ(mark->property("name").toString(), QString::fromLatin1(c.mark));
            // Clicked in every case, so that a disabled button is shown to stay silent.
            click(window, button);
            EXPECT_EQ(asked.size(), c.enabled ? 1 : 0);
        });
    }
    // Shown: the status is read again.
    test::QmlLoader loader;
    // Loaded without a window or a click, so the single read comes from the page itself. The
    // handler belongs to the declaration and is therefore connected before the page completes,
    // early enough to catch a signal sent then.
    QObject* page = loader.loadInline("import Yorvane.Settings\nSettingsNotificationsPage { property int reads: 0; onRefreshRequested: reads++ }");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->property("reads").toInt(), 1);
    loader.expectClean();
}

TEST_F(SettingsViews, TheEnterprisePageShowsTheCompanyScreensOnlyForAKnownCompany)
{
    struct Case {
        const char* name;
        const char* properties;
        bool card;
    };
    // Loading, a membership or an account is each enough by itself to remove the card.
    const Case cases[] = {
        {"neither", "", true},
        {"loading", "companyAccountLoading: true", false},
        {"membership", "hasMembership: true", false},
        {"account", "hasCompanyAccount: true", false},
        {"section given", "hasMembership: true; managementSection: Component { Item { objectName: \"companyScreens\"; implicitHeight: 40 } }", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = QByteArray("SettingsEnterprisePage { anchors.fill: parent; ") + c.properties + " }";
        show(body, 1000, 700, nullptr, [&](QQuickItem* root, QQuickWindow&) {
            EXPECT_EQ(find(root, u"noCompanyCard"_s) != nullptr, c.card);
            // Compared as a std::string, since == on two char pointers would compare addresses.
            const bool section = std::string(c.name) == "section given";
            EXPECT_EQ(find(root, u"companyScreens"_s) != nullptr, section);
            // Each case expects exactly one of three things: the card for "neither", the given
            // section for "section given", and this placeholder for the other three, loading
            // included.
            EXPECT_EQ(find(root, u"managementNotBuilt"_s) != nullptr, !c.card && !section);
        });
    }
}

} // namespace
} // namespace yorvane
