/*
 * Drives a documents board: it loads documents and linked folders, derives the rows shown, and
 * runs upload, link, rename, delete, open and reveal. Setters and finished work change the raw
 * state and call touch(); flush() later runs derive() once and emits the signals, so derived
 * members such as all_, shown_ and counts_ lag behind the raw lists until then. Store work runs
 * asynchronously on copied values and comes back through a success or a failure handler. Reloads
 * carry a ticket so that the newest wins, and busy_ keeps two actions off the same document or
 * folder.
 */
#include "features/documents/documents_board_model.h"

#include <algorithm>

#include "core/days.h"
#include "features/documents/documents_folder_scan.h"
#include "features/documents/documents_thumbnails.h"
#include "features/documents/documents_paths.h"
#include "features/documents/documents_presentation.h"
#include "features/documents/documents_rules.h"
#include "features/kit/assign.h"
#include "features/kit/chosen_file.h"
#include "features/kit/list_read.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"
#include "platform/desktop_file_manager.h"
#include "platform/folder_bookmark.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcDocuments, "yorvane.documents")

namespace {

// What a reload reads at once: the documents, and the folder links with the files found in them.
struct FolderRead {
    QList<YLocalFolder> folders;
    QList<DocumentsLocalFileItem> files;
    // Ids of the folders the scan did not take, and below it the file count for each folder; the
    // left-out notes need both.
    QSet<QUuid> leftOut;
    QHash<QUuid, int> totals;
};

// Rows are matched by id alone, so an entry whose name or other content changed still counts as
// the same row.
bool sameEntry(const DocumentsBrowserEntry& a, const DocumentsBrowserEntry& b) { return a.id == b.id; }
bool sameFolder(const YLocalFolder& a, const YLocalFolder& b) { return a.id == b.id; }

} // namespace

// Starts without a document store. Until setStore() brings one, hasStore() is false and the
// actions that need it return early.
DocumentsBoardModel::DocumentsBoardModel(QObject* parent)
    : DocumentsBoardModel(DocumentContext::personal(), Stores{}, parent)
{
}

// Empty entries in `stores` fall back to the desktop's file manager and the default folders.
// previewer_ is built from fileManager_, so fileManager_ must stay declared before it in the
// class: members are initialised in declaration order, not in the order written here.
DocumentsBoardModel::DocumentsBoardModel(const DocumentContext& context, Stores stores, QObject* parent)
    : QObject(parent)
    , context_(context)
    , store_(std::move(stores.documents))
    , fileManager_(stores.fileManager ? std::move(stores.fileManager) : std::make_shared<DesktopFileManager>())
    , openCacheRoot_(stores.openCacheRoot.isEmpty() ? DocumentOpenCache::defaultRoot() : stores.openCacheRoot)
    , thumbnailRoot_(stores.thumbnailRoot.isEmpty() ? DocumentsThumbnails::defaultRoot() : stores.thumbnailRoot)
    , localeId_(currentLocaleId())
    , busy_([this] { touch(); })
    , previewer_(fileManager_, this)
{
}

DocumentsBoardModel::~DocumentsBoardModel() = default;

// ---- Publishing ----

void DocumentsBoardModel::touch()
{
    // Set before the publisher is told, so that a flush started from within its touch() already
    // finds the flag.
    dirty_ = true;
    publisher_.touch();
}

void DocumentsBoardModel::flush()
{
    if (dirty_) {
        // Cleared before derive() and the signal: if a slot on changed() touches the model again,
        // that mark survives for the next flush instead of being wiped.
        dirty_ = false;
        derive();
        Q_EMIT changed();
    }
    // Tested after the block above because derive() may set this flag. One flush can therefore
    // emit changed() and then selectionChanged(), with the derived state ready for both.
    if (selectionDirty_) {
        selectionDirty_ = false;
        Q_EMIT selectionChanged();
    }
}

void DocumentsBoardModel::derive()
{
    // One instant serves the filter and the counts, so both judge a document's age by the same
    // time.
    const QDateTime now = Clock::current().now();
    // The items, with everything the filters and the sort read, are made again only when what they are made
    // of changed: a list edited or replaced since no longer shares its data with the copy kept here.
    if (all_.isEmpty() || !documents_.isSharedWith(itemsFrom_.documents)
        || !localFolders().isSharedWith(itemsFrom_.folders) || !files_.isSharedWith(itemsFrom_.files)) {
        all_ = DocumentsLists::allItems(documents_, localFolders(), files_);
        // Copying costs only a reference, and holding the copies is what makes the test above
        // work: an edit in place, such as saveRename() makes, must detach from the shared data,
        // and isSharedWith() then turns false.
        itemsFrom_ = {documents_, localFolders(), files_};
    }
    QList<DocumentsBrowserItem> visible = DocumentsLists::visibleItems(all_, source_, searchText_, now);
    // Sorted before displayedItems() picks from the list, so what a view mode shows follows the
    // chosen order.
    DocumentsLists::sort(visible, sortMode_, localeId_);
    const std::optional<DocumentsBrowserItem> selected = DocumentsLists::selectedItem(all_, visible, selectedItemId_);
    shown_ = DocumentsLists::displayedItems(visible, viewMode_);
    // Counted over all items, not the visible ones, so typing a search does not change the
    // numbers.
    counts_ = DocumentsLists::counts(all_, now);
    QList<DocumentsBrowserEntry> entries;
    entries.reserve(shown_.size());
    for (const DocumentsBrowserItem& item : shown_)
        entries.append(DocumentsBrowserEntry::of(item));
    itemRows_.setItemsKeepingRows(std::move(entries), sameEntry);
    // selected_ is a copy of the item, not a pointer into all_, so it stays valid when all_ is
    // made again. An equal item raises no signal from here.
    if (!(selected == selected_)) {
        selected_ = selected;
        selectionDirty_ = true;
    }
}

QString DocumentsBoardModel::tr(const QString& english) const { return AppLocalization::localized(english, languageCode_); }

// ---- Property plumbing ----

void DocumentsBoardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    // Only the store is swapped here. The lists keep what they hold until reload() is called.
    store_ = handle.area<DocumentStore>();
    Q_EMIT storeChanged();
}

bool DocumentsBoardModel::hasStore() const
{
    if (store_)
        return true;
    // Logged because an action without a store does nothing visible; the line tells a board that
    // was never wired up from one that failed.
    qCWarning(lcDocuments) << "The documents board was asked to reach its store before it was given one";
    return false;
}

QString DocumentsBoardModel::projectIdText() const { return viewIdText(context_.projectId()); }

void DocumentsBoardModel::setProjectIdText(const QString& projectId)
{
    // Empty text means the personal context. Text that is no UUID returns below with the former
    // context kept, so a bad binding cannot turn a project board into a personal one.
    DocumentContext context = DocumentContext::personal();
    if (!projectId.isEmpty()) {
        const std::optional<QUuid> id = idFromView(projectId);
        if (!id) {
            qCWarning(lcDocuments) << "A documents board was given a project id that is not a UUID:" << projectId;
            return;
        }
        context = DocumentContext::project(*id);
    }
    // Changes the context alone; the documents of the new context arrive with the next reload().
    if (assign(context_, context))
        touch();
}

void DocumentsBoardModel::setProjectMode(const QString& mode)
{
    if (assign(projectMode_, mode))
        touch();
}

void DocumentsBoardModel::setAccountScope(const QString& scope)
{
    if (assign(accountScope_, scope))
        touch();
}

void DocumentsBoardModel::setLanguageCode(const QString& code)
{
    if (assign(languageCode_, code))
        touch();
}

void DocumentsBoardModel::setLocaleId(const QString& localeId)
{
    const Publication publication(publisher_);
    localeId_ = localeId;
    // Touches even when the id is the same, unlike most setters here, so the rows are sorted and
    // published again.
    touch();
}

QVariant DocumentsBoardModel::usageValue() const { return usage_ ? QVariant::fromValue(*usage_) : QVariant(); }

void DocumentsBoardModel::setSelectedItemId(const std::optional<QString>& id)
{
    // Compares the optionals, so "nothing selected" set twice is no change either.
    if (id == selectedItemId_)
        return;
    const Publication publication(publisher_);
    selectedItemId_ = id;
    // Set here and not left to derive(): the id can change while the derived item stays equal, for
    // example from no selection to an id that is not found, and listeners must still hear of it.
    selectionDirty_ = true;
    touch();
}

void DocumentsBoardModel::setSelectedItemIdText(const QString& id)
{
    // Empty text is how the view says that nothing is selected.
    setSelectedItemId(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

QVariant DocumentsBoardModel::selectedItemValue() const
{
    return selected_ ? QVariant::fromValue(DocumentsBrowserEntry::of(*selected_)) : QVariant();
}

void DocumentsBoardModel::setSourceSelection(const DocumentsSourceSelection& selection)
{
    if (assign(source_, selection))
        touch();
}

void DocumentsBoardModel::setSourceSelectionText(const QString& id)
{
    // Text that names no source is ignored and the current filter stays.
    if (const std::optional<DocumentsSourceSelection> selection = DocumentsSourceSelection::fromId(id))
        setSourceSelection(*selection);
}

void DocumentsBoardModel::setViewModeText(const QString& raw)
{
    const std::optional<DocumentsViewMode> mode = DocumentsViewState::viewMode(raw);
    // An unknown mode and the current mode are both no change. The next setter treats sort modes
    // the same way.
    if (!mode || *mode == viewMode_)
        return;
    const Publication publication(publisher_);
    viewMode_ = *mode;
    touch();
}

void DocumentsBoardModel::setSortModeText(const QString& raw)
{
    const std::optional<DocumentsSortMode> mode = DocumentsViewState::sortMode(raw);
    if (!mode || *mode == sortMode_)
        return;
    const Publication publication(publisher_);
    sortMode_ = *mode;
    touch();
}

void DocumentsBoardModel::setSearchText(const QString& text)
{
    if (assign(searchText_, text))
        touch();
}

void DocumentsBoardModel::setGridSize(double size)
{
    // Compares with a relative tolerance, so rounding noise in the size does not publish the board
    // again.
    if (qFuzzyCompare(size, gridSize_))
        return;
    const Publication publication(publisher_);
    gridSize_ = size;
    touch();
}

void DocumentsBoardModel::setSourceRailCollapsed(bool collapsed)
{
    if (assign(railCollapsed_, collapsed))
        touch();
}

void DocumentsBoardModel::setInspectorVisible(bool visible)
{
    if (assign(inspectorVisible_, visible))
        touch();
}

void DocumentsBoardModel::setInspectorTab(DocumentsInspectorTab tab)
{
    if (assign(inspectorTab_, tab))
        touch();
}

void DocumentsBoardModel::setInspectorTabText(const QString& raw)
{
    if (const std::optional<DocumentsInspectorTab> tab = DocumentsViewState::inspectorTab(raw))
        setInspectorTab(*tab);
}

void DocumentsBoardModel::setRenameDraft(const QString& draft)
{
    if (assign(renameDraft_, draft))
        touch();
}

void DocumentsBoardModel::setLoading(bool loading)
{
    if (loading == loading_)
        return;
    loading_ = loading;
    touch();
}

void DocumentsBoardModel::setErrorMessage(const std::optional<QString>& message, bool retryHelps)
{
    // A remembered path also counts as a difference: the same message set again without a path
    // must still clear the old one, or copyUnrevealedPath() would copy a path the message no
    // longer speaks of.
    if (message == errorMessage_ && unrevealedPath_.isEmpty() && retryHelps == errorRetryHelps_)
        return;
    errorMessage_ = message;
    // Without a message there is nothing to retry, so clearing the error also drops the flag
    // whatever was passed.
    errorRetryHelps_ = message && retryHelps;
    unrevealedPath_.clear();
    touch();
}

void DocumentsBoardModel::revealPath(const QString& path)
{
    // The callback holds a QPointer because the file manager may answer after the board is gone;
    // it then does nothing.
    fileManager_->reveal(path, [guard = QPointer<DocumentsBoardModel>(this), path] {
        if (!guard)
            return;
        const Publication publication(guard->publisher_);
        guard->setErrorMessage(guard->tr(DocumentsRules::unrevealedMessage()).arg(QFileInfo(path).fileName()));
        // Must follow setErrorMessage(), which clears this path. The extra touch() below publishes
        // the path even when that call changed nothing and returned early.
        guard->unrevealedPath_ = path;
        guard->touch();
    });
}

void DocumentsBoardModel::copyUnrevealedPath() const
{
    if (!unrevealedPath_.isEmpty())
        QGuiApplication::clipboard()->setText(unrevealedPath_);
}

// For messages that are English keys of this app and need the lookup first; messages from failed
// work go to setErrorMessage() directly.
void DocumentsBoardModel::setFixedError(const QString& english) { setErrorMessage(tr(english)); }

QString DocumentsBoardModel::libraryTitle() const { return tr(DocumentsLists::libraryTitle(isPersonal())); }
QString DocumentsBoardModel::librarySubtitle() const
{
    return tr(DocumentsLists::librarySubtitle(source_, viewMode_, searchText_));
}
int DocumentsBoardModel::galleryCloudCount() const
{
    if (viewMode_ != DocumentsViewMode::gallery)
        return 0;
    // Counts the published rows, so the number agrees with what the gallery draws and moves only
    // after a flush.
    return int(std::count_if(itemRows_.items().cbegin(), itemRows_.items().cend(),
                             [](const DocumentsBrowserEntry& entry) { return entry.source == u"cloud"; }));
}

QString DocumentsBoardModel::countLabel() const
{
    // The gallery counts images alone; the other views set the shown rows against the total, as in
    // "3 of 12".
    if (viewMode_ == DocumentsViewMode::gallery)
        return AppLocalization::localizedCount(shownCount(), u"%1 image"_s, u"%1 images"_s, languageCode_);
    return tr(u"%1 of %2"_s).arg(shownCount()).arg(totalCount());
}

QString DocumentsBoardModel::scanNotice() const
{
    if (foldersLeftOut_.isEmpty())
        return {};
    // The number of files read from the linked folders, not the number that match a search; the
    // wording for a search speaks of the files read for that reason.
    const int shown = int(files_.size());
    if (!searchText_.trimmed().isEmpty())
        return AppLocalization::localizedCount(shown, u"Results come from the %1 file Docs read of the linked folders."_s,
                                               u"Results come from the %1 files Docs read of the linked folders."_s,
                                               languageCode_);
    return AppLocalization::localizedCount(
        shown, u"%1 file of the linked folders is shown: they hold more than Docs reads in one scan (500 files)."_s,
        u"%1 files of the linked folders are shown: they hold more than Docs reads in one scan (500 files)."_s,
        languageCode_);
}

QString DocumentsBoardModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(documentsLeftOut_, languageCode_);
}

QStringList DocumentsBoardModel::foldersLeftOutIds() const
{
    QStringList ids;
    // Written as source selection ids, the form folderLeftOutNote() takes. The set has no order,
    // so neither has the list.
    for (const QUuid& id : foldersLeftOut_)
        ids.append(DocumentsSourceSelection::folder(id).id());
    return ids;
}
QUuid DocumentsBoardModel::largestFolderBesides(const QUuid& id) const
{
    QUuid largest;
    // Starting at -1 with -1 for an unknown total keeps folders without a count out, while a
    // counted folder with 0 files can still win. With A at 300 and B at 450, asking besides B
    // gives A. A tie goes to the folder listed first, and with no candidate the id is null.
    int most = -1;
    for (const YLocalFolder& folder : localFolders()) {
        const int total = folderTotals_.value(folder.id, -1);
        if (folder.id != id && total > most) {
            most = total;
            largest = folder.id;
        }
    }
    return largest;
}

namespace {

// Why a folder was left out: it is too large itself (no other named), or another folder is named.
struct LeftOutReason {
    bool leftOut = false;
    QString largerFolder;
};

LeftOutReason leftOutReason(const QString& selectionId, const QSet<QUuid>& leftOut, const QHash<QUuid, int>& totals,
                            const QList<YLocalFolder>& folders, const QUuid& largest)
{
    const std::optional<DocumentsSourceSelection> selection = DocumentsSourceSelection::fromId(selectionId);
    // Also the way out for ids that are not folders, so callers may pass any row's id.
    if (!selection || selection->kind() != DocumentsSourceSelection::Kind::folder
        || !leftOut.contains(selection->folderId()))
        return {};
    const auto other = std::find_if(folders.cbegin(), folders.cend(),
                                    [&](const YLocalFolder& folder) { return folder.id == largest; });
    // The folder's own size is tested first, because unlinking another would not help one that is
    // too large alone. With a limit of 500, a folder of 620 files names no other; a folder of 200
    // left out beside one of 450 names the larger one.
    if (totals.value(selection->folderId()) > DocumentsFolderScan::Limits{}.maxFiles || other == folders.cend())
        return {true, {}};
    return {true, DocumentsPresentation::oneLine(other->name)};
}

} // namespace

QString DocumentsBoardModel::folderLeftOutNote(const QString& selectionId) const
{
    const std::optional<DocumentsSourceSelection> selection = DocumentsSourceSelection::fromId(selectionId);
    // An id that does not parse passes a null QUuid here; leftOutReason() returns for such an id
    // before it looks at the largest folder.
    const LeftOutReason reason = leftOutReason(selectionId, foldersLeftOut_, folderTotals_, localFolders(),
                                               largestFolderBesides(selection ? selection->folderId() : QUuid()));
    if (!reason.leftOut)
        return {};
    // An empty name stands for "no other folder to blame", not for a missing value.
    if (reason.largerFolder.isEmpty())
        return tr(u"This folder holds more files than Docs reads in one scan (500)."_s);
    return tr(u"The linked folders together hold more files than Docs reads in one scan (500). Remove the link to “%1” to read this folder's files."_s)
        .arg(reason.largerFolder);
}

QString DocumentsBoardModel::folderLeftOutToolTip(const QString& selectionId, const QString& title) const
{
    const std::optional<DocumentsSourceSelection> selection = DocumentsSourceSelection::fromId(selectionId);
    const LeftOutReason reason = leftOutReason(selectionId, foldersLeftOut_, folderTotals_, localFolders(),
                                               largestFolderBesides(selection ? selection->folderId() : QUuid()));
    if (!reason.leftOut)
        return title;
    if (reason.largerFolder.isEmpty())
        return tr(u"%1\nThis folder holds more files than Docs reads in one scan (500)."_s).arg(title);
    // Both texts go into one arg() call, which replaces them in a single pass. With two calls, a
    // title that contains "%2" would have the folder's name put into it.
    return tr(u"%1\nThe linked folders together hold more files than Docs reads in one scan (500). Remove the link to “%2” to read this folder's files."_s)
        .arg(title, reason.largerFolder);
}

std::optional<QUuid> DocumentsBoardModel::emptyLeftOutFolder() const
{
    // Only a chosen folder that was left out gets the special texts. With a search typed in, the
    // usual texts for no results apply.
    if (source_.kind() != DocumentsSourceSelection::Kind::folder || !searchText_.isEmpty()
        || !foldersLeftOut_.contains(source_.folderId()))
        return std::nullopt;
    return source_.folderId();
}

QString DocumentsBoardModel::emptyTitle() const
{
    if (emptyLeftOutFolder())
        return tr(u"No files of this folder were read"_s);
    return tr(DocumentsLists::emptyText(searchText_, isLocalProject()).title);
}
QString DocumentsBoardModel::emptyMessage() const
{
    if (emptyLeftOutFolder())
        return folderLeftOutNote(source_.id());
    return tr(DocumentsLists::emptyText(searchText_, isLocalProject()).message);
}
QString DocumentsBoardModel::uploadPanelMessage() const { return tr(DocumentsRules::uploadPanelMessage(isLocalProject())); }
QString DocumentsBoardModel::linkPanelMessage() const { return tr(DocumentsRules::linkPanelMessage()); }
QString DocumentsBoardModel::renameTargetIdText() const
{
    return renameTarget_ ? DocumentsBrowserItem::documentItemId(renameTarget_->id) : QString();
}
QString DocumentsBoardModel::pendingDeleteIdText() const
{
    return pendingDelete_ ? DocumentsBrowserItem::documentItemId(pendingDelete_->id) : QString();
}

// ---- State ----

QList<DocumentsBrowserItem> DocumentsBoardModel::boardItems() const
{
    // Made fresh from the raw lists and not taken from all_, which holds the state of the last
    // flush. reload() depends on this when it picks a selection right after replacing the lists.
    return DocumentsLists::boardItems(documents_, localFolders(), files_, localeId_);
}

std::optional<DocumentsBrowserItem> DocumentsBoardModel::itemWithId(const QString& itemId) const
{
    // Searches all items, not just those shown, so an item hidden by a filter can still be acted
    // on. An item added since the last flush is not found yet.
    for (const DocumentsBrowserItem& item : all_) {
        if (item.id() == itemId)
            return item;
    }
    return std::nullopt;
}

// Built for each call, so it follows the account scope set at that moment.
DocumentOpenCache DocumentsBoardModel::openCache() const { return DocumentOpenCache(openCacheRoot_, accountScope_); }

QString DocumentsBoardModel::thumbnailFolder() const
{
    // The open cache names the account's folder by a hash of its scope; thumbnails follow the same rule.
    return DocumentOpenCache(thumbnailRoot_, accountScope_).accountFolder();
}

// ---- Loading ----

void DocumentsBoardModel::reload()
{
    if (!hasStore())
        return;
    const Publication publication(publisher_);
    // Taking a ticket makes the tickets of earlier reloads stale, so a slow old answer cannot
    // overwrite a newer one, for example after the context changed.
    const Generation::Ticket ticket = loadGeneration_.next();
    setLoading(true);
    // Copied because the work below runs off the GUI thread and must not read the model's members.
    const DocumentContext context = context_;
    const QString localeId = localeId_;
    auto readDocuments = [store = store_, context] { return readList([&] { return store->listDocuments(context); }); };
    // The scan follows the folder read in the same work, off the GUI thread.
    auto readFolders = [store = store_, context, localeId] {
        FolderRead read;
        read.folders = store->listLocalFolders(context);
        read.files = DocumentsFolderScan::scan(read.folders, localeId, {}, &read.leftOut, &read.totals);
        return read;
    };
    // Documents and folders are read side by side and published together. A failure of either goes
    // to the second handler, which leaves the lists as they were.
    runAll(
        this, std::make_tuple(std::move(readDocuments), std::move(readFolders)),
        once([this, ticket](ListRead<YDocumentList> list, FolderRead folders) {
            // A reload that a newer one overtook publishes nothing.
            if (!loadGeneration_.isCurrent(ticket))
                return;
            documents_ = std::move(list.value.documents);
            documentsLeftOut_ = list.leftOut;
            usage_ = list.value.usage;
            folderRows_.setItemsKeepingRows(std::move(folders.folders), sameFolder);
            files_ = std::move(folders.files);
            foldersLeftOut_ = std::move(folders.leftOut);
            folderTotals_ = std::move(folders.totals);
            // Must come after the lists are assigned, as boardItems() reads them. The current
            // selection is passed in so that defaultSelection() can take it into account.
            setSelectedItemId(DocumentsLists::defaultSelection(boardItems(), selectedItemId_));
            setErrorMessage(std::nullopt);
            setLoading(false);
            touch();
        }),
        once([this, ticket](const QString& message) {
            // A stale failure must not clear the loading flag either: the newer reload is still
            // running and will clear it.
            if (!loadGeneration_.isCurrent(ticket))
                return;
            // The flag marks a failure that trying again can help; the other actions here report
            // theirs without it.
            setErrorMessage(message, true);
            setLoading(false);
        }));
}

void DocumentsBoardModel::configureInitialLayout()
{
    // Runs once for the life of the board, so a rail the person opened again is not closed by a
    // later call.
    if (didConfigureInitialLayout_)
        return;
    didConfigureInitialLayout_ = true;
    if (context_.isProject())
        setSourceRailCollapsed(true);
}

// ---- Selection and browsing ----

void DocumentsBoardModel::select(const QString& itemId)
{
    const std::optional<DocumentsBrowserItem> item = itemWithId(itemId);
    if (!item)
        return;
    const Publication publication(publisher_);
    setSelectedItemId(itemId);
    // Items on this computer open on the preview, others on their details.
    setInspectorTab(item->source() == DocumentsItemSource::local ? DocumentsInspectorTab::preview
                                                                  : DocumentsInspectorTab::details);
}

void DocumentsBoardModel::browse(const QString& folderId)
{
    const std::optional<QUuid> id = idFromView(folderId);
    if (!id)
        return;
    const Publication publication(publisher_);
    // The folder becomes both the selection and the filter: the inspector shows it while the list
    // narrows to its files.
    setSelectedItemId(DocumentsBrowserItem::folderItemId(*id));
    setSourceSelection(DocumentsSourceSelection::folder(*id));
    setInspectorTab(DocumentsInspectorTab::preview);
}

// ---- Upload and folder links ----

void DocumentsBoardModel::upload(const QUrl& file)
{
    const QString path = chosenFilePath(file);
    // The path is tested first, so an empty choice returns without the warning hasStore() logs.
    if (path.isEmpty() || !hasStore())
        return;
    const DocumentContext context = context_;
    runAsync(
        this,
        [store = store_, context, path] {
            // Read here, off the GUI thread: a large file or a slow disk never holds the window up.
            const DocumentsRules::ChosenFile chosen = DocumentsRules::readChosenFile(path);
            return store->uploadDocument(QUuid::createUuid(), context, chosen.name, chosen.mimeType, chosen.data);
        },
        once([this](YDocument document) {
            // Shown at once, before the reload answers. The reload then replaces the list with the
            // store's and brings the new usage; if it fails, the uploaded document still stands in
            // the list.
            documents_.prepend(std::move(document));
            touch();
            reload();
        }),
        once([this](const QString& message) { setErrorMessage(DocumentsRules::documentActionMessage(message, languageCode_)); }));
}

void DocumentsBoardModel::linkFolder(const QUrl& folder)
{
    const QString path = chosenFilePath(folder);
    if (path.isEmpty() || !hasStore())
        return;
    const DocumentContext context = context_;
    // A snapshot for the worker. The new folder is scanned together with the linked ones because
    // they share one limit on files, so adding it can change which folders are left out.
    const QList<YLocalFolder> linked = localFolders();
    const QString localeId = localeId_;
    runAsync(
        this,
        [store = store_, context, path, linked, localeId] {
            FolderRead read;
            read.folders = linked;
            // Placed first, which is what lets the handler below take the new link with front().
            read.folders.prepend(store->linkLocalFolder(QUuid::createUuid(), context, QUrl::fromLocalFile(path)));
            read.files = DocumentsFolderScan::scan(read.folders, localeId, {}, &read.leftOut, &read.totals);
            return read;
        },
        once([this](FolderRead read) {
            // Starts from the folders linked now, not from the snapshot, so one unlinked while the
            // scan ran does not come back as a row.
            QList<YLocalFolder> folders = localFolders();
            folders.prepend(read.folders.front());
            folderRows_.setItemsKeepingRows(std::move(folders), sameFolder);
            files_ = std::move(read.files);
            foldersLeftOut_ = std::move(read.leftOut);
            folderTotals_ = std::move(read.totals);
            setErrorMessage(std::nullopt);
            touch();
        }),
        once([this](const QString& message) { setErrorMessage(message); }));
}

// ---- Rename ----

void DocumentsBoardModel::beginRename(const QString& itemId)
{
    const std::optional<DocumentsBrowserItem> item = itemWithId(itemId);
    // Only documents can be renamed; folder links and the files in them are passed over.
    if (!item || !item->document())
        return;
    const Publication publication(publisher_);
    // A copy, so a reload that replaces the lists while the name is being typed does not pull the
    // target away.
    renameTarget_ = *item->document();
    renameDraft_ = renameTarget_->name;
    touch();
}

void DocumentsBoardModel::cancelRename()
{
    if (!renameTarget_)
        return;
    const Publication publication(publisher_);
    renameTarget_.reset();
    touch();
}

void DocumentsBoardModel::saveRename()
{
    if (!renameTarget_ || !hasStore())
        return;
    const Publication publication(publisher_);
    // Both copies are taken before the reset below destroys the target. The dialog closes at once
    // and does not wait for the store.
    const YDocument document = *renameTarget_;
    const QString name = renameDraft_;
    renameTarget_.reset();
    touch();
    // A refused mark means an action on this document is still running, so a rename and a delete
    // of the same document do not overlap.
    if (!busy_.mark(document.id))
        return;
    runAsync(
        this, [store = store_, id = document.id, name] { return store->renameDocument(id, name); },
        once([this, id = document.id](YDocument renamed) {
            // Each handler gives the mark back first; a path without this would leave the document
            // refusing later renames and deletes.
            busy_.mark(id, false);
            // Looked up by id because the list may have been replaced meanwhile. If the document
            // is no longer in it, nothing is changed, and no reload is needed for a new name.
            for (YDocument& existing : documents_) {
                if (existing.id == renamed.id) {
                    existing = renamed;
                    break;
                }
            }
            setErrorMessage(std::nullopt);
            touch();
        }),
        once([this, id = document.id](const QString& message) {
            busy_.mark(id, false);
            setErrorMessage(DocumentsRules::documentActionMessage(message, languageCode_));
        }));
}

// ---- Delete and unlink ----

void DocumentsBoardModel::requestDelete(const QString& itemId)
{
    const std::optional<DocumentsBrowserItem> item = itemWithId(itemId);
    if (!item)
        return;
    const Publication publication(publisher_);
    // Three kinds, three answers: a document waits for confirmDelete(), a folder link is removed
    // at once, and a file inside a linked folder is refused with a message.
    if (const YDocument* document = item->document()) {
        pendingDelete_ = *document;
        touch();
    } else if (const YLocalFolder* folder = item->folder()) {
        unlinkFolder(*folder);
    } else {
        setFixedError(DocumentsRules::folderFilesAreManagedMessage());
    }
}

void DocumentsBoardModel::cancelDelete()
{
    if (!pendingDelete_)
        return;
    const Publication publication(publisher_);
    pendingDelete_.reset();
    touch();
}

void DocumentsBoardModel::confirmDelete()
{
    if (!pendingDelete_)
        return;
    const Publication publication(publisher_);
    // Copied before the reset, which would destroy the value a reference points to.
    const YDocument document = *pendingDelete_;
    pendingDelete_.reset();
    touch();
    deleteDocument(document);
}

void DocumentsBoardModel::deleteDocument(const YDocument& document)
{
    // The store is tested before the mark: a mark set without work to follow would have no handler
    // to release it.
    if (!hasStore() || !busy_.mark(document.id))
        return;
    runAsync(
        this, [store = store_, id = document.id] { store->deleteDocument(id); },
        once([this, id = document.id] {
            busy_.mark(id, false);
            // Removed here so the row goes without waiting; the reload after it brings the usage
            // and the rest up to date.
            documents_.removeIf([&](const YDocument& d) { return d.id == id; });
            touch();
            reload();
        }),
        once([this, id = document.id](const QString& message) {
            busy_.mark(id, false);
            setErrorMessage(message);
        }));
}

void DocumentsBoardModel::unlinkFolder(const YLocalFolder& folder)
{
    // Folders use the same busy marks as documents, under their own ids.
    if (!hasStore() || !busy_.mark(folder.id))
        return;
    runAsync(
        this, [store = store_, id = folder.id] { store->deleteLocalFolder(id); },
        once([this, id = folder.id] {
            busy_.mark(id, false);
            QList<YLocalFolder> folders = localFolders();
            folders.removeIf([&](const YLocalFolder& f) { return f.id == id; });
            folderRows_.setItemsKeepingRows(std::move(folders), sameFolder);
            // The folder's files, its left-out mark and its total go with it. A stale mark would
            // keep scanNotice() showing, and a stale total would describe a folder that is no
            // longer linked.
            files_.removeIf([&](const DocumentsLocalFileItem& f) { return f.folderId == id; });
            foldersLeftOut_.remove(id);
            folderTotals_.remove(id);
            // A filter on the removed folder would leave the list empty with no row to explain it,
            // so the default source is chosen again.
            if (source_ == DocumentsSourceSelection::folder(id))
                setSourceSelection(DocumentsSourceSelection());
            touch();
            // The room the unlinked folder took goes to the folders left out: they are read again.
            if (!foldersLeftOut_.isEmpty())
                reload();
        }),
        once([this, id = folder.id](const QString& message) {
            busy_.mark(id, false);
            setErrorMessage(message);
        }));
}

// ---- Preview and reveal ----

void DocumentsBoardModel::withDocumentFile(const YDocument& document,
                                           std::function<void(const QString&, DocumentsPreviewer::Origin)> done)
{
    if (!hasStore())
        return;
    // The path together with where the file came from, which the previewer needs and reveal()
    // ignores.
    struct Located {
        QString path;
        DocumentsPreviewer::Origin origin;
    };
    // The cache object is captured by value before the work starts, so a download that ends after
    // an account change still lands in the folder of the account that asked.
    runAsync(
        this,
        [store = store_, cache = openCache(), document]() -> Located {
            // An existing local copy is used without a download. isFile() also turns away a
            // recorded path that is gone or is now a folder, and the download takes over.
            if (document.localFilePath && QFileInfo(*document.localFilePath).isFile())
                return {*document.localFilePath, DocumentsPreviewer::Origin::storedCopy};
            const QByteArray data = store->downloadDocument(document.id);
            return {cache.write(document, data), DocumentsPreviewer::Origin::downloaded};
        },
        once([this, done = std::move(done)](Located located) {
            // Cleared before `done` runs, because `done` may itself report an error, as
            // revealPath() can, and that one must stay.
            setErrorMessage(std::nullopt);
            done(located.path, located.origin);
        }),
        once([this](const QString& message) { setErrorMessage(DocumentsRules::documentActionMessage(message, languageCode_)); }));
}

void DocumentsBoardModel::open(const QString& itemId)
{
    const std::optional<DocumentsBrowserItem> item = itemWithId(itemId);
    if (!item)
        return;
    const Publication publication(publisher_);
    if (const YDocument* document = item->document()) {
        // The name is copied into the callback: `item` is local and gone by the time the file is
        // ready.
        withDocumentFile(*document, [this, name = document->name](const QString& path, DocumentsPreviewer::Origin origin) {
            previewer_.show(path, name, origin);
        });
    } else if (const YLocalFolder* folder = item->folder()) {
        // Folders open inside the board, through the same path as choosing them to browse.
        browse(viewIdText(folder->id));
    } else {
        // Relies on an item being a document, a folder or a local file: the first two are ruled
        // out, so localFile() is dereferenced without a test.
        const DocumentsLocalFileItem& file = *item->localFile();
        // The folder is resolved at each opening, since it may have moved or gone since the scan.
        // A folder that does not resolve and a file that containedFile() does not accept end in
        // the same message.
        const std::optional<QString> root = FolderBookmark::resolve(file.folderBookmarkData);
        const std::optional<QString> path = root ? DocumentsPaths::containedFile(*root, file.path) : std::nullopt;
        if (!path) {
            setFixedError(DocumentsRules::fileAccessMessage());
            return;
        }
        // The folder's bookmark goes along with the path, which only this kind of file has.
        previewer_.show(*path, file.name, DocumentsPreviewer::Origin::folderFile, file.folderBookmarkData);
    }
}

void DocumentsBoardModel::reveal(const QString& itemId)
{
    const std::optional<DocumentsBrowserItem> item = itemWithId(itemId);
    if (!item)
        return;
    const Publication publication(publisher_);
    if (const YDocument* document = item->document()) {
        // May download first, so the file manager can open some time after the click; the origin
        // makes no difference for showing a file's place.
        withDocumentFile(*document, [this](const QString& path, DocumentsPreviewer::Origin) {
            revealPath(path);
        });
    } else if (const YLocalFolder* folder = item->folder()) {
        const std::optional<QString> root = FolderBookmark::resolve(folder->bookmarkData);
        // Unlike in open(), the folder itself must exist here, so a link that no longer resolves
        // has its own message.
        if (!root) {
            setFixedError(DocumentsRules::folderAccessMessage());
            return;
        }
        revealPath(*root);
    } else {
        const DocumentsLocalFileItem& file = *item->localFile();
        const std::optional<QString> root = FolderBookmark::resolve(file.folderBookmarkData);
        // The same containment test as in open(), so a path that leads out of the linked folder is
        // not shown in the file manager either.
        const std::optional<QString> path = root ? DocumentsPaths::containedFile(*root, file.path) : std::nullopt;
        if (!path) {
            setFixedError(DocumentsRules::fileAccessMessage());
            return;
        }
        revealPath(*path);
    }
}

} // namespace yorvane
