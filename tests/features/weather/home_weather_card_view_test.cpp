// The home weather card: every state loads without a QML warning and shows its parts (chips and bars, the
// editor, the moon), renders in a light and a dark preset (pictures go to YORVANE_UI_RENDER_DIR when it is
// set), and the editor's edits and buttons reach the card's owner.

#include "weather_input_fixture.h"

#include "features/weather/weather_atmosphere_item.h"
#include "features/weather/weather_sky_geometry.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimeZone>

#include <string>

namespace yorvane::test {
namespace {

using Kind = HomeWeatherVisualKind;

// One forecast hour with values worked out from h. The label is padded to two digits, so 9 gives
// "09:00". The temperature is 12 plus the remainder of h by 7: hour 13 gives 18°, hour 14 gives
// 12°.
HomeWeatherForecastPoint hour(int h, Kind kind, bool day)
{
    HomeWeatherForecastPoint p;
    p.id = QString::number(h);
    p.timeLabel = QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'));
    p.temperature = QStringLiteral("%1°").arg(12 + h % 7);
    p.systemImage = day ? QStringLiteral("cloud.sun.fill") : QStringLiteral("cloud.moon.fill");
    p.visualKind = kind;
    p.isDay = day;
    return p;
}

// A complete ready snapshot whose forecast starts at hour 13. Points at even positions have the
// given kind and those at odd positions are clear, so six points of rain run rain, clear, rain,
// clear, rain, clear. Passing 1 leaves a single hour of the given kind.
HomeWeatherSnapshot ready(Kind kind, bool day, int points = 6)
{
    HomeWeatherSnapshot s;
    s.state = HomeWeatherState::ready;
    s.systemImage = QStringLiteral("cloud.sun.fill");
    s.headline = QStringLiteral("18°C");
    s.temperature = QStringLiteral("18°C");
    s.condition = wireString(kind) + QStringLiteral(" · Open-Meteo");
    s.locationLabel = QStringLiteral("Lyon, France");
    s.updatedAt = QDateTime(QDate(2026, 5, 15), QTime(12, 5), QTimeZone::utc());
    s.visualKind = kind;
    s.isDay = day;
    for (int i = 0; i < points; ++i)
        s.forecast.append(hour(13 + i, i % 2 ? Kind::clear : kind, day));
    return s;
}

// Hosts cards in a real window and offers searches through the item tree. The tests find cards and
// their parts by objectName, so renaming one in the QML breaks them. The services handed to the
// cards come from the base fixture.
class HomeWeatherCardViewTest : public WeatherInputTest {
protected:
    // Qt Quick must be told its graphics API before the first window starts its scene graph, so
    // this runs once ahead of the suite's tests. The software renderer needs no graphics card to
    // produce the grabbed pictures.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Cards in a grid of three columns over the page background of a window of the design's size.
    QQuickItem* show(QmlLoader& loader, QQuickWindow& window, const QList<HomeWeatherSnapshot>& snapshots,
                     double cardWidth = 400)
    {
        QVariantList list;
        for (const HomeWeatherSnapshot& s : snapshots)
            list.append(QVariant::fromValue(s));
        // These three are required properties of the host, so they must be given when it is
        // created; setting them afterwards would be too late.
        loader.setInitialProperties({{"snapshots", list},
                                     {"weather", QVariant::fromValue(weather)},
                                     {"cardWidth", cardWidth}});
        // The host plays the card's owner. Edits are written to city, and the two buttons raise
        // counters, which the tests read back as properties. All cards share one city, and each is
        // named "card" plus its index in the list. At the default width, three cards and their
        // gaps end at 24 + 3 × 400 + 2 × 20 = 1264, inside the 1280 window.
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
            import QtQuick
            import Yorvane.UI
            import Yorvane.Weather
            Item {
                id: host
                width: 1280; height: 820
                required property var snapshots
                required property weatherServices weather
                required property real cardWidth
                property string city: "Lyo"
                property int saves: 0
                property int locationRequests: 0
                YPageBackground { anchors.fill: parent }
                Grid {
                    x: 24; y: 24
                    columns: 3
                    spacing: 20
                    Repeater {
                        model: host.snapshots
                        delegate: HomeWeatherCard {
                            required property int index
                            required property var modelData
                            objectName: "card" + index
                            width: host.cardWidth
                            snapshot: modelData
                            manualLocation: host.city
                            weather: host.weather
                            reduceMotion: true
                            onManualLocationEdited: text => host.city = text
                            onSaveManualLocation: host.saves += 1
                            onUseCurrentLocation: host.locationRequests += 1
                        }
                    }
                }
            })"));
        // The callers check for null and print the loader's warnings, which say why the QML did
        // not load.
        if (!root)
            return nullptr;
        window.resize(1280, 820);
        // An item created by itself has no place in a window; only under the content item is it
        // drawn and given input.
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        return root;
    }

    // Searches depth first through visual children, which is where a Repeater's delegates are
    // placed. It returns the first match, hidden or not, and null when there is none, so a null
    // result means that the item does not exist, not just that it is hidden. The starting item
    // itself is not compared, and it must not be null.
    static QQuickItem* find(QQuickItem* under, const QString& name)
    {
        for (QQuickItem* each : under->childItems()) {
            if (each->objectName() == name)
                return each;
            if (QQuickItem* found = find(each, name))
                return found;
        }
        return nullptr;
    }
    // Counts at every depth, below a match as well. An item with a hidden ancestor does not count,
    // because isVisible gives the effective state and not only the item's own flag.
    static int countVisible(QQuickItem* under, const QString& name)
    {
        int n = 0;
        for (QQuickItem* each : under->childItems()) {
            if (each->objectName() == name && each->isVisible())
                ++n;
            n += countVisible(each, name);
        }
        return n;
    }

    // Grabs the window even when no directory is set, so a picture that cannot be rendered fails
    // the test on every run. The assertion leaves only this helper, not the test that called it.
    // The preset is part of the file name, so the passes of the preset loop do not overwrite each
    // other.
    void save(QQuickWindow& window, const QString& name)
    {
        const QImage image = window.grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + "/weather-card-" + name + '-' + wireString(YTheme::currentPreset()) + ".png");
        }
    }
};

TEST_F(HomeWeatherCardViewTest, EveryKindByDayAndNightLoadsCleanInALightAndADarkPreset)
{
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        for (const bool day : {true, false}) {
            SCOPED_TRACE(std::string(day ? "day" : "night") + " in " + wireString(preset).toStdString());
            // Nine kinds fill three rows of three. Clear comes first, so card0, examined below, is
            // the clear sky.
            QList<HomeWeatherSnapshot> skies;
            for (Kind kind : {Kind::clear, Kind::partlyCloudy, Kind::cloudy, Kind::fog, Kind::drizzle, Kind::rain,
                              Kind::snow, Kind::thunderstorm, Kind::unknown})
                skies.append(ready(kind, day));
            QmlLoader loader;
            QQuickWindow window;
            QQuickItem* root = show(loader, window, skies);
            ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
            QQuickItem* first = find(root, "card0");
            ASSERT_NE(first, nullptr);
            // Six points give four chips and three bars between them.
            EXPECT_EQ(countVisible(first, "forecastChip"), 4);
            EXPECT_EQ(countVisible(first, "forecastBar"), 3);
            // The expected count follows the time of day: card0 has one visible moon on a clear
            // night and none on a clear day.
            EXPECT_EQ(countVisible(first, "weatherMoon"), day ? 0 : 1);
            EXPECT_EQ(find(first, "weatherEditor"), nullptr) << "no editor is made while the weather shows";
            auto* sky = qobject_cast<WeatherAtmosphereItem*>(find(first, "weatherSky"));
            ASSERT_NE(sky, nullptr);
            // Motion is off in this host: a still picture and no timer.
            EXPECT_FALSE(sky->frameTimer().isActive());
            // The scene is slightly faded by day and at full strength by night.
            EXPECT_DOUBLE_EQ(find(first, "weatherScene")->opacity(), day ? 0.82 : 1.0);
            save(window, day ? QStringLiteral("day") : QStringLiteral("night"));
            // The window is declared after the loader and so is destroyed first. The host is taken
            // out of it while both still exist, and the warnings are checked after that.
            root->setParentItem(nullptr);
            loader.expectClean();
        }
    }
    YTheme::setCurrentPreset(previous);
}

// At the widths the home page gives the card, no cloud of the sky is drawn over the temperature or the
// condition, by day or by night, however the clouds sway.
TEST_F(HomeWeatherCardViewTest, NoCloudCrossesTheTemperatureTheConditionOrTheForecastHours)
{
    // From 560 on, three columns are wider than the window. That does not matter here, because the
    // test compares item geometry and not pixels.
    for (const double width : {300.0, 400.0, 560.0, 640.0}) {
        for (const bool day : {true, false}) {
            SCOPED_TRACE(std::to_string(int(width)) + (day ? " by day" : " by night"));
            QList<HomeWeatherSnapshot> skies;
            for (Kind kind : {Kind::partlyCloudy, Kind::cloudy, Kind::rain}) {
                HomeWeatherSnapshot sky = ready(kind, day);
                // One text for all three kinds, so the width measured for the subtitle does not
                // vary with the name of the kind.
                sky.condition = QStringLiteral("Partly cloudy · Open-Meteo");
                skies.append(sky);
            }
            QmlLoader loader;
            QQuickWindow window;
            QQuickItem* root = show(loader, window, skies, width);
            ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
            // The picture is not used. Grabbing makes the window polish and render its items, so
            // the text sizes and chip positions read below are laid out.
            window.grabWindow();
            for (int i = 0; i < int(skies.size()); ++i) {
                QQuickItem* card = find(root, QStringLiteral("card%1").arg(i));
                ASSERT_NE(card, nullptr);
                auto* sky = qobject_cast<WeatherAtmosphereItem*>(find(card, "weatherSky"));
                ASSERT_NE(sky, nullptr);
                // All rectangles are mapped into the sky item's coordinates, the ones its shapes
                // are compared in. The title and subtitle use their content size, since a text
                // item can be wider than the words it draws.
                QList<QRectF> texts;
                for (const char* name : {"weatherTitle", "weatherSubtitle"}) {
                    QQuickItem* text = find(card, QString::fromLatin1(name));
                    ASSERT_NE(text, nullptr);
                    texts.append(text->mapRectToItem(sky, QRectF(0, 0, text->property("contentWidth").toReal(),
                                                                 text->property("contentHeight").toReal())));
                }
                // Each forecast hour's time and temperature.
                for (QQuickItem* chip : findAllVisible(card, QStringLiteral("forecastChip")))
                    texts.append(chip->mapRectToItem(sky, QRectF(0, 0, chip->width(), chip->height())));
                // Title and subtitle already make two, so this proves that at least one chip was
                // found. Without it, a renamed chip would drop the forecast hours from the test
                // unnoticed.
                ASSERT_GT(texts.size(), 2);
                for (const double t : {0.0, 3.0, 11.0, 20.0}) {
                    // A copy of the item's frame, so changing the time does not touch the card.
                    // The local pointer has the same name as the namespace, but a name in front of
                    // :: is looked up without regard to variables, so both can be used here.
                    sky::Frame frame = sky->frame();
                    // Time 0 stands for the still picture; the other three times check the clouds
                    // while they move.
                    frame.still = t == 0;
                    frame.t = t;
                    int clouds = 0;
                    for (const sky::Shape& shape : sky::shapes(frame)) {
                        // Only clouds must keep clear of the words; other parts of the sky are not
                        // checked.
                        if (shape.part != sky::Part::cloud)
                            continue;
                        ++clouds;
                        for (const QRectF& text : texts)
                            EXPECT_FALSE(shape.path.boundingRect().intersects(text))
                                << wireString(skies[i].visualKind).toStdString() << " at t " << t;
                    }
                    // Keeps the check from passing on an empty sky, where no cloud would have been
                    // compared with anything.
                    EXPECT_GE(clouds, 2);
                }
            }
            root->setParentItem(nullptr);
            loader.expectClean();
        }
    }
}

TEST_F(HomeWeatherCardViewTest, StatesWithoutWeatherShowTheirMessageAndTheEditorWhenAPlaceWouldHelp)
{
    InlineAsyncScope inlineAsync;
    const HomeWeatherSnapshot permission =
        HomeWeatherSnapshot::locationPermissionNeeded(QStringLiteral("Set a weather location to show local conditions."),
                                                      QStringLiteral("Not set"));
    const HomeWeatherSnapshot provider =
        HomeWeatherSnapshot::providerUnavailable(QStringLiteral("Lyon, France"), QStringLiteral("Provider did not return data."));
    // A single point, to see the strip where there is no second chip to join with a bar.
    HomeWeatherSnapshot single = ready(Kind::clear, true, 1);
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        SCOPED_TRACE(wireString(preset).toStdString());
        QmlLoader loader;
        QQuickWindow window;
        // The order gives the names used below: card0 needs permission, card1 has no provider
        // data, card2 is loading and card3 has one forecast point. With three columns, card3
        // starts the second row.
        QQuickItem* root =
            show(loader, window, {permission, provider, HomeWeatherSnapshot::loading(), single}, 400);
        ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        ASSERT_NE(find(find(root, "card0"), "weatherEditor"), nullptr);
        EXPECT_TRUE(find(find(root, "card0"), "weatherEditor")->isVisible());
        // The provider and loading cards must have no editor item at all, not merely a hidden one,
        // since the search finds hidden items too.
        EXPECT_EQ(find(find(root, "card1"), "weatherEditor"), nullptr);
        EXPECT_EQ(find(find(root, "card2"), "weatherEditor"), nullptr);
        EXPECT_EQ(find(find(root, "card0"), "weatherTitle")->property("text").toString(), "Set weather location");
        EXPECT_EQ(find(find(root, "card1"), "weatherTitle")->property("text").toString(), "Provider pending");
        EXPECT_EQ(find(find(root, "card2"), "weatherSubtitle")->property("text").toString(), "Checking provider.");
        // With no weather to show, the scene is fainter than the 0.82 of a ready day.
        EXPECT_DOUBLE_EQ(find(find(root, "card1"), "weatherScene")->opacity(), 0.38);
        // No forecast, no strip; a single point, one chip and no bar.
        EXPECT_FALSE(find(find(root, "card0"), "forecastStrip")->isVisible());
        EXPECT_EQ(countVisible(find(root, "card3"), "forecastChip"), 1);
        EXPECT_EQ(countVisible(find(root, "card3"), "forecastBar"), 0);

        // The editor: an edit and the two buttons reach the owner.
        QQuickItem* field = find(find(root, "card0"), "cityField");
        ASSERT_NE(field, nullptr);
        // Key events sent to the window go to the item with active focus, so the field must have
        // it before the first key.
        field->forceActiveFocus();
        QTest::keyClick(&window, 'n');
        // The field starts with the host's "Lyo" and the key lands at its end. The host is created
        // anew for each preset, so the second pass starts from "Lyo" and from zero counters again.
        EXPECT_EQ(root->property("city").toString(), "Lyon");
        // Taken after the edit, so the picture shows the editor with "Lyon" in it.
        save(window, QStringLiteral("states"));
        QTest::keyClick(&window, Qt::Key_Return);
        // Exactly one request after both keys: the letter changes the city, and Return asks for
        // the save.
        EXPECT_EQ(root->property("saves").toInt(), 1);
        QQuickItem* useLocation = find(find(root, "card0"), "useLocationButton");
        ASSERT_NE(useLocation, nullptr);
        // The click needs window coordinates, so the button's centre is mapped from its own space
        // to the scene.
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          useLocation->mapToScene(QPointF(useLocation->width() / 2, useLocation->height() / 2)).toPoint());
        EXPECT_EQ(root->property("locationRequests").toInt(), 1);

        // Hidden, the editor goes; shown again, it has what was typed, which the owner kept.
        QQuickItem* card0 = find(root, "card0");
        // Setting the property from here replaces the card's binding to its model entry, so the
        // card keeps this snapshot until the next one is set.
        card0->setProperty("snapshot", QVariant::fromValue(HomeWeatherSnapshot::loading()));
        QCoreApplication::processEvents();
        EXPECT_EQ(find(card0, "weatherEditor"), nullptr);
        card0->setProperty("snapshot", QVariant::fromValue(permission));
        QCoreApplication::processEvents();
        // The field is looked up again because the first one went away with its editor; the old
        // pointer must not be used after that.
        QQuickItem* again = find(card0, "cityField");
        ASSERT_NE(again, nullptr);
        // The new field can only have "Lyon" from the host's city, which the earlier edit changed.
        EXPECT_EQ(again->property("text").toString(), "Lyon");
        root->setParentItem(nullptr);
        loader.expectClean();
    }
    YTheme::setCurrentPreset(previous);
}

} // namespace
} // namespace yorvane::test
