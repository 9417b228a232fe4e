/*
 * Decides where an overview item belongs in All Tasks and how it reads there. Tab matching, status
 * filters and counts, sorting, and the words, dates, symbols and tints of a row are free functions
 * that take what they need as arguments and keep no state between calls. Most of them meet in a
 * few shared helpers: isPast settles what is overdue, dueTime whether there is a clock time, and
 * trimmedOrNil whether a text holds anything at all. Because "today" is passed in, callers must
 * hand the same day to the counts, the filter and the state words for these to agree.
 */
#include "features/alltasks/alltasks_rules.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/json.h"
#include "model/schedule_anchor.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace yorvane::alltasks {

using namespace Qt::StringLiterals;

namespace {

// Stands in for a missing date when sorting, so that undated items come after the dated ones. It
// is compared as text, like the day keys themselves.
constexpr QStringView kUndatedDay = u"9999-12-31";

// These four tables are indexed by the enum's integer value, so their order has to follow that of
// the enumerators. A new tab or filter needs an entry in both its tables, and the loops below that
// stop at 3 need the new length.
const char16_t* const kTabRaw[] = {u"personal", u"work", u"reminders"};
const char16_t* const kTabWord[] = {u"Personal", u"Work", u"Reminders"};
const char16_t* const kFilterRaw[] = {u"upcoming", u"overdue", u"completed"};
const char16_t* const kFilterWord[] = {u"Upcoming", u"Overdue", u"Completed"};

// The view points into the item's own text: the item must stay alive and its date unchanged while
// the view is in use.
QStringView dayOf(const YOverviewItem& item) { return item.date ? QStringView(*item.date) : kUndatedDay; }

// A task status text as a word: the three known values by name, any other capitalised.
QString statusWord(const QString& status)
{
    if (status == u"todo")
        return u"Pending"_s;
    if (status == u"in_progress")
        return u"In Progress"_s;
    if (status == u"done")
        return u"Done"_s;
    return capitalizedWords(status);
}

} // namespace

QString tabRawValue(Tab tab) { return QString::fromUtf16(kTabRaw[int(tab)]); }

std::optional<Tab> tabFromRawValue(QStringView raw)
{
    for (int i = 0; i < 3; ++i) {
        if (raw == QStringView(kTabRaw[i]))
            return Tab(i);
    }
    return std::nullopt;
}

QString statusFilterRawValue(StatusFilter filter) { return QString::fromUtf16(kFilterRaw[int(filter)]); }

std::optional<StatusFilter> statusFilterFromRawValue(QStringView raw)
{
    for (int i = 0; i < 3; ++i) {
        if (raw == QStringView(kFilterRaw[i]))
            return StatusFilter(i);
    }
    return std::nullopt;
}

// A task goes by its scope, while everything that is not a task falls under reminders, whatever
// its scope. The tabs therefore never share an item.
bool tabMatches(Tab tab, const YOverviewItem& item)
{
    switch (tab) {
    case Tab::personal:
        return item.kind == YOverviewItemKind::task && item.scope == YTaskScope::personal;
    case Tab::work:
        return item.kind == YOverviewItemKind::task && item.scope == YTaskScope::project;
    case Tab::reminders:
        return item.kind != YOverviewItemKind::task;
    }
    return false;
}

QString emptyTitle(Tab tab, StatusFilter filter)
{
    return QString::fromUtf16(kFilterWord[int(filter)]) + u' ' + QString::fromUtf16(kTabWord[int(tab)]);
}

// Blank text counts as missing. The result is a copy, so it does not depend on the viewed text
// staying alive.
std::optional<QString> trimmedOrNil(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.toString();
}

std::optional<QString> trimmedOrNil(const std::optional<QString>& text)
{
    return text ? trimmedOrNil(QStringView(*text)) : std::nullopt;
}

// Day keys are compared as text, which follows the calendar as long as they are written year,
// month, day with leading zeros: "2024-03-09" is before "2024-03-10". Today itself is not past,
// and neither is an item without a date.
bool isPast(const YOverviewItem& item, const QString& today)
{
    return item.date && *item.date != today && *item.date < today;
}

// Completion is tested first, so a finished item with an old date counts as completed and not as
// overdue. Each item lands in exactly one count, by the same tests as matchesFilter: a count
// equals the length of the list that filter gives.
StatusCounts statusCounts(const QList<YOverviewItem>& items, const QString& today)
{
    StatusCounts counts;
    for (const YOverviewItem& item : items) {
        if (item.completed)
            ++counts.completed;
        else if (isPast(item, today))
            ++counts.overdue;
        else
            ++counts.upcoming;
    }
    return counts;
}

bool matchesFilter(StatusFilter filter, const YOverviewItem& item, const QString& today)
{
    switch (filter) {
    case StatusFilter::completed:
        return item.completed;
    case StatusFilter::overdue:
        return !item.completed && isPast(item, today);
    case StatusFilter::upcoming:
        return !item.completed && !isPast(item, today);
    }
    return false;
}

// A due text without a "T" is a bare day and has no clock time, so it yields nothing instead of
// midnight. An instant is moved to the person's time zone, where its hour may differ from the
// written one: 23:30 UTC is 01:30 at two hours ahead.
std::optional<QDateTime> dueTime(const YOverviewItem& item)
{
    const std::optional<QString> due = trimmedOrNil(item.dueAt);
    if (!due || !due->contains(u'T'))
        return std::nullopt;
    std::optional<QDateTime> instant = json::parseInstant(*due);
    if (!instant)
        return std::nullopt;
    return instant->toTimeZone(PersonTimeZone::current());
}

// Minutes since midnight, so 09:30 gives 570. Items without a time get 1440, one more than 23:59
// can give, and so follow the timed ones of their day.
int sortTime(const YOverviewItem& item)
{
    const std::optional<QDateTime> due = dueTime(item);
    if (!due)
        return 24 * 60;
    return due->time().hour() * 60 + due->time().minute();
}

DayBand rhythmBucket(const YOverviewItem& item) { return dayBand(dueTime(item)); }

// Day, then time, then open before completed, then kind, then title in the locale's collation. The
// sorted function below repeats this order on prepared keys, so a change to one has to be made in
// the other.
bool sortsBefore(const YOverviewItem& a, const YOverviewItem& b, const QString& localeId)
{
    const QStringView dayA = dayOf(a);
    const QStringView dayB = dayOf(b);
    if (dayA != dayB)
        return dayA < dayB;
    const int timeA = sortTime(a);
    const int timeB = sortTime(b);
    if (timeA != timeB)
        return timeA < timeB;
    if (a.completed != b.completed)
        return !a.completed;
    // Kinds are ordered by their text, not by the order of the enumerators.
    if (a.kind != b.kind)
        return a.kindText() < b.kindText();
    return icu::compare(a.title, b.title, localeId) < 0;
}

QList<YOverviewItem> sorted(QList<YOverviewItem> items, const QString& localeId)
{
    // Each item's keys once: a comparison then reads no text it has to parse or collate again.
    struct Key {
        // Looks into the items' dates, so the items must not change while the keys are being
        // compared.
        QStringView day;
        int time;
        bool completed;
        QString kind;
        // A collation key: comparing its bytes gives the order of the titles in that locale,
        // without collating again for each comparison.
        QByteArray title;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(items.size()));
    // The const view keeps the loop from detaching the list, which would copy it when the caller
    // still shares it.
    for (const YOverviewItem& item : std::as_const(items))
        keys.push_back({dayOf(item), sortTime(item), item.completed, item.kindText(), icu::sortKey(item.title, localeId)});
    // Positions are sorted instead of items, so keys and items stay aligned by index. The sort is
    // stable: items equal in every key keep the order they came in.
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype l, qsizetype r) {
        const Key& a = keys[size_t(l)];
        const Key& b = keys[size_t(r)];
        if (a.day != b.day)
            return a.day < b.day;
        if (a.time != b.time)
            return a.time < b.time;
        if (a.completed != b.completed)
            return !a.completed;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.title < b.title;
    });
    QList<YOverviewItem> out;
    out.reserve(items.size());
    for (qsizetype index : order)
        out.append(items[index]);
    return out;
}

QString dateText(const std::optional<QString>& text, const QString& localeId)
{
    const std::optional<QString> trimmed = trimmedOrNil(text);
    if (!trimmed)
        return u"--"_s;
    // A plain day is tried first and formatted without a time zone, so it cannot slip to the
    // neighbouring day. Only a full instant is converted to the person's zone, and text that is
    // neither is shown as it stands, trimmed.
    if (const std::optional<QDate> day = days::parseDayKey(*trimmed))
        return icu::formatSkeleton(*day, u"yMMMd"_s, localeId);
    if (const std::optional<QDateTime> instant = json::parseInstant(*trimmed))
        return icu::formatSkeleton(*instant, u"yMMMd"_s, localeId, PersonTimeZone::current());
    return *trimmed;
}

QString timeText(const YOverviewItem& item, const QString& localeId, bool twelveHour)
{
    const std::optional<QDateTime> due = dueTime(item);
    if (!due)
        return u"--"_s;
    return icu::formatPattern(*due, icu::clockPattern(twelveHour, localeId), localeId, PersonTimeZone::current());
}

std::optional<qint64> dayDistance(QStringView from, QStringView to) { return days::daysBetween(from, to); }

std::optional<QString> offsetString(QStringView from, qint64 days) { return days::addDays(from, days); }

// Underscores become spaces and only white space starts a new word: "in_progress" gives "In
// Progress", "HIGH" gives "High" and "follow-up" gives "Follow-up".
QString capitalizedWords(const QString& text)
{
    QString out = text;
    out.replace(u'_', u' ');
    bool startOfWord = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            startOfWord = true;
            continue;
        }
        c = startOfWord ? c.toUpper() : c.toLower();
        startOfWord = false;
    }
    return out;
}

// Completion wins over lateness, and lateness over the item's own status: a task in progress whose
// day has gone by reads "Overdue".
QString statusText(const YOverviewItem& item, const QString& today)
{
    if (item.completed)
        return u"Completed"_s;
    if (isPast(item, today))
        return u"Overdue"_s;
    if (const std::optional<QString> status = trimmedOrNil(item.status))
        return statusWord(*status);
    return u"Upcoming"_s;
}

// Completion and lateness come first here as well, though a finished item reads "Done" where
// statusText says "Completed". After that each kind has its own source for the word and its own
// fallback.
QString reminderState(const YOverviewItem& item, const QString& today)
{
    if (item.completed)
        return u"Done"_s;
    if (isPast(item, today))
        return u"Overdue"_s;
    const auto metadataWord = [&](const QString& key, const QString& fallback) {
        const std::optional<QString> value = trimmedOrNil(QStringView(item.metadata.value(key)));
        return value ? capitalizedWords(*value) : fallback;
    };
    switch (item.kind) {
    case YOverviewItemKind::reminder:
        return metadataWord(u"reminderStatus"_s, u"Reminder"_s);
    case YOverviewItemKind::vaultRenewal:
        return u"Renewal"_s;
    case YOverviewItemKind::subscriptionPayment:
        return metadataWord(u"paymentStatus"_s, u"Pending"_s);
    case YOverviewItemKind::roadmapTarget: {
        const std::optional<QString> status = trimmedOrNil(item.status);
        return status ? statusWord(*status) : u"Target"_s;
    }
    // Completed and past items have already returned, so this yields the status word or
    // "Upcoming".
    case YOverviewItemKind::task:
        return statusText(item, today);
    }
    return {};
}

// Text that is no valid UUID, or is the null one, counts as unassigned. The label does not tell
// who the assignee is.
std::optional<QString> assignmentLabel(const YOverviewItem& item)
{
    const std::optional<QString> assignee = trimmedOrNil(QStringView(item.metadata.value(u"assigneeUserId"_s)));
    if (!assignee || QUuid::fromString(*assignee).isNull())
        return std::nullopt;
    return u"Assigned"_s;
}

QString ChecklistProgress::text() const { return QString::number(done) + u'/' + QString::number(total); }

// Held between 0 and 1 whatever the counts are: a zero total never divides, a negative done gives
// 0, and 7 of 5 gives 1 although text() still writes "7/5".
double ChecklistProgress::fraction() const
{
    if (total <= 0 || done <= 0)
        return 0.0;
    if (done >= total)
        return 1.0;
    // Both within 64 bits and done < total: the quotient cannot overflow.
    return double(done) / double(total);
}

// Rounds to the nearest whole number, halves upwards: 1 of 8 is 12.5 and gives 13, and 299 of 300
// already gives 100.
int ChecklistProgress::percent() const { return int(std::lround(fraction() * 100.0)); }

// Accepts one optional sign followed by ASCII digits and nothing else: "+7" and "-3" pass, while
// "1.5", "1 000" and a lone sign do not.
std::optional<qint64> wholeNumber(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    qsizetype start = (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    // Digits alone do not ensure that the value fits; one beyond 64 bits clears ok and gives no
    // number.
    bool ok = false;
    const qint64 value = (text.front() == u'+' ? text.mid(1) : text).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The task's own checklist wins over the totals in the item's metadata, which serve when there is
// no task or its list is empty. Without a positive total there is no progress to show; a missing
// or unreadable done count is taken as 0.
std::optional<ChecklistProgress> checklistProgress(const YOverviewItem& item, const std::optional<YTask>& task)
{
    if (task && !task->checklistItems.isEmpty()) {
        const auto done = std::count_if(task->checklistItems.cbegin(), task->checklistItems.cend(),
                                        [](const YChecklistItem& i) { return i.done; });
        return ChecklistProgress{qint64(done), qint64(task->checklistItems.size())};
    }
    const std::optional<QString> totalText = trimmedOrNil(QStringView(item.metadata.value(u"checklistTotal"_s)));
    const std::optional<qint64> total = totalText ? wholeNumber(*totalText) : std::nullopt;
    if (!total || *total <= 0)
        return std::nullopt;
    const std::optional<QString> doneText = trimmedOrNil(QStringView(item.metadata.value(u"checklistDone"_s)));
    const std::optional<qint64> done = doneText ? wholeNumber(*doneText) : std::nullopt;
    return ChecklistProgress{done.value_or(0), *total};
}

SourceContext sourceContext(const YOverviewItem& item)
{
    const std::optional<QString> name = trimmedOrNil(item.projectName);
    const bool personal = item.scope == YTaskScope::personal;
    // The flag after the name tells whether it is the item's real project name or only the
    // fallback word.
    const auto make = [&](const QString& pattern, const QString& fallback, const char16_t* symbol,
                          const char16_t* tint) {
        return SourceContext{pattern, name.value_or(fallback), name.has_value(), QString::fromUtf16(symbol),
                             QString::fromUtf16(tint)};
    };
    switch (item.kind) {
    case YOverviewItemKind::task:
    case YOverviewItemKind::reminder:
        // A personal source ignores any project name the item carries, so the flag is false.
        if (personal)
            return SourceContext{u"Source: %1"_s, u"Personal"_s, false, u"person"_s, u"accent"_s};
        return make(u"Project: %1"_s, u"Project"_s, u"folder", u"info");
    case YOverviewItemKind::vaultRenewal:
        if (personal)
            return SourceContext{u"Vault: %1"_s, u"Personal Vault"_s, false, u"key.fill"_s, u"warning"_s};
        return make(u"Vault: %1"_s, u"Project Vault"_s, u"key.fill", u"warning");
    case YOverviewItemKind::subscriptionPayment:
        // Unlike the other personal cases, a personal payment still shows a project name when it
        // has one; scope only picks the fallback.
        return make(u"Finance: %1"_s, personal ? u"Personal Finance"_s : u"Project Finance"_s, u"receipt", u"info");
    case YOverviewItemKind::roadmapTarget:
        return make(u"Project: %1"_s, u"Project Roadmap"_s, u"folder", u"danger");
    }
    return {};
}

ModeTint projectModeTint(const std::optional<ProjectMode>& mode)
{
    if (!mode)
        return {u"textTertiary"_s, 1.0, 1.0};
    if (*mode == ProjectMode::local)
        return {u"warning"_s, 0.88, 1.0};
    return {u"info"_s, 0.86, 1.0};
}

QString priorityTint(const QString& priority)
{
    const QString lower = priority.toLower();
    if (lower == u"high")
        return u"danger"_s;
    if (lower == u"medium")
        return u"warning"_s;
    if (lower == u"low")
        return u"info"_s;
    return u"textSecondary"_s;
}

// Gives one option per project id, counting its items; those without a project are left out. The
// first item seen of a project settles its name and record, later ones only raise the count.
QList<ProjectOption> projectOptions(const QList<YOverviewItem>& items,
                                    const std::function<std::optional<YProject>(const YOverviewItem&)>& projectOf,
                                    const QString& localeId)
{
    QList<ProjectOption> options;
    QHash<QUuid, qsizetype> indexById;
    for (const YOverviewItem& item : items) {
        if (!item.projectId)
            continue;
        const auto known = indexById.constFind(*item.projectId);
        if (known != indexById.constEnd()) {
            ++options[*known].count;
            continue;
        }
        const std::optional<YProject> project = projectOf(item);
        std::optional<QString> name = project ? trimmedOrNil(QStringView(project->name)) : std::nullopt;
        // The name is the known project's, else the one the item carries, else the item's source
        // label.
        if (!name)
            name = trimmedOrNil(item.projectName);
        // The size before the append is the index the new option is about to get, so this has to
        // come first. These indexes hold only until the sort below moves the options.
        indexById.insert(*item.projectId, options.size());
        options.append({*item.projectId, name.value_or(item.sourceLabel()), project, 1});
    }
    // Busiest project first, equal counts by name: counts of 2, 5 and 2 for Beta, Core and Alpha
    // give Core, Alpha, Beta.
    std::stable_sort(options.begin(), options.end(), [&](const ProjectOption& a, const ProjectOption& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return icu::compare(a.name, b.name, localeId) < 0;
    });
    return options;
}

QDateTime defaultDueDate(const QDateTime& now) { return nextNineOClock(now); }

RecurrenceSpec normalized(RecurrenceSpec repeatRule, const QDateTime& anchor, bool forceAnchor)
{
    return anchoredRepeatRule(std::move(repeatRule), anchor, forceAnchor);
}

} // namespace yorvane::alltasks
