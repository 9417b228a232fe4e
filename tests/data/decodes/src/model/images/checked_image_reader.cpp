// Reads one image from the device, with PNG named as its format.
QImage read(QIODevice& device)
{
    QImageReader reader(&device, "png");
    return reader.read();
}
