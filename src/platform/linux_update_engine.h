#pragma once

#include "platform/update_engine.h"

#include <chrono>

namespace yorvane {

// The update engine of an installed copy: the signed feed at the configured address and its signature at the
// same address + ".sig", read with libcurl (TLS verified, no redirects, no cache); archives downloaded into the
// cache folder, checked, and unpacked under `<data root>/versions/<build>`; `<data root>/current` switched to
// the staged build when the application quits. The desktop entry starts `current` when it exists.
class LinuxUpdateEngine : public UpdateEngine {
public:
    struct Options {
        UpdateSetup setup;
        QString runningBuild;
        // ~/.local/share/Yorvane: versions/ and the `current` link.
        QString dataRoot;
        // ~/.cache/Yorvane/updates: downloads, removed once staged.
        QString cacheFolder;
        std::chrono::milliseconds preflightTimeout{6'000};
        std::chrono::milliseconds downloadTimeout{30 * 60'000};
    };

    explicit LinuxUpdateEngine(Options options);

    // The engine of this program: the user's configuration and the compiled-in build, the XDG data and cache
    // folders. A program started from a build folder is not an installed copy: updating stays off.
    static std::shared_ptr<UpdateEngine> forThisProgram();
    // Whether `executablePath` lies in a CMake build folder (a CMakeCache.txt in one of its folders).
    static bool isInBuildFolder(const QString& executablePath);

    const UpdateSetup& setup() const override { return options_.setup; }
    FeedPreflight preflight(const CancellationToken& cancel) override;
    std::optional<UpdateItem> check() override;
    QString download(const UpdateItem& item, const CancellationToken& cancel = {}) override;
    QString stage(const UpdateItem& item, const QString& archive) override;
    void installOnQuit(const QString& stagedFolder) override;

private:
    const UpdateConfiguration& configuration() const;

    Options options_;
};

} // namespace yorvane
