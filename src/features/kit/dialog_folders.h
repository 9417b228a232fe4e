#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The folder a file or folder chooser opens in: the person's Documents folder, else their home when there is
// none. Read afresh on every call, so a Documents folder made meanwhile is found.
QUrl dialogStartFolder();

// The same folder for views: every file and folder dialog binds its `currentFolder` to `start`, so none opens
// in whatever folder the program happened to be started from.
class DialogFolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QUrl start READ start CONSTANT)

public:
    using QObject::QObject;

    QUrl start() const { return dialogStartFolder(); }
};

} // namespace yorvane
