// A list in a reply with one record whose text is past its limit: the other records are read, the one left out is
// named, and a fault of another kind still fails the reply. Tasks, projects, finance records, subscriptions,
// project notes, savings goals, the notes of savings and investment movements, and the checklist items of a task,
// whose task is read with its other items, alike.

#include "store/wire/finance_record_wire.h"
#include "store/wire/investment_wire.h"
#include "store/wire/note_wire.h"
#include "store/wire/project_wire.h"
#include "store/wire/records_left_out.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/savings_wire.h"
#include "store/wire/subscription_wire.h"
#include "store/wire/task_wire.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// One character past the limit of 300; the test reads a text of exactly 300 as well, so both sides
// of the boundary are covered.
const QString kLong(301, u'x');

// Like the other builders, takes an id and the text that may be too long. The shared signature
// lets the table below hold them all as its row function, and the remaining members are fixed
// valid values, so only the text decides whether a record is read.
QJsonObject task(const QString& id, const QString& title)
{
    return {{u"id"_s, id}, {u"scope"_s, u"personal"_s}, {u"title"_s, title}, {u"status"_s, u"todo"_s}};
}
QJsonObject project(const QString& id, const QString& name) { return {{u"id"_s, id}, {u"name"_s, name}}; }
QJsonObject record(const QString& id, const QString& title)
{
    // Amount, currency and day are constant and well-formed, so the title is the only member that
    // differs in kind between a kept and a dropped record.
    return {{u"id"_s, id},       {u"scope"_s, u"personal"_s}, {u"type"_s, u"expense"_s},  {u"title"_s, title},
            {u"amountMinor"_s, 100}, {u"currency"_s, u"USD"_s},  {u"occurredOn"_s, u"2027-01-02"_s}};
}
QJsonObject subscription(const QString& id, const QString& name)
{
    // The name is the text under test here, where a finance record uses its title.
    return {{u"id"_s, id},
            {u"scope"_s, u"personal"_s},
            {u"name"_s, name},
            {u"status"_s, u"active"_s},
            {u"billingInterval"_s, u"monthly"_s},
            {u"billingIntervalCount"_s, 1},
            {u"currentAmountMinor"_s, 900},
            {u"currency"_s, u"USD"_s}};
}
QJsonObject note(const QString& id, const QString& title)
{
    // The body stays short in every row, so a note can only be left out because of its title.
    return {{u"id"_s, id}, {u"scope"_s, u"project"_s}, {u"title"_s, title}, {u"body"_s, u"Body"_s}};
}
QJsonObject goal(const QString& id, const QString& name)
{
    return {{u"id"_s, id}, {u"name"_s, name}, {u"currentAmount"_s, u"10.00"_s}, {u"currency"_s, u"USD"_s}};
}
// A movement of a goal or a holding, its note the text that may be too long.
QJsonObject saving(const QString& id, const QString& note)
{
    // All movements point at one goal; the read function counts records and does not look at the
    // goal.
    return {{u"id"_s, id},           {u"goalId"_s, u"44444444-4444-4444-8444-444444444444"_s},
            {u"type"_s, u"deposit"_s}, {u"amount"_s, u"10.00"_s},
            {u"currency"_s, u"USD"_s}, {u"note"_s, note}};
}
QJsonObject trade(const QString& id, const QString& note)
{
    // Quantity, price and fees are sent as text and stay the same in every row, leaving the note
    // as the only varying text.
    return {{u"id"_s, id},
            {u"holdingId"_s, u"44444444-4444-4444-8444-444444444444"_s},
            {u"type"_s, u"buy"_s},
            {u"quantity"_s, u"1"_s},
            {u"unitPrice"_s, u"10.00"_s},
            {u"fees"_s, u"0"_s},
            {u"currency"_s, u"USD"_s},
            {u"note"_s, note}};
}
QJsonObject checklistItem(const QString& id, const QString& title)
{
    // The task id is that of the task which the checklist case wraps around these items.
    return {{u"id"_s, id}, {u"taskId"_s, u"44444444-4444-4444-8444-444444444444"_s}, {u"title"_s, title},
            {u"done"_s, false}, {u"position"_s, 0}};
}
TEST(ListReplyLimits, OneRecordPastTheLimitLeavesTheOthersReadable)
{
    // Three distinct, well-formed ids, so neither a malformed id nor a repeated one can explain a
    // missing record.
    const QString a = u"11111111-1111-4111-8111-111111111111"_s;
    const QString b = u"22222222-2222-4222-8222-222222222222"_s;
    const QString c = u"33333333-3333-4333-8333-333333333333"_s;
    // Each case pairs a builder with a function that wraps the rows in the right reply, decodes it
    // and returns how many records survived. A new kind of list is covered by adding one entry
    // here; the checks in the loop stay the same.
    const struct {
        const char* name;
        std::function<qsizetype(const QJsonArray&)> read;
        std::function<QJsonObject(const QString&, const QString&)> row;
    } cases[] = {
        {"tasks", [](const QJsonArray& rows) {
             return wire::decodeReply<TaskListResponseDTO>(QJsonObject{{u"tasks"_s, rows}}).toModel().size();
         }, task},
        {"projects", [](const QJsonArray& rows) {
             return wire::decodeReply<ProjectListResponseDTO>(QJsonObject{{u"projects"_s, rows}}).toModel().size();
         }, project},
        {"finance records", [](const QJsonArray& rows) {
             // The totals beside the records are sent as an empty array and play no part in the
             // count.
             return wire::decodeReply<FinanceRecordListResponseDTO>(
                        QJsonObject{{u"records"_s, rows}, {u"totalsByCurrency"_s, QJsonArray{}}})
                 .toModel()
                 .records.size();
         }, record},
        {"subscriptions", [](const QJsonArray& rows) {
             return wire::decodeReply<SubscriptionListResponseDTO>(
                        QJsonObject{{u"subscriptions"_s, rows}, {u"monthlyTotalsByCurrency"_s, QJsonArray{}}})
                 .toModel()
                 .subscriptions.size();
         }, subscription},
        {"project notes", [](const QJsonArray& rows) {
             // Counts the notes on the decoded DTO, before any conversion to the model, which
             // shows that the long record is already gone after decoding.
             return wire::decodeReply<ProjectNotesResponseDTO>(QJsonObject{{u"categories"_s, QJsonArray{}}, {u"notes"_s, rows}})
                 .notes.size();
         }, note},
        {"savings goals", [](const QJsonArray& rows) {
             // Also counted on the DTO. The three totals are the fixed text "0", unrelated to the
             // goals that are listed.
             return wire::decodeReply<FinanceSavingsSummaryDTO>(
                        QJsonObject{{u"cashSavingsTotal"_s, u"0"_s}, {u"investmentSavingsTotal"_s, u"0"_s},
                                    {u"totalSavings"_s, u"0"_s}, {u"goals"_s, rows}})
                 .goals.size();
         }, goal},
        {"savings movements", [](const QJsonArray& rows) {
             return wire::decodeReply<FinanceSavingsTransactionListResponseDTO>(QJsonObject{{u"transactions"_s, rows}})
                 .toModel()
                 .size();
         }, saving},
        {"investment movements", [](const QJsonArray& rows) {
             return wire::decodeReply<FinanceInvestmentTransactionListResponseDTO>(
                        QJsonObject{{u"transactions"_s, rows}})
                 .toModel()
                 .size();
         }, trade},
        {"checklist items", [](const QJsonArray& rows) -> qsizetype {
             // The rows go one level deeper here: the list under test is inside a single valid
             // task. An item with a long title must cost that item alone, and not the task that
             // holds it.
             QJsonObject withItems = task(u"44444444-4444-4444-8444-444444444444"_s, u"Pack"_s);
             withItems.insert(u"checklistItems"_s, rows);
             const QList<YTask> tasks =
                 wire::decodeReply<TaskListResponseDTO>(QJsonObject{{u"tasks"_s, QJsonArray{withItems}}}).toModel();
             // The task itself is always read; -1 says it was not.
             return tasks.isEmpty() ? -1 : tasks.first().checklistItems.size();
         }, checklistItem},
    };
    // Every kind of list goes through the same checks, with its name in the trace to tell which
    // one failed.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        {
            // Counted for the screen that lists, nested counts adding up to the one around them.
            const wire::RecordsLeftOut around;
            {
                // A second counter opened inside the life of the first. It must see only the
                // record dropped while it is alive, which is the 1 expected below.
                const wire::RecordsLeftOut leftOut;
                // The long record sits in the middle, so this also shows that reading goes on
                // after a record is left out.
                EXPECT_EQ(k.read(QJsonArray{k.row(a, u"Before"_s), k.row(b, kLong), k.row(c, u"After"_s)}), 2);
                EXPECT_EQ(leftOut.count(), 1);
            }
            // A list in which every record is too long is read as an empty list; it does not fail
            // the reply.
            EXPECT_EQ(k.read(QJsonArray{k.row(a, kLong), k.row(b, kLong)}), 0);
            // One record was dropped under the inner counter and two after it closed, 1 + 2 = 3.
            // The inner count therefore reaches the outer one and is not lost when the inner
            // counter ends.
            EXPECT_EQ(around.count(), 3);
        }
        // The earlier counters are out of scope by now, so this one has to start from zero and not
        // from their 3.
        const wire::RecordsLeftOut none;
        EXPECT_EQ(k.read(QJsonArray{k.row(a, QString(300, u'y'))}), 1) << "at the limit it is read";
        EXPECT_EQ(none.count(), 0);
        // The text is short and the id is missing, so the fault has nothing to do with length.
        QJsonObject broken = k.row(b, u"No id"_s);
        broken.remove(u"id"_s);
        // The readable record in front does not rescue the reply. Leaving records out is reserved
        // for text past its limit; a missing id throws for the whole list.
        EXPECT_THROW(k.read(QJsonArray{k.row(a, u"Before"_s), broken}), DecodingError) << "any other fault fails it";
    }
}

} // namespace
} // namespace yorvane
