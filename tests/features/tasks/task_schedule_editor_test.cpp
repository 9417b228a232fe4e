// The schedule tab of the inspector: the sentences for every repeat kind in English and German (the
// sentences stay English, the dates, weekdays and months follow the language), and what each control does
// to the drafts and reports. Today is Tuesday 2026-03-10, 09:00 in Berlin.

#include "task_board_fixture.h"

#include "features/tasks/task_schedule_editor_model.h"
#include "localization/localization_environment.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Fills a schedule editor model from a due date, a rule string and a next occurrence, then either
// compares the sentences it builds or performs an edit and compares the signals it emits. Expected
// values depend on the clock, so a test that needs another moment calls setNow before it fills the
// model. A spy attached after fill sees the edit alone, while the last test attaches it first to
// show that filling is silent. Reported pairs are flattened into strings, so one list comparison
// covers the values, the order and the number of signals.
QDateTime at(int month, int day, int hour, int minute = 0)
{
    // The year is fixed, and the expected weekday names follow from it: 12 March 2026 is a
    // Thursday. The time is wall time in the zone, so at(4, 3, 8) still reads 08:00 although
    // summer time has begun by then.
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), kBerlin);
}

// The caller owns the model it gets from editor() and must keep it alive while it uses anything
// taken from it, such as the weekday button list. The table tests build a new one for each case,
// so a draft left by one edit cannot reach the next.
class TaskScheduleEditor : public TaskBoardTest {
protected:
    // The editor filled from a task's schedule, as the inspector does.
    std::unique_ptr<TaskScheduleEditorModel> editor(const std::optional<QDateTime>& dueAt,
                                                    const std::optional<QString>& rule,
                                                    const std::optional<QString>& next = std::nullopt,
                                                    const QString& language = u"en"_s)
    {
        // The language goes in before the schedule, so the model is already in the wanted language
        // when fill runs. An empty due date, rule or next occurrence is passed on as nullopt,
        // which is how the cases say that a task has none.
        auto model = std::make_unique<TaskScheduleEditorModel>();
        model->setLanguageCode(language);
        model->fill(dueAt, rule, next);
        return model;
    }

    // The pairs reported so far, as "due | rule" ("-" for none).
    static QStringList reports(const QSignalSpy& spy)
    {
        // The list keeps the order of emission, and an empty list means that no signal came. A
        // date with its repeat turned off reads "Thu 2026-03-12 08:00 | -".
        QStringList out;
        for (const QList<QVariant>& args : spy) {
            // The signal carries the due date first and the rule second. An invalid QVariant
            // stands for none, so validity is checked before conversion; an unchecked one would
            // turn into an invalid date or an empty string.
            const QVariant due = args.at(0);
            const QVariant rule = args.at(1);
            // The date is converted to Berlin time first, so the text is the same whichever zone
            // the model reports in. This toString writes English day names whatever the editor's
            // language is.
            out.append((due.isValid() ? due.toDateTime().toTimeZone(kBerlin).toString(u"ddd yyyy-MM-dd HH:mm"_s) : u"-"_s)
                       + u" | "_s + (rule.isValid() ? rule.toString() : u"-"_s));
        }
        return out;
    }
};

TEST_F(TaskScheduleEditor, TextsOfEveryRepeatKindInSeveralLanguages)
{
    // The inputs come first, then the three sentences expected from them. A next occurrence of
    // nullopt expects the sentence saying that it will be calculated from the due date.
    struct Case {
        const char* name;
        std::optional<QDateTime> due;
        std::optional<QString> rule;
        std::optional<QString> next;
        QString language;
        QString title;
        QString subtitle;
        QString reminder;
    };
    const QString zone = u"Europe/Berlin"_s;
    // Typed empties keep the rows short and show which of the two is missing: the date or the
    // rule.
    const std::optional<QDateTime> none;
    const std::optional<QString> noRule;
    // Gaps in a rule are filled from the due date: FREQ=WEEKLY alone, due on Thursday 12 March,
    // reads "on Thu", and a monthly rule without a day reads as the 12th. Weekdays are put in week
    // order, so WE,MO becomes "Mon, Wed". A next occurrence that is no date, "not a day", is shown
    // as it stands. The reminder follows the due date and not the rule, so a repeating task
    // without a date still has its reminder off.
    const Case cases[] = {
        {"off, no date", none, noRule, noRule, u"en"_s, u"Does not repeat"_s,
         u"This task stays open until you complete it manually."_s,
         u"Reminder: Off. Set a date to place this task on Agenda."_s},
        {"one-time", at(3, 12, 14, 30), noRule, noRule, u"en"_s, u"Does not repeat"_s,
         u"One-time task due Thu, 12 Mar at 14:30 \u00B7 Europe/Berlin"_s,
         u"Reminder: Thu, 12 Mar 14:30 \u00B7 Europe/Berlin"_s},
        {"one-time, German", at(3, 12, 14, 30), noRule, noRule, u"de"_s, u"Wiederholt sich nicht"_s,
         u"Einmalige Aufgabe, fällig am Do., 12. März um 14:30 \u00B7 Europe/Berlin"_s,
         u"Erinnerung: Do., 12. März 14:30 \u00B7 Europe/Berlin"_s},
        {"daily", at(3, 12, 7), u"FREQ=DAILY"_s, noRule, u"en"_s, u"Repeats daily at 07:00"_s,
         u"Next occurrence will be calculated from the due date in Europe/Berlin."_s,
         u"Reminder: Thu, 12 Mar 07:00 \u00B7 Europe/Berlin"_s},
        {"every 3 days, German", at(3, 12, 7), u"FREQ=DAILY;INTERVAL=3"_s, u"2026-03-15"_s, u"de"_s,
         u"Wiederholt sich alle 3 Tage um 07:00"_s, u"Nächstes Vorkommen: So., 15. März 2026 \u00B7 Europe/Berlin"_s,
         u"Erinnerung: Do., 12. März 07:00 \u00B7 Europe/Berlin"_s},
        {"weekly, days in week order", at(3, 12, 8), u"FREQ=WEEKLY;BYDAY=WE,MO"_s, u"2026-03-16"_s, u"en"_s,
         u"Repeats weekly on Mon, Wed at 08:00"_s, u"Next occurrence: Mon, 16 Mar 2026 \u00B7 Europe/Berlin"_s,
         u"Reminder: Thu, 12 Mar 08:00 \u00B7 Europe/Berlin"_s},
        {"every 2 weeks, German", at(3, 12, 8), u"FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE"_s, noRule, u"de"_s,
         u"Wiederholt sich alle 2 Wochen am Mo, Mi um 08:00"_s,
         u"Das nächste Vorkommen wird aus dem Fälligkeitsdatum in Europe/Berlin berechnet."_s,
         u"Erinnerung: Do., 12. März 08:00 \u00B7 Europe/Berlin"_s},
        {"weekly without days names the due date's", at(3, 12, 8), u"FREQ=WEEKLY"_s, u"not a day"_s, u"en"_s,
         u"Repeats weekly on Thu at 08:00"_s, u"Next occurrence: not a day \u00B7 Europe/Berlin"_s,
         u"Reminder: Thu, 12 Mar 08:00 \u00B7 Europe/Berlin"_s},
        {"monthly", at(3, 12, 8), u"FREQ=MONTHLY;BYMONTHDAY=15"_s, noRule, u"en"_s,
         u"Repeats monthly on day 15 at 08:00"_s,
         u"Next occurrence will be calculated from the due date in Europe/Berlin."_s,
         u"Reminder: Thu, 12 Mar 08:00 \u00B7 Europe/Berlin"_s},
        {"every 2 months without a day, German", at(3, 12, 8), u"FREQ=MONTHLY;INTERVAL=2"_s, noRule, u"de"_s,
         u"Wiederholt sich alle 2 Monate am 12. um 08:00"_s,
         u"Das nächste Vorkommen wird aus dem Fälligkeitsdatum in Europe/Berlin berechnet."_s,
         u"Erinnerung: Do., 12. März 08:00 \u00B7 Europe/Berlin"_s},
        {"yearly", at(3, 12, 8), u"FREQ=YEARLY;BYMONTHDAY=3;BYMONTH=4"_s, noRule, u"en"_s,
         u"Repeats yearly on Apr 3 at 08:00"_s,
         u"Next occurrence will be calculated from the due date in Europe/Berlin."_s,
         u"Reminder: Thu, 12 Mar 08:00 \u00B7 Europe/Berlin"_s},
        {"every 2 years, German", at(3, 12, 8), u"FREQ=YEARLY;INTERVAL=2;BYMONTHDAY=3;BYMONTH=4"_s, noRule, u"de"_s,
         u"Wiederholt sich alle 2 Jahre am 3. Apr um 08:00"_s,
         u"Das nächste Vorkommen wird aus dem Fälligkeitsdatum in Europe/Berlin berechnet."_s,
         u"Erinnerung: Do., 12. März 08:00 \u00B7 Europe/Berlin"_s},
        // Russian and Polish take the form of the interval: 21 days is "one" in Russian, "many" in Polish.
        {"every 21 days, Russian", at(3, 12, 7), u"FREQ=DAILY;INTERVAL=21"_s, noRule, u"ru"_s,
         u"Повторяется каждый 21 день в 07:00"_s,
         u"Следующее повторение будет рассчитано от срока в часовом поясе Europe/Berlin."_s,
         u"Напоминание: чт, 12 мар. 07:00 \u00B7 Europe/Berlin"_s},
        {"every 3 weeks, Polish", at(3, 12, 8), u"FREQ=WEEKLY;INTERVAL=3;BYDAY=MO"_s, noRule, u"pl"_s,
         u"Powtarza się co 3 tygodnie: pon., o 08:00"_s,
         u"Następne wystąpienie zostanie obliczone od terminu w strefie Europe/Berlin."_s,
         u"Przypomnienie: czw., 12 mar 08:00 \u00B7 Europe/Berlin"_s},
        {"every 21 days, Polish", at(3, 12, 7), u"FREQ=DAILY;INTERVAL=21"_s, noRule, u"pl"_s,
         u"Powtarza się co 21 dni o 07:00"_s,
         u"Następne wystąpienie zostanie obliczone od terminu w strefie Europe/Berlin."_s,
         u"Przypomnienie: czw., 12 mar 07:00 \u00B7 Europe/Berlin"_s},
        {"repeat without a date takes the proposed time", none, u"FREQ=DAILY"_s, noRule, u"en"_s,
         u"Repeats daily at 09:00"_s, u"Next occurrence will be calculated from the due date in Europe/Berlin."_s,
         u"Reminder: Off. Set a date to place this task on Agenda."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three sentences are read from one filled model, so they must agree on a single state
        // without any edit in between.
        const auto model = editor(c.due, c.rule, c.next, c.language);
        EXPECT_EQ(model->repeatSummaryTitle(), c.title);
        EXPECT_EQ(model->repeatSummarySubtitle(), c.subtitle);
        EXPECT_EQ(model->reminderSummary(), c.reminder);
    }
    Q_UNUSED(zone);
}

TEST_F(TaskScheduleEditor, IntervalLineAndTimeFieldTitle)
{
    // A rule without INTERVAL counts as 1 and takes the singular: FREQ=DAILY gives "1 day", while
    // INTERVAL=2 on a weekly rule gives "2 weeks". These rows have a due date, so the time field
    // is titled plainly "Time".
    const std::tuple<const char*, const char*, const char*> intervals[] = {
        {"FREQ=DAILY", "1 day", "Time"}, {"FREQ=WEEKLY;INTERVAL=2", "2 weeks", "Time"},
        {"FREQ=MONTHLY", "1 month", "Time"}, {"FREQ=YEARLY;INTERVAL=5", "5 years", "Time"}};
    for (const auto& [rule, text, title] : intervals) {
        const auto model = editor(at(3, 12, 8), QString::fromUtf8(rule));
        EXPECT_EQ(model->intervalText(), QString::fromUtf8(text)) << rule;
        EXPECT_EQ(model->timeFieldTitle(), QString::fromUtf8(title)) << rule;
    }
    // The noun's form depends on the number and on the language. 21 takes the singular in Russian
    // ("21 день") but the genitive plural in Polish ("21 tygodni"), and 2 takes a third form in
    // Polish ("2 lata"). A plain choice between one and many would fail here.
    const std::tuple<const char*, const char*, const char*> counted[] = {
        {"FREQ=DAILY", "de", "1 Tag"},         {"FREQ=WEEKLY;INTERVAL=2", "de", "2 Wochen"},
        {"FREQ=DAILY;INTERVAL=21", "ru", "21 день"}, {"FREQ=MONTHLY;INTERVAL=5", "ru", "5 месяцев"},
        {"FREQ=YEARLY;INTERVAL=2", "pl", "2 lata"},  {"FREQ=WEEKLY;INTERVAL=21", "pl", "21 tygodni"}};
    for (const auto& [rule, language, text] : counted) {
        const auto model = editor(at(3, 12, 8), QString::fromUtf8(rule), std::nullopt, QString::fromUtf8(language));
        EXPECT_EQ(model->intervalText(), QString::fromUtf8(text)) << rule << " " << language;
    }
    // The title depends on whether there is a due date. Without one the time belongs to the repeat
    // alone, hence "Repeat time"; with one it is the time of the date. The rule is the same in
    // these rows, so the date and the language alone make the difference.
    const struct {
        std::optional<QDateTime> due;
        const char* language;
        QString title;
    } titles[] = {{std::nullopt, "en", u"Repeat time"_s}, {std::nullopt, "de", u"Wiederholungszeit"_s},
                  {at(3, 12, 8), "de", u"Uhrzeit"_s}, {at(3, 12, 8), "ru", u"Время"_s}};
    for (const auto& c : titles) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(editor(c.due, u"FREQ=DAILY"_s, std::nullopt, QString::fromLatin1(c.language))->timeFieldTitle(), c.title);
    }
    const auto h12 = editor(at(3, 12, 21, 5), std::nullopt);
    // Starting from the defaults changes the clock style and nothing else. The preferences arrive
    // after the model was filled, so timeValue must follow a later change: 21:05 becomes "9:05
    // pm".
    LocalePreferences preferences = LocalizationEnvironment::defaultLocalePreferences();
    preferences.timeFormat = TimeFormatStyle::h12;
    h12->setLocalePreferences(preferences);
    EXPECT_EQ(h12->timeValue(), u"9:05 pm"_s);
}

TEST_F(TaskScheduleEditor, EditsAndWhatTheyReport)
{
    // Each case brings its own present moment, because a proposed date depends on it. The edit is
    // stored as a function, so one loop can run different calls, and an empty reported list
    // demands that the edit emits nothing.
    struct Case {
        const char* name;
        std::optional<QDateTime> due;
        std::optional<QString> rule;
        QDateTime now;
        std::function<void(TaskScheduleEditorModel&)> edit;
        QStringList reported;
    };
    const QDateTime nine = at(3, 10, 9);
    // Without a date, choosing weekly proposes nine o'clock: today if it is 08:00, tomorrow if it
    // is 10:00, with BYDAY taken from that day. Choosing a frequency re-anchors the rule, so MO,WE
    // due on Friday the 13th becomes FR, but keeps the interval. Moving the date is different:
    // chosen weekdays stay, while a monthly day goes from 15 to 3 with the new date. Weekday 0 is
    // Monday. Removing the last weekday, toggling one on a daily rule or clearing an absent date
    // reports nothing.
    const Case cases[] = {
        {"weekly before nine: today at nine on its weekday", std::nullopt, std::nullopt, at(3, 10, 8),
         [](auto& m) { m.setRepeatOption(u"weekly"_s); }, {u"Tue 2026-03-10 09:00 | FREQ=WEEKLY;BYDAY=TU"_s}},
        {"weekly after nine: tomorrow at nine", std::nullopt, std::nullopt, at(3, 10, 10),
         [](auto& m) { m.setRepeatOption(u"weekly"_s); }, {u"Wed 2026-03-11 09:00 | FREQ=WEEKLY;BYDAY=WE"_s}},
        {"choosing a frequency keeps an interval of 3", at(3, 13, 8), u"FREQ=DAILY;INTERVAL=3"_s, nine,
         [](auto& m) { m.setRepeatOption(u"monthly"_s); },
         {u"Fri 2026-03-13 08:00 | FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=13"_s}},
        {"the selected frequency again re-anchors", at(3, 13, 8), u"FREQ=WEEKLY;BYDAY=MO,WE"_s, nine,
         [](auto& m) { m.setRepeatOption(u"weekly"_s); }, {u"Fri 2026-03-13 08:00 | FREQ=WEEKLY;BYDAY=FR"_s}},
        {"a new date keeps chosen weekdays", at(3, 9, 8), u"FREQ=WEEKLY;BYDAY=MO,WE"_s, nine,
         [](auto& m) { m.setDueDate(at(3, 13, 8)); }, {u"Fri 2026-03-13 08:00 | FREQ=WEEKLY;BYDAY=MO,WE"_s}},
        {"a new date moves a monthly day", at(3, 15, 8), u"FREQ=MONTHLY;BYMONTHDAY=15"_s, nine,
         [](auto& m) { m.setDueDate(at(4, 3, 8)); }, {u"Fri 2026-04-03 08:00 | FREQ=MONTHLY;BYMONTHDAY=3"_s}},
        {"a new date moves a yearly day and month", at(3, 15, 8), u"FREQ=YEARLY;BYMONTHDAY=15;BYMONTH=3"_s, nine,
         [](auto& m) { m.setDueDate(at(4, 3, 8)); }, {u"Fri 2026-04-03 08:00 | FREQ=YEARLY;BYMONTHDAY=3;BYMONTH=4"_s}},
        {"the only weekday stays", at(3, 9, 8), u"FREQ=WEEKLY;BYDAY=MO"_s, nine, [](auto& m) { m.toggleWeekday(0); }, {}},
        {"one of two weekdays goes", at(3, 9, 8), u"FREQ=WEEKLY;BYDAY=MO,WE"_s, nine,
         [](auto& m) { m.toggleWeekday(0); }, {u"Mon 2026-03-09 08:00 | FREQ=WEEKLY;BYDAY=WE"_s}},
        {"weekdays only on weekly rules", at(3, 9, 8), u"FREQ=DAILY"_s, nine, [](auto& m) { m.toggleWeekday(2); }, {}},
        {"the interval alone", at(3, 9, 8), u"FREQ=WEEKLY"_s, nine, [](auto& m) { m.setInterval(2); },
         {u"Mon 2026-03-09 08:00 | FREQ=WEEKLY;INTERVAL=2"_s}},
        {"tomorrow keeps the time", at(3, 12, 14, 30), std::nullopt, nine, [](auto& m) { m.applyQuickDate(1); },
         {u"Wed 2026-03-11 14:30 | -"_s}},
        {"tomorrow without a date is at nine", std::nullopt, u"FREQ=DAILY"_s, nine,
         [](auto& m) { m.applyQuickDate(1); }, {u"Wed 2026-03-11 09:00 | FREQ=DAILY"_s}},
        {"off keeps the rule and reports none", at(3, 12, 8), std::nullopt, nine,
         [](auto& m) { m.clearDueDate(); }, {u"- | -"_s}},
        {"off twice reports once", std::nullopt, std::nullopt, nine, [](auto& m) { m.clearDueDate(); }, {}},
        {"date off while repeating", at(3, 12, 8), u"FREQ=DAILY"_s, nine, [](auto& m) { m.clearDueDate(); },
         {u"- | FREQ=DAILY"_s}},
        {"repeat off keeps the date", at(3, 12, 8), u"FREQ=DAILY"_s, nine, [](auto& m) { m.setRepeatOption(u"off"_s); },
         {u"Thu 2026-03-12 08:00 | -"_s}},
        {"set date from off proposes", std::nullopt, std::nullopt, nine, [](auto& m) { m.turnOnDueDate(); },
         {u"Wed 2026-03-11 09:00 | -"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock must be set before the model is filled, because filling already proposes a
        // date from the present moment.
        setNow(c.now);
        const auto model = editor(c.due, c.rule);
        // Attached between filling and editing, so the list holds what the edit reported and
        // nothing else.
        QSignalSpy spy(model.get(), &TaskScheduleEditorModel::scheduleChanged);
        c.edit(*model);
        EXPECT_EQ(reports(spy), c.reported);
    }
}

TEST_F(TaskScheduleEditor, ARuleTurnedOffComesBackFromItsDraft)
{
    // The due date is a Friday and the rule names Monday, so the result below shows which parts
    // come from the draft and which from the date.
    const auto model = editor(at(3, 13, 8), u"FREQ=WEEKLY;INTERVAL=2;BYDAY=MO"_s);
    model->setRepeatOption(u"off"_s);
    // Turning the repeat off leaves the interval in the draft; without that, switching it on again
    // would fall back to every week.
    EXPECT_EQ(model->repeatRule().interval, 2);
    // The spy starts after the repeat was turned off, so that report is not part of the list.
    QSignalSpy spy(model.get(), &TaskScheduleEditorModel::scheduleChanged);
    model->setRepeatOption(u"weekly"_s);
    // The interval of 2 comes back from the draft, but the weekday does not: choosing a frequency
    // anchors it to the due date, so MO becomes FR.
    EXPECT_EQ(reports(spy), QStringList{u"Fri 2026-03-13 08:00 | FREQ=WEEKLY;INTERVAL=2;BYDAY=FR"_s});
}

TEST_F(TaskScheduleEditor, AToggledWeekdayChangesOnlyItsButton)
{
    const auto model = editor(at(3, 9, 8), u"FREQ=WEEKLY;BYDAY=MO"_s, std::nullopt, u"de"_s);
    // This is a reference to the model's own list, so the checks after each edit see its current
    // state. Copying it would not work, as a QAbstractItemModel cannot be copied.
    const auto& buttons = model->weekdayButtons();
    ASSERT_EQ(buttons.count(), 7);
    QStringList selected;
    for (const TaskWeekdayButton& button : buttons.items()) {
        if (button.selected)
            selected.append(button.label);
    }
    EXPECT_EQ(selected, QStringList{buttons.at(0).label});
    // The check above identifies Monday by its label, which proves something only if the labels
    // differ.
    EXPECT_NE(buttons.at(0).label, buttons.at(1).label);

    // A reset would make a view rebuild all seven buttons and lose their state, so both signals
    // are watched: no reset may come, and the change must name the exact rows.
    QSignalSpy reset(&buttons, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&buttons, &QAbstractItemModel::dataChanged);
    model->toggleWeekday(2);
    EXPECT_EQ(reset.count(), 0);
    // A fatal check, because the following lines index the first signal and would read past the
    // end of an empty spy.
    ASSERT_EQ(changed.count(), 1);
    // The first two arguments of dataChanged are the first and last changed index. Both on row 2
    // means that Wednesday alone is refreshed.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 2);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
    EXPECT_TRUE(buttons.at(2).selected);
    EXPECT_TRUE(buttons.at(0).selected);

    // Another language renames every button in one go.
    changed.clear();
    model->setLanguageCode(u"en"_s);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    // The last row minus the first is 6, so one signal spans all seven buttons instead of seven
    // signals with one row each.
    EXPECT_EQ(changed[0][1].toModelIndex().row() - changed[0][0].toModelIndex().row(), 6);
}

TEST_F(TaskScheduleEditor, FillingProposesADateAndReportsNothing)
{
    setNow(at(3, 10, 10, 30));
    auto model = std::make_unique<TaskScheduleEditorModel>();
    // Attached before the first fill, unlike in the other tests, so a report made while filling
    // would be counted.
    QSignalSpy spy(model.get(), &TaskScheduleEditorModel::scheduleChanged);
    model->fill(std::nullopt, u"FREQ=DAILY"_s, std::nullopt);
    // It is already 10:30, yet filling proposes nine o'clock today. Choosing a repeat by hand
    // after nine moves on to tomorrow instead, so the two proposals must not be merged.
    EXPECT_EQ(model->dueDate(), at(3, 10, 9)) << "a repeating task without a date starts from today at nine";
    model->fill(std::nullopt, std::nullopt, std::nullopt);
    // The second fill on the same model must replace the earlier proposal; a leftover would still
    // show 09:00 here.
    EXPECT_EQ(model->dueDate(), at(3, 10, 10, 30)) << "and one without either from now";
    EXPECT_EQ(spy.count(), 0);
}

} // namespace
} // namespace yorvane::test
