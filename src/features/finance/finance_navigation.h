#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace yorvane {

// What the Finance screen asks of the application around it: the screen is made by other modules' loaders,
// wherever finance shows, so its wishes go through this one object, whose signals the application's shell
// follows. One instance for the process.
class FinanceNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static FinanceNavigation& instance();
    static FinanceNavigation* create(QQmlEngine*, QJSEngine*);

    // The comparison currencies of payment history are chosen in Settings.
    Q_INVOKABLE void requestCurrencySettings() { Q_EMIT currencySettingsRequested(); }

Q_SIGNALS:
    void currencySettingsRequested();

private:
    FinanceNavigation() = default;
};

} // namespace yorvane
