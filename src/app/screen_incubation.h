#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace yorvane {

// Makes the module screens a person opens in slices between the window's frames, so that opening a large one
// never holds the window still. It is the engine's incubation controller only while a screen is being made:
// at any other time, what asynchronous views make ahead (the rows a list keeps beyond sight, a picker's
// options) is made at once, so that a list whose rows change while some are still being made never exists.
class ScreenIncubation : public QObject, public QQmlIncubationController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ScreenIncubation(QQmlEngine* engine, QObject* parent = nullptr);
    static ScreenIncubation* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Called before a loader starts making a screen asynchronously, and once it is complete or let go.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void end();

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void retire();

    QQmlEngine* engine_ = nullptr;
    int screens_ = 0;
    QBasicTimer slices_;
};

} // namespace yorvane
