/*
 * Derives what the home dashboard's cards show from an overview snapshot, a project list or a task
 * list, and works out the page layout from a width. Each function depends on its arguments alone
 * and returns a new value, so the inputs stay as they were. The focus card's path is todayItems,
 * then scoped, then focusRows for the rows and openCount for the count. Days are compared as text,
 * which is right only while every day key has the same year-first, zero-padded form.
 */
#include "features/home/home_lists.h"

#include "core/days.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::home {

Window overviewWindow(const QString& today)
{
    // When a day cannot be worked out from `today`, that end of the window falls back to `today`
    // itself.
    return {days::addDays(today, -30).value_or(today), days::addDays(today, 30).value_or(today)};
}

QList<YOverviewItem> todayItems(const YOverviewSnapshot& snapshot)
{
    QList<YOverviewItem> out;
    for (const YOverviewItem& item : snapshot.items) {
        if (item.date && *item.date == snapshot.window.today)
            out.append(item);
    }
    return out;
}

QList<YOverviewItem> roadmapItems(const YOverviewSnapshot& snapshot)
{
    // Sorting references and copying each item once: an item is a dozen strings, too heavy to move around.
    std::vector<const YOverviewItem*> refs;
    // The pointers lead into the snapshot's own list, which must stay unchanged until the copies
    // are made below.
    for (const YOverviewItem& item : snapshot.items) {
        if (item.kind == YOverviewItemKind::roadmapTarget)
            refs.push_back(&item);
    }
    // Sorts after any earlier day key, which puts undated targets last. It is static so that the
    // captureless comparison can use it and bind references to it.
    static const QString undated = u"9999-12-31"_s;
    std::stable_sort(refs.begin(), refs.end(), [](const YOverviewItem* a, const YOverviewItem* b) {
        if (a->completed != b->completed)
            return !a->completed;
        const QString& dayA = a->date ? *a->date : undated;
        const QString& dayB = b->date ? *b->date : undated;
        if (dayA != dayB)
            return dayA < dayB;
        // Titles compare by character code, not by the rules of a language: "Zoo" comes before
        // "apple".
        return a->title < b->title;
    });
    QList<YOverviewItem> out;
    out.reserve(qsizetype(refs.size()));
    for (const YOverviewItem* item : refs)
        out.append(*item);
    return out;
}

int renewalsCount(const YOverviewSnapshot& snapshot)
{
    QSet<QString> records;
    for (const YOverviewItem& item : snapshot.items) {
        // One record with two coming renewals adds the same sourceId twice and counts once.
        if (item.kind == YOverviewItemKind::vaultRenewal && item.date && *item.date >= snapshot.window.today)
            records.insert(item.sourceId);
    }
    return int(records.size());
}

YOverviewSnapshot withToggled(const YOverviewSnapshot& snapshot, const QString& itemId, const QString& localeId)
{
    QList<YOverviewItem> items = snapshot.items;
    // The non-const begin() detaches the list, so the flip below changes this copy and not the
    // caller's snapshot.
    const auto found = std::find_if(items.begin(), items.end(), [&](const YOverviewItem& i) { return i.id == itemId; });
    if (found == items.end())
        return snapshot;
    found->completed = !found->completed;
    // Built through make rather than by editing a copy, because the flipped item may belong
    // elsewhere in the order and changes the counts.
    return YOverviewSnapshot::make(snapshot.window, std::move(items), snapshot.financeTotals, snapshot.recentProjects,
                                   localeId);
}

QList<YOverviewItem> scoped(const QList<YOverviewItem>& items, Scope scope)
{
    const YTaskScope wanted = scope == Scope::project ? YTaskScope::project : YTaskScope::personal;
    QList<YOverviewItem> out;
    for (const YOverviewItem& item : items) {
        if (item.scope == wanted)
            out.append(item);
    }
    return out;
}

int openCount(const QList<YOverviewItem>& items)
{
    return int(std::count_if(items.begin(), items.end(), [](const YOverviewItem& i) { return !i.completed; }));
}

QList<YOverviewItem> focusRows(const QList<YOverviewItem>& scopedItems)
{
    QList<YOverviewItem> out = scopedItems;
    std::stable_partition(out.begin(), out.end(), [](const YOverviewItem& i) { return !i.completed; });
    // The cut comes after the partition, so completed items fall away first: 7 open and 5
    // completed give 7 open and 2 completed.
    if (out.size() > maxFocusRows)
        out.resize(maxFocusRows);
    return out;
}

QList<YProject> pulseProjects(const QList<YProject>& projects)
{
    QList<YProject> active;
    for (const YProject& project : projects) {
        if (!project.archivedAt)
            active.append(project);
    }
    std::stable_sort(active.begin(), active.end(),
                     [](const YProject& a, const YProject& b) { return a.updatedAt > b.updatedAt; });
    if (active.size() > 4)
        active.resize(4);
    return active;
}

ModeCounts modeCounts(const QList<YProject>& projects)
{
    ModeCounts counts;
    for (const YProject& project : projects) {
        // Any mode other than local counts as cloud.
        if (project.archivedAt)
            continue;
        (project.mode == ProjectMode::local ? counts.local : counts.cloud) += 1;
    }
    return counts;
}

HomeProjectStats projectStats(const QList<YTask>& tasks, const QString& today)
{
    HomeProjectStats stats;
    stats.total = int(tasks.size());
    for (const YTask& task : tasks) {
        // A repeating task's own status is not looked at, so a completion of yesterday's
        // occurrence does not count today.
        const bool done = task.isRecurring()
                              ? std::any_of(task.completions.begin(), task.completions.end(),
                                            [&](const YTaskCompletion& c) { return c.occurrenceDate == today; })
                              : task.status == YTaskStatus::done;
        stats.done += done ? 1 : 0;
    }
    return stats;
}

QString initials(const QString& name)
{
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return u"?"_s;
    QString out;
    // A character outside the basic plane takes two UTF-16 units, and taking one would leave half
    // a character. at(0) is valid because the split skips empty parts.
    for (qsizetype i = 0; i < std::min<qsizetype>(2, words.size()); ++i)
        out += words.at(i).left(words.at(i).at(0).isHighSurrogate() ? 2 : 1);
    return out.toUpper();
}

QString progressText(const std::optional<HomeProjectStats>& stats)
{
    if (!stats || stats->total < 1)
        return QString(QChar(0x2014));
    return QString::number(stats->percent()) + u'%';
}

double progressValue(const std::optional<HomeProjectStats>& stats)
{
    // Also keeps the division below from a zero total.
    if (!stats || stats->total < 1)
        return 0;
    return double(stats->done) / double(stats->total);
}

double contentWidth(double width)
{
    // 2000 less the 56 taken off below is 1944, so the width does not jump at the limit.
    if (width > 2000)
        return 1944;
    return std::max(width - 56, 320.0);
}

// For example, 1120 gives 246.4 and is raised to 300, 1400 gives 308, and 1944 gives 427.68 and is
// held at 350.
double sideWidth(double contentWidth) { return std::min(std::max(contentWidth * 0.22, 300.0), 350.0); }

Arrangement arrangement(double contentWidth)
{
    // Measured on the content width: a page 1176 wide has 1120 of content and is the narrowest
    // wide one.
    if (contentWidth >= 1120)
        return Arrangement::wide;
    if (contentWidth >= 700)
        return Arrangement::medium;
    return Arrangement::narrow;
}

Banner banner(bool hasActionError, bool hasRefreshError, bool leftRecordsOut)
{
    if (hasActionError)
        return Banner::action;
    if (hasRefreshError)
        return Banner::refresh;
    return leftRecordsOut ? Banner::leftOut : Banner::none;
}

} // namespace yorvane::home
