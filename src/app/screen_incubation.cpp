#include "app/screen_incubation.h"

#include <QQmlEngine>
#include <QTimerEvent>

namespace yorvane {

namespace {

// A slice of making of two thirds of a 60 Hz frame, then a pause of one third in which the window takes its
// events and draws a frame, as Qt Quick's own windows pace what they make.
constexpr int kSliceMs = 10;
constexpr int kPauseMs = 5;

} // namespace

ScreenIncubation::ScreenIncubation(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , engine_(engine)
{
}

ScreenIncubation* ScreenIncubation::create(QQmlEngine* engine, QJSEngine*)
{
    return new ScreenIncubation(engine);
}

void ScreenIncubation::begin()
{
    ++screens_;
    // Another controller the engine has (a test's own) stays.
    if (engine_ && !engine_->incubationController())
        engine_->setIncubationController(this);
}

void ScreenIncubation::end()
{
    if (screens_ > 0)
        --screens_;
    retire();
}

void ScreenIncubation::incubatingObjectCountChanged(int count)
{
    if (count > 0) {
        if (!slices_.isActive())
            slices_.start(kPauseMs, this);
        return;
    }
    retire();
}

void ScreenIncubation::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != slices_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    slices_.stop();
    if (engine() != nullptr && incubatingObjectCount() > 0) {
        incubateFor(kSliceMs);
        if (incubatingObjectCount() > 0)
            slices_.start(kPauseMs, this);
    }
}

void ScreenIncubation::retire()
{
    // What a screen made asynchronously (its lists' rows beyond sight) is finished before the engine makes
    // everything at once again: incubations left without a controller would never complete.
    if (screens_ > 0 || !engine_ || engine_->incubationController() != this || incubatingObjectCount() > 0)
        return;
    slices_.stop();
    engine_->setIncubationController(nullptr);
}

} // namespace yorvane
