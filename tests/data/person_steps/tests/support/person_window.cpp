// The harness itself may drive a control by name where it stands in for the system.
#include <QMetaObject>
#include <QObject>

void harness(QObject* button) { QMetaObject::invokeMethod(button, "clicked"); }
