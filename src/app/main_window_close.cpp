#include "app/main_window_close.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
Q_LOGGING_CATEGORY(lcWindow, "yorvane.window")
} // namespace

void MainWindowClose::note(QWindow* main)
{
    QStringList open;
    for (QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other != main && other->isVisible())
            open.append(other->objectName().isEmpty() ? QString::fromLatin1(other->metaObject()->className())
                                                      : other->objectName());
    }
    if (!open.isEmpty())
        qCInfo(lcWindow).noquote() << "The main window closed while" << open.join(u", "_s)
                                   << "stayed on screen, which would have kept the program running; it ends all the same.";
}

} // namespace yorvane
