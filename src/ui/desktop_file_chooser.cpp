/*
 * Passes a file request to the desktop portal and hands its answer back as signals. It keeps no
 * pending flag of its own: pending() asks the portal, and pendingChanged() is emitted here when a
 * request is taken or answered.
 */
#include "ui/desktop_file_chooser.h"

#include "platform/file_chooser_portal.h"

#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The portal's name for the window the chooser belongs to, so that the desktop puts it over that window.
QString portalParentWindow()
{
    QWindow* window = QGuiApplication::focusWindow();
    // The "x11:" form needs an X11 window id, which only the xcb platform has; otherwise the
    // parent stays empty.
    if (!window || QGuiApplication::platformName() != u"xcb"_s)
        return {};
    return u"x11:%1"_s.arg(window->winId(), 0, 16);
}

} // namespace

DesktopFileChooser::DesktopFileChooser(QObject* parent)
    : QObject(parent)
    , portal_(new FileChooserPortal(QDBusConnection::sessionBus(), FileChooserPortal::kService, this))
{
    // In all three answers pendingChanged() goes first, so bindings on pending are told before the
    // result is handled.
    connect(portal_, &FileChooserPortal::chosen, this, [this](const QList<QUrl>& urls) {
        Q_EMIT pendingChanged();
        Q_EMIT chosen(urls);
    });
    connect(portal_, &FileChooserPortal::cancelled, this, [this] {
        Q_EMIT pendingChanged();
        Q_EMIT cancelled();
    });
    connect(portal_, &FileChooserPortal::unavailable, this, [this] {
        Q_EMIT pendingChanged();
        Q_EMIT unavailable();
    });
}

DesktopFileChooser::~DesktopFileChooser()
{
    // No signal of a dialog that is going away.
    portal_->blockSignals(true);
}

bool DesktopFileChooser::pending() const
{
    return portal_->isPending();
}

bool DesktopFileChooser::start(int mode, const QString& title, const QString& acceptLabel, const QStringList& nameFilters,
                               const QUrl& currentFolder, const QString& currentName)
{
    // A refusal here or below returns false without any signal, so the caller must act on the
    // result.
    if (portal_->isPending() || !portal_->isRunning())
        return false;
    FileChooserRequest request;
    // The number is cast, not translated, so the two mode enums must keep matching values.
    request.mode = static_cast<FileChooserRequest::Mode>(mode);
    request.title = title;
    request.acceptLabel = acceptLabel;
    request.nameFilters = nameFilters;
    request.currentFolder = currentFolder.toLocalFile();
    request.currentName = currentName;
    if (!portal_->request(request, portalParentWindow()))
        return false;
    Q_EMIT pendingChanged();
    return true;
}

void DesktopFileChooser::cancel()
{
    portal_->cancel();
}

} // namespace yorvane
