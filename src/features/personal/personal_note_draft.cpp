/*
 * Holds an editable copy of a note's title, body and pin, apart from the board model that stores
 * them. The model's change signal leads to followModel, which calls sync; sync refills the copy
 * from the selected note only when forced or when the identity differs, so typed text survives
 * unrelated model changes. Saving, copying and exporting hand the copy back to the model. Without
 * a model the copy can still be edited, but those actions do nothing.
 */
#include "features/personal/personal_note_draft.h"

#include "features/personal/personal_notes_rules.h"

using namespace Qt::StringLiterals;

namespace yorvane {

PersonalNoteDraft::PersonalNoteDraft(QObject* parent)
    : QObject(parent)
{
}

void PersonalNoteDraft::setModel(PersonalNotesBoardModel* model)
{
    if (model == model_)
        return;
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        // Connected before the forced sync below, with wasCreating_ primed, so the first model
        // change is not mistaken for a switch into or out of creating.
        connect(model_, &PersonalNotesBoardModel::changed, this, &PersonalNoteDraft::followModel);
        wasCreating_ = model_->isCreating();
    }
    sync(true);
    Q_EMIT modelChanged();
}

void PersonalNoteDraft::setTitle(const QString& title)
{
    if (title == title_)
        return;
    title_ = title;
    Q_EMIT changed();
}

void PersonalNoteDraft::setBody(const QString& body)
{
    if (body == body_)
        return;
    body_ = body;
    Q_EMIT changed();
}

bool PersonalNoteDraft::hasMarkdown() const { return !body_.trimmed().isEmpty(); }

// A pin alone does not count, nor does text of blanks only: title " " with an empty body gives
// false.
bool PersonalNoteDraft::holdsNewText() const
{
    return model_ && model_->isCreating() && (hasMarkdown() || !title_.trimmed().isEmpty());
}

bool PersonalNoteDraft::canSave() const { return model_ && model_->canSaveDraft(title_, body_, pinned_); }

QString PersonalNoteDraft::exportFilename() const { return model_ ? model_->exportFilename(title_, body_) : QString(); }

// Empty while a new note is written, so the labels and dates below stay blank and sync starts from
// empty fields.
std::optional<YNote> PersonalNoteDraft::note() const
{
    if (!model_ || model_->isCreating())
        return std::nullopt;
    return model_->selectedNote();
}

QString PersonalNoteDraft::authorLabel() const
{
    const std::optional<YNote> stored = note();
    return stored ? personalnotes::metadataAuthorLabel(*stored).value_or(QString()) : QString();
}

QString PersonalNoteDraft::primaryDate() const
{
    const std::optional<YNote> stored = note();
    if (!stored)
        return {};
    // With an author label this is the creation date; without one, the date of the last update.
    return model_->timestamp(authorLabel().isEmpty() ? stored->updatedAt : stored->createdAt);
}

QString PersonalNoteDraft::updatedByLabel() const
{
    const std::optional<YNote> stored = note();
    return stored ? personalnotes::updatedByLabel(*stored).value_or(QString()) : QString();
}

QString PersonalNoteDraft::updatedDate() const
{
    const std::optional<YNote> stored = note();
    return stored ? model_->timestamp(stored->updatedAt) : QString();
}

QString PersonalNoteDraft::identity() const
{
    if (!model_)
        return u"none"_s;
    if (model_->isCreating())
        return u"new"_s;
    const std::optional<YNote> note = model_->selectedNote();
    return note ? note->id.toString(QUuid::WithoutBraces).toUpper() : u"none"_s;
}

void PersonalNoteDraft::followModel()
{
    const bool creating = model_->isCreating();
    const bool creatingChanged = creating != wasCreating_;
    wasCreating_ = creating;
    sync(creatingChanged);
    if (creatingChanged && creating)
        Q_EMIT titleFocusRequested();
    else
        Q_EMIT changed(); // canSave follows the model's saving flag and stored note
}

void PersonalNoteDraft::sync(bool force)
{
    const QString id = identity();
    // For a selected note the identity is its id, so a change to that same note's stored content
    // does not refill the fields here.
    if (!force && id == syncedIdentity_)
        return;
    const std::optional<YNote> stored = note();
    title_ = stored ? stored->title.value_or(QString()) : QString();
    body_ = stored ? stored->body : QString();
    pinned_ = stored ? stored->pinned : false;
    syncedIdentity_ = id;
    Q_EMIT changed();
}

void PersonalNoteDraft::save()
{
    if (!model_)
        return;
    // Forced, because saving an existing note leaves its identity the same and a plain sync would
    // return early. The QPointer covers a draft destroyed before the callback runs.
    model_->saveDraft(title_, body_, pinned_, [self = QPointer(this)] {
        if (self)
            self->sync(true);
    });
}

void PersonalNoteDraft::changePinned(bool pinned)
{
    const bool previous = pinned_;
    if (pinned == previous)
        return;
    // Shown at once, before the store answers; a false result puts the previous value back. For a
    // new note the pin just waits in the draft until save() sends it.
    pinned_ = pinned;
    Q_EMIT changed();
    if (!model_ || model_->isCreating())
        return;
    const std::optional<YNote> note = model_->selectedNote();
    if (!note)
        return;
    model_->setPinned(*note, pinned, [self = QPointer(this), previous](bool stored) {
        if (!self || stored)
            return;
        self->pinned_ = previous;
        Q_EMIT self->changed();
    });
}

void PersonalNoteDraft::copy() const
{
    if (model_)
        model_->copyMarkdown(title_, body_);
}

void PersonalNoteDraft::exportTo(const QUrl& destination)
{
    if (model_)
        model_->exportMarkdown(destination, title_, body_);
}

} // namespace yorvane
