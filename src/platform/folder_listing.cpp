/*
 * Turns a chooser's filter line into glob patterns and lists a folder by them. The words from
 * filterPatterns() can be passed to listFolder(), which reads the directory, sorts folders and
 * files separately and returns them as one list.
 */
#include "platform/folder_listing.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

QStringList filterPatterns(const QString& filterLine)
{
    // The parentheses must end the line, apart from spaces: "Photos (raw) (*.nef)" gives "*.nef".
    static const QRegularExpression lastParentheses(u"\\(([^()]*)\\)\\s*$"_s);
    const QRegularExpressionMatch match = lastParentheses.match(filterLine);
    const QString words = match.hasMatch() ? match.captured(1) : filterLine;
    QStringList patterns = words.split(u' ', Qt::SkipEmptyParts);
    // This also covers empty parentheses, as in "Any ()".
    if (patterns.isEmpty())
        patterns.append(u"*"_s);
    return patterns;
}

std::vector<FolderEntry> listFolder(const QString& path, const QStringList& patterns, bool foldersOnly)
{
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
    const QDir dir(path);
    // A link to a folder is gone into as the folder; a dangling link shows nothing to choose.
    const QFileInfoList infos = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    QList<QRegularExpression> matchers;
    for (const QString& pattern : patterns) {
        // The converted expression is anchored to the whole name: "*.csv" takes "DATA.CSV" but not
        // "data.csv.bak".
        matchers.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                           QRegularExpression::CaseInsensitiveOption));
    }
    for (const QFileInfo& info : infos) {
        if (info.fileName().startsWith(u'.'))
            continue;
        FolderEntry entry{info.fileName(), info.absoluteFilePath(), info.isDir(), -1, info.lastModified()};
        // Folders skip the patterns, so that the person can still go into them while a filter is
        // set.
        if (entry.isFolder) {
            folders.push_back(std::move(entry));
            continue;
        }
        if (foldersOnly || !info.exists())
            continue;
        const bool matches = matchers.isEmpty() || std::any_of(matchers.cbegin(), matchers.cend(), [&](const auto& m) {
                                 return m.match(info.fileName()).hasMatch();
                             });
        if (!matches)
            continue;
        // Set only for files that are kept; folders leave the loop earlier with -1.
        entry.size = info.size();
        files.push_back(std::move(entry));
    }
    // "Readme" and "readme" are equal without letter case, so the exact comparison decides.
    // Without it their order could vary, as std::sort does not keep equal entries in place.
    const auto byName = [](const FolderEntry& a, const FolderEntry& b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    return folders;
}

} // namespace yorvane
