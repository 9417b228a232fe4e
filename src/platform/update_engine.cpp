/*
 * Takes an update from feed bytes to the folder that starts next, in steps that keep no update
 * state between them. `verifiedFeed` checks the signature and yields the item, `verifyArtifact`
 * holds the downloaded archive to that item's length and hash, `unpackArchive` writes its contents
 * out, and `switchCurrent` points `current` at the result. Each check rests on the one before, so
 * the caller must keep this order. Failures the steps detect are thrown as UpdateError. libsodium
 * is started and libarchive loaded on first use, then both are kept for the life of the process.
 */
#include "platform/update_engine.h"

#include "platform/system_library.h"
#include "platform/web_fetcher.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane {

UpdateError::UpdateError(Kind kind, QString message)
    : Error(std::move(message))
    , kind_(kind)
{
}

UpdateEngine::~UpdateEngine() = default;

namespace update_steps {

namespace {

UpdateError invalidFeed(const QString& detail)
{
    return {UpdateError::Kind::invalidFeed, u"The update feed is not usable: %1"_s.arg(detail)};
}

// An absent key reads as an undefined value, so isString() refuses a missing key, null and a
// number alike: `"build": 7` throws, while `"build": " 7 "` gives "7".
QString requiredText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString() || value.toString().trimmed().isEmpty())
        throw invalidFeed(u"\"%1\" is missing."_s.arg(key));
    return value.toString().trimmed();
}

// Strict parsing makes a malformed address invalid instead of repairing it. The fetcher's own
// address rule is applied here, so a feed naming an address the fetcher would refuse fails before
// any download.
QUrl allowedURL(const QString& text, const QString& key)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || !WebFetcher::isAllowedAddress(url))
        throw invalidFeed(u"\"%1\" is not a secure web address."_s.arg(key));
    return url;
}

// Builds are decimal digits; leading zeros do not make a build newer.
int compareBuilds(QStringView a, QStringView b)
{
    // The last digit is kept, so "000" becomes "0" and not an empty text.
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    // Without leading zeros the longer number is the greater, and numbers of equal length order as
    // text: "9" is below "10" by size, and "0012" equals "12". Nothing is converted to an integer,
    // so 30 digits cannot overflow.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// The precondition of `compareBuilds`: 1 to 30 ASCII digits, so "1.2", "-3" and an empty text
// fail. Callers trim first, as `$` also matches before a final newline.
bool isBuildNumber(const QString& text)
{
    static const QRegularExpression digits(u"^[0-9]{1,30}$"_s);
    return digits.match(text).hasMatch();
}

void startSodium()
{
    // Started once, even when several threads arrive together. The result is kept, so a failed
    // start fails each later call too. sodium_init() gives 1 when the library was already started,
    // so only a negative value is a failure.
    static const int started = sodium_init();
    if (started < 0)
        throw UpdateError(UpdateError::Kind::io, u"The signature library could not start."_s);
}

} // namespace

// The signature covers the exact bytes of `feed`, so they must arrive as they were served; parsing
// and writing the JSON again would break it. The build is judged before the other fields: a feed
// offering nothing newer returns nothing even if its address or hash is malformed.
std::optional<UpdateItem> verifiedFeed(const QByteArray& feed, const QByteArray& signature,
                                       const QByteArray& publicKey, const QString& runningBuild)
{
    startSodium();
    // Trimming lets the signature text end in a newline. The abort option refuses stray
    // characters, which the default decoding would skip.
    const auto decoded = QByteArray::fromBase64Encoding(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // The size checks must stay ahead of the verification: it takes bare pointers and reads 64
    // signature bytes and 32 key bytes whatever the arrays hold. A key of the wrong size is
    // reported as a bad signature as well.
    if (!decoded || decoded.decoded.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES
        || crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
                                       reinterpret_cast<const unsigned char*>(feed.constData()),
                                       static_cast<unsigned long long>(feed.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData()))
               != 0)
        throw UpdateError(UpdateError::Kind::badSignature, u"The update feed is not signed by the Yorvane key."_s);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(feed, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw invalidFeed(u"it is not a JSON object."_s);
    const QJsonObject object = document.object();

    UpdateItem item;
    item.build = requiredText(object, u"build"_s);
    if (!isBuildNumber(item.build))
        throw invalidFeed(u"\"build\" is not a build number."_s);
    // A running build that is not a number counts as 0, so a feed build of 1 or more is offered to
    // it, while a feed build of "0" still is not.
    const QString running = isBuildNumber(runningBuild.trimmed()) ? runningBuild.trimmed() : u"0"_s;
    if (compareBuilds(item.build, running) <= 0)
        return std::nullopt;

    item.displayVersion = requiredText(object, u"displayVersion"_s);
    // Optional: a title that is missing, blank or not a string falls back to the text below.
    item.title = object.value(u"title"_s).toString().trimmed();
    if (item.title.isEmpty())
        item.title = u"Yorvane Update"_s;
    item.downloadURL = allowedURL(requiredText(object, u"url"_s), u"url"_s);
    // Optional too: without it the item's address stays empty. One that is present but not allowed
    // refuses the whole feed.
    if (const QString notes = object.value(u"releaseNotesURL"_s).toString().trimmed(); !notes.isEmpty())
        item.releaseNotesURL = allowedURL(notes, u"releaseNotesURL"_s);
    const QJsonValue length = object.value(u"length"_s);
    // A quoted length is not a number and fails first. toInteger(-1) gives -1 for a number that is
    // not whole, so 10.5 is refused by the same test as 0 and -4.
    if (!length.isDouble() || length.toInteger(-1) <= 0 || double(length.toInteger()) != length.toDouble())
        throw invalidFeed(u"\"length\" is not a positive whole number."_s);
    item.contentLength = length.toInteger();
    const QString hash = requiredText(object, u"sha256"_s);
    // This must run before fromHex(), which skips characters that are not hexadecimal and would
    // turn a mistyped hash into a shorter one. The 64 digits, in either case, become 32 bytes.
    static const QRegularExpression hex(u"^[0-9a-fA-F]{64}$"_s);
    if (!hex.match(hash).hasMatch())
        throw invalidFeed(u"\"sha256\" is not 64 hexadecimal digits."_s);
    item.sha256 = QByteArray::fromHex(hash.toLatin1());
    return item;
}

void verifyArtifact(const QString& path, qint64 length, const QByteArray& sha256)
{
    startSodium();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UpdateError(UpdateError::Kind::io, u"The downloaded update could not be read."_s);
    // Compared before hashing, so a cut-off download fails without being read.
    if (file.size() != length)
        throw UpdateError(UpdateError::Kind::artifactMismatch,
                          u"The downloaded update does not have the length the feed names."_s);
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    constexpr qint64 pieceSize = 256 * 1024;
    // The buffer lives on the heap to keep 256 KiB off the calling thread's stack.
    const auto piece = std::make_unique<char[]>(pieceSize);
    qint64 total = 0;
    for (;;) {
        // A read may give fewer bytes than asked for; only 0 ends the loop, and a negative value
        // is an error.
        const qint64 read = file.read(piece.get(), pieceSize);
        if (read < 0)
            throw UpdateError(UpdateError::Kind::io, u"The downloaded update could not be read."_s);
        if (read == 0)
            break;
        total += read;
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(piece.get()),
                                  static_cast<unsigned long long>(read));
    }
    // Left uninitialized because the final call fills all 32 bytes.
    QByteArray digest(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    crypto_hash_sha256_final(&state, reinterpret_cast<unsigned char*>(digest.data()));
    // The bytes are counted again because the file could change size after the check above.
    // QByteArray compares sizes too, so an expected hash that is not 32 bytes long never matches.
    if (total != length || digest != sha256)
        throw UpdateError(UpdateError::Kind::artifactMismatch,
                          u"The downloaded update does not match the signed feed."_s);
}

namespace {

// libarchive's functions, from the system's library (libarchive.so.13) loaded the first time an update is
// unpacked: a start maps none of it and its compression and XML libraries.
struct ArchiveLibrary {
    // decltype takes each signature from libarchive's headers without evaluating the expression,
    // so these members make no link-time reference to the library. A member added here also needs
    // its line in `loadedArchive`, or it stays null.
    decltype(&::archive_entry_copy_hardlink) entry_copy_hardlink = nullptr;
    decltype(&::archive_entry_copy_pathname) entry_copy_pathname = nullptr;
    decltype(&::archive_entry_filetype) entry_filetype = nullptr;
    decltype(&::archive_entry_hardlink) entry_hardlink = nullptr;
    decltype(&::archive_entry_pathname) entry_pathname = nullptr;
    decltype(&::archive_entry_pathname_utf8) entry_pathname_utf8 = nullptr;
    decltype(&::archive_entry_perm) entry_perm = nullptr;
    decltype(&::archive_entry_set_perm) entry_set_perm = nullptr;
    decltype(&::archive_entry_symlink) entry_symlink = nullptr;
    decltype(&::archive_error_string) error_string = nullptr;
    decltype(&::archive_read_data_block) read_data_block = nullptr;
    decltype(&::archive_read_free) read_free = nullptr;
    decltype(&::archive_read_new) read_new = nullptr;
    decltype(&::archive_read_next_header) read_next_header = nullptr;
    decltype(&::archive_read_open_filename) read_open_filename = nullptr;
    decltype(&::archive_read_support_filter_gzip) read_support_filter_gzip = nullptr;
    decltype(&::archive_read_support_format_tar) read_support_format_tar = nullptr;
    decltype(&::archive_write_close) write_close = nullptr;
    decltype(&::archive_write_data_block) write_data_block = nullptr;
    decltype(&::archive_write_disk_new) write_disk_new = nullptr;
    decltype(&::archive_write_disk_set_options) write_disk_set_options = nullptr;
    decltype(&::archive_write_finish_entry) write_finish_entry = nullptr;
    decltype(&::archive_write_free) write_free = nullptr;
    decltype(&::archive_write_header) write_header = nullptr;
};

// Fills a local table and returns it whole. Each symbol name must stand beside its own member, as
// the compiler cannot check the text against the member's type.
ArchiveLibrary loadedArchive()
{
    ArchiveLibrary lib;
    loadSystemLibrary("libarchive.so.13",
                      {bindFunction("archive_entry_copy_hardlink", lib.entry_copy_hardlink),
                       bindFunction("archive_entry_copy_pathname", lib.entry_copy_pathname),
                       bindFunction("archive_entry_filetype", lib.entry_filetype),
                       bindFunction("archive_entry_hardlink", lib.entry_hardlink),
                       bindFunction("archive_entry_pathname", lib.entry_pathname),
                       bindFunction("archive_entry_pathname_utf8", lib.entry_pathname_utf8),
                       bindFunction("archive_entry_perm", lib.entry_perm),
                       bindFunction("archive_entry_set_perm", lib.entry_set_perm),
                       bindFunction("archive_entry_symlink", lib.entry_symlink),
                       bindFunction("archive_error_string", lib.error_string),
                       bindFunction("archive_read_data_block", lib.read_data_block),
                       bindFunction("archive_read_free", lib.read_free),
                       bindFunction("archive_read_new", lib.read_new),
                       bindFunction("archive_read_next_header", lib.read_next_header),
                       bindFunction("archive_read_open_filename", lib.read_open_filename),
                       bindFunction("archive_read_support_filter_gzip", lib.read_support_filter_gzip),
                       bindFunction("archive_read_support_format_tar", lib.read_support_format_tar),
                       bindFunction("archive_write_close", lib.write_close),
                       bindFunction("archive_write_data_block", lib.write_data_block),
                       bindFunction("archive_write_disk_new", lib.write_disk_new),
                       bindFunction("archive_write_disk_set_options", lib.write_disk_set_options),
                       bindFunction("archive_write_finish_entry", lib.write_finish_entry),
                       bindFunction("archive_write_free", lib.write_free),
                       bindFunction("archive_write_header", lib.write_header)});
    return lib;
}

// Throws SystemLibraryError when it cannot be loaded; a later call tries again.
const ArchiveLibrary& archiveLibrary()
{
    // A static whose initializer throws stays uninitialized, which is what makes the next call try
    // again. After a success the same table is returned to each caller.
    static const ArchiveLibrary lib = loadedArchive();
    return lib;
}

// Frees the reader on each way out of a function, throws included. A handle exists only after the
// library was loaded, so the lookup here does not load it anew.
struct ReadDeleter {
    void operator()(archive* a) const { archiveLibrary().read_free(a); }
};
// Freeing also closes a writer that a throw left open, but an error from that close goes unseen;
// `unpackArchive` therefore closes explicitly when it succeeds.
struct WriteDeleter {
    void operator()(archive* a) const { archiveLibrary().write_free(a); }
};
using ArchiveReader = std::unique_ptr<archive, ReadDeleter>;

UpdateError unsafe(const QString& name)
{
    return {UpdateError::Kind::unsafeArchive, u"The update archive holds an unsafe entry: %1"_s.arg(name)};
}

// Only the gzip filter and the tar format are enabled, so libarchive tries no other compression or
// container. A reader runs forward only, so each pass over the archive needs a new one.
ArchiveReader openArchive(const QString& path)
{
    ArchiveReader reader(archiveLibrary().read_new());
    archiveLibrary().read_support_filter_gzip(reader.get());
    archiveLibrary().read_support_format_tar(reader.get());
    if (archiveLibrary().read_open_filename(reader.get(), QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK)
        throw UpdateError(UpdateError::Kind::io, u"The update archive could not be opened."_s);
    return reader;
}

// A relative path whose steps never climb above where it starts; `base` is the steps already below it.
bool staysInside(const QString& path, qsizetype base = 0)
{
    if (path.isEmpty() || path.startsWith(u'/'))
        return false;
    // Depth is tested after each step and not just at the end. With a base of 1, "../lib/a" goes
    // 0, 1, 2 and passes, while "../../x/y" reaches -1 and fails although it would end at 1.
    qsizetype depth = base;
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u".."_s)
            --depth;
        else if (step != u"."_s)
            ++depth;
        if (depth < 0)
            return false;
    }
    return true;
}

QString entryName(archive_entry* entry)
{
    // The UTF-8 form is null when the name cannot be converted, and then the raw bytes are read.
    // If both are null the name is empty, which `checkEntry` refuses.
    return QString::fromUtf8(archiveLibrary().entry_pathname_utf8(entry) ? archiveLibrary().entry_pathname_utf8(entry)
                                                                         : archiveLibrary().entry_pathname(entry));
}

// Checks one entry; throws when it could write or point outside the destination.
void checkEntry(archive_entry* entry)
{
    const QString name = entryName(entry);
    // Whole steps are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // stay inside.
    if (name.isEmpty() || name.startsWith(u'/') || name.split(u'/').contains(u".."_s))
        throw unsafe(name);
    const mode_t type = archiveLibrary().entry_filetype(entry);
    // Tested before the type, since a hard link entry need not have a type of its own. Its target
    // is named from the archive's top, not from the entry's folder, so it follows the same rules
    // as a name.
    if (const char* hardlink = archiveLibrary().entry_hardlink(entry)) {
        const QString target = QString::fromUtf8(hardlink);
        if (target.startsWith(u'/') || target.split(u'/').contains(u".."_s))
            throw unsafe(name);
        return;
    }
    if (type == AE_IFLNK) {
        const char* symlink = archiveLibrary().entry_symlink(entry);
        const QString target = symlink ? QString::fromUtf8(symlink) : QString();
        // The link is resolved from the entry's own folder.
        const qsizetype folderDepth = name.split(u'/', Qt::SkipEmptyParts).size() - 1;
        // For "app/bin/run" the folder depth is 2, so "../lib/x" passes and "../../../x" fails. A
        // missing target is an empty text and is refused. This judges the text alone; `checkLinks`
        // later follows the links themselves.
        if (!staysInside(target, folderDepth))
            throw unsafe(name);
        return;
    }
    // Devices, pipes and sockets end here.
    if (type != AE_IFREG && type != AE_IFDIR)
        throw unsafe(name);
}

// Gives one spelling per path, so "./app//bin/" and "app/bin" meet under the same key in the link
// table. ".." needs no handling, as `checkEntry` has already refused names that hold it.
QString cleanEntryPath(const QString& name)
{
    QStringList steps = name.split(u'/', Qt::SkipEmptyParts);
    steps.removeAll(u"."_s);
    return steps.join(u'/');
}

// The symbolic links of an archive, by their cleaned path, and what they point at.
using ArchiveLinks = QHash<QString, QString>;

// Walks `steps` from the destination folder the way the file system will once everything is unpacked: a step
// that names a link of the archive goes on from the link's folder along its target. A link's target, checked
// as text alone, may stay inside only on paper (`t -> .`, then `s -> t/..` climbs one folder above it).
bool resolvesInside(QStringList steps, const ArchiveLinks& links)
{
    // As the kernel's own limit on links followed in one lookup.
    constexpr int maxHops = 40;
    // Bounds the walk: a link such as `a -> a` would otherwise put itself back into the steps
    // forever.
    int hops = 0;
    QStringList at;
    while (!steps.isEmpty()) {
        const QString step = steps.takeFirst();
        if (step.isEmpty() || step == u"."_s)
            continue;
        if (step == u".."_s) {
            // An empty `at` is the destination folder itself, so a step up from here leaves it.
            if (at.isEmpty())
                return false;
            at.removeLast();
            continue;
        }
        at.append(step);
        const auto link = links.constFind(at.join(u'/'));
        if (link == links.cend())
            continue;
        if (++hops > maxHops || link->startsWith(u'/'))
            return false;
        // The link's own name is dropped because its target starts from the folder holding it, and
        // the target's steps go ahead of those still left. For `t -> .` and `s -> t/..`, the walk
        // of `s` reaches `t`, returns to an empty `at`, skips "." and is refused at "..".
        at.removeLast();
        steps = link->split(u'/') + steps;
    }
    return true;
}

// Checks the archive's entries together, once each was checked alone: nothing lies below one of its links
// (the unpacking would write through the link), and every link resolves inside the destination along every
// other link of the archive, whatever their order.
void checkLinks(const QStringList& names, const ArchiveLinks& links)
{
    for (const QString& name : names) {
        const QStringList steps = cleanEntryPath(name).split(u'/', Qt::SkipEmptyParts);
        // Stops short of the full path, so for "a/b/c" only "a" and "a/b" are looked up; the entry
        // itself may be a link.
        for (qsizetype length = 1; length < steps.size(); ++length) {
            if (links.contains(steps.first(length).join(u'/')))
                throw unsafe(name);
        }
    }
    for (auto link = links.cbegin(); link != links.cend(); ++link) {
        // The walk starts in the link's own folder: "app/run" pointing at "../lib/x" is followed
        // as app, .., lib, x. Splitting would hide a leading slash in the target, but `checkEntry`
        // has refused absolute targets by then.
        QStringList steps = link.key().split(u'/');
        steps.removeLast();
        if (!resolvesInside(steps + link.value().split(u'/'), links))
            throw unsafe(link.key());
    }
}

} // namespace

// Reads the archive twice, first to check it and then to write it, so the file must not change in
// between. The destination should be a fresh folder, as existing files are not overwritten.
void unpackArchive(const QString& archivePath, const QString& destination)
{
    try {
        // Loaded here on its own so that a missing library reaches the caller as an UpdateError;
        // the calls below then find it ready.
        archiveLibrary();
    } catch (const SystemLibraryError& error) {
        throw UpdateError(UpdateError::Kind::io, error.message());
    }
    // Every entry is looked at before the first is written, so a refused archive leaves nothing behind.
    {
        const ArchiveReader reader = openArchive(archivePath);
        archive_entry* entry = nullptr;
        int result = ARCHIVE_OK;
        QStringList names;
        ArchiveLinks links;
        while ((result = archiveLibrary().read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
            checkEntry(entry);
            names.append(entryName(entry));
            // Hard links are left out in the same order of cases as in `checkEntry`, so the table
            // holds just the entries judged there as symbolic links.
            if (archiveLibrary().entry_filetype(entry) == AE_IFLNK && !archiveLibrary().entry_hardlink(entry)) {
                const char* target = archiveLibrary().entry_symlink(entry);
                links.insert(cleanEntryPath(names.last()), target ? QString::fromUtf8(target) : QString());
            }
        }
        // The loop stops at any result but ARCHIVE_OK, warnings included. Only the end of the
        // archive proves that each entry was seen.
        if (result != ARCHIVE_EOF)
            throw UpdateError(UpdateError::Kind::io, u"The update archive is damaged."_s);
        checkLinks(names, links);
    }
    if (!QDir().mkpath(destination))
        throw UpdateError(UpdateError::Kind::io, u"The update folder could not be made."_s);
    // Entry paths are checked above and joined to the folder here; the folder's own path is written without
    // links, as the secure-links flag refuses any link on the way to an entry.
    const QString root = QFileInfo(destination).canonicalFilePath();

    const ArchiveReader reader = openArchive(archivePath);
    const std::unique_ptr<archive, WriteDeleter> writer(archiveLibrary().write_disk_new());
    // The secure flags make libarchive refuse ".." and paths through links again while writing.
    // ARCHIVE_EXTRACT_PERM applies the entry's mode without the umask, so the mode masked below is
    // the one that reaches the disk.
    archiveLibrary().write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM
                                                     | ARCHIVE_EXTRACT_SECURE_NODOTDOT
                                                     | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                                     | ARCHIVE_EXTRACT_NO_OVERWRITE);
    archive_entry* entry = nullptr;
    int result = ARCHIVE_OK;
    while ((result = archiveLibrary().read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        checkEntry(entry);
        const QByteArray name = archiveLibrary().entry_pathname(entry);
        // Without the folder in front, the writer would resolve the name from the process's
        // working directory. Since entries become absolute here, libarchive's flag against
        // absolute paths cannot be added to the options above.
        archiveLibrary().entry_copy_pathname(entry, QFile::encodeName(root + u'/').append(name).constData());
        // A hard link's target counts from the archive's top, so it needs the folder as well. A
        // symbolic link's target is left alone, being relative to the link.
        if (const char* hardlink = archiveLibrary().entry_hardlink(entry))
            archiveLibrary().entry_copy_hardlink(entry, QFile::encodeName(root + u'/').append(hardlink).constData());
        // Clears the set-id and sticky bits and write access for group and others: 04777 becomes
        // 0755, and 0666 becomes 0644.
        archiveLibrary().entry_set_perm(entry, archiveLibrary().entry_perm(entry) & 0755);
        // A warning counts as a failure too. Entries written before a throw in this loop stay in
        // the destination.
        if (archiveLibrary().write_header(writer.get(), entry) != ARCHIVE_OK)
            throw UpdateError(UpdateError::Kind::unsafeArchive,
                              u"The update archive could not be unpacked: %1"_s.arg(
                                  QString::fromUtf8(archiveLibrary().error_string(writer.get()))));
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int data = ARCHIVE_OK;
        // The offset is passed on with each block, so gaps in a sparse file stay in place. An
        // entry without data ends at once.
        while ((data = archiveLibrary().read_data_block(reader.get(), &block, &size, &offset)) == ARCHIVE_OK) {
            if (archiveLibrary().write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK)
                throw UpdateError(UpdateError::Kind::io, u"The update could not be written."_s);
        }
        if (data != ARCHIVE_EOF || archiveLibrary().write_finish_entry(writer.get()) != ARCHIVE_OK)
            throw UpdateError(UpdateError::Kind::io, u"The update archive is damaged."_s);
    }
    // Closing applies the folder times and modes that libarchive puts off until the contents are
    // written, so its result decides success as well.
    if (result != ARCHIVE_EOF || archiveLibrary().write_close(writer.get()) != ARCHIVE_OK)
        throw UpdateError(UpdateError::Kind::io, u"The update archive is damaged."_s);
}

void switchCurrent(const QString& root, const QString& target)
{
    // The link holds a relative path, so it still works if the root folder is moved: for root /u
    // and target /u/7 it reads "7". A target outside gives a path starting with ".." and is
    // refused.
    const QString relative = QDir(root).relativeFilePath(target);
    if (!staysInside(relative) || !QFileInfo(target).isDir())
        throw UpdateError(UpdateError::Kind::io, u"The staged update is not in the update folder."_s);
    // The new link is made beside the old one because a rename works only within one file system.
    // A leftover from an interrupted switch is removed first, or symlink() would fail with EEXIST;
    // usually there is none, so the result of that removal is ignored.
    const QByteArray fresh = QFile::encodeName(root + u"/current.new"_s);
    const QByteArray current = QFile::encodeName(root + u"/current"_s);
    ::unlink(fresh.constData());
    // rename() replaces the link `current` itself and does not follow it, so the folder it pointed
    // at is left untouched.
    if (::symlink(QFile::encodeName(relative).constData(), fresh.constData()) != 0
        || std::rename(fresh.constData(), current.constData()) != 0) {
        // Saved first, because the unlink below may overwrite errno.
        const int error = errno;
        ::unlink(fresh.constData());
        throw UpdateError(UpdateError::Kind::io,
                          u"The update could not be switched in: %1"_s.arg(QString::fromLocal8Bit(std::strerror(error))));
    }
}

} // namespace update_steps

} // namespace yorvane
