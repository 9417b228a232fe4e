#include "app/qml_plugins.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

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

// Closing the main window ends the program even while another of its windows is on screen (Qt's own ending
// waited for that one, and the window came back), and the log names the window that stayed.
TEST(MainWindowDeathTest, ClosingTheWindowEndsTheProgramWhileAnotherWindowIsOnScreen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test::QmlLoader loader;
            auto* window = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
            if (!window)
                std::exit(2);
            window->show();
            QWindow other;
            other.setObjectName(QStringLiteral("inviteWindow"));
            other.resize(200, 100);
            other.show();
            QCoreApplication::processEvents();
            // The program's end as the application wires it; a close that ends nothing comes back here. The
            // child ends on the spot: a normal exit would tear down statics under the live window and engine.
            QObject::connect(&loader.engine(), &QQmlEngine::exit, [](int code) {
                std::fflush(nullptr);
                std::_Exit(code);
            });
            // As the window manager's close does.
            window->close();
            std::fflush(nullptr);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "inviteWindow stayed on screen");
}

} // namespace
} // namespace yorvane
