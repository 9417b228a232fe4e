#pragma once

#include "support/person_window.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace yorvane::test {

// A window of 400×300 made of a few items of the Basic controls, shown, active and driven by a person: the
// window the checks of the harness itself and of what every window does are tried in.
struct SmallWindow {
    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::unique_ptr<PersonWindow> person;

    // Fails the running test when the items do not load or the window does not become active.
    void show(const QByteArray& items)
    {
        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            QByteArray("import QtQuick\nimport QtQuick.Controls.Basic\n"
                       "Window {\n width: 400; height: 300; visible: true\n")
            + items + "\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        person = std::make_unique<PersonWindow>(*window, &loader.engine());
        person->show(QSize(400, 300));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
};

} // namespace yorvane::test
