/*
 * Turns one overview item, plus whatever is known of its task, into the texts, symbols and tints
 * an inspector panel shows. presentInspector() fills the entry from top to bottom and hands the
 * checklist of a task to presentChecklistPreview(); the helpers above them choose wording by the
 * item's kind. Fixed texts are written in English and serve as lookup keys for the input's
 * language, while dates, times and amounts are formatted by its locale. Nothing is kept between
 * calls: the result follows from the arguments.
 */
#include "features/alltasks/alltasks_inspector.h"

#include "core/icu_locale.h"
#include "features/kit/overview_wording.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/finance/money_format.h"
#include "model/recurrence_spec.h"
#include "store/overview_item_look.h"
#include "ui/category_tint.h"

#include <algorithm>

namespace yorvane::alltasks {

using namespace Qt::StringLiterals;

namespace {

constexpr int kPreviewLines = 6;
// Stands in for a missing value in the fields that are listed for every item; fields such as
// Amount or Provider are left out instead.
const QString kDash = u"--"_s;

// A kind added here also needs its cases in sourceTitle(), sourceSymbol() and generatedNotice(),
// whose fallbacks would otherwise give it an empty title, the map symbol and the renewal sentence.
bool isGenerated(YOverviewItemKind kind)
{
    return kind == YOverviewItemKind::vaultRenewal || kind == YOverviewItemKind::subscriptionPayment
           || kind == YOverviewItemKind::roadmapTarget;
}

// Where the open-source button leads, by kind and scope (English).
QString sourceTitle(const YOverviewItem& item)
{
    // Scope changes the title for the vault and finance only; a roadmap target has one title in
    // either scope.
    const bool project = item.scope == YTaskScope::project;
    switch (item.kind) {
    case YOverviewItemKind::vaultRenewal:
        return project ? u"Open Project Vault"_s : u"Open Personal Vault"_s;
    case YOverviewItemKind::subscriptionPayment:
        return project ? u"Open Project Finance"_s : u"Open Personal Finance"_s;
    case YOverviewItemKind::roadmapTarget:
        return u"Open Project Roadmap"_s;
    case YOverviewItemKind::task:
    case YOverviewItemKind::reminder:
        break;
    }
    return {};
}

QString sourceSymbol(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::vaultRenewal:
        return u"lock.shield"_s;
    case YOverviewItemKind::subscriptionPayment:
        return u"creditcard"_s;
    default:
        return u"map"_s;
    }
}

std::optional<QString> metadataText(const YOverviewItem& item, const QString& key)
{
    // The view is needed only within this statement: the result owns its text, so it can outlive
    // the looked-up value.
    return trimmedOrNil(QStringView(item.metadata.value(key)));
}

// What the inspector says of a row the overview makes from another record: one whole sentence per kind, in
// English, which the info row looks up, so that each language words it for the kind's own gender.
QString generatedNotice(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::subscriptionPayment:
        return u"This payment is generated from its source record. Edit the source record instead of mutating this "
               u"overview row."_s;
    case YOverviewItemKind::roadmapTarget:
        return u"This roadmap is generated from its source record. Edit the source record instead of mutating this "
               u"overview row."_s;
    // Tasks and reminders share the renewal sentence just to complete the switch;
    // presentInspector() does not ask for theirs.
    case YOverviewItemKind::vaultRenewal:
    case YOverviewItemKind::task:
    case YOverviewItemKind::reminder:
        break;
    }
    return u"This renewal is generated from its source record. Edit the source record instead of mutating this "
           u"overview row."_s;
}

} // namespace

// Only white space starts a word: "very HIGH" becomes "Very High" and "follow-up" becomes
// "Follow-up". Spaces are kept as they are.
QString capitalizedEachWord(const QString& text)
{
    QString out = text;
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

// Sorts its own copy by position, then by title in the locale's order; items equal in both keep
// the order they came in. Positions 2 "b", 1 "z", 1 "a" come out as "a", "z", "b".
QList<YChecklistItem> checklistOrder(QList<YChecklistItem> items, const QString& localeId)
{
    std::stable_sort(items.begin(), items.end(), [&](const YChecklistItem& a, const YChecklistItem& b) {
        if (a.position != b.position)
            return a.position < b.position;
        return icu::compare(a.title, b.title, localeId) < 0;
    });
    return items;
}

AllTasksChecklistPreviewEntry presentChecklistPreview(const std::optional<YTask>& task, bool loading,
                                                      const std::optional<QString>& errorMessage,
                                                      const QString& languageCode, const QString& localeId)
{
    AllTasksChecklistPreviewEntry e;
    const QList<YChecklistItem> items = task ? checklistOrder(task->checklistItems, localeId) : QList<YChecklistItem>();
    // The count is set whatever the content below turns out to be, so it can stand beside a
    // loading or error state. An empty list is skipped, or 0 of 0 would count as all done. Three
    // done out of five gives "3/5".
    if (!items.isEmpty()) {
        const auto done = std::count_if(items.cbegin(), items.cend(), [](const YChecklistItem& i) { return i.done; });
        e.countText = QString::number(done) + u'/' + QString::number(items.size());
        e.allDone = done == items.size();
    }
    // The order decides: loading hides an earlier error, and an error hides items already in hand.
    // No task, no loading and no error ends as "empty", like a task without items.
    if (loading) {
        e.content = u"loading"_s;
    } else if (errorMessage) {
        e.content = u"error"_s;
        e.errorMessage = AppLocalization::localized(*errorMessage, languageCode);
    } else if (!items.isEmpty()) {
        e.content = u"items"_s;
        for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), kPreviewLines); ++i) {
            const YChecklistItem& item = items.at(i);
            e.lines.append(AllTasksChecklistLine{item.id.toString(QUuid::WithoutBraces), item.title, item.done});
        }
        // Eight items give six lines and "+ 2 more"; with exactly six, moreText stays unset.
        if (items.size() > kPreviewLines)
            e.moreText = AppLocalization::localized(u"+ %1 more"_s, languageCode)
                             .arg(QString::number(items.size() - kPreviewLines));
    } else {
        e.content = u"empty"_s;
    }
    return e;
}

AllTasksInspectorEntry presentInspector(const std::optional<YOverviewItem>& maybeItem, const InspectorInput& input)
{
    AllTasksInspectorEntry e;
    // Without an item the entry goes back with its defaults, and hasItem is not set.
    if (!maybeItem)
        return e;
    const YOverviewItem& item = *maybeItem;
    const auto tr = [&](const QString& text) { return AppLocalization::localized(text, input.languageCode); };
    // Only the label is translated. The value is taken as given, so a caller passes fixed words
    // through tr first and leaves names, ids and formatted text alone.
    const auto field = [&](const QString& label, const QString& value, const QString& symbol) {
        return AllTasksInspectorField{tr(label), value, symbol};
    };

    e.hasItem = true;
    e.itemId = item.id;
    e.kind = item.kindText();
    const QString englishKind = overviewKindLabel(item);
    e.kindLabel = tr(englishKind);
    e.kindSymbol = overviewKindSymbol(item.kind);
    e.kindTint = overviewKindTint(item);
    e.title = overviewwording::shownTitle(item, input.languageCode);
    const QString status = tr(statusText(item, input.today));
    e.stateText = status;
    // Completion is tested first, so a finished item whose date has passed shows success, not
    // danger.
    e.stateTint = item.completed ? u"success"_s : isPast(item, input.today) ? u"danger"_s : e.kindTint;
    if (input.categoryLabel) {
        e.categoryLabel = *input.categoryLabel;
        e.categoryTint = categoryTint(*input.categoryLabel);
    }
    if (input.project)
        e.projectBadge = input.project->name;
    if (isGenerated(item.kind)) {
        e.showsSourceButton = true;
        e.sourceSymbol = sourceSymbol(item.kind);
        e.sourceTitle = tr(sourceTitle(item));
    }

    // Details.
    e.details.append(field(u"Status"_s, status, u"circle.dotted"_s));
    // The metadata word is brought to the capitalized form before the lookup, so "high" and "HIGH"
    // both look up "High".
    const std::optional<QString> priority = metadataText(item, u"priority"_s);
    e.details.append(field(u"Priority"_s, priority ? tr(capitalizedEachWord(*priority)) : kDash, u"flag"_s));
    e.details.append(field(u"Due date"_s, dateText(item.date, input.localeId), u"calendar"_s));
    e.details.append(field(u"Time"_s, timeText(item, input.localeId, input.twelveHour), u"clock"_s));
    // Three outcomes: a dash without a rule, the worded rule when it parses, and a plain "Repeats"
    // when it does not, so an unreadable rule still shows that the item recurs.
    QString repeat = kDash;
    if (const std::optional<QString> rule = trimmedOrNil(item.recurrence)) {
        const std::optional<RecurrenceSpec> parsed = RecurrenceSpec::parse(*rule);
        repeat = parsed ? AppLocalizedFormat::repeatRuleText(*parsed, input.languageCode) : tr(u"Repeats"_s);
    }
    e.details.append(field(u"Repeat"_s, repeat, u"repeat"_s));
    // A label for a named project is shown untranslated; without a project name the label is
    // looked up like other fixed texts.
    const bool namedSource = item.projectName && !item.projectName->isEmpty();
    e.details.append(field(u"Source"_s, namedSource ? item.sourceLabel() : tr(item.sourceLabel()), u"tray.full"_s));
    if (const std::optional<QString> assignment = assignmentLabel(item))
        e.details.append(field(u"Assignment"_s, tr(*assignment), u"person.crop.circle"_s));
    // Needs both the currency and the amount, as neither can be shown alone; an amount of 0 still
    // counts as present.
    if (const std::optional<QString> currency = trimmedOrNil(item.currency); currency && item.amountMinor)
        e.details.append(field(u"Amount"_s,
                               MoneyFormat::displayMinor(*item.amountMinor, *currency, MoneyFormatSign::none,
                                                         input.localeId),
                               u"creditcard"_s));
    QString checklist = kDash;
    // Known progress wins over loading here, the reverse of presentChecklistPreview(), so the
    // field keeps its numbers while the task is read again.
    if (const std::optional<ChecklistProgress> progress = checklistProgress(item, input.taskDetail))
        checklist = progress->text();
    else if (input.taskDetailLoading)
        checklist = tr(u"Loading..."_s);
    e.details.append(field(u"Checklist"_s, checklist, u"checklist"_s));
    if (item.kind == YOverviewItemKind::roadmapTarget) {
        if (const std::optional<QString> percent = metadataText(item, u"progressPercent"_s))
            e.details.append(field(u"Progress"_s, *percent + u'%', u"chart.line.uptrend.xyaxis"_s));
    }

    if (item.kind == YOverviewItemKind::task) {
        e.block = u"checklist"_s;
        e.checklist = presentChecklistPreview(input.taskDetail, input.taskDetailLoading, input.taskDetailError,
                                              input.languageCode, input.localeId);
    } else if (item.kind == YOverviewItemKind::reminder) {
        e.block = u"reminder"_s;
    } else {
        // Reached by elimination, so it has to cover the same kinds as isGenerated(): the notice
        // then appears together with the source button.
        e.block = u"notice"_s;
        // Left in English, unlike the texts that go through tr, because the sentence is itself the
        // key looked up later.
        e.noticeText = generatedNotice(item.kind);
    }

    // Depends on the task detail, not on the item's kind. A detail in hand keeps the panel even
    // during loading; a failed load without one ends as "none".
    if (input.taskDetail) {
        e.notes = u"panel"_s;
        e.notesTaskId = input.taskDetail->id.toString(QUuid::WithoutBraces);
    } else {
        e.notes = input.taskDetailLoading ? u"loading"_s : u"none"_s;
    }

    // Activity.
    e.activity.append(field(u"Snapshot status"_s, status, u"clock.arrow.circlepath"_s));
    e.activity.append(field(u"Source id"_s, item.sourceId, u"number"_s));

    // Linked.
    e.linked.append(field(u"Project"_s, trimmedOrNil(item.projectName).value_or(kDash), u"folder"_s));
    // Uses the kind's label and symbol set near the top, already translated, so those must be
    // filled first.
    e.linked.append(field(u"Kind"_s, e.kindLabel, e.kindSymbol));
    if (const std::optional<QString> provider = metadataText(item, u"provider"_s))
        e.linked.append(field(u"Provider"_s, *provider, u"building.2"_s));
    if (const std::optional<QString> subscription = metadataText(item, u"subscriptionId"_s))
        e.linked.append(field(u"Subscription"_s, *subscription, u"creditcard"_s));
    return e;
}

} // namespace yorvane::alltasks
