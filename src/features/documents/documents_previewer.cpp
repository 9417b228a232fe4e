/*
 * show() records a file's facts at once and announces them, then reads the content in the
 * background: pictures through the checked reader, PDF page sizes in a child process, text on a
 * worker. Each show() and close() advances shown_, and the callbacks carry the number they started
 * with, so a late result is dropped instead of landing on another file. Whatever can not be drawn
 * ends in showCard(). The ways out of the preview are separate: opening goes through checkedPath()
 * and the rules each time, while revealing needs only a shown path.
 */
#include "features/documents/documents_previewer.h"

#include "features/documents/documents_file_types.h"
#include "features/documents/documents_paths.h"
#include "features/documents/documents_pdf.h"
#include "features/documents/documents_preview_images.h"
#include "features/documents/documents_rules.h"
#include "core/async.h"
#include "model/images/checked_image_reader.h"
#include "platform/folder_bookmark.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QFileInfo>
#include <QStringDecoder>
#include <QImageReader>
#include <QScreen>
#include <QLocale>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The most a preview shows of a picture: the screen, at its pixel ratio; the window's Image scales it down.
QSize previewBox()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {2560, 1600};
    // In device pixels: a 1920x1080 screen at ratio 2 gives 3840x2160. Neither side falls below
    // 640 by 480.
    return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize().expandedTo(QSize(640, 480));
}

// The bytes at the end of `head` that begin a UTF-8 character the cut left incomplete.
qsizetype cutCharacterBytes(const QByteArray& head)
{
    // Steps back over at most three continuation bytes (10xxxxxx) to the lead byte, whose value
    // tells the character's full length. A head that ends in E2 82 stops with back at 1; E2
    // announces three bytes and only two are there, so 2 is returned. With E2 82 AC the character
    // is complete and the result is 0.
    qsizetype back = 0;
    while (back < 3 && back < head.size() && (uchar(head.at(head.size() - 1 - back)) & 0xC0) == 0x80)
        ++back;
    // Holds for an empty head, or a very short one made of continuation bytes alone. There is no
    // lead byte to look at, and the index below would be -1.
    if (back == head.size())
        return 0;
    const uchar lead = uchar(head.at(head.size() - 1 - back));
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return back + 1 < length ? back + 1 : 0;
}

} // namespace

DocumentsPreviewer::DocumentsPreviewer(std::shared_ptr<FileManager> fileManager, QObject* parent)
    : QObject(parent)
    , fileManager_(std::move(fileManager))
{
}

// The picture lies in a process-wide hash, not in this object, so without this it would stay in
// memory after the previewer is gone.
DocumentsPreviewer::~DocumentsPreviewer() { DocumentsPreviewImages::forget(imageKey_); }

QString DocumentsPreviewer::kindOf(const QString& path, QString* mimeType)
{
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(path);
    if (mimeType)
        *mimeType = type.name();
    if (type.inherits(u"application/pdf"_s))
        return u"pdf"_s;
    if (QImageReader::supportedMimeTypes().contains(type.name().toLatin1()))
        return u"image"_s;
    // Both types also inherit text/plain, so this test must come before the next one, or a CSV
    // file would show as plain text.
    if (type.inherits(u"text/csv"_s) || type.inherits(u"text/tab-separated-values"_s))
        return u"table"_s;
    if (type.inherits(u"text/plain"_s))
        return u"text"_s;
    return u"other"_s;
}

void DocumentsPreviewer::show(const QString& path, const QString& title, Origin origin, const QByteArray& folderBookmark)
{
    path_ = path;
    title_ = title;
    origin_ = origin;
    folderBookmark_ = folderBookmark;
    kind_ = kindOf(path, &mimeType_);
    sizeBytes_ = QFileInfo(path).size();
    textContent_.clear();
    textCut_ = false;
    pdfPageRatios_.clear();
    // The picture must be released while its key is still known; once the key is cleared nothing
    // else could remove it from the hash.
    DocumentsPreviewImages::forget(imageKey_);
    imageKey_.clear();
    unrevealedPath_.clear();
    overLimit_ = false;
    child_.cancel();
    const quint64 shown = ++shown_;
    if (kind_ == u"image") {
        // A picture is shown only once the checked reader has read it: what it refuses gets the name and size.
        kind_.clear();
        Q_EMIT changed();
        struct Read {
            QImage image;
            std::optional<BoundedRender::Job> child;
            bool overLimit = false;
        };
        // previewBox() is evaluated in the capture, on the calling thread, because it asks the GUI
        // application for its screen. The worker gets only copies of the path and the box.
        runAsync(
            this,
            [path, box = previewBox()] {
                const std::optional<CheckedImageReader::Header> header = CheckedImageReader::inspectFile(path);
                if (!header)
                    return Read{};
                // The estimated decode size picks the route before any pixel is decoded: up to the
                // reader's own limit it is read here, up to kChildDecodeBytes it goes to a child,
                // and above that the card says it is over the limit.
                const qint64 cost = CheckedImageReader::decodeBytes(*header, box);
                if (cost <= CheckedImageReader::Limits{}.maximumDecodedBytes)
                    return Read{CheckedImageReader::readFile(path, box), std::nullopt, false};
                if (cost <= CheckedImageReader::kChildDecodeBytes)
                    return Read{{}, BoundedRender::Job{BoundedRender::Task::picture, path, 0, box, false}, false};
                return Read{{}, std::nullopt, true};
            },
            [this, shown](Read read) {
                if (shown != shown_)
                    return;
                // Must be tested before the image: a Read meant for the child carries a null image
                // too, and would otherwise end as a card.
                if (read.child)
                    drawInChild(shown, std::move(*read.child));
                else if (read.image.isNull())
                    showCard(shown, read.overLimit);
                else
                    showPicture(shown, read.image);
            },
            [this, shown](const QString&) { showCard(shown, false); });
        return;
    }
    Q_EMIT changed();
    if (kind_ == u"pdf") {
        child_ = BoundedRender::start(
            this, {BoundedRender::Task::pdfPageSizes, path, 0, {}, false}, [] { return true; },
            [this, shown](const BoundedRender::Outcome& outcome) {
                if (shown != shown_)
                    return;
                // An outcome other than drawn counts as no pages, so failed children and empty
                // answers share the card below.
                const QList<QSizeF> sizes = outcome.status == BoundedRender::Status::drawn
                                                ? BoundedRender::pageSizesFrom(outcome.output)
                                                : QList<QSizeF>();
                if (sizes.isEmpty()) {
                    showCard(shown, outcome.status == BoundedRender::Status::overLimit);
                    return;
                }
                // The ratio lets the window lay out pages before they are drawn: 595 by 842 points
                // gives about 1.415. A page without a width counts as square, which avoids
                // dividing by zero.
                for (const QSizeF& size : sizes)
                    pdfPageRatios_.append(size.width() > 0 ? size.height() / size.width() : 1.0);
                Q_EMIT changed();
            });
        return;
    }
    if (kind_ != u"text" && kind_ != u"table")
        return;
    struct Text {
        QString content;
        bool cut = false;
    };
    runAsync(
        this,
        [path] {
            // A file that can not be opened yields empty, uncut text; the kind stays "text" or
            // "table" and no card is shown.
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return Text{};
            // One byte more than is shown tells whether the file goes on: 262144 bytes are shown
            // whole, 262145 count as cut.
            const QByteArray bytes = file.read(kTextPreviewBytes + 1);
            const bool cut = bytes.size() > kTextPreviewBytes;
            QByteArray head = bytes.left(kTextPreviewBytes);
            if (cut)
                head.chop(cutCharacterBytes(head));
            QStringDecoder utf8(QStringDecoder::Utf8);
            QString text = utf8(head);
            // One invalid sequence switches the whole head to Latin-1, not just the bad part.
            // Latin-1 has a character for every byte, so this second decoding can not fail.
            if (utf8.hasError())
                text = QString::fromLatin1(head);
            return Text{text, cut};
        },
        [this, shown](Text text) {
            if (shown != shown_)
                return;
            textContent_ = std::move(text.content);
            textCut_ = text.cut;
            Q_EMIT changed();
        },
        [](const QString&) {});
}

QString DocumentsPreviewer::sizeLabel() const
{
    return DocumentsFileTypes::byteCount(sizeBytes_);
}

QUrl DocumentsPreviewer::fileUrl() const { return path_ ? QUrl::fromLocalFile(*path_) : QUrl(); }

void DocumentsPreviewer::close()
{
    if (!path_)
        return;
    path_.reset();
    title_.clear();
    kind_.clear();
    mimeType_.clear();
    sizeBytes_ = 0;
    folderBookmark_.clear();
    textContent_.clear();
    textCut_ = false;
    pdfPageRatios_.clear();
    DocumentsPreviewImages::forget(imageKey_);
    imageKey_.clear();
    unrevealedPath_.clear();
    overLimit_ = false;
    child_.cancel();
    // Makes reads still running for the closed file fail their check; otherwise a late picture
    // would be kept and announced with no file open.
    ++shown_;
    Q_EMIT changed();
}

void DocumentsPreviewer::showPicture(quint64 shown, const QImage& image)
{
    // The last step of drawInChild() comes here without a check of its own, so this one drops its
    // late pictures. It must stand before keep(), or a dropped picture would remain in the hash
    // with its key lost.
    if (shown != shown_)
        return;
    imageKey_ = DocumentsPreviewImages::keep(image);
    kind_ = u"image"_s;
    Q_EMIT changed();
}

void DocumentsPreviewer::showCard(quint64 shown, bool overLimit)
{
    if (shown != shown_)
        return;
    kind_ = u"other"_s;
    overLimit_ = overLimit;
    // A PDF may already have published its pages when a page goes over a limit; they are withdrawn
    // together with the kind.
    pdfPageRatios_.clear();
    Q_EMIT changed();
}

void DocumentsPreviewer::drawInChild(quint64 shown, BoundedRender::Job job)
{
    // Copied because the job is moved into start(), while the box is needed again to bound the
    // decode of the child's output.
    const QSize box = job.box;
    child_ = BoundedRender::start(this, std::move(job), [] { return true; },
                                  [this, shown, box](BoundedRender::Outcome outcome) {
                                      if (shown != shown_)
                                          return;
                                      if (outcome.status != BoundedRender::Status::drawn) {
                                          showCard(shown, outcome.status == BoundedRender::Status::overLimit);
                                          return;
                                      }
                                      // The child answers with encoded bytes, not a finished
                                      // picture. They go through the checked reader on a worker,
                                      // and a null result becomes the card.
                                      runAsync(
                                          this,
                                          [outcome = std::move(outcome), box] {
                                              return CheckedImageReader::readBytes(outcome.output, box);
                                          },
                                          [this, shown](const QImage& image) {
                                              if (image.isNull())
                                                  showCard(shown, false);
                                              else
                                                  showPicture(shown, image);
                                          },
                                          [this, shown](const QString&) { showCard(shown, false); });
                                  });
}

void DocumentsPreviewer::pageOverLimit()
{
    if (kind_ != u"pdf")
        return;
    child_.cancel();
    // Passing the current number lets showCard() through. It sets the kind to "other", so further
    // reports from pages of the same file stop at the test above.
    showCard(shown_, true);
}

std::optional<QString> DocumentsPreviewer::checkedPath() const
{
    if (!path_)
        return std::nullopt;
    switch (origin_) {
    // With no path returned, a downloaded file can neither be offered for opening nor opened.
    case Origin::downloaded: return std::nullopt;
    case Origin::storedCopy:
        return QFileInfo(*path_).isFile() ? path_ : std::nullopt;
    case Origin::folderFile: {
        // The folder is resolved anew on each call, so a record that no longer resolves, or a file
        // no longer inside the folder, gives nothing.
        const std::optional<QString> root = FolderBookmark::resolve(folderBookmark_);
        return root ? DocumentsPaths::containedFile(*root, *path_) : std::nullopt;
    }
    }
    return std::nullopt;
}

bool DocumentsPreviewer::canOpenWithDefaultApplication() const
{
    const std::optional<QString> path = checkedPath();
    return path && DocumentsRules::mayOpenExternally(*path);
}

bool DocumentsPreviewer::openWithDefaultApplication()
{
    // Checked again rather than relying on what the window read from
    // canOpenWithDefaultApplication, since the file may have changed or gone since then.
    const std::optional<QString> path = checkedPath();
    if (!path || !DocumentsRules::mayOpenExternally(*path))
        return false;
    return fileManager_->openWithDefaultApplication(*path);
}

void DocumentsPreviewer::revealInFileManager()
{
    if (!path_)
        return;
    // The callback holds a guarded pointer and its own copies of the number and path, so it does
    // not depend on the previewer still living or still showing this file.
    fileManager_->reveal(*path_, [guard = QPointer<DocumentsPreviewer>(this), shown = shown_, path = *path_] {
        // Told only while the same file is shown.
        if (!guard || guard->shown_ != shown)
            return;
        guard->unrevealedPath_ = path;
        Q_EMIT guard->changed();
    });
}

void DocumentsPreviewer::copyUnrevealedPath() const
{
    if (!unrevealedPath_.isEmpty())
        QGuiApplication::clipboard()->setText(unrevealedPath_);
}

} // namespace yorvane
