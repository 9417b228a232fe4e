/*
 * Turns tasks, subscription payments, vault renewals, roadmap targets and finance records into the
 * items and totals of an overview, working on values passed in and on one window object per
 * overview. A task takes three steps: its row yields the days it shows on, a small source is built
 * from the row and the count of those days, and one call per day then appends an item. The order
 * matters, because the first step sets the rule number that the source copies, and the count tells
 * which item is the last. The window caches zone offsets, parsed rules and shared texts, and hands
 * out small numbers that index them. The other builders are independent of it and compare day keys
 * as plain text.
 */
#include "store/local/local_overview_builder.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "model/currency_code.h"
#include "model/local_recurrence_engine.h"
#include "model/local_recurrence_error.h"
#include "store/local/local_store_helpers.h"

#include <QDate>
#include <QStringBuilder>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Both ends belong to the window. Comparing as text gives date order because a day key is written
// year first with fixed widths: "2024-02-29" sorts before "2024-03-01".
bool inWindow(const QString& day, const QString& from, const QString& to)
{
    return !(day < from) && !(day > to);
}

YOverviewItem baseItem(const YProject& project)
{
    YOverviewItem item;
    item.projectId = project.id;
    item.projectName = project.name;
    return item;
}

// The id, source id and title of a task's only item, as parts of one block: "task:<id>\0<title>", or for an
// occurrence "task:<id>:<day>\0<id>\0<title>". A large account makes a hundred thousand such items in one read
// and frees them together: one block instead of three spares the allocator two thirds of its work, and an
// item's texts lie side by side. Every part ends on a '\0', as utf16() promises. A part that is changed is
// copied out first while another part holds the block, and grows over the others' room once none does.
struct ItemTexts {
    QString id;
    QString sourceId;
    QString title;
};

// For source "ab", title "Go" and day "2024-03-05" the block is "task:ab:2024-03-05\0ab\0Go": the
// id takes 5 + 2 + 1 + 10 = 18 characters, the source id starts at 19 and the title at 22. Without
// a day it is "task:ab\0Go", where the source id starts at 5, being simply the tail of the id, and
// the title at 8.
ItemTexts oneBlockTexts(QStringView sourceId, QStringView title, std::optional<QStringView> occurrenceDay)
{
    constexpr QStringView prefix = u"task:";
    const bool occurrence = occurrenceDay.has_value();
    const qsizetype idLength = prefix.size() + sourceId.size() + (occurrence ? 1 + occurrenceDay->size() : 0);
    const qsizetype sourceAt = occurrence ? idLength + 1 : prefix.size();
    const qsizetype titleAt = sourceAt + sourceId.size() + 1;
    // The characters start out undefined, so the puts below must fill exactly this length. The
    // title needs no '\0' of its own, since QString keeps one after its last character.
    QString block(titleAt + title.size(), Qt::Uninitialized);
    QChar* out = block.data();
    const auto put = [&out](QStringView text) { out = std::copy(text.begin(), text.end(), out); };
    put(prefix);
    put(sourceId);
    if (occurrence) {
        *out++ = u':';
        put(*occurrenceDay);
        *out++ = u'\0';
        put(sourceId);
    }
    *out++ = u'\0';
    put(title);
    // Copying the data pointer only adds a reference to the block; the copy's start and length are
    // then moved onto the part. Writing through `out` is finished by now, so no part sees a later
    // change.
    const auto part = [&block](qsizetype at, qsizetype length) {
        QString::DataPointer shared = block.data_ptr();
        shared.setBegin(shared.data() + at);
        shared.size = length;
        return QString(std::move(shared));
    };
    ItemTexts texts{{}, part(sourceAt, sourceId.size()), part(titleAt, title.size())};
    // Shortens this handle alone: the two parts carry their own start and length. It comes last so
    // that the block becomes the id without a copy.
    block.data_ptr().size = idLength;
    texts.id = std::move(block);
    return texts;
}

constexpr qint64 msecsPerDay = 86400000;
// 1970-01-01 as a Julian day.
constexpr qint64 epochJulianDay = 2440588;

// Rounds towards minus infinity, where C++ division rounds towards zero. One millisecond before
// the epoch must fall on day -1: -1 / 86400000 is 0, and the correction for unlike signs with a
// remainder makes it -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Fills from the right, padding with zeros: 7 in width 3 gives "007". The value must not be
// negative, and digits beyond the width are dropped.
void putDigits(char* out, qint64 value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

// The first millisecond of the year 10000 in UTC, where a year no longer fits the four digits that
// dueAtText() writes.
constexpr qint64 year10000 = 253402300800000;

// Sums of minor units stop at the ends of the 64-bit range instead of wrapping round.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// An absent text and a blank one both come out empty, so callers need a single isEmpty() test.
QString trimmedText(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

LocalOverviewBuilder::TaskWindow::TaskWindow(const QString& from, const QString& to)
    : from_(from)
    , to_(to)
    , zone_(PersonTimeZone::current())
{
    // The enum value is the index, here and in metadata_, so both three-element arrays must grow
    // if YTaskStatus gains a value.
    for (YTaskStatus status : allCases<YTaskStatus>())
        statusTexts_[size_t(status)] = wireString(status);
}

// The upper bound is the end of the last day plus one spare day, hence + 2. For a window of just
// 1970-01-02 (epoch day 1) the bounds are 0 and 3 * 86400000. They are a coarse filter;
// windowDayNumber() makes the exact decision.
std::optional<std::pair<qint64, qint64>> LocalOverviewBuilder::TaskWindow::dueAtBounds() const
{
    const std::optional<QDate> first = days::parseDayKey(from_);
    const std::optional<QDate> last = days::parseDayKey(to_);
    if (!first || !last)
        return std::nullopt;
    // No zone is more than a day away from UTC.
    return std::pair{(first->toJulianDay() - epochJulianDay - 1) * msecsPerDay,
                     (last->toJulianDay() - epochJulianDay + 2) * msecsPerDay};
}

// Spans are half-open, so an instant exactly on a transition belongs to the span that starts
// there. Once the list is full, further instants are looked up each time with the same result.
qint64 LocalOverviewBuilder::TaskWindow::offsetAt(qint64 msecs)
{
    for (const Span& span : spans_) {
        if (msecs >= span.from && msecs < span.until)
            return span.offsetMsecs;
    }
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    // Starts as a span over all time, which is right for a zone without transitions; a missing
    // transition on one side leaves that side open.
    Span span{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
              qint64(zone_.offsetFromUtc(at)) * 1000};
    if (zone_.hasTransitions()) {
        // previousTransition() looks strictly before its argument, so the extra millisecond lets a
        // transition at this very instant count as the start of the span.
        const QTimeZone::OffsetData before = zone_.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData after = zone_.nextTransition(at);
        if (before.atUtc.isValid())
            span.from = before.atUtc.toMSecsSinceEpoch();
        if (after.atUtc.isValid())
            span.until = after.atUtc.toMSecsSinceEpoch();
        // If the transitions do not enclose the instant, the span is made empty. That keeps it out
        // of the cache, while the offset found for this instant is still returned.
        if (msecs < span.from || msecs >= span.until)
            span.from = span.until = msecs;
    }
    // Tasks spread over a few months meet a few spans; the list stays short.
    if (span.from < span.until && spans_.size() < 32)
        spans_.push_back(span);
    return span.offsetMsecs;
}

// Shifts the instant by the zone's offset and counts whole days. At an offset of +2 h, 23:00 UTC
// on 1970-01-01 is 82800000 + 7200000 = 90000000 ms, which is epoch day 1, so "1970-01-02".
QString LocalOverviewBuilder::TaskWindow::day(qint64 msecs)
{
    const qint64 epochDay = floorDiv(msecs + offsetAt(msecs), msecsPerDay);
    auto found = dayKeys_.constFind(epochDay);
    if (found == dayKeys_.constEnd())
        found = dayKeys_.insert(epochDay, days::dayKey(QDate::fromJulianDay(epochDay + epochJulianDay)));
    return *found;
}

qint32 LocalOverviewBuilder::TaskWindow::windowDayNumber(qint64 msecs)
{
    const qint64 epochDay = floorDiv(msecs + offsetAt(msecs), msecsPerDay);
    auto found = epochDayNumbers_.constFind(epochDay);
    if (found == epochDayNumbers_.constEnd()) {
        const QString dayKey = days::dayKey(QDate::fromJulianDay(epochDay + epochJulianDay));
        // Days outside the window are remembered too, but take no entry in dayTexts_. kOutside
        // differs from -1, which stands for an undated task.
        found = epochDayNumbers_.insert(epochDay, inWindow(dayKey, from_, to_) ? dayNumber(dayKey) : kOutside);
    }
    return *found;
}

// Empty and unreadable texts also get a number, with no rule behind it, so a bad text shared by
// many tasks is parsed and fails once.
qint32 LocalOverviewBuilder::TaskWindow::ruleNumber(const QString& text)
{
    auto found = ruleNumbers_.constFind(text);
    if (found == ruleNumbers_.constEnd()) {
        std::optional<LocalRecurrenceRule> parsed;
        try {
            if (!text.isEmpty())
                parsed = LocalRecurrenceEngine::parse(text);
        } catch (const LocalRecurrenceError&) {
        }
        // The size before the push is the index the new entry will get, so the number is recorded
        // first. The due time and day tables below are filled the same way.
        found = ruleNumbers_.insert(text, qint32(rules_.size()));
        rules_.push_back({text, std::move(parsed)});
    }
    return *found;
}

qint32 LocalOverviewBuilder::TaskWindow::dueAtNumber(qint64 msecs)
{
    auto found = dueAtNumbers_.constFind(msecs);
    if (found == dueAtNumbers_.constEnd()) {
        found = dueAtNumbers_.insert(msecs, qint32(dueAtTexts_.size()));
        dueAtTexts_.push_back(dueAtText(msecs));
    }
    return *found;
}

qint32 LocalOverviewBuilder::TaskWindow::dayNumber(const QString& dayKey)
{
    auto found = dayNumbers_.constFind(dayKey);
    if (found == dayNumbers_.constEnd()) {
        found = dayNumbers_.insert(dayKey, qint32(dayTexts_.size()));
        dayTexts_.push_back(dayKey);
    }
    return *found;
}

// Slot 0 holds the map without an occurrence day, and day n sits in slot n + 1. Passing kOutside
// here would give a meaningless slot. The reference lasts until a later call resizes the vector,
// so callers copy the map, which shares its data.
const QMap<QString, QString>& LocalOverviewBuilder::TaskWindow::metadata(YTaskStatus status, qint32 occurrenceDay)
{
    std::vector<QMap<QString, QString>>& byDay = metadata_[size_t(status)];
    const auto slot = size_t(occurrenceDay + 1);
    // Makes room for every day numbered so far, so a run of new days does not resize once per day.
    if (slot >= byDay.size())
        byDay.resize(std::max(slot + 1, dayTexts_.size() + 1));
    QMap<QString, QString>& made = byDay[slot];
    // A finished map has two entries, so an empty one means it was not made yet.
    if (made.isEmpty()) {
        made.insert(u"taskStatus"_s, statusTexts_[size_t(status)]);
        made.insert(u"occurrenceDate"_s, occurrenceDay >= 0 ? dayTexts_[size_t(occurrenceDay)] : QString());
    }
    return made;
}

namespace {

// Of the occurrences in the window, the first on or after `today`, else the last before it (as
// YOverviewSnapshot::isNearerOccurrence ranks them): a long window of a weekly task costs a step or two, not
// a day key per week.
QStringList nearestOccurrence(const LocalRecurrenceRule& rule, const QString& anchor,
                              LocalOverviewBuilder::TaskWindow& window, const QString& today)
{
    const QString& from = window.from();
    const QString& to = window.to();
    const LocalOverviewBuilder::TaskWindow::NearestDay& day = window.nearestDay(today);
    const std::optional<qint64>& before = day.daysIn;
    const std::optional<QString>& yesterday = day.yesterday;
    // The whole list stops at its limit: past that many days before today, the one kept may be cut off too.
    if (!before || !yesterday || *before >= LocalOverviewBuilder::occurrenceLimit) {
        // Also the path when a day key could not be worked out. It goes through the whole capped
        // list, so the result matches what ranking that list would give.
        const QStringList all
            = LocalRecurrenceEngine::occurrences(rule, anchor, from, to, LocalOverviewBuilder::occurrenceLimit);
        QStringList kept;
        for (const QString& day : all) {
            if (kept.isEmpty() || YOverviewSnapshot::isNearerOccurrence(day, kept.first(), today))
                kept = {day};
        }
        return kept;
    }
    // With a window of 1 to 31 March and today the 10th, this asks for one occurrence from the
    // 10th on. If the window starts after today, the search starts at the window's first day.
    const QStringList ahead = LocalRecurrenceEngine::occurrences(rule, anchor, std::max(from, today), to, 1);
    if (!ahead.isEmpty())
        return ahead;
    // Nothing lies ahead, so the latest earlier day wins; last() relies on the engine listing days
    // in ascending order. The guard above keeps the days before today below the limit, so the cap
    // does not cut off the one wanted.
    const QStringList earlier = LocalRecurrenceEngine::occurrences(
        rule, anchor, from, std::min(to, *yesterday), LocalOverviewBuilder::occurrenceLimit);
    return earlier.isEmpty() ? earlier : QStringList{earlier.last()};
}

} // namespace

void LocalOverviewBuilder::appendTaskDays(TaskRow& task, const QStringList& completedDays, TaskWindow& window,
                                          std::vector<TaskDay>& out, const std::optional<QString>& nearestTo)
{
    // Set before any return, and to -1 when there is no recurrence, because the row is reused and
    // would otherwise keep the previous task's number.
    task.rule = task.recurrence ? window.ruleNumber(*task.recurrence) : -1;
    if (task.recurrence && !task.recurrence->isEmpty()) {
        // A reference into the window's rule table. It stays valid here because nothing below
        // registers another rule.
        const std::optional<LocalRecurrenceRule>& rule = window.rule(task.rule);
        if (!rule)
            return;
        // A kept anchor that does not parse as a day is treated like a missing one.
        const QString anchor = task.anchorDay && days::parseDayKey(*task.anchorDay)
            ? *task.anchorDay
            : window.day(task.dueAtMsecs.value_or(task.createdAtMsecs));
        const QStringList occurrenceDays = nearestTo
            ? nearestOccurrence(*rule, anchor, window, *nearestTo)
            : LocalRecurrenceEngine::occurrences(*rule, anchor, window.from(), window.to(), occurrenceLimit);
        for (const QString& day : occurrenceDays)
            out.push_back({window.dayNumber(day), !completedDays.isEmpty() && completedDays.contains(day)});
        return;
    }
    if (!task.dueAtMsecs) {
        out.push_back({-1, task.status == YTaskStatus::done});
        return;
    }
    if (const qint32 day = window.windowDayNumber(*task.dueAtMsecs); day != TaskWindow::kOutside)
        out.push_back({day, task.status == YTaskStatus::done});
}

// Holds one value of `today` at a time: a call with another day overwrites the entry that earlier
// references point to.
const LocalOverviewBuilder::TaskWindow::NearestDay& LocalOverviewBuilder::TaskWindow::nearestDay(const QString& today)
{
    if (!nearestDay_ || nearestDay_->today != today)
        nearestDay_ = NearestDay{today, days::daysBetween(from_, today), days::addDays(today, -1)};
    return *nearestDay_;
}

qint32 LocalOverviewBuilder::TaskWindow::newSharedTexts()
{
    taskTexts_.emplace_back();
    return qint32(taskTexts_.size() - 1);
}

// The row must have been through appendTaskDays() first, since its rule number is copied here.
// `items` must equal the number of appendTaskItem() calls to follow; above 1, it reserves a slot
// for shared texts.
LocalOverviewBuilder::TaskSource::TaskSource(const TaskRow& row, qint32 items, TaskWindow& window)
    : idText(row.idText)
    , titleText(row.titleText)
    , itemsLeft(items)
    , texts(items > 1 ? window.newSharedTexts() : -1)
    , dueAt(row.dueAtMsecs ? window.dueAtNumber(*row.dueAtMsecs) : -1)
    , rule(row.rule)
    , status(row.status)
    , scope(row.scope)
{
}

void LocalOverviewBuilder::appendTaskItem(QList<YOverviewItem>& items, TaskSource& task, const TaskDay& day,
                                          const YProject* project, TaskWindow& window)
{
    YOverviewItem& item = items.emplace_back();
    // An empty rule text has a number as well, so the text is tested too; such a task counts as a
    // single one.
    const bool repeats = task.rule >= 0 && !window.ruleText(task.rule).isEmpty();
    static const QString undated;
    // Refers into the window's day texts, which is sound as long as nothing below numbers a new
    // day. The static empty text gives the undated case something lasting to refer to.
    const QString& dayKey = day.day >= 0 ? window.dayText(day.day) : undated;
    item.kind = YOverviewItemKind::task;
    // Counted down before the texts are chosen, so 0 below means this item is the last. With three
    // items the count reads 2, 1, 0: the first makes the shared texts, the first two copy them and
    // the third takes them over.
    --task.itemsLeft;
    if (task.texts < 0) {
        ItemTexts texts = oneBlockTexts(task.idText, task.titleText,
                                        repeats ? std::optional<QStringView>(dayKey) : std::nullopt);
        item.id = std::move(texts.id);
        item.sourceId = std::move(texts.sourceId);
        item.title = std::move(texts.title);
    } else {
        item.id = repeats ? QString(u"task:" % task.idText % u':' % dayKey) : QString(u"task:" % task.idText);
        TaskWindow::TaskTexts& shared = window.sharedTexts(task.texts);
        if (shared.id.isNull()) {
            shared.id = task.idText.toString();
            shared.title = task.titleText.toString();
        }
        if (task.itemsLeft <= 0) {
            item.sourceId = std::move(shared.id);
            item.title = std::move(shared.title);
        } else {
            item.sourceId = shared.id;
            item.title = shared.title;
        }
    }
    if (day.day >= 0)
        item.date = dayKey;
    if (task.dueAt >= 0)
        item.dueAt = window.dueAtTextOf(task.dueAt);
    item.scope = task.scope;
    if (project) {
        item.projectId = project->id;
        item.projectName = project->name;
    }
    item.status = window.statusTexts_[size_t(task.status)];
    item.completed = day.completed;
    // A recurrence that is present but empty is passed on as empty text, which keeps it apart from
    // a task without one.
    if (task.rule >= 0)
        item.recurrence = window.ruleText(task.rule);
    // A dated single task passes -1 as well, so its occurrenceDate stays empty although the item
    // has a date.
    item.metadata = window.metadata(task.status, repeats ? day.day : -1);
}

// Splits the instant into a day and a remainder: 90061001 ms is day 1 with 3661001 ms left, giving
// "1970-01-02T01:01:01.001Z".
QString LocalOverviewBuilder::dueAtText(qint64 msecs)
{
    // Written by hand for the years 1970 to 9999, the same text as json::isoMillis without QDateTime's
    // formatter, which the overview would call for every task.
    if (msecs < 0 || msecs >= year10000)
        return json::isoMillis(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
    const qint64 day = msecs / msecsPerDay;
    qint64 rest = msecs % msecsPerDay;
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    QDate::fromJulianDay(day + epochJulianDay).getDate(&year, &month, &dayOfMonth);
    // Exactly the 24 characters of the text with no terminator, which is why the length is passed
    // to fromLatin1().
    char text[24];
    putDigits(text, year, 4);
    text[4] = '-';
    putDigits(text + 5, month, 2);
    text[7] = '-';
    putDigits(text + 8, dayOfMonth, 2);
    text[10] = 'T';
    putDigits(text + 11, rest / 3600000, 2);
    rest %= 3600000;
    text[13] = ':';
    putDigits(text + 14, rest / 60000, 2);
    rest %= 60000;
    text[16] = ':';
    putDigits(text + 17, rest / 1000, 2);
    text[19] = '.';
    putDigits(text + 20, rest % 1000, 3);
    text[23] = 'Z';
    return QString::fromLatin1(text, 24);
}

// The id, amount and currency come from the stored occurrence, so a later change of the
// subscription's price does not alter the item. Its name and scope are read from the subscription.
YOverviewItem LocalOverviewBuilder::overviewItem(const YSubscriptionPaymentOccurrence& occurrence,
                                                 const YSubscription& subscription, const YProject& project)
{
    YOverviewItem item = baseItem(project);
    item.id = u"subscription_payment:"_s + ids::lower(occurrence.id);
    item.kind = YOverviewItemKind::subscriptionPayment;
    item.sourceId = ids::lower(occurrence.id);
    item.title = u"Pay "_s + subscription.name;
    item.date = occurrence.dueOn;
    item.dueAt = occurrence.dueOn;
    item.scope = subscription.scope;
    item.status = wireString(occurrence.status);
    // A skipped payment needs no more action, so it counts as completed like a paid one.
    item.completed = occurrence.status == YSubscriptionPaymentOccurrenceStatus::paid
        || occurrence.status == YSubscriptionPaymentOccurrenceStatus::skipped;
    item.amountMinor = occurrence.amountMinor;
    item.currency = occurrence.currency;
    // The first linked vault record stands for the subscription in the metadata; further ones are
    // not shown.
    const std::optional<YSubscriptionLinkedVaultRecord> linked = subscription.linkedVaultRecords.isEmpty()
        ? std::nullopt
        : std::optional(subscription.linkedVaultRecords.first());
    item.metadata
        = subscriptionPaymentMetadata(subscription, occurrence.status, occurrence.financeRecordId, linked, true);
    return item;
}

// With no occurrence to name, the id joins the subscription and the day, which keeps different
// billing days apart. The amount is the subscription's current one, and the metadata marks the
// item as not materialized.
YOverviewItem LocalOverviewBuilder::overviewItemForNextBilling(const YSubscription& subscription,
                                                               const YProject& project, const QString& dueOn)
{
    YOverviewItem item = baseItem(project);
    item.id = u"subscription_payment:"_s + ids::lower(subscription.id) + u':' + dueOn;
    item.kind = YOverviewItemKind::subscriptionPayment;
    item.sourceId = ids::lower(subscription.id);
    item.title = u"Pay "_s + subscription.name;
    item.date = dueOn;
    item.dueAt = dueOn;
    item.scope = subscription.scope;
    item.status = wireString(YSubscriptionPaymentOccurrenceStatus::pending);
    item.completed = false;
    item.amountMinor = subscription.currentAmountMinor;
    item.currency = subscription.currency;
    const std::optional<YSubscriptionLinkedVaultRecord> linked = subscription.linkedVaultRecords.isEmpty()
        ? std::nullopt
        : std::optional(subscription.linkedVaultRecords.first());
    item.metadata = subscriptionPaymentMetadata(subscription, YSubscriptionPaymentOccurrenceStatus::pending,
                                                std::nullopt, linked, false);
    return item;
}

// Optional keys are left out rather than stored empty, and "materialized" appears only with the
// value "false", so a reader must take its absence as a stored payment.
QMap<QString, QString> LocalOverviewBuilder::subscriptionPaymentMetadata(
    const YSubscription& subscription, YSubscriptionPaymentOccurrenceStatus status,
    const std::optional<QUuid>& financeRecordId, const std::optional<YSubscriptionLinkedVaultRecord>& linkedVault,
    bool materialized)
{
    QMap<QString, QString> metadata;
    metadata.insert(u"subscriptionId"_s, ids::lower(subscription.id));
    metadata.insert(u"paymentStatus"_s, wireString(status));
    if (!materialized)
        metadata.insert(u"materialized"_s, u"false"_s);
    if (financeRecordId)
        metadata.insert(u"financeRecordId"_s, ids::lower(*financeRecordId));
    if (linkedVault) {
        metadata.insert(u"vaultRecordId"_s, ids::lower(linkedVault->id));
        metadata.insert(u"vaultRecordType"_s, wireString(linkedVault->type));
    }
    // A provider name that is missing or just spaces gives way to the linked vault record's
    // provider; if that is blank too, the key is left out.
    QString provider = trimmedText(subscription.providerName);
    if (provider.isEmpty() && linkedVault)
        provider = trimmedText(linkedVault->provider);
    if (!provider.isEmpty())
        metadata.insert(u"provider"_s, provider);
    return metadata;
}

std::optional<YOverviewItem> LocalOverviewBuilder::vaultRenewalItem(const YVaultRecord& record,
                                                                    const YProject& project, const QString& from,
                                                                    const QString& to)
{
    if (!record.renewsAt)
        return std::nullopt;
    // The reminder day, not the renewal day, decides whether the item shows. A renewal on
    // 2024-03-05 is reminded on 2024-02-24, so a window of March leaves it out. The item's date is
    // the reminder day, while dueAt keeps the renewal day.
    const std::optional<QString> reminderDay = LocalStoreHelpers::addDays(*record.renewsAt, -10);
    if (!reminderDay || !inWindow(*reminderDay, from, to))
        return std::nullopt;
    YOverviewItem item = baseItem(project);
    item.id = u"vault_renewal:"_s + ids::lower(record.id) + u':' + *reminderDay;
    item.kind = YOverviewItemKind::vaultRenewal;
    item.sourceId = ids::lower(record.id);
    item.title = u"Renew "_s + record.name;
    item.date = *reminderDay;
    item.dueAt = *record.renewsAt;
    item.scope = record.scope;
    item.completed = false;
    item.metadata.insert(u"vaultRecordType"_s, wireString(record.type));
    // Written even when there is no provider, as empty text, unlike in the payment metadata.
    item.metadata.insert(u"provider"_s, record.provider.value_or(QString()));
    item.metadata.insert(u"renewsAt"_s, *record.renewsAt);
    return item;
}

// Finished roadmap items are returned too, marked completed; the target day alone decides whether
// there is an item.
std::optional<YOverviewItem> LocalOverviewBuilder::roadmapTargetItem(const YRoadmapItem& roadmapItem,
                                                                     const YProject& project, const QString& from,
                                                                     const QString& to)
{
    if (!roadmapItem.targetOn || !inWindow(*roadmapItem.targetOn, from, to))
        return std::nullopt;
    YOverviewItem item = baseItem(project);
    item.id = u"roadmap_target:"_s + ids::lower(roadmapItem.id) + u':' + *roadmapItem.targetOn;
    item.kind = YOverviewItemKind::roadmapTarget;
    item.sourceId = ids::lower(roadmapItem.id);
    item.title = roadmapItem.title;
    item.date = *roadmapItem.targetOn;
    item.dueAt = *roadmapItem.targetOn;
    item.scope = YTaskScope::project;
    item.status = wireString(roadmapItem.status);
    item.completed = roadmapItem.status == YRoadmapItemStatus::done;
    item.metadata.insert(u"roadmapKind"_s, wireString(roadmapItem.kind));
    item.metadata.insert(u"progressPercent"_s, QString::number(roadmapItem.progressPercent));
    return item;
}

QList<YFinanceCurrencyTotal> LocalOverviewBuilder::overviewFinanceTotals(const QList<YFinanceRecord>& records,
                                                                        const QString& today)
{
    // The first eight characters of a day key are the year and month with their dashes:
    // "2024-03-15" gives "2024-03-" and then "2024-03-01".
    const QString monthStart = today.left(8) + u"01"_s;
    QMap<QString, YFinanceCurrencyTotal> byCurrency;
    for (const YFinanceRecord& record : records) {
        if (record.occurredOn < monthStart || record.occurredOn > today)
            continue;
        // Upper-casing before the lookup puts "eur" and "EUR" into one total.
        const QString currency = CurrencyCode::upperCased(record.currency);
        YFinanceCurrencyTotal& total = byCurrency[currency];
        total.currency = currency;
        // Every type other than income is added to the expenses.
        if (record.type == YFinanceRecordType::income)
            total.incomeMinor = saturatingAdd(total.incomeMinor, record.amountMinor);
        else
            total.expenseMinor = saturatingAdd(total.expenseMinor, record.amountMinor);
    }
    QList<YFinanceCurrencyTotal> totals;
    for (YFinanceCurrencyTotal total : std::as_const(byCurrency)) {
        qint64 balance = 0;
        // The difference can overflow only when the two sums have opposite signs, so a positive
        // expense means it fell below the range and a negative one that it rose above it.
        if (__builtin_sub_overflow(total.incomeMinor, total.expenseMinor, &balance))
            balance = total.expenseMinor > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        total.balanceMinor = balance;
        totals.append(total);
    }
    return totals;
}

} // namespace yorvane
