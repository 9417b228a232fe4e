/*
 * Loads a PDF and renders its first page at 100 by 100.
 */
#include <QPdfDocument>

QImage page(const QString& path)
{
    QPdfDocument document;
    document.load(path);
    return document.render(0, QSize(100, 100));
}
