// The top bar in the main window over the seeded demo workspace: the search popover as the person uses it,
// Ctrl+K, the weather pill fed by the weather services, and the glass plates in a dark and a light preset.
#include "app/demo_window_fixture.h"
#include "core/days.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "support/past_limit_replies.h"
#include "support/person_window.h"
#include "support/visual_items.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <tuple>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class ToolbarViewTest : public DemoWindowTest {
public:
    // Every item of that name on screen (the popover's rows live in the window's overlay).
    QList<QQuickItem*> shownItems(const QString& name)
    {
        QList<QQuickItem*> found;
        collect(window()->contentItem(), name, found);
        return found;
    }
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
    {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                found.append(child);
            collect(child, name, found);
        }
    }

    QQuickItem* field() { return find(QStringLiteral("searchField")); }
    QString text(const char* name) { return find(QString::fromLatin1(name))->property("text").toString(); }
    bool popoverShown()
    {
        QObject* popover = field()->findChild<QObject*>(QStringLiteral("searchPopover"));
        return popover && popover->property("visible").toBool();
    }
    QStringList rowTitles()
    {
        QCoreApplication::processEvents();
        QStringList titles;
        for (QQuickItem* title : shownItems(QStringLiteral("searchRowTitle")))
            titles.append(title->property("text").toString());
        return titles;
    }
    void type(const QString& keys)
    {
        for (QChar key : keys)
            QTest::keyClick(window(), key.toLatin1());
        QCoreApplication::processEvents();
    }

    // A click at the middle of what is drawn, with frames after it, as a person makes it.
    bool click(QQuickItem* target, const QString& step)
    {
        PersonWindow person(*window(), &loader.engine());
        // Where the last frame drew it.
        settleWindow(*window());
        return person.click(target, step);
    }

    void screenshot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("YORVANE_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QTest::qWait(50);
        window()->grabWindow().save(folder + u'/' + name + QStringLiteral(".png"));
    }

};

TEST_F(ToolbarViewTest, FocusOpensGoToAndTypingFindsTheDemosProjectsAndWork)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    const YProject first = store->listProjects().first();
    ASSERT_FALSE(popoverShown());

    field()->forceActiveFocus();
    ASSERT_TRUE(popoverShown());
    EXPECT_EQ(text("searchHeader"), "GO TO");
    EXPECT_EQ(text("searchCount"), "8");
    EXPECT_EQ(rowTitles(), (QStringList{"Home", "All Tasks", "Personal", "Projects", "Agenda", "Profile",
                                        "Enterprise Management", "Appearance"}));
    screenshot(QStringLiteral("search-goto-dark"));

    type(first.name.left(6).toLower());
    EXPECT_EQ(text("searchHeader"), "SEARCH RESULTS");
    EXPECT_TRUE(rowTitles().contains(first.name)) << rowTitles().join(", ").toStdString();
    screenshot(QStringLiteral("search-results-dark"));
    window()->resize(1920, 1080);
    screenshot(QStringLiteral("search-results-dark-wide"));

    type(QStringLiteral("zzzz"));
    EXPECT_EQ(text("searchCount"), "0");
    EXPECT_TRUE(find(QStringLiteral("searchNothing"))->isVisible());
    loader.expectClean();
}

// A project the person has just made is found at once, though the search had read the projects a moment
// before.
TEST_F(ToolbarViewTest, AProjectJustMadeIsFoundAtOnce)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    field()->forceActiveFocus();
    type(QStringLiteral("orchard"));
    EXPECT_FALSE(rowTitles().contains(QStringLiteral("Orchard Planning")));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    ASSERT_FALSE(field()->hasActiveFocus());

    // Quick Add › Project, the name typed, on this computer, Return.
    ASSERT_TRUE(click(find(QStringLiteral("quickAdd")), QStringLiteral("click Quick Add")));
    ASSERT_TRUE(click(find(QStringLiteral("quickAddProject")), QStringLiteral("choose Project")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("nameField")) != nullptr; }, 5000));
    settleWindow(*window());
    QQuickItem* name = find(QStringLiteral("nameField"));
    name->forceActiveFocus();
    type(QStringLiteral("Orchard Planning"));
    // On this computer: the demo's backend takes no new projects.
    ASSERT_TRUE(click(find(QStringLiteral("localChoice")), QStringLiteral("click On this computer")));
    ASSERT_TRUE(click(name, QStringLiteral("click the name")));
    QTest::keyClick(window(), Qt::Key_Return);
    const auto made = [&] {
        const QList<YProject> all = app().store().area<ProjectStore>()->listProjects();
        return std::any_of(all.cbegin(), all.cend(), [](const YProject& p) { return p.name == "Orchard Planning"; });
    };
    ASSERT_TRUE(QTest::qWaitFor(made, 5000));
    settleWindow(*window());

    // Back in the field, the earlier query chosen whole and typed over.
    field()->forceActiveFocus();
    QTest::keySequence(window(), QKeySequence::SelectAll);
    type(QStringLiteral("orchard"));
    EXPECT_EQ(field()->property("text").toString(), "orchard");
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowTitles().contains(QStringLiteral("Orchard Planning")); }, 2000))
        << rowTitles().join(", ").toStdString();
    loader.expectClean();
}

TEST_F(ToolbarViewTest, ReturnOpensTheFirstResultAndResetsTheField)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    const YProject first = store->listProjects().first();
    field()->forceActiveFocus();
    type(first.name.toLower());
    ASSERT_FALSE(rowTitles().isEmpty());
    // The projects screen takes its target when it shows, and clears it.
    QUuid target;
    QObject::connect(app().navigation(), &NavigationState::selectedModuleChanged,
                     [&] { target = app().navigation()->projectTargetId(); });

    QTest::keyClick(window(), Qt::Key_Return);

    EXPECT_EQ(app().navigation()->selectedModule(), "projects");
    EXPECT_EQ(target, first.id);
    EXPECT_EQ(field()->property("text").toString(), "");
    EXPECT_FALSE(field()->hasActiveFocus());
    EXPECT_FALSE(popoverShown());
    loader.expectClean();
}

TEST_F(ToolbarViewTest, ARowClickedGoesThereAndTheClearButtonKeepsThePopover)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(click(field(), QStringLiteral("click the search field")));
    type(QStringLiteral("vault"));
    QQuickItem* clear = find(QStringLiteral("searchClear"));
    ASSERT_TRUE(clear->isVisible());

    ASSERT_TRUE(click(clear, QStringLiteral("click the clear button")));
    EXPECT_EQ(field()->property("text").toString(), "");
    EXPECT_TRUE(field()->hasActiveFocus());
    EXPECT_TRUE(popoverShown());
    EXPECT_EQ(text("searchHeader"), "GO TO");
    EXPECT_FALSE(clear->isVisible());

    type(QStringLiteral("personal vault"));
    const QList<QQuickItem*> rows = shownItems(QStringLiteral("searchRow"));
    ASSERT_EQ(rows.size(), 1);
    ASSERT_TRUE(click(rows.first(), QStringLiteral("click the row \"Personal Vault\"")));
    EXPECT_EQ(app().navigation()->selectedModule(), "personal");
    EXPECT_FALSE(popoverShown());
    EXPECT_EQ(field()->property("text").toString(), "");
    loader.expectClean();
}

// Escape closes the results and leaves the keyboard in the field; a click on the field brings them back, and
// Escape with nothing open leaves the field.
TEST_F(ToolbarViewTest, EscapeClosesTheResultsBeforeItLeavesTheField)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* search = field();
    const QPoint middle = search->mapToScene(QPointF(search->width() / 2, search->height() / 2)).toPoint();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(search->hasActiveFocus());
    ASSERT_TRUE(popoverShown());

    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_FALSE(popoverShown());
    EXPECT_TRUE(search->hasActiveFocus()) << "the keyboard stays where the person left it";

    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_TRUE(popoverShown()) << "a click on the field opens the results again";
    EXPECT_EQ(text("searchHeader"), "GO TO");

    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_FALSE(popoverShown());
    EXPECT_FALSE(search->hasActiveFocus());
    loader.expectClean();
}

// The projects the search reads come with a reply from the cloud that held one whose name is past its limit: the
// others are found, and the popover says that one record could not be read, in the person's language; the read at
// the next focus, whole, clears it.
TEST_F(ToolbarViewTest, ARecordTheReadsLeftOutIsToldInThePopoverUntilAReadIsWhole)
{
    struct LeavingOut : LocalProjectDataStore {
        using LocalProjectDataStore::LocalProjectDataStore;
        QList<YProject> listProjects() override
        {
            return LocalProjectDataStore::listProjects() + projectsReadBack({}, pastLimit);
        }
        std::atomic<int> pastLimit = 1;
    };
    std::shared_ptr<LeavingOut> leaving;
    makeStore = [&](const QString& scope, const QString& file) {
        return leaving = std::make_shared<LeavingOut>(scope, file);
    };
    startDemo();
    ASSERT_NE(window(), nullptr);
    const auto restore = qScopeGuard([&] { interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s); });
    PersonWindow person(*window(), &loader.engine());
    ASSERT_TRUE(person.click(field(), u"click the search field"_s));
    const QString first = store->listProjects().first().name;
    person.type(first.left(6));
    EXPECT_TRUE(rowTitles().contains(first)) << "the projects read are found";
    expectLeftOutToldInEachLanguage(person, loader.engine(), 1);
    screenshot(u"search-left-out-de"_s);
    person.escape();
    person.escape();
    ASSERT_FALSE(field()->hasActiveFocus());
    leaving->pastLimit = 0;
    ASSERT_TRUE(person.click(field(), u"click the search field again"_s));
    EXPECT_TRUE(popoverShown());
    EXPECT_TRUE(person.waitForNamed(u"searchLeftOut"_s, false));
    EXPECT_TRUE(rowTitles().contains(first));
    loader.expectClean();
}

TEST_F(ToolbarViewTest, CtrlKGivesTheFieldTheKeyboardAndTheHintSaysSo)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(text("searchHint"), "Ctrl K");
    // A change of language names the keys as Qt's catalogue of that language does, in the hint and the menus.
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    // A menu's entries are made when it first opens.
    QObject* fileMenu = window()->findChild<QObject*>(QStringLiteral("fileMenu"));
    ASSERT_NE(fileMenu, nullptr);
    QMetaObject::invokeMethod(fileMenu, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileMenu->property("opened").toBool(); }, 2000));
    QMetaObject::invokeMethod(fileMenu, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileMenu->property("visible").toBool(); }, 2000));
    for (const auto& [language, hint, quit] : {std::tuple{"de", "Strg K", "Strg+Q"}, {"en", "Ctrl K", "Ctrl+Q"}}) {
        localization->setLanguageCode(QString::fromLatin1(language));
        settleWindow(*window());
        EXPECT_EQ(text("searchHint"), hint) << language;
        QObject* quitEntry = window()->findChild<QObject*>(QStringLiteral("menuItem_quit"));
        ASSERT_NE(quitEntry, nullptr);
        EXPECT_EQ(quitEntry->property("shortcutText").toString(), QString::fromLatin1(quit)) << language;
    }
    ASSERT_FALSE(field()->hasActiveFocus());
    QTest::keySequence(window(), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_TRUE(field()->hasActiveFocus());
    EXPECT_TRUE(popoverShown());
    EXPECT_TRUE(find(QStringLiteral("topBar"))->property("searchFocused").toBool());
    loader.expectClean();
}

TEST_F(ToolbarViewTest, TheWeatherPillShowsTheReadersDemoReading)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text("weatherHeadline") == QString::fromUtf8("22°C"); }, 5000));
    EXPECT_EQ(find(QStringLiteral("weather"))->property("tooltip").toString().left(12), "Berlin, DE ·");
    ASSERT_TRUE(click(find(QStringLiteral("weather")), QStringLiteral("click the weather")));
    EXPECT_TRUE(app().preferences()->regionSheetPresented());
    loader.expectClean();
}

// A long weather word ("Переменная облачность") reads whole: the pill widens for it into the room the search
// field gives up, and the bar's middle group still keeps clear of what stands on either side.
TEST_F(ToolbarViewTest, TheWeatherPillAndTheClockReadTheirLinesWholeInEveryLanguage)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text("weatherHeadline") == QString::fromUtf8("22°C"); }, 5000));
    QQuickItem* pill = find(QStringLiteral("weather"));
    QQuickItem* subline = find(QStringLiteral("weatherSubline"));
    QQuickItem* trailing = find(QStringLiteral("trailingRegion"));
    QQuickItem* leading = find(QStringLiteral("leadingRegion"));
    QQuickItem* clock = find(QStringLiteral("dateTime"));
    ASSERT_TRUE(pill && subline && trailing && leading && clock);
    // An evening hour: the longest the 12-hour clock writes ("10:30 p. m." in Spanish).
    FixedClock evening(QDateTime(QDate(2026, 12, 30), QTime(22, 30), PersonTimeZone::current()));
    Clock::setCurrent(&evening);
    const auto restoreClock = qScopeGuard([] { Clock::setCurrent(nullptr); });
    settleWindow(*window());
    ASSERT_TRUE(text("timeLine").startsWith(QStringLiteral("10:30")) || text("timeLine").startsWith(QStringLiteral("22:30")))
        << text("timeLine").toStdString();
    for (const QString& language : AppLocalization::supportedLanguageCodes()) {
        SCOPED_TRACE(language.toStdString());
        app().preferences()->updateLocale(language, {}, {});
        const QString condition = AppLocalization::localizedInContext(QStringLiteral("weather"),
                                                                      QStringLiteral("Partly cloudy"), language);
        ASSERT_TRUE(QTest::qWaitFor([&] { return text("weatherSubline") == condition; }, 5000))
            << text("weatherSubline").toStdString();
        settleWindow(*window());
        screenshot(QStringLiteral("topbar-weather-") + language);
        EXPECT_FALSE(subline->property("truncated").toBool()) << condition.toStdString();
        for (const char* line : {"dateLine", "timeLine"})
            EXPECT_FALSE(find(QString::fromLatin1(line))->property("truncated").toBool()) << text(line).toStdString();
        const QRectF box = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
        EXPECT_LE(box.right(), trailing->mapToScene(QPointF()).x());
        EXPECT_GE(box.left(), leading->mapToScene(QPointF(leading->width(), 0)).x());
        EXPECT_GE(find(QStringLiteral("searchField"))->width(), 140);
    }
    loader.expectClean();
}

// The plate follows the preset's colour scheme: white veils on the dark one, milky ones on the light, the
// accent while the control is active.
TEST_F(ToolbarViewTest, GlassPlatesFollowThePresetsColourScheme)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* context = find(QStringLiteral("pageContext"));
    QQuickItem* plate = context ? qvariant_cast<QQuickItem*>(context->property("background")) : nullptr;
    ASSERT_NE(plate, nullptr);
    for (const char* preset : {"yorvaneDarkGlassy", "lightCalm"}) {
        app().preferences()->updateThemePreset(QString::fromLatin1(preset));
        const bool dark = QByteArray(preset).contains("Dark");
        QCoreApplication::processEvents();
        screenshot(QStringLiteral("topbar-") + QString::fromLatin1(preset));
        plate->setProperty("active", false);
        const QColor fill = plate->property("fill").value<QColor>();
        EXPECT_EQ(fill.rgb(), QColor(Qt::white).rgb()) << preset;
        EXPECT_NEAR(fill.alphaF(), dark ? 0.045 : 0.72, 0.01) << preset;
        // A white edge on a light bar shows nothing: there the edge is a dark hairline.
        const QColor stroke = plate->property("stroke").value<QColor>();
        EXPECT_EQ(stroke.rgb(), dark ? QColor(Qt::white).rgb() : QColor(Qt::black).rgb()) << preset;
        EXPECT_NEAR(stroke.alphaF(), dark ? 0.1 : 0.17, 0.01) << preset;

        plate->setProperty("active", true);
        EXPECT_NEAR(plate->property("stroke").value<QColor>().alphaF(), dark ? 0.36 : 0.5, 0.01) << preset;
        EXPECT_NE(plate->property("fill").value<QColor>().rgb(), QColor(Qt::white).rgb()) << preset;
    }
    // The menus of the bar and the search popover in the light preset, for the eye.
    for (const char* pill : {"quickAdd", "avatarButton"}) {
        QQuickItem* button = find(QString::fromLatin1(pill));
        ASSERT_TRUE(click(button, QStringLiteral("click %1").arg(QString::fromLatin1(pill))));
        auto* menu = qvariant_cast<QObject*>(button->property("madeMenu"));
        ASSERT_NE(menu, nullptr) << pill;
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 2000)) << pill;
        screenshot(QStringLiteral("menu-") + QString::fromLatin1(pill) + QStringLiteral("-light"));
        QMetaObject::invokeMethod(menu, "close");
    }
    field()->forceActiveFocus();
    type(QStringLiteral("notes"));
    screenshot(QStringLiteral("search-results-light"));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
