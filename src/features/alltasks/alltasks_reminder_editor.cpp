/*
 * Edits one existing reminder: show() takes a row, fetches its record and spreads it over draft_,
 * the due fields and the repeat fields; save() puts them together again and sends them. Saving,
 * completing, snoozing and deleting share act(), which sets busy_, runs the store call and reports
 * the outcome through message_ and signals. fetched_ says whether the fields came from the real
 * record, and save() refuses without it. loadedSourceId_ remembers whose fields are on display, so
 * showing the same row again leaves unsaved edits in place.
 */
#include "features/alltasks/alltasks_reminder_editor.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/json.h"
#include "features/alltasks/alltasks_rules.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/wire_enum.h"

namespace yorvane {

using namespace Qt::StringLiterals;

namespace {

// frequency() reads this table by enum value and setRepeat() turns a position back into the enum,
// so the entries must stay in the order of RecurrenceSpec::Frequency.
const char16_t* const kEditorFrequencies[] = {u"daily", u"weekly", u"monthly", u"yearly"};

RecurrenceSpec defaultRule()
{
    RecurrenceSpec rule;
    rule.frequency = RecurrenceSpec::Frequency::weekly;
    rule.interval = 1;
    return rule;
}

QString personZoneId() { return QString::fromUtf8(PersonTimeZone::current().id()); }

} // namespace

QString AllTasksReminderEditor::unreadableIdMessage() { return u"Reminder id could not be read from overview item."_s; }
QString AllTasksReminderEditor::titleRequiredMessage() { return u"Title is required."_s; }
QString AllTasksReminderEditor::savedMessage() { return u"Reminder saved."_s; }
QString AllTasksReminderEditor::completedMessage() { return u"Reminder completed."_s; }
QString AllTasksReminderEditor::snoozedMessage() { return u"Reminder snoozed for 1 day."_s; }
QString AllTasksReminderEditor::deletedMessage() { return u"Reminder deleted."_s; }
QString AllTasksReminderEditor::saveNeedsFetchMessage()
{
    return u"The reminder could not be read, so saving is off: select it again to retry."_s;
}

AllTasksReminderEditor::AllTasksReminderEditor(QObject* parent)
    : QObject(parent)
{
    dueDate_ = Clock::current().now();
    repeatRule_ = defaultRule();
}

AllTasksReminderEditor::AllTasksReminderEditor(std::shared_ptr<OverviewStore> store, QObject* parent)
    : AllTasksReminderEditor(parent)
{
    store_ = std::move(store);
}

void AllTasksReminderEditor::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    store_ = handle.area<OverviewStore>();
    Q_EMIT changed();
}

void AllTasksReminderEditor::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    Q_EMIT changed();
}

void AllTasksReminderEditor::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    Q_EMIT changed();
}

void AllTasksReminderEditor::setTitle(const QString& title)
{
    if (title == draft_.title)
        return;
    draft_.title = title;
    Q_EMIT changed();
}

// An empty field is stored as no notes, so emptying notes that were never there compares equal and
// emits nothing.
void AllTasksReminderEditor::setNotes(const QString& notes)
{
    // Kept as typed while editing; Save trims it.
    const std::optional<QString> value = notes.isEmpty() ? std::nullopt : std::optional<QString>(notes);
    if (value == draft_.notes)
        return;
    draft_.notes = value;
    Q_EMIT changed();
}

QString AllTasksReminderEditor::dateText() const
{
    if (!dueEnabled_)
        return AppLocalization::localized(u"Date"_s, languageCode_);
    const QString localeId = AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, std::nullopt);
    return icu::formatSkeleton(dueDate_, u"EEEMMMd"_s, localeId, PersonTimeZone::current());
}

QString AllTasksReminderEditor::timeText() const
{
    if (!dueEnabled_)
        return AppLocalization::localized(u"Time"_s, languageCode_);
    const QString localeId = AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, std::nullopt);
    const bool twelveHour = preferences_.timeFormat == TimeFormatStyle::h12;
    return icu::formatPattern(dueDate_, icu::clockPattern(twelveHour, localeId), localeId, PersonTimeZone::current());
}

QString AllTasksReminderEditor::frequency() const { return QString::fromUtf16(kEditorFrequencies[int(repeatRule_.frequency)]); }

QString AllTasksReminderEditor::repeatText() const
{
    return recurrenceEnabled_ ? AppLocalizedFormat::repeatRuleText(repeatRule_, languageCode_) : AppLocalization::localized(u"Does not repeat"_s, languageCode_);
}

AllTasksRepeatView AllTasksReminderEditor::repeatView() const
{
    const QString localeId = AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, std::nullopt);
    return alltasks::presentRepeat(repeatRule_, dueDate_, languageCode_, localeId,
                                   preferences_.timeFormat == TimeFormatStyle::h12);
}

// The due moment and the repeat come from their own fields, and a switched-off one is sent as
// absent even though dueDate_ or repeatRule_ still holds a value. Scope, project, time zone and
// priority go back as takeDraft() received them.
ManualReminderDraft AllTasksReminderEditor::builtDraft() const
{
    ManualReminderDraft built = draft_;
    built.dueAt = dueEnabled_ ? std::optional<QDateTime>(dueDate_) : std::nullopt;
    built.recurrence = recurrenceEnabled_ ? std::optional<QString>(repeatRule_.ruleString()) : std::nullopt;
    built.notes = alltasks::trimmedOrNil(draft_.notes);
    return built;
}

// The reverse of builtDraft(). dueDate_ and repeatRule_ get a usable value even when the draft has
// none, because the repeat view and the picker's edits read them; the two flags tell whether they
// count.
void AllTasksReminderEditor::takeDraft(const ManualReminderDraft& draft)
{
    draft_ = draft;
    dueEnabled_ = draft.dueAt.has_value();
    dueDate_ = draft.dueAt.value_or(Clock::current().now());
    const std::optional<QString> rule = alltasks::trimmedOrNil(draft.recurrence);
    recurrenceEnabled_ = rule.has_value();
    const std::optional<RecurrenceSpec> parsed = rule ? RecurrenceSpec::parse(*rule) : std::nullopt;
    repeatRule_ = parsed.value_or(defaultRule());
}

void AllTasksReminderEditor::show(const std::optional<YOverviewItem>& item)
{
    item_ = item;
    if (!item || item->kind != YOverviewItemKind::reminder) {
        loadedSourceId_.reset();
        message_.clear();
        recurrenceEnabled_ = false;
        repeatRule_ = defaultRule();
        fetched_ = false;
        Q_EMIT changed();
        return;
    }
    // The same reminder again, for instance from a refreshed list: only item_ is renewed, while
    // title, notes and schedule stay as edited.
    if (loadedSourceId_ == item->sourceId) {
        Q_EMIT changed();
        return;
    }
    const std::optional<QUuid> id = reminderId();
    if (!id) {
        message_ = unreadableIdMessage();
        Q_EMIT changed();
        return;
    }
    if (!store_)
        return;
    busy_ = true;
    // Until the record arrives the fields still hold what was shown before; with fetched_ false,
    // save() cannot write them under the new row's id.
    fetched_ = false;
    Q_EMIT changed();
    // Taking a new ticket makes the earlier ones stale. If row A is chosen and then row B, a late
    // answer for A, be it a record or an error, is dropped.
    const quint64 ticket = fetchGeneration_.next();
    const YOverviewItem row = *item;
    // The work holds its own reference to the store and a copy of the id, so a setStore() in the
    // meantime does not take the store away from a running call.
    runAsync(
        this, [store = store_, id = *id] { return store->getManualReminder(id); },
        [this, ticket, row](const ManualReminder& reminder) {
            // A fetch overtaken by another row's changes nothing.
            if (!fetchGeneration_.isCurrent(ticket))
                return;
            ManualReminderDraft draft;
            draft.scope = reminder.scope;
            draft.projectId = reminder.projectId;
            draft.title = reminder.title;
            draft.notes = reminder.notes;
            draft.dueAt = reminder.dueAt;
            // A reminder stored without a time zone takes the person's, and a later save sends
            // that zone along.
            draft.timezone = reminder.timezone.value_or(personZoneId());
            draft.recurrence = reminder.recurrence;
            draft.priority = reminder.priority;
            takeDraft(draft);
            loadedSourceId_ = row.sourceId;
            fetched_ = true;
            message_.clear();
            busy_ = false;
            Q_EMIT changed();
        },
        [this, ticket, row](const QString& error) {
            if (!fetchGeneration_.isCurrent(ticket))
                return;
            // Without the record the fields are filled from the overview row, and the draft gets
            // no notes. Saving it could wipe notes the editor never saw, which is why fetched_ is
            // false below and save() only answers with a message.
            ManualReminderDraft draft;
            draft.scope = row.scope;
            draft.projectId = row.projectId;
            draft.title = row.title;
            draft.dueAt = row.dueAt ? json::parseInstant(*row.dueAt) : std::nullopt;
            draft.timezone = personZoneId();
            draft.recurrence = row.recurrence;
            draft.priority = fromWireString<ManualReminderPriority>(row.metadata.value(u"priority"_s))
                                 .value_or(ManualReminderPriority::normal);
            takeDraft(draft);
            // The row counts as loaded after a failure too, so showing it again keeps the error
            // instead of fetching at once; showing no row in between clears the id and lets the
            // next show() try again.
            loadedSourceId_ = row.sourceId;
            fetched_ = false;
            message_ = error;
            busy_ = false;
            Q_EMIT changed();
        });
}

void AllTasksReminderEditor::setDueDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    dueDate_ = date;
    dueEnabled_ = true;
    Q_EMIT changed();
}

void AllTasksReminderEditor::setDueEnabled(bool enabled)
{
    if (enabled == dueEnabled_)
        return;
    dueEnabled_ = enabled;
    Q_EMIT changed();
}

void AllTasksReminderEditor::setRepeat(const QString& option)
{
    int index = -1;
    for (int i = 0; i < 4; ++i) {
        if (option == QStringView(kEditorFrequencies[i]))
            index = i;
    }
    if (index < 0) {
        recurrenceEnabled_ = false;
        Q_EMIT changed();
        return;
    }
    if (!dueEnabled_) {
        dueDate_ = alltasks::defaultDueDate(Clock::current().now());
        dueEnabled_ = true;
    }
    RecurrenceSpec rule = repeatRule_;
    rule.frequency = RecurrenceSpec::Frequency(index);
    // An interval of 2 or more is carried over to the new frequency, so 3 weeks is handed on as 3
    // months; 0 or less becomes 1.
    if (rule.interval < 2)
        rule.interval = 1;
    repeatRule_ = alltasks::normalized(rule, dueDate_, true);
    recurrenceEnabled_ = true;
    Q_EMIT changed();
}

// Rule and due moment are replaced together, because anchoring an edit can switch the due date on
// or move it. When the result equals the present schedule, nothing is stored and no signal goes
// out. recurrenceEnabled_ is not touched here.
void AllTasksReminderEditor::editRule(const RecurrenceSpec& edited)
{
    const alltasks::ReminderSchedule schedule =
        alltasks::anchoredEdit({dueEnabled_, dueDate_, repeatRule_}, edited, Clock::current().now());
    if (schedule == alltasks::ReminderSchedule{dueEnabled_, dueDate_, repeatRule_})
        return;
    dueEnabled_ = schedule.dueEnabled;
    dueDate_ = schedule.dueDate;
    repeatRule_ = schedule.rule;
    Q_EMIT changed();
}

void AllTasksReminderEditor::setFrequency(const QString& frequency)
{
    if (const auto chosen = alltasks::frequencyFromRawValue(frequency))
        editRule(alltasks::withFrequency(repeatRule_, *chosen));
}

void AllTasksReminderEditor::setInterval(int interval)
{
    editRule(alltasks::withInterval(repeatRule_, interval));
}

void AllTasksReminderEditor::toggleWeekday(int day)
{
    if (day >= 0 && day <= 6)
        editRule(alltasks::withWeekdayToggled(repeatRule_, RecurrenceSpec::Weekday(day)));
}

void AllTasksReminderEditor::setMonthDay(int day)
{
    editRule(alltasks::withMonthDay(repeatRule_, day));
}

void AllTasksReminderEditor::setMonth(int month)
{
    editRule(alltasks::withMonth(repeatRule_, month));
}

// Empty both without a shown row and when the source id is not a UUID; callers answer the two
// cases with the same message.
std::optional<QUuid> AllTasksReminderEditor::reminderId()
{
    const QUuid id = item_ ? QUuid::fromString(item_->sourceId) : QUuid();
    if (id.isNull())
        return std::nullopt;
    return id;
}

// Id and store are fixed when the action starts, so a row chosen meanwhile does not become its
// target. On success busy_ is cleared but no signal is sent: the succeeded function passed in must
// emit changed itself, or views would keep showing the busy state. On failure the error becomes
// the message and the edits stay.
template <class Work> void AllTasksReminderEditor::act(Work work, std::function<void()> succeeded)
{
    const std::optional<QUuid> id = reminderId();
    if (!id) {
        message_ = unreadableIdMessage();
        Q_EMIT changed();
        return;
    }
    if (!store_)
        return;
    busy_ = true;
    Q_EMIT changed();
    runAsync(
        this, [store = store_, id = *id, work = std::move(work)] { work(*store, id); },
        [this, succeeded] {
            busy_ = false;
            succeeded();
        },
        [this](const QString& error) {
            busy_ = false;
            message_ = error;
            Q_EMIT changed();
        });
}

// The first check that fails gives the message. The id is tested here as well as in act(), so that
// an unreadable one is not reported as a failed fetch.
void AllTasksReminderEditor::save()
{
    if (!reminderId()) {
        message_ = unreadableIdMessage();
        Q_EMIT changed();
        return;
    }
    if (!fetched_) {
        message_ = saveNeedsFetchMessage();
        Q_EMIT changed();
        return;
    }
    if (!alltasks::trimmedOrNil(QStringView(draft_.title))) {
        message_ = titleRequiredMessage();
        Q_EMIT changed();
        return;
    }
    // Built before the call starts, so typing while it runs does not change what is sent.
    const ManualReminderDraft sent = builtDraft();
    act([sent](OverviewStore& store, const QUuid& id) { (void)store.updateManualReminder(id, sent); },
        [this] {
            // Forgetting the loaded id makes the next show() of this row fetch the stored record
            // instead of keeping the local fields.
            loadedSourceId_.reset();
            message_ = savedMessage();
            Q_EMIT changed();
            Q_EMIT changedReminder();
        });
}

// Sends only the id, so neither a title nor a fetched record is needed, and unsaved edits are not
// written.
void AllTasksReminderEditor::complete()
{
    act([](OverviewStore& store, const QUuid& id) { (void)store.completeManualReminder(id); },
        [this] {
            message_ = completedMessage();
            Q_EMIT changed();
            Q_EMIT changedReminder();
        });
}

void AllTasksReminderEditor::snooze()
{
    // A day on in the calendar of the person's zone, at the same time of day (also across a clock change).
    const QDateTime now = Clock::current().now().toTimeZone(PersonTimeZone::current());
    // Counted from now, not from the due date: a reminder due on Monday and snoozed on Thursday at
    // 15:00 gets Friday 15:00. Because the time carries its zone, the step can be 23 or 25 hours
    // long when the clocks change.
    QDateTime until = now.addDays(1);
    if (!until.isValid())
        until = now;
    act([until](OverviewStore& store, const QUuid& id) { (void)store.snoozeManualReminder(id, until); },
        [this] {
            message_ = snoozedMessage();
            Q_EMIT changed();
            Q_EMIT changedReminder();
        });
}

// The editor asks to be closed only once the store call has succeeded, and after listeners have
// heard of the change; a failed delete leaves it open with the error.
void AllTasksReminderEditor::remove()
{
    act([](OverviewStore& store, const QUuid& id) { store.deleteManualReminder(id); },
        [this] {
            message_ = deletedMessage();
            Q_EMIT changed();
            Q_EMIT changedReminder();
            Q_EMIT closeRequested();
        });
}

} // namespace yorvane
