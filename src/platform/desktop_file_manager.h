#pragma once

#include "platform/file_manager.h"

#include <QString>

namespace yorvane {

// The file manager of a Linux desktop: org.freedesktop.FileManager1.ShowItems on the session bus, and when
// that fails (no bus, no such service, no answer within the time-out) the parent folder through the desktop's
// URL opener. Used on the GUI thread.
class DesktopFileManager : public FileManager {
public:
    static constexpr int kTimeoutMs = 2000;

    // `service` is the bus name asked to show items; tests give their own.
    explicit DesktopFileManager(QString service = QStringLiteral("org.freedesktop.FileManager1"));

    void reveal(const QString& path) override;
    bool openWithDefaultApplication(const QString& path) override;

private:
    QString service_;
};

} // namespace yorvane
