// The update engine against a loopback feed server with a key pair made here: which configurations leave
// updating off, what the feed's preflight reports, which feeds and archives are refused, and the switch of the
// started copy at quit.

#include "platform/linux_update_engine.h"

#include "support/backend/loopback_backend.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <thread>

namespace yorvane::test {
namespace {

using Kind = UpdateError::Kind;

// A signing key pair generated anew for each instance. A second KeyPair() therefore gives valid
// signatures that do not match the key the engine is configured with.
struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');

    KeyPair()
    {
        // sodium_init() returns 1 when the library is already initialised, which is normal from
        // the second pair on; only a negative result is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }

    // The detached signature as the feed's ".sig" file holds it: base64 text.
    QByteArray sign(const QByteArray& message) const
    {
        // The raw signature has 64 bytes, which become 88 base64 characters, plus the line break.
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.constData()),
                             static_cast<unsigned long long>(message.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return signature.toBase64() + "\n";
    }
};

// Returns the 32 raw bytes. The feed carries them as hex text, while the parsed item is compared
// with the raw form.
QByteArray sha256Of(const QByteArray& data)
{
    QByteArray digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()),
                       reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<unsigned long long>(data.size()));
    return digest;
}

// One entry of a test archive: a file with its content, a folder (content empty, name ending in "/") or a
// link (`link` set).
struct Entry {
    QByteArray name;
    QByteArray content;
    QByteArray link;
    // Looked at only when `link` is set; false then means a symbolic link.
    bool hardlink = false;
};

// Packs the entries in the order given, without sorting or checking them, so that hostile paths
// and links reach the unpacker just as a test wrote them.
QByteArray tarGz(const QList<Entry>& entries)
{
    // libarchive writes into this fixed buffer and does not grow it, so a packed test archive has
    // to fit into 1 MiB.
    QByteArray out(1 << 20, '\0');
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    archive_write_open_memory(writer, out.data(), size_t(out.size()), &used);
    for (const Entry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.constData());
        if (!e.link.isEmpty() && e.hardlink) {
            // A hard link is stored as a regular file that names another entry; it gets no size,
            // and no content is written for it below.
            archive_entry_set_hardlink(entry, e.link.constData());
            archive_entry_set_filetype(entry, AE_IFREG);
        } else if (!e.link.isEmpty()) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.link.constData());
            archive_entry_set_perm(entry, 0777);
        } else if (e.name.endsWith('/')) {
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            // The set-user-ID bit is there on purpose: the staging test checks that 04755 in the
            // archive becomes 0755 on disk.
            archive_entry_set_perm(entry, 04755);
            archive_entry_set_size(entry, e.content.size());
        }
        archive_write_header(writer, entry);
        if (e.link.isEmpty() && !e.name.endsWith('/'))
            archive_write_data(writer, e.content.constData(), size_t(e.content.size()));
        archive_entry_free(entry);
    }
    // Closing flushes the gzip stream and brings `used` to its final value, so it has to come
    // before the truncation.
    archive_write_close(writer);
    archive_write_free(writer);
    out.truncate(qsizetype(used));
    return out;
}

// A small build that must be accepted. Its link climbs from bin/ to the top and down into share/,
// so a ".." that stays inside the build is no reason to refuse it.
const QList<Entry> kGoodBuild = {{"bin/", {}, {}}, {"bin/yorvane", "#!/bin/sh\nexit 0\n", {}},
                                 {"share/", {}, {}}, {"share/readme.txt", "hello", {}},
                                 {"bin/readme.txt", {}, "../share/readme.txt"}};

// Runs the call and returns the kind of the UpdateError it throws. Without an error the test is
// marked as failed first, so the io returned then cannot pass for an expected io. Exceptions of
// other types go through to the test framework.
Kind failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const UpdateError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no UpdateError";
    return Kind::io;
}

// Joins a fresh key pair, a loopback server and a temporary folder. The tests script replies on
// the server, then run an engine that trusts the public half of `keys`.
class UpdateEngineTest : public TempDirTest {
protected:
    KeyPair keys;
    LoopbackBackend server;
    QByteArray archive = tarGz(kGoodBuild);

    // Length and hash are computed from the artifact passed in, so a mismatch arises only when a
    // test serves other bytes. The download address stays the same whatever build number is given.
    QJsonObject feedFor(const QByteArray& artifact, const QString& build = "42") const
    {
        return {{"build", build},
                {"displayVersion", "0.2.0"},
                {"title", "Yorvane 0.2"},
                {"url", server.origin() + "/builds/yorvane-42.tar.gz"},
                {"length", artifact.size()},
                {"sha256", QString::fromLatin1(sha256Of(artifact).toHex())},
                {"releaseNotesURL", server.origin() + "/notes"}};
    }

    void serveFeed(const QJsonObject& feed, const KeyPair& signer)
    {
        // Serialised once, so that the signature covers exactly the bytes that are served.
        const QByteArray body = QJsonDocument(feed).toJson();
        server.on("GET", "/feed.json", ScriptedReply::text(200, body, "application/json"));
        server.on("GET", "/feed.json.sig", ScriptedReply::text(200, signer.sign(body)));
    }

    // Each call makes a new engine over the same server and folders. Tests that check, download
    // and stage keep one engine in a variable.
    LinuxUpdateEngine engine(const QString& runningBuild = "7")
    {
        UpdateSetup setup{UpdateConfiguration{QUrl(server.origin() + "/feed.json"), keys.publicKey, true}, {}};
        LinuxUpdateEngine::Options options{setup, runningBuild, path("data"), path("cache/updates")};
        options.preflightTimeout = std::chrono::milliseconds(2000);
        return LinuxUpdateEngine(options);
    }
};

TEST(UpdateConfiguration, LeavesUpdatingOffForUnusableValues)
{
    // 32 bytes is the length a public key must have; the cases with 31 and 33 bytes sit on either
    // side of it.
    const QString key = QByteArray(32, '\x07').toBase64();
    const struct {
        const char* name;
        QVariant feed;
        QVariant publicKey;
        bool usable;
    } cases[] = {
        {"https feed and key", "https://updates.example.test/feed.json", key, true},
        {"key with blanks around", "https://updates.example.test/feed.json", "  " + key + "\n", true},
        {"loopback http feed", "http://127.0.0.1:8080/feed.json", key, true},
        {"build-setting template key", "https://updates.example.test/feed.json", "$(UPDATE_PUBLIC_KEY)", false},
        {"configure template feed", "@YORVANE_UPDATE_FEED_URL@", key, false},
        {"31-byte key", "https://updates.example.test/feed.json", QString(QByteArray(31, 'k').toBase64()), false},
        {"33-byte key", "https://updates.example.test/feed.json", QString(QByteArray(33, 'k').toBase64()), false},
        {"not base64", "https://updates.example.test/feed.json", "not*base64!", false},
        {"blank feed", "   ", key, false},
        {"no feed at all", QVariant(), key, false},
        {"no key at all", "https://updates.example.test/feed.json", QVariant(), false},
        {"http to a remote host", "http://updates.example.test/feed.json", key, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Names other than these two get an empty QVariant, so the automatic download checked
        // below is on by default.
        const UpdateSetup setup = UpdateSetup::fromLookup([&](const QString& name) {
            return name == "update/feedUrl" ? c.feed : name == "update/publicKey" ? c.publicKey : QVariant();
        });
        EXPECT_EQ(setup.configuration.has_value(), c.usable) << setup.reason.toStdString();
        // A reason is given exactly when updating is off.
        EXPECT_EQ(setup.reason.isEmpty(), c.usable);
        if (setup.configuration) {
            // Holds for both ways the key is written: the blanks around it are dropped before
            // decoding.
            EXPECT_EQ(setup.configuration->publicKey, QByteArray(32, '\x07'));
            EXPECT_TRUE(setup.configuration->automaticDownload);
        }
    }
    const UpdateSetup manual = UpdateSetup::fromLookup([&](const QString& name) -> QVariant {
        // The setting arrives as text, so the word "false" has to be read as a boolean and not as
        // a non-empty value.
        if (name == "update/automaticDownload")
            return "false";
        return name == "update/feedUrl" ? QVariant("https://u.example.test/f") : QVariant(key);
    });
    ASSERT_TRUE(manual.configuration);
    EXPECT_FALSE(manual.configuration->automaticDownload);
    EXPECT_TRUE(UpdateSetup::fromLookup([](const QString& name) -> QVariant {
                    return name == "update/feedUrl" ? "https://u.example.test/f" : "";
                }).reason.contains("update/publicKey"));
}

TEST(UpdateConfiguration, BuildLabelFillsBlanks)
{
    EXPECT_EQ((RunningBuild{"", ""}).label(), "0.0.0 (0)");
    // A build number of blanks alone counts as missing and becomes 0.
    EXPECT_EQ((RunningBuild{"1.2.3", " "}).label(), "1.2.3 (0)");
    EXPECT_EQ((RunningBuild{"1.2.3", "17"}).label(), "1.2.3 (17)");
}

TEST_F(UpdateEngineTest, AProgramInABuildFolderIsNotAnInstalledCopy)
{
    QDir().mkpath(path("build/src/app"));
    // The empty CMakeCache.txt lies two folders above the program. Neither program file is
    // created, so the answer rests on the path and the folders around it.
    QFile cache(path("build/CMakeCache.txt"));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    EXPECT_TRUE(LinuxUpdateEngine::isInBuildFolder(path("build/src/app/yorvane")));
    QDir().mkpath(path("installed/bin"));
    EXPECT_FALSE(LinuxUpdateEngine::isInBuildFolder(path("installed/bin/yorvane")));
}

TEST_F(UpdateEngineTest, PreflightReportsTheStatusOrWhyNothingAnswered)
{
    // An answer of any of these statuses counts as reached. The body is no feed and has no
    // signature, so preflight judges neither.
    for (const int status : {200, 404, 503}) {
        SCOPED_TRACE(status);
        server.on("GET", "/feed.json", ScriptedReply::text(status, "x"));
        const FeedPreflight answer = engine().preflight({});
        EXPECT_TRUE(answer.reached());
        EXPECT_EQ(answer.status, status);
    }
    const auto requests = server.requests("GET", "/feed.json");
    ASSERT_FALSE(requests.isEmpty());
    // The request forbids cached answers, so that the status reported is that of the server
    // itself.
    EXPECT_EQ(requests.first().header("Cache-Control"), std::optional<QString>("no-cache, no-store"));

    // Relies on nothing listening on port 1 of the loopback address, so the connection fails
    // instead of giving a status.
    UpdateSetup setup{UpdateConfiguration{QUrl("http://127.0.0.1:1/feed.json"), keys.publicKey, true}, {}};
    LinuxUpdateEngine unreachable({setup, "7", path("data"), path("cache")});
    const FeedPreflight answer = unreachable.preflight({});
    EXPECT_FALSE(answer.reached());
    EXPECT_FALSE(answer.failure.isEmpty());
}

TEST_F(UpdateEngineTest, ReadsOnlyAFeedSignedByTheConfiguredKey)
{
    serveFeed(feedFor(archive), keys);
    const std::optional<UpdateItem> item = engine().check();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->build, "42");
    EXPECT_EQ(item->displayVersion, "0.2.0");
    EXPECT_EQ(item->title, "Yorvane 0.2");
    EXPECT_EQ(item->contentLength, archive.size());
    EXPECT_EQ(item->sha256, sha256Of(archive));
    EXPECT_EQ(item->releaseNotesURL, QUrl(server.origin() + "/notes"));

    // The same feed with one byte changed after signing.
    const QByteArray body = QJsonDocument(feedFor(archive)).toJson();
    // The signature served below belongs to `body`, so only the changed build number separates
    // this from a good feed.
    QByteArray tampered = body;
    tampered.replace("\"42\"", "\"43\"");
    server.on("GET", "/feed.json", ScriptedReply::text(200, tampered));
    server.on("GET", "/feed.json.sig", ScriptedReply::text(200, keys.sign(body)));
    EXPECT_EQ(failureOf([&] { engine().check(); }), Kind::badSignature);

    // A correct signature over the right bytes, but made with a key the engine does not know.
    serveFeed(feedFor(archive), KeyPair());
    EXPECT_EQ(failureOf([&] { engine().check(); }), Kind::badSignature);

    // The feed itself is still served. A signature that cannot be fetched is reported as
    // unreachable, not as a bad signature.
    server.on("GET", "/feed.json.sig", ScriptedReply::text(404, ""));
    EXPECT_EQ(failureOf([&] { engine().check(); }), Kind::unreachable);
}

TEST_F(UpdateEngineTest, OffersNoBuildThatIsNotNewer)
{
    // Builds compare as numbers, not as text: 8 is older than 10 although "8" sorts after "10",
    // and 0042 equals 42. When the running build is not a number, even build 1 is offered.
    const struct {
        const char* feedBuild;
        const char* runningBuild;
        bool offered;
    } cases[] = {{"42", "7", true}, {"42", "42", false}, {"42", "0042", false},
                 {"8", "10", false}, {"100", "99", true}, {"1", "not a number", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.feedBuild) + " over " + c.runningBuild);
        serveFeed(feedFor(archive, c.feedBuild), keys);
        EXPECT_EQ(engine(c.runningBuild).check().has_value(), c.offered);
    }
}

TEST_F(UpdateEngineTest, RefusesSignedFeedsWithUnusableFields)
{
    // Each case replaces one field of a good feed, which is then signed with the right key. The
    // refusal therefore comes from the field check and not from the signature.
    const struct {
        const char* name;
        const char* key;
        QJsonValue value;
    } cases[] = {{"plain http download", "url", "http://updates.example.test/x.tar.gz"},
                 {"short hash", "sha256", "abcd"},
                 {"negative length", "length", -5},
                 {"text length", "length", "12"},
                 {"build with letters", "build", "42a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject feed = feedFor(archive);
        feed.insert(c.key, c.value);
        serveFeed(feed, keys);
        EXPECT_EQ(failureOf([&] { engine().check(); }), Kind::invalidFeed);
    }
}

TEST_F(UpdateEngineTest, DownloadsAnArchiveThatMatchesTheSignedFeed)
{
    serveFeed(feedFor(archive), keys);
    server.on("GET", "/builds/yorvane-42.tar.gz", ScriptedReply::text(200, archive, "application/gzip"));
    LinuxUpdateEngine updates = engine();
    // Dereferenced without a check: build 42 over the running 7 has to be offered, or there is no
    // item to read.
    const UpdateItem item = *updates.check();
    const QString downloaded = updates.download(item);
    QFile file(downloaded);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), archive);
    EXPECT_TRUE(downloaded.startsWith(path("cache/updates")));
    // Other users of the machine may neither read nor write the downloaded archive.
    EXPECT_EQ(QFileInfo(downloaded).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
}

TEST_F(UpdateEngineTest, ADownloadStopsWhenCancelledAndLeavesNothing)
{
    serveFeed(feedFor(archive), keys);
    // The reply comes after 1500 ms and the cancel after 100 ms, so the download is still waiting
    // when it is cancelled.
    server.on("GET", "/builds/yorvane-42.tar.gz",
              ScriptedReply::text(200, archive).withDelay(std::chrono::milliseconds(1500)));
    LinuxUpdateEngine updates = engine();
    const UpdateItem item = *updates.check();
    const CancellationToken cancel;
    // The thread holds a copy of the token, and cancelling the copy stops the download that was
    // given the original: copies share one state.
    std::thread quitting([cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel.cancel();
    });
    EXPECT_EQ(failureOf([&] { updates.download(item, cancel); }), Kind::unreachable);
    // A std::thread destroyed while still joinable ends the program, so the join is needed.
    quitting.join();
    EXPECT_TRUE(QDir(path("cache/updates")).isEmpty());
    // A token that is already cancelled stops a new download too.
    EXPECT_EQ(failureOf([&] { updates.download(item, cancel); }), Kind::unreachable);
}

TEST_F(UpdateEngineTest, RefusesAnArchiveOfAnotherLengthOrHashBeforeUnpacking)
{
    serveFeed(feedFor(archive), keys);
    LinuxUpdateEngine updates = engine();
    const UpdateItem item = *updates.check();
    QByteArray flipped = archive;
    // Flips one bit in the middle. The length stays the same, so only the hash can tell the two
    // archives apart.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x01);
    const struct {
        const char* name;
        QByteArray served;
    } cases[] = {{"one byte more", archive + "x"}, {"one byte less", archive.chopped(1)}, {"same length, other bytes", flipped}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/builds/yorvane-42.tar.gz", ScriptedReply::text(200, c.served));
        EXPECT_EQ(failureOf([&] { updates.download(item); }), Kind::artifactMismatch);
        // Checked after each case: the refused bytes are not left in the cache, and below, no
        // versions folder has been made for them.
        EXPECT_TRUE(QDir(path("cache/updates")).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path("data/versions")));
    }
    // An archive changed in the cache after its download is checked again before it is unpacked.
    QFile tamperedFile(path("cache/updates/x.tar.gz"));
    // QFile creates no folders, so this relies on the downloads above having left cache/updates in
    // place.
    ASSERT_TRUE(tamperedFile.open(QIODevice::WriteOnly));
    tamperedFile.write(flipped);
    tamperedFile.close();
    // stage() takes any path, so it compares the file with the signed item itself and does not
    // rely on download() having done so.
    EXPECT_EQ(failureOf([&] { updates.stage(item, tamperedFile.fileName()); }), Kind::artifactMismatch);
    EXPECT_FALSE(QFileInfo::exists(path("data/versions/42")));
}

TEST_F(UpdateEngineTest, RefusesArchivesThatReachOutsideTheirFolder)
{
    // Symbolic link targets count from the link's own folder: bin/up to ../../outside goes from
    // bin/ to the top and then out. In the first chain, t/.. reads as the top folder, but t is the
    // top folder itself, so its parent lies outside. In the third, bin/here is bin/, so the first
    // .. reaches the top and the second leaves it. Both orders of the chain are tried because a
    // link may be unpacked before the one it passes through.
    const struct {
        const char* name;
        QList<Entry> entries;
    } cases[] = {
        {"parent step", {{"bin/", {}, {}}, {"../x", "evil", {}}}},
        {"parent step inside", {{"bin/../../x", "evil", {}}}},
        {"absolute path", {{"/tmp/yorvane-update-test-x", "evil", {}}}},
        {"link to an absolute path", {{"etc", {}, "/etc"}}},
        {"link climbing out", {{"bin/", {}, {}}, {"bin/up", {}, "../../outside"}}},
        {"hard link out", {{"x", {}, "../outside", true}}},
        // Each target stays inside as text; followed through the other links, they climb out.
        {"a chain of links", {{"t", {}, "."}, {"s", {}, "t/.."}}},
        {"a chain of links, the later one first", {{"s", {}, "t/.."}, {"t", {}, "."}}},
        {"a chain through a folder's link", {{"bin/", {}, {}}, {"bin/here", {}, "."}, {"up", {}, "bin/here/../.."}}},
        {"a link that points at itself", {{"loop", {}, "loop/x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path("bad.tar.gz"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(tarGz(c.entries));
        file.close();
        EXPECT_EQ(failureOf([&] { update_steps::unpackArchive(file.fileName(), path("out/unpacked")); }),
                  Kind::unsafeArchive);
        // Nothing may remain, not even the harmless bin/ that comes before the bad entry in some
        // cases.
        EXPECT_FALSE(QFileInfo::exists(path("out/unpacked")));
        // The place where "../x" and "bin/../../x" would land when unpacked into out/unpacked.
        EXPECT_FALSE(QFileInfo::exists(path("out/x")));
        EXPECT_FALSE(QFileInfo::exists("/tmp/yorvane-update-test-x"));
    }
}

TEST_F(UpdateEngineTest, StagesAVerifiedBuildAndSwitchesToItAtQuit)
{
    serveFeed(feedFor(archive), keys);
    server.on("GET", "/builds/yorvane-42.tar.gz", ScriptedReply::text(200, archive));
    LinuxUpdateEngine updates = engine();
    const UpdateItem item = *updates.check();
    // The download runs first, as the argument; stage() then unpacks the archive and removes it
    // from the cache.
    const QString staged = updates.stage(item, updates.download(item));
    EXPECT_EQ(staged, path("data/versions/42"));
    EXPECT_TRUE(QDir(path("cache/updates")).isEmpty());
    const QFileInfo program(staged + "/bin/yorvane");
    ASSERT_TRUE(program.isFile());
    // Runnable by its owner once switched in, but never set-id, and not run here.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(program.filePath()).constData(), &status), 0);
    // The mask 07777 keeps the set-id and sticky bits in the comparison; with 0777 a surviving
    // set-user-ID bit would go unnoticed.
    EXPECT_EQ(status.st_mode & 07777, 0755u);
    // The archive holds the relative target ../share/readme.txt. Qt returns it as an absolute
    // path, which must lie inside the staged folder.
    EXPECT_EQ(QFileInfo(staged + "/bin/readme.txt").symLinkTarget(), staged + "/share/readme.txt");
    // Staging alone leaves the started copy as it is; the `current` link first appears with
    // installOnQuit().
    EXPECT_FALSE(QFileInfo::exists(path("data/current")));

    updates.installOnQuit(staged);
    EXPECT_EQ(QFileInfo(path("data/current")).symLinkTarget(), staged);
    EXPECT_EQ(QFile::symLinkTarget(path("data/current")), staged);

    // A later build takes the link over in one rename; nothing of the switch is left beside it.
    QDir().mkpath(path("data/versions/43"));
    updates.installOnQuit(path("data/versions/43"));
    EXPECT_EQ(QFileInfo(path("data/current")).symLinkTarget(), path("data/versions/43"));
    EXPECT_FALSE(QFileInfo(path("data/current.new")).exists());
    // A folder outside data/versions that does not exist is refused, and the link keeps pointing
    // at build 43.
    EXPECT_EQ(failureOf([&] { updates.installOnQuit(path("elsewhere")); }), Kind::io);
    EXPECT_EQ(QFileInfo(path("data/current")).symLinkTarget(), path("data/versions/43"));
}

} // namespace
} // namespace yorvane::test
