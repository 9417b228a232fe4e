/*
 * Moves a row between display and edit mode around one draft string. Title, draft and mode change
 * through setters that ignore equal values, so their signals mark real changes only.
 */
#include "features/tasks/checklist_row_model.h"

namespace yorvane {

ChecklistRowModel::ChecklistRowModel(QObject* parent)
    : QObject(parent)
{
}

void ChecklistRowModel::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    Q_EMIT titleChanged();
    if (!editing_)
        setTitleDraft(title_);
}

void ChecklistRowModel::setTitleDraft(const QString& text)
{
    if (draft_ == text)
        return;
    draft_ = text;
    Q_EMIT titleDraftChanged();
}

void ChecklistRowModel::setEditing(bool editing)
{
    if (editing_ == editing)
        return;
    editing_ = editing;
    Q_EMIT isEditingChanged();
}

void ChecklistRowModel::beginRename()
{
    setTitleDraft(title_);
    setEditing(true);
}

void ChecklistRowModel::cancelRename()
{
    setTitleDraft(title_);
    setEditing(false);
}

void ChecklistRowModel::commitRename()
{
    const QString trimmed = draft_.trimmed();
    if (trimmed.isEmpty()) {
        cancelRename();
        return;
    }
    // title_ is left alone until the owner passes the new title back. A draft of " Milk " sends
    // "Milk" but itself stays untrimmed; the next beginRename() overwrites it from title_.
    setEditing(false);
    Q_EMIT renameRequested(trimmed);
}

void ChecklistRowModel::focusLost()
{
    if (editing_)
        commitRename();
}

} // namespace yorvane
