#include "model/current_locale.h"

#include <gtest/gtest.h>

#ifdef YORVANE_TEST_GUI_APPLICATION
#include "ui/style/y_style.h"

#include <QGuiApplication>
#include <QQuickStyle>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QLocale>

int main(int argc, char** argv)
{
    // Tests never need a display; an explicit platform from the caller still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    yorvane::setCurrentLocaleId(QStringLiteral("C"));
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
#ifdef YORVANE_TEST_GUI_APPLICATION
    // Views are tested in the application's own style (its tooltip and fields), set as the program sets it:
    // a view that imports Basic before anything imports QtQuick.Controls would otherwise make Basic the style.
    QQuickStyle::setStyle(QString::fromLatin1(yorvane::kControlsStyle));
#endif
    TestApplication::setOrganizationName(QStringLiteral("YorvaneTests"));
    TestApplication::setApplicationName(QStringLiteral("yorvane-tests"));
    return RUN_ALL_TESTS();
}
