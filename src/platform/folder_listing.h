#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace yorvane {

// One entry of a folder as the application's own file chooser lists it.
struct FolderEntry {
    QString name;
    QString path;
    bool isFolder = false;
    // Bytes, 64-bit: a file of several gigabytes has its true size. -1 for a folder.
    qint64 size = -1;
    QDateTime modified;
};

// The name patterns of a chooser's filter line such as "PNG images (*.png)" or "CSV files (*.csv *.txt)": the
// words in its last parentheses, or the whole line when it has none. "*" for an empty line.
QStringList filterPatterns(const QString& filterLine);

// The entries of a folder: folders first, then files matching one of `patterns` (any file when empty, none when
// `foldersOnly`); each group by name, letter case aside. Hidden entries (a leading dot) are left out, as a
// desktop chooser does by default. An unreadable or missing folder gives nothing. Blocks on the file system:
// call it off the GUI thread.
std::vector<FolderEntry> listFolder(const QString& path, const QStringList& patterns, bool foldersOnly);

} // namespace yorvane
