#pragma once

#include <QList>
#include <QString>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace yorvane::test::file_dialogs {

// The file and folder dialogs of Qt Quick as a person meets them on a platform without native dialogs (the
// offscreen one of the tests): Qt shows its own QML implementation inside the window.

// Every FileDialog and FolderDialog declared at or below `root`: its QObject children, the items below it
// and the contents of popups, which are reparented to the window's overlay only while open.
QList<QObject*> declaredIn(QObject* root);

// The list of files or folders of the dialog that the window shows, or null while none is shown.
QQuickItem* shownList(QQuickWindow* window);

// Types `fileName` into the file name field of the save dialog the window shows, as a person types it (the
// field replaces the proposed name), and presses the dialog's accept button. False when there is no such
// field or button.
bool typeFileNameAndAccept(QQuickWindow* window, const QString& fileName);

} // namespace yorvane::test::file_dialogs
