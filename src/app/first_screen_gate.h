#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QQuickItem;
class QQuickWindow;

namespace yorvane {

class AppState;

// Keeps the main window hidden at the start until its first real screen can be drawn: the start-up load done
// and, when that is the shell on Home, the dashboard with its data; a start then shows no empty window and no
// page still being filled. A start that takes longer than `limit` (a slow connection) shows the window with
// what it has then, the start-up status.
class FirstScreenGate : public QObject {
public:
    FirstScreenGate(QQuickWindow* window, const AppState& state,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(1500));

    // Whether the window holds its first real screen: the rule above, without the time limit.
    static bool firstScreenReady(QQuickWindow* window, const AppState& state);

    bool isOpen() const { return open_; }

private:
    void check();
    void openWindow();

    QQuickWindow* window_;
    const AppState& state_;
    QTimer polling_;
    QTimer limit_;
    bool open_ = false;
    QMetaObject::Connection firstFrame_;
};

// Once the start-up load ends on the shell at Home, Home's reads begin, while the shell and Home's screen are
// still being made. Call it before the state starts and before the window is made, so that it hears of the end
// before the window begins to make the shell.
void readFirstScreenAhead(AppState& state);

// The item named `objectName` in the item tree under `root` (screens a Loader or Repeater made are found there,
// not among QObject children); null when there is none.
QQuickItem* findNamedItem(QQuickItem* root, const QString& objectName);

} // namespace yorvane
