/*
 * Lists a folder for the application's file chooser and turns clicks and typed text into chosen
 * addresses. A change of folder, mode or filter starts refresh(), which reads in the background
 * and delivers through setEntries(); that replaces the rows and resets the selection. The ways of
 * choosing all end in finish(), which stores the result before it emits chosen(). A typed save
 * name passes through saveAs() first, which may stop at replaceAsked() until confirmReplace() is
 * called.
 */
#include "ui/file_chooser_model.h"

#include "localization/app_localized_format.h"
#include "ui/file_names.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Cleaning drops trailing slashes and ".." steps, so that two spellings of one folder compare
// equal in setFolder().
QUrl localUrl(const QString& path)
{
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

// The address with ".suffix" added when its name has none of its own.
QUrl withSuffix(const QUrl& url, const QString& suffix)
{
    // With the suffix "pdf", "notes" becomes "notes.pdf" while "notes.txt" stays as it is.
    if (suffix.isEmpty() || !QFileInfo(url.toLocalFile()).suffix().isEmpty())
        return url;
    return QUrl::fromLocalFile(url.toLocalFile() + u'.' + suffix);
}

} // namespace

FileChooserModel::FileChooserModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int FileChooserModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

const FolderEntry* FileChooserModel::entry(int row) const
{
    // The bounds check for row lookups, including -1 for no current row. The pointer leads into
    // entries_ and must not be kept past setEntries().
    return row >= 0 && row < rowCount() ? &entries_[static_cast<size_t>(row)] : nullptr;
}

QVariant FileChooserModel::data(const QModelIndex& index, int role) const
{
    const FolderEntry* at = index.isValid() ? entry(index.row()) : nullptr;
    if (!at)
        return {};
    switch (role) {
    case NameRole:
        return at->name;
    case LineNameRole:
        return FileNames::oneLine(at->name);
    case FileUrlRole:
        return QUrl::fromLocalFile(at->path);
    case IsFolderRole:
        return at->isFolder;
    case SizeTextRole:
        return at->isFolder ? QString() : AppLocalizedFormat::byteCount(at->size);
    case PickedRole:
        // Compared by address, so this must build the URL from the path just as select() does.
        return picked_.contains(QUrl::fromLocalFile(at->path));
    default:
        return {};
    }
}

QHash<int, QByteArray> FileChooserModel::roleNames() const
{
    return {{NameRole, "name"},
            {FileUrlRole, "fileUrl"},
            {IsFolderRole, "isFolder"},
            {SizeTextRole, "sizeText"},
            {PickedRole, "picked"},
            {LineNameRole, "lineName"}};
}

void FileChooserModel::setMode(int mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    Q_EMIT modeChanged();
    refresh();
}

void FileChooserModel::setFolder(const QUrl& folder)
{
    const QUrl cleaned = localUrl(folder.toLocalFile());
    // Done before the comparison, so that going to the folder already shown still takes the
    // missing-path notice away.
    setPathMissing(false);
    if (cleaned == folder_)
        return;
    folder_ = cleaned;
    Q_EMIT folderChanged();
    refresh();
}

bool FileChooserModel::hasParent() const
{
    return !path().isEmpty() && !QDir(path()).isRoot();
}

QStringList FileChooserModel::steps() const
{
    if (path().isEmpty())
        return {};
    // "/home/docs" gives "/", "home", "docs".
    return QStringList{u"/"_s} + path().split(u'/', Qt::SkipEmptyParts);
}

QStringList FileChooserModel::stepLines() const
{
    QStringList out = steps();
    for (QString& step : out)
        step = FileNames::oneLine(step);
    return out;
}

QUrl FileChooserModel::stepFolder(int step) const
{
    // Takes the same index as steps(): in "/home/docs", 0 gives "/" and 1 gives "/home". A
    // negative step counts as 0, and one past the end gives the whole path.
    const QStringList parts = path().split(u'/', Qt::SkipEmptyParts);
    return localUrl(u'/' + parts.mid(0, std::max(step, 0)).join(u'/'));
}

void FileChooserModel::goUp()
{
    // Relies on folder_ having no trailing slash, with which absolutePath() would give the same
    // folder again.
    if (hasParent())
        setFolder(localUrl(QFileInfo(path()).absolutePath()));
}

void FileChooserModel::setNameFilters(const QStringList& filters)
{
    if (filters == nameFilters_)
        return;
    nameFilters_ = filters;
    // The old index may lie past the end of the new list. It is reset before either signal, so
    // handlers see a list and index that fit.
    filterIndex_ = 0;
    Q_EMIT nameFiltersChanged();
    Q_EMIT filterIndexChanged();
    refresh();
}

void FileChooserModel::setFilterIndex(int index)
{
    if (index == filterIndex_ || index < 0 || index >= nameFilters_.size())
        return;
    filterIndex_ = index;
    Q_EMIT filterIndexChanged();
    refresh();
}

void FileChooserModel::setCurrentRow(int row)
{
    // A row outside the list means no current row.
    row = entry(row) ? row : -1;
    if (row == currentRow_)
        return;
    currentRow_ = row;
    Q_EMIT currentRowChanged();
}

QString FileChooserModel::currentFileName() const
{
    const FolderEntry* at = entry(currentRow_);
    return at && !at->isFolder ? at->name : QString();
}

bool FileChooserModel::canAccept() const
{
    // The folder shown can itself be chosen, so no row is needed.
    if (mode_ == Folder)
        return true;
    return entry(currentRow_) != nullptr || !picked_.isEmpty();
}

void FileChooserModel::refresh()
{
    if (path().isEmpty())
        return;
    // Overlapping reads may finish in any order; the ticket lets only the latest one fill the
    // list.
    const Generation::Ticket ticket = generation_.next();
    // The worker gets copies of what it needs, since it runs off the GUI thread and must not read
    // the members.
    const QString folder = path();
    const QStringList patterns = nameFilters_.isEmpty() ? QStringList() : filterPatterns(nameFilters_.value(filterIndex_));
    const bool foldersOnly = mode_ == Folder;
    // A read that is overtaken by another does not end the loading state; the latest one does, in
    // setEntries().
    if (!loading_) {
        loading_ = true;
        Q_EMIT loadingChanged();
    }
    runAsync(
        this,
        [folder, patterns, foldersOnly] {
            const QFileInfo info(folder);
            // For a folder, the execute permission is the right to enter it, needed to reach its
            // entries.
            const bool readable = info.isDir() && info.isReadable() && info.isExecutable();
            return std::make_pair(readable ? listFolder(folder, patterns, foldersOnly) : std::vector<FolderEntry>(),
                                  readable);
        },
        [this, ticket](std::pair<std::vector<FolderEntry>, bool> listed) {
            if (generation_.isCurrent(ticket))
                setEntries(std::move(listed.first), listed.second);
        },
        [this, ticket](const QString&) {
            // A failed read is shown as an unreadable folder, which also ends the loading state.
            if (generation_.isCurrent(ticket))
                setEntries({}, false);
        });
}

void FileChooserModel::setEntries(std::vector<FolderEntry> entries, bool readable)
{
    const int before = rowCount();
    beginResetModel();
    entries_ = std::move(entries);
    picked_.clear();
    endResetModel();
    // Set before loadingChanged(), which is the notify signal of readable as well.
    readable_ = readable;
    loading_ = false;
    Q_EMIT loadingChanged();
    if (before != rowCount())
        Q_EMIT countChanged();
    // Opening, the first row is ready for Return; choosing a folder, nothing is, so that Open takes the folder
    // shown; saving, nothing is, so that the proposed name stays.
    currentRow_ = (mode_ == OpenFile || mode_ == OpenFiles) && !entries_.empty() ? 0 : -1;
    // Emitted even when the number is the same, since row 0 may now be another file and
    // currentFileName and canAccept depend on it.
    Q_EMIT currentRowChanged();
}

void FileChooserModel::setPathMissing(bool missing)
{
    if (missing == pathMissing_)
        return;
    pathMissing_ = missing;
    Q_EMIT pathMissingChanged();
}

void FileChooserModel::select(int row, bool adding)
{
    const FolderEntry* at = entry(row);
    if (!at)
        return;
    if (mode_ == OpenFiles && adding) {
        // A folder cannot be opened with files: the files gathered stay as they are.
        if (!at->isFolder) {
            const QUrl url = QUrl::fromLocalFile(at->path);
            // The current file is among those chosen together.
            if (const FolderEntry* current = entry(currentRow_); picked_.isEmpty() && current && !current->isFolder)
                picked_.append(QUrl::fromLocalFile(current->path));
            // A second click takes a file out again. With a current and nothing gathered, adding b
            // gives a and b; adding b once more leaves a.
            if (!picked_.removeOne(url))
                picked_.append(url);
        }
    } else {
        picked_.clear();
    }
    // All rows are announced, as clearing or gathering can change more than the one clicked.
    Q_EMIT dataChanged(index(0), index(rowCount() - 1), {PickedRole});
    // Moved last: the gathering above needs the row that was current before this click.
    setCurrentRow(row);
}

void FileChooserModel::activate(int row)
{
    const FolderEntry* at = entry(row);
    if (!at)
        return;
    if (at->isFolder) {
        setFolder(QUrl::fromLocalFile(at->path));
        return;
    }
    if (mode_ == SaveFile) {
        // Takes the route of a typed name, so that replacing an existing file is asked about
        // first.
        saveAs(at->name);
        return;
    }
    picked_.clear();
    finish({QUrl::fromLocalFile(at->path)});
}

void FileChooserModel::accept(const QString& typedName)
{
    if (mode_ == SaveFile) {
        saveAs(typedName);
        return;
    }
    if (picked_.size() > 1) {
        finish(picked_);
        return;
    }
    const FolderEntry* at = entry(currentRow_);
    if (mode_ == Folder) {
        // Nothing selected: the folder shown is the one chosen.
        finish({at ? QUrl::fromLocalFile(at->path) : folder_});
        return;
    }
    if (!at)
        return;
    if (at->isFolder)
        setFolder(QUrl::fromLocalFile(at->path));
    else
        finish({QUrl::fromLocalFile(at->path)});
}

void FileChooserModel::saveAs(const QString& typed)
{
    // A blank name is ignored, with no notice.
    if (typed.trimmed().isEmpty())
        return;
    // A folder's name goes into it, before any suffix makes it a file's name.
    const QUrl typedUrl = resolve(typed);
    if (QFileInfo(typedUrl.toLocalFile()).isDir()) {
        setFolder(typedUrl);
        Q_EMIT typedFolderEntered();
        return;
    }
    const QUrl target = withSuffix(typedUrl, defaultSuffix_);
    const QFileInfo info(target.toLocalFile());
    // Asked again because the suffix may have turned the name into that of an existing folder.
    if (info.isDir()) {
        setFolder(target);
        Q_EMIT typedFolderEntered();
    } else if (info.exists()) {
        // Stored before the signal, since replaceName is read from it when replaceAsked() arrives.
        replaceTarget_ = target;
        Q_EMIT replaceAsked();
    } else if (!QFileInfo(info.absolutePath()).isDir()) {
        // Missing parent folders are not created; the path is reported instead.
        setPathMissing(true);
    } else {
        finish({target});
    }
}

void FileChooserModel::confirmReplace()
{
    // finish() empties the target, so confirming twice chooses only once.
    if (!replaceTarget_.isEmpty())
        finish({replaceTarget_});
}

QString FileChooserModel::replaceName() const
{
    return fileName(replaceTarget_);
}

bool FileChooserModel::takeTypedPath(const QString& typed)
{
    const QUrl target = resolve(typed);
    const QFileInfo info(target.toLocalFile());
    // Only going into a folder returns true; false covers a chosen file as well as a missing path.
    if (info.isDir()) {
        setFolder(target);
        return true;
    }
    if (mode_ == SaveFile)
        saveAs(typed);
    else if (info.exists() && mode_ != Folder)
        finish({target});
    else
        setPathMissing(true);
    return false;
}

void FileChooserModel::choose(const QList<QUrl>& urls)
{
    QList<QUrl> out = urls;
    // Saving has one target, so only the first address is kept, with the default suffix if it has
    // none.
    if (mode_ == SaveFile && !out.isEmpty())
        out = {withSuffix(out.constFirst(), defaultSuffix_)};
    finish(out);
}

void FileChooserModel::finish(QList<QUrl> urls)
{
    // The list is taken by value, so clearing the target here does not touch the address passed
    // in.
    replaceTarget_.clear();
    chosen_ = std::move(urls);
    Q_EMIT chosen();
}

QUrl FileChooserModel::resolve(const QString& typed) const
{
    QString text = typed.trimmed();
    if (text.startsWith(u"file://"_s))
        text = QUrl(text).toLocalFile();
    // Only "~" alone or before a slash is home; "~docs" is an ordinary relative name. mid(1) keeps
    // the slash, so "~/a.txt" becomes the home path plus "/a.txt".
    if (text == u"~"_s || text.startsWith(u"~/"_s))
        text = QDir::homePath() + text.mid(1);
    // From "/home/docs", "../a.txt" resolves to "/home/a.txt".
    return localUrl(QDir::isAbsolutePath(text) ? text : QDir(path()).filePath(text));
}

QString FileChooserModel::fileName(const QUrl& url) const
{
    return QFileInfo(url.toLocalFile()).fileName();
}

} // namespace yorvane
