/*
 * Keeps the values typed for a new reminder in one Form and turns them into a ManualReminderDraft
 * on submit. Setters write into form_ and emit the one changed signal; texts, project names and
 * the repeat view are computed anew when read, so nothing derived has to be kept in step. Edits
 * from the repeat picker go through editRule(), which updates the rule and the due moment
 * together. submit() parks the form in pending_ and calls the model, and followModel() later drops
 * or restores that copy.
 */
#include "features/alltasks/alltasks_reminder_composer.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "features/alltasks/alltasks_rules.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"

#include <algorithm>

namespace yorvane {

using namespace Qt::StringLiterals;

namespace {

// Indexed by the numeric value of RecurrenceSpec::Frequency in frequency(), while setRepeat()
// casts a position back to the enum, so the order here must follow the enum's: "monthly" at
// position 2 becomes Frequency(2).
const char16_t* const kComposerFrequencies[] = {u"daily", u"weekly", u"monthly", u"yearly"};

RecurrenceSpec weeklyEveryWeek()
{
    RecurrenceSpec rule;
    rule.frequency = RecurrenceSpec::Frequency::weekly;
    rule.interval = 1;
    return rule;
}

} // namespace

AllTasksReminderComposer::AllTasksReminderComposer(QObject* parent)
    : QObject(parent)
{
}

// The due date starts as now, a valid moment that expand() replaces while dueTouched is false. The
// rule is filled in although the repeat is off, because frequency() and repeatView() read it
// regardless of that flag.
AllTasksReminderComposer::Form AllTasksReminderComposer::emptyForm()
{
    Form form;
    form.dueDate = Clock::current().now();
    form.repeatRule = weeklyEveryWeek();
    return form;
}

void AllTasksReminderComposer::setModel(AllTasksModel* model)
{
    if (model == model_)
        return;
    // The old model's connections go first, otherwise its signals would still reach this form. On
    // the first call both handles are empty and disconnecting them does nothing.
    disconnect(modelConnection_);
    disconnect(storeConnection_);
    model_ = model;
    if (model) {
        modelConnection_ = connect(model, &AllTasksModel::changed, this, &AllTasksReminderComposer::followModel);
        storeConnection_ = connect(model, &AllTasksModel::storeChanged, this, &AllTasksReminderComposer::changed);
    }
    Q_EMIT changed();
}

void AllTasksReminderComposer::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    Q_EMIT changed();
}

void AllTasksReminderComposer::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    Q_EMIT changed();
}

void AllTasksReminderComposer::setTitle(const QString& title)
{
    if (title == form_.title)
        return;
    form_.title = title;
    Q_EMIT changed();
}

void AllTasksReminderComposer::setNotes(const QString& notes)
{
    if (notes == form_.notes)
        return;
    form_.notes = notes;
    Q_EMIT changed();
}

bool AllTasksReminderComposer::isSubmitting() const
{
    return model_ && (model_->isCreatingReminder() || model_->mutatingItemId().has_value());
}

QString AllTasksReminderComposer::dateText() const
{
    if (!form_.dueEnabled)
        return AppLocalization::localized(u"Date"_s, languageCode_);
    const QString localeId = AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, std::nullopt);
    return icu::formatSkeleton(form_.dueDate, u"MMMd"_s, localeId, PersonTimeZone::current());
}

QString AllTasksReminderComposer::timeText() const
{
    if (!form_.dueEnabled)
        return AppLocalization::localized(u"Time"_s, languageCode_);
    const QString localeId = AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, std::nullopt);
    const bool twelveHour = preferences_.timeFormat == TimeFormatStyle::h12;
    return icu::formatPattern(form_.dueDate, icu::clockPattern(twelveHour, localeId), localeId,
                              PersonTimeZone::current());
}

QString AllTasksReminderComposer::frequency() const
{
    return QString::fromUtf16(kComposerFrequencies[int(form_.repeatRule.frequency)]);
}

AllTasksRepeatView AllTasksReminderComposer::repeatView() const
{
    const QString localeId = AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, std::nullopt);
    return alltasks::presentRepeat(form_.repeatRule, form_.dueDate, languageCode_, localeId,
                                   preferences_.timeFormat == TimeFormatStyle::h12);
}

QString AllTasksReminderComposer::repeatText() const
{
    return form_.recurrenceEnabled ? AppLocalizedFormat::repeatRuleText(form_.repeatRule, languageCode_) : AppLocalization::localized(u"Repeat"_s, languageCode_);
}

QList<YProject> AllTasksReminderComposer::cloudProjects() const
{
    QList<YProject> projects;
    if (!model_)
        return projects;
    for (const YProject& project : model_->projectsById()) {
        if (project.mode == ProjectMode::cloud && !project.archivedAt)
            projects.append(project);
    }
    // The hash has no order of its own: the id settles equal names, so the menu never reshuffles.
    const QString localeId = AppLocalization::defaultLocaleIdentifier(languageCode_);
    std::sort(projects.begin(), projects.end(), [&](const YProject& a, const YProject& b) {
        const int order = icu::compare(a.name, b.name, localeId);
        return order != 0 ? order < 0 : a.id.toString() < b.id.toString();
    });
    return projects;
}

QStringList AllTasksReminderComposer::projectNames() const
{
    QStringList names;
    for (const YProject& project : cloudProjects())
        names.append(project.name);
    return names;
}

QStringList AllTasksReminderComposer::projectIds() const
{
    QStringList ids;
    for (const YProject& project : cloudProjects())
        ids.append(project.id.toString(QUuid::WithoutBraces));
    return ids;
}

QString AllTasksReminderComposer::selectedProjectId() const
{
    return form_.selectedProjectId ? form_.selectedProjectId->toString(QUuid::WithoutBraces) : QString();
}

void AllTasksReminderComposer::setSelectedProjectId(const QString& id)
{
    // Text that is not a UUID, the empty string included, parses to a null id and so selects the
    // personal scope.
    const QUuid uuid = QUuid::fromString(id);
    std::optional<QUuid> chosen;
    if (!uuid.isNull())
        chosen = uuid;
    if (chosen == form_.selectedProjectId)
        return;
    form_.selectedProjectId = chosen;
    Q_EMIT changed();
}

// Looked up among the current cloud projects at each call, so the name turns empty once the chosen
// project is archived, even though form_ still holds its id; draft() relies on this.
QString AllTasksReminderComposer::scopeName() const
{
    if (!form_.selectedProjectId)
        return {};
    for (const YProject& project : cloudProjects()) {
        if (project.id == *form_.selectedProjectId)
            return project.name;
    }
    return {};
}

void AllTasksReminderComposer::expand()
{
    if (!available())
        return;
    // Only an untouched date is moved, so calling expand() on an open form does not overwrite a
    // day or time already picked.
    if (!form_.dueTouched)
        form_.dueDate = alltasks::defaultDueDate(Clock::current().now());
    expanded_ = true;
    Q_EMIT changed();
}

// pending_ is left alone, so a submit still under way can reopen the form if it fails.
void AllTasksReminderComposer::collapse()
{
    expanded_ = false;
    form_ = emptyForm();
    Q_EMIT changed();
}

ManualReminderDraft AllTasksReminderComposer::draft() const
{
    ManualReminderDraft d = ManualReminderDraft::emptyPersonal();
    // A project that left the list (archived, moved to this computer) makes the reminder personal again.
    if (!scopeName().isEmpty()) {
        d.scope = YTaskScope::project;
        d.projectId = form_.selectedProjectId;
    }
    d.title = form_.title;
    // Blank notes are sent as none, while the title goes out as typed; canSubmit() has only
    // checked that something remains of it after trimming.
    d.notes = alltasks::trimmedOrNil(QStringView(form_.notes));
    if (form_.dueEnabled)
        d.dueAt = form_.dueDate;
    if (form_.recurrenceEnabled)
        d.recurrence = form_.repeatRule.ruleString();
    d.priority = ManualReminderPriority::normal;
    return d;
}

void AllTasksReminderComposer::submit()
{
    if (!canSubmit() || isSubmitting() || !model_)
        return;
    // Taken while form_ still holds the input; after emptyForm() below the draft would be blank.
    const ManualReminderDraft sent = draft();
    // Kept before the model is called: should it emit its signal from within
    // createManualReminder(), followModel() already finds the copy.
    pending_ = form_;
    expanded_ = false;
    form_ = emptyForm();
    Q_EMIT changed();
    model_->createManualReminder(sent);
    // A model without a store starts nothing and will not report back.
    if (model_ && !model_->isCreatingReminder())
        pending_.reset();
}

void AllTasksReminderComposer::followModel()
{
    // The outcome is read at the first model change after creation has ended: an error message
    // means failure and brings the whole form back, none means the copy can go. While the model is
    // still creating, pending_ stays, so unrelated changes in between do not settle it.
    if (pending_ && model_ && !model_->isCreatingReminder()) {
        if (model_->errorMessage()) {
            form_ = *pending_;
            expanded_ = true;
        }
        pending_.reset();
    }
    // The busy flag and the project list come from the model.
    Q_EMIT changed();
}

void AllTasksReminderComposer::setDueDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    form_.dueDate = date;
    form_.dueEnabled = true;
    form_.dueTouched = true;
    Q_EMIT changed();
}

void AllTasksReminderComposer::setDueEnabled(bool enabled)
{
    if (enabled == form_.dueEnabled)
        return;
    form_.dueEnabled = enabled;
    form_.dueTouched = true;
    Q_EMIT changed();
}

// An option outside the table, such as "none", leaves index at -1 and turns the repeat off. The
// rule itself stays in form_, so switching the repeat on again starts from the earlier interval.
void AllTasksReminderComposer::setRepeat(const QString& option)
{
    int index = -1;
    for (int i = 0; i < 4; ++i) {
        if (option == QStringView(kComposerFrequencies[i]))
            index = i;
    }
    if (index < 0) {
        form_.recurrenceEnabled = false;
        Q_EMIT changed();
        return;
    }
    // The rule is fitted to the due date below, so a switched-off due date gets its default moment
    // first.
    if (!form_.dueEnabled) {
        form_.dueDate = alltasks::defaultDueDate(Clock::current().now());
        form_.dueEnabled = true;
    }
    RecurrenceSpec rule = form_.repeatRule;
    rule.frequency = RecurrenceSpec::Frequency(index);
    if (rule.interval < 1)
        rule.interval = 1;
    form_.repeatRule = alltasks::normalized(rule, form_.dueDate, true);
    form_.recurrenceEnabled = true;
    Q_EMIT changed();
}

// anchoredEdit() receives the present due state, date and rule with the edited rule and returns
// all three, since editing the rule can also change the due moment. An edit that alters none of
// them ends without a signal.
void AllTasksReminderComposer::editRule(const RecurrenceSpec& edited)
{
    const alltasks::ReminderSchedule schedule = alltasks::anchoredEdit(
        {form_.dueEnabled, form_.dueDate, form_.repeatRule}, edited, Clock::current().now());
    if (schedule == alltasks::ReminderSchedule{form_.dueEnabled, form_.dueDate, form_.repeatRule})
        return;
    // Has to run before dueEnabled is overwritten, as it asks for the state before the edit.
    if (!form_.dueEnabled)
        form_.dueTouched = true;
    form_.dueEnabled = schedule.dueEnabled;
    form_.dueDate = schedule.dueDate;
    form_.repeatRule = schedule.rule;
    Q_EMIT changed();
}

// An unknown name is ignored here, whereas setRepeat() takes it as switching the repeat off.
void AllTasksReminderComposer::setFrequency(const QString& frequency)
{
    if (const auto chosen = alltasks::frequencyFromRawValue(frequency))
        editRule(alltasks::withFrequency(form_.repeatRule, *chosen));
}

void AllTasksReminderComposer::setInterval(int interval)
{
    editRule(alltasks::withInterval(form_.repeatRule, interval));
}

void AllTasksReminderComposer::toggleWeekday(int day)
{
    // Checked before the cast, since 7 or -1 would give a Weekday value that stands for no day.
    if (day >= 0 && day <= 6)
        editRule(alltasks::withWeekdayToggled(form_.repeatRule, RecurrenceSpec::Weekday(day)));
}

void AllTasksReminderComposer::setMonthDay(int day)
{
    editRule(alltasks::withMonthDay(form_.repeatRule, day));
}

void AllTasksReminderComposer::setMonth(int month)
{
    editRule(alltasks::withMonth(form_.repeatRule, month));
}

} // namespace yorvane
