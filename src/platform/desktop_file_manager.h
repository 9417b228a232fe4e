#pragma once

#include "platform/file_manager.h"

#include <QString>

namespace yorvane {

// The file manager of a Linux desktop: org.freedesktop.FileManager1.ShowItems on the session bus, and when
// that fails (no bus, no such service, no answer within the time-out) the parent folder through the desktop's
// folder opener: `xdg-open`, whose exit status tells whether any application took the folder, or the desktop's
// URL opener when there is no such program. Used on the GUI thread.
class DesktopFileManager : public FileManager {
public:
    static constexpr int kTimeoutMs = 2000;

    // `service` is the bus name asked to show items and `folderOpener` the program run with a folder; tests
    // give their own.
    explicit DesktopFileManager(QString service = QStringLiteral("org.freedesktop.FileManager1"),
                                QString folderOpener = QStringLiteral("xdg-open"));

    void reveal(const QString& path, std::function<void()> unshown) override;
    bool openWithDefaultApplication(const QString& path) override;

private:
    QString service_;
    QString folderOpener_;
};

} // namespace yorvane
