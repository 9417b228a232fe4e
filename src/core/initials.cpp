/*
 * Builds initials by walking over the text, skipping separators and taking the first grapheme of
 * each word until two are found; "red blue green" gives "RB".
 */
#include "core/initials.h"

#include <QTextBoundaryFinder>

namespace yorvane {

QString initials(const QString& text, QStringView separators, const QString& fallback)
{
    QString out;
    int words = 0;
    qsizetype at = 0;
    while (at < text.size() && words < 2) {
        if (separators.contains(text.at(at))) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && !separators.contains(text.at(end)))
            ++end;
        const QString word = text.mid(at, end - at);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
        // A grapheme can span several UTF-16 units, so the cut follows the boundary finder.
        const qsizetype first = finder.toNextBoundary();
        out += word.left(first > 0 ? first : 1);
        ++words;
        at = end;
    }
    return words == 0 ? fallback : out.toUpper();
}

} // namespace yorvane
