// The settings controls and the small shared status views: the search picker's filter, the colour texts, the
// page catalogs, and each control loaded and used in a window (no QML warning; pictures of them go to
// YORVANE_UI_RENDER_DIR when it is set).

#include "ui_test_support.h"

#include "ui/color_hex.h"
#include "ui/search_picker_model.h"
#include "ui/settings_sub_page.h"
#include "support/held_incubation.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// References the plugins by name so that a static build links them in; without that, `import
// Yorvane.UI` in the inline QML would not find its types.
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using test::HeldIncubation;

using test::ScopedPreset;

// The value equals the title, so a test can tell a row by either one.
PickerOption option(const QString& title, const QString& subtitle = {}, const QString& searchText = {})
{
    PickerOption o;
    o.value = title;
    o.title = title;
    o.subtitle = subtitle;
    o.searchText = searchText;
    return o;
}

TEST(SearchPickerFilter, MatchesTheTrimmedQueryInTitleSubtitleAndSearchTextIgnoringCaseButNotAccents)
{
    const QList<PickerOption> options{
        option(u"EUR · Euro"_s, u"€"_s, u"EUR EUR Euro €"_s),
        option(u"USD · US Dollar"_s, u"$"_s),
        option(u"Café Central"_s),
        option(u"America/New_York"_s, u"New York · GMT-05:00"_s),
        option(u"Plain"_s, u""_s, u"hidden words"_s),
    };
    // The texts stand in the order of the options, so the numbers searchMatches() returns are
    // positions in `options`.
    QStringList searchable;
    for (const PickerOption& o : options)
        searchable.append(searchableText(o));

    struct Case {
        const char* name;
        QString query;
        QList<int> expected;
    };
    // A query is looked for as one piece in the joined text. "York New York" spans the end of
    // "America/New_York", the joining space and the start of the subtitle; "plain hidden" works
    // because the empty subtitle between title and search text adds no second space.
    const Case cases[] = {
        {"empty lists all", u""_s, {0, 1, 2, 3, 4}},
        {"spaces only list all", u"   "_s, {0, 1, 2, 3, 4}},
        {"lower case finds the code", u"eur"_s, {0}},
        {"surrounding blanks are trimmed", u"  usd "_s, {1}},
        {"a plain e does not find é", u"cafe"_s, {}},
        {"é finds é", u"café"_s, {2}},
        {"the subtitle", u"gmt-05"_s, {3}},
        {"across title and subtitle", u"York New York"_s, {3}},
        {"the extra search text", u"hidden"_s, {4}},
        {"across title and search text", u"plain hidden"_s, {4}},
        {"a symbol", u"€"_s, {0}},
        {"nothing", u"zzz"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(searchMatches(searchable, c.query), c.expected);
    }
    EXPECT_EQ(searchableText(option(u"A"_s, u""_s)), u"A"_s) << "an empty subtitle adds no space";
}

TEST(SearchPickerFilter, TheModelPublishesTheMatchingRowsOnEveryQuery)
{
    SearchPickerModel model;
    // In fatal mode a broken model rule, such as rows changing without the matching signals, ends
    // the run at the place where it happens.
    QAbstractItemModelTester tester(model.rowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setOptions(QList<PickerOption>{option(u"Berlin"_s), option(u"Bern"_s), option(u"Oslo"_s), option(u"Bern"_s)});
    EXPECT_EQ(model.rows().size(), 4);
    // Matches Berlin, Bern and the second Bern at positions 0, 1 and 3. A row keeps its position
    // in the unfiltered options, which is why the third row reports 3 and not 2.
    model.setQuery(u"ber"_s);
    ASSERT_EQ(model.rows().size(), 3);
    EXPECT_EQ(model.rows()[2].position, 3) << "two equal options stay two rows, told apart by position";
    model.setQuery(u"x"_s);
    EXPECT_TRUE(model.rows().isEmpty());
    // Clearing the query brings back the full list, so filtering must not have thrown any options
    // away.
    model.setQuery({});
    EXPECT_EQ(model.rows().size(), 4);
    // Options handed over from QML as objects.
    model.setOptions(QVariantList{QVariantMap{{u"value"_s, u"a"_s}, {u"title"_s, u"Alpha"_s}, {u"subtitle"_s, u"first"_s}}});
    ASSERT_EQ(model.rows().size(), 1);
    EXPECT_EQ(model.rows()[0].value, u"a"_s);
    EXPECT_EQ(model.rows()[0].subtitle, u"first"_s);
}

TEST(SearchPickerFilter, AnOptionModelIsFollowedAsItsOwnerChangesIt)
{
    // Declared before the picker model and so destroyed after it: the source outlives the model
    // that follows it.
    GadgetListModel<PickerOption> source;
    source.setItems({option(u"Berlin"_s), option(u"Oslo"_s)});
    SearchPickerModel model;
    model.setOptionModel(&source);
    // The query stays "o" for the rest of the test, so each change to the source below is seen
    // through the filter.
    model.setQuery(u"o"_s);
    ASSERT_EQ(model.rows().size(), 1);
    EXPECT_EQ(model.rows()[0].title, u"Oslo"_s);

    // The owner renames a row in place, then adds one: the filtered rows follow both.
    source.replaceAt(0, option(u"Bologna"_s));
    // "Berlin" had no o and was filtered out; "Bologna" has one, so replacing the item in place
    // makes a row appear.
    EXPECT_EQ(model.rows().size(), 2);
    source.insert(2, option(u"Porto"_s));
    EXPECT_EQ(model.rows().size(), 3);
    // Porto was inserted at index 2 of the source, and since the three titles all match, its row
    // and its position are the same number.
    EXPECT_EQ(model.rows()[2].position, 2);

    // Another source, or none, replaces the options.
    model.setOptionModel(nullptr);
    EXPECT_TRUE(model.rows().isEmpty());
    source.insert(0, option(u"Lyon"_s));
    EXPECT_TRUE(model.rows().isEmpty()) << "a source let go is no longer followed";
}

TEST(ColorHex, WritesRgbWithHalvesRoundedAwayFromZeroAndNoOpacity)
{
    struct Case {
        const char* name;
        QColor color;
        QString expected;
    };
    // For the half, 0.5 × 255 = 127.5 becomes 128, which is 80 in hex; cutting it off would give
    // 7F. The hue-based red has to be converted to RGB before it is written.
    const Case cases[] = {
        {"white", QColor(Qt::white), u"#FFFFFF"_s},
        {"black", QColor(Qt::black), u"#000000"_s},
        {"half rounds up", QColor::fromRgbF(0.5f, 0.5f, 0.5f), u"#808080"_s},
        {"opacity dropped", QColor::fromRgb(0x12, 0xAB, 0xEF, 0x40), u"#12ABEF"_s},
        {"another colour model", QColor::fromHsv(0, 255, 255), u"#FF0000"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hexString(c.color), c.expected);
    }
}

TEST(ColorHex, ASwatchReadsSixOrEightDigitsAndShowsGreyForAnythingElse)
{
    EXPECT_EQ(hexString(colorFromHex(u"xyz")), u"#808080"_s);
    // The opacity is the last pair of digits here, while QColor's own eight-digit text puts it
    // first. Read that way, this text would give an opacity of 0x11.
    const QColor withAlpha = colorFromHex(u"#11223380");
    EXPECT_EQ(withAlpha.alpha(), 0x80) << "eight digits carry the opacity";
    EXPECT_EQ(hexString(withAlpha), u"#112233"_s) << "choosing writes six digits back";
    // Blanks around the text and lower-case digits are accepted on reading, and writing gives
    // capitals.
    EXPECT_EQ(hexString(colorFromHex(u" #0a84ff ")), u"#0A84FF"_s);
}

TEST(SubPageCatalogs, RawValuesTitlesAndSymbolsInTheirOrder)
{
    // Collected in the order of allCases(), so the comparisons below fix the order of the pages as
    // well as their texts.
    QStringList ids, titles;
    for (SettingsSubPage page : allCases<SettingsSubPage>()) {
        const ModuleSubPage sub = moduleSubPage(page);
        ids.append(sub.id);
        titles.append(sub.title);
        EXPECT_FALSE(sub.isComingSoon);
        EXPECT_FALSE(sub.groupLabel.has_value());
        EXPECT_FALSE(sub.systemImage.isEmpty());
    }
    EXPECT_EQ(ids, (QStringList{u"workspace"_s, u"enterprise"_s, u"calendar"_s, u"appearance"_s, u"locale"_s,
                                u"currency"_s, u"notifications"_s, u"updates"_s}));
    EXPECT_EQ(titles, (QStringList{u"Workspace"_s, u"Enterprise Management"_s, u"Calendar Integrations"_s,
                                   u"Appearance"_s, u"Language & Region"_s, u"Currency"_s, u"Notifications"_s,
                                   u"Updates"_s}));
    EXPECT_EQ(moduleSubPage(SettingsSubPage::currency).systemImage, u"dollarsign.circle"_s);

    // Id, title and symbol are joined into one string for each page, so a single comparison covers
    // the three and their order.
    QStringList profile;
    for (ProfileSubPage page : allCases<ProfileSubPage>())
        profile.append(moduleSubPage(page).id + u':' + moduleSubPage(page).title + u':' + moduleSubPage(page).systemImage);
    EXPECT_EQ(profile, (QStringList{u"account:Account:person.crop.circle"_s,
                                    u"preferences:Preferences:slider.horizontal.3"_s, u"security:Security:lock.shield"_s}));

    // Reading a raw value back is exact: a capital letter or a leading blank gives no page at all,
    // not the nearest one.
    EXPECT_EQ(fromWireString<SettingsSubPage>(u"workspace"), SettingsSubPage::workspace);
    EXPECT_FALSE(fromWireString<SettingsSubPage>(u"Workspace")) << "the title is no raw value";
    EXPECT_FALSE(fromWireString<SettingsSubPage>(u" workspace")) << "nothing is trimmed";
    EXPECT_FALSE(fromWireString<ProfileSubPage>(u"Account"));
}

// ---- The controls in a window ----

struct Scene {
    // Names the scene in failure traces and becomes the first part of the picture's file name.
    const char* name;
    int width;
    int height;
    // QML for the inside of an Item of this width and height. show() adds the imports, that Item
    // and the page background around it.
    const char* body;
};

// The tests take these by index: 0 has the pickers, the segments and the swatches, 1 the status
// views. An objectName in a body is the handle by which find() reaches a control, so renaming one
// breaks the tests that look for it.
const Scene kScenes[] = {
    {"settings-controls", 720, 520, R"(
        ColumnLayout {
            x: 24; y: 20; width: 672; spacing: 0
            STControlRow {
                icon: "globe"; title: "Language"; subtitle: "Saved to your Yorvane profile when Cloud is active."
                STMenuPicker { objectName: "menu"; title: "English"; selectedValue: "English"
                    options: [{ value: "English", title: "English" }, { value: "Deutsch", title: "Deutsch" }] }
            }
            STDivider {}
            STControlRow {
                title: "A row without a symbol"
                subtitle: "Saved to your Yorvane profile for due dates and reminders, and shown in every list that has a date, wrapping as far as it needs."
                STSearchPicker { objectName: "search"; title: "Europe/Berlin"; selectedValue: "Europe/Berlin"; minWidth: 220; maxWidth: 300
                    options: [{ value: "Europe/Berlin", title: "Europe/Berlin", subtitle: "Berlin · GMT+01:00" },
                              { value: "Europe/Paris", title: "Europe/Paris", subtitle: "Paris · GMT+01:00" },
                              { value: "Asia/Tokyo", title: "Asia/Tokyo", subtitle: "Tokyo · GMT+09:00" }] }
            }
            STDivider {}
            STControlRow {
                icon: "clock.badge"; title: "Time format"
                SegmentChoice { objectName: "segments"; selectedValue: "h24"
                    options: [{ value: "h24", title: "24h", symbol: "clock" }, { value: "h12", title: "12h", symbol: "clock" }] }
            }
            STDivider {}
            STColorSwatchRow { objectName: "swatchRow"; label: "Accent"; hex: "#4f8aff" }
            STDivider {}
            STColorSwatchRow { label: "Broken"; hex: "xyz" }
            Item { implicitHeight: 10 }
            STInfoRow { icon: "info.circle"; text: "Finance records keep their original currency. These preferences control display and comparison views." }
            Item { implicitHeight: 10 }
            RowLayout {
                spacing: 8
                STSecondaryButton { label: "Reset to preset"; systemImage: "arrow.counterclockwise" }
                STSecondaryButton { label: "Save palette"; systemImage: "checkmark"; tint: YTheme.accent }
                STSecondaryButton { label: "Disabled"; enabled: false }
            }
        })"},
    {"status-views", 520, 260, R"(
        ColumnLayout {
            x: 24; y: 20; width: 472; spacing: 10
            RowLayout { spacing: 8
                StatusPill { label: "Enabled"; tint: YTheme.success; withDot: true }
                StatusPill { objectName: "prominent"; label: "Not requested"; tint: YTheme.warning; withDot: true; prominent: true }
                StatusPill { label: "A much longer state that keeps its width"; tint: YTheme.danger }
                CountBadge { objectName: "badge"; count: 0; tint: YTheme.accent }
                CountBadge { count: -3; tint: YTheme.danger }
            }
            KVRow { label: "Plan"; value: "Enterprise"; icon: "building.2" }
            KVRow { objectName: "kvTrailing"; label: "Status"; value: "hidden"; dropdown: true
                StatusPill { label: "Active"; tint: YTheme.success } }
            Item { implicitWidth: 200; implicitHeight: 6
                YProgressBar { objectName: "half"; width: 200; value: 0.5; tint: YTheme.accent } }
            YProgressBar { objectName: "over"; Layout.preferredWidth: 200; value: 1.5 }
            YProgressBar { objectName: "under"; Layout.preferredWidth: 200; value: -0.2 }
        })"},
};

class SettingsControls : public ::testing::Test {
protected:
    // Qt wants the graphics API chosen before the first QQuickWindow is made, so this runs once,
    // ahead of the tests. The software renderer lets windows be drawn and grabbed without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Shows the scene; `use` runs while it is on screen; the picture is returned after it.
    QImage show(const Scene& scene, const std::function<void(QQuickItem*, QQuickWindow&)>& use = {})
    {
        // Declared before the window, so the loader is destroyed after it.
        test::QmlLoader loader;
        const QByteArray qml = QByteArray("import QtQuick\nimport QtQuick.Layouts\nimport Yorvane.UI\n")
                               + "Item {\n width: " + QByteArray::number(scene.width) + "\n height: "
                               + QByteArray::number(scene.height)
                               + "\n YPageBackground { anchors.fill: parent }\n" + scene.body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // An EXPECT with a return of its own, because ASSERT macros work only in functions that
        // return void. The caller then gets a null image.
        EXPECT_NE(root, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
        if (!root)
            return {};
        QQuickWindow window;
        window.resize(scene.width, scene.height);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        // Grabbing makes the window lay out and draw its items now, so `use` finds them with their
        // final sizes and places.
        window.grabWindow();
        // An ASSERT that fails inside `use` leaves that function and not this one, so the
        // detaching and the check for warnings below still run.
        if (use)
            use(root, window);
        QCoreApplication::processEvents();
        QImage image = window.grabWindow();
        // Takes the scene out of the window's content item before the window, a local, is
        // destroyed.
        root->setParentItem(nullptr);
        // Checked last, so warnings raised while `use` worked the controls count as well as those
        // from loading.
        loader.expectClean();
        return image;
    }

    // Searches the item itself and then its visual children, depth first. Hidden items are passed
    // over, so a null result means "not on screen", and several tests use it to show that
    // something is hidden.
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
    // Collects matches in the order of the child items, which need not be their order on screen
    // when they were created out of turn. A test that cares about the visual order sorts by
    // position.
    static QList<QQuickItem*> findAll(QQuickItem* item, const QString& name)
    {
        QList<QQuickItem*> out;
        if (item->objectName() == name && item->isVisible())
            out.append(item);
        for (QQuickItem* child : item->childItems())
            out += findAll(child, name);
        return out;
    }
    static void click(QQuickWindow& window, QQuickItem* item)
    {
        // The mouse is sent to window coordinates, so the centre is mapped from the item to the
        // scene. `item` must not be null, and it has to be laid out already, or the click lands
        // where it no longer is.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        // Lets the handlers of the click run before the caller looks at the result.
        QCoreApplication::processEvents();
    }
    // Does nothing unless the environment variable names a folder, so an ordinary run writes no
    // pictures.
    static void save(const QImage& image, const QString& name)
    {
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        image.save(dir + u'/' + name + u".png"_s);
    }
};

TEST_F(SettingsControls, EveryControlLoadsCleanAndRendersInALightAndADarkPreset)
{
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // Lives for one round of the loop, so the preset is in force while both scenes are loaded
        // and drawn.
        ScopedPreset scoped(preset);
        for (const Scene& scene : kScenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            const QImage image = show(scene);
            ASSERT_FALSE(image.isNull());
            // The preset's raw value is part of the name, so the light picture and the dark one
            // don't overwrite each other.
            save(image, QString::fromLatin1(scene.name) + u'-' + wireString(preset));
        }
    }
}

TEST_F(SettingsControls, TheSearchPickerOpensEmptyFiltersAndReportsTheChosenRow)
{
    const QImage image = show(kScenes[0], [&](QQuickItem* root, QQuickWindow& window) {
        QQuickItem* picker = find(root, u"search"_s);
        ASSERT_NE(picker, nullptr);
        // The signal is declared in QML and has no C++ member to point to, so the spy has to take
        // it by its text signature.
        QSignalSpy picked(picker, SIGNAL(picked(QString)));
        click(window, find(picker, u"searchPickerButton"_s));
        window.grabWindow();
        ASSERT_TRUE(picker->property("isPresented").toBool());
        // An open popup is drawn in the window's overlay and not below its picker, so its parts
        // are looked for from the window's content item.
        QQuickItem* overlay = window.contentItem();
        QQuickItem* field = find(overlay, u"searchPickerField"_s);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(findAll(overlay, u"searchPickerRow"_s).size(), 3);

        // The text is set straight on the field; typing by key is covered by the keyboard test.
        field->setProperty("text", u"tokyo"_s);
        window.grabWindow();
        const QList<QQuickItem*> rows = findAll(overlay, u"searchPickerRow"_s);
        ASSERT_EQ(rows.size(), 1);
        // The notice for an empty list has to stay away while there is a match; with "nowhere"
        // below it takes the place of the rows.
        EXPECT_EQ(find(overlay, u"searchPickerNoMatches"_s), nullptr);

        field->setProperty("text", u"nowhere"_s);
        window.grabWindow();
        EXPECT_TRUE(findAll(overlay, u"searchPickerRow"_s).isEmpty());
        EXPECT_NE(find(overlay, u"searchPickerNoMatches"_s), nullptr);

        field->setProperty("text", u"tokyo"_s);
        window.grabWindow();
        click(window, findAll(overlay, u"searchPickerRow"_s).value(0));
        ASSERT_EQ(picked.size(), 1);
        // The signal carries the option's value and not its row number: the chosen row was the
        // first one in the filtered list but the third option.
        EXPECT_EQ(picked[0][0].toString(), u"Asia/Tokyo"_s);
        QTest::qWait(1); // the popup's exit
        EXPECT_FALSE(picker->property("isPresented").toBool());

        // A new opening forgets the query.
        click(window, find(picker, u"searchPickerButton"_s));
        window.grabWindow();
        // The last query was "tokyo", so an empty field and three rows show that both the text and
        // the filter were reset.
        EXPECT_EQ(find(overlay, u"searchPickerField"_s)->property("text").toString(), QString());
        EXPECT_EQ(findAll(overlay, u"searchPickerRow"_s).size(), 3);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::qWait(1);
        EXPECT_FALSE(picker->property("isPresented").toBool());
        EXPECT_EQ(picked.size(), 1) << "Escape chooses nothing";
    });
    save(image, u"search-picker-used"_s);
}

// By keyboard alone: the opener takes Return, typing filters, a Return in the field chooses nothing, and Tab
// reaches the rows one by one, ringing the one a Space or a Return chooses.
TEST_F(SettingsControls, TheSearchPickerIsChosenFromByTabAndSpaceOrReturn)
{
    // Each key gets a fresh scene, so the second round doesn't start from what the first one
    // chose.
    for (const Qt::Key choose : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(choose == Qt::Key_Space ? "Space" : "Return");
        show(kScenes[0], [&](QQuickItem* root, QQuickWindow& window) {
            QQuickItem* picker = find(root, u"search"_s);
            ASSERT_NE(picker, nullptr);
            QSignalSpy picked(picker, SIGNAL(picked(QString)));
            // The focus is given with the reason of a Tab press, because Qt's controls tell
            // keyboard focus from mouse focus by that reason.
            find(picker, u"searchPickerButton"_s)->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&window, Qt::Key_Return);
            window.grabWindow();
            ASSERT_TRUE(picker->property("isPresented").toBool());
            // No click on the field comes first: the letter reaches it only if opening the popup
            // gave it the keyboard.
            QTest::keyClick(&window, 'o');
            window.grabWindow();
            QQuickItem* overlay = window.contentItem();
            const QList<QQuickItem*> rows = findAll(overlay, u"searchPickerRow"_s);
            // "o" is in each of the three options, as in "Europe" and "Tokyo". At least two rows
            // are needed, because the second one is chosen below.
            ASSERT_GE(rows.size(), 2);
            QTest::keyClick(&window, Qt::Key_Return);
            window.grabWindow();
            // Return in the field must neither close the popup nor choose the first match.
            EXPECT_TRUE(picker->property("isPresented").toBool());
            EXPECT_TRUE(picked.isEmpty());

            // The first Tab goes from the field to the first row, the second one on to the second
            // row.
            QTest::keyClick(&window, Qt::Key_Tab);
            QTest::keyClick(&window, Qt::Key_Tab);
            window.grabWindow();
            QQuickItem* second = rows.value(1);
            ASSERT_TRUE(second->hasActiveFocus()) << "the keyboard is on "
                                                  << (window.activeFocusItem() ? window.activeFocusItem()->metaObject()->className() : "nothing");
            QQuickItem* ring = find(second, u"focusRing"_s);
            EXPECT_NE(ring, nullptr) << "the row with the keyboard shows its ring";
            save(window.grabWindow(), u"search-picker-keyboard"_s);
            // Read before the key is pressed, since the row may be gone once the popup has closed.
            const QString value = second->property("value").toString();
            QTest::keyClick(&window, choose);
            QTest::qWait(1);
            ASSERT_EQ(picked.size(), 1);
            EXPECT_EQ(picked[0][0].toString(), value);
            EXPECT_FALSE(picker->property("isPresented").toBool());
        });
    }
}

// A segmented choice given less than its row keeps every segment inside its box on a second line; given the
// room, it stands on one line as wide as its segments.
TEST_F(SettingsControls, ASegmentChoiceWrapsInsideTheWidthItIsGiven)
{
    // The same four options twice: "wide" may take what it needs of the 480 column, while "narrow"
    // is held to 150.
    const Scene scene{"segments-narrow", 520, 200, R"(
        ColumnLayout {
            x: 20; y: 20; width: 480; spacing: 10
            SegmentChoice { objectName: "wide"; selectedValue: "daily"
                options: [{ value: "daily", title: "Daily", symbol: "" }, { value: "weekly", title: "Weekly", symbol: "" },
                          { value: "monthly", title: "Monthly", symbol: "" }, { value: "yearly", title: "Yearly", symbol: "" }] }
            SegmentChoice { objectName: "narrow"; selectedValue: "daily"
                Layout.fillWidth: true; Layout.maximumWidth: 150
                options: [{ value: "daily", title: "Daily", symbol: "" }, { value: "weekly", title: "Weekly", symbol: "" },
                          { value: "monthly", title: "Monthly", symbol: "" }, { value: "yearly", title: "Yearly", symbol: "" }] }
        })"};
    const QImage image = show(scene, [&](QQuickItem* root, QQuickWindow&) {
        for (const char* name : {"wide", "narrow"}) {
            SCOPED_TRACE(name);
            QQuickItem* choice = find(root, QString::fromLatin1(name));
            ASSERT_NE(choice, nullptr);
            // Box and segments are both mapped to the scene, so they can be compared however
            // deeply the segments are nested.
            const QRectF box(choice->mapToScene(QPointF()), choice->size());
            const QList<QQuickItem*> segments = findAll(choice, u"segment"_s);
            ASSERT_EQ(segments.size(), 4);
            // Segments on one line share their top edge, so the number of different tops is the
            // number of lines.
            QSet<qreal> lines;
            for (QQuickItem* segment : segments) {
                const QRectF drawn(segment->mapToScene(QPointF()), segment->size());
                EXPECT_TRUE(box.contains(drawn)) << segment->property("value").toString().toStdString();
                lines.insert(drawn.top());
            }
            if (qstrcmp(name, "wide") == 0) {
                EXPECT_EQ(lines.size(), 1);
                EXPECT_LT(choice->width(), 480) << "as wide as its segments, not the column";
            } else {
                EXPECT_GT(lines.size(), 1);
                EXPECT_LE(choice->width(), 150);
            }
        }
    });
    save(image, u"segments-narrow"_s);
}

// While a screen is being made, what views ask to be made asynchronously waits for the window's slices; a
// person typing into a picker meanwhile filters its list cleanly, to the rows that match.
TEST_F(SettingsControls, ASearchPickerFiltersCleanlyWhileItsRowsAreStillBeingMade)
{
    // Sixty rows are more than the popup shows at once, which gives the list something to prepare
    // beyond its visible part.
    const Scene scene{"search-picker-long", 520, 560, R"(
        STSearchPicker {
            objectName: "search"; x: 100; y: 20; width: 300; title: "Zone 0"; selectedValue: "zone0"
            options: Array.from({ length: 60 }, (_, i) => ({ value: "zone" + i, title: "Zone " + i, subtitle: "" }))
        })"};
    const QImage image = show(scene, [&](QQuickItem* root, QQuickWindow& window) {
        QQmlEngine* engine = qmlEngine(root);
        ASSERT_NE(engine, nullptr);
        // Taken after the scene has loaded and released when this function ends, so it covers the
        // popup's opening and filtering and not the loading of the scene itself.
        HeldIncubation held(*engine);
        QQuickItem* picker = find(root, u"search"_s);
        ASSERT_NE(picker, nullptr);
        click(window, find(picker, u"searchPickerButton"_s));
        window.grabWindow();
        QQuickItem* overlay = window.contentItem();
        QQuickItem* field = find(overlay, u"searchPickerField"_s);
        ASSERT_NE(field, nullptr);
        // Whatever the list asks to be made ahead of the scrolling is left waiting.
        for (int frame = 0; frame < 5; ++frame) {
            QTest::qWait(20);
            window.grabWindow();
        }

        // The numbers run from 0 to 59, so just one title contains "zone 7": "Zone 17" has no 7
        // right after the blank, and there is no "Zone 70".
        field->setProperty("text", u"zone 7"_s);
        window.grabWindow();
        // Now the waiting work may go on. Rows asked for before the filter must not turn up in the
        // filtered list or raise a warning.
        held.incubateFor(2000);
        window.grabWindow();
        const QList<QQuickItem*> rows = findAll(overlay, u"searchPickerRow"_s);
        ASSERT_EQ(rows.size(), 1);
        QStringList titles;
        for (QQuickItem* row : rows)
            titles.append(row->property("title").toString());
        EXPECT_EQ(titles, QStringList{u"Zone 7"_s});
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_FALSE(image.isNull());
}

// A menu picker made inside a screen made in slices gets its entries finished in any order; its menu still lists
// them in the order of its options.
TEST_F(SettingsControls, AMenuPickerMadeInSlicesListsItsEntriesInTheirOrder)
{
    // The Loader starts inactive and asynchronous, so nothing of the picker is made until the test
    // holds the incubation and sets `active`.
    const Scene scene{"menu-picker-sliced", 520, 640, R"(
        Loader {
            objectName: "slot"; x: 100; y: 20; width: 300; height: 28; active: false; asynchronous: true
            sourceComponent: STMenuPicker {
                objectName: "menu"; title: "Option 0"; selectedValue: "option0"
                options: Array.from({ length: 13 }, (_, i) => ({ value: "option" + i, title: "Option " + i }))
            }
        })"};
    show(scene, [&](QQuickItem* root, QQuickWindow& window) {
        QQmlEngine* engine = qmlEngine(root);
        ASSERT_NE(engine, nullptr);
        HeldIncubation held(*engine);
        QObject* slot = root->findChild<QObject*>(u"slot"_s);
        ASSERT_NE(slot, nullptr);
        slot->setProperty("active", true);
        // In slices far shorter than one entry takes to make, as a loaded window gives them.
        for (int slice = 0; slice < 2000 && slot->property("status").toInt() != 1; ++slice)
            held.incubateFor(1);
        ASSERT_EQ(slot->property("status").toInt(), 1) << "the picker is made";
        QQuickItem* picker = find(root, u"menu"_s);
        ASSERT_NE(picker, nullptr);
        click(window, find(picker, u"menuPickerButton"_s));
        window.grabWindow();
        QList<QQuickItem*> items = findAll(window.contentItem(), u"menuPickerItem"_s);
        // Sorted from top to bottom, because the order of the child items may be the order in
        // which they were finished. Sorting by text would not do either: "Option 10" would come
        // before "Option 2".
        std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList shown, expected;
        for (QQuickItem* item : items)
            shown.append(item->property("text").toString());
        // Thirteen entries reach into two-digit numbers, and comparing whole lists also catches a
        // missing or doubled entry.
        for (int i = 0; i < 13; ++i)
            expected.append(u"Option %1"_s.arg(i));
        EXPECT_EQ(shown, expected);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

TEST_F(SettingsControls, TheMenuPickerAndSegmentsReportTheirChoice)
{
    show(kScenes[0], [&](QQuickItem* root, QQuickWindow& window) {
        QQuickItem* menuPicker = find(root, u"menu"_s);
        QSignalSpy menuPicked(menuPicker, SIGNAL(picked(QString)));
        click(window, find(menuPicker, u"menuPickerButton"_s));
        window.grabWindow();
        const QList<QQuickItem*> items = findAll(window.contentItem(), u"menuPickerItem"_s);
        ASSERT_EQ(items.size(), 2);
        // Each title starts just after the check column, so titles of any length line up under one another.
        for (QQuickItem* item : items) {
            QQuickItem* slot = find(item, u"menuPickerCheckSlot"_s);
            QQuickItem* text = find(item, u"menuPickerItemText"_s);
            ASSERT_TRUE(slot && text);
            // The gap is measured in the scene, from the right edge of the check column to the
            // left edge of the title, and has to be 6 with a tolerance of 1.
            const double slotRight = slot->mapToScene(QPointF(slot->width(), 0)).x();
            const double textLeft = text->mapToScene(QPointF(0, 0)).x();
            EXPECT_NEAR(textLeft - slotRight, 6, 1) << text->property("text").toString().toStdString();
            // Equal starting points alone would not be enough: a centred text in a wide item would
            // still begin at a different place for each title.
            EXPECT_EQ(text->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        }
        // The entry at index 1 is Deutsch, the one not selected in the scene.
        click(window, items[1]);
        ASSERT_EQ(menuPicked.size(), 1);
        EXPECT_EQ(menuPicked[0][0].toString(), u"Deutsch"_s);

        QQuickItem* segments = find(root, u"segments"_s);
        QSignalSpy segmentPicked(segments, SIGNAL(picked(QString)));
        const QList<QQuickItem*> buttons = findAll(segments, u"segment"_s);
        ASSERT_EQ(buttons.size(), 2);
        // Nothing writes the choice back to `selectedValue`, so it is still "h24" when the second
        // click lands on that segment. Both clicks have to report.
        click(window, buttons[1]);
        click(window, buttons[0]);
        ASSERT_EQ(segmentPicked.size(), 2);
        EXPECT_EQ(segmentPicked[0][0].toString(), u"h12"_s);
        EXPECT_EQ(segmentPicked[1][0].toString(), u"h24"_s) << "the selected one reports too";
    });
}

TEST_F(SettingsControls, TheSwatchRowShowsItsTextAndReportsAChosenColourAsSixDigits)
{
    // In a window from the start, as the application's pages are: the dialog finds its window when it is made.
    test::QmlLoader loader;
    // Loaded as a Window of its own and not through show(), which would put the row into a window
    // only after making it. The `row` property hands the row out to C++.
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.UI\nWindow {\n width: 720; height: 560; visible: true\n"
        " property Item row: swatchRow\n STColorSwatchRow { id: swatchRow; width: 600; label: \"Accent\"; hex: \"#4f8aff\" }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    auto* row = window->property("row").value<QQuickItem*>();
    ASSERT_NE(row, nullptr);
    QCoreApplication::processEvents();
    // The scene gives "#4f8aff" in lower case; the label shows it in the capitals that hexString()
    // writes.
    EXPECT_EQ(find(row, u"swatchHex"_s)->property("text").toString(), u"#4F8AFF"_s);
    QSignalSpy edited(row, SIGNAL(hexEdited(QString)));
    // The dialog is no visual child of the row, so find() would not meet it; findChild() goes
    // through the object tree.
    QObject* dialog = row->findChild<QObject*>(u"swatchDialog"_s);
    ASSERT_NE(dialog, nullptr);

    click(*window, find(row, u"swatchChooser"_s));
    // Opening may take several turns of the event loop, so the test waits for the state for up to
    // two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 2000));
    EXPECT_EQ(dialog->property("selectedColor").value<QColor>().name(), u"#4f8aff"_s) << "opens on the row's colour";
    // Stands in for moving the dialog's sliders. Green at 0.5 is 127.5 of 255 and rounds to 128,
    // or 80 in hex, and the opacity of 0.3 must not show up in the reported text.
    dialog->setProperty("selectedColor", QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.3f));
    save(window->grabWindow(), u"swatch-dialog"_s);
    // The person presses the dialog's OK button.
    std::function<QQuickItem*(QQuickItem*)> buttonBox = [&](QQuickItem* item) -> QQuickItem* {
        if (item->isVisible() && item->inherits("QQuickDialogButtonBox"))
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = buttonBox(child))
                return found;
        }
        return nullptr;
    };
    QQuickItem* buttons = buttonBox(window->contentItem());
    ASSERT_NE(buttons, nullptr);
    QObject* ok = nullptr;
    const int okButton = 0x00000400; // QPlatformDialogHelper::Ok
    // Called by name, with the types given as text, because they belong to Qt's private classes.
    // The texts have to match the method's signature exactly; if they don't, the call fails, `ok`
    // stays null and the next check stops the test.
    QMetaObject::invokeMethod(buttons, "standardButton", QGenericReturnArgument("QQuickAbstractButton*", &ok),
                              QGenericArgument("QPlatformDialogHelper::StandardButton", &okButton));
    ASSERT_NE(qobject_cast<QQuickItem*>(ok), nullptr);
    click(*window, qobject_cast<QQuickItem*>(ok));
    // Exactly one report, made once OK is pressed: changing the dialog's colour beforehand must
    // not count as an edit of its own.
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toString(), u"#FF8000"_s) << "six digits, the opacity dropped";
    loader.expectClean();
}

TEST_F(SettingsControls, StatusViewsKeepTheirSizeAndTheProgressBarHoldsItsFraction)
{
    // Fixes the palette, because the colours below are compared with it.
    ScopedPreset scoped(ThemePreset::lightCalm);
    show(kScenes[1], [&](QQuickItem* root, QQuickWindow&) {
        QQuickItem* prominent = find(root, u"prominent"_s);
        ASSERT_NE(prominent, nullptr);
        EXPECT_EQ(prominent->property("color").value<QColor>(), YTheme::palette().warning) << "filled with the tint";
        EXPECT_EQ(find(prominent, u"pillLabel"_s)->property("color").value<QColor>(), QColor(Qt::white));
        EXPECT_EQ(find(prominent, u"pillDot"_s)->property("color").value<QColor>(), YTheme::palette().warning);
        // The pill shares its row with a very long one and must still keep its natural width, so
        // its text isn't cut.
        EXPECT_DOUBLE_EQ(prominent->width(), prominent->implicitWidth());

        // A count of zero is shown as "0"; the badge doesn't hide or go blank.
        EXPECT_EQ(find(find(root, u"badge"_s), u"badgeCount"_s)->property("text").toString(), u"0"_s);

        QQuickItem* kv = find(root, u"kvTrailing"_s);
        // The row was given the value "hidden" and a pill as its child; find() skips invisible
        // items, so null means the value isn't shown.
        EXPECT_EQ(find(kv, u"kvValue"_s), nullptr) << "the trailing view replaces the value";

        // On a track of 200 a value of 0.5 fills 100, while 1.5 is held to the full 200 and
        // doesn't run over to 300.
        EXPECT_DOUBLE_EQ(find(find(root, u"half"_s), u"progressFill"_s)->width(), 100);
        EXPECT_DOUBLE_EQ(find(find(root, u"over"_s), u"progressFill"_s)->width(), 200);
        EXPECT_EQ(find(find(root, u"under"_s), u"progressFill"_s), nullptr) << "only the track";
    });
}

} // namespace
} // namespace yorvane
