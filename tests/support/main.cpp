#include "core/days.h"
#include "model/current_locale.h"

#include <gtest/gtest.h>

#ifdef YORVANE_TEST_GUI_APPLICATION
#include "ui/focus_keeper.h"
#include "ui/popup_focus_return.h"
#include "ui/style/y_style.h"

#include <QGuiApplication>
#include <QQuickStyle>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// A program runs its cases one after another in one process, in a shuffled order, as a person's session is one
// process too: what a case leaves in the process must not decide what the next one meets. Each case ends with
// the locale every test formats with unless it sets its own, and with no values kept in the application's
// settings (a panel's width or its last tab), which stay in one file for the whole process.
class EveryCaseStartsAfresh : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QSettings().clear();
        QLocale::setDefault(QLocale::c());
        yorvane::setCurrentLocale(QStringLiteral("C"), std::nullopt);
        yorvane::PersonTimeZone::set(std::nullopt);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Tests never need a display; an explicit platform from the caller still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt finds the settings folder once a process, so programs running side by side would share one settings
    // file through the caller's folder: each program keeps its settings in a folder of its own.
    QTemporaryDir settingsHome;
    if (settingsHome.isValid())
        qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    yorvane::setCurrentLocaleId(QStringLiteral("C"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EveryCaseStartsAfresh);
    TestApplication app(argc, argv);
#ifdef YORVANE_TEST_GUI_APPLICATION
    // Views are tested in the application's own style (its tooltip and fields), set as the program sets it:
    // a view that imports Basic before anything imports QtQuick.Controls would otherwise make Basic the style.
    QQuickStyle::setStyle(QString::fromLatin1(yorvane::kControlsStyle));
    // And their popups give the keyboard back as the application's do.
    yorvane::PopupFocusReturn::serveEveryWindow();
    // Their windows keep the keyboard off what is hidden as the application's do.
    yorvane::FocusKeeper::keepEveryWindow();
#endif
    TestApplication::setOrganizationName(QStringLiteral("YorvaneTests"));
    TestApplication::setApplicationName(QStringLiteral("yorvane-tests"));
    return RUN_ALL_TESTS();
}
