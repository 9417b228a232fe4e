#pragma once

// Showing files to the person outside the application: selecting one in the desktop's file manager, and
// opening one with the desktop's default application for its type. Callers decide what may be opened; this
// only carries the request to the desktop.

#include <QString>

#include <functional>

namespace yorvane {

class FileManager {
public:
    virtual ~FileManager();

    // Selects the file or folder at `path` in a file manager window, or opens the folder that holds it when no
    // file manager takes the request. Returns at once; the desktop answers later, and when nothing showed the
    // item (no file manager, and no application opened the folder) `unshown` runs on the calling thread, so
    // that the person can be told. A caller that may be gone by then guards its own state.
    virtual void reveal(const QString& path, std::function<void()> unshown) = 0;
    // Opens the file at `path` with the default application of its type; false when the desktop refused.
    virtual bool openWithDefaultApplication(const QString& path) = 0;

protected:
    FileManager() = default;
};

} // namespace yorvane
