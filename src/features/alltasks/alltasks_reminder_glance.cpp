/*
 * Boils a list of overview items down to one card per kind, holding a count and a phrase for when
 * the next one is due, and keeps the cards current for the view. The model listens to one rows
 * object; every publish runs a full rebuild, which hands the tab's items to glanceMetrics, and
 * that asks nextDetail for the phrase of each kind. The free functions keep no state; the model
 * stores the last result and signals only when a new one differs.
 */
#include "features/alltasks/alltasks_reminder_glance.h"

#include "features/alltasks/alltasks_rules.h"
#include "localization/app_localization.h"

#include <algorithm>

namespace yorvane {

using namespace Qt::StringLiterals;

namespace alltasks {

namespace {

struct GlanceKind {
    YOverviewItemKind kind;
    const char16_t* title;
    const char16_t* symbol;
    const char16_t* tint;
};

// The order of the entries is the order of the cards, and a kind without an entry here gets no
// card.
const GlanceKind kGlanceKinds[] = {
    {YOverviewItemKind::reminder, u"Manual", u"bell", u"accent"},
    {YOverviewItemKind::vaultRenewal, u"Renewals", u"clock.badge.exclamationmark", u"warning"},
    {YOverviewItemKind::subscriptionPayment, u"Payments", u"receipt", u"info"},
    {YOverviewItemKind::roadmapTarget, u"Roadmap", u"map", u"danger"},
};

// The text comparison with today comes before the day distance, so equal strings read as "Today"
// without being parsed. An item three days back has distance -3 and gives "3 days ago"; one two
// days ahead has distance 2 and gives "in 2 days".
QString detailOf(const YOverviewItem& next, const QString& today, const QString& languageCode, const QString& localeId)
{
    const auto tr = [&](const QString& text) { return AppLocalization::localized(text, languageCode); };
    if (!next.date)
        return tr(u"Any time"_s);
    if (*next.date == today)
        return tr(u"Today"_s);
    const std::optional<qint64> distance = dayDistance(today, *next.date);
    if (!distance)
        return dateText(next.date, localeId);
    if (*distance == -1)
        return tr(u"Yesterday"_s);
    if (*distance == 1)
        return tr(u"Tomorrow"_s);
    // The number goes in after translation, so the lookup key stays the same for every count; qAbs
    // drops the sign because the words already tell the direction.
    if (*distance < 2)
        return tr(u"%d days ago"_s).replace(u"%d"_s, QString::number(qAbs(*distance)));
    return tr(u"in %d days"_s).replace(u"%d"_s, QString::number(*distance));
}

} // namespace

QString nextDetail(YOverviewItemKind kind, const QList<YOverviewItem>& items, const QString& today,
                   const QString& languageCode, const QString& localeId)
{
    QList<YOverviewItem> ofKind;
    for (const YOverviewItem& item : items) {
        if (item.kind == kind)
            ofKind.append(item);
    }
    // Taking front() below needs at least one entry.
    if (ofKind.isEmpty())
        return u"--"_s;
    // Only the first one matters: a stable minimum is the first entry of the stable sort.
    const YOverviewItem* next = &ofKind.front();
    for (const YOverviewItem& item : std::as_const(ofKind)) {
        if (sortsBefore(item, *next, localeId))
            next = &item;
    }
    return detailOf(*next, today, languageCode, localeId);
}

QList<AllTasksGlanceMetric> glanceMetrics(const QList<YOverviewItem>& items, const QString& today,
                                          const QString& languageCode, const QString& localeId)
{
    QList<AllTasksGlanceMetric> metrics;
    for (const GlanceKind& kind : kGlanceKinds) {
        AllTasksGlanceMetric metric;
        metric.kind = wireString(kind.kind);
        metric.title = QString::fromUtf16(kind.title);
        metric.value = int(std::count_if(items.begin(), items.end(),
                                         [&](const YOverviewItem& item) { return item.kind == kind.kind; }));
        metric.detail = nextDetail(kind.kind, items, today, languageCode, localeId);
        metric.systemImage = QString::fromUtf16(kind.symbol);
        metric.tint = QString::fromUtf16(kind.tint);
        metrics.append(std::move(metric));
    }
    return metrics;
}

} // namespace alltasks

AllTasksGlanceModel::AllTasksGlanceModel(QObject* parent)
    : QObject(parent)
{
}

void AllTasksGlanceModel::setRows(AllTasksRows* rows)
{
    if (rows == rows_)
        return;
    // Without this the previous rows object would go on triggering rebuilds after being replaced.
    disconnect(rowsConnection_);
    rows_ = rows;
    if (rows)
        rowsConnection_ = connect(rows, &AllTasksRows::published, this, &AllTasksGlanceModel::rebuild);
    rebuild();
}

void AllTasksGlanceModel::rebuild()
{
    const bool onReminders = rows_ && rows_->tab() == alltasks::tabRawValue(alltasks::Tab::reminders);
    // With no items the metrics stay an empty list, not four cards that each count 0.
    const QList<YOverviewItem> items = onReminders ? rows_->tabItems() : QList<YOverviewItem>();
    QList<AllTasksGlanceMetric> metrics;
    if (!items.isEmpty())
        metrics = alltasks::glanceMetrics(items, rows_->today(), rows_->languageCode(), rows_->localeId());
    if (metrics == metrics_ && hasItems_ == !items.isEmpty())
        return;
    metrics_ = std::move(metrics);
    hasItems_ = !items.isEmpty();
    Q_EMIT changed();
}

} // namespace yorvane
