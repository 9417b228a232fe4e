#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/personal/personal_note_entry.h"
#include "model/locale_preferences.h"
#include "model/y_note.h"
#include "store/data_store_handle.h"
#include "store/note_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The personal notes board: the signed-in user's private notes as the store lists them, the search and
// All/Pinned filter, the selection or a new note under way, and saving, pinning, deleting, copying and
// exporting. Every store call runs off the GUI thread; a failure ends in errorMessage, never in the views.
// Each operation publishes once, through changed().
//
// A save sends only what changes (see personalnotes::createFields / updateFields): the store on this computer
// keeps no title or pin and refuses them, so a body edit still saves there.
class PersonalNotesBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // For the texts the model works out (timestamps, the untitled heading, the empty preview).
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    // "all" or "pinned".
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    // PersonalNoteEntry rows of the visible notes, in list order.
    Q_PROPERTY(QAbstractListModel* visibleRows READ visibleRows CONSTANT)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed)
    Q_PROPERTY(int noteCount READ noteCount NOTIFY changed)
    Q_PROPERTY(QString selectedNoteId READ selectedNoteIdText NOTIFY changed)
    // The selected YNote, or undefined.
    Q_PROPERTY(QVariant selectedNote READ selectedNoteValue NOTIFY changed)
    Q_PROPERTY(bool hasSelectedNote READ hasSelectedNote NOTIFY changed)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    // What the list shows when it has no rows: "" (rows, or a load under way), "empty" (no notes at all) or
    // "noMatch" (search or filter hides every note).
    Q_PROPERTY(QString listState READ listState NOTIFY changed)
    // False where notes stay on this computer (the demo): such a note is its text alone, so the title field
    // and the Pinned box are off there, with their reason, before anything is typed.
    Q_PROPERTY(bool keepsTitlesAndPins READ keepsTitlesAndPins NOTIFY storeChanged)

public:
    explicit PersonalNotesBoardModel(QObject* parent = nullptr);
    explicit PersonalNotesBoardModel(std::shared_ptr<NoteStore> notes, QObject* parent = nullptr);
    ~PersonalNotesBoardModel() override;

    // ---- State ----

    const QList<YNote>& notes() const { return notes_; }
    QList<YNote> visibleNotes() const;
    const std::optional<QUuid>& selectedNoteId() const { return selectedNoteId_; }
    std::optional<YNote> selectedNote() const;
    bool isCreating() const { return creating_; }
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    // ---- Actions ----

    // Lists the personal notes; the latest load wins. Keeps the selection when its note is still there, else
    // selects the store's first note (not while a new note is under way).
    Q_INVOKABLE void load();
    Q_INVOKABLE void startNewNote();
    void select(const QUuid& id);
    Q_INVOKABLE void select(const QString& noteId);
    // Leaves a new note and selects the store's first note.
    Q_INVOKABLE void cancelNewNote();
    Q_INVOKABLE bool canSaveDraft(const QString& title, const QString& body, bool pinned) const;
    // Stores the draft as a new note or as the selected note; a blank body is ignored. `saved` runs once the
    // store has kept it: after a failure or a refusal nothing runs, so what was typed stays in the editor.
    void saveDraft(const QString& title, const QString& body, bool pinned, std::function<void()> saved = {});
    // Stores only the pinned flag; `done` hears whether it was stored. Refused while a save runs.
    void setPinned(const YNote& note, bool pinned, std::function<void(bool)> done = {});
    // Deletes the selected note and selects the one that followed it in the store's order.
    Q_INVOKABLE void deleteSelectedNote();
    Q_INVOKABLE void copyMarkdown(const QString& title, const QString& body) const;
    // Writes the Markdown to `destination` whole or not at all.
    Q_INVOKABLE void exportMarkdown(const QUrl& destination, const QString& title, const QString& body);
    Q_INVOKABLE QString markdown(const QString& title, const QString& body) const;
    Q_INVOKABLE QString exportFilename(const QString& title, const QString& body) const;
    // A note timestamp: medium date and short time in the user's locale.
    Q_INVOKABLE QString timestamp(const QDateTime& instant) const;

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    const LocalePreferences& localePreferences() const { return localePreferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    const QString& searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QString filter() const;
    void setFilter(const QString& filter);
    QAbstractListModel* visibleRows() { return &rows_; }
    const QList<PersonalNoteEntry>& rows() const { return rows_.items(); }
    int visibleCount() const { return int(rows_.items().size()); }
    int noteCount() const { return int(notes_.size()); }
    QString selectedNoteIdText() const;
    QVariant selectedNoteValue() const;
    bool hasSelectedNote() const { return selectedNote().has_value(); }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString listState() const;
    bool keepsTitlesAndPins() const { return handle_.isNull() || handle_.reachesCloud(); }

Q_SIGNALS:
    void storeChanged();
    void changed();

private:
    // Rebuilds the rows and tells the views once.
    void publish();
    void putFront(const YNote& note);
    void replaceOrPutFront(const YNote& note);
    bool hasStore() const;

    DataStoreHandle handle_;
    std::shared_ptr<NoteStore> store_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences localePreferences_;
    QList<YNote> notes_;
    GadgetListModel<PersonalNoteEntry> rows_;
    std::optional<QUuid> selectedNoteId_;
    QString searchText_;
    bool pinnedOnly_ = false;
    bool creating_ = false;
    bool loading_ = false;
    bool saving_ = false;
    std::optional<QString> errorMessage_;
    Generation loadGeneration_;
};

} // namespace yorvane
