#pragma once

// Showing files to the person outside the application: selecting one in the desktop's file manager, and
// opening one with the desktop's default application for its type. Callers decide what may be opened; this
// only carries the request to the desktop.

#include <QString>

namespace yorvane {

class FileManager {
public:
    virtual ~FileManager();

    // Selects the file or folder at `path` in a file manager window, or opens the folder that holds it when no
    // file manager takes the request. Returns at once; the desktop answers later.
    virtual void reveal(const QString& path) = 0;
    // Opens the file at `path` with the default application of its type; false when the desktop refused.
    virtual bool openWithDefaultApplication(const QString& path) = 0;

protected:
    FileManager() = default;
};

} // namespace yorvane
