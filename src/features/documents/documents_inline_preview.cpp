/*
 * Reads the start of one item's content in the background and turns it into trimmed text or table
 * rows. A change of board or item id ends in load(), which picks a kind, publishes "loading" and
 * starts a worker that reduces what it reads to an Outcome. The result callback then parses or
 * trims the text and publishes it through finish(), which sets all the shown state together. The
 * counter load_ ties these steps together: a callback holding an older number changes nothing.
 */
#include "features/documents/documents_inline_preview.h"

#include "core/async.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_file_types.h"
#include "features/documents/documents_paths.h"
#include "platform/folder_bookmark.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace DocumentsInlineText {

namespace {

// The bytes at the end of `head` that begin a UTF-8 character the cut left incomplete.
qsizetype brokenTail(const QByteArray& head)
{
    qsizetype back = 0;
    // A UTF-8 character has at most three continuation bytes (10xxxxxx) after its lead byte, so
    // the walk back stops there.
    while (back < 3 && back < head.size() && (uchar(head.at(head.size() - 1 - back)) & 0xC0) == 0x80)
        ++back;
    // An empty head, or one of continuation bytes alone, has no lead byte to judge by; reading on
    // would index before the start.
    if (back == head.size())
        return 0;
    const uchar lead = uchar(head.at(head.size() - 1 - back));
    // The lead byte gives the full length. A head ending in E2 82 has back 1 and length 3, so 2
    // bytes go; ending in E2 82 AC, back is 2, the character is whole and nothing goes.
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return back + 1 < length ? back + 1 : 0;
}

} // namespace

std::optional<Decoded> decode(const QByteArray& bytes, qint64 totalSize)
{
    const bool truncated = bytes.size() > kDecodedPrefix || totalSize > kDecodedPrefix;
    QByteArray head = bytes.left(kDecodedPrefix);
    if (head.contains('\0'))
        return std::nullopt;
    if (truncated)
        head.chop(brokenTail(head));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(head);
    // The whole head is decoded again, not just the part after the first bad byte. Latin-1 has a
    // character for every byte, so this cannot fail.
    if (utf8.hasError())
        text = QString::fromLatin1(head);
    return Decoded{std::move(text), truncated};
}

QList<QStringList> parseDelimitedRows(const QString& text, QChar delimiter, int rowLimit)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // Adds the pending cell itself, so callers must not append it first. A dropped blank row does
    // not count towards rowLimit.
    const auto endRow = [&] {
        row.append(cell);
        cell.clear();
        if (std::any_of(row.cbegin(), row.cend(), [](const QString& c) { return !c.isEmpty(); }))
            rows.append(row);
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            // Inside quotes a doubled quote is kept as one and both are consumed; any other quote
            // just switches the mode. While the mode is on, delimiters and line breaks are cell
            // text, so a quote left open takes in the rest.
            if (quoted && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell.append(u'"');
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && c == delimiter) {
            row.append(cell);
            cell.clear();
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endRow();
            if (rows.size() >= rowLimit)
                return rows;
        } else {
            cell.append(c);
        }
    }
    // The last line ends with the text, not with a line break: the same rule as for every other line.
    if (!cell.isEmpty() || !row.isEmpty())
        endRow();
    return rows.mid(0, rowLimit);
}

} // namespace DocumentsInlineText

namespace {

using namespace DocumentsInlineText;

// What a load ends in.
struct Outcome {
    // Published as it stands, except "loaded", which load() turns into "text", "table" or "empty".
    QString state;
    Decoded decoded;
};

Outcome readDocument(const std::shared_ptr<DocumentStore>& store, const YDocument& document)
{
    // Size 0 is "not known": fetching could bring any amount.
    if (document.sizeBytes <= 0)
        return {u"failed"_s, {}};
    // The recorded size decides before the fetch, the received bytes afterwards: a document of
    // 300000 bytes is fetched whole, then decoded to its first 262144 and marked truncated.
    if (document.sizeBytes > kDocumentLimit)
        return {u"large"_s, {}};
    const QByteArray bytes = store->downloadDocument(document.id);
    const std::optional<Decoded> decoded = decode(bytes, bytes.size());
    return decoded ? Outcome{u"loaded"_s, *decoded} : Outcome{u"failed"_s, {}};
}

Outcome readFolderFile(const DocumentsLocalFileItem& file)
{
    // Resolved anew for each read, because the path comes from an earlier scan and the folder may
    // have changed since.
    const std::optional<QString> root = FolderBookmark::resolve(file.folderBookmarkData);
    const std::optional<QString> path = root ? DocumentsPaths::containedFile(*root, file.path) : std::nullopt;
    if (!path)
        return {u"failed"_s, {}};
    QFile in(*path);
    if (!in.open(QIODevice::ReadOnly))
        return {u"failed"_s, {}};
    // The extra byte reveals a longer file even when its recorded size is absent or out of date.
    const QByteArray bytes = in.read(kDecodedPrefix + 1);
    const std::optional<Decoded> decoded = decode(bytes, file.sizeBytes.value_or(0));
    return decoded ? Outcome{u"loaded"_s, *decoded} : Outcome{u"failed"_s, {}};
}

} // namespace

DocumentsInlinePreview::DocumentsInlinePreview(QObject* parent)
    : QObject(parent)
{
}

QString DocumentsInlinePreview::kindOf(const DocumentsBrowserItem& item)
{
    namespace Types = DocumentsFileTypes;
    const QString ext = Types::extension(item.name());
    // Only delimited text reaches the table parser; a binary spreadsheet is no text at all.
    const auto tableKind = [&](const QString& mime) {
        if (ext == u"csv" || ext == u"tsv" || mime.contains(u"csv"_s, Qt::CaseInsensitive)
            || mime.contains(u"tab-separated"_s, Qt::CaseInsensitive) || Types::isTextMimeType(mime))
            return u"table"_s;
        return u"binary"_s;
    };
    if (const YDocument* document = item.document()) {
        if (Types::documentIsTable(*document))
            return tableKind(document->mimeType);
        return Types::documentIsTextCode(*document) ? u"text"_s : u"none"_s;
    }
    if (const DocumentsLocalFileItem* file = item.localFile()) {
        if (Types::localFileIsTable(*file))
            return tableKind(file->contentType.value_or(QString()));
        return Types::localFileIsTextCode(*file) ? u"text"_s : u"none"_s;
    }
    // A linked folder ends here, having no content of its own.
    return u"none"_s;
}

void DocumentsInlinePreview::setBoard(DocumentsBoardModel* board)
{
    if (board == board_)
        return;
    board_ = board;
    Q_EMIT boardChanged();
    load();
}

void DocumentsInlinePreview::setItemId(const QString& id)
{
    if (id == itemId_)
        return;
    itemId_ = id;
    // Sent before the load, so a slot connected to it still sees the previous item's state and
    // text.
    Q_EMIT itemIdChanged();
    load();
}

int DocumentsInlinePreview::columnCount() const
{
    // Rows may differ in length, and rows_ keeps the cells beyond the limit: rows of 3, 9 and 2
    // cells give 6, no rows give 0.
    qsizetype widest = 0;
    for (const QStringList& row : rows_)
        widest = std::max(widest, row.size());
    return int(std::min<qsizetype>(widest, kColumnLimit));
}

void DocumentsInlinePreview::finish(const QString& state, QString text, QList<QStringList> rows, bool truncated)
{
    state_ = state;
    text_ = std::move(text);
    rows_ = std::move(rows);
    truncated_ = truncated;
    // Another item's table is another table: its rows are made anew.
    QList<DocumentsPreviewTableRow> tableRows;
    tableRows.reserve(rows_.size());
    for (const QStringList& row : std::as_const(rows_))
        tableRows.append(DocumentsPreviewTableRow{row});
    tableRows_.setItems(std::move(tableRows));
    Q_EMIT changed();
}

void DocumentsInlinePreview::load()
{
    // Raised before the early returns, so that a load still running loses its claim even when the
    // new item has nothing to read.
    const quint64 load = ++load_;
    const std::optional<DocumentsBrowserItem> item =
        board_ && !itemId_.isEmpty() ? board_->itemWithId(itemId_) : std::nullopt;
    const QString kind = item ? kindOf(*item) : u"none"_s;
    if (kind == u"none") {
        finish(u"none"_s);
        return;
    }
    // Only documents need the store; folder files are read from disk without it.
    if (kind == u"binary" || (item->document() && !board_->documentStore())) {
        finish(u"failed"_s);
        return;
    }
    // Also clears the previous item's text and rows while the read runs.
    finish(u"loading"_s);
    const bool tsv = DocumentsFileTypes::extension(item->name()) == u"tsv";
    runAsync(
        this,
        [store = board_->documentStore(), item = *item] {
            return item.document() ? readDocument(store, *item.document()) : readFolderFile(*item.localFile());
        },
        [this, load, kind, tsv](Outcome outcome) {
            // Choosing A and then B raises load_ from 1 to 2. A's result still holds 1 and is
            // dropped, even if it arrives last.
            if (load != load_)
                return;
            if (outcome.state != u"loaded") {
                finish(outcome.state);
                return;
            }
            if (kind == u"table") {
                QList<QStringList> rows =
                    parseDelimitedRows(outcome.decoded.text, tsv ? u'\t' : u',', kRowLimit);
                // The parser stops at the limit without looking further, so a table of exactly 12
                // rows counts as cut too.
                const bool cut = outcome.decoded.truncated || rows.size() >= kRowLimit;
                finish(u"table"_s, {}, std::move(rows), cut);
                return;
            }
            const QString trimmed = outcome.decoded.text.trimmed();
            if (trimmed.isEmpty())
                finish(u"empty"_s);
            else
                finish(u"text"_s, trimmed, {}, outcome.decoded.truncated);
        },
        [this, load](const QString&) {
            if (load == load_)
                finish(u"failed"_s);
        });
}

} // namespace yorvane
