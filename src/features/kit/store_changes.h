#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What one screen changed in the store that another screen shows, published to QML as the singleton
// `StoreChanges` (one per QML engine, so every view of the application hears the same one). A screen that
// wrote says so; a screen that lists the same data reloads it. Features reach each other only through it.
class StoreChanges : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StoreChanges(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // A company or client was created or linked; `projectId` is the project's id text, empty for none.
    Q_INVOKABLE void noteCompaniesChanged(const QString& projectId) { Q_EMIT companiesChanged(projectId); }

Q_SIGNALS:
    void companiesChanged(const QString& projectId);
};

} // namespace yorvane
