// The quick action of each kind of item (its title and the exact call it makes, or why it cannot), where
// opening an item's source leads, and what the detail card offers for each kind.

#include "agenda_fixture.h"

#include "features/agenda/agenda_rules.h"

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The capitals matter: the source cases expect this id in lower case, so a target that merely
// copied the item's text would not match.
const QString kUuid = u"0C0FFEE0-0000-4000-8000-000000000001"_s;
// Kept in lower case because describe() prints the subscription through QUuid, whose text is lower
// case; capitals here would never equal the expected strings.
const QString kSubscription = u"5b000000-0000-4000-8000-000000000002"_s;
const QUuid kProjectId = QUuid::fromString(u"5a000000-0000-4000-8000-000000000003"_s);

struct TitleCase {
    const char* name;
    YOverviewItem item;
    // nullopt means the item has no quick action at all, which is not the same as an action with
    // an empty title.
    std::optional<QString> title;
};

TEST(AgendaActions, TitleByKindAndState)
{
    using K = YOverviewItemKind;
    // Tasks and payments can be turned back once done; a done reminder or roadmap target has no
    // action left. A payment loses its action only when its "materialized" text is exactly
    // "false": "False" and " false" still give Mark Paid, as does a payment without the key.
    const TitleCase cases[] = {
        {"open task", I(u"t"_s), u"Mark Done"_s},
        {"done task", I(u"t"_s).done(), u"Mark Open"_s},
        {"open reminder", I(u"r"_s).kind(K::reminder), u"Complete Reminder"_s},
        {"done reminder", I(u"r"_s).kind(K::reminder).done(), std::nullopt},
        {"renewal", I(u"v"_s).kind(K::vaultRenewal), std::nullopt},
        {"done renewal", I(u"v"_s).kind(K::vaultRenewal).done(), std::nullopt},
        {"unpaid payment", I(u"p"_s).kind(K::subscriptionPayment), u"Mark Paid"_s},
        {"paid payment", I(u"p"_s).kind(K::subscriptionPayment).done(), u"Mark Pending"_s},
        {"foreseen payment", I(u"p"_s).kind(K::subscriptionPayment).meta(u"materialized"_s, u"false"_s), std::nullopt},
        {"foreseen paid payment", I(u"p"_s).kind(K::subscriptionPayment).done().meta(u"materialized"_s, u"false"_s),
         std::nullopt},
        {"capitalised False is not exactly false", I(u"p"_s).kind(K::subscriptionPayment).meta(u"materialized"_s, u"False"_s),
         u"Mark Paid"_s},
        {"leading space", I(u"p"_s).kind(K::subscriptionPayment).meta(u"materialized"_s, u" false"_s), u"Mark Paid"_s},
        {"open roadmap target", I(u"m"_s).kind(K::roadmapTarget), u"Mark Roadmap Done"_s},
        {"done roadmap target", I(u"m"_s).kind(K::roadmapTarget).done(), std::nullopt},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the printed
    // name tells which row failed.
    for (const TitleCase& c : cases)
        EXPECT_EQ(agenda::completionActionTitle(c.item), c.title) << c.name;
}

struct CallCase {
    const char* name;
    YOverviewItem item;
    // The call's operation, id, subscription, day and the body it sends (compact JSON); or the refusal.
    QString expected;
};

// Flattens either outcome into one line of text, so that a table row can hold a call or a refusal
// in the same field. It also checks the call's id, so it is more than a formatter.
QString describe(const std::variant<agenda::ActionCall, QString>& outcome)
{
    // A refusal carries no id, so it returns here, before the id check at the end.
    if (const QString* refusal = std::get_if<QString>(&outcome))
        return u"refused: "_s + *refusal;
    // Cannot throw: the variant has two alternatives and the text was ruled out above.
    const agenda::ActionCall& call = std::get<agenda::ActionCall>(outcome);
    using Op = agenda::ActionCall::Operation;
    // QJsonObject keeps its keys sorted, so the text does not depend on the order they were set
    // in. The whole body is compared, so a field sent beside "status" would fail the "status only"
    // rows.
    const auto json = [](const QJsonObject& body) {
        return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    };
    QString text;
    // There is no default: an operation without a case leaves the text empty, which matches no
    // row.
    switch (call.operation) {
    case Op::completeOccurrence:
        text = u"completeOccurrence "_s + call.day;
        break;
    case Op::uncompleteOccurrence:
        text = u"uncompleteOccurrence "_s + call.day;
        break;
    case Op::updateTask:
        text = u"updateTask "_s + json(call.taskBody.toJson());
        break;
    case Op::completeReminder:
        text = u"completeReminder"_s;
        break;
    // The day here is the day of paying, not the day the payment falls on: the row's item is of
    // 2025-04-01 and the call says 2025-03-15.
    case Op::payOccurrence:
        text = u"payOccurrence "_s + call.subscriptionId.toString(QUuid::WithoutBraces) + u' ' + call.day;
        break;
    case Op::updateOccurrence:
        text = u"updateOccurrence "_s + call.subscriptionId.toString(QUuid::WithoutBraces) + u' '
               + json(call.paymentBody.toJson());
        break;
    case Op::updateRoadmapItem:
        text = u"updateRoadmapItem "_s + json(call.roadmapBody.toJson());
        break;
    }
    // Each row that ends in a call has kUuid as its source, so a new row with another source would
    // fail here. Comparing as QUuid makes the capitals irrelevant.
    EXPECT_EQ(call.id, QUuid::fromString(kUuid));
    return text;
}

TEST(AgendaActions, EachKindMakesItsOneCallOrSaysWhyNot)
{
    using K = YOverviewItemKind;
    // A repeating task takes its day from "occurrenceDate", trimmed (" 2025-04-09\n" gives
    // 2025-04-09), then from the item's own day when that is blank; with neither it is refused,
    // and today is not put in its place. The braced task id is refused although QUuid itself would
    // read it, while a space before the subscription id is tolerated.
    const CallCase cases[] = {
        {"open task: status only", I(u"t"_s).source(kUuid), uR"(updateTask {"status":"done"})"_s},
        {"done task", I(u"t"_s).source(kUuid).done(), uR"(updateTask {"status":"todo"})"_s},
        {"empty rule: not repeating", I(u"t"_s).source(kUuid).repeats(u""_s), uR"(updateTask {"status":"done"})"_s},
        {"repeating: its occurrence day", I(u"t"_s).source(kUuid).repeats(u"FREQ=DAILY"_s).meta(u"occurrenceDate"_s, u" 2025-04-09\n"_s),
         u"completeOccurrence 2025-04-09"_s},
        {"repeating, blank occurrence: the item's day",
         I(u"t"_s, u"2025-04-10"_s).source(kUuid).repeats(u"FREQ=DAILY"_s).meta(u"occurrenceDate"_s, u"   "_s),
         u"completeOccurrence 2025-04-10"_s},
        {"repeating and done", I(u"t"_s).source(kUuid).repeats(u"FREQ=DAILY"_s).done(), u"uncompleteOccurrence 2025-03-15"_s},
        {"repeating without a day", I(u"t"_s).undated().source(kUuid).repeats(u"FREQ=DAILY"_s),
         u"refused: This recurring task occurrence is missing its date."_s},
        {"task id unreadable", I(u"t"_s).source(u"{"_s + kUuid + u"}"_s),
         u"refused: Task id could not be read from this Agenda item."_s},
        {"reminder", I(u"r"_s).kind(K::reminder).source(kUuid), u"completeReminder"_s},
        {"reminder id unreadable", I(u"r"_s).kind(K::reminder).source(u"r-1"_s),
         u"refused: Reminder id could not be read from this Agenda item."_s},
        {"unpaid payment: paid today", I(u"p"_s, u"2025-04-01"_s).kind(K::subscriptionPayment).source(kUuid).meta(u"subscriptionId"_s, kSubscription),
         u"payOccurrence "_s + kSubscription + u" 2025-03-15"_s},
        {"paid payment: pending with paidOn cleared",
         I(u"p"_s).kind(K::subscriptionPayment).source(kUuid).done().meta(u"subscriptionId"_s, u" "_s + kSubscription),
         u"updateOccurrence "_s + kSubscription + uR"( {"paidOn":null,"status":"pending"})"_s},
        {"payment without its subscription", I(u"p"_s).kind(K::subscriptionPayment).source(kUuid),
         u"refused: Payment occurrence could not be read from this Agenda item."_s},
        {"roadmap target: status only", I(u"m"_s).kind(K::roadmapTarget).source(kUuid),
         uR"(updateRoadmapItem {"status":"done"})"_s},
        {"roadmap id unreadable", I(u"m"_s).kind(K::roadmapTarget).source(u""_s),
         u"refused: Roadmap item could not be read from this Agenda item."_s},
    };
    // Today is passed in as a fixed day, so the payment row does not depend on the clock.
    for (const CallCase& c : cases)
        EXPECT_EQ(describe(agenda::actionCallFor(c.item, u"2025-03-15"_s)), c.expected) << c.name;
}

struct TargetCase {
    const char* name;
    YOverviewItem item;
    // The rows fill this by position, so reordering the struct's members would shift the values.
    // The fourth has three states: a task's id, a null string when the id does not read, and
    // nullopt for kinds that name no task.
    agenda::SourceTarget target;
};

TEST(AgendaSources, EachKindOpensItsModule)
{
    using K = YOverviewItemKind;
    // Without this option QUuid writes braces around the id, and the expected targets have none.
    const QString project = kProjectId.toString(QUuid::WithoutBraces);
    const QString task = kUuid.toLower();
    const TargetCase cases[] = {
        {"personal task", I(u"t"_s).source(kUuid), {u"personal"_s, {}, {}, task, u"tasks"_s, {}, {}}},
        {"project task", I(u"t"_s).source(kUuid).project(kProjectId), {u"projects"_s, project, u"tasks"_s, task, {}, {}, {}}},
        {"task whose id does not read clears the target", I(u"t"_s).source(u"x"_s),
         {u"personal"_s, {}, {}, QString(), u"tasks"_s, {}, {}}},
        {"reminder, whatever its scope", I(u"r"_s).kind(K::reminder).id(u"reminder-7"_s).project(kProjectId),
         {u"allTasks"_s, {}, {}, std::nullopt, {}, u"reminder-7"_s, u"reminders"_s}},
        {"project renewal without its project", I(u"v"_s).kind(K::vaultRenewal).project(std::nullopt),
         {u"personal"_s, {}, {}, std::nullopt, u"vault"_s, {}, {}}},
        {"project payment", I(u"p"_s).kind(K::subscriptionPayment).project(kProjectId),
         {u"projects"_s, project, u"finance"_s, std::nullopt, {}, {}, {}}},
        {"project roadmap target", I(u"m"_s).kind(K::roadmapTarget).project(kProjectId),
         {u"projects"_s, project, u"roadmap"_s, std::nullopt, {}, {}, {}}},
        {"personal roadmap target leads nowhere", I(u"m"_s).kind(K::roadmapTarget), {}},
    };
    // The whole target is compared, so fields a row leaves as {} are checked to be empty too.
    for (const TargetCase& c : cases)
        EXPECT_EQ(agenda::sourceTarget(c.item), c.target) << c.name;
}

TEST(AgendaDetail, TheSourceButtonShowsOnlyWhereItLeadsAndGeneratedItemsSaySo)
{
    using K = YOverviewItemKind;
    EXPECT_TRUE(agenda::detailLook(I(u"t"_s)).showsSource);
    // Passing nullopt is not the same as leaving project() out: the plain task above shows its
    // source, while a project task lacking its project id has nowhere to lead.
    EXPECT_FALSE(agenda::detailLook(I(u"t"_s).project(std::nullopt)).showsSource);
    EXPECT_EQ(agenda::detailLook(I(u"t"_s).project(kProjectId)).sourceTitle, u"Open Project Tasks"_s);
    // Unrelated metadata does not give a personal roadmap target a source.
    EXPECT_FALSE(agenda::detailLook(I(u"m"_s).kind(K::roadmapTarget).meta(u"x"_s, u"y"_s)).showsSource);
    EXPECT_FALSE(agenda::detailLook(I(u"m"_s).kind(K::roadmapTarget).project(std::nullopt)).showsSource);
    EXPECT_TRUE(agenda::detailLook(I(u"m"_s).kind(K::roadmapTarget).project(kProjectId)).showsSource);
    EXPECT_TRUE(agenda::detailLook(I(u"v"_s).kind(K::vaultRenewal)).generated);
    EXPECT_FALSE(agenda::detailLook(I(u"r"_s).kind(K::reminder)).generated);
    // The symbol for undoing depends on the kind: a paid payment gets the backward arrow, a done
    // task the empty circle.
    EXPECT_EQ(agenda::detailLook(I(u"p"_s).kind(K::subscriptionPayment).done()).actionSymbol,
              u"arrow.uturn.backward.circle"_s);
    EXPECT_EQ(agenda::detailLook(I(u"t"_s).done()).actionSymbol, u"circle"_s);
}

} // namespace
} // namespace yorvane::test
