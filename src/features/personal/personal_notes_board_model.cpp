/*
 * Holds the listed notes, the selection, search, filter and busy flags, and turns the outcome of
 * each store request into a change of that state. A store action sets its flag, publishes, hands
 * the work to runAsync and ends in a callback that updates the state and publishes again.
 * publish() rebuilds the rows from the members and then signals changed(), so the members have to
 * be in place before it is called. The selection is kept as an id and looked up in notes_ when
 * needed.
 */
#include "features/personal/personal_notes_board_model.h"

#include "core/days.h"
#include "core/file_io.h"
#include "core/icu_locale.h"
#include "features/kit/view_ids.h"
#include "features/personal/personal_notes_rules.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimeZone>

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcPersonalNotes, "yorvane.personal.notes")


} // namespace

PersonalNotesBoardModel::PersonalNotesBoardModel(QObject* parent)
    : QObject(parent), localePreferences_(LocalizationEnvironment::defaultLocalePreferences())
{
}

PersonalNotesBoardModel::PersonalNotesBoardModel(std::shared_ptr<NoteStore> notes, QObject* parent)
    : QObject(parent), store_(std::move(notes)), localePreferences_(LocalizationEnvironment::defaultLocalePreferences())
{
}

PersonalNotesBoardModel::~PersonalNotesBoardModel() = default;

// Swaps the store but keeps the listed notes and the selection; load() has to run for the list to
// come from the new store.
void PersonalNotesBoardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    store_ = handle.area<NoteStore>();
    Q_EMIT storeChanged();
}

bool PersonalNotesBoardModel::hasStore() const
{
    if (store_)
        return true;
    qCWarning(lcPersonalNotes) << "The personal notes board was asked to reach its store before it was given one";
    return false;
}

// ---- State ----

QList<YNote> PersonalNotesBoardModel::visibleNotes() const
{
    return personalnotes::visibleNotes(notes_, searchText_, pinnedOnly_);
}

// Returns a copy, which stays valid when notes_ is later replaced. An id that matches no listed
// note gives the same empty result as no selection.
std::optional<YNote> PersonalNotesBoardModel::selectedNote() const
{
    if (!selectedNoteId_)
        return std::nullopt;
    for (const YNote& note : notes_) {
        if (note.id == *selectedNoteId_)
            return note;
    }
    return std::nullopt;
}

QString PersonalNotesBoardModel::selectedNoteIdText() const { return viewIdText(selectedNoteId_); }

QVariant PersonalNotesBoardModel::selectedNoteValue() const
{
    const std::optional<YNote> note = selectedNote();
    return note ? QVariant::fromValue(*note) : QVariant();
}

QString PersonalNotesBoardModel::listState() const
{
    // rows_ holds what passed search and filter, notes_ everything listed. With three notes and a
    // search that matches none, rows_ is empty and notes_ is not, which gives "noMatch".
    if (!rows_.items().isEmpty() || loading_)
        return {};
    return notes_.isEmpty() ? u"empty"_s : u"noMatch"_s;
}

QString PersonalNotesBoardModel::filter() const { return pinnedOnly_ ? u"pinned"_s : u"all"_s; }

void PersonalNotesBoardModel::setFilter(const QString& filter)
{
    // Any text other than "pinned" means the unfiltered list, and filter() then reads back "all".
    const bool pinnedOnly = filter == u"pinned";
    if (pinnedOnly == pinnedOnly_)
        return;
    pinnedOnly_ = pinnedOnly;
    publish();
}

void PersonalNotesBoardModel::setSearchText(const QString& text)
{
    if (text == searchText_)
        return;
    searchText_ = text;
    publish();
}

void PersonalNotesBoardModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    // The rows hold finished texts, so their timestamps follow a new language only when they are
    // built again.
    publish();
}

void PersonalNotesBoardModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == localePreferences_)
        return;
    localePreferences_ = preferences;
    publish();
}

QString PersonalNotesBoardModel::timestamp(const QDateTime& instant) const
{
    const QString locale = AppLocalization::localeIdentifier(languageCode_, localePreferences_.countryCode,
                                                             localePreferences_.timeFormat);
    // The j in the skeleton asks ICU for the hour form the locale prefers, so the identifier built
    // above decides how the hour is written.
    return icu::formatSkeleton(instant, u"yMMMdjm"_s, locale, PersonTimeZone::current());
}

void PersonalNotesBoardModel::publish()
{
    QList<PersonalNoteEntry> entries;
    const QList<YNote> visible = visibleNotes();
    entries.reserve(visible.size());
    for (const YNote& note : visible) {
        PersonalNoteEntry entry;
        entry.noteId = viewIdText(note.id);
        entry.title = personalnotes::displayTitle(note);
        entry.preview = personalnotes::previewText(note);
        entry.pinned = note.pinned;
        entry.selected = selectedNoteId_ == note.id;
        entry.authorLabel = personalnotes::rowAuthorLabel(note);
        entry.updatedText = timestamp(note.updatedAt);
        entries.append(std::move(entry));
    }
    // Rows are matched by note id, so a note with a new title or pin still counts as the same row.
    // This comes before changed() because visibleCount and listState are read from rows_.
    rows_.setItemsKeepingRows(std::move(entries),
                              [](const PersonalNoteEntry& a, const PersonalNoteEntry& b) { return a.noteId == b.noteId; });
    Q_EMIT changed();
}

void PersonalNotesBoardModel::putFront(const YNote& note)
{
    // Dropping an entry with the same id first keeps ids unique, for instance when a load has
    // already listed the new note before the create callback runs.
    notes_.removeIf([&note](const YNote& existing) { return existing.id == note.id; });
    notes_.prepend(note);
}

// A changed note keeps its place in notes_, the order that deletion and the fallback selection go
// by. One that a load has meanwhile dropped from the list goes to the front.
void PersonalNotesBoardModel::replaceOrPutFront(const YNote& note)
{
    for (YNote& existing : notes_) {
        if (existing.id == note.id) {
            existing = note;
            return;
        }
    }
    notes_.prepend(note);
}

// ---- Actions ----

void PersonalNotesBoardModel::load()
{
    if (!hasStore())
        return;
    // Each load takes a new ticket. When load B starts before load A has answered, A's answer
    // finds its ticket outdated and changes nothing, not even loading_, which B clears when it
    // ends.
    const Generation::Ticket ticket = loadGeneration_.next();
    loading_ = true;
    publish();
    // The work captures its own shared pointer, so the store lives until the request is done even
    // if setStore() replaces store_ meanwhile.
    runAsync(
        this, [store = store_] { return store->listNotes(NoteListContext::personal()); },
        [this, ticket](QList<YNote> notes) {
            if (!loadGeneration_.isCurrent(ticket))
                return;
            notes_ = std::move(notes);
            errorMessage_.reset();
            if (!creating_) {
                // notes_ already holds the new list here, so this lookup tells whether the
                // selected note is still in it.
                const bool kept = selectedNoteId_ && selectedNote().has_value();
                if (!kept)
                    selectedNoteId_ = notes_.isEmpty() ? std::nullopt : std::optional<QUuid>(notes_.first().id);
            }
            loading_ = false;
            publish();
        },
        [this, ticket](const QString& message) {
            if (!loadGeneration_.isCurrent(ticket))
                return;
            errorMessage_ = message;
            loading_ = false;
            publish();
        });
}

void PersonalNotesBoardModel::startNewNote()
{
    creating_ = true;
    // The former selection is not remembered, which is why cancelNewNote() goes to the first
    // listed note.
    selectedNoteId_.reset();
    errorMessage_.reset();
    publish();
}

void PersonalNotesBoardModel::select(const QUuid& id)
{
    creating_ = false;
    // The id is not checked against the list; selectedNote() stays empty as long as notes_ has no
    // note with it.
    selectedNoteId_ = id;
    errorMessage_.reset();
    publish();
}

void PersonalNotesBoardModel::select(const QString& noteId)
{
    if (const std::optional<QUuid> id = idFromView(noteId))
        select(*id);
}

void PersonalNotesBoardModel::cancelNewNote()
{
    creating_ = false;
    selectedNoteId_ = notes_.isEmpty() ? std::nullopt : std::optional<QUuid>(notes_.first().id);
    publish();
}

bool PersonalNotesBoardModel::canSaveDraft(const QString& title, const QString& body, bool pinned) const
{
    return personalnotes::canSaveDraft(title, body, pinned, saving_, creating_, selectedNote());
}

void PersonalNotesBoardModel::saveDraft(const QString& title, const QString& body, bool pinned,
                                        std::function<void()> saved)
{
    // Calling an empty std::function throws, so the optional callback is wrapped once for both
    // success paths.
    const auto finish = [saved] {
        if (saved)
            saved();
    };
    if (body.trimmed().isEmpty() || !hasStore())
        return;
    // Shared by creating and updating. creating_ and the selection stay as they were, so the same
    // draft can be sent again.
    const auto failed = [this](const QString& message) {
        errorMessage_ = message;
        saving_ = false;
        publish();
    };
    if (creating_) {
        saving_ = true;
        publish();
        const personalnotes::CreateFields fields = personalnotes::createFields(title, body, pinned);
        runAsync(
            this,
            [store = store_, fields] {
                return store->createNote(QUuid::createUuid(), NoteListContext::personal(), fields.body, fields.title,
                                         fields.pinned);
            },
            [this, finish](const YNote& note) {
                // List, selection and flags change together before publish(), so a listener finds
                // the stored note already selected. finish() comes last so that the callback sees
                // the published state.
                putFront(note);
                creating_ = false;
                selectedNoteId_ = note.id;
                errorMessage_.reset();
                saving_ = false;
                publish();
                finish();
            },
            failed);
        return;
    }
    const std::optional<YNote> selected = selectedNote();
    if (!selected)
        return;
    saving_ = true;
    publish();
    // Changes are measured against the note as listed when the save starts. With the stored title
    // "Trip" and a draft title "Trip ", no title is sent.
    const personalnotes::UpdateFields fields = personalnotes::updateFields(*selected, title, body, pinned);
    runAsync(
        this,
        [store = store_, id = selected->id, fields] {
            return store->updateNote(id, fields.title, fields.body, fields.pinned);
        },
        [this, finish](const YNote& note) {
            replaceOrPutFront(note);
            selectedNoteId_ = note.id;
            errorMessage_.reset();
            saving_ = false;
            publish();
            finish();
        },
        failed);
}

void PersonalNotesBoardModel::setPinned(const YNote& note, bool pinned, std::function<void(bool)> done)
{
    const auto finish = [done](bool stored) {
        if (done)
            done(stored);
    };
    // A refusal calls done with false before this function returns, while the other outcomes
    // arrive from the request's callbacks; a caller has to cope with both.
    if (saving_ || !hasStore()) {
        finish(false);
        return;
    }
    saving_ = true;
    publish();
    runAsync(
        this,
        [store = store_, id = note.id, pinned] {
            // Title and body are left out of the request, so unsaved edits in the editor are not
            // written along with the pin.
            return store->updateNote(id, Patch<QString>::absent(), std::nullopt, pinned);
        },
        [this, finish](const YNote& stored) {
            replaceOrPutFront(stored);
            selectedNoteId_ = stored.id;
            errorMessage_.reset();
            saving_ = false;
            publish();
            finish(true);
        },
        [this, finish](const QString& message) {
            errorMessage_ = message;
            saving_ = false;
            publish();
            finish(false);
        });
}

void PersonalNotesBoardModel::deleteSelectedNote()
{
    const std::optional<YNote> selected = selectedNote();
    if (!selected || !hasStore())
        return;
    const QUuid id = selected->id;
    // The index in notes_, not among the visible rows, is noted now because the callback removes
    // the entry before it picks the next one.
    qsizetype position = -1;
    for (qsizetype i = 0; i < notes_.size(); ++i) {
        if (notes_.at(i).id == id) {
            position = i;
            break;
        }
    }
    saving_ = true;
    publish();
    runAsync(
        this, [store = store_, id] { store->deleteNote(id); },
        [this, id, position] {
            notes_.removeIf([id](const YNote& note) { return note.id == id; });
            const qsizetype left = notes_.size();
            // After the removal the following note has moved into the freed index. Deleting index
            // 1 of three leaves two, and min(1, 1) picks the former third note; deleting index 2
            // gives min(2, 1), the note before it.
            const qsizetype next = (left == 0 || position < 0) ? 0 : std::min(position, left - 1);
            selectedNoteId_ = left == 0 ? std::nullopt : std::optional<QUuid>(notes_.at(next).id);
            creating_ = false;
            errorMessage_.reset();
            saving_ = false;
            publish();
        },
        [this](const QString& message) {
            errorMessage_ = message;
            saving_ = false;
            publish();
        });
}

QString PersonalNotesBoardModel::markdown(const QString& title, const QString& body) const
{
    return personalnotes::markdown(personalnotes::trimmedOrAbsent(title), body,
                                   AppLocalization::localized(u"Untitled note"_s, languageCode_));
}

QString PersonalNotesBoardModel::exportFilename(const QString& title, const QString& body) const
{
    return personalnotes::exportFilename(personalnotes::trimmedOrAbsent(title), body);
}

void PersonalNotesBoardModel::copyMarkdown(const QString& title, const QString& body) const
{
    const QString text = markdown(title, body);
    // A blank body gives empty Markdown, and returning here leaves the clipboard as it was.
    if (text.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void PersonalNotesBoardModel::exportMarkdown(const QUrl& destination, const QString& title, const QString& body)
{
    const QString text = markdown(title, body);
    if (text.isEmpty() || !destination.isLocalFile())
        return;
    // The file is written on the calling thread. The catch-all turns an exception of any type into
    // errorMessage, so none leaves this invokable method for the QML engine.
    try {
        writeFileAtomically(destination.toLocalFile(), text.toUtf8());
        errorMessage_.reset();
    } catch (...) {
        errorMessage_ = errorMessageFor(std::current_exception());
    }
    publish();
}

} // namespace yorvane
