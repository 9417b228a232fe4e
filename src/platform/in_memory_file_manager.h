#pragma once

#include "platform/file_manager.h"

#include <QStringList>

namespace yorvane {

// Records what callers asked of the file manager, for their tests.
class InMemoryFileManager : public FileManager {
public:
    void reveal(const QString& path, std::function<void()> unshown) override
    {
        revealed.append(path);
        if (!revealSucceeds && unshown)
            unshown();
    }
    bool openWithDefaultApplication(const QString& path) override
    {
        opened.append(path);
        return openSucceeds;
    }

    QStringList revealed;
    QStringList opened;
    bool openSucceeds = true;
    // False: no file manager or folder opener of the desktop showed what was asked.
    bool revealSucceeds = true;
};

} // namespace yorvane
