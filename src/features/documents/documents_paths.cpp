/*
 * Tells whether a path lies inside a folder and turns arbitrary names into usable file names.
 * relativeInside() compares cleaned paths as text only; containedFile() first resolves both paths
 * on disk, so that links cannot lead out of the root.
 */
#include "features/documents/documents_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace yorvane::DocumentsPaths {

namespace {

constexpr qsizetype kMaxNameBytes = 240;

// The longest start of `text` that ends on a character boundary and takes at most `bytes` bytes of UTF-8.
QString leftUtf8(const QString& text, qsizetype bytes)
{
    if (text.toUtf8().size() <= bytes)
        return text;
    // Grapheme boundaries keep a letter and its combining marks together. With 4 bytes allowed,
    // "aéé" uses 1 + 2 and stops, as the next letter would make 5.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype used = 0;
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        used += text.mid(start, finder.position() - start).toUtf8().size();
        if (used > bytes)
            break;
        end = start = finder.position();
    }
    return text.left(end);
}

} // namespace

std::optional<QString> relativeInside(const QString& root, const QString& path)
{
    if (root.isEmpty() || path.isEmpty())
        return std::nullopt;
    const QString cleanRoot = QDir::cleanPath(root);
    const QString cleanPath = QDir::cleanPath(path);
    if (cleanPath == cleanRoot)
        return QString();
    // The closing slash keeps siblings out: /a/bc starts with /a/b but is not inside it.
    const QString prefix = cleanRoot.endsWith(u'/') ? cleanRoot : cleanRoot + u'/';
    if (!cleanPath.startsWith(prefix))
        return std::nullopt;
    return cleanPath.mid(prefix.size());
}

std::optional<QString> containedFile(const QString& root, const QString& path)
{
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString realPath = QFileInfo(path).canonicalFilePath();
    // A path that does not exist has an empty canonical path.
    if (realRoot.isEmpty() || realPath.isEmpty())
        return std::nullopt;
    const std::optional<QString> inside = relativeInside(realRoot, realPath);
    if (!inside || inside->isEmpty())
        return std::nullopt;
    struct stat info {};
    // Folders and devices end here, as do FIFOs, whose opening could block the reader.
    if (::stat(QFile::encodeName(realPath).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return realPath;
}

QString safeFileName(const QString& name)
{
    static const QString forbidden = u"\\/:*?\"<>|"_s;
    QString text;
    text.reserve(name.size());
    bool inSpace = false;
    for (const QChar c : name.trimmed()) {
        if (c.isSpace()) {
            if (!inSpace)
                text.append(u' ');
            inSpace = true;
            continue;
        }
        inSpace = false;
        // Tabs and line breaks count as spaces and were handled above, so only other control
        // characters become a dash.
        text.append(forbidden.contains(c) || c.category() == QChar::Other_Control ? u'-' : c);
    }
    text = leftUtf8(text, kMaxNameBytes);
    if (text.isEmpty() || text == u"." || text == u"..")
        return u"Document"_s;
    return text;
}

} // namespace yorvane::DocumentsPaths
