/*
 * Brings an installed copy from a signed feed to a new build on disk. Each step feeds the next:
 * check() fetches the feed and its signature and yields an item, download() writes that item's
 * archive into the cache folder and returns its path, stage() unpacks it under the data root and
 * returns the folder, and installOnQuit() takes that folder. The verifying, unpacking and
 * switching are done by update_steps; this code fetches, orders the steps and removes what a
 * failed step left. Failures leave as exceptions, except in preflight().
 */
#include "platform/linux_update_engine.h"

#include "platform/curl_failure.h"
#include "platform/curl_library.h"
#include "platform/system_library.h"
#include "platform/curl_web_fetcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>


#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const QList<std::pair<QByteArray, QByteArray>> kNoCache = {
    {"Cache-Control", "no-cache, no-store"}, {"Pragma", "no-cache"}, {"User-Agent", "Yorvane Linux App"}};

// What the two libcurl callbacks share through their user pointer. It lives on the stack of
// download() and owns neither the file nor the token, so both must outlast easy_perform.
struct ArtifactDownload {
    std::FILE* file = nullptr;
    qint64 limit = 0;
    qint64 written = 0;
    // Set when a block was refused for length, which libcurl itself reports as a plain write
    // error.
    bool overLimit = false;
    const CancellationToken* cancel = nullptr;
};

// Any result other than 0 makes libcurl abort the transfer, and easy_perform then returns an error
// code.
int stopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const ArtifactDownload*>(user)->cancel->isCancelled() ? 1 : 0;
}

// libcurl stops the transfer when the result differs from the block's length. With a limit of 100
// and 90 bytes written, a block of 16 would make 106: nothing of it is written and 0 is returned.
// A short fwrite (a full disk) stops it in the same way.
size_t writeToFile(char* data, size_t size, size_t count, void* user)
{
    auto* download = static_cast<ArtifactDownload*>(user);
    const qint64 length = qint64(size * count);
    // More than the signed length can never match; stop rather than fill the disk.
    if (download->written + length > download->limit) {
        download->overLimit = true;
        return 0;
    }
    download->written += length;
    return std::fwrite(data, 1, size * count, download->file);
}

struct DownloadHandleDeleter {
    void operator()(CURL* handle) const { curlLibrary().easy_cleanup(handle); }
};
struct DownloadHeadersDeleter {
    void operator()(curl_slist* list) const { curlLibrary().slist_free_all(list); }
};
struct DownloadFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

LinuxUpdateEngine::LinuxUpdateEngine(Options options)
    : options_(std::move(options))
{
}

std::shared_ptr<UpdateEngine> LinuxUpdateEngine::forThisProgram()
{
    Options options;
    options.setup = isInBuildFolder(QCoreApplication::applicationFilePath())
                        ? UpdateSetup::off(u"Updates apply to installed copies of Yorvane."_s)
                        : UpdateSetup::fromUserConfiguration();
    options.runningBuild = RunningBuild::compiledIn().build;
    options.dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Yorvane"_s;
    options.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                          + u"/Yorvane/updates"_s;
    return std::make_shared<LinuxUpdateEngine>(std::move(options));
}

// Looks in the program's own folder and up to five above it: for /src/build/app/yorvane it tries
// /src/build/app, then /src/build. It ends early at the root, where cdUp() fails.
bool LinuxUpdateEngine::isInBuildFolder(const QString& executablePath)
{
    QDir folder = QFileInfo(executablePath).absoluteDir();
    for (int level = 0; level < 6; ++level) {
        if (QFileInfo::exists(folder.filePath(u"CMakeCache.txt"_s)))
            return true;
        if (!folder.cdUp())
            break;
    }
    return false;
}

// Throws the setup's reason when there is no configuration. download() and stage() call it for
// that effect alone, so an engine that is switched off does nothing.
const UpdateConfiguration& LinuxUpdateEngine::configuration() const
{
    if (!options_.setup.configuration)
        throw UpdateError(UpdateError::Kind::invalidFeed, options_.setup.reason);
    return *options_.setup.configuration;
}

FeedPreflight LinuxUpdateEngine::preflight(const CancellationToken& cancel)
{
    const CurlWebFetcher fetcher({options_.preflightTimeout, 1024 * 1024});
    try {
        // An HTTP error status is returned as it came; status 0 stands for a request that threw,
        // with the message beside it.
        return {fetcher.get({configuration().feedURL, kNoCache}, cancel).status, {}};
    } catch (const Error& error) {
        return {0, error.message()};
    }
}

std::optional<UpdateItem> LinuxUpdateEngine::check()
{
    const UpdateConfiguration& config = configuration();
    const CurlWebFetcher fetcher({options_.preflightTimeout, 1024 * 1024});
    QUrl signatureURL = config.feedURL;
    // Only the path changes, so a query stays behind it: /feed.xml?c=1 becomes /feed.xml.sig?c=1.
    signatureURL.setPath(signatureURL.path() + u".sig"_s);
    WebResponse feed;
    WebResponse signature;
    try {
        feed = fetcher.get({config.feedURL, kNoCache});
        signature = fetcher.get({signatureURL, kNoCache});
    } catch (const Error& error) {
        throw UpdateError(UpdateError::Kind::unreachable, error.message());
    }
    // Both replies must be 200. The feed's status is named first; the signature's appears only
    // when the feed itself came through.
    if (feed.status != 200 || signature.status != 200)
        throw UpdateError(UpdateError::Kind::unreachable,
                          u"The update server returned HTTP %1."_s.arg(feed.status != 200 ? feed.status
                                                                                            : signature.status));
    return update_steps::verifiedFeed(feed.body, signature.body, config.publicKey, options_.runningBuild);
}

QString LinuxUpdateEngine::download(const UpdateItem& item, const CancellationToken& cancel)
{
    configuration();
    if (cancel.isCancelled())
        throw UpdateError(UpdateError::Kind::unreachable, u"The update download was cancelled."_s);
    if (!WebFetcher::isAllowedAddress(item.downloadURL))
        throw UpdateError(UpdateError::Kind::invalidFeed, u"The update address is not a secure web address."_s);
    if (!QDir().mkpath(options_.cacheFolder))
        throw UpdateError(UpdateError::Kind::io, u"The update download folder could not be made."_s);
    const QString path = options_.cacheFolder + u"/yorvane-"_s + item.build + u".tar.gz"_s;
    // Without this, fopen would truncate a leftover of the same build and keep its permissions, or
    // write through a link lying there.
    QFile::remove(path);
    {
        // The inner block closes the file before verifyArtifact reads it by path.
        const std::unique_ptr<std::FILE, DownloadFileCloser> file(std::fopen(QFile::encodeName(path).constData(), "wb"));
        if (!file)
            throw UpdateError(UpdateError::Kind::io, u"The update download could not be saved."_s);
        // Narrowed before the transfer starts, so no archive data is written under the wider
        // rights the umask may allow.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // The limit stops an archive that is too long during the transfer; one that is too short
        // ends normally here and is left to verifyArtifact.
        ArtifactDownload download{file.get(), item.contentLength, 0, false, &cancel};
        try {
            // Loads the library once inside the try, so that a missing libcurl is reported as an
            // UpdateError like other download failures.
            curlLibrary();
        } catch (const SystemLibraryError& error) {
            throw UpdateError(UpdateError::Kind::unreachable, error.message());
        }
        const std::unique_ptr<CURL, DownloadHandleDeleter> easy(curlLibrary().easy_init());
        CURL* h = easy.get();
        char errorBuffer[CURL_ERROR_SIZE] = {};
        const QByteArray url = item.downloadURL.toEncoded();
        curlLibrary().easy_setopt(h, CURLOPT_URL, url.constData());
        curlLibrary().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curlLibrary().easy_setopt(h, CURLOPT_HTTPGET, 1L);
        // Keeps libcurl from using signals for its timeouts, which does not go together with
        // several threads.
        curlLibrary().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        // Limits the whole transfer, not just a pause in it. libcurl reads numeric options as
        // long, hence the cast and the L suffixes.
        curlLibrary().easy_setopt(h, CURLOPT_TIMEOUT_MS, long(options_.downloadTimeout.count()));
        curlLibrary().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curlLibrary().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        curlLibrary().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        // Turns statuses from 400 up into an error code. A redirect reply is not followed and can
        // still end as CURLE_OK with its body in the file; verifyArtifact then has to reject it.
        curlLibrary().easy_setopt(h, CURLOPT_FAILONERROR, 1L);
        curlLibrary().easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        curlLibrary().easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeToFile);
        curlLibrary().easy_setopt(h, CURLOPT_WRITEDATA, &download);
        // A download can take minutes; quitting must not wait for it.
        curlLibrary().easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        // libcurl also calls this about once a second while no data arrives, so a stalled download
        // can be cancelled too.
        curlLibrary().easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &stopWhenCancelled);
        curlLibrary().easy_setopt(h, CURLOPT_XFERINFODATA, &download);
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : kNoCache)
            headers = curlLibrary().slist_append(headers, (name + ": " + value).constData());
        // libcurl copies each header line but not the list, which must therefore live until
        // easy_perform has returned.
        const std::unique_ptr<curl_slist, DownloadHeadersDeleter> headerList(headers);
        curlLibrary().easy_setopt(h, CURLOPT_HTTPHEADER, headers);
        const CURLcode code = curlLibrary().easy_perform(h);
        // Must come before the check of `code`: the refused block also sets an error there, and
        // the mismatch would be reported as unreachable.
        if (download.overLimit) {
            QFile::remove(path);
            throw UpdateError(UpdateError::Kind::artifactMismatch,
                              u"The downloaded update does not have the length the feed names."_s);
        }
        if (code != CURLE_OK) {
            QFile::remove(path);
            throw UpdateError(UpdateError::Kind::unreachable,
                              u"The update could not be downloaded: %1"_s.arg(curlFailure(code, errorBuffer).detail));
        }
        // fwrite only fills a buffer, so a full disk may show up first here; the closer ignores
        // the result of fclose.
        if (std::fflush(file.get()) != 0) {
            QFile::remove(path);
            throw UpdateError(UpdateError::Kind::io, u"The update download could not be saved."_s);
        }
    }
    try {
        update_steps::verifyArtifact(path, item.contentLength, item.sha256);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    return path;
}

QString LinuxUpdateEngine::stage(const UpdateItem& item, const QString& archive)
{
    configuration();
    // Checked again: the file lay in the cache folder between the two steps.
    update_steps::verifyArtifact(archive, item.contentLength, item.sha256);
    const QString versions = options_.dataRoot + u"/versions"_s;
    const QString folder = versions + u'/' + item.build;
    // Unpacked beside its final place, so the rename stays within one folder and `versions/42`
    // appears only once `versions/42.partial` is complete.
    const QString partial = folder + u".partial"_s;
    // An earlier run may have been interrupted while unpacking.
    QDir(partial).removeRecursively();
    try {
        update_steps::unpackArchive(archive, partial);
    } catch (...) {
        QDir(partial).removeRecursively();
        throw;
    }
    // A rename does not replace a folder with files in it. The old copy goes only after unpacking
    // has succeeded, so a bad archive leaves it alone.
    QDir(folder).removeRecursively();
    if (!QDir().rename(partial, folder))
        throw UpdateError(UpdateError::Kind::io, u"The staged update could not be put in place."_s);
    // Last, so the archive is still there when the rename fails.
    QFile::remove(archive);
    return folder;
}

void LinuxUpdateEngine::installOnQuit(const QString& stagedFolder)
{
    update_steps::switchCurrent(options_.dataRoot, stagedFolder);
}

} // namespace yorvane
