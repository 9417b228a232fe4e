// The manual city input view: it loads without a QML warning, renders each of its states in a light and a
// dark preset (pictures go to YORVANE_UI_RENDER_DIR when it is set), and a click on a suggestion or Return in
// the field saves.

#include "weather_input_fixture.h"

#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Static QML plugins have to be referenced from the program, or the linker may drop them and the
// imports in the inline QML would fail.
Q_IMPORT_QML_PLUGIN(Yorvane_WeatherPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

class WeatherViewsTest : public WeatherInputTest {
protected:
    // The graphics API must be chosen before the first window exists, hence once for the suite.
    // The software renderer lets grabWindow() work without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The input in a card-sized column of a window of the design's size.
    QQuickItem* show(QmlLoader& loader, QQuickWindow& window, WeatherCityInputModel& model)
    {
        // `inputModel` is a required property, so it must be there when the root is created;
        // setting it afterwards would be too late.
        loader.setInitialProperties({{"inputModel", QVariant::fromValue<QObject*>(&model)}});
        // The wrapper only counts the editor's signals in `saves` and `locationRequests`, so a
        // test can tell one save from two.
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
            import QtQuick
            import Yorvane.UI
            import Yorvane.Weather
            Item {
                width: 1280; height: 820
                required property WeatherCityInputModel inputModel
                property int saves: 0
                property int locationRequests: 0
                property alias input: editor
                YPageBackground { anchors.fill: parent }
                HomeWeatherManualLocationInput {
                    id: editor
                    objectName: "input"
                    x: 80; y: 80; width: 360
                    model: parent.inputModel
                    onSaveRequested: parent.saves += 1
                    onCurrentLocationRequested: parent.locationRequests += 1
                }
            })"));
        // A null result is left to the caller, whose assertion prints the loader's warnings.
        if (!root)
            return nullptr;
        window.resize(1280, 820);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        return root;
    }

    // Searches the tree of object parents, which is enough for items declared by id in the QML.
    // Rows made by a repeater need item() instead.
    static QObject* child(QQuickItem* root, const char* name)
    {
        return root->findChild<QObject*>(QString::fromLatin1(name));
    }
    // Among the visual children too: a repeater's rows have no object parent.
    static QQuickItem* item(QQuickItem* under, const char* name)
    {
        // Goes depth first and returns the first match, or null when the name occurs nowhere below
        // `under`.
        for (QQuickItem* each : under->childItems()) {
            if (each->objectName() == QLatin1String(name))
                return each;
            if (QQuickItem* found = item(each, name))
                return found;
        }
        return nullptr;
    }
};

TEST_F(WeatherViewsTest, EveryStateLoadsCleanAndRendersInALightAndADarkPreset)
{
    InlineAsyncScope inlineAsync;
    // `prepare` brings a fresh view into its state, and the last three fields say what must then
    // show. "searching" never fires the timer, which keeps its spinner on.
    const struct {
        const char* name;
        std::function<void(WeatherInputTest&, WeatherCityInputModel&, QQuickItem* input)> prepare;
        bool spinner;
        int rows;
        bool settingsButton;
    } scenes[] = {
        {"empty", [](auto&, auto&, QQuickItem*) {}, false, 0, false},
        {"searching",
         [](auto&, WeatherCityInputModel&, QQuickItem* input) { input->setProperty("value", "Lyo"); }, true, 0,
         false},
        {"suggestions",
         [](WeatherInputTest& t, WeatherCityInputModel&, QQuickItem* input) {
             // Setting the value has to reach the model and arm the timer before fire() has
             // anything to run.
             input->setProperty("value", "Lyon");
             // Adds a further Lyon in France to the two known places. It would read "Lyon, France"
             // again, and the expected 2 rows show that equal entries are merged. The geocoder
             // outlives the scene, so the second preset adds yet another, with the same result.
             t.geocoder->answers["Lyon"].append(place("Lyon", "FR", "France", {}, "Lyon"));
             t.timer->fire();
         },
         false, 2, false},
        {"location-refused",
         [](WeatherInputTest& t, WeatherCityInputModel& model, QQuickItem*) {
             t.location->setAuthorization(LocationAuthorization::denied);
             model.refreshLocationAccess();
         },
         false, 0, true},
    };
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    // The preset is shared beyond this test, so it is kept here and put back at the end.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        for (const auto& scene : scenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            // The provider is shared by all scenes. Without this reset the refusal from the first
            // preset's last scene would show the settings button in the second preset's "empty".
            location->setAuthorization(LocationAuthorization::notDetermined);
            const auto model = makeModel();
            QmlLoader loader;
            QQuickWindow window;
            QQuickItem* root = show(loader, window, *model);
            ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
            auto* input = qobject_cast<QQuickItem*>(child(root, "input"));
            ASSERT_NE(input, nullptr);
            scene.prepare(*this, *model, input);
            QCoreApplication::processEvents();
            EXPECT_EQ(child(root, "searchingRow")->property("visible").toBool(), scene.spinner);
            EXPECT_EQ(child(root, "suggestionList")->property("visible").toBool(), scene.rows > 0);
            EXPECT_EQ(model->suggestions().count(), scene.rows);
            EXPECT_EQ(child(root, "locationSettingsButton")->property("visible").toBool(), scene.settingsButton);
            // The picture is taken even when no directory is set, so rendering itself is tested on
            // each run.
            const QImage image = window.grabWindow();
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                image.save(dir + "/weather-input-" + scene.name + '-' + wireString(preset) + ".png");
            }
            // `window` is declared after `loader` and is destroyed before it, so the root is taken
            // out of its scene first.
            root->setParentItem(nullptr);
            // Comes last so that warnings raised while preparing and drawing the scene count as
            // well as those from loading.
            loader.expectClean();
        }
    }
    YTheme::setCurrentPreset(previous);
}

TEST_F(WeatherViewsTest, AClickOnASuggestionWritesItAndSavesOnce)
{
    InlineAsyncScope inlineAsync;
    const auto model = makeModel();
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window, *model);
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    auto* input = qobject_cast<QQuickItem*>(child(root, "input"));
    auto* field = qobject_cast<QQuickItem*>(child(root, "cityField"));
    ASSERT_TRUE(input && field);

    // Typed by the person, key by key.
    field->forceActiveFocus();
    // The keys go to the window, which passes them to the item with the focus; without the focus
    // set above the field would stay empty.
    for (char key : std::string("Lyon"))
        QTest::keyClick(&window, key);
    EXPECT_EQ(input->property("value").toString(), "Lyon");
    EXPECT_TRUE(model->isSearching());
    timer->fire();
    // The answer shows once a frame has passed, as it does for the person.
    settleWindow(window);
    EXPECT_EQ(model->suggestions().count(), 2);
    QQuickItem* row = item(root, "suggestion1");
    ASSERT_NE(row, nullptr);
    // The click is given in window coordinates, so the middle of the row is mapped out of the
    // row's own system.
    const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_EQ(input->property("value").toString(), "Lyon, United States");
    EXPECT_EQ(field->property("text").toString(), "Lyon, United States");
    EXPECT_EQ(root->property("saves").toInt(), 1);
    // The pick changes the field's text, which comes back to the model as an edit; this shows the
    // exemption works through the real view too.
    EXPECT_FALSE(timer->armed()) << "the written pick starts no search";
    EXPECT_EQ(model->suggestions().count(), 0);

    // Return saves whatever the field holds.
    field->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(root->property("saves").toInt(), 2);

    // The button only sends a request, counted by the wrapper; the input does not have to fetch a
    // location for this to pass.
    auto* useLocation = qobject_cast<QQuickItem*>(child(root, "useLocationButton"));
    ASSERT_NE(useLocation, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      useLocation->mapToScene(QPointF(useLocation->width() / 2, useLocation->height() / 2)).toPoint());
    EXPECT_EQ(root->property("locationRequests").toInt(), 1);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
