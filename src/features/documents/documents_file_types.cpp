/*
 * Sorts documents and linked-folder files into kinds, and picks their type labels, symbol names
 * and date texts. The name's extension and the MIME type are the two inputs, both lower-cased or
 * compared without case, and for most kinds either one is enough. The kinds overlap, so the label
 * and symbol functions run their tests in a fixed order and the first match wins. Labels come back
 * as English patterns with the upper-cased extension as a separate part, while dateLabel returns
 * finished text in the person's language. The MIME lookups share one cache behind a lock, so items
 * may be made on several threads.
 */
#include "features/documents/documents_file_types.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/current_locale.h"
#include "ui/file_names.h"

#include <QLocale>
#include <QMimeDatabase>
#include <QMutex>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace yorvane::DocumentsFileTypes {

namespace {

// Built once, on first use; a function-local static is initialised exactly once even when two threads race.
const QSet<QString>& imageExtensions()
{
    // Entries are lower case and without a dot, the form extension() returns; "PNG" or ".png"
    // written here would never match. The same holds for the sets below.
    static const QSet<QString> set{u"png"_s, u"jpg"_s, u"jpeg"_s, u"heic"_s, u"heif"_s,
                                   u"webp"_s, u"gif"_s, u"tif"_s,  u"tiff"_s};
    return set;
}
const QSet<QString>& tableExtensions()
{
    static const QSet<QString> set{u"csv"_s, u"tsv"_s, u"xls"_s, u"xlsx"_s, u"numbers"_s};
    return set;
}
const QSet<QString>& textCodeExtensions()
{
    static const QSet<QString> set{u"txt"_s,  u"text"_s, u"rtf"_s,    u"md"_s,   u"markdown"_s, u"yaml"_s, u"yml"_s,
                                   u"toml"_s, u"json"_s, u"jsonl"_s,  u"xml"_s,  u"html"_s,     u"htm"_s,  u"log"_s,
                                   u"ini"_s,  u"conf"_s, u"config"_s, u"env"_s,  u"swift"_s,    u"js"_s,   u"jsx"_s,
                                   u"ts"_s,   u"tsx"_s,  u"css"_s,    u"scss"_s, u"py"_s,       u"rb"_s,   u"go"_s,
                                   u"rs"_s,   u"java"_s, u"kt"_s,     u"php"_s,  u"sh"_s,       u"zsh"_s};
    return set;
}
const QSet<QString>& officeExtensions()
{
    static const QSet<QString> set{u"doc"_s, u"docx"_s, u"pages"_s, u"ppt"_s, u"pptx"_s, u"key"_s};
    return set;
}
const QSet<QString>& videoExtensions()
{
    static const QSet<QString> set{u"mov"_s, u"mp4"_s, u"m4v"_s, u"avi"_s, u"mkv"_s, u"webm"_s};
    return set;
}
const QSet<QString>& audioExtensions()
{
    static const QSet<QString> set{u"mp3"_s, u"m4a"_s, u"aac"_s, u"wav"_s, u"aiff"_s, u"flac"_s};
    return set;
}

// Finds fragments anywhere in the text, so "excel" matches "application/vnd.ms-excel". The
// comparison is case-sensitive: the caller lower-cases the text, and the fragments must be written
// in lower case.
bool containsAny(const QString& lowered, std::initializer_list<QStringView> fragments)
{
    for (const QStringView fragment : fragments) {
        if (lowered.contains(fragment))
            return true;
    }
    return false;
}

bool isOneOf(const QString& ext, std::initializer_list<QStringView> values)
{
    for (const QStringView value : values) {
        if (ext == value)
            return true;
    }
    return false;
}

// A file without a content type gives an empty string, which contains none of the fragments, so
// the tests below then rest on the extension alone.
QString contentTypeOf(const DocumentsLocalFileItem& file) { return file.contentType.value_or(QString()).toLower(); }

// The symbol steps that documents and folder files share after their own first rules.
QString trailingSymbol(const QString& ext)
{
    if (isOneOf(ext, {u"doc", u"docx"}))
        return u"doc.text.fill"_s;
    if (isOneOf(ext, {u"ppt", u"pptx", u"key"}))
        return u"rectangle.on.rectangle"_s;
    if (videoExtensions().contains(ext))
        return u"film.fill"_s;
    if (audioExtensions().contains(ext))
        return u"waveform"_s;
    if (ext == u"zip")
        return u"doc.zipper"_s;
    // The last resort for an extension that no step above knows, and for a name without one.
    return u"doc.fill"_s;
}

} // namespace

QString extension(const QString& name)
{
    // Only the last path component counts: without this step "v1.2/readme" would give "2/readme"
    // instead of no extension.
    const QString last = name.section(u'/', -1);
    // The last dot decides, so "backup.tar.GZ" gives "gz". The test below also turns away a name
    // without a dot (-1) and one that ends in a dot ("notes.").
    const qsizetype dot = last.lastIndexOf(u'.');
    // A leading dot names a hidden file, not an extension (".profile" has none).
    if (dot <= 0 || dot == last.size() - 1)
        return {};
    return last.mid(dot + 1).toLower();
}

bool isTextMimeType(const QString& mimeName)
{
    if (mimeName.isEmpty())
        return false;
    // Asked for every folder file an item is made of, with a few names among them.
    static QMutex lock;
    // Guarded by `lock`, as is the database built below. An entry stays for the life of the
    // process, so each distinct name is looked up once.
    static QHash<QString, bool> known;
    const QMutexLocker locker(&lock);
    auto found = known.constFind(mimeName);
    if (found == known.cend()) {
        static const QMimeDatabase database;
        const QMimeType type = database.mimeTypeForName(mimeName);
        // A name the database doesn't know is stored as false, so it isn't looked up again either.
        found = known.insert(mimeName, type.isValid() && type.inherits(u"text/plain"_s));
    }
    // The bool is copied out before the locker releases the mutex; a reference into the hash could
    // be left dangling by another thread's insert.
    return *found;
}

bool documentIsPDF(const YDocument& document)
{
    return document.mimeType.contains(u"pdf"_s, Qt::CaseInsensitive) || extension(document.name) == u"pdf";
}

// Goes by the MIME type alone, unlike the tests around it: "a.png" stored as
// application/octet-stream is no image here.
bool documentIsImage(const YDocument& document) { return document.mimeType.contains(u"image"_s, Qt::CaseInsensitive); }

bool documentIsTable(const YDocument& document)
{
    return containsAny(document.mimeType.toLower(), {u"csv", u"spreadsheet", u"excel"})
           || tableExtensions().contains(extension(document.name));
}

bool documentIsTextCode(const YDocument& document)
{
    const QString mime = document.mimeType.toLower();
    // The prefix takes in "text/csv" too, so a CSV file passes both this test and the table test;
    // callers that tell them apart must ask for the table first.
    return mime.startsWith(u"text/"_s) || containsAny(mime, {u"markdown", u"json", u"yaml", u"xml", u"html", u"toml"})
           || textCodeExtensions().contains(extension(document.name));
}

bool documentIsOfficeLike(const YDocument& document)
{
    return containsAny(document.mimeType.toLower(), {u"word", u"presentation", u"powerpoint"})
           || officeExtensions().contains(extension(document.name));
}

bool localFileIsPDF(const DocumentsLocalFileItem& file)
{
    return extension(file.name) == u"pdf" || contentTypeOf(file).contains(u"pdf"_s);
}

bool localFileIsImage(const DocumentsLocalFileItem& file)
{
    // The content type adds formats the set doesn't list: "scan.bmp" passes through image/bmp.
    return imageExtensions().contains(extension(file.name)) || contentTypeOf(file).contains(u"image"_s);
}

bool localFileIsTable(const DocumentsLocalFileItem& file)
{
    return tableExtensions().contains(extension(file.name))
           || containsAny(contentTypeOf(file), {u"csv", u"spreadsheet", u"excel"});
}

bool localFileIsTextCode(const DocumentsLocalFileItem& file)
{
    if (textCodeExtensions().contains(extension(file.name)))
        return true;
    const QString type = contentTypeOf(file);
    // The inheritance test catches source files whose extension isn't listed, such as "main.c"
    // (text/x-csrc derives from text/plain). It comes last because it takes the lock.
    return containsAny(type, {u"markdown", u"json", u"yaml", u"xml", u"html"}) || isTextMimeType(type);
}

bool localFileIsOfficeLike(const DocumentsLocalFileItem& file)
{
    return officeExtensions().contains(extension(file.name))
           || containsAny(contentTypeOf(file), {u"word", u"presentation", u"powerpoint"});
}

DocumentsLabelRow documentTypeLabel(const YDocument& document)
{
    const QString ext = extension(document.name);
    const QString mime = document.mimeType.toLower();
    if (documentIsPDF(document))
        return {u"PDF document"_s, {}};
    // Must stay ahead of the text test, which a "text/csv" document would pass as well, ending up
    // as "Text".
    if (documentIsTable(document)) {
        if (ext == u"csv")
            return {u"CSV table"_s, {}};
        if (ext == u"tsv")
            return {u"TSV table"_s, {}};
        return {u"Spreadsheet"_s, {}};
    }
    if (documentIsTextCode(document)) {
        if (isOneOf(ext, {u"md", u"markdown"}) || mime.contains(u"markdown"_s))
            return {u"Markdown"_s, {}};
        if (isOneOf(ext, {u"yaml", u"yml"}) || mime.contains(u"yaml"_s))
            return {u"YAML"_s, {}};
        if (ext == u"toml" || mime.contains(u"toml"_s))
            return {u"TOML"_s, {}};
        // Asked before XML because "application/xhtml+xml" contains both "html" and "xml"; in this
        // order it is labelled HTML.
        if (isOneOf(ext, {u"html", u"htm"}) || mime.contains(u"html"_s))
            return {u"HTML"_s, {}};
        if (isOneOf(ext, {u"json", u"jsonl"}) || mime.contains(u"json"_s))
            return {u"JSON"_s, {}};
        if (ext == u"xml" || mime.contains(u"xml"_s))
            return {u"XML"_s, {}};
        if (ext == u"log")
            return {u"Log"_s, {}};
        return {u"Text"_s, {}};
    }
    // "photo.heic" of type image/heic gives "%1 image" with "HEIC". Without an extension the plain
    // row is needed: DocumentsLabelRow::english() returns the pattern untouched when the part is
    // empty, so "%1" would show.
    if (mime.contains(u"image"_s))
        return ext.isEmpty() ? DocumentsLabelRow{u"Image"_s, {}} : DocumentsLabelRow{u"%1 image"_s, ext.toUpper()};
    if (videoExtensions().contains(ext))
        return {u"%1 video"_s, ext.toUpper()};
    if (audioExtensions().contains(ext))
        return {u"%1 audio"_s, ext.toUpper()};
    // Video and audio are told by extension only, so a document named "clip" of type video/mp4
    // ends here.
    return {u"Document"_s, {}};
}

// Reads the extension only, never the content type, so the label can be plainer than the symbol:
// "scan.bmp" is labelled "BMP" here but gets the photo symbol from localFileSystemImage().
DocumentsLabelRow localFileTypeLabel(const DocumentsLocalFileItem& file)
{
    const QString ext = extension(file.name);
    if (ext.isEmpty())
        return {u"File"_s, {}};
    if (ext == u"pdf")
        return {u"PDF"_s, {}};
    if (imageExtensions().contains(ext))
        return {u"%1 image"_s, ext.toUpper()};
    if (ext == u"csv")
        return {u"CSV table"_s, {}};
    if (ext == u"tsv")
        return {u"TSV table"_s, {}};
    if (isOneOf(ext, {u"xls", u"xlsx", u"numbers"}))
        return {u"Spreadsheet"_s, {}};
    if (isOneOf(ext, {u"doc", u"docx"}))
        return {u"Word"_s, {}};
    if (isOneOf(ext, {u"ppt", u"pptx", u"key"}))
        return {u"Presentation"_s, {}};
    if (isOneOf(ext, {u"md", u"markdown"}))
        return {u"Markdown"_s, {}};
    if (isOneOf(ext, {u"yaml", u"yml"}))
        return {u"YAML"_s, {}};
    if (ext == u"toml")
        return {u"TOML"_s, {}};
    if (isOneOf(ext, {u"html", u"htm"}))
        return {u"HTML"_s, {}};
    if (isOneOf(ext, {u"txt", u"text"}))
        return {u"Text"_s, {}};
    if (ext == u"rtf")
        return {u"RTF"_s, {}};
    if (isOneOf(ext, {u"json", u"jsonl"}))
        return {u"JSON"_s, {}};
    if (ext == u"xml")
        return {u"XML"_s, {}};
    if (ext == u"log")
        return {u"Log"_s, {}};
    if (videoExtensions().contains(ext))
        return {u"%1 video"_s, ext.toUpper()};
    if (audioExtensions().contains(ext))
        return {u"%1 audio"_s, ext.toUpper()};
    if (ext == u"zip")
        return {u"ZIP"_s, {}};
    // An extension without a row of its own becomes the whole label: "main.py" shows "PY".
    return {ext.toUpper(), {}};
}

QString documentSystemImage(const YDocument& document)
{
    const QString ext = extension(document.name);
    if (documentIsPDF(document))
        return u"doc.richtext.fill"_s;
    // The extension is asked as well, so "a.png" stored as application/octet-stream still gets the
    // photo symbol although documentIsImage() says no.
    if (documentIsImage(document) || imageExtensions().contains(ext))
        return u"photo.fill"_s;
    if (documentIsTable(document))
        return u"tablecells.fill"_s;
    if (documentIsTextCode(document))
        return isOneOf(ext, {u"md", u"markdown"}) ? u"text.badge.checkmark"_s : u"doc.plaintext.fill"_s;
    return trailingSymbol(ext);
}

QString localFileSystemImage(const DocumentsLocalFileItem& file)
{
    const QString ext = extension(file.name);
    if (ext == u"pdf")
        return u"doc.richtext.fill"_s;
    if (localFileIsImage(file))
        return u"photo.fill"_s;
    // Ahead of the text test for the same reason as in documentTypeLabel(): text/csv derives from
    // text/plain.
    if (localFileIsTable(file))
        return u"tablecells.fill"_s;
    if (localFileIsTextCode(file))
        return isOneOf(ext, {u"md", u"markdown"}) ? u"text.badge.checkmark"_s : u"doc.plaintext.fill"_s;
    return trailingSymbol(ext);
}

QString dateLabel(const QDateTime& date, const QString& languageCode, const LocalePreferences& preferences)
{
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    const QTimeZone zone = PersonTimeZone::current();
    // Both moments are turned into calendar days in the same zone before they are compared. At
    // 00:30, a date 40 minutes earlier is "Yesterday", not "Today".
    const QDate day = date.toTimeZone(zone).date();
    const QDate today = Clock::current().now().toTimeZone(zone).date();
    if (day == today) {
        const QString pattern = icu::clockPattern(preferences.timeFormat == TimeFormatStyle::h12, localeId);
        // The translated text is fetched with its "%1" still in place and filled afterwards, so
        // each language decides where the time stands.
        return AppLocalization::localized(QStringLiteral("Today %1"), languageCode)
            .arg(icu::formatPattern(date, pattern, localeId, zone));
    }
    // Steps back one calendar day, not 24 hours, so it also holds when the clocks change.
    if (day == today.addDays(-1))
        return AppLocalization::localized(QStringLiteral("Yesterday"), languageCode);
    // Every other day lands here, future ones included. The skeleton asks for no year, so dates a
    // year apart read the same.
    return icu::formatSkeleton(date, QStringLiteral("MMMd"), localeId, zone);
}

QString oneLine(const QString& name)
{
    return FileNames::oneLine(name);
}

QString byteCount(qint64 bytes)
{
    return AppLocalizedFormat::byteCount(bytes);
}

} // namespace yorvane::DocumentsFileTypes
