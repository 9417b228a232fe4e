// The savings model against a store mock: the goal draft's checks and bodies (with a target date that may be
// off), contributions, spends no larger than the saved amount, the failure texts and the change gate.

#include "features/finance/finance_savings_model.h"

#include "finance_fixture.h"
#include "support/mock_finance_store.h"
#include "support/printers.h"
#include "support/past_limit_replies.h"
#include "store/wire/records_left_out.h"

#include "core/async.h"
#include "core/error.h"
#include "features/kit/view_ids.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimeZone>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::Throw;

namespace yorvane::test {
namespace {

using Kind = YFinanceSavingsTransactionType;

// Each goal gets a fresh random id, so two goals with the same name are still different ones.
// Amounts are decimal text, as in the bodies sent to the store.
YFinanceSavingsGoal goal(const QString& name, const QString& saved = u"100"_s,
                         std::optional<QString> target = u"800"_s)
{
    YFinanceSavingsGoal g;
    g.id = QUuid::createUuid();
    g.name = name;
    g.currentAmount = saved;
    g.targetAmount = std::move(target);
    g.currency = u"EUR"_s;
    return g;
}

// Runs the savings model against a mock store that serves whatever goals the test has put in
// "served". Results are checked right after each call, so the store's answers have to be in by
// then.
class Savings : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // Reads "served" when the call comes and not when this is set up, so a test can change the
        // list between two loads.
        ON_CALL(*finance, loadFinanceSavingsSummary(_)).WillByDefault(Invoke([this](const FinanceContext&) {
            YFinanceSavingsSummary s = YFinanceSavingsSummary::empty();
            s.goals = served;
            return s;
        }));
        ON_CALL(*finance, listFinanceSavingsTransactions(_)).WillByDefault(Return(QList<YFinanceSavingsTransaction>{}));
    }

    // Creates the model on first use, after the test has set its preferences and expectations. The
    // tester is in fatal mode, so a goal list that breaks the rules of Qt's item models ends the
    // run at once.
    FinanceSavingsModel& model()
    {
        if (!model_) {
            model_ = std::make_unique<FinanceSavingsModel>(FinanceContext::personal(), finance);
            tester_ = std::make_unique<QAbstractItemModelTester>(model_->goalModel(),
                                                                 QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        return *model_;
    }

    InlineAsyncScope inlineCalls;
    QList<YFinanceSavingsGoal> served;
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    std::unique_ptr<FinanceSavingsModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

// A blank amount is allowed, but one that is typed has to read. The target must be above 0, while
// the current amount may be 0 but not less. In "1,500.5" the comma groups thousands; "1,5" has no
// group of three digits and is refused.
TEST_F(Savings, AGoalCanBeSavedOnlyWhenItsFieldsRead)
{
    struct Case {
        const char* name;
        QString goalName, currency, target, current;
        bool canSave;
    };
    const Case cases[] = {
        {"blank amounts", u"Trip"_s, u"usd"_s, u""_s, u""_s, true},
        {"spaces for a name", u"  "_s, u"usd"_s, u""_s, u""_s, false},
        {"currency us", u"Trip"_s, u"us"_s, u""_s, u""_s, false},
        {"target 0", u"Trip"_s, u"usd"_s, u"0"_s, u""_s, false},
        {"target -5", u"Trip"_s, u"usd"_s, u"-5"_s, u""_s, false},
        {"target 1,500.5", u"Trip"_s, u"usd"_s, u"1,500.5"_s, u""_s, true},
        {"a comma only groups thousands in 1,234.56", u"Trip"_s, u"usd"_s, u"1,5"_s, u""_s, false},
        {"current 0", u"Trip"_s, u"usd"_s, u""_s, u"0"_s, true},
        {"current -0.01", u"Trip"_s, u"usd"_s, u""_s, u"-0.01"_s, false},
    };
    // One model serves all cases, so each round sets all four fields and nothing from the case
    // before it can decide the result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setDraftName(c.goalName);
        model().setDraftCurrency(c.currency);
        model().setDraftTargetAmount(c.target);
        model().setDraftCurrentAmount(c.current);
        EXPECT_EQ(model().canSaveGoal(), c.canSave);
    }
}

TEST_F(Savings, CreatingWithBlankAmountsSendsNeitherAndMakesTheGoalTheContributionTarget)
{
    CreateFinanceSavingsGoalBody sent;
    YFinanceSavingsGoal created = goal(u"Trip"_s);
    // The store answers in another currency than the draft's USD, which shows that the
    // contribution takes its currency from the created goal.
    created.currency = u"JPY"_s;
    EXPECT_CALL(*finance, createFinanceSavingsGoal(_, _)).WillOnce(DoAll(SaveArg<1>(&sent), Return(created)));
    // The goal has to be among those served, because a load that lacks the contribution goal drops
    // the link to it.
    served = {created};
    model().applyPreferredCurrencyIfEmpty(u"eur"_s);
    model().setDraftName(u" Trip "_s);
    model().setDraftCurrency(u"usd"_s);
    model().saveGoal();
    EXPECT_EQ(sent.name, u"Trip"_s);
    EXPECT_EQ(sent.currency, u"USD"_s);
    // On creation a blank amount is left out of the body. An update treats blanks differently: see
    // the next test.
    EXPECT_EQ(sent.targetAmount, std::nullopt);
    EXPECT_EQ(sent.currentAmount, std::nullopt);
    EXPECT_EQ(sent.targetDate, u"2025-03-14"_s) << "an untouched date is today";
    EXPECT_EQ(model().contributionGoalId(), created.id);
    EXPECT_EQ(model().contributionCurrency(), u"JPY"_s);
    EXPECT_EQ(model().draftCurrency(), u"EUR"_s) << "the draft starts again in the preferred currency";
    EXPECT_EQ(model().statusMessage(), u"Savings goal saved."_s);
}

// An update has three ways to speak of the date: absent leaves it alone, null removes it, and a
// value sets it. The date goes out only when the draft differs from the goal.
TEST_F(Savings, UpdatingSendsANullTargetZeroSavedAndTheDateOnlyWhenItChanged)
{
    const YFinanceSavingsGoal dated = [] {
        YFinanceSavingsGoal g = goal(u"Car"_s);
        g.targetDate = u"2026-01-31"_s;
        return g;
    }();
    const YFinanceSavingsGoal undated = goal(u"Rainy day"_s);
    served = {dated, undated};
    // The goals have to be loaded before edit() can find them by id.
    model().load();
    struct Case {
        const char* name;
        const YFinanceSavingsGoal& goal;
        std::function<void(FinanceSavingsModel&)> change;
        Patch<QString> targetDate;
    };
    // A goal without a date that gets one switched on takes today, 14 March 2025, just as an
    // untouched draft does on creation.
    const Case cases[] = {
        {"a dated goal unchanged", dated, [](FinanceSavingsModel&) {}, Patch<QString>::absent()},
        {"a dated goal moved", dated,
         [](FinanceSavingsModel& m) { m.setDraftTargetDate(QDateTime(QDate(2026, 6, 1), QTime(12, 0), kBerlin)); },
         Patch<QString>::value(u"2026-06-01"_s)},
        {"a dated goal turned off", dated, [](FinanceSavingsModel& m) { m.setDraftHasTargetDate(false); },
         Patch<QString>::null()},
        {"an undated goal keeps none", undated, [](FinanceSavingsModel&) {}, Patch<QString>::absent()},
        {"an undated goal given a date", undated, [](FinanceSavingsModel& m) { m.setDraftHasTargetDate(true); },
         Patch<QString>::value(u"2025-03-14"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateFinanceSavingsGoalBody sent;
        // The expectation writes through a pointer to "sent", which lives for one round; clearing
        // the expectations at the end of the round takes that pointer away with them.
        EXPECT_CALL(*finance, updateFinanceSavingsGoal(c.goal.id, _)).WillOnce(DoAll(SaveArg<1>(&sent), Return(c.goal)));
        // Fills the draft from the goal, so the blanks and the case's own change have to come
        // after it.
        model().edit(viewIdText(c.goal.id));
        model().setDraftTargetAmount(u""_s);
        model().setDraftCurrentAmount(u""_s);
        c.change(model());
        model().saveGoal();
        // A blank target is sent as null, which removes the target, and a blank saved amount is
        // sent as "0".
        EXPECT_TRUE(sent.targetAmount.isNull());
        EXPECT_EQ(sent.currentAmount, u"0"_s);
        EXPECT_EQ(sent.targetDate, c.targetDate);
        EXPECT_EQ(model().statusMessage(), u"Savings goal updated."_s);
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
    }
}

TEST_F(Savings, ASpendMayTakeTheSavedAmountButNotACentMore)
{
    const YFinanceSavingsGoal g = goal(u"Trip"_s, u"50.25"_s);
    const YFinanceSavingsGoal unreadable = goal(u"Odd"_s, u"lots"_s);
    struct Case {
        const char* name;
        Kind type;
        QString amount;
        const YFinanceSavingsGoal& goal;
        bool allowed;
    };
    const Case cases[] = {
        {"all of it", Kind::withdrawal, u"50.25"_s, g, true},
        {"a cent more", Kind::withdrawal, u"50.26"_s, g, false},
        {"0", Kind::withdrawal, u"0"_s, g, false},
        {"unreadable saved amount", Kind::withdrawal, u"1"_s, unreadable, false},
        {"any deposit", Kind::deposit, u"1000000"_s, g, true},
        {"a deposit of 0", Kind::deposit, u"0"_s, g, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setTransactionType(c.type);
        model().setTransactionAmount(c.amount);
        // The goal is passed in, so nothing has to be loaded or selected for this check.
        EXPECT_EQ(model().canCreateTransaction(c.goal), c.allowed);
    }
}

TEST_F(Savings, ADepositShowsFirstAndFailuresReadFriendly)
{
    const YFinanceSavingsGoal g = goal(u"Trip"_s);
    served = {g};
    model().load();
    model().select(viewIdText(g.id));
    YFinanceSavingsTransaction made;
    made.id = QUuid::createUuid();
    made.goalId = g.id;
    CreateFinanceSavingsTransactionBody sent;
    // One success and then four failures, used up in this order by the calls below; the expected
    // sentences further down follow the same order.
    EXPECT_CALL(*finance, createFinanceSavingsTransaction(_))
        .WillOnce(DoAll(SaveArg<0>(&sent), Return(YFinanceSavingsTransactionResult{made, g})))
        .WillOnce(Throw(Error(u"Insufficient Balance"_s)))
        .WillOnce(Throw(Error(u"Currency mismatch"_s)))
        .WillOnce(Throw(Error(u"Balance and currency are both wrong"_s)))
        .WillOnce(Throw(Error(u"Network down"_s)));
    // From here the history cannot be read again, so the new movement can be in the list only
    // because the model put it there from the store's result.
    ON_CALL(*finance, listFinanceSavingsTransactions(_)).WillByDefault(Throw(Error(u"offline"_s)));
    model().setTransactionAmount(u"12.50"_s);
    model().setTransactionNote(u"  "_s);
    model().createTransaction(g);
    // The amount is sent in its shortest form, "12.50" as "12.5", and a note of spaces is not sent
    // at all.
    EXPECT_EQ(sent.amount, u"12.5"_s);
    EXPECT_EQ(sent.currency, u"EUR"_s);
    EXPECT_EQ(sent.note, std::nullopt);
    EXPECT_EQ(model().statusMessage(), u"Money added."_s);
    EXPECT_EQ(model().transactionsByGoalId().value(g.id), QList<YFinanceSavingsTransaction>{made});
    // After a success the form is ready for the next movement: a deposit with no amount.
    EXPECT_EQ(model().transactionType(), Kind::deposit);
    EXPECT_TRUE(model().transactionAmount().isEmpty());
    EXPECT_EQ(model().historyModel()->count(), 1);

    // The third error names both balance and currency, and balance wins. An error with neither
    // word gets the general sentence.
    for (const QString& expected : {u"Spend amount cannot be higher than the current saved amount."_s,
                                    u"Movement currency must match the savings goal currency."_s,
                                    u"Spend amount cannot be higher than the current saved amount."_s,
                                    u"Savings movement could not be saved."_s}) {
        // An amount is set each time, because a movement without a valid one would not be sent.
        model().setTransactionAmount(u"1"_s);
        model().createTransaction(g);
        EXPECT_EQ(model().transactionErrorMessage(), expected);
        // A failure also takes away the "Money added." of the success before it.
        EXPECT_EQ(model().statusMessage(), std::nullopt);
    }
}

TEST_F(Savings, ArchivingOrLosingTheContributionGoalFallsBackToUnlinkedCash)
{
    const YFinanceSavingsGoal a = goal(u"A"_s);
    const YFinanceSavingsGoal b = goal(u"B"_s);
    served = {a, b};
    model().load();
    model().selectContributionGoal(viewIdText(a.id));
    model().edit(viewIdText(a.id));
    // The archived goal is gone from what the store serves before archive() runs, so a load after
    // it finds only B.
    served = {b};
    model().archive(a);
    EXPECT_EQ(model().contributionGoalId(), std::nullopt);
    EXPECT_EQ(model().contributionCurrency(), u"EUR"_s) << "the currency stays";
    // The goal was open in the editor too, and archiving it has to close that as well; otherwise
    // saving would update an archived goal.
    EXPECT_EQ(model().editingGoalId(), std::nullopt);
    EXPECT_EQ(model().statusMessage(), u"Savings goal archived."_s);

    // The second way to lose the link: nothing is archived here, and a plain load that no longer
    // has the goal is enough.
    model().selectContributionGoal(viewIdText(b.id));
    served = {};
    model().load();
    EXPECT_EQ(model().contributionGoalId(), std::nullopt);
}

TEST_F(Savings, TheContributionTargetsShowGoalNamesAsTypedAndUnlinkedCashInTheLanguage)
{
    served = {goal(u"Emergency fund"_s)};
    model().load();
    // Set after the load, so the titles have to be made anew when the language changes.
    model().setLanguageCode(u"de"_s);
    QStringList titles;
    for (const PickerOption& option : model().contributionTargetModel()->items())
        titles.append(option.title);
    // Unlinked cash comes first and is the target while no goal is chosen. Only that entry is
    // translated; goal names are the person's own words.
    EXPECT_EQ(titles, (QStringList{u"Freies Guthaben"_s, u"Emergency fund"_s}));
    EXPECT_EQ(model().contributionTargetTitle(), u"Freies Guthaben"_s);
    model().selectContributionGoal(viewIdText(served.first().id));
    EXPECT_EQ(model().contributionTargetTitle(), u"Emergency fund"_s) << "a goal's name is never looked up";
}

TEST_F(Savings, AContributionSendsItsTargetAndKeepsItForTheNext)
{
    const YFinanceSavingsGoal g = goal(u"Trip"_s);
    served = {g};
    model().load();
    model().selectContributionGoal(viewIdText(g.id));
    CreateFinanceSavingsContributionBody sent;
    EXPECT_CALL(*finance, createFinanceSavingsContribution(_, _))
        .WillOnce(DoAll(SaveArg<1>(&sent), Return(YFinanceSavingsContributionResult{})));
    // An amount of 0 reads as a number but cannot be contributed.
    model().setContributionAmount(u"0"_s);
    EXPECT_FALSE(model().canCreateContribution());
    model().setContributionAmount(u"25.00"_s);
    model().createContribution();
    EXPECT_EQ(sent.goalId, g.id);
    EXPECT_EQ(sent.amount, u"25"_s);
    // No currency was set by hand; it comes from the goal chosen as the target.
    EXPECT_EQ(sent.currency, u"EUR"_s);
    // Only the amount is emptied. The target stays, so that several contributions to one goal need
    // it chosen once.
    EXPECT_TRUE(model().contributionAmount().isEmpty());
    EXPECT_EQ(model().contributionGoalId(), g.id);
    EXPECT_EQ(model().statusMessage(), u"Savings contribution added."_s);
}

TEST_F(Savings, SavingAGoalWhileAContributionIsSentDoesNothing)
{
    // The store's answer calls saveGoal() while the contribution is still on its way, which stands
    // in for a person pressing save during the request.
    EXPECT_CALL(*finance, createFinanceSavingsContribution(_, _))
        .WillOnce(Invoke([this](const FinanceContext&, const CreateFinanceSavingsContributionBody&) {
            // The draft gets a name, so that a missing one is not what stops the save.
            model().setDraftName(u"Trip"_s);
            model().saveGoal();
            return YFinanceSavingsContributionResult{};
        }));
    EXPECT_CALL(*finance, createFinanceSavingsGoal(_, _)).Times(0);
    model().setContributionAmount(u"5"_s);
    model().createContribution();
    // The contribution still ends normally; the ignored save leaves no message of its own.
    EXPECT_EQ(model().statusMessage(), u"Savings contribution added."_s);
}

// 1 of 8 is 12.5 and rounds up to 13; 9 of 8 would be 112.5 and stops at 100. Without a target, or
// with a target of 0, there is nothing to divide by and the text is empty.
TEST_F(Savings, AGoalCardShowsWholePercentOrNoTarget)
{
    struct Case {
        const char* name;
        YFinanceSavingsGoal goal;
        QString percent;
    };
    const Case cases[] = {
        {"1 of 8", goal(u"A"_s, u"1"_s, u"8"_s), u"13"_s},
        {"past the target", goal(u"A"_s, u"9"_s, u"8"_s), u"100"_s},
        {"no target", goal(u"A"_s, u"9"_s, std::nullopt), u""_s},
        {"a target of 0", goal(u"A"_s, u"9"_s, u"0"_s), u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FinanceLedgerRules::goalPercentText(c.goal), c.percent);
    }
}

TEST_F(Savings, TheSpendNoticeShowsOnlyForASpendTheGoalCannotPay)
{
    const YFinanceSavingsGoal g = goal(u"Trip"_s, u"50"_s);
    served = {g};
    model().load();
    // The notice measures against the selected goal, unlike canCreateTransaction(), which is given
    // one.
    model().select(viewIdText(g.id));
    struct Case {
        const char* name;
        Kind type;
        QString amount;
        bool notice;
    };
    // Text that does not read as an amount also brings the notice, but a field with only blanks
    // does not, so nobody is warned before typing.
    const Case cases[] = {
        {"a spend above the saved amount", Kind::withdrawal, u"50.01"_s, true},
        {"a spend that is no amount", Kind::withdrawal, u"abc"_s, true},
        {"all of it", Kind::withdrawal, u"50"_s, false},
        {"nothing typed yet", Kind::withdrawal, u"  "_s, false},
        {"a deposit above the saved amount", Kind::deposit, u"500"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setTransactionType(c.type);
        model().setTransactionAmount(c.amount);
        EXPECT_EQ(model().spendExceedsSaved(), c.notice);
    }
    // Without a selected goal there is no saved amount to compare with, so even 999 brings no
    // notice.
    model().clearSelection();
    model().setTransactionType(Kind::withdrawal);
    model().setTransactionAmount(u"999"_s);
    EXPECT_FALSE(model().spendExceedsSaved()) << "no goal chosen";
}

TEST_F(Savings, GoalCardsWriteTheirDaysInThePersonsDateStyle)
{
    YFinanceSavingsGoal g = goal(u"Trip"_s);
    g.targetDate = u"2025-12-01"_s;
    g.createdAt = QDateTime(QDate(2025, 3, 9), QTime(23, 30), QTimeZone::utc()); // 10 March in Berlin
    g.updatedAt = QDateTime(QDate(2025, 3, 12), QTime(8, 0), QTimeZone::utc());
    YFinanceSavingsGoal undated = goal(u"Someday"_s);
    served = {g, undated};
    model().load();
    QAbstractItemModelTester tester(model().goalModel());
    // Reads the card from the model on each call, so the checks after the change of preferences
    // see the new text.
    const auto card = [&](int row) { return model().goalModel()->at(row); };
    EXPECT_EQ(card(0).dueDay, u"1 Dec 2025"_s);
    EXPECT_EQ(card(0).addedDay, u"10 Mar 2025"_s);
    EXPECT_EQ(card(0).updatedDay, u"12 Mar 2025"_s);
    EXPECT_EQ(card(1).dueDay, QString()) << "no target date, no due day";

    LocalePreferences slashes;
    slashes.dateFormat = DateFormatStyle::dmy;
    // Created after the load, so it counts only what the preferences cause.
    QSignalSpy changed(&model(), &FinanceSavingsModel::changed);
    model().setLocalePreferences(slashes);
    EXPECT_EQ(changed.size(), 1);
    // The cards already shown are written again without another load, here with the day first: 1
    // December is 01/12.
    EXPECT_EQ(card(0).dueDay, u"01/12/2025"_s);
    EXPECT_EQ(card(0).addedDay, u"10/03/2025"_s);
    model().setLocalePreferences(slashes);
    EXPECT_EQ(changed.size(), 1) << "the same preferences publish nothing";
}

// A load that fails still counts as loaded, so the section can show the store's sentence, word for
// word, over an empty summary.
TEST_F(Savings, TheStoresRefusalEndsTheLoadWithItsSentence)
{
    EXPECT_CALL(*finance, loadFinanceSavingsSummary(_)).WillOnce(Throw(Error(u"Savings are personal only."_s)));
    model().load();
    EXPECT_TRUE(model().hasLoaded());
    EXPECT_EQ(model().errorMessage(), u"Savings are personal only."_s);
    EXPECT_EQ(model().summary(), YFinanceSavingsSummary::empty());
}

// A goal's history whose read left out a movement says how many in the model's language, for that goal only; a
// later read of it whole clears it.
TEST_F(Savings, AMovementTheHistoryLeftOutIsToldForItsGoalUntilAReadIsWhole)
{
    const YFinanceSavingsGoal trip = goal(u"Trip"_s);
    const YFinanceSavingsGoal car = goal(u"Car"_s);
    served = {trip, car};
    int pastLimit = 1;
    // Covers this one goal only; the other goal's history still gets the empty list from SetUp.
    // The count is taken by reference, so the test can change it between reads.
    ON_CALL(*finance, listFinanceSavingsTransactions(trip.id)).WillByDefault(Invoke([&](const QUuid&) {
        // The number left out is noted during the read, beside the returned list. The list itself
        // is empty and would not tell that anything is missing.
        wire::RecordsLeftOut::note(pastLimit);
        return QList<YFinanceSavingsTransaction>{};
    }));
    model().load();
    model().select(viewIdText(trip.id));
    for (const LeftOutSentence& c : leftOutSentences(1)) {
        // Changing the language alone has to word the notice anew; no read is asked for in
        // between.
        model().setLanguageCode(c.language);
        EXPECT_EQ(model().historyLeftOutNotice(), c.text) << c.language.toStdString();
    }
    model().select(viewIdText(car.id));
    EXPECT_EQ(model().historyLeftOutNotice(), QString()) << "the other goal's history was read whole";
    model().select(viewIdText(trip.id));
    EXPECT_FALSE(model().historyLeftOutNotice().isEmpty());
    // The next read leaves nothing out. The notice goes away only with that read, which the reload
    // below asks for.
    pastLimit = 0;
    model().reloadSelectedHistory();
    EXPECT_EQ(model().historyLeftOutNotice(), QString());
}

} // namespace
} // namespace yorvane::test
