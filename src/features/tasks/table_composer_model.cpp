/*
 * Collects the fields of a new task and hands them to the board in one createTask() call, after
 * which collapse() resets the draft. Edits are reported through one changed() signal, and the
 * button texts are worked out on read. Due date and repeat rule are linked: choosing a repeat
 * switches a date on, and a new date re-anchors an active rule. The stored date and rule outlast
 * their flags, so the flags decide what is sent.
 */
#include "features/tasks/table_composer_model.h"

#include "core/days.h"
#include "features/tasks/task_formats.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "localization/localization_environment.h"

using namespace Qt::StringLiterals;

namespace yorvane {

TableComposerModel::TableComposerModel(QObject* parent)
    : QObject(parent)
    , preferences_(LocalizationEnvironment::defaultLocalePreferences())
    , dueDate_(Clock::current().now())
    , repeatRule_(taskformats::defaultRepeatRule())
{
}

void TableComposerModel::setBoard(TaskBoardModel* board)
{
    if (board == board_)
        return;
    // The null arguments match every signal and slot, so nothing from the old board reaches this
    // object any more.
    if (board_)
        disconnect(board_, nullptr, this, nullptr);
    board_ = board;
    // The chosen category's label is read from the board, so a change to the list can change
    // categoryText().
    if (board_)
        connect(board_, &TaskBoardModel::categoriesChanged, this, &TableComposerModel::changed);
    Q_EMIT changed();
}

// Emits without comparing, unlike setTitle(); the texts are not cached, so the signal is all that
// is needed to show them in the new language.
void TableComposerModel::setLanguageCode(const QString& code)
{
    languageCode_ = code;
    Q_EMIT changed();
}

void TableComposerModel::setLocalePreferences(const LocalePreferences& preferences)
{
    preferences_ = preferences;
    Q_EMIT changed();
}

void TableComposerModel::setTitle(const QString& title)
{
    if (title == title_)
        return;
    title_ = title;
    Q_EMIT changed();
}

QString TableComposerModel::categoryId() const
{
    return categoryId_ ? categoryId_->toString(QUuid::WithoutBraces) : QString();
}

// Text that is no id, such as that of a "none" choice, leaves categoryId_ without a value.
void TableComposerModel::setCategoryId(const QString& id)
{
    categoryId_ = idFromView(id);
    Q_EMIT changed();
}

// Falls back to the general label when nothing is chosen, when there is no board, or when the
// board no longer lists the chosen id.
QString TableComposerModel::categoryText() const
{
    if (categoryId_ && board_) {
        for (const YTaskCategory& category : board_->displayCategories()) {
            if (category.id == *categoryId_)
                return category.label;
        }
    }
    return AppLocalization::localized(u"Category"_s, languageCode_);
}

QString TableComposerModel::dateText() const
{
    return dueEnabled_ ? taskformats::compactDate(dueDate_, languageCode_, preferences_) : AppLocalization::localized(u"Date"_s, languageCode_);
}

QString TableComposerModel::timeText() const
{
    return timeActive() ? taskformats::time(dueDate_, languageCode_, preferences_) : AppLocalization::localized(u"Time"_s, languageCode_);
}

QString TableComposerModel::repeatText() const { return repeatEnabled_ ? AppLocalizedFormat::repeatRuleText(repeatRule_, languageCode_) : AppLocalization::localized(u"Repeat"_s, languageCode_); }

void TableComposerModel::setChecklistDraft(const QString& text)
{
    if (text == checklistDraft_)
        return;
    checklistDraft_ = text;
    Q_EMIT changed();
}

void TableComposerModel::expand()
{
    expanded_ = true;
    Q_EMIT changed();
}

// The rule must be reset and not just switched off: setRepeat() keeps an interval of 2 or more, so
// an old "every 3" would return in the next task. dueDate_ can stay, since proposeDueDate() and
// setRepeat() replace it when they switch a date on.
void TableComposerModel::collapse()
{
    expanded_ = false;
    title_.clear();
    categoryId_.reset();
    dueEnabled_ = false;
    repeatEnabled_ = false;
    repeatRule_ = taskformats::defaultRepeatRule();
    checklist_.clear();
    checklistDraft_.clear();
    Q_EMIT changed();
}

void TableComposerModel::submit()
{
    if (!canSubmit())
        return;
    // A line typed but not yet added still counts: with "Milk" in the list and " Eggs " in the
    // draft, the task gets "Milk" and "Eggs". A blank draft adds no line.
    QStringList lines = checklist_;
    const QString pending = checklistDraft_.trimmed();
    if (!pending.isEmpty())
        lines.append(pending);
    if (board_)
        board_->createTask(title_, categoryId_, dueEnabled_ ? std::optional<QDateTime>(dueDate_) : std::nullopt,
                           repeatEnabled_ ? std::optional<QString>(repeatRule_.ruleString()) : std::nullopt, lines);
    // Must follow createTask(), since it clears the very fields that the call takes.
    collapse();
}

void TableComposerModel::addChecklistLine()
{
    const QString line = checklistDraft_.trimmed();
    if (line.isEmpty())
        return;
    checklist_.append(line);
    checklistDraft_.clear();
    Q_EMIT changed();
}

void TableComposerModel::removeChecklistLine(int index)
{
    // An index outside the list is ignored, so a late request for a row already removed does no
    // harm.
    if (index < 0 || index >= checklist_.size())
        return;
    checklist_.removeAt(index);
    Q_EMIT changed();
}

// Emits nothing itself; the callers do so once their own work is done. An active rule is
// re-anchored because it would otherwise still follow the earlier date.
void TableComposerModel::proposeDueDate()
{
    dueDate_ = taskformats::defaultDueDate();
    dueEnabled_ = true;
    if (repeatEnabled_)
        repeatRule_ = taskformats::anchored(repeatRule_, dueDate_, false);
}

// A date already set is kept, so opening the picker again does not undo the user's choice.
void TableComposerModel::prepareDateButton()
{
    if (!dueEnabled_)
        proposeDueDate();
    Q_EMIT changed();
}

// With a repeat active and the date cleared, no date is proposed, so the rule keeps its anchor.
void TableComposerModel::prepareTimeButton()
{
    if (!dueEnabled_ && !repeatEnabled_)
        proposeDueDate();
    Q_EMIT changed();
}

// Picking a date also switches it on, even after clearDueDate().
void TableComposerModel::setDueDate(const QDateTime& date)
{
    dueDate_ = date;
    dueEnabled_ = true;
    if (repeatEnabled_)
        repeatRule_ = taskformats::anchored(repeatRule_, date, false);
    Q_EMIT changed();
}

// Leaves an active repeat in place, so submit() can then send a rule without a due date.
void TableComposerModel::clearDueDate()
{
    dueEnabled_ = false;
    Q_EMIT changed();
}

void TableComposerModel::setRepeat(const QString& option)
{
    std::optional<RecurrenceSpec::Frequency> frequency;
    if (option == u"daily")
        frequency = RecurrenceSpec::Frequency::daily;
    else if (option == u"weekly")
        frequency = RecurrenceSpec::Frequency::weekly;
    else if (option == u"monthly")
        frequency = RecurrenceSpec::Frequency::monthly;
    else if (option == u"yearly")
        frequency = RecurrenceSpec::Frequency::yearly;
    // Any text but the four names above, the empty one included, turns the repeat off; the due
    // date stays.
    if (!frequency) {
        repeatEnabled_ = false;
        Q_EMIT changed();
        return;
    }
    // The rule needs a date to anchor to. proposeDueDate() would not fit here, as it would also
    // re-anchor an active rule while that still has its old frequency.
    if (!dueEnabled_) {
        dueDate_ = taskformats::defaultDueDate();
        dueEnabled_ = true;
    }
    repeatRule_.frequency = *frequency;
    // An interval of 2 or more survives a change of frequency, so every 3 weeks becomes every 3
    // months; 0 or a negative number becomes 1.
    if (repeatRule_.interval < 2)
        repeatRule_.interval = 1;
    // Comes after the date, frequency and interval are settled, because the anchoring works from
    // all that the rule and date hold at this point.
    repeatRule_ = taskformats::anchored(repeatRule_, dueDate_, true);
    repeatEnabled_ = true;
    Q_EMIT changed();
}

} // namespace yorvane
