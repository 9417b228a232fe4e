#include "notifications/overview_notification_planner.h"

#include "core/days.h"
#include "store/wire/backend_values.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString kindLabelOf(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::task: return u"Task"_s;
    case YOverviewItemKind::reminder: return u"Reminder"_s;
    case YOverviewItemKind::vaultRenewal: return u"Renewal"_s;
    case YOverviewItemKind::subscriptionPayment: return u"Payment"_s;
    case YOverviewItemKind::roadmapTarget: return u"Roadmap"_s;
    }
    return {};
}

// The minute a candidate fires at: its due time when that reads, else 09:00 of its day.
std::optional<FireMinute> fireMinuteOf(const OverviewNotificationCandidate& candidate, const QTimeZone& zone)
{
    if (const std::optional<QDateTime> due = BackendDate::parse(candidate.dueAt))
        return FireMinute::of(*due, zone);
    if (!candidate.date)
        return std::nullopt;
    const std::optional<QDate> day = days::parseDayKey(*candidate.date);
    if (!day)
        return std::nullopt;
    return FireMinute{*day, OverviewNotificationPlanner::dayOnlyHour, 0};
}

} // namespace

FireMinute FireMinute::of(const QDateTime& instant, const QTimeZone& zone)
{
    const QDateTime local = instant.toTimeZone(zone);
    return {local.date(), local.time().hour(), local.time().minute()};
}

QDateTime FireMinute::instantIn(const QTimeZone& zone) const
{
    if (!day.isValid())
        return {};
    return QDateTime(day, QTime(hour, minute), zone);
}

QString FireMinute::text() const
{
    return days::dayKey(day) + u'T' + QString::asprintf("%02d:%02d", hour, minute);
}

std::optional<FireMinute> FireMinute::fromText(const QString& text)
{
    if (text.size() != 16 || text.at(10) != u'T' || text.at(13) != u':')
        return std::nullopt;
    const std::optional<QDate> day = days::parseDayKey(QStringView(text).left(10));
    const int hour = days::digits(text, 11, 2);
    const int minute = days::digits(text, 14, 2);
    if (!day || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return FireMinute{*day, hour, minute};
}

OverviewNotificationCandidate OverviewNotificationCandidate::from(
    const YOverviewItem& item, const std::function<QString(const QString&)>& translate)
{
    const auto words = [&](const QString& english) { return translate ? translate(english) : english; };
    const bool named = item.projectName && !item.projectName->isEmpty();
    return {item.id, item.kindText(), words(kindLabelOf(item.kind)), item.title,
            named ? item.sourceLabel() : words(item.sourceLabel()), item.date, item.dueAt, item.completed};
}

QString OverviewNotificationPlanner::identifierPrefix()
{
    return u"yorvane.overview."_s;
}

QString OverviewNotificationPlanner::body(const OverviewNotificationCandidate& candidate)
{
    return candidate.kindLabel + u": "_s + candidate.title + u" - "_s + candidate.sourceLabel;
}

QList<OverviewNotificationRequest> OverviewNotificationPlanner::notificationRequests(
    const QList<OverviewNotificationCandidate>& candidates, const QDateTime& now, const QTimeZone& zone, qsizetype limit)
{
    const QDate lastDay = days::dayIn(now, zone).addDays(horizonDays);
    QList<OverviewNotificationRequest> requests;
    for (const OverviewNotificationCandidate& candidate : candidates) {
        if (candidate.completed)
            continue;
        const std::optional<FireMinute> fire = fireMinuteOf(candidate, zone);
        if (!fire || fire->day > lastDay)
            continue;
        const QDateTime instant = fire->instantIn(zone);
        if (!instant.isValid() || instant <= now)
            continue;
        // The day of the identifier is the item's own whenever it has one, so that the same item on the same
        // day keeps its identifier when its due time moves.
        const QString day = candidate.date ? *candidate.date : days::dayKey(fire->day);
        requests.append({identifierPrefix() + candidate.kindRawValue + u'.' + candidate.id + u'.' + day,
                         body(candidate), *fire});
    }
    // The soonest matter most: a reminder due within the hour beats one six weeks out.
    std::stable_sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) {
        return a.fire.ordinal() < b.fire.ordinal();
    });
    if (requests.size() > limit)
        requests.resize(limit);
    return requests;
}

} // namespace yorvane
