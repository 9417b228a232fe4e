#include <QImageReader>

// QImage::fromData(bytes) in a comment is no decode, nor is "QImage::fromData" in a string.
QImage tile(const QByteArray& bytes, const QString& path)
{
    const char* said = "image.load(path) and QPdfDocument";
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QImage image = QImage::fromData(bytes);
    QImage other;
    other.load(path);
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    QImageReader reader(path);
    return reader.read();
}
