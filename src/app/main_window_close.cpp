/*
 * Logs which other top-level windows are visible when the main window closes or its close is
 * refused. Both entry points take the list from one helper and only read the windows, never
 * changing them.
 */
#include "app/main_window_close.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcWindow, "yorvane.window")

// The program's other windows on screen, by object name, else by class.
QStringList othersOnScreen(const QWindow* main)
{
    QStringList open;
    for (QWindow* other : QGuiApplication::topLevelWindows()) {
        // A null `main` would exclude nothing, so each visible window would then be listed.
        if (other != main && other->isVisible())
            open.append(other->objectName().isEmpty() ? QString::fromLatin1(other->metaObject()->className())
                                                      : other->objectName());
    }
    return open;
}

} // namespace

void MainWindowClose::noteRefused(QWindow* main)
{
    const QStringList open = othersOnScreen(main);
    // Logged even with an empty list, since the refusal itself is worth recording; noquote() drops
    // the quotes QDebug puts around a QString.
    qCInfo(lcWindow).noquote() << "The main window's close was refused before it could end the program; on screen besides it:"
                               << (open.isEmpty() ? u"nothing"_s : open.join(u", "_s));
}

void MainWindowClose::note(QWindow* main)
{
    const QStringList open = othersOnScreen(main);
    if (!open.isEmpty())
        qCInfo(lcWindow).noquote() << "The main window closed while" << open.join(u", "_s)
                                   << "stayed on screen, which would have kept the program running; it ends all the same.";
}

} // namespace yorvane
