// The first-run setup: where it starts from the computer's languages, locale and time zone; its steps and
// buttons; what Finish hands over and what it refuses; and the view, which loads without a warning, renders
// each step in a glass and a light preset (pictures go to YORVANE_UI_RENDER_DIR when it is set) and leaves
// the running theme alone when a preset is picked.

#include "features/auth/setup_wizard_defaults.h"
#include "features/auth/setup_wizard_model.h"
#include "model/theme_preset.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/theme_palette.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked in statically, so each plugin has to be imported by name; otherwise
// the inline QML in show() could not resolve its imports.
Q_IMPORT_QML_PLUGIN(Yorvane_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Keys as the person types them; Qt's own helper for a string takes a widget only.
void typeText(QWindow* window, const QString& text)
{
    // Each character goes out as a Latin-1 key, and toLatin1 gives 0 for anything outside that
    // set, so this helper suits plain text such as "Atlant" only.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Dutch and Chinese are left out on purpose: the cases with nl-NL and zh-Hans-CN rely on them
// being unsupported.
const QSet<QString> kSupported{u"en"_s, u"de"_s, u"fr"_s, u"pt"_s, u"ja"_s};

TEST(SetupWizardDefaults, ResolvesALanguageACountryAndAZoneFromTheComputer)
{
    // The computer is given as locale, zone and the zone's country, the expectation as language,
    // country and zone. Some expectations pin more than their name says: from JA and de the answer
    // is de, although a plain comparison would put the capital J first, so codes are compared
    // without regard to case. With no supported language at all the result is still en.
    const struct {
        const char* name;
        QStringList preferred;
        ComputerRegion computer;
        QSet<QString> supported;
        SetupWizardDefaults expected;
    } cases[] = {
        {"firstSupportedPreferred", {u"de-CH"_s, u"en-US"_s}, {u"de_CH"_s, u"Europe/Zurich"_s, u"CH"_s}, kSupported,
         {u"de"_s, u"CH"_s, u"Europe/Zurich"_s}},
        {"underscoreAndRegion", {u" pt_BR "_s}, {u"pt_BR"_s, u"America/Sao_Paulo"_s, u"BR"_s}, kSupported,
         {u"pt"_s, u"BR"_s, u"America/Sao_Paulo"_s}},
        {"unsupportedPreferredTakesTheLocale", {u"nl-NL"_s}, {u"fr_FR"_s, u"Europe/Paris"_s, u"FR"_s}, kSupported,
         {u"fr"_s, u"FR"_s, u"Europe/Paris"_s}},
        {"nothingSupportedIsEnglish", {u"nl-NL"_s, u""_s}, {u"nl_NL"_s, u"Europe/Amsterdam"_s, u"NL"_s}, kSupported,
         {u"en"_s, u"NL"_s, u"Europe/Amsterdam"_s}},
        // No country anywhere: none is proposed (the person picks), never a country of some list.
        {"withoutEnglishTheSmallestCode", {u"nl"_s}, {u"nl"_s, u"UTC"_s, u""_s}, {u"JA"_s, u"de"_s},
         {u"de"_s, u""_s, u"UTC"_s}},
        {"nothingSupportedAtAll", {u"de"_s}, {u"de_DE"_s, u"UTC"_s, u""_s}, {}, {u"en"_s, u"DE"_s, u"UTC"_s}},
        // A locale without a region takes the zone's country.
        {"localeWithoutRegionTakesTheZone", {u"fr"_s}, {u"fr"_s, u"Europe/Paris"_s, u"FR"_s}, kSupported,
         {u"fr"_s, u"FR"_s, u"Europe/Paris"_s}},
        {"cLocaleTakesTheZone", {}, {u"C.UTF-8"_s, u"Europe/Berlin"_s, u"DE"_s}, kSupported,
         {u"en"_s, u"DE"_s, u"Europe/Berlin"_s}},
        {"cLocaleOnUtcProposesNone", {}, {u"C.UTF-8"_s, u"UTC"_s, u""_s}, kSupported, {u"en"_s, u""_s, u"UTC"_s}},
        {"scriptBeforeRegion", {u"zh-Hans-CN"_s}, {u"zh_Hans_CN"_s, u"Asia/Shanghai"_s, u"CN"_s}, kSupported,
         {u"en"_s, u"CN"_s, u"Asia/Shanghai"_s}},
        {"regionThatIsNoCountry", {u"en"_s}, {u"en_001"_s, u"UTC"_s, u""_s}, kSupported, {u"en"_s, u""_s, u"UTC"_s}},
        {"posixName", {}, {u"de_AT.UTF-8"_s, u"Europe/Vienna"_s, u"AT"_s}, kSupported,
         {u"de"_s, u"AT"_s, u"Europe/Vienna"_s}},
        {"unknownZoneIsUTC", {u"en"_s}, {u"en_GB"_s, u"Mars/Olympus"_s, u""_s}, kSupported,
         {u"en"_s, u"GB"_s, u"UTC"_s}},
        {"emptyZoneIsUTC", {u"en"_s}, {u"en_GB"_s, u""_s, u""_s}, kSupported, {u"en"_s, u"GB"_s, u"UTC"_s}},
    };
    for (const auto& c : cases) {
        // Everything the answer depends on is passed in, so the table gives the same result
        // whatever the language and zone of the machine that runs it.
        const SetupWizardDefaults got = SetupWizardDefaults::resolve(c.preferred, c.computer, c.supported);
        EXPECT_EQ(got.languageCode, c.expected.languageCode) << c.name;
        EXPECT_EQ(got.countryCode, c.expected.countryCode) << c.name;
        EXPECT_EQ(got.timezoneIdentifier, c.expected.timezoneIdentifier) << c.name;
    }
}

// The codes the model tests start from, in the order language, country, time zone. The model shows
// them as Deutsch and Germany.
SetupWizardDefaults germany() { return {u"de"_s, u"DE"_s, u"Europe/Berlin"_s}; }

TEST(SetupWizardModel, StartsFromTheDefaultsOnTheFirstStepWithTheDarkGlassPreset)
{
    // The second argument is the locale the country names are shown in: with en_US the code DE
    // reads Germany, while a language is named in its own words.
    SetupWizardModel wizard(germany(), u"en_US"_s);
    EXPECT_EQ(wizard.step(), 0);
    EXPECT_EQ(wizard.language(), u"Deutsch"_s);
    EXPECT_EQ(wizard.country(), u"Germany"_s);
    EXPECT_EQ(wizard.timezone(), u"Europe/Berlin"_s);
    EXPECT_EQ(wizard.preset(), u"yorvaneDarkGlassy"_s);
    EXPECT_EQ(wizard.languages().size(), 13);
    // An assertion that ends the test, because the lines below read the first, the last and the
    // seventh tile and would run past a shorter list.
    ASSERT_EQ(wizard.presets().size(), 9);
    EXPECT_EQ(wizard.presets().constFirst().value<SetupPresetTile>().preset, u"yorvaneLightGlassy"_s);
    EXPECT_EQ(wizard.presets().constLast().value<SetupPresetTile>().preset, u"yorvaneFullGlassy"_s);
    const SetupPresetTile forest = wizard.presets().at(6).value<SetupPresetTile>();
    EXPECT_EQ(forest.preset, u"forest"_s);
    // The list is compared as background, surface, accent, so a swapped pair of colours fails too.
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ((QList<QColor>{forest.background, forest.surface, forest.accent}), swatchesOf(ThemePreset::forest));

    SetupWizardModel english({u"en"_s, u"US"_s, u"UTC"_s}, u"en_US"_s);
    EXPECT_EQ(english.language(), u"English"_s);
    EXPECT_EQ(english.country(), u"United States"_s);

    // A computer that names no country leaves the field empty, and finishing asks for one.
    SetupWizardModel nowhere({u"en"_s, QString(), u"UTC"_s}, u"en_US"_s);
    EXPECT_EQ(nowhere.country(), QString());
    // A spy records only what is emitted after it is made, so it comes before the first advance.
    QSignalSpy finished(&nowhere, &SetupWizardModel::finishRequested);
    // Two calls move from step 0 to step 2; the third is made on the last step and is the attempt
    // to finish.
    nowhere.advance();
    nowhere.advance();
    nowhere.advance();
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(nowhere.refusal(), u"Choose a country from the list."_s);
}

TEST(SetupWizardModel, StepsForwardAndBackWithTheirButtons)
{
    SetupWizardModel wizard(germany(), u"en_US"_s);
    QSignalSpy finished(&wizard, &SetupWizardModel::finishRequested);
    // The showsBack column is false on step 0 alone, and the primary button changes its title only
    // on step 2.
    const struct {
        int step;
        bool showsBack;
        const char* primary;
    } steps[] = {{0, false, "Continue"}, {1, true, "Continue"}, {2, true, "Finish"}};
    for (const auto& s : steps) {
        EXPECT_EQ(wizard.step(), s.step);
        EXPECT_EQ(wizard.showsBack(), s.showsBack) << s.step;
        EXPECT_EQ(wizard.primaryTitle(), QString::fromLatin1(s.primary)) << s.step;
        // No advance on step 2: there it would finish, and the check below that nothing was handed
        // over would fail.
        if (s.step < 2)
            wizard.advance();
    }
    EXPECT_TRUE(finished.isEmpty()) << "the steps before the last hand nothing over";
    wizard.back();
    EXPECT_EQ(wizard.step(), 1);
    // Starting from step 1, the first of these calls reaches step 0 and the second has nowhere to
    // go, so the step must stay 0 and not turn negative.
    wizard.back();
    wizard.back();
    EXPECT_EQ(wizard.step(), 0);
}

TEST(SetupWizardModel, FinishHandsOverTheChoicesWithTheCountryAsItsCode)
{
    // A name in any case and with spaces around it, or a bare code, ends up as the two-letter
    // code. ZZ has the shape of a code but names no country, so it is refused like a made-up name.
    const struct {
        const char* name;
        QString country;
        // The code handed over, or nothing when refused.
        QString code;
    } cases[] = {
        {"name", u"Switzerland"_s, u"CH"_s},
        {"nameAnyCase", u"  switzerland "_s, u"CH"_s},
        {"code", u"ch"_s, u"CH"_s},
        {"madeUp", u"Atlantis"_s, {}},
        {"codeNoCountry", u"ZZ"_s, {}},
        {"blank", u"   "_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupWizardModel wizard(germany(), u"en_US"_s);
        // Model and spy are made anew for each case, so neither a refusal nor a signal carries
        // over to the next one.
        QSignalSpy finished(&wizard, &SetupWizardModel::finishRequested);
        wizard.setLanguage(u"Fran\u00e7ais"_s);
        wizard.setCountry(c.country);
        // The spaces around the zone are deliberate: the check below expects them in the signal
        // unchanged, which shows that the model turns only the country into another form.
        wizard.setTimezone(u" Europe/Zurich "_s);
        wizard.setPreset(u"forest"_s);
        wizard.advance();
        wizard.advance();
        wizard.advance();
        // An empty code marks the cases where the third advance is refused: no signal, a sentence
        // to show, and the wizard still on its last step.
        if (c.code.isEmpty()) {
            EXPECT_TRUE(finished.isEmpty());
            EXPECT_EQ(wizard.refusal(), u"Choose a country from the list."_s);
            EXPECT_EQ(wizard.step(), 2);
            // Editing the country clears the refusal.
            wizard.setCountry(u"Switzerland"_s);
            EXPECT_TRUE(wizard.refusal().isEmpty());
            continue;
        }
        // The arguments are read from the first signal below, so the test must stop here if there
        // was none.
        ASSERT_EQ(finished.size(), 1);
        // The order is language, country, time zone, preset. The language goes out under its shown
        // name, not as a code.
        EXPECT_EQ(finished.first(), (QVariantList{u"Fran\u00e7ais"_s, c.code, u" Europe/Zurich "_s, u"forest"_s}));
        EXPECT_TRUE(wizard.refusal().isEmpty());
    }
}

TEST(SetupWizardModel, OffersTheCountriesThatBeginWithWhatIsTyped)
{
    SetupWizardModel wizard(germany(), u"en_US"_s);
    EXPECT_TRUE(wizard.countrySuggestions().isEmpty()) << "an exact name needs no suggestion";
    // Lower case finds the capitalised name, so the beginning is compared without regard to case.
    wizard.setCountry(u"swi"_s);
    EXPECT_EQ(wizard.countrySuggestions(), (QStringList{u"Switzerland"_s}));
    // The check asks for containment and not equality, because country names that begin with these
    // letters may be offered next to the one whose code matches.
    wizard.setCountry(u"ch"_s);
    EXPECT_TRUE(wizard.countrySuggestions().contains(u"Switzerland"_s)) << "a code finds its country";
    wizard.setCountry(u"S"_s);
    // More than six country names begin with S, so this pins the upper limit of the list.
    EXPECT_EQ(wizard.countrySuggestions().size(), 6);
    // An empty field offers nothing, although every name begins with an empty text.
    wizard.setCountry({});
    EXPECT_TRUE(wizard.countrySuggestions().isEmpty());
}

TEST(SetupWizardModel, AnUnknownPresetIsNotTaken)
{
    SetupWizardModel wizard(germany(), u"en_US"_s);
    // The refused value leaves the earlier choice standing. The known preset set afterwards proves
    // that the setter does take valid ones.
    wizard.setPreset(u"neon"_s);
    EXPECT_EQ(wizard.preset(), u"yorvaneDarkGlassy"_s);
    wizard.setPreset(u"sepia"_s);
    EXPECT_EQ(wizard.preset(), u"sepia"_s);
}

// Shows SetupWizardView in a real window and finds its items by objectName. Tests load it through
// show(), act through click() or key events, and detach the root before they check the loader for
// warnings.
class SetupWizardViewTest : public ::testing::Test {
protected:
    // Qt wants the graphics API chosen before the first QQuickWindow exists. Each fixture object
    // holds one, so this runs once per suite, ahead of them all. The software renderer needs no
    // graphics hardware.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The text in props is pasted into the SetupWizardView element, so it must be valid QML
    // property lines. A test that loads the view more than once passes its own loader; otherwise
    // the fixture's loader is used.
    QQuickItem* show(const QByteArray& props = {}, QmlLoader* with = nullptr)
    {
        QmlLoader& loader = with ? *with : this->loader;
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Auth\nRectangle {\n width: 1280; height: 820\n"
            " color: YTheme.background\n SetupWizardView { objectName: \"wizard\"; x: 420; y: 60; width: 440\n"
            + props + "\n }\n}\n"));
        // ASSERT_NE works only in functions that return void, so a failed load is reported here
        // and null is returned; callers must assert on the result before using it.
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return nullptr;
        window.resize(1280, 820);
        // This sets the visual parent only. It puts the item on screen but does not pass its
        // ownership to the window.
        root->setParentItem(window.contentItem());
        window.show();
        settle();
        return root;
    }
    void settle() { settleWindow(window); }
    QQuickItem* find(const QString& name) { return findIn(window.contentItem(), name); }
    // Depth-first search through the visual children that returns the first match. An item counts
    // as visible only if its ancestors are too, so null means either absent or hidden, and the
    // tests use it for both.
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
    void click(const QString& name)
    {
        QQuickItem* item = find(name);
        // A failed assertion leaves this helper only; the calling test goes on and fails at its
        // next check.
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The press goes to the item's centre in scene coordinates, as a real pointer would, so an
        // item covered by another does not get it.
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        settle();
    }
    // Counts the progress marks drawn in the running theme's accent colour. All three marks must
    // be visible, since the result of find is used without a check.
    int accentCapsules()
    {
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            if (find(u"progress_"_s + QString::number(i))->property("color").value<QColor>() == YTheme::palette().accent)
                ++count;
        }
        return count;
    }

    // Declared before the window and therefore destroyed after it.
    QmlLoader loader;
    QQuickWindow window;
};

TEST_F(SetupWizardViewTest, WalksTheThreeStepsAndRendersThemInAGlassAndALightPreset)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    // The current preset is shared by the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const ThemePreset before = YTheme::currentPreset();
    for (const ThemePreset preset : {ThemePreset::yorvaneDarkGlassy, ThemePreset::lightCalm}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        // Set before the view is loaded, so that the view is built under this preset.
        YTheme::setCurrentPreset(preset);
        // A loader for each round, so warnings are counted per preset.
        QmlLoader one;
        QQuickItem* root = show({}, &one);
        ASSERT_NE(root, nullptr);
        const char* steps[] = {"languageStep", "countryStep", "themeStep"};
        for (int step = 0; step < 3; ++step) {
            for (int other = 0; other < 3; ++other)
                EXPECT_EQ(find(QString::fromLatin1(steps[other])) != nullptr, other == step) << steps[other];
            // The marks fill up as the steps go by: one on step 0, two on step 1, three on step 2.
            EXPECT_EQ(accentCapsules(), step + 1);
            EXPECT_EQ(find(u"wizardBack"_s) != nullptr, step > 0);
            EXPECT_EQ(find(u"wizardPrimary"_s)->property("text").toString(), step == 2 ? u"Finish"_s : u"Continue"_s);
            if (!dir.isEmpty())
                window.grabWindow().save(QDir(dir).filePath(QStringLiteral("setup-wizard-step%1-%2.png").arg(step).arg(wireString(preset))));
            // The last step is not clicked, because there the button finishes; the tile checks
            // below need the theme step open.
            if (step < 2)
                click(u"wizardPrimary"_s);
        }
        // Each preset's name is whole in its tile, on two lines where the tile is narrow.
        const QList<QQuickItem*> names = findAllVisible(window.contentItem(), u"presetName"_s);
        EXPECT_EQ(names.size(), 9);
        for (QQuickItem* name : names) {
            SCOPED_TRACE(name->property("text").toString().toStdString());
            EXPECT_FALSE(name->property("truncated").toBool());
            EXPECT_LE(name->property("lineCount").toInt(), 2);
        }
        // A picked tile is marked; the running theme waits for the saved setup.
        click(u"preset_sepia"_s);
        EXPECT_TRUE(find(u"preset_sepia"_s)->property("isSelected").toBool());
        EXPECT_FALSE(find(u"preset_yorvaneDarkGlassy"_s)->property("isSelected").toBool());
        // Picking sepia marks the tile but must not call setCurrentPreset, so the preset set at
        // the start of the round still runs.
        EXPECT_EQ(YTheme::currentPreset(), preset);
        // Detached before the round's loader goes out of scope, and so that the next round finds
        // only its own items in the window.
        root->setParentItem(nullptr);
        one.expectClean();
    }
    YTheme::setCurrentPreset(before);
}

TEST_F(SetupWizardViewTest, WhileSavingBothButtonsWaitAndTheStatusLineSaysSo)
{
    // The message is set together with saving to show which one wins: while saving, the status
    // line is visible and the message is not.
    QQuickItem* root = show("saving: true; message: \"Choose a valid timezone identifier.\"");
    ASSERT_NE(root, nullptr);
    // The view is looked up in the object tree, to set its properties the way an owner of the view
    // would.
    QObject* wizard = root->findChild<QObject*>(u"wizard"_s);
    EXPECT_FALSE(find(u"wizardPrimary"_s)->isEnabled());
    EXPECT_NE(find(u"savingLine"_s), nullptr);
    EXPECT_EQ(find(u"wizardMessage"_s), nullptr);

    wizard->setProperty("saving", false);
    settle();
    // Step 0 has no Back button, so the wizard is moved to step 1 first. Only then can Back be
    // checked with saving off and on.
    click(u"wizardPrimary"_s);
    EXPECT_TRUE(find(u"wizardBack"_s)->isEnabled());
    EXPECT_EQ(find(u"savingLine"_s), nullptr);
    EXPECT_EQ(find(u"wizardMessage"_s)->property("text").toString(), u"Choose a valid timezone identifier."_s);
    wizard->setProperty("saving", true);
    settle();
    EXPECT_FALSE(find(u"wizardBack"_s)->isEnabled());
    root->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(SetupWizardViewTest, ACountryPickedFromTheSuggestionsIsHandedOver)
{
    QQuickItem* root = show();
    ASSERT_NE(root, nullptr);
    QObject* wizard = root->findChild<QObject*>(u"wizard"_s);
    // The signal is declared by a type this test knows only as a QObject, so the spy is connected
    // by the signal's text, which must match its four string parameters exactly.
    QSignalSpy finished(wizard, SIGNAL(finishRequested(QString,QString,QString,QString)));
    click(u"wizardPrimary"_s);

    QQuickItem* input = find(u"countryField"_s)->findChild<QQuickItem*>(u"input"_s);
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    // Selects whatever the field holds, so that the typed text replaces it and is not added to it.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    typeText(&window, u"Atlant"_s);
    settle();
    // The first click leaves the country step, which does not check the text. The second is made
    // on the theme step and is refused.
    click(u"wizardPrimary"_s);
    click(u"wizardPrimary"_s);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(find(u"wizardMessage"_s)->property("text").toString(), u"Choose a country from the list."_s);

    click(u"wizardBack"_s);
    // The pointer fetched before is used again: the field must outlive the change of steps and not
    // be built anew.
    input->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    typeText(&window, u"Swit"_s);
    settle();
    click(u"suggestion_Switzerland"_s);
    EXPECT_EQ(input->property("text").toString(), u"Switzerland"_s);
    click(u"wizardPrimary"_s);
    click(u"wizardPrimary"_s);
    ASSERT_EQ(finished.size(), 1);
    // Index 1 is the country. The field shows the name Switzerland, yet the signal carries the
    // code.
    EXPECT_EQ(finished.first().at(1).toString(), u"CH"_s);
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
