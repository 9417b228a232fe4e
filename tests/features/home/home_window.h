#pragma once

// The home screen over a dashboard model the test made, in a real window of the given size: the cards as a
// person sees them, with the card made after the first frame already there.

#include "features/home/home_dashboard_model.h"
#include "support/qml_loader.h"
#include "weather/weather_services.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace yorvane::test {

inline QQuickItem* findHomeItem(QQuickItem* under, const QString& name)
{
    for (QQuickItem* each : under->childItems()) {
        if (each->objectName() == name)
            return each;
        if (QQuickItem* found = findHomeItem(each, name))
            return found;
    }
    return nullptr;
}

inline QQuickItem* showHome(QmlLoader& loader, QQuickWindow& window, HomeDashboardModel& model,
                            const WeatherServices& weather, QSize size)
{
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(&model)},
                                 {"services", QVariant::fromValue(weather)}});
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
        import QtQuick
        import Yorvane.UI
        import Yorvane.Weather
        import Yorvane.Home
        Item {
            required property HomeDashboardModel fixture
            required property weatherServices services
            YPageBackground { anchors.fill: parent }
            HomeDashboardView {
                objectName: "screen"
                anchors.fill: parent
                model: parent.fixture
                weather: parent.services
            }
        })"));
    if (!root)
        return nullptr;
    root->setSize(size);
    window.resize(size);
    root->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    // A card out of sight is made right after the first frame; the tests look for it themselves.
    static_cast<void>(QTest::qWaitFor([&] { return findHomeItem(root, QStringLiteral("agendaTimelineCard")) != nullptr; },
                                      2000));
    return root;
}

} // namespace yorvane::test
