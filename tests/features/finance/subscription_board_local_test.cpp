// The subscription board on the local store: a subscription added from the draft, its payment marked once,
// and a second mark-paid that pays the next bill, its day moved on by the first, and never the same day twice.

#include "features/finance/subscription_board_model.h"

#include "finance_fixture.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include "core/async.h"
#include "store/local/local_project_data_store.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class SubscriptionBoardLocal : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        DeviceTimeZone::setOverride(kBerlin);
        clock.set(QDateTime(QDate(2025, 3, 14), QTime(10, 0), kBerlin));
        Clock::setCurrent(&clock);
        store = std::make_shared<LocalProjectDataStore>(u"subscriptions-test"_s, path(u"local.store"_s));
        board = std::make_unique<SubscriptionBoardModel>(FinanceContext::personal(), store, store);
    }
    void TearDown() override
    {
        board.reset();
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
        TempDirTest::TearDown();
    }

    qsizetype paidCount() const
    {
        const auto& all = board->allOccurrences();
        return std::count_if(all.cbegin(), all.cend(), [](const auto& o) {
            return o.status == YSubscriptionPaymentOccurrenceStatus::paid;
        });
    }

    InlineAsyncScope inlineCalls;
    FixedClock clock;
    std::shared_ptr<LocalProjectDataStore> store;
    std::unique_ptr<SubscriptionBoardModel> board;
};

TEST_F(SubscriptionBoardLocal, AnAddedSubscriptionIsPaidOnceForItsDay)
{
    board->loadDetailsIfNeeded();
    board->setDraftProviderName(u"Acme Cloud"_s);
    board->setDraftAmount(u"12.5"_s);
    board->setDraftCurrency(u"eur"_s);
    board->saveDraft();
    ASSERT_EQ(board->errorMessage(), std::nullopt);
    ASSERT_EQ(board->subscriptions().size(), 1);
    const YSubscription saved = board->subscriptions().first();
    EXPECT_EQ(saved.name, u"Acme Cloud"_s);
    EXPECT_EQ(saved.currentAmountMinor, 1250);
    EXPECT_EQ(saved.currency, u"EUR"_s);
    EXPECT_EQ(board->selectedSubscriptionId(), saved.id);
    EXPECT_TRUE(std::any_of(board->providerCatalogItems().cbegin(), board->providerCatalogItems().cend(),
                            [](const auto& item) { return item.label == u"Acme Cloud"_s; }));

    board->markNextPaymentPaid(saved);
    EXPECT_EQ(board->errorMessage(), std::nullopt);
    EXPECT_EQ(paidCount(), 1);
    const std::optional<YSubscriptionPaymentOccurrence> shown = board->displayOccurrence(saved);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->dueOn, u"2025-03-14"_s);
    EXPECT_EQ(shown->status, YSubscriptionPaymentOccurrenceStatus::paid);

    // The day is paid and the next bill moves a month on: a second press pays that bill, never March again.
    ASSERT_EQ(board->subscriptions().first().nextBillingOn, u"2025-04-14"_s);
    board->markNextPaymentPaid(board->subscriptions().first());
    EXPECT_EQ(board->errorMessage(), std::nullopt);
    board->load();
    EXPECT_EQ(paidCount(), 2);
    QStringList days;
    for (const YSubscriptionPaymentOccurrence& o : board->allOccurrences())
        days.append(o.dueOn);
    days.sort();
    EXPECT_EQ(days, (QStringList{u"2025-03-14"_s, u"2025-04-14"_s}));
    EXPECT_EQ(board->subscriptions().first().nextBillingOn, u"2025-05-14"_s);
}

} // namespace
} // namespace yorvane::test
