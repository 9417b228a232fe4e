#pragma once

#include "app/state/app_state.h"
#include "app/state/preferences_state.h"
#include "support/person_window.h"
#include "support/visual_items.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

namespace yorvane::test {

// The region and weather setup that an account's first sign-in puts over the window, modal, left for later as a
// person leaves it: Escape once it is open. Nothing while it is not asked for.
inline void leaveRegionSetup(PersonWindow& person, AppState& app)
{
    if (!app.preferences()->regionSheetPresented())
        return;
    QQuickWindow& window = person.window();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            settleWindow(window);
            QObject* sheet = findInWindow<QObject>(window, QStringLiteral("regionWeatherSetupSheet"));
            return sheet && sheet->property("opened").toBool();
        },
        3000))
        << "the region setup is asked for but does not open";
    person.escape();
    ASSERT_FALSE(app.preferences()->regionSheetPresented()) << "Escape leaves the region setup open";
}

} // namespace yorvane::test
