// A view test that acts where a person clicks by calling the control; each fault is marked.
#include <QMetaObject>
#include <QObject>

void faults(QObject* button, QObject* menuItem, QObject* box, QObject* tabs, QObject* dialog, QObject* model)
{
    QMetaObject::invokeMethod(button, "clicked"); // fault
    QMetaObject::invokeMethod(menuItem,
                              "triggered"); // fault, across lines
    box->setProperty("checked", true); // fault
    tabs->setProperty("currentIndex", 2); // fault
    QMetaObject::invokeMethod(dialog, "accepted", Qt::DirectConnection); // fault
    QMetaObject::invokeMethod(menuItem, "trigger"); // fault: an action's own slot
    QMetaObject::invokeMethod(button, "click"); // fault
    // QMetaObject::invokeMethod(button, "clicked") in a comment is not read.
    QMetaObject::invokeMethod(model, "reload"); // a model's own slot: allowed
    box->setProperty("text", "Clicked"); // allowed
}
