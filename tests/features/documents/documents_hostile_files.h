#pragma once

// Files that are valid but cost much to draw, made here rather than kept in the tree: two PDF bombs (a page
// of nested forms that draws a rectangle a thousand million times, and a page whose content stream is 2 GiB of
// spaces compressed to 2 MB) and pictures whose decode holds hundreds of megabytes (a 16-bit PNG of 5792², a
// progressive JPEG of 8000², a GIF of 35 bytes that claims 8000²), and the palette PNG of 7000×4500 filled
// green that a workspace icon may be. Repeated content is compressed once and its block repeated, so that
// a fixture of gigabytes takes a few milliseconds to make.

#include <QByteArray>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QtEndian>

#include <zlib.h>

namespace yorvane::test::hostile {

// A zlib stream of `unit` repeated `count` times: the unit is compressed once, flushed so that the next one
// starts afresh, and its block is repeated.
inline QByteArray repeatedDeflate(const QByteArray& unit, qint64 count)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray block(int(deflateBound(&z, uLong(unit.size())) + 64), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(unit.constData()));
    z.avail_in = uInt(unit.size());
    z.next_out = reinterpret_cast<Bytef*>(block.data());
    z.avail_out = uInt(block.size());
    deflate(&z, Z_FULL_FLUSH);
    block.resize(block.size() - qsizetype(z.avail_out));
    QByteArray tail(64, '\0');
    z.next_in = nullptr;
    z.avail_in = 0;
    z.next_out = reinterpret_cast<Bytef*>(tail.data());
    z.avail_out = uInt(tail.size());
    deflate(&z, Z_FINISH);
    tail.resize(tail.size() - qsizetype(z.avail_out));
    deflateEnd(&z);

    const uLong one = adler32(1, reinterpret_cast<const Bytef*>(unit.constData()), uInt(unit.size()));
    uLong sum = adler32(0, nullptr, 0);
    QByteArray out("\x78\xda", 2);
    out.reserve(2 + block.size() * count + tail.size() + 4);
    for (qint64 i = 0; i < count; ++i) {
        out += block;
        sum = adler32_combine(sum, one, z_off_t(unit.size()));
    }
    out += tail;
    char check[4];
    qToBigEndian(quint32(sum), check);
    return out + QByteArray(check, 4);
}

// A PDF of the objects (numbered from 1; the first is the catalogue), with a right cross-reference table.
inline QByteArray pdfOf(const QList<QByteArray>& objects)
{
    QByteArray out = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype table = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(table) + "\n%%EOF\n";
    return out;
}

inline QByteArray streamObject(const QByteArray& dictionary, const QByteArray& data)
{
    return "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
           + "\nendstream";
}

// One page whose content draws form 1; each of the nine forms draws the next one ten times, and the tenth
// fills a 10×10 rectangle: 10⁹ fills from 2.4 KB.
inline QByteArray formFanoutPdf()
{
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /F 5 0 R >> >> "
        "/Contents 4 0 R >>",
        streamObject({}, "/F Do"),
    };
    constexpr int kForms = 10;
    for (int form = 0; form < kForms; ++form) {
        const int next = 5 + form + 1;
        const bool last = form == kForms - 1;
        const QByteArray resources = last ? QByteArray("<< >>") : "<< /XObject << /F " + QByteArray::number(next) + " 0 R >> >>";
        const QByteArray content = last ? QByteArray("0 0 10 10 re f") : QByteArray("q /F Do Q ").repeated(10);
        objects.append(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 612 792] /Resources " + resources, content));
    }
    return pdfOf(objects);
}

// One page whose content stream is 2 GiB of spaces, compressed to about 2 MB.
inline QByteArray contentBombPdf()
{
    const QByteArray spaces(1 << 20, ' ');
    return pdfOf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << >> /Contents 4 0 R >>",
        streamObject("/Filter /FlateDecode", repeatedDeflate(spaces, 2048)),
    });
}

inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    const QByteArray body = QByteArray(type, 4) + data;
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), crc);
    return QByteArray(length, 4) + body + QByteArray(crc, 4);
}

// A PNG of `side`² whose rows are all `row` (its filter byte first), of the colour type and depth given.
inline QByteArray pngOf(int width, int height, int depth, int colour, const QByteArray& row, const QByteArray& palette = {})
{
    char header[13];
    qToBigEndian(quint32(width), header);
    qToBigEndian(quint32(height), header + 4);
    header[8] = char(depth);
    header[9] = char(colour);
    header[10] = header[11] = header[12] = 0;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += pngChunk("IHDR", QByteArray(header, 13));
    if (!palette.isEmpty())
        png += pngChunk("PLTE", palette);
    png += pngChunk("IDAT", repeatedDeflate(row, height));
    png += pngChunk("IEND", {});
    return png;
}

// 5792² of 16-bit RGB, about 260 KB: held whole at 8 bytes a pixel, and once more as it is converted.
inline QByteArray deepPng()
{
    constexpr int side = 5792;
    QByteArray row(1 + side * 6, '\0');
    for (int x = 0; x < side; ++x)
        row[1 + x * 6 + 2] = char(0x80);
    return pngOf(side, side, 16, 2, row);
}

// 7000×4500 with a palette of one colour, green: 4 KB that a workspace icon may be.
inline QByteArray greenPalettePng()
{
    return pngOf(7000, 4500, 8, 3, QByteArray(1 + 7000, '\0'), QByteArray("\x00\xc0\x00", 3));
}

// 8000² in progressive scans: however small it is drawn, the library keeps every coefficient of the picture.
inline QByteArray progressiveJpeg()
{
    QImage image(8000, 8000, QImage::Format_RGB888);
    image.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(60);
    writer.write(image);
    return bytes;
}

// 35 bytes that claim a screen and an image of 8000², with one pixel of data.
inline QByteArray claimingGif()
{
    return QByteArray("GIF89a"
                      "\x40\x1f\x40\x1f\x80\x00\x00"  // 8000×8000, a global table of two colours
                      "\x00\x00\x00\xff\xff\xff"      // black, white
                      "\x2c\x00\x00\x00\x00\x40\x1f\x40\x1f\x00"  // one image of 8000×8000
                      "\x02\x02\x44\x01\x00"          // clear, one pixel, end
                      "\x3b",
                      35);
}

} // namespace yorvane::test::hostile
