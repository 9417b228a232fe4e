/*
 * Returns 0 when the PDF at the path loads, 1 otherwise.
 */
#include <QPdfDocument>

int page(const QString& path)
{
    QPdfDocument document;
    return document.load(path) == QPdfDocument::Error::None ? 0 : 1;
}
