#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/kit/publisher.h"
#include "features/notes/note_entries.h"
#include "model/locale_preferences.h"
#include "model/y_note.h"
#include "store/data_store_handle.h"
#include "store/note_list_context.h"
#include "store/note_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The plain notes of one place (a task, a project or the personal space): listed in the store's order, added
// from the composer, edited in place and deleted. No titles, categories or Markdown here.
//
// The composer's text and the in-place editor live here too, so that a failed add or edit can give the typed
// text back (when the field is still empty). Loads: the newest one wins, and a load that began before an add,
// edit or delete ended is read again, so that a slow load never hides what was just written.
class NotesPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // The task whose notes are shown (id text); the panel of a task is the only one views make today.
    Q_PROPERTY(QString taskId READ taskIdText WRITE setTaskIdText NOTIFY storeChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)

    Q_PROPERTY(QAbstractListModel* notes READ noteRows CONSTANT)
    Q_PROPERTY(int noteCount READ noteCount NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool canSubmitDraft READ canSubmitDraft NOTIFY draftChanged)
    Q_PROPERTY(QString editingNoteId READ editingNoteIdText NOTIFY changed)
    Q_PROPERTY(QString editingText READ editingText WRITE setEditingText NOTIFY editingTextChanged)

public:
    explicit NotesPanelModel(QObject* parent = nullptr);
    NotesPanelModel(std::shared_ptr<NoteStore> store, NoteListContext context, QObject* parent = nullptr);

    // ---- State ----

    const NoteListContext& context() const { return context_; }
    const QList<YNote>& notes() const { return notes_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    QString draft() const { return draft_; }
    void setDraft(const QString& text);
    bool canSubmitDraft() const;
    const std::optional<QUuid>& editingNoteId() const { return editingNoteId_; }
    QString editingText() const { return editingText_; }
    void setEditingText(const QString& text);

    // ---- Actions ----

    Q_INVOKABLE void load();
    // Adds a note with the trimmed text; blank text sends nothing.
    void create(const QString& body);
    // Replaces a note's body; blank or unchanged text sends nothing.
    void update(const YNote& note, const QString& body);
    void remove(const YNote& note);

    // The composer's button: empties the composer at once and adds what it held.
    Q_INVOKABLE void submitDraft();
    // A click on a note's text: that note (only) goes into edit mode with its body.
    Q_INVOKABLE void beginEdit(const QString& noteId);
    Q_INVOKABLE void cancelEdit();
    // Leaves edit mode at once and saves the typed text.
    Q_INVOKABLE void saveEdit();
    Q_INVOKABLE void deleteNote(const QString& noteId);

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString taskIdText() const;
    void setTaskIdText(const QString& text);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    QAbstractListModel* noteRows() { return &rows_; }
    int noteCount() const { return int(notes_.size()); }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString editingNoteIdText() const;

Q_SIGNALS:
    void storeChanged();
    // Once per operation, for everything but the two text fields.
    void changed();
    void draftChanged();
    void editingTextChanged();

private:
    // Opened by every operation and continuation: changed() waits until the outermost one ends, then the rows
    // are made again and told once.
    using Publication = Publisher::Scope;
    void touch() { publisher_.touch(); }
    void flush();
    std::optional<YNote> note(const QUuid& id) const;
    void setNotes(QList<YNote> notes);
    void setError(const std::optional<QString>& message);
    void changeLanded();

    std::shared_ptr<NoteStore> store_;
    DataStoreHandle handle_;
    NoteListContext context_ = NoteListContext::personal();
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;

    QList<YNote> notes_;
    GadgetListModel<NotePanelEntry> rows_;
    bool loading_ = false;
    std::optional<QString> errorMessage_;
    QString draft_;
    std::optional<QUuid> editingNoteId_;
    QString editingText_;

    Generation loads_;
    // Counts the adds, edits and deletes that have landed; a load that saw another count at its start is stale.
    quint64 changesLanded_ = 0;
    Publisher publisher_{[this] { flush(); }};
};

} // namespace yorvane
