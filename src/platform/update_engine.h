#pragma once

#include "core/async.h"
#include "core/error.h"
#include "platform/update_configuration.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace yorvane {

// One build the signed feed offers. Every field comes from a feed whose signature was checked.
struct UpdateItem {
    QString title;
    QString displayVersion;
    // Decimal digits; builds are compared as numbers.
    QString build;
    QUrl downloadURL;
    QUrl releaseNotesURL;
    qint64 contentLength = 0;
    // The archive's SHA-256, 32 bytes.
    QByteArray sha256;

    bool operator==(const UpdateItem&) const = default;
};

// A step of an update that did not go through. `noNewerBuild` is not a fault: the feed offers nothing newer
// than the running build.
class UpdateError : public Error {
public:
    enum class Kind { noNewerBuild, unreachable, invalidFeed, badSignature, artifactMismatch, unsafeArchive, io };

    UpdateError(Kind kind, QString message);

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

// The answer to the feed's preflight: a status, or no answer (`failure` holds why).
struct FeedPreflight {
    int status = 0;
    QString failure;

    bool reached() const { return failure.isEmpty(); }
};

// Fetches, checks and stages signed builds. Calls block and may run on any thread, one at a time; nothing
// downloaded is ever run or opened by the engine: a staged build is only unpacked, and becomes the copy the
// desktop entry starts when `installOnQuit` switches to it.
class UpdateEngine {
public:
    virtual ~UpdateEngine();

    // Settled when the engine is made; the other calls need a configuration.
    virtual const UpdateSetup& setup() const = 0;
    // Whether the feed answers at all: a GET of the feed address that no cache answers.
    virtual FeedPreflight preflight(const CancellationToken& cancel = {}) = 0;
    // The feed's offer when it is signed by the configured key and newer than the running build; nothing when
    // the build is not newer. Throws UpdateError.
    virtual std::optional<UpdateItem> check() = 0;
    // Downloads the item's archive and checks its length and SHA-256 against the signed feed; gives the checked
    // archive's path. Throws UpdateError, also when `cancel` is raised while it runs.
    virtual QString download(const UpdateItem& item, const CancellationToken& cancel = {}) = 0;
    // Unpacks a checked archive into a fresh folder of its own; gives the folder. Throws UpdateError.
    virtual QString stage(const UpdateItem& item, const QString& archive) = 0;
    // Makes the staged folder the copy that starts next time. Throws UpdateError.
    virtual void installOnQuit(const QString& stagedFolder) = 0;
};

// The steps of an update, each usable alone (the engine strings them together; tests and benchmarks call them).
namespace update_steps {

// Checks the detached Ed25519 signature (base64 text) of `feed` before reading any of it, then reads the
// item. Nothing when its build is not greater than `runningBuild`. Throws UpdateError.
std::optional<UpdateItem> verifiedFeed(const QByteArray& feed, const QByteArray& signature,
                                       const QByteArray& publicKey, const QString& runningBuild);
// Reads the file once in fixed-size pieces; throws UpdateError unless its length and SHA-256 are the item's.
void verifyArtifact(const QString& path, qint64 length, const QByteArray& sha256);
// Unpacks a .tar.gz into `destination` (made if missing). Refuses, before writing anything, an archive with an
// absolute path, a ".." step, a link that points outside the destination, or anything but folders, files and
// links. Set-id bits are dropped. Throws UpdateError.
void unpackArchive(const QString& archive, const QString& destination);
// Points `root`/current at `target` (a folder under root) by renaming a fresh link over the old one, so that
// `current` is the old or the new copy at every moment. Throws UpdateError.
void switchCurrent(const QString& root, const QString& target);

} // namespace update_steps

} // namespace yorvane
