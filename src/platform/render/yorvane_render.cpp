// yorvane-render: draws one file the person did not make, for the program that started it, and ends. The
// program sets its limits (address space, processor time) before this starts and kills it when it takes too
// long; whatever the file does to the libraries here stays here.
//
//     yorvane-render pdf-sizes <file>                           one "width height" line a page, in points
//     yorvane-render pdf-page <file> <page> <width> <height>    PNG of the page on white, fitted to the box
//     yorvane-render picture <file> <width> <height> cover|fit  PNG of the picture, read by the checked reader
//
// Exit status: 0 with the answer on standard output, 1 when the file is no PDF or picture that can be drawn
// (or has no such page), 2 when the arguments are wrong. The arguments are read by position only: a file
// whose name begins with a dash is a file.

#include "model/images/checked_image_reader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kMostSide = 8192;

bool writeAll(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size_t(left));
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

int answerPng(const QImage& image)
{
    if (image.isNull())
        return 1;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return 3;
    return writeAll(png) ? 0 : 3;
}

bool sizeArgument(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value > 0 && value <= kMostSide;
}

int pageSizes(const QString& path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() <= 0)
        return 1;
    QByteArray lines;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QSizeF size = document.pagePointSize(page);
        lines += QByteArray::number(size.width(), 'g', 10) + ' ' + QByteArray::number(size.height(), 'g', 10) + '\n';
    }
    return writeAll(lines) ? 0 : 3;
}

int page(const QString& path, int number, QSize box)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || number < 0 || number >= document.pageCount())
        return 1;
    const QSizeF points = document.pagePointSize(number);
    if (points.isEmpty())
        return 1;
    const QSize size = points.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    const QImage drawn = document.render(number, size);
    if (drawn.isNull())
        return 1;
    // The library leaves the page transparent where nothing is drawn; a page is white paper in any theme.
    QImage paper(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, drawn);
    painter.end();
    return answerPng(paper);
}

int picture(const QString& path, QSize box, bool cover)
{
    // Here the address space is the bound: the checked reader still checks what the bytes claim, and lets
    // a decode hold as much as this process may.
    yorvane::CheckedImageReader::Limits limits;
    limits.maximumDecodedBytes = yorvane::CheckedImageReader::kChildDecodeBytes;
    return answerPng(yorvane::CheckedImageReader::readFile(path, box, cover ? Qt::KeepAspectRatioByExpanding
                                                                            : Qt::KeepAspectRatio,
                                                           limits));
}

} // namespace

int main(int argc, char* argv[])
{
    // Out of memory is an ending like any other over a limit, not a message.
    std::set_new_handler([] { std::_Exit(4); });
    // Each thread's malloc arena reserves 64 MiB of the address space this process may have; the image
    // library's scaling threads share one instead.
    mallopt(M_ARENA_MAX, 1);
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString task = arguments.value(0);
    int width = 0;
    int height = 0;
    if (task == u"pdf-sizes" && arguments.size() == 2)
        return pageSizes(arguments.at(1));
    if (task == u"pdf-page" && arguments.size() == 5) {
        bool ok = false;
        const int number = arguments.at(2).toInt(&ok);
        if (ok && sizeArgument(arguments.at(3), width) && sizeArgument(arguments.at(4), height))
            return page(arguments.at(1), number, QSize(width, height));
    }
    if (task == u"picture" && arguments.size() == 5 && sizeArgument(arguments.at(2), width)
        && sizeArgument(arguments.at(3), height) && (arguments.at(4) == u"cover" || arguments.at(4) == u"fit"))
        return picture(arguments.at(1), QSize(width, height), arguments.at(4) == u"cover");
    std::fputs("usage: yorvane-render pdf-sizes|pdf-page|picture <file> ...\n", stderr);
    return 2;
}
