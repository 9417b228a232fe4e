#include "app/qml_plugins.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

namespace yorvane {
namespace {

TEST(MainWindow, LoadsWithoutWarningsAndKeepsItsMinimumSize)
{
    test::QmlLoader loader;
    QObject* root = loader.load(QUrl(QString::fromLatin1(mainWindowUrl)));
    ASSERT_NE(root, nullptr);
    loader.expectClean();
    auto* window = qobject_cast<QQuickWindow*>(root);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Yorvane"));
    EXPECT_EQ(window->minimumSize(), QSize(1280, 820));
}

} // namespace
} // namespace yorvane
