#pragma once

#include "platform/file_manager.h"

#include <QStringList>

namespace yorvane {

// Records what callers asked of the file manager, for their tests.
class InMemoryFileManager : public FileManager {
public:
    void reveal(const QString& path) override { revealed.append(path); }
    bool openWithDefaultApplication(const QString& path) override
    {
        opened.append(path);
        return openSucceeds;
    }

    QStringList revealed;
    QStringList opened;
    bool openSucceeds = true;
};

} // namespace yorvane
