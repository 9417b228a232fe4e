#include "notifications/overview_notification_planner.h"

#include "core/days.h"
#include "store/wire/backend_values.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

struct KindWords {
    QString rawValue;
    QString label;
};

// Made once: an overview of fifty thousand items should not make a hundred thousand copies of five words.
const KindWords& wordsOf(YOverviewItemKind kind)
{
    static const QList<KindWords> table = [] {
        QList<KindWords> made;
        for (const YOverviewItemKind each : allCases<YOverviewItemKind>()) {
            const QString label = each == YOverviewItemKind::task              ? u"Task"_s
                                  : each == YOverviewItemKind::reminder        ? u"Reminder"_s
                                  : each == YOverviewItemKind::vaultRenewal    ? u"Renewal"_s
                                  : each == YOverviewItemKind::subscriptionPayment ? u"Payment"_s
                                                                               : u"Roadmap"_s;
            made.append({wireString(each), label});
        }
        return made;
    }();
    return table.at(qsizetype(kind));
}

const QString& personalWord()
{
    static const QString word = u"Personal"_s;
    return word;
}

const QString& projectWord()
{
    static const QString word = u"Project"_s;
    return word;
}

// A zone's offsets by the spans between its transitions: the instants of one overview fall in a handful of
// them, and a lookup in the zone's rules for every item would cost more than all the rest of planning.
class ZoneOffsets {
public:
    explicit ZoneOffsets(const QTimeZone& zone)
        : zone_(zone)
    {
    }

    FireMinute minuteOf(const QDateTime& instant)
    {
        const qint64 msecs = instant.toMSecsSinceEpoch();
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs + qint64(offsetAt(msecs)) * 1000, Qt::UTC);
        return {local.date(), local.time().hour(), local.time().minute()};
    }

private:
    struct Span {
        qint64 from;
        qint64 to;
        int offset;
    };

    int offsetAt(qint64 msecs)
    {
        for (const Span& span : spans_) {
            if (msecs >= span.from && msecs < span.to)
                return span.offset;
        }
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        const int offset = zone_.offsetFromUtc(at);
        // The last transition at or before the instant, and the first after it.
        const QTimeZone::OffsetData previous = zone_.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData next = zone_.nextTransition(at);
        spans_.append({previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(),
                       next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max(),
                       offset});
        return offset;
    }

    QTimeZone zone_;
    QList<Span> spans_;
};

// The minute a candidate fires at: its due time when that reads, else 09:00 of its day.
std::optional<FireMinute> fireMinuteOf(const OverviewNotificationCandidate& candidate, ZoneOffsets& offsets)
{
    if (const std::optional<QDateTime> due = BackendDate::parse(candidate.dueAt))
        return offsets.minuteOf(*due);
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
    const KindWords& kind = wordsOf(item.kind);
    const bool named = item.projectName && !item.projectName->isEmpty();
    const QString& scope = item.scope == YTaskScope::personal ? personalWord() : projectWord();
    return {item.id, kind.rawValue, words(kind.label), item.title, named ? *item.projectName : words(scope),
            item.date, item.dueAt, item.completed};
}

const QStringList& OverviewNotificationCandidate::translatedWords()
{
    static const QStringList words = [] {
        QStringList made;
        for (const YOverviewItemKind each : allCases<YOverviewItemKind>())
            made.append(wordsOf(each).label);
        made << personalWord() << projectWord();
        return made;
    }();
    return words;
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
    ZoneOffsets offsets(zone);
    const FireMinute current = offsets.minuteOf(now);
    const qint64 lastOrdinal = FireMinute{current.day.addDays(horizonDays), 23, 59}.ordinal();
    struct Chosen {
        qint64 ordinal;
        FireMinute fire;
        qsizetype index;
    };
    QList<Chosen> chosen;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const OverviewNotificationCandidate& candidate = candidates.at(i);
        if (candidate.completed)
            continue;
        const std::optional<FireMinute> fire = fireMinuteOf(candidate, offsets);
        if (!fire || !fire->day.isValid())
            continue;
        // Fire minutes carry no seconds: one lies after now exactly when it is later than now's minute on the
        // same clock, the clock the reminder is later checked against.
        const qint64 ordinal = fire->ordinal();
        if (ordinal <= current.ordinal() || ordinal > lastOrdinal)
            continue;
        chosen.append({ordinal, *fire, i});
    }
    // The soonest matter most: a reminder due within the hour beats one six weeks out.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Chosen& a, const Chosen& b) { return a.ordinal < b.ordinal; });
    if (chosen.size() > limit)
        chosen.resize(limit);

    QList<OverviewNotificationRequest> requests;
    requests.reserve(chosen.size());
    for (const Chosen& pick : std::as_const(chosen)) {
        const OverviewNotificationCandidate& candidate = candidates.at(pick.index);
        // The day of the identifier is the item's own whenever it has one, so that the same item on the same
        // day keeps its identifier when its due time moves.
        const QString day = candidate.date ? *candidate.date : days::dayKey(pick.fire.day);
        requests.append({identifierPrefix() + candidate.kindRawValue + u'.' + candidate.id + u'.' + day,
                         body(candidate), pick.fire});
    }
    return requests;
}

} // namespace yorvane
