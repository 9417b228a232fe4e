/*
 * Holds the notes of one task, or the personal ones, and turns them into rows for a view. Setters
 * and answers from the store change the state inside a Publication and mark it with touch();
 * flush() builds the rows from that state and emits changed(). Store calls run through runAsync()
 * with their own copies of what they need, and their answers come back to update the list. A count
 * of landed changes lets load() notice that the list it read may be out of date.
 */
#include "features/notes/notes_panel_model.h"

#include "core/days.h"
#include "features/kit/assign.h"
#include "features/kit/view_ids.h"
#include "features/notes/notes_rules.h"
#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane {

NotesPanelModel::NotesPanelModel(QObject* parent)
    : QObject(parent)
{
}

NotesPanelModel::NotesPanelModel(std::shared_ptr<NoteStore> store, NoteListContext context, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
    , context_(context)
{
}

void NotesPanelModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    store_ = handle.area<NoteStore>();
    // Nothing is read here: the notes held so far stay until load() is called.
    Q_EMIT storeChanged();
}

QString NotesPanelModel::taskIdText() const { return viewIdText(context_.taskId()); }

void NotesPanelModel::setTaskIdText(const QString& text)
{
    const std::optional<QUuid> id = idFromView(text);
    // Empty or unreadable text selects the personal notes, so clearing the task id is a valid
    // change and not an error.
    const NoteListContext next = id ? NoteListContext::task(*id) : NoteListContext::personal();
    if (next == context_)
        return;
    context_ = next;
    Q_EMIT storeChanged();
}

void NotesPanelModel::setLanguageCode(const QString& code)
{
    const Publication publication(publisher_);
    // The language shapes the dates and the "edited by" text inside the rows, so a change has to
    // rebuild them.
    if (assign(languageCode_, code))
        touch();
}

void NotesPanelModel::setLocalePreferences(const LocalePreferences& preferences)
{
    const Publication publication(publisher_);
    if (assign(preferences_, preferences))
        touch();
}

void NotesPanelModel::setDraft(const QString& text)
{
    // The draft has a signal of its own and does not call touch(), so typing does not rebuild the
    // rows.
    if (assign(draft_, text))
        Q_EMIT draftChanged();
}

bool NotesPanelModel::canSubmitDraft() const { return !notes::trimmed(draft_).isEmpty(); }

void NotesPanelModel::setEditingText(const QString& text)
{
    if (assign(editingText_, text))
        Q_EMIT editingTextChanged();
}

QString NotesPanelModel::editingNoteIdText() const { return viewIdText(editingNoteId_); }

// Returns a copy, so the result stays valid when an answer from the store replaces the list.
std::optional<YNote> NotesPanelModel::note(const QUuid& id) const
{
    for (const YNote& n : notes_) {
        if (n.id == id)
            return n;
    }
    return std::nullopt;
}

void NotesPanelModel::setNotes(QList<YNote> notes)
{
    // An equal list is dropped without touch(), so a reload that finds nothing new causes no
    // update by itself.
    if (notes == notes_)
        return;
    notes_ = std::move(notes);
    touch();
}

void NotesPanelModel::setError(const std::optional<QString>& message)
{
    if (assign(errorMessage_, message))
        touch();
}

void NotesPanelModel::changeLanded() { ++changesLanded_; }

void NotesPanelModel::flush()
{
    const QString locale = notes::localeId(languageCode_, preferences_);
    const QTimeZone zone = PersonTimeZone::current();
    const QString editedBy = AppLocalization::localized(u"edited by"_s, languageCode_);
    QList<NotePanelEntry> entries;
    entries.reserve(notes_.size());
    for (const YNote& n : std::as_const(notes_)) {
        NotePanelEntry entry;
        entry.noteId = viewIdText(n.id);
        entry.body = n.body;
        const std::optional<QString> author = notes::authorLabel(n.author);
        entry.hasAuthor = author.has_value();
        entry.authorLabel = author.value_or(QString());
        // A note with an author shows when it was created, one without shows its last change.
        entry.primaryDate = notes::mediumDateTime(author ? n.createdAt : n.updatedAt, locale, zone);
        if (const std::optional<QString> editor = notes::updatedByLabel(n))
            entry.editedByLine = editedBy + u' ' + *editor + u" • "_s + notes::mediumDateTime(n.updatedAt, locale, zone);
        entry.isEditing = editingNoteId_ == n.id;
        entries.append(std::move(entry));
    }
    // Rows are matched by id alone, so a note with a new body or date still counts as the same
    // row.
    rows_.setItemsKeepingRows(std::move(entries),
                              [](const NotePanelEntry& a, const NotePanelEntry& b) { return a.noteId == b.noteId; });
    Q_EMIT changed();
}

void NotesPanelModel::load()
{
    if (!store_)
        return;
    const Publication publication(publisher_);
    // Each load takes a new ticket, which makes earlier ones stale; their answers, good or bad,
    // are dropped below.
    const Generation::Ticket ticket = loads_.next();
    // If the count is 3 here and an edit lands during the read, it is 4 when the list arrives, and
    // the list is read again.
    const quint64 changesAtStart = changesLanded_;
    if (assign(loading_, true))
        touch();
    // Store and context are copied into the work, so a later setStore() or change of task does not
    // alter a call under way.
    runAsync(
        this, [store = store_, context = context_] { return store->listNotes(context); },
        [this, ticket, changesAtStart](QList<YNote> notes) {
            if (!loads_.isCurrent(ticket))
                return;
            const Publication publication(publisher_);
            if (changesLanded_ != changesAtStart) {
                // An add, edit or delete landed while this list was read: it may be missing. Read again.
                load();
                return;
            }
            setNotes(std::move(notes));
            setError(std::nullopt);
            if (assign(loading_, false))
                touch();
        },
        [this, ticket](const QString& message) {
            if (!loads_.isCurrent(ticket))
                return;
            const Publication publication(publisher_);
            // The notes already held stay in place; only the message is added.
            setError(message);
            if (assign(loading_, false))
                touch();
        });
}

void NotesPanelModel::create(const QString& body)
{
    const std::optional<QString> text = notes::trimmedOrNil(body);
    if (!text || !store_)
        return;
    runAsync(
        this,
        [store = store_, context = context_, text = *text] {
            return store->createNote(QUuid::createUuid(), context, text);
        },
        [this](YNote created) {
            const Publication publication(publisher_);
            // Counted before the list changes, so that a load still under way discards its answer
            // and reads again.
            changeLanded();
            // Edit a copy: setNotes() compares with notes_, and a change made in place would look
            // equal and never reach the rows.
            QList<YNote> next = notes_;
            // A load that ran meanwhile may hold the note already.
            const auto found = std::find_if(next.begin(), next.end(), [&](const YNote& n) { return n.id == created.id; });
            if (found != next.end())
                *found = created;
            else
                next.append(created);
            setNotes(std::move(next));
            setError(std::nullopt);
        },
        [this, body](const QString& message) {
            const Publication publication(publisher_);
            setError(message);
            // The composer was emptied on the press; what was typed comes back unless something new was typed.
            if (draft_.isEmpty())
                setDraft(body);
        });
}

void NotesPanelModel::update(const YNote& original, const QString& body)
{
    const std::optional<QString> text = notes::trimmedOrNil(body);
    // Blank or unchanged text is not sent. The comparison uses the trimmed text, so added spaces
    // at the ends are no change to a body stored trimmed.
    if (!text || *text == original.body || !store_)
        return;
    runAsync(
        this, [store = store_, id = original.id, text = *text] { return store->updateNote(id, text); },
        [this](YNote updated) {
            const Publication publication(publisher_);
            changeLanded();
            QList<YNote> next = notes_;
            // A note that has left the list meanwhile is not added back.
            for (YNote& n : next) {
                if (n.id == updated.id) {
                    n = updated;
                    break;
                }
            }
            setNotes(std::move(next));
            setError(std::nullopt);
        },
        [this, id = original.id, body](const QString& message) {
            const Publication publication(publisher_);
            setError(message);
            // The editor closed on Save; it opens again with the typed text when no other edit has begun.
            if (!editingNoteId_ && note(id)) {
                editingNoteId_ = id;
                setEditingText(body);
                touch();
            }
        });
}

void NotesPanelModel::remove(const YNote& target)
{
    if (!store_)
        return;
    runAsync(
        this, [store = store_, id = target.id] { store->deleteNote(id); },
        [this, id = target.id] {
            const Publication publication(publisher_);
            changeLanded();
            QList<YNote> next = notes_;
            // The row goes only after the store has deleted the note, so a failure has nothing to
            // restore.
            next.removeIf([&](const YNote& n) { return n.id == id; });
            setNotes(std::move(next));
            setError(std::nullopt);
        },
        [this](const QString& message) {
            const Publication publication(publisher_);
            setError(message);
        });
}

void NotesPanelModel::submitDraft()
{
    const QString text = draft_;
    if (notes::trimmed(text).isEmpty())
        return;
    // Emptied before the call, because the failure handler of create() takes an empty draft as the
    // sign that nothing new was typed. The untrimmed text is passed on, so it can come back
    // exactly as typed.
    setDraft(QString());
    create(text);
}

void NotesPanelModel::beginEdit(const QString& noteId)
{
    const std::optional<QUuid> id = idFromView(noteId);
    const std::optional<YNote> target = id ? note(*id) : std::nullopt;
    if (!target)
        return;
    // One Publication covers both the edited note and its text, so the two change together.
    const Publication publication(publisher_);
    if (assign(editingNoteId_, std::optional(target->id)))
        touch();
    setEditingText(target->body);
}

void NotesPanelModel::cancelEdit()
{
    const Publication publication(publisher_);
    if (assign(editingNoteId_, std::optional<QUuid>()))
        touch();
}

void NotesPanelModel::saveEdit()
{
    if (!editingNoteId_)
        return;
    const std::optional<YNote> target = note(*editingNoteId_);
    const QString text = editingText_;
    const Publication publication(publisher_);
    // The editor closes before the store answers. update() relies on this: its failure handler
    // reopens the editor only when no edit is open.
    editingNoteId_.reset();
    touch();
    if (target)
        update(*target, text);
}

void NotesPanelModel::deleteNote(const QString& noteId)
{
    const std::optional<QUuid> id = idFromView(noteId);
    // An unreadable id or one not in the list does nothing.
    if (const std::optional<YNote> target = id ? note(*id) : std::nullopt)
        remove(*target);
}

} // namespace yorvane
