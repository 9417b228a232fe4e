// The investments model against a store mock: the preferred currency, the draft checks, the create and update
// bodies, editing, price drafts across reloads, the sale preview, movements and their failure texts, and the
// one-change-at-a-time gate.

#include "features/finance/finance_investments_model.h"

#include "finance_fixture.h"
#include "support/mock_finance_store.h"
#include "support/printers.h"
#include "support/past_limit_replies.h"
#include "store/wire/records_left_out.h"

#include "core/async.h"
#include "core/error.h"
#include "features/kit/view_ids.h"
#include "model/finance/money_format.h"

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

using Kind = YFinanceInvestmentTransactionType;

// The defaults fit together: 10 pieces at 100 plus fees of 10 cost 1010. The total cost is fixed
// and does not follow the arguments, so a test that passes other amounts should not read it.
YFinanceInvestmentHolding holding(const QString& name, const QString& quantity = u"10"_s,
                                  const QString& buyPrice = u"100"_s, const QString& fees = u"10"_s)
{
    YFinanceInvestmentHolding h;
    h.id = QUuid::createUuid();
    h.assetName = name;
    h.currency = u"EUR"_s;
    h.quantity = quantity;
    h.buyPrice = buyPrice;
    h.fees = fees;
    h.totalCost = u"1010"_s;
    return h;
}

// Starts from the empty summary and replaces the holdings alone. The totals stay at zero whatever
// the holdings are worth, which the test of the strip's currency relies on.
YFinanceInvestmentSummary summaryOf(QList<YFinanceInvestmentHolding> holdings)
{
    YFinanceInvestmentSummary s = YFinanceInvestmentSummary::empty();
    s.holdings = std::move(holdings);
    return s;
}

// Puts the model on a mocked store whose answers come from the served list. A test changes the
// backend by changing that list and loading again. The model is made on first use, so a test can
// set its locale and its expectations before that.
class Investments : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // The lambda reads the list when it is called, not when it is set up, so each load sees
        // the holdings of that moment.
        ON_CALL(*finance, loadFinanceInvestmentSummary(_)).WillByDefault(Invoke([this](const FinanceContext&) {
            return summaryOf(served);
        }));
        // An empty history by default. Tests about movements replace this with a later ON_CALL,
        // which takes precedence over this one.
        ON_CALL(*finance, listFinanceInvestmentTransactions(_))
            .WillByDefault(Return(QList<YFinanceInvestmentTransaction>{}));
    }

    // Builds the model on the first call and again after a reset. A new row tester comes with it,
    // so wrong row signals abort whichever test causes them.
    FinanceInvestmentsModel& model()
    {
        if (!model_) {
            model_ = std::make_unique<FinanceInvestmentsModel>(FinanceContext::personal(), finance);
            tester_ = std::make_unique<QAbstractItemModelTester>(model_->rowModel(),
                                                                 QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        return *model_;
    }

    // Sets the three fields that have no usable default. The currency starts at USD, and the
    // remaining fields may stay blank, so this is enough for a draft that can be saved.
    void fill(const QString& name, const QString& quantity, const QString& buy)
    {
        model().setDraftAssetName(name);
        model().setDraftQuantity(quantity);
        model().setDraftBuyPrice(buy);
    }

    // Makes the store calls run to their end inside the call that starts them. This is why the
    // tests can check results right after load or saveDraft without an event loop. It is declared
    // first and so outlives the model.
    InlineAsyncScope inlineCalls;
    QList<YFinanceInvestmentHolding> served;
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    std::unique_ptr<FinanceInvestmentsModel> model_;
    // Declared after the model and therefore destroyed before it.
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

// The preferred currency is always remembered if its code is usable, but it enters the draft only
// if the person has not typed one.
TEST_F(Investments, ThePreferredCurrencyReplacesOnlyTheUntouchedDraft)
{
    struct Case {
        const char* name;
        QString typed; // empty: the draft stays at its initial USD
        QString code;
        QString draft;
        QString preferred;
    };
    // The code is cut to three letters and put in upper case, so "euro" becomes EUR, while "eu" is
    // too short and changes neither value. A typed "usd" counts as a choice although it names the
    // initial currency, and a typed blank does not.
    const Case cases[] = {
        {"eur", {}, u"eur"_s, u"EUR"_s, u"EUR"_s},
        {"euro is cut to three", {}, u"euro"_s, u"EUR"_s, u"EUR"_s},
        {"eu changes nothing", {}, u"eu"_s, u"USD"_s, u"USD"_s},
        {"typed GBP stays", u"GBP"_s, u"eur"_s, u"GBP"_s, u"EUR"_s},
        {"lower-case usd stays", u"usd"_s, u"eur"_s, u"usd"_s, u"EUR"_s},
        {"blank is replaced", u"  "_s, u"eur"_s, u"EUR"_s, u"EUR"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new model, since the preferred currency of the case before would
        // otherwise still be set.
        model_.reset();
        if (!c.typed.isEmpty())
            model().setDraftCurrency(c.typed);
        model().applyPreferredCurrencyIfEmpty(c.code);
        EXPECT_EQ(model().draftCurrency(), c.draft);
        EXPECT_EQ(model().preferredCurrency(), c.preferred);
    }
    model().resetDraft();
    EXPECT_EQ(model().draftCurrency(), u"EUR"_s) << "a reset takes the preferred currency";
}

// Starts from a draft that can be saved and spoils one field at a time, so a refusal can only come
// from that field.
TEST_F(Investments, TheDraftCanBeSavedOnlyWhenEveryFieldReads)
{
    struct Case {
        const char* name;
        QString field;
        QString value;
        bool canSave;
    };
    // Blank and zero are treated differently. The current price may be blank, but once typed it
    // has to be positive; fees may also be 0. "1,500.5" reads as 1500.5, while "1,5" is refused
    // because a comma must stand before a group of three digits.
    const Case cases[] = {
        {"valid", {}, {}, true},
        {"blank name", u"name"_s, u"   "_s, false},
        {"currency eu", u"currency"_s, u"eu"_s, false},
        {"currency euro", u"currency"_s, u"euro"_s, true},
        {"currency with a digit", u"currency"_s, u"e1r"_s, false},
        {"quantity 0", u"quantity"_s, u"0"_s, false},
        {"quantity -1", u"quantity"_s, u"-1"_s, false},
        {"quantity 1,500.5", u"quantity"_s, u"1,500.5"_s, true},
        {"a comma only groups thousands in 1,234.56", u"quantity"_s, u"1,5"_s, false},
        {"current price 0", u"current"_s, u"0"_s, false},
        {"current price blank", u"current"_s, u"  "_s, true},
        {"fees 0", u"fees"_s, u"0"_s, true},
        {"fees -1", u"fees"_s, u"-1"_s, false},
        {"fees abc", u"fees"_s, u"abc"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset a bad value from the previous case would stay in a field that fill
        // does not touch, such as the fees.
        model().resetDraft();
        fill(u"Acme"_s, u"2"_s, u"100"_s);
        if (c.field == u"name"_s)
            model().setDraftAssetName(c.value);
        else if (c.field == u"currency"_s)
            model().setDraftCurrency(c.value);
        else if (c.field == u"quantity"_s)
            model().setDraftQuantity(c.value);
        else if (c.field == u"current"_s)
            model().setDraftCurrentPrice(c.value);
        else if (c.field == u"fees"_s)
            model().setDraftFees(c.value);
        EXPECT_EQ(model().canSaveDraft(), c.canSave);
    }
}

// Follows a draft from the typed text to the body the store receives, which is captured for the
// checks below.
TEST_F(Investments, CreatingSendsCanonicalAmountsAndLeavesBlankOptionalsOut)
{
    CreateFinanceInvestmentHoldingBody sent;
    EXPECT_CALL(*finance, createFinanceInvestmentHolding(FinanceContext::personal(), _))
        .WillOnce(DoAll(SaveArg<1>(&sent), Return(YFinanceInvestmentHolding{})));
    // Amounts leave in one canonical form, without padding zeros: "1.50" is sent as 1.5 and "0100"
    // as 100. The name loses its outer spaces.
    fill(u" Acme "_s, u"1.50"_s, u"0100"_s);
    // The asset symbol is trimmed and put in upper case, while the TradingView symbol on the next
    // line is only trimmed and keeps its letters as typed.
    model().setDraftAssetSymbol(u" aapl "_s);
    model().setDraftTradingViewSymbol(u" nasdaq:Aapl "_s);
    model().setDraftCurrency(u"euro"_s);
    model().setDraftPurchaseDate(QDateTime(QDate(2025, 3, 2), QTime(23, 30), kBerlin));
    model().saveDraft();

    EXPECT_EQ(sent.assetName, u"Acme"_s);
    EXPECT_EQ(sent.quantity, u"1.5"_s);
    EXPECT_EQ(sent.buyPrice, u"100"_s);
    // A blank optional field is left out of a create body. An update has to say more than that, as
    // the editing test shows.
    EXPECT_EQ(sent.currentPrice, std::nullopt);
    EXPECT_EQ(sent.fees, std::nullopt);
    EXPECT_EQ(sent.assetSymbol, u"AAPL"_s);
    EXPECT_EQ(sent.tradingViewSymbol, u"nasdaq:Aapl"_s);
    EXPECT_EQ(sent.currency, u"EUR"_s);
    EXPECT_EQ(sent.purchaseDate, u"2025-03-02"_s) << "the day in the device zone";
    EXPECT_EQ(sent.savingsGoalId, std::nullopt);
    EXPECT_EQ(model().statusMessage(), u"Investment holding saved."_s) << "kept through the reload";
    // A successful save empties the composer, so pressing save again does not create the same
    // holding twice.
    EXPECT_TRUE(model().draftAssetName().isEmpty());
    EXPECT_FALSE(model().isSaving());
}

TEST_F(Investments, EditingShowsEditableAmountsAndSavingSendsClearsAndZeroFees)
{
    // This quantity has more decimals than the composer shows. It is rounded to six, 0.123457, and
    // the price loses its trailing zero.
    YFinanceInvestmentHolding h = holding(u"Acme"_s, u"0.12345678"_s, u"100.50"_s, u"0"_s);
    h.purchaseDate = u"2024-12-31"_s;
    served = {h};
    model().load();
    model().edit(viewIdText(h.id));
    EXPECT_EQ(model().draftQuantity(), u"0.123457"_s);
    EXPECT_EQ(model().draftBuyPrice(), u"100.5"_s);
    EXPECT_EQ(model().draftFees(), QString()) << "fees of 0 show empty";
    EXPECT_EQ(model().draftCurrentPrice(), QString());
    EXPECT_EQ(model().editingHoldingId(), h.id);

    UpdateFinanceInvestmentHoldingBody sent;
    EXPECT_CALL(*finance, updateFinanceInvestmentHolding(h.id, _))
        .WillOnce(DoAll(SaveArg<1>(&sent), Return(h)));
    model().saveDraft();
    // The fees field was shown empty, and for an update that means fees of 0. Creating leaves
    // blank fees out instead.
    EXPECT_EQ(sent.fees, u"0"_s);
    // An update field has three states: a value replaces, null clears what is stored, and absent
    // leaves it alone. A blank field of the composer is sent as null, while the goal link, which
    // is not edited here, is absent.
    EXPECT_TRUE(sent.currentPrice.isNull());
    EXPECT_TRUE(sent.assetSymbol.isNull());
    EXPECT_TRUE(sent.notes.isNull());
    EXPECT_TRUE(sent.savingsGoalId.isAbsent()) << "the goal link is left as it is";
    EXPECT_EQ(sent.purchaseDate.get(), u"2024-12-31"_s) << "the day survives the edit";
    EXPECT_EQ(model().statusMessage(), u"Investment holding updated."_s);
    // A successful update ends the editing, so the next save would create a holding.
    EXPECT_EQ(model().editingHoldingId(), std::nullopt);
}

// Checks both directions of the German format, typed text to body and stored value to field. The
// body keeps the dot as its decimal sign in any locale.
TEST_F(Investments, InGermanNumbersTheComposerReadsAndShowsAmountsAsTheScreenWritesThem)
{
    setCurrentLocale(u"de_DE"_s, NumberFormatStyle::dotComma);
    // Puts the locale back when the scope ends, also when the ASSERT below returns early. The
    // setting is global, so later tests would otherwise read amounts the German way.
    const struct Restore {
        ~Restore() { setCurrentLocale({}, std::nullopt); }
    } restore;
    CreateFinanceInvestmentHoldingBody sent;
    EXPECT_CALL(*finance, createFinanceInvestmentHolding(FinanceContext::personal(), _))
        .WillOnce(DoAll(SaveArg<1>(&sent), Return(YFinanceInvestmentHolding{})));
    fill(u"Acme"_s, u"1.50"_s, u"100"_s);
    // The dot groups thousands here, so "1.50" fails for the same reason as "1,5" does in the
    // English format.
    EXPECT_FALSE(model().canSaveDraft()) << "1.50 is no number in 1.234,56";
    // The dot is read as a group and the comma as the decimal sign, so "1.234,5" is sent as
    // 1234.5.
    fill(u"Acme"_s, u"1.234,5"_s, u"100,25"_s);
    ASSERT_TRUE(model().canSaveDraft());
    model().saveDraft();
    EXPECT_EQ(sent.quantity, u"1234.5"_s);
    EXPECT_EQ(sent.buyPrice, u"100.25"_s);

    YFinanceInvestmentHolding h = holding(u"Acme"_s, u"0.5"_s, u"100.50"_s, u"0"_s);
    served = {h};
    model().load();
    model().edit(viewIdText(h.id));
    EXPECT_EQ(model().draftQuantity(), u"0,5"_s);
    EXPECT_EQ(model().draftBuyPrice(), u"100,5"_s);
    EXPECT_TRUE(model().canSaveDraft()) << "the edit text reads back";
}

// After a failure the store's own sentence is shown, and the composer keeps what was typed so that
// the person can try again. The saving flag has to fall here too, or the model would refuse the
// next change.
TEST_F(Investments, AFailedSaveKeepsTheDraftAndTellsTheStoresSentence)
{
    EXPECT_CALL(*finance, createFinanceInvestmentHolding(_, _)).WillOnce(Throw(Error(u"Backend says no."_s)));
    fill(u"Acme"_s, u"1"_s, u"2"_s);
    model().saveDraft();
    EXPECT_EQ(model().errorMessage(), u"Backend says no."_s);
    EXPECT_EQ(model().statusMessage(), std::nullopt);
    EXPECT_EQ(model().draftAssetName(), u"Acme"_s);
    EXPECT_FALSE(model().isSaving());
}

TEST_F(Investments, APriceDraftTypedByThePersonSurvivesReloads)
{
    YFinanceInvestmentHolding h = holding(u"Acme"_s);
    h.currentPrice = u"12.50"_s;
    served = {h};
    model().load();
    // Until someone types, the price field shows the holding's current price without its trailing
    // zero.
    EXPECT_EQ(model().priceDraft(h.id), u"12.5"_s);
    model().setPriceDraft(h.id, u"13.25"_s);
    // The backend now has a different price, so this reload would overwrite the field if the model
    // did not know that its text was typed.
    served.first().currentPrice = u"99"_s;
    model().load();
    EXPECT_EQ(model().priceDraft(h.id), u"13.25"_s);
}

TEST_F(Investments, APriceIsSentOnlyWhenPositiveAndTheTypedTextStays)
{
    const YFinanceInvestmentHolding h = holding(u"Acme"_s);
    served = {h};
    model().load();
    // Covers the two unusable texts in the loop and is verified and cleared after it, before the
    // call with a valid price is expected.
    EXPECT_CALL(*finance, updateFinanceInvestmentHoldingPrice(_, _, _)).Times(0);
    for (const QString& text : {u"0"_s, u""_s}) {
        model().setPriceDraft(h.id, text);
        model().updatePrice(h);
        // A price that cannot be sent is dropped quietly, without claiming an update.
        EXPECT_EQ(model().statusMessage(), std::nullopt);
    }
    ::testing::Mock::VerifyAndClearExpectations(finance.get());

    EXPECT_CALL(*finance, updateFinanceInvestmentHoldingPrice(h.id, u"12.5"_s, _))
        .WillOnce(Return(YFinanceInvestmentPriceUpdateResult{}));
    model().setPriceDraft(h.id, u"12.5"_s);
    model().updatePrice(h);
    EXPECT_EQ(model().statusMessage(), u"Manual price updated."_s);
    // The reload after a successful update leaves the typed text in place as well.
    EXPECT_EQ(model().priceDraft(h.id), u"12.5"_s);
}

// The preview is worked out from the movement draft and the holding passed in, so nothing has to
// be loaded or selected first.
TEST_F(Investments, TheSalePreviewIsExact)
{
    struct Case {
        const char* name;
        YFinanceInvestmentHolding holding;
        Kind type;
        QString quantity, price, fees;
        std::optional<FinanceLedgerRules::SalePreview> preview;
    };
    // The three amounts are proceeds, cost and result. Selling 5 of 10 at 120 with fees of 2
    // brings 5 × 120 - 2 = 598. The cost is 5 × 100 plus half of the purchase fees of 10, so 505,
    // and the gain is 93. Selling one of three pieces carries a third of a fee of 1, which is kept
    // to 20 decimals and not rounded to cents.
    const Case cases[] = {
        {"gain", holding(u"A"_s), Kind::sell, u"5"_s, u"120"_s, u"2"_s, {{u"598"_s, u"505"_s, u"93"_s}}},
        {"loss", holding(u"A"_s), Kind::sell, u"5"_s, u"90"_s, u"2"_s, {{u"448"_s, u"505"_s, u"-57"_s}}},
        {"blank sale fees", holding(u"A"_s), Kind::sell, u"5"_s, u"120"_s, u""_s, {{u"600"_s, u"505"_s, u"95"_s}}},
        {"a third of the fees, unrounded", holding(u"A"_s, u"3"_s, u"10"_s, u"1"_s), Kind::sell, u"1"_s, u"10"_s,
         u""_s,
         {{u"10"_s, u"10.33333333333333333333"_s, u"-0.33333333333333333333"_s}}},
        {"a buy", holding(u"A"_s), Kind::buy, u"5"_s, u"120"_s, u""_s, std::nullopt},
        {"a sale of 0", holding(u"A"_s), Kind::sell, u"0"_s, u"120"_s, u""_s, std::nullopt},
        {"above the holding", holding(u"A"_s), Kind::sell, u"10.0001"_s, u"120"_s, u""_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setTransactionType(c.type);
        model().setTransactionQuantity(c.quantity);
        model().setTransactionUnitPrice(c.price);
        model().setTransactionFees(c.fees);
        EXPECT_EQ(model().salePreview(c.holding), c.preview);
    }
}

TEST_F(Investments, ASaleMayTakeTheWholeHoldingButNoMore)
{
    const YFinanceInvestmentHolding h = holding(u"A"_s);
    // A quantity that is no number cannot be compared with the sale, so selling is refused. Buying
    // does not need the comparison and stays possible.
    YFinanceInvestmentHolding unreadable = h;
    unreadable.quantity = u"ten"_s;
    // Set once for the whole table, since the cases change only type and quantity.
    model().setTransactionUnitPrice(u"1"_s);
    struct Case {
        const char* name;
        Kind type;
        QString quantity;
        const YFinanceInvestmentHolding& holding;
        bool allowed;
    };
    // The limit itself is allowed: 10 of 10 may be sold, while 10.0001 is already too much.
    const Case cases[] = {
        {"sell all", Kind::sell, u"10"_s, h, true},
        {"sell more", Kind::sell, u"10.0001"_s, h, false},
        {"unreadable holding", Kind::sell, u"1"_s, unreadable, false},
        {"a buy ignores the holding", Kind::buy, u"1000"_s, unreadable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setTransactionType(c.type);
        model().setTransactionQuantity(c.quantity);
        EXPECT_EQ(model().canCreateTransaction(c.holding), c.allowed);
    }
}

TEST_F(Investments, TheSaleNoticeShowsOnlyForASaleTheHoldingCannotMake)
{
    const YFinanceInvestmentHolding h = holding(u"Acme"_s);
    served = {h};
    model().load();
    // The notice and the preview flag take no holding; they judge the draft against the selected
    // one, so the selection has to come first.
    model().select(viewIdText(h.id));
    struct Case {
        const char* name;
        Kind type;
        QString quantity;
        QString unitPrice;
        bool notice;
        bool preview;
    };
    // Notice and preview never appear together, but both can be missing. A blank quantity is not
    // yet a mistake, and a buy has no limit. A unit price that does not read raises the notice
    // even though the quantity of 2 would fit.
    const Case cases[] = {
        {"more than held", Kind::sell, u"10.5"_s, u"120"_s, true, false},
        {"a unit price that does not read", Kind::sell, u"2"_s, u"abc"_s, true, false},
        {"all of it", Kind::sell, u"10"_s, u"120"_s, false, true},
        {"nothing typed yet", Kind::sell, u" "_s, u"120"_s, false, false},
        {"a buy of any size", Kind::buy, u"500"_s, u"120"_s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setTransactionType(c.type);
        model().setTransactionQuantity(c.quantity);
        model().setTransactionUnitPrice(c.unitPrice);
        EXPECT_EQ(model().saleExceedsHolding(), c.notice);
        EXPECT_EQ(model().hasSalePreview(), c.preview);
    }
}

TEST_F(Investments, TheDetailShowsTheTickerAverageBuyAndTheDayOfTheLastManualPrice)
{
    YFinanceInvestmentHolding priced = holding(u"Acme"_s);
    priced.assetSymbol = u"ACME"_s;
    priced.assetClass = YFinanceInvestmentAssetClass::crypto;
    priced.currentPriceUpdatedAt = QDateTime(QDate(2025, 3, 9), QTime(23, 30), QTimeZone::utc()); // 10 March in Berlin
    const YFinanceInvestmentHolding unpriced = holding(u"Gold"_s);
    const FinanceHoldingEntry a = FinanceLedgerRules::holdingEntry(priced, u"en_GB"_s);
    EXPECT_EQ(a.ticker, u"ACME"_s);
    EXPECT_EQ(a.classSymbol, u"bitcoinsign.circle"_s);
    // The expected text goes through the same formatter, so the check is on which amount is shown
    // and not on how the locale writes it.
    EXPECT_EQ(a.avgBuyText, FinanceDecimalInput::displayDecimal(u"100"_s, u"EUR"_s, u"en_GB"_s));
    // 23:30 UTC on 9 March is 00:30 on 10 March in Berlin, and the day shown is the one in the
    // device zone.
    EXPECT_EQ(a.priceUpdatedDay, u"10 Mar"_s);
    const FinanceHoldingEntry b = FinanceLedgerRules::holdingEntry(unpriced, u"en_GB"_s);
    EXPECT_EQ(b.ticker, QString());
    EXPECT_EQ(b.priceUpdatedDay, QString()) << "never priced by hand";
}

TEST_F(Investments, DaysFollowTheDateStyleAndUnreadableTextStaysAsItCame)
{
    struct Case {
        const char* name;
        QString text;
        DateFormatStyle style;
        QString shown;
    };
    // Spaces around a real day are ignored, but text that is not a day comes back untouched, with
    // its spaces. A day missing from the calendar, such as 30 February, counts as text too.
    const Case cases[] = {
        {"dmy", u"2025-03-09"_s, DateFormatStyle::dmy, u"09/03/2025"_s},
        {"mdy", u"2025-03-09"_s, DateFormatStyle::mdy, u"03/09/2025"_s},
        {"ymd", u" 2025-03-09 "_s, DateFormatStyle::ymd, u"2025-03-09"_s},
        {"long", u"2025-03-09"_s, DateFormatStyle::longDMY, u"9 Mar 2025"_s},
        {"not a day", u" soon "_s, DateFormatStyle::dmy, u" soon "_s},
        {"no such day", u"2025-02-30"_s, DateFormatStyle::dmy, u"2025-02-30"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FinanceLedgerRules::styledDayText(c.text, c.style, u"en_GB"_s), c.shown);
    }
}

// Plays one success and three failures on the same selected holding. The movement draft is emptied
// after the success and kept after each failure.
TEST_F(Investments, ARecordedMovementShowsAtOnceAndFailuresReadFriendly)
{
    YFinanceInvestmentHolding h = holding(u"Acme"_s);
    h.currentPrice = u"120"_s;
    served = {h};
    model().load();
    model().select(viewIdText(h.id));
    EXPECT_EQ(model().transactionUnitPrice(), u"120"_s) << "the holding's current price";

    YFinanceInvestmentTransaction recorded;
    recorded.id = QUuid::createUuid();
    recorded.holdingId = h.id;
    recorded.type = Kind::sell;
    // The answers are used up in this order, one for each call of createTransaction below. The
    // three messages are what the model has to turn into its own sentences.
    EXPECT_CALL(*finance, createFinanceInvestmentTransaction(_))
        .WillOnce(Return(YFinanceInvestmentTransactionResult{recorded, h}))
        .WillOnce(Throw(Error(u"Quantity exceeds the holding"_s)))
        .WillOnce(Throw(Error(u"Currency mismatch"_s)))
        .WillOnce(Throw(Error(u"Network down"_s)));
    // The history reload after the movement fails: the recorded movement stays in front.
    ON_CALL(*finance, listFinanceInvestmentTransactions(_)).WillByDefault(Throw(Error(u"offline"_s)));
    model().setTransactionType(Kind::sell);
    model().setTransactionQuantity(u"1"_s);
    model().createTransaction(h);
    EXPECT_EQ(model().statusMessage(), u"Sale movement recorded."_s);
    // The reload has failed, so this entry can only come from the result of the create call
    // itself.
    EXPECT_EQ(model().transactionsByHoldingId().value(h.id), QList<YFinanceInvestmentTransaction>{recorded});
    EXPECT_EQ(model().transactionErrorMessage(), u"Investment history could not be loaded."_s);
    EXPECT_EQ(model().transactionType(), Kind::sell) << "the next movement is of the same kind";
    EXPECT_TRUE(model().transactionQuantity().isEmpty());
    EXPECT_FALSE(model().isSaving());

    // The first two failures are recognised by their message; one that is not recognised, like
    // "Network down", gets the general sentence instead of the raw text.
    for (const QString& expected : {u"Sale quantity cannot be higher than the current holding quantity."_s,
                                    u"Movement currency must match the holding currency."_s,
                                    u"Investment movement could not be saved."_s}) {
        model().setTransactionQuantity(u"1"_s);
        model().createTransaction(h);
        EXPECT_EQ(model().transactionErrorMessage(), expected);
        // The message of the earlier success has to be gone, or the screen would report success
        // and failure together.
        EXPECT_EQ(model().statusMessage(), std::nullopt);
        EXPECT_EQ(model().transactionQuantity(), u"1"_s) << "the draft stays";
    }
}

// The composer and the detail panel exclude each other: selecting a holding ends the editing, and
// editing a holding drops the selection.
TEST_F(Investments, SelectingDropsTheComposerAndArchivingTheEditedHoldingClearsIt)
{
    const YFinanceInvestmentHolding a = holding(u"A"_s);
    const YFinanceInvestmentHolding b = holding(u"B"_s);
    served = {a, b};
    model().load();
    model().edit(viewIdText(a.id));
    model().select(viewIdText(b.id));
    EXPECT_EQ(model().editingHoldingId(), std::nullopt);
    EXPECT_EQ(model().selectedHoldingIdText(), viewIdText(b.id));

    model().edit(viewIdText(a.id));
    EXPECT_FALSE(model().hasSelection()) << "editing closes the detail panel";
    // The mock does nothing on archive and both holdings are still served, so the composer is
    // cleared by the archive itself and not because a row has vanished.
    model().archive(b);
    EXPECT_EQ(model().editingHoldingId(), a.id) << "another holding's archive leaves the composer";
    model().archive(a);
    EXPECT_EQ(model().editingHoldingId(), std::nullopt);
    EXPECT_EQ(model().statusMessage(), u"Investment archived."_s);
}

// Store calls run inline here, so the body of the mocked archive is the moment at which the first
// change is still under way.
TEST_F(Investments, NoSecondChangeStartsWhileOneIsSent)
{
    const YFinanceInvestmentHolding h = holding(u"A"_s);
    served = {h};
    model().load();
    // Inside the store call of the archive, a second change is asked for.
    EXPECT_CALL(*finance, archiveFinanceInvestmentHolding(h.id)).WillOnce(Invoke([this, h](const QUuid&) {
        EXPECT_TRUE(model().isSaving());
        // The price is one the model would normally send, which leaves the running change as the
        // one reason for refusing it.
        model().setPriceDraft(h.id, u"5"_s);
        model().updatePrice(h);
    }));
    EXPECT_CALL(*finance, updateFinanceInvestmentHoldingPrice(_, _, _)).Times(0);
    model().archive(h);
    // The gate opens again once the archive is done.
    EXPECT_FALSE(model().isSaving());
}

TEST_F(Investments, AFailedLoadStillCountsAsLoadedAndKeepsTheRows)
{
    served = {holding(u"A"_s)};
    model().load();
    // Takes precedence over the default answer for the second load, which is the one that fails.
    EXPECT_CALL(*finance, loadFinanceInvestmentSummary(_)).WillOnce(Throw(Error(u"Investments are personal only."_s)));
    // Created after the first load, so it counts the publications of the failing load alone.
    QSignalSpy published(&model(), &FinanceInvestmentsModel::changed);
    model().load();
    EXPECT_EQ(published.count(), 1) << "one operation, one publication";
    // The flag was already set by the first load, and the failure must not take it back.
    EXPECT_TRUE(model().hasLoaded());
    EXPECT_EQ(model().errorMessage(), u"Investments are personal only."_s);
    // The row from the first load is still there; the error is shown beside the old rows and does
    // not replace them.
    EXPECT_EQ(model().rowModel()->count(), 1);
}

TEST_F(Investments, TheStripShowsTheHoldingsCurrencyUnlessTheyMix)
{
    // The preferred currency differs from that of the holdings, so the two checks below can tell
    // which one was used.
    model().applyPreferredCurrencyIfEmpty(u"USD"_s);
    YFinanceInvestmentHolding a = holding(u"A"_s);
    YFinanceInvestmentHolding b = holding(u"B"_s);
    served = {a, b};
    model().load();
    // Both holdings are in EUR, so EUR is shown and not the preferred USD. The amount is 0.00
    // because summaryOf leaves the totals empty.
    EXPECT_EQ(model().totalCostText(), FinanceDecimalInput::displayDecimal(u"0.00"_s, u"EUR"_s));
    // With EUR and GBP mixed there is no common currency, and the strip falls back to the
    // preferred one.
    served.last().currency = u"GBP"_s;
    model().load();
    EXPECT_EQ(model().totalCostText(), FinanceDecimalInput::displayDecimal(u"0.00"_s, u"USD"_s));
}

// A holding's history whose read left out a movement says how many, as a goal's does; a later read of it whole
// clears it.
TEST_F(Investments, AMovementTheHistoryLeftOutIsToldUntilAReadIsWhole)
{
    const YFinanceInvestmentHolding h = holding(u"Acme"_s);
    served = {h};
    // Captured by reference, so changing it later changes what the next read reports.
    int pastLimit = 1;
    ON_CALL(*finance, listFinanceInvestmentTransactions(h.id)).WillByDefault(Invoke([&](const QUuid&) {
        // The count is noted while the read is running, which is how the model can connect it with
        // this holding's history.
        wire::RecordsLeftOut::note(pastLimit);
        return QList<YFinanceInvestmentTransaction>{};
    }));
    model().load();
    model().select(viewIdText(h.id));
    // The expected text comes from the shared sentence helper, so the wording itself is not pinned
    // here.
    EXPECT_EQ(model().historyLeftOutNotice(), leftOutSentences(1).first().text);
    pastLimit = 0;
    // Reads the history again without a new selection, so the notice has to be cleared by the read
    // itself.
    model().reloadSelectedHistory();
    EXPECT_EQ(model().historyLeftOutNotice(), QString());
}

} // namespace
} // namespace yorvane::test
