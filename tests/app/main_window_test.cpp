#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Yorvane_AppPlugin)

namespace yorvane {
namespace {

TEST(MainWindow, LoadsWithoutWarningsAndKeepsItsMinimumSize)
{
    test::QmlLoader loader;
    QObject* root = loader.load(QUrl(QStringLiteral("qrc:/Yorvane/App/qml/Main.qml")));
    ASSERT_NE(root, nullptr);
    loader.expectClean();
    auto* window = qobject_cast<QQuickWindow*>(root);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Yorvane"));
    EXPECT_EQ(window->minimumSize(), QSize(1280, 820));
}

} // namespace
} // namespace yorvane
