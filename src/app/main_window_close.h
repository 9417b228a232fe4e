#pragma once

#include <QObject>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the main window's close tells the log: the program ends with it, and a window of the program still on
// screen then is what Qt's own ending would have waited for (it kept the program running, its window back).
class MainWindowClose : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // Logs the other windows still on screen as `main` closes; nothing when there are none.
    Q_INVOKABLE static void note(QWindow* main);
    // Logs that the close of `main` was refused before it reached the end, and the windows then on screen.
    Q_INVOKABLE static void noteRefused(QWindow* main);
};

} // namespace yorvane
