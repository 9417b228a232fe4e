/*
 * Holds the typing state of a category manager and forwards its actions to a shared board model.
 * Text from the view stays in the create field or the rename draft until it is submitted; the
 * board's own signals then come back as changes of the header, the create row and the error text.
 * Rows are named by id text, which is looked up among the board's categories at each action, so an
 * unknown id sends nothing to the board.
 */
#include "features/tasks/category_manager_sheet_model.h"

#include "features/kit/view_ids.h"
#include "features/tasks/task_board_model.h"
#include "localization/app_localization.h"
#include "model/task_category_policy.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Gives nullopt for a null board, for text that is no id and for an id the board does not list.
// The result is a copy, so callers can pass it to a board call that changes the list.
std::optional<YTaskCategory> categoryWithId(const TaskBoardModel* board, const QString& idText)
{
    const std::optional<QUuid> id = idFromView(idText);
    if (!board || !id)
        return std::nullopt;
    for (const YTaskCategory& category : board->categories()) {
        if (category.id == *id)
            return category;
    }
    return std::nullopt;
}

} // namespace

CategoryManagerSheetModel::CategoryManagerSheetModel(QObject* parent)
    : QObject(parent)
{
}

void CategoryManagerSheetModel::setBoard(TaskBoardModel* board)
{
    if (board_ == board)
        return;
    // Drops all connections from the old board to this object; otherwise its changes would still
    // refresh a sheet that shows another board.
    if (board_)
        board_->disconnect(this);
    board_ = board;
    if (board_) {
        // Both signals are needed: the category count feeds the subtitle and the limit, and the
        // limit in turn feeds addDisabled().
        const auto stateChanged = [this] {
            Q_EMIT boardStateChanged();
            Q_EMIT addDisabledChanged();
        };
        connect(board_, &TaskBoardModel::categoriesChanged, this, stateChanged);
        connect(board_, &TaskBoardModel::contextChanged, this, stateChanged);
        connect(board_, &TaskBoardModel::categoryErrorMessageChanged, this,
                &CategoryManagerSheetModel::errorMessageChanged);
    }
    // Title, count, limit and error all read board_, so a new board makes each of them stale at
    // once.
    Q_EMIT boardChanged();
    Q_EMIT boardStateChanged();
    Q_EMIT addDisabledChanged();
    Q_EMIT errorMessageChanged();
}

void CategoryManagerSheetModel::setNewLabel(const QString& text)
{
    if (newLabel_ == text)
        return;
    // Taken before the text changes, to signal only when the answer flips. Going from "" to "a"
    // below the limit enables adding and emits; going on to "ab" does not.
    const bool wasDisabled = addDisabled();
    newLabel_ = text;
    Q_EMIT newLabelChanged();
    if (addDisabled() != wasDisabled)
        Q_EMIT addDisabledChanged();
}

void CategoryManagerSheetModel::setRenameDraft(const QString& text)
{
    if (renameDraft_ == text)
        return;
    renameDraft_ = text;
    Q_EMIT renamingChanged();
}

// Sets id and draft before the one signal, so no handler sees the new row with the draft of the
// previous one.
void CategoryManagerSheetModel::setRenaming(const QString& id, const QString& draft)
{
    if (renamingId_ == id && renameDraft_ == draft)
        return;
    renamingId_ = id;
    renameDraft_ = draft;
    Q_EMIT renamingChanged();
}

QString CategoryManagerSheetModel::title() const
{
    return board_ && board_->isPersonal() ? AppLocalization::localized(u"Personal Task Categories"_s, languageCode_)
                                          : AppLocalization::localized(u"Project Task Categories"_s, languageCode_);
}

QString CategoryManagerSheetModel::subtitle() const
{
    // One sentence per list, so each language orders the words and the count as it needs. The noun goes
    // with the limit ("3 of 12 categories"), so the limit picks the plural form and the count fills %2.
    const qint64 count = board_ ? board_->categoryCount() : 0;
    const QString text = board_ && board_->isPersonal()
        ? AppLocalization::localizedCount(
              TaskCategoryPolicy::limit, u"These categories belong only to your personal tasks. %2/%1 category."_s,
              u"These categories belong only to your personal tasks. %2/%1 categories."_s, languageCode_)
        : AppLocalization::localizedCount(TaskCategoryPolicy::limit,
                                          u"These categories belong only to this project. %2/%1 category."_s,
                                          u"These categories belong only to this project. %2/%1 categories."_s,
                                          languageCode_);
    // arg() replaces the lowest-numbered marker still in the text, so the limit must have taken %1
    // by now for the count to land in %2.
    return text.arg(count);
}

bool CategoryManagerSheetModel::limitReached() const
{
    // Uses >= so that a list already above the limit also counts as full. Without a board the
    // answer is false.
    return board_ && board_->categoryCount() >= TaskCategoryPolicy::limit;
}

bool CategoryManagerSheetModel::addDisabled() const { return limitReached() || newLabel_.trimmed().isEmpty(); }

QString CategoryManagerSheetModel::limitMessage() const { return TaskCategoryPolicy::limitMessage(); }

QString CategoryManagerSheetModel::errorMessage() const
{
    return board_ ? board_->categoryErrorMessageText() : QString();
}

void CategoryManagerSheetModel::submitNewCategory()
{
    if (!board_)
        return;
    // Tested before the field is emptied, so at the limit the typed label stays and the board's
    // message tells why nothing was added.
    if (limitReached()) {
        board_->setCategoryErrorMessage(TaskCategoryPolicy::limitMessage());
        return;
    }
    // The field empties before the board answers; the board trims and judges the text.
    const QString label = newLabel_;
    // The label is copied first because this call clears newLabel_. Emptying before
    // createCategory() also means that handlers run by the board already see an empty field.
    setNewLabel(QString());
    board_->createCategory(label);
}

// An unknown id leaves any rename in progress as it is.
void CategoryManagerSheetModel::startRename(const QString& categoryId)
{
    if (const auto category = categoryWithId(board_, categoryId))
        setRenaming(categoryId, category->label);
}

// The id is not compared with renamingId_: the draft goes to whichever category the caller names,
// so the caller must pass the row being renamed.
void CategoryManagerSheetModel::submitRename(const QString& categoryId)
{
    // Copied before any signal goes out, so a handler that rewrites the draft on renamingChanged
    // cannot alter the label sent to the board.
    const QString label = renameDraft_;
    // The row shows its old label until the board publishes the new one; the draft stays as typed.
    setRenaming(QString(), renameDraft_);
    if (const auto category = categoryWithId(board_, categoryId))
        board_->renameCategory(*category, label);
}

// Clears the draft too, where submitRename() keeps it.
void CategoryManagerSheetModel::cancelRename() { setRenaming(QString(), QString()); }

void CategoryManagerSheetModel::deleteCategory(const QString& categoryId)
{
    if (const auto category = categoryWithId(board_, categoryId))
        board_->deleteCategory(*category);
}

} // namespace yorvane
