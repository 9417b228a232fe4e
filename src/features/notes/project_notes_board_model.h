#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/kit/publisher.h"
#include "features/notes/note_entries.h"
#include "model/locale_preferences.h"
#include "model/y_note.h"
#include "model/y_note_category.h"
#include "model/y_project.h"
#include "store/data_store_handle.h"
#include "store/store_reach.h"
#include "store/note_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The Notes tab of a project: its note categories, the notes that match the source, category and search
// filters (project notes written here and task notes shown read-only), the selected note and the editor's
// draft, the page of the all-notes list, and every action of the tab (save, delete, categories, Markdown copy
// and export).
//
// Every change goes to the store first and the tab then reads the board again; isSaving stays set until that
// read has ended. Loads: the newest one wins, and only the newest clears isLoading. While a new note is being
// written (isCreating) no load touches the draft. For a project on this computer the store keeps the body of
// a note only and refuses categories; so does the demo workspace, which shows its projects as cloud projects
// but keeps them on this computer. The tab says whether title, category and pin may be sent (saveDraft's
// supportsMetadata).
class ProjectNotesBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // The YProject the tab shows; its id, name and mode are read.
    Q_PROPERTY(QVariant project READ projectValue WRITE setProjectValue NOTIFY projectChanged)
    Q_PROPERTY(QString projectId READ projectIdText NOTIFY projectChanged)
    Q_PROPERTY(bool isLocalProject READ isLocalProject NOTIFY projectChanged)
    // Whether titles, pins and categories are kept: a cloud project, and a store that reaches the cloud.
    Q_PROPERTY(bool metadataServed READ metadataServed NOTIFY projectChanged)
    // A cloud project of the demo workspace: its notes' bodies are kept on this computer, nothing else.
    Q_PROPERTY(bool metadataNeedsCloudAccount READ metadataNeedsCloudAccount NOTIFY projectChanged)
    // Whether the person may see the project's notes (given by the project screen).
    Q_PROPERTY(bool canAccess READ canAccess WRITE setCanAccess NOTIFY projectChanged)
    Q_PROPERTY(bool categoryToolsAllowed READ categoryToolsAllowed NOTIFY projectChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)

    Q_PROPERTY(QAbstractListModel* categories READ categoryRows CONSTANT)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* notes READ noteRows CONSTANT)
    Q_PROPERTY(int noteCount READ noteCount NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* pagedNotes READ pageRows CONSTANT)

    // "all", "project" or "task".
    Q_PROPERTY(QString source READ sourceText NOTIFY changed)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryIdText NOTIFY changed)
    // The chosen category's name, or the localized "All Notes".
    Q_PROPERTY(QString categoryMenuLabel READ categoryMenuLabel NOTIFY changed)
    Q_PROPERTY(bool hasSelectedCategory READ hasSelectedCategory NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString selectedNoteId READ selectedNoteIdText NOTIFY changed)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(int projectNoteCount READ projectNoteCount NOTIFY changed)
    Q_PROPERTY(int taskNoteCount READ taskNoteCount NOTIFY changed)

    // The draft the editor shows.
    Q_PROPERTY(QString draftTitle READ draftTitle WRITE setDraftTitle NOTIFY draftChanged)
    Q_PROPERTY(QString draftBody READ draftBody WRITE setDraftBody NOTIFY draftChanged)
    // Empty for none.
    Q_PROPERTY(QString draftCategoryId READ draftCategoryIdText WRITE setDraftCategoryIdText NOTIFY draftChanged)
    Q_PROPERTY(bool draftPinned READ draftPinned WRITE setDraftPinned NOTIFY draftChanged)
    // The draft's category as listed, or the localized "No Category".
    Q_PROPERTY(QString draftCategoryLabel READ draftCategoryLabel NOTIFY draftChanged)
    Q_PROPERTY(bool canSaveDraft READ canSaveDraft NOTIFY draftChanged)
    // The category tools' fields.
    Q_PROPERTY(QString categoryDraft READ categoryDraft WRITE setCategoryDraft NOTIFY draftChanged)
    Q_PROPERTY(QString renameDraft READ renameDraft WRITE setRenameDraft NOTIFY draftChanged)
    // The category tools' buttons: a name that is not blank, and no change running.
    Q_PROPERTY(bool canSubmitCategoryDraft READ canSubmitCategoryDraft NOTIFY draftChanged)
    Q_PROPERTY(bool canSubmitRenameDraft READ canSubmitRenameDraft NOTIFY draftChanged)

    // What the editor pane shows: "editor", "reader" or "empty".
    Q_PROPERTY(QString paneContent READ paneContent NOTIFY changed)
    Q_PROPERTY(bool canDeleteSelectedProjectNote READ canDeleteSelectedProjectNote NOTIFY changed)
    // Whether the focus sheet edits the draft (a new note or a project note) or only shows it.
    Q_PROPERTY(bool focusCanEdit READ focusCanEdit NOTIFY changed)
    // The selected note as a row, for the reader; an empty row without selection.
    Q_PROPERTY(QVariant selectedEntry READ selectedEntry NOTIFY changed)

    // The all-notes pages.
    Q_PROPERTY(int allNotesPage READ allNotesPage WRITE setAllNotesPage NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(bool showsPager READ showsPager NOTIFY changed)

public:
    static constexpr int kPageSize = 5;

    explicit ProjectNotesBoardModel(QObject* parent = nullptr);
    ProjectNotesBoardModel(std::shared_ptr<NoteStore> store, const YProject& project, bool canAccess,
                           QObject* parent = nullptr);

    // ---- State ----

    const YProject& project() const { return project_; }
    const QList<YNoteCategory>& categories() const { return categories_; }
    const QList<YNote>& notes() const { return notes_; }
    YProjectNotesSourceFilter source() const { return source_; }
    const std::optional<QUuid>& selectedCategoryId() const { return selectedCategoryId_; }
    std::optional<YNoteCategory> selectedCategory() const;
    const std::optional<QUuid>& selectedNoteId() const { return selectedNoteId_; }
    std::optional<YNote> selectedNote() const;
    bool isCreating() const { return creating_; }
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    QString draftTitle() const { return draftTitle_; }
    QString draftBody() const { return draftBody_; }
    const std::optional<QUuid>& draftCategoryId() const { return draftCategoryId_; }
    bool draftPinned() const { return draftPinned_; }
    bool canSaveDraft() const;
    int projectNoteCount() const;
    int taskNoteCount() const;
    bool canAccess() const { return canAccess_; }
    bool isLocalProject() const { return project_.mode == ProjectMode::local; }
    bool metadataServed() const { return project_.mode == ProjectMode::cloud && reachesCloud(store_.get()); }
    bool metadataNeedsCloudAccount() const
    {
        return project_.mode == ProjectMode::cloud && !reachesCloud(store_.get());
    }
    bool categoryToolsAllowed() const { return canAccess_ && metadataServed(); }
    bool canDeleteSelectedProjectNote() const;
    bool focusCanEdit() const;
    QString paneContent() const;
    int allNotesPage() const { return allNotesPage_; }
    void setAllNotesPage(int page);
    int currentPage() const;
    int pageCount() const;
    bool showsPager() const { return notes_.size() > kPageSize; }
    QList<YNote> pagedNotes() const;

    // ---- Actions ----

    // Reads the board with the current filters. `done` runs when this read has ended (applied, failed or
    // overtaken by a newer one).
    void loadThen(bool keepSelection, std::function<void()> done);
    Q_INVOKABLE void load(bool keepSelection) { loadThen(keepSelection, {}); }
    // The first read when the tab is shown: keeps the selection, then fills the rename field.
    Q_INVOKABLE void loadOnAppear();
    // The search field's Return and the refresh button: first page, reload without keeping the selection.
    Q_INVOKABLE void search();
    void setSource(YProjectNotesSourceFilter source);
    // The source picker: first page, reload without keeping the selection.
    Q_INVOKABLE void chooseSource(const QString& source);
    Q_INVOKABLE void startNewNote();
    void select(const YNote& note);
    Q_INVOKABLE void select(const QString& noteId);
    // Empty id text for every category. First page, new filter, reload.
    void selectCategory(const std::optional<QUuid>& categoryId);
    Q_INVOKABLE void selectCategory(const QString& categoryId);
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();

    void createCategory(const QString& name);
    void renameCategory(const YNoteCategory& category, const QString& name);
    Q_INVOKABLE void archiveSelectedCategory();
    // The category tools' buttons: the typed name of the new-category field (emptied at once) and of the
    // rename field.
    Q_INVOKABLE void submitCategoryDraft();
    Q_INVOKABLE void submitRenameDraft();

    Q_INVOKABLE void saveDraft(bool supportsMetadata);
    // The editor's and the focus sheet's save: title, category and pin go with a cloud project only.
    Q_INVOKABLE void saveDraftForProject() { saveDraft(categoryToolsAllowed()); }
    void deleteProjectNote(const YNote& note);
    Q_INVOKABLE void deleteProjectNote(const QString& noteId);

    // The Markdown of what the editor shows: the draft of a new note, else the selected note as stored,
    // else every listed note.
    QString activeMarkdownText() const;
    // The Markdown of one listed note; empty for an unknown id.
    Q_INVOKABLE QString markdownFor(const QString& noteId) const;
    Q_INVOKABLE void copyActiveMarkdown() const;
    Q_INVOKABLE void copyMarkdown(const QString& noteId) const;
    // Holds the text to export and returns the proposed file name; empty when there is nothing to export.
    Q_INVOKABLE QString prepareActiveExport();
    Q_INVOKABLE QString prepareExport(const QString& noteId);
    // Writes the held text to the chosen file (".md" appended when missing), in UTF-8 without BOM, replacing
    // the file as a whole. A failure shows its message.
    Q_INVOKABLE void finishExport(const QUrl& destination);
    Q_INVOKABLE void cancelExport() { pendingExport_.reset(); }
    const std::optional<QString>& pendingExport() const { return pendingExport_; }

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QVariant projectValue() const { return QVariant::fromValue(project_); }
    void setProjectValue(const QVariant& value);
    QString projectIdText() const;
    void setCanAccess(bool canAccess);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    QAbstractListModel* categoryRows() { return &categoryRows_; }
    QAbstractListModel* noteRows() { return &noteRows_; }
    QAbstractListModel* pageRows() { return &pageRows_; }
    int categoryCount() const { return int(categories_.size()); }
    int noteCount() const { return int(notes_.size()); }
    QString sourceText() const { return wireString(source_); }
    QString selectedCategoryIdText() const;
    QString categoryMenuLabel() const;
    bool hasSelectedCategory() const { return selectedCategory().has_value(); }
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QString selectedNoteIdText() const;
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    void setDraftTitle(const QString& text);
    void setDraftBody(const QString& text);
    QString draftCategoryIdText() const;
    QString draftCategoryLabel() const;
    void setDraftCategoryIdText(const QString& text);
    void setDraftPinned(bool pinned);
    QString categoryDraft() const { return categoryDraft_; }
    void setCategoryDraft(const QString& text);
    QString renameDraft() const { return renameDraft_; }
    bool canSubmitCategoryDraft() const;
    bool canSubmitRenameDraft() const;
    void setRenameDraft(const QString& text);
    QVariant selectedEntry() const;

Q_SIGNALS:
    void storeChanged();
    void projectChanged();
    // Once per operation, for everything but the text fields.
    void changed();
    void draftChanged();
    void searchTextChanged();

private:
    // Opened by every operation and continuation: changed() waits until the outermost one ends, then the rows
    // are made again and told once.
    using Publication = Publisher::Scope;
    void touch() { publisher_.touch(); }
    void touchRows()
    {
        rowsDirty_ = true;
        touch();
    }
    void flush();
    // What every row of one publication shares: the locale, the person's zone and the source labels.
    struct RowContext {
        QString localeId;
        QTimeZone zone;
        QString sourceLabels[3];
    };
    RowContext rowContext() const;
    ProjectNoteEntry entryFor(const YNote& note, const RowContext& context) const;
    std::optional<YNote> listed(const QUuid& id) const;

    void setSaving(bool saving);
    void setError(const std::optional<QString>& message);
    void setSelectedNoteId(const std::optional<QUuid>& id);
    void setSelectedCategoryIdValue(const std::optional<QUuid>& id);
    void setCreating(bool creating);
    void setDraft(const QString& title, const QString& body, const std::optional<QUuid>& categoryId, bool pinned);
    void syncDraftFromSelectedNote();
    void syncDraft(const YNote& note);
    // A failed change: its message, isSaving cleared.
    void failed(const QString& message);
    // After a change the store accepted: reads the board, then clears isSaving.
    void reloadAfterChange(bool keepSelection);
    void exportText(const QString& text, const QString& fileName);

    std::shared_ptr<NoteStore> store_;
    DataStoreHandle handle_;
    YProject project_;
    bool canAccess_ = false;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;

    QList<YNoteCategory> categories_;
    QList<YNote> notes_;
    YProjectNotesSourceFilter source_ = YProjectNotesSourceFilter::all;
    std::optional<QUuid> selectedCategoryId_;
    QString searchText_;
    std::optional<QUuid> selectedNoteId_;
    bool creating_ = false;
    QString draftTitle_;
    QString draftBody_;
    std::optional<QUuid> draftCategoryId_;
    bool draftPinned_ = false;
    bool loading_ = false;
    bool saving_ = false;
    std::optional<QString> errorMessage_;
    QString categoryDraft_;
    QString renameDraft_;
    int allNotesPage_ = 0;
    std::optional<QString> pendingExport_;

    GadgetListModel<NoteCategoryEntry> categoryRows_;
    GadgetListModel<ProjectNoteEntry> noteRows_;
    GadgetListModel<ProjectNoteEntry> pageRows_;
    // Rows without the selection mark, built when the notes or the language change.
    QList<ProjectNoteEntry> entries_;

    Generation loads_;
    Publisher publisher_{[this] { flush(); }};
    bool rowsDirty_ = false;
};

} // namespace yorvane
