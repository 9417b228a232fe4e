#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/documents/document_open_cache.h"
#include "features/documents/documents_browser_entry.h"
#include "features/documents/documents_browser_item.h"
#include "features/documents/documents_lists.h"
#include "features/documents/documents_previewer.h"
#include "features/documents/documents_view_state.h"
#include "features/kit/busy_ids.h"
#include "features/kit/publisher.h"
#include "model/documents/y_document.h"
#include "model/documents/y_document_usage.h"
#include "model/documents/y_local_folder.h"
#include "model/finance/scope_context.h"
#include "platform/file_manager.h"
#include "store/data_store_handle.h"
#include "store/document_store.h"

#include <QAbstractListModel>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcDocuments)

// The documents board of one context (the personal space or one project): the documents with their cloud
// usage, the linked folders and the files found in them, the library's source, search, sort, layout and
// selection, and every action on them (upload, link, rename, delete after a confirmation, unlink, browse,
// preview, show in the file manager).
//
// Store calls and the folder scan run off the GUI thread; a reload reads documents and folders at once, and
// a newer reload supersedes an older one. Actions never throw to the views: a failure ends in errorMessage,
// which the next successful reload, link, rename, preview or reveal clears. Each operation publishes once
// (changed()); the selection has its own signal.
//
// Views create it with the store handle, the project id (empty for the personal space) and the project's
// storage mode; tests build it with Stores.
class DocumentsBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // Set once, when the view makes the model: a project id, or empty for the personal space.
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY changed)
    // "local", "cloud", or empty for the personal space.
    Q_PROPERTY(QString projectMode READ projectMode WRITE setProjectMode NOTIFY changed)
    // The signed-in account's scope: names its folder of the open cache.
    Q_PROPERTY(QString accountScope READ accountScope WRITE setAccountScope NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)

    Q_PROPERTY(bool isPersonal READ isPersonal NOTIFY changed)
    Q_PROPERTY(bool isLocalProject READ isLocalProject NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // Nothing loaded yet: no documents, folder links or folder files.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    // Whether reading again can mend the error shown: a failed load, not a file refused before it was read.
    Q_PROPERTY(bool errorRetryHelps READ errorRetryHelps NOTIFY changed)
    // The file or folder that no file manager showed, while errorMessage tells so; empty otherwise.
    Q_PROPERTY(QString unrevealedPath READ unrevealedPath NOTIFY changed)
    // YDocumentUsage, or undefined when the last list carried none.
    Q_PROPERTY(QVariant usage READ usageValue NOTIFY changed)

    // DocumentsBrowserEntry rows the library shows: source and search applied, sorted, images only in gallery.
    Q_PROPERTY(QAbstractListModel* items READ itemRows CONSTANT)
    // YLocalFolder rows of the linked folders.
    Q_PROPERTY(QAbstractListModel* folders READ folderRows CONSTANT)
    // The stored selection (an item id, empty for none) and the item shown as selected: the stored one while
    // it is listed, else the first item shown.
    Q_PROPERTY(QString selectedItemId READ selectedItemIdText WRITE setSelectedItemIdText NOTIFY selectionChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItemValue NOTIFY selectionChanged)

    // View state, as raw texts.
    Q_PROPERTY(QString sourceSelection READ sourceSelectionText WRITE setSourceSelectionText NOTIFY changed)
    Q_PROPERTY(QString viewMode READ viewModeText WRITE setViewModeText NOTIFY changed)
    Q_PROPERTY(QString sortMode READ sortModeText WRITE setSortModeText NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(double gridSize READ gridSize WRITE setGridSize NOTIFY changed)
    Q_PROPERTY(bool isSourceRailCollapsed READ isSourceRailCollapsed WRITE setSourceRailCollapsed NOTIFY changed)
    Q_PROPERTY(bool isInspectorVisible READ isInspectorVisible WRITE setInspectorVisible NOTIFY changed)
    Q_PROPERTY(QString inspectorTab READ inspectorTabText WRITE setInspectorTabText NOTIFY changed)

    // Counts over every item, whatever the source and search.
    Q_PROPERTY(int cloudCount READ cloudCount NOTIFY changed)
    Q_PROPERTY(int localCount READ localCount NOTIFY changed)
    Q_PROPERTY(int folderCount READ folderCount NOTIFY changed)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changed)
    Q_PROPERTY(int imageCount READ imageCount NOTIFY changed)
    Q_PROPERTY(int documentCount READ documentCount NOTIFY changed)
    Q_PROPERTY(int recentCount READ recentCount NOTIFY changed)
    Q_PROPERTY(int recentCloudCount READ recentCloudCount NOTIFY changed)
    Q_PROPERTY(int recentLocalCount READ recentLocalCount NOTIFY changed)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY changed)
    // In gallery mode: how many of the shown items (the first ones) are cloud pictures.
    Q_PROPERTY(int galleryCloudCount READ galleryCloudCount NOTIFY changed)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY changed)

    // Texts, already looked up for languageCode.
    Q_PROPERTY(QString libraryTitle READ libraryTitle NOTIFY changed)
    Q_PROPERTY(QString librarySubtitle READ librarySubtitle NOTIFY changed)
    Q_PROPERTY(QString countLabel READ countLabel NOTIFY changed)
    // Said where a linked folder holds more files than one scan reads: how many are shown, and that a search
    // looks only among them. Empty when every folder was read whole.
    Q_PROPERTY(QString scanNotice READ scanNotice NOTIFY changed)
    // Said where the last list of documents left out records it could not read: how many. Empty otherwise.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY changed)
    // The source ids (as the rail's rows name them) of the linked folders the last scan did not read whole.
    Q_PROPERTY(QStringList foldersLeftOut READ foldersLeftOutIds NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    Q_PROPERTY(QString uploadPanelMessage READ uploadPanelMessage NOTIFY changed)
    Q_PROPERTY(QString linkPanelMessage READ linkPanelMessage NOTIFY changed)

    // The rename dialog is open while renameTargetId is set.
    Q_PROPERTY(QString renameTargetId READ renameTargetIdText NOTIFY changed)
    Q_PROPERTY(QString renameDraft READ renameDraft WRITE setRenameDraft NOTIFY changed)
    // The document waiting for the person to confirm its deletion (item id and name); empty when none.
    Q_PROPERTY(QString pendingDeleteId READ pendingDeleteIdText NOTIFY changed)
    Q_PROPERTY(QString pendingDeleteName READ pendingDeleteName NOTIFY changed)

    Q_PROPERTY(yorvane::DocumentsPreviewer* previewer READ previewer CONSTANT)

public:
    struct Stores {
        std::shared_ptr<DocumentStore> documents;
        std::shared_ptr<FileManager> fileManager;
        // The open cache's root; DocumentOpenCache::defaultRoot() when empty.
        QString openCacheRoot;
        // The thumbnail cache's root; DocumentsThumbnails::defaultRoot() when empty.
        QString thumbnailRoot;
    };

    explicit DocumentsBoardModel(QObject* parent = nullptr);
    DocumentsBoardModel(const DocumentContext& context, Stores stores, QObject* parent = nullptr);
    ~DocumentsBoardModel() override;

    // ---- State ----

    const DocumentContext& context() const { return context_; }
    const QList<YDocument>& documents() const { return documents_; }
    const std::optional<YDocumentUsage>& usage() const { return usage_; }
    const QList<YLocalFolder>& localFolders() const { return folderRows_.items(); }
    const QList<DocumentsLocalFileItem>& localFolderFiles() const { return files_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    bool isLoading() const { return loading_; }
    bool isEmpty() const { return documents_.isEmpty() && localFolders().isEmpty() && files_.isEmpty(); }
    bool isPersonal() const { return context_.isPersonal(); }
    bool isLocalProject() const { return projectMode_ == u"local"; }

    // The board's own list (board order) and the library's (source, search and sort applied).
    QList<DocumentsBrowserItem> boardItems() const;
    const QList<DocumentsBrowserItem>& shownItems() const { return shown_; }
    const DocumentsLists::Counts& counts() const { return counts_; }
    const std::optional<QString>& selectedItemId() const { return selectedItemId_; }
    void setSelectedItemId(const std::optional<QString>& id);
    std::optional<DocumentsBrowserItem> selectedItem() const { return selected_; }
    const DocumentsSourceSelection& sourceSelection() const { return source_; }
    void setSourceSelection(const DocumentsSourceSelection& selection);
    DocumentsViewMode viewModeValue() const { return viewMode_; }
    DocumentsSortMode sortModeValue() const { return sortMode_; }
    DocumentsInspectorTab inspectorTabValue() const { return inspectorTab_; }
    const std::optional<YDocument>& renameTarget() const { return renameTarget_; }
    const std::optional<YDocument>& pendingDelete() const { return pendingDelete_; }
    void setLocaleId(const QString& localeId);
    // Any item of the board by its id, whatever the source and search.
    std::optional<DocumentsBrowserItem> itemWithId(const QString& itemId) const;
    // The store the board reads; null until it has one.
    const std::shared_ptr<DocumentStore>& documentStore() const { return store_; }
    // The thumbnails of the current account: <thumbnail root>/<hash of the account scope>.
    QString thumbnailFolder() const;

    // ---- Actions ----

    Q_INVOKABLE void reload();
    // Once, when the board first shows: a project's board starts with the source rail collapsed.
    Q_INVOKABLE void configureInitialLayout();
    // The person picked an item: it is selected, and the inspector shows a local item's preview, a cloud
    // document's details.
    Q_INVOKABLE void select(const QString& itemId);
    // A file the person chose in the file dialog.
    Q_INVOKABLE void upload(const QUrl& file);
    // A folder the person chose in the folder dialog.
    Q_INVOKABLE void linkFolder(const QUrl& folder);
    // Why a linked folder (by its rail source id) was not read whole: it alone holds more files than one scan
    // reads, or the linked folders together do and unlinking the largest other one reads it. Empty for a folder
    // read whole. The tooltip form puts `title` on the first line.
    Q_INVOKABLE QString folderLeftOutNote(const QString& selectionId) const;
    Q_INVOKABLE QString folderLeftOutToolTip(const QString& selectionId, const QString& title) const;
    Q_INVOKABLE void beginRename(const QString& itemId);
    Q_INVOKABLE void saveRename();
    Q_INVOKABLE void cancelRename();
    // A document waits for confirmDelete(); a folder link is removed at once; a folder file is refused.
    Q_INVOKABLE void requestDelete(const QString& itemId);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    // Shows one linked folder's files (by folder id).
    Q_INVOKABLE void browse(const QString& folderId);
    Q_INVOKABLE void open(const QString& itemId);
    Q_INVOKABLE void reveal(const QString& itemId);
    // Puts unrevealedPath on the clipboard.
    Q_INVOKABLE void copyUnrevealedPath() const;

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& projectId);
    QString projectMode() const { return projectMode_; }
    void setProjectMode(const QString& mode);
    QString accountScope() const { return accountScope_; }
    void setAccountScope(const QString& scope);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    bool errorRetryHelps() const { return errorRetryHelps_; }
    QString unrevealedPath() const { return unrevealedPath_; }
    QVariant usageValue() const;
    QAbstractListModel* itemRows() { return &itemRows_; }
    QAbstractListModel* folderRows() { return &folderRows_; }
    QString selectedItemIdText() const { return selectedItemId_.value_or(QString()); }
    void setSelectedItemIdText(const QString& id);
    QVariant selectedItemValue() const;
    QString sourceSelectionText() const { return source_.id(); }
    void setSourceSelectionText(const QString& id);
    QString viewModeText() const { return DocumentsViewState::rawValue(viewMode_); }
    void setViewModeText(const QString& raw);
    QString sortModeText() const { return DocumentsViewState::rawValue(sortMode_); }
    void setSortModeText(const QString& raw);
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    double gridSize() const { return gridSize_; }
    void setGridSize(double size);
    bool isSourceRailCollapsed() const { return railCollapsed_; }
    void setSourceRailCollapsed(bool collapsed);
    bool isInspectorVisible() const { return inspectorVisible_; }
    void setInspectorVisible(bool visible);
    QString inspectorTabText() const { return DocumentsViewState::rawValue(inspectorTab_); }
    void setInspectorTabText(const QString& raw);
    int cloudCount() const { return counts_.cloud; }
    int localCount() const { return counts_.local; }
    int folderCount() const { return counts_.folders; }
    int fileCount() const { return counts_.files; }
    int imageCount() const { return counts_.images; }
    int documentCount() const { return counts_.documents; }
    int recentCount() const { return counts_.recent; }
    int recentCloudCount() const { return counts_.recentCloud; }
    int recentLocalCount() const { return counts_.recentLocal; }
    int shownCount() const { return int(itemRows_.items().size()); }
    int galleryCloudCount() const;
    // The shown item at `row` (a DocumentsBrowserEntry), for views that place items themselves.
    Q_INVOKABLE QVariant shownItem(int row) const { return itemRows_.get(row); }
    int totalCount() const { return int(all_.size()); }
    QString libraryTitle() const;
    QString librarySubtitle() const;
    QString scanNotice() const;
    QString recordsLeftOutNotice() const;
    QStringList foldersLeftOutIds() const;
    const QSet<QUuid>& foldersLeftOut() const { return foldersLeftOut_; }
    QString countLabel() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    // The folder of the selected source when it was left out with none of its files read.
    std::optional<QUuid> emptyLeftOutFolder() const;
    // The largest linked folder other than `id` by the scan's totals; null when there is none.
    QUuid largestFolderBesides(const QUuid& id) const;
    QString uploadPanelMessage() const;
    QString linkPanelMessage() const;
    QString renameTargetIdText() const;
    QString renameDraft() const { return renameDraft_; }
    void setRenameDraft(const QString& draft);
    QString pendingDeleteIdText() const;
    QString pendingDeleteName() const { return pendingDelete_ ? pendingDelete_->name : QString(); }
    DocumentsPreviewer* previewer() { return &previewer_; }

Q_SIGNALS:
    // Anything the board shows may have changed; once per operation.
    void changed();
    void selectionChanged();
    void storeChanged();

private:
    using Publication = Publisher::Scope;
    // Marks the board changed; derived lists are made again when the outermost publication ends.
    void touch();
    void flush();
    void derive();
    template <class F> auto once(F f) { return publisher_.once(std::move(f)); }

    void setLoading(bool loading);
    void setErrorMessage(const std::optional<QString>& message, bool retryHelps = false);
    // A fixed sentence, looked up for the board's language.
    void setFixedError(const QString& english);
    // Asks the file manager to show `path`; when nothing showed it, the error line says so and offers its path.
    void revealPath(const QString& path);
    void setInspectorTab(DocumentsInspectorTab tab);
    DocumentOpenCache openCache() const;
    // The document as a file: its stored copy when that is still there, else downloaded into the open cache.
    void withDocumentFile(const YDocument& document,
                          std::function<void(const QString& path, DocumentsPreviewer::Origin origin)> done);
    void deleteDocument(const YDocument& document);
    void unlinkFolder(const YLocalFolder& folder);
    bool hasStore() const;
    QString tr(const QString& english) const;

    DocumentContext context_ = DocumentContext::personal();
    DataStoreHandle handle_;
    std::shared_ptr<DocumentStore> store_;
    std::shared_ptr<FileManager> fileManager_;
    QString openCacheRoot_;
    QString thumbnailRoot_;
    QString projectMode_;
    QString accountScope_;
    QString languageCode_ = QStringLiteral("en");
    QString localeId_;

    QList<YDocument> documents_;
    // Records the last list of documents could not read and left out.
    qsizetype documentsLeftOut_ = 0;
    std::optional<YDocumentUsage> usage_;
    QList<DocumentsLocalFileItem> files_;
    QSet<QUuid> foldersLeftOut_;
    // Files each linked folder holds on its own, as the scan counted them (past the limit: the limit plus one).
    QHash<QUuid, int> folderTotals_;
    bool loading_ = false;
    bool errorRetryHelps_ = false;
    std::optional<QString> errorMessage_;
    QString unrevealedPath_;

    std::optional<QString> selectedItemId_;
    DocumentsSourceSelection source_;
    DocumentsViewMode viewMode_ = DocumentsViewMode::grid;
    DocumentsSortMode sortMode_ = DocumentsSortMode::modified;
    QString searchText_;
    double gridSize_ = 196;
    bool railCollapsed_ = false;
    bool inspectorVisible_ = false;
    DocumentsInspectorTab inspectorTab_ = DocumentsInspectorTab::details;
    bool didConfigureInitialLayout_ = false;
    std::optional<YDocument> renameTarget_;
    QString renameDraft_;
    std::optional<YDocument> pendingDelete_;
    BusyIds busy_;

    // Derived at the end of each operation.
    QList<DocumentsBrowserItem> all_;
    // The lists all_ was made from.
    struct {
        QList<YDocument> documents;
        QList<YLocalFolder> folders;
        QList<DocumentsLocalFileItem> files;
    } itemsFrom_;
    QList<DocumentsBrowserItem> shown_;
    std::optional<DocumentsBrowserItem> selected_;
    DocumentsLists::Counts counts_;

    GadgetListModel<DocumentsBrowserEntry> itemRows_;
    GadgetListModel<YLocalFolder> folderRows_;
    DocumentsPreviewer previewer_;
    Generation loadGeneration_;

    Publisher publisher_{[this] { flush(); }};
    bool dirty_ = false;
    bool selectionDirty_ = false;
};

} // namespace yorvane
