#pragma once

#include <QList>
#include <QString>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace yorvane::test::file_dialogs {

// The application's file and folder dialogs as a person meets them where no desktop chooser portal runs (the
// private bus of the tests has none): its own chooser inside the window.

// Every YFileDialog declared at or below `root`: its QObject children, the items below it and the contents of
// popups, which are reparented to the window's overlay only while open.
QList<QObject*> declaredIn(QObject* root);

// The list of files or folders of the dialog that the window shows, or null while none is shown.
QQuickItem* shownList(QQuickWindow* window);

// Types `fileName` into the name field of the save dialog the window shows, as a person types it (the field
// replaces the proposed name), and presses the dialog's Save button. False when there is no such field or
// button.
bool typeFileNameAndAccept(QQuickWindow* window, const QString& fileName);

} // namespace yorvane::test::file_dialogs
