/*
 * Runs the notes tab of a project: it loads notes and categories under the chosen source, category
 * and search text, keeps one selection and one draft, and sends changes to the store. A change
 * sets saving_, and once it lands a reload fetches the lists again before saving_ is cleared.
 * State setters mark the publisher, and flush() rebuilds the row models and emits changed() when
 * the outermost Publication ends; draft and search fields have signals of their own. Selection and
 * the creating_ flag together decide what the editor, the export and the delete button act on.
 */
#include "features/notes/project_notes_board_model.h"

#include "core/days.h"
#include "core/error.h"
#include "core/file_io.h"
#include "features/kit/assign.h"
#include "features/kit/chosen_file.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "features/notes/notes_rules.h"
#include "localization/app_localization.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Empty text leaves the clipboard as it was, so copying a note that is no longer listed does not
// wipe what the person had copied before.
void putOnClipboard(const QString& text)
{
    if (text.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace

ProjectNotesBoardModel::ProjectNotesBoardModel(QObject* parent)
    : QObject(parent)
{
}

// Takes the note store itself instead of a handle. Nothing is loaded here; the lists stay empty
// until a load is asked for.
ProjectNotesBoardModel::ProjectNotesBoardModel(std::shared_ptr<NoteStore> store, const YProject& project,
                                               bool canAccess, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
    , project_(project)
    , canAccess_(canAccess)
{
}

// ---- Plumbing ----

void ProjectNotesBoardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    // Operations copy this shared pointer into their asynchronous call, so a call already under
    // way keeps the store it began with when the handle changes.
    store_ = handle.area<NoteStore>();
    Q_EMIT storeChanged();
    // What the store can keep decides which of the tab's tools show.
    Q_EMIT projectChanged();
}

void ProjectNotesBoardModel::setProjectValue(const QVariant& value)
{
    // A variant that does not convert to a project yields a default-constructed one. Loads skip a
    // project whose id is null.
    const YProject next = value.value<YProject>();
    if (next == project_)
        return;
    project_ = next;
    Q_EMIT projectChanged();
}

QString ProjectNotesBoardModel::projectIdText() const
{
    return project_.id.isNull() ? QString() : viewIdText(project_.id);
}

void ProjectNotesBoardModel::setCanAccess(bool canAccess)
{
    // The access right takes part in canDeleteSelectedProjectNote(), so changed() is due along
    // with projectChanged().
    if (assign(canAccess_, canAccess)) {
        const Publication publication(publisher_);
        touch();
        Q_EMIT projectChanged();
    }
}

void ProjectNotesBoardModel::setLanguageCode(const QString& code)
{
    const Publication publication(publisher_);
    // Row texts carry localized labels and dates, so the cached entries have to be made again, not
    // just told.
    if (assign(languageCode_, code))
        touchRows();
}

void ProjectNotesBoardModel::setLocalePreferences(const LocalePreferences& preferences)
{
    const Publication publication(publisher_);
    if (assign(preferences_, preferences))
        touchRows();
}

QString ProjectNotesBoardModel::selectedCategoryIdText() const { return viewIdText(selectedCategoryId_); }

QString ProjectNotesBoardModel::categoryMenuLabel() const
{
    // A chosen id that is not among the loaded categories also reads as "All Notes".
    if (const std::optional<YNoteCategory> category = selectedCategory())
        return category->name;
    return AppLocalization::localized(u"All Notes"_s, languageCode_);
}

void ProjectNotesBoardModel::setSearchText(const QString& text)
{
    // Typing only stores the text. The query goes out with the next load, for example through
    // search().
    if (assign(searchText_, text))
        Q_EMIT searchTextChanged();
}

QString ProjectNotesBoardModel::selectedNoteIdText() const { return viewIdText(selectedNoteId_); }

void ProjectNotesBoardModel::setDraftTitle(const QString& text)
{
    if (assign(draftTitle_, text))
        Q_EMIT draftChanged();
}

void ProjectNotesBoardModel::setDraftBody(const QString& text)
{
    if (assign(draftBody_, text))
        Q_EMIT draftChanged();
}

QString ProjectNotesBoardModel::draftCategoryIdText() const { return viewIdText(draftCategoryId_); }

QString ProjectNotesBoardModel::draftCategoryLabel() const
{
    for (const YNoteCategory& category : categories_) {
        // An empty draftCategoryId_ equals no category's id, so a draft without a category reaches
        // the label below.
        if (category.id == draftCategoryId_)
            return category.name;
    }
    return AppLocalization::localized(u"No Category"_s, languageCode_);
}

void ProjectNotesBoardModel::setDraftCategoryIdText(const QString& text)
{
    if (assign(draftCategoryId_, idFromView(text)))
        Q_EMIT draftChanged();
}

void ProjectNotesBoardModel::setDraftPinned(bool pinned)
{
    if (assign(draftPinned_, pinned))
        Q_EMIT draftChanged();
}

void ProjectNotesBoardModel::setCategoryDraft(const QString& text)
{
    if (assign(categoryDraft_, text))
        Q_EMIT draftChanged();
}

void ProjectNotesBoardModel::setRenameDraft(const QString& text)
{
    if (assign(renameDraft_, text))
        Q_EMIT draftChanged();
}

bool ProjectNotesBoardModel::canSubmitCategoryDraft() const
{
    // The field holds the text as typed; trimming here keeps a name made of spaces from enabling
    // the button.
    return !saving_ && !notes::trimmed(categoryDraft_).isEmpty();
}

bool ProjectNotesBoardModel::canSubmitRenameDraft() const { return !saving_ && !notes::trimmed(renameDraft_).isEmpty(); }

// ---- Derived state ----

std::optional<YNoteCategory> ProjectNotesBoardModel::selectedCategory() const
{
    // The id alone is the state, and the category is looked up on each call. The result is
    // therefore empty until the categories are loaded, and again once the chosen one leaves the
    // list.
    if (!selectedCategoryId_)
        return std::nullopt;
    for (const YNoteCategory& category : categories_) {
        if (category.id == *selectedCategoryId_)
            return category;
    }
    return std::nullopt;
}

std::optional<YNote> ProjectNotesBoardModel::listed(const QUuid& id) const
{
    // Searches every loaded note, not just the current page, so a selection survives turning
    // pages.
    for (const YNote& note : notes_) {
        if (note.id == id)
            return note;
    }
    return std::nullopt;
}

std::optional<YNote> ProjectNotesBoardModel::selectedNote() const
{
    return selectedNoteId_ ? listed(*selectedNoteId_) : std::nullopt;
}

bool ProjectNotesBoardModel::canSaveDraft() const { return !saving_ && !notes::trimmed(draftBody_).isEmpty(); }

int ProjectNotesBoardModel::projectNoteCount() const
{
    // Counts what the last load returned, already narrowed by source, category and search.
    // Personal notes fall into neither of the two counts.
    return int(std::count_if(notes_.cbegin(), notes_.cend(),
                             [](const YNote& n) { return n.source == YNoteSource::project; }));
}

int ProjectNotesBoardModel::taskNoteCount() const
{
    return int(std::count_if(notes_.cbegin(), notes_.cend(), [](const YNote& n) { return n.source == YNoteSource::task; }));
}

bool ProjectNotesBoardModel::canDeleteSelectedProjectNote() const
{
    // While a new note is being written the delete action is off, whatever the selection holds.
    if (!canAccess_ || creating_)
        return false;
    const std::optional<YNote> note = selectedNote();
    // Scope decides whether a note may be changed here; source only serves labels and counts.
    return note && note->scope == YNoteScope::project;
}

bool ProjectNotesBoardModel::focusCanEdit() const
{
    if (creating_)
        return true;
    const std::optional<YNote> note = selectedNote();
    return note && note->scope == YNoteScope::project;
}

QString ProjectNotesBoardModel::paneContent() const
{
    // A new note goes before any selection. Otherwise a project note opens in the editor, a note
    // of another scope in the reader, and no selection shows the empty pane.
    if (creating_)
        return u"editor"_s;
    if (const std::optional<YNote> note = selectedNote())
        return note->scope == YNoteScope::project ? u"editor"_s : u"reader"_s;
    return u"empty"_s;
}

QVariant ProjectNotesBoardModel::selectedEntry() const
{
    // Without a selection the view gets a default entry, so its bindings always find the same
    // fields.
    const std::optional<YNote> note = selectedNote();
    if (!note)
        return QVariant::fromValue(ProjectNoteEntry());
    return QVariant::fromValue(entryFor(*note, rowContext()));
}

void ProjectNotesBoardModel::setAllNotesPage(int page)
{
    const Publication publication(publisher_);
    // The page is stored as given, even out of range; currentPage() clamps it whenever it is read.
    // With three pages a stored 4 reads as 2.
    if (assign(allNotesPage_, page))
        touch();
}

int ProjectNotesBoardModel::currentPage() const { return notes::clampedPage(allNotesPage_, notes_.size(), kPageSize); }

int ProjectNotesBoardModel::pageCount() const { return notes::pageCount(notes_.size(), kPageSize); }

QList<YNote> ProjectNotesBoardModel::pagedNotes() const
{
    // The last page may be shorter, as mid() stops at the end of the list. The product is computed
    // in qsizetype to stay clear of int overflow.
    return notes_.mid(qsizetype(currentPage()) * kPageSize, kPageSize);
}

// ---- Publishing ----

ProjectNotesBoardModel::RowContext ProjectNotesBoardModel::rowContext() const
{
    // Holds what is the same for all rows (locale, time zone and source labels), so that a long
    // list looks them up once and not for each note.
    RowContext context;
    context.localeId = notes::localeId(languageCode_, preferences_);
    context.zone = PersonTimeZone::current();
    // Labels are stored under the numeric value of the source, and entryFor() reads them by the
    // same index. A new source has to be added to this list too.
    for (YNoteSource source : {YNoteSource::project, YNoteSource::task, YNoteSource::personal})
        context.sourceLabels[int(source)] = AppLocalization::localized(notes::exportSourceLabel(source), languageCode_);
    return context;
}

ProjectNoteEntry ProjectNotesBoardModel::entryFor(const YNote& note, const RowContext& context) const
{
    ProjectNoteEntry entry;
    entry.noteId = viewIdText(note.id);
    entry.scope = note.scopeText();
    entry.source = note.sourceText();
    entry.sourceLabel = context.sourceLabels[int(note.source)];
    entry.headline = notes::headline(note, languageCode_);
    // The preview line is filled in only when the headline is a title or task title; otherwise the
    // headline already is the body's first line.
    entry.showsPreviewLine = notes::showsPreviewLine(note);
    if (entry.showsPreviewLine)
        entry.previewLine = notes::firstLineOrUntitled(note.body, languageCode_);
    entry.body = note.body;
    entry.pinned = note.pinned;
    entry.dateText = notes::mediumDate(note.updatedAt, context.localeId, context.zone);
    const std::optional<QString> author = notes::authorLabel(note.author);
    entry.hasAuthor = author.has_value();
    // A note without a usable author label shows its date and time in the author's place;
    // hasAuthor tells the view which of the two it got.
    entry.authorText = author ? *author : notes::mediumDateTime(note.updatedAt, context.localeId, context.zone);
    if (note.category) {
        entry.hasCategory = true;
        entry.categoryName = note.category->name;
    }
    if (note.task) {
        entry.hasTask = true;
        entry.taskTitle = note.task->title;
    }
    entry.showsTaskLine = note.source == YNoteSource::task && note.task.has_value();
    return entry;
}

void ProjectNotesBoardModel::flush()
{
    // Formatting dates and headlines is the costly part, so entries_ is kept between flushes and
    // made again only when notes, language or preferences changed. A new selection or page reuses
    // it.
    if (rowsDirty_) {
        rowsDirty_ = false;
        const RowContext context = rowContext();
        entries_.clear();
        entries_.reserve(notes_.size());
        for (const YNote& note : std::as_const(notes_))
            entries_.append(entryFor(note, context));
    }
    const QString selected = viewIdText(selectedNoteId_);
    // The selection is written into a copy, so the cached entries never carry an old selected
    // mark.
    QList<ProjectNoteEntry> rows = entries_;
    for (ProjectNoteEntry& row : rows)
        row.selected = row.noteId == selected;
    // A row is identified by its note id alone, so one whose text or selected mark changed still
    // counts as the same note.
    const auto sameRow = [](const ProjectNoteEntry& a, const ProjectNoteEntry& b) { return a.noteId == b.noteId; };
    const qsizetype first = qsizetype(currentPage()) * kPageSize;
    // The page has to be cut out before the next line moves rows away.
    pageRows_.setItemsKeepingRows(rows.mid(first, kPageSize), sameRow);
    noteRows_.setItemsKeepingRows(std::move(rows), sameRow);

    QList<NoteCategoryEntry> categoryEntries;
    categoryEntries.reserve(categories_.size());
    for (const YNoteCategory& category : std::as_const(categories_)) {
        NoteCategoryEntry entry;
        entry.categoryId = viewIdText(category.id);
        entry.name = category.name;
        entry.selected = selectedCategoryId_ == category.id;
        // The checkmark of the chosen category replaces its icon; otherwise the category's own
        // icon is used, or a folder when it has none.
        entry.menuSymbol = entry.selected ? u"checkmark"_s : category.icon.value_or(u"folder"_s);
        categoryEntries.append(std::move(entry));
    }
    categoryRows_.setItemsKeepingRows(std::move(categoryEntries),
                                      [](const NoteCategoryEntry& a, const NoteCategoryEntry& b) { return a.categoryId == b.categoryId; });
    // Comes last, so that whoever handles the signal finds the row models already up to date.
    Q_EMIT changed();
}

// ---- State changes ----

void ProjectNotesBoardModel::setSaving(bool saving)
{
    if (assign(saving_, saving)) {
        touch();
        Q_EMIT draftChanged(); // canSaveDraft follows
    }
}

void ProjectNotesBoardModel::setError(const std::optional<QString>& message)
{
    if (assign(errorMessage_, message))
        touch();
}

void ProjectNotesBoardModel::setSelectedNoteId(const std::optional<QUuid>& id)
{
    // touch() is enough here, because flush() sets the selected mark on every run without
    // rebuilding the cached entries.
    if (assign(selectedNoteId_, id))
        touch();
}

void ProjectNotesBoardModel::setSelectedCategoryIdValue(const std::optional<QUuid>& id)
{
    // Choosing the same category again stops here, which keeps a half-typed name in the rename
    // field.
    if (!assign(selectedCategoryId_, id))
        return;
    touch();
    // The filter moved: the pages start over and the rename field takes the chosen category's name.
    allNotesPage_ = 0;
    // The lookup must follow the assignment above, since selectedCategory() reads the new id.
    const std::optional<YNoteCategory> category = selectedCategory();
    setRenameDraft(category ? category->name : QString());
}

void ProjectNotesBoardModel::setCreating(bool creating)
{
    if (assign(creating_, creating))
        touch();
}

void ProjectNotesBoardModel::setDraft(const QString& title, const QString& body,
                                      const std::optional<QUuid>& categoryId, bool pinned)
{
    bool changedAny = assign(draftTitle_, title);
    // assign() stands to the left of || on purpose: the other way round, the first changed field
    // would short-circuit the rest and leave them unassigned. The signal goes out once, after all
    // four hold their new values.
    changedAny = assign(draftBody_, body) || changedAny;
    changedAny = assign(draftCategoryId_, categoryId) || changedAny;
    changedAny = assign(draftPinned_, pinned) || changedAny;
    if (changedAny)
        Q_EMIT draftChanged();
}

void ProjectNotesBoardModel::syncDraft(const YNote& note)
{
    setDraft(note.title.value_or(QString()), note.body, note.categoryId, note.pinned);
}

void ProjectNotesBoardModel::syncDraftFromSelectedNote()
{
    // With nothing selected the draft is emptied and starts in the category of the current filter.
    if (const std::optional<YNote> note = selectedNote())
        syncDraft(*note);
    else
        setDraft(QString(), QString(), selectedCategoryId_, false);
}

// ---- Loading, selection, filters ----

void ProjectNotesBoardModel::loadThen(bool keepSelection, std::function<void()> done)
{
    if (!store_ || project_.id.isNull()) {
        // The callback runs even when there is nothing to load, because callers such as
        // reloadAfterChange() clear saving_ in it.
        if (done)
            done();
        return;
    }
    const Publication publication(publisher_);
    // Taking a ticket makes earlier loads stale: when two overlap, only the answer to the newer
    // one is shown, whichever arrives last.
    const Generation::Ticket ticket = loads_.next();
    if (assign(loading_, true))
        touch();
    // The project and filters are copied when the load starts, so later changes to them do not
    // reach a query already under way.
    runAsync(
        this,
        [store = store_, projectId = project_.id, source = source_, categoryId = selectedCategoryId_,
         query = searchText_] { return store->loadProjectNotes(projectId, source, categoryId, query); },
        [this, ticket, keepSelection, done](YProjectNotesAggregate aggregate) {
            const Publication publication(publisher_);
            // A stale answer changes neither lists nor selection nor the loading flag, which
            // belong to the newer load. Its callback below still runs.
            if (loads_.isCurrent(ticket)) {
                QList<YNoteCategory> ordered =
                    notes::boardOrder(std::move(aggregate.categories), notes::localeId(languageCode_, preferences_));
                if (ordered != categories_) {
                    categories_ = std::move(ordered);
                    touch();
                    Q_EMIT draftChanged(); // the draft's category label
                }
                // An answer equal to what is shown leaves the cached rows alone.
                if (aggregate.notes != notes_) {
                    notes_ = std::move(aggregate.notes);
                    touchRows();
                }
                setError(std::nullopt);
                // The selection is kept only if its note is in the new answer. If a filter now
                // hides it, the first note takes over, or none when the list is empty.
                if (keepSelection && selectedNoteId_ && selectedNote()) {
                    // While a new note is being written the load leaves the draft fields alone, so
                    // the typed text is not lost.
                    if (!creating_)
                        syncDraftFromSelectedNote();
                } else {
                    setSelectedNoteId(notes_.isEmpty() ? std::nullopt : std::optional(notes_.first().id));
                    if (!creating_)
                        syncDraftFromSelectedNote();
                }
                if (assign(loading_, false))
                    touch();
            }
            // Runs inside the Publication opened above, so flags that the callback changes are
            // published together with the new rows by one changed().
            if (done)
                done();
        },
        [this, ticket, done](const QString& message) {
            const Publication publication(publisher_);
            if (loads_.isCurrent(ticket)) {
                // Notes, categories and selection from the last good load stay on screen beside
                // the message.
                setError(message);
                if (assign(loading_, false))
                    touch();
            }
            if (done)
                done();
        });
}

void ProjectNotesBoardModel::loadOnAppear()
{
    // The rename field is filled in the callback, because the name of the chosen category is known
    // only once the categories have arrived.
    loadThen(true, [this] {
        const std::optional<YNoteCategory> category = selectedCategory();
        setRenameDraft(category ? category->name : QString());
    });
}

void ProjectNotesBoardModel::search()
{
    // The outer scope joins the page reset and the start of the load into one publication.
    const Publication publication(publisher_);
    setAllNotesPage(0);
    load(false);
}

void ProjectNotesBoardModel::setSource(YProjectNotesSourceFilter source)
{
    const Publication publication(publisher_);
    // Choosing the current source again neither resets the page nor loads.
    if (!assign(source_, source))
        return;
    touch();
    allNotesPage_ = 0;
    load(false);
}

void ProjectNotesBoardModel::chooseSource(const QString& source)
{
    // Text that matches no filter value is ignored and the current source stays.
    if (const std::optional<YProjectNotesSourceFilter> value = fromWireString<YProjectNotesSourceFilter>(source))
        setSource(*value);
}

void ProjectNotesBoardModel::startNewNote()
{
    const Publication publication(publisher_);
    setCreating(true);
    setSelectedNoteId(std::nullopt);
    // The new note starts in the category being filtered by, so that after saving it belongs to
    // the list the person is looking at.
    setDraft(QString(), QString(), selectedCategoryId_, false);
}

void ProjectNotesBoardModel::select(const YNote& note)
{
    const Publication publication(publisher_);
    // Choosing a note ends the writing of a new one, and syncDraft() replaces the draft fields
    // with the chosen note's values.
    setCreating(false);
    setSelectedNoteId(note.id);
    syncDraft(note);
}

void ProjectNotesBoardModel::select(const QString& noteId)
{
    const std::optional<QUuid> id = idFromView(noteId);
    // An unreadable id, or one that is not among the loaded notes, leaves selection and draft
    // untouched.
    if (const std::optional<YNote> note = id ? listed(*id) : std::nullopt)
        select(*note);
}

void ProjectNotesBoardModel::selectCategory(const std::optional<QUuid>& categoryId)
{
    const Publication publication(publisher_);
    // Reset here as well, because setSelectedCategoryIdValue() returns early for an unchanged
    // category. Choosing the same one again thus still goes to the first page and loads.
    setAllNotesPage(0);
    setSelectedCategoryIdValue(categoryId);
    // A new note being written moves along with the filter; the draft of an existing note keeps
    // its own category.
    if (creating_ && assign(draftCategoryId_, categoryId))
        Q_EMIT draftChanged();
    load(false);
}

void ProjectNotesBoardModel::selectCategory(const QString& categoryId) { selectCategory(idFromView(categoryId)); }

// Steps from the clamped page, not the stored one: with three pages and a stored 7 the current
// page is 2, so this goes to 1.
void ProjectNotesBoardModel::previousPage() { setAllNotesPage(std::max(0, currentPage() - 1)); }

void ProjectNotesBoardModel::nextPage() { setAllNotesPage(std::min(pageCount() - 1, currentPage() + 1)); }

// ---- Changes ----

void ProjectNotesBoardModel::failed(const QString& message)
{
    // Ends a change that did not land: message and saving flag are published together, and no
    // reload follows.
    const Publication publication(publisher_);
    setError(message);
    setSaving(false);
}

void ProjectNotesBoardModel::reloadAfterChange(bool keepSelection)
{
    // saving_ stays set until the reload has ended, so the buttons remain off while the lists are
    // still old. As loadThen() runs this callback after success, failure and a stale answer alike,
    // the flag does not stay stuck.
    loadThen(keepSelection, [this] {
        const Publication publication(publisher_);
        setSaving(false);
    });
}

void ProjectNotesBoardModel::createCategory(const QString& name)
{
    const std::optional<QString> trimmedName = notes::trimmedOrNil(name);
    if (!trimmedName || !store_)
        return;
    const Publication publication(publisher_);
    setSaving(true);
    // The new category goes to the end of the board: with three categories loaded it gets position
    // 3.
    runAsync(
        this,
        [store = store_, projectId = project_.id, text = *trimmedName, position = qint64(categories_.size()),
         language = languageCode_] {
            return storewording::withRefusalsIn(
                language, [&] { return store->createNoteCategory(QUuid::createUuid(), projectId, text, position); });
        },
        [this](const YNoteCategory&) {
            const Publication publication(publisher_);
            setError(std::nullopt);
            reloadAfterChange(true);
        },
        [this, name](const QString& message) {
            const Publication publication(publisher_);
            failed(message);
            // The field was emptied when the creation began; the typed name comes back unless something new
            // was typed.
            if (categoryDraft_.isEmpty())
                setCategoryDraft(name);
        });
}

void ProjectNotesBoardModel::renameCategory(const YNoteCategory& category, const QString& name)
{
    const std::optional<QString> trimmedName = notes::trimmedOrNil(name);
    // The trimmed name is compared, so adding spaces around the old name sends nothing.
    if (!trimmedName || *trimmedName == category.name || !store_)
        return;
    const Publication publication(publisher_);
    setSaving(true);
    runAsync(
        this,
        [store = store_, projectId = project_.id, categoryId = category.id, text = *trimmedName,
         language = languageCode_] {
            return storewording::withRefusalsIn(
                language, [&] { return store->updateNoteCategory(projectId, categoryId, text, std::nullopt); });
        },
        [this](const YNoteCategory&) {
            const Publication publication(publisher_);
            setError(std::nullopt);
            reloadAfterChange(true);
        },
        [this](const QString& message) { failed(message); });
}

void ProjectNotesBoardModel::archiveSelectedCategory()
{
    const std::optional<YNoteCategory> category = selectedCategory();
    if (!category || !store_)
        return;
    const Publication publication(publisher_);
    setSaving(true);
    runAsync(
        this,
        [store = store_, projectId = project_.id, categoryId = category->id, language = languageCode_] {
            return storewording::withRefusalsIn(language,
                                                [&] { return store->archiveNoteCategory(projectId, categoryId); });
        },
        [this](const YNoteCategory&) {
            const Publication publication(publisher_);
            // The filter must be cleared before the reload, which would otherwise ask for the
            // notes of the category just archived.
            setSelectedCategoryIdValue(std::nullopt);
            // The draft must let go of it too, or the next save would send the archived id.
            if (assign(draftCategoryId_, std::optional<QUuid>()))
                Q_EMIT draftChanged();
            setError(std::nullopt);
            reloadAfterChange(false);
        },
        [this](const QString& message) { failed(message); });
}

void ProjectNotesBoardModel::submitCategoryDraft()
{
    // The text is copied before the field is emptied; createCategory() gets it as typed, so that a
    // failure can put exactly that back.
    const QString typed = categoryDraft_;
    if (saving_ || notes::trimmed(typed).isEmpty())
        return;
    setCategoryDraft(QString());
    createCategory(typed);
}

void ProjectNotesBoardModel::submitRenameDraft()
{
    // One change at a time: while another is being saved the typed name simply stays in its field.
    if (saving_)
        return;
    if (const std::optional<YNoteCategory> category = selectedCategory())
        renameCategory(*category, renameDraft_);
}

void ProjectNotesBoardModel::saveDraft(bool supportsMetadata)
{
    const std::optional<QString> body = notes::trimmedOrNil(draftBody_);
    if (!body || !store_)
        return;
    // Without metadata support title, category and pin are left out, whatever the draft fields
    // hold.
    const std::optional<QString> title = supportsMetadata ? notes::trimmedOrNil(draftTitle_) : std::nullopt;
    const std::optional<QUuid> categoryId = supportsMetadata ? draftCategoryId_ : std::nullopt;
    const bool pinned = supportsMetadata && draftPinned_;

    const Publication publication(publisher_);
    // Shared by creating and updating. creating_ is cleared and the saved note selected before the
    // reload, which then keeps that note selected if the current filters still list it.
    const auto stored = [this](YNote note) {
        const Publication publication(publisher_);
        setCreating(false);
        setSelectedNoteId(note.id);
        syncDraft(note);
        setError(std::nullopt);
        reloadAfterChange(true);
    };
    const auto refused = [this](const QString& message) { failed(message); };

    // Checked before the selection, so a draft being written always becomes a new note and never
    // overwrites a selected one.
    if (creating_) {
        setSaving(true);
        runAsync(
            this,
            [store = store_, projectId = project_.id, title, body = *body, categoryId, pinned,
             language = languageCode_] {
                return storewording::withRefusalsIn(language, [&] {
                    return store->createProjectNote(QUuid::createUuid(), projectId, title, body, categoryId, pinned,
                                                    std::nullopt);
                });
            },
            stored, refused);
        return;
    }
    const std::optional<YNote> note = selectedNote();
    // Notes of another scope are shown in the reader and are not saved from here.
    if (!note || note->scope != YNoteScope::project)
        return;
    setSaving(true);
    runAsync(
        this,
        [store = store_, id = note->id, supportsMetadata, title, body = *body, categoryId, pinned,
         language = languageCode_] {
            return storewording::withRefusalsIn(language, [&] {
                // Without metadata only the body carries a value, beside default patches and no
                // pin. With it, the draft's title and category are passed through fromOptional
                // even when they are empty.
                if (!supportsMetadata)
                    return store->updateProjectNote(id, Patch<QString>(), body, Patch<QUuid>(), std::nullopt,
                                                    Patch<qint64>());
                return store->updateProjectNote(id, Patch<QString>::fromOptional(title), body,
                                                Patch<QUuid>::fromOptional(categoryId), pinned, Patch<qint64>());
            });
        },
        stored, refused);
}

void ProjectNotesBoardModel::deleteProjectNote(const YNote& note)
{
    if (note.scope != YNoteScope::project || !store_)
        return;
    const Publication publication(publisher_);
    setSaving(true);
    runAsync(
        this, [store = store_, id = note.id] { store->deleteNote(id); },
        [this, id = note.id] {
            const Publication publication(publisher_);
            // The selection is read when the deletion lands, as it may have moved meanwhile. If it
            // is still the deleted note, the draft is emptied too, so no text of that note remains
            // in the editor.
            if (selectedNoteId_ == id) {
                setSelectedNoteId(std::nullopt);
                setCreating(false);
                setDraft(QString(), QString(), selectedCategoryId_, false);
            }
            setError(std::nullopt);
            reloadAfterChange(false);
        },
        [this](const QString& message) { failed(message); });
}

void ProjectNotesBoardModel::deleteProjectNote(const QString& noteId)
{
    const std::optional<QUuid> id = idFromView(noteId);
    if (const std::optional<YNote> note = id ? listed(*id) : std::nullopt)
        deleteProjectNote(*note);
}

// ---- Markdown ----

QString ProjectNotesBoardModel::activeMarkdownText() const
{
    // The unsaved draft comes first, then the selected note, then all loaded notes across every
    // page. Only the last case can be empty, namely when no note is loaded.
    if (creating_)
        return notes::markdown(notes::trimmedOrNil(draftTitle_), draftBody_, notes::exportSourceLabel(YNoteSource::project),
                               std::nullopt);
    if (const std::optional<YNote> note = selectedNote())
        return notes::markdown(*note);
    return notes::markdown(notes_);
}

QString ProjectNotesBoardModel::markdownFor(const QString& noteId) const
{
    const std::optional<QUuid> id = idFromView(noteId);
    const std::optional<YNote> note = id ? listed(*id) : std::nullopt;
    return note ? notes::markdown(*note) : QString();
}

void ProjectNotesBoardModel::copyActiveMarkdown() const { putOnClipboard(activeMarkdownText()); }

void ProjectNotesBoardModel::copyMarkdown(const QString& noteId) const { putOnClipboard(markdownFor(noteId)); }

QString ProjectNotesBoardModel::prepareActiveExport()
{
    const QString text = activeMarkdownText();
    if (text.isEmpty()) {
        // An empty file name tells the caller that there is nothing to export; dropping the older
        // text keeps a later finishExport() from writing it.
        pendingExport_.reset();
        return {};
    }
    // The text is fixed now and written by finishExport(), so edits made while the person picks a
    // file do not get into it. One export is held at a time, and a newer one replaces it.
    pendingExport_ = text;
    return notes::exportFileName(project_.name, selectedNote());
}

QString ProjectNotesBoardModel::prepareExport(const QString& noteId)
{
    const std::optional<QUuid> id = idFromView(noteId);
    const std::optional<YNote> note = id ? listed(*id) : std::nullopt;
    if (!note) {
        pendingExport_.reset();
        return {};
    }
    pendingExport_ = notes::markdown(*note);
    return notes::exportFileName(project_.name, note);
}

void ProjectNotesBoardModel::finishExport(const QUrl& destination)
{
    // Takes the text out whatever happens next: with an empty path nothing is written, and a
    // second call finds nothing left to write.
    const std::optional<QString> text = std::exchange(pendingExport_, std::nullopt);
    const QString path = chosenFilePath(destination);
    if (!text || path.isEmpty())
        return;
    const Publication publication(publisher_);
    try {
        // A chosen "plan" is written as "plan.md", while "plan.MD" keeps its name.
        writeFileAtomically(notes::withMarkdownExtension(path), text->toUtf8());
        setError(std::nullopt);
    } catch (const Error& error) {
        // The text is already taken at this point, so another try has to start with preparing the
        // export again.
        setError(error.message());
    }
}

} // namespace yorvane
