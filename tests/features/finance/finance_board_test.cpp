// The finance board against a store mock: loading with its fallbacks, saved items and suggestions, the
// draft, saving with the saved item a record is filed under, deletion, transfer and import.

#include "features/finance/finance_board_model.h"

#include "finance_fixture.h"
#include "support/mock_finance_store.h"
#include "support/printers.h"

#include "core/async.h"
#include "core/error.h"
#include "model/finance/finance_catalog_defaults.h"

#include <QSignalSpy>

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

using Type = YFinanceRecordType;

// Each call makes a new random id, so two items with the same label are still different items.
// Keep the returned value and compare its id, as the selection tests do; building the item again
// would not match.
YFinanceSavedItem savedItem(Type type, const QString& label,
                            YFinanceSavedItemStatus status = YFinanceSavedItemStatus::active)
{
    YFinanceSavedItem item;
    item.id = QUuid::createUuid();
    item.type = type;
    item.label = label;
    item.status = status;
    return item;
}

// The currency is fixed to USD and the record id is random, so tests tell entries apart by amount
// or by day. The day is plain year-month-day text, which the history summary test searches for.
YFinanceSavedItemValueHistoryEntry historyEntry(qint64 amount, const QString& day)
{
    YFinanceSavedItemValueHistoryEntry e;
    e.recordId = QUuid::createUuid();
    e.amountMinor = amount;
    e.currency = u"USD"_s;
    e.occurredOn = day;
    return e;
}

// Reduces a list to its labels in their given order, so that one comparison checks both content
// and sorting without regard to the random ids.
QStringList labels(const QList<YFinanceSavedItem>& items)
{
    QStringList out;
    for (const auto& i : items)
        out.append(i.label);
    return out;
}

QStringList labels(const QList<YFinanceCatalogItem>& items)
{
    QStringList out;
    for (const auto& i : items)
        out.append(i.label);
    return out;
}

class FinanceBoard : public FinanceTest {
protected:
    // Gives each list call an empty answer, so a test states just what it cares about. A later
    // ON_CALL with a matching argument takes precedence over these, and an EXPECT_CALL without an
    // action of its own falls back to them.
    void SetUp() override
    {
        FinanceTest::SetUp();
        ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(QList<YFinanceCatalogItem>{}));
        ON_CALL(*finance, listFinanceSavedItems(_, _, _)).WillByDefault(Return(QList<YFinanceSavedItem>{}));
        ON_CALL(*finance, listFinanceRecords(_)).WillByDefault(Return(YFinanceRecordList{}));
    }

    // The board is built on first use, so a test can still change `context` or set expectations
    // before it exists. After `board_.reset()` the next call builds a fresh one on the same mock,
    // and a reference kept from before the reset dangles.
    FinanceBoardModel& board()
    {
        if (!board_)
            board_ = std::make_unique<FinanceBoardModel>(context, finance);
        return *board_;
    }

    // The answer respects the type asked for, because a load asks once for expenses and once for
    // income. An unfiltered answer would put every item into the list twice. The items are
    // captured by copy, so a caller's temporary list is fine.
    void serveSaved(const QList<YFinanceSavedItem>& items)
    {
        ON_CALL(*finance, listFinanceSavedItems(_, _, _))
            .WillByDefault(Invoke([items](const FinanceContext&, const std::optional<Type>& type, const auto&) {
                QList<YFinanceSavedItem> out;
                for (const auto& i : items)
                    if (!type || i.type == *type)
                        out.append(i);
                return out;
            }));
    }

    // The defaults are meant to need normalising: "12.5" with "eur" is saved as 1250 minor units
    // in "EUR". Type, notes and date are left as they were, so a test that needs them sets them
    // separately.
    void fillDraft(const QString& title, const QString& amount = u"12.5"_s, const QString& currency = u"eur"_s)
    {
        board().setDraftTitle(title);
        board().setDraftAmount(amount);
        board().setDraftCurrency(currency);
    }

    // Tests read the board on the line after `load()` or `saveDraft()` without running an event
    // loop, which works only while this scope makes asynchronous calls run inline.
    InlineAsyncScope inlineCalls;
    FinanceContext context = FinanceContext::personal();
    // A call that no test expects passes quietly with the default from SetUp. The mock is shared,
    // so it outlives a `board_.reset()` and its expectations go on counting across boards.
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    // Declared last and therefore destroyed first, while the store, the context and the inline
    // scope still exist.
    std::unique_ptr<FinanceBoardModel> board_;
};

// ---- Loading ----

TEST_F(FinanceBoard, AFreshBoardSuggestsTheBuiltInCatalog)
{
    // Nothing is loaded here, so the rows must be present from construction. The check for a
    // non-empty list keeps the comparison from passing on two empty catalogs.
    EXPECT_EQ(board().expenseCatalogItems(), FinanceCatalogDefaults::items(YFinanceCatalogKind::expenseCategory));
    EXPECT_EQ(board().incomeCatalogItems(), FinanceCatalogDefaults::items(YFinanceCatalogKind::incomeSource));
    EXPECT_FALSE(board().incomeCatalogItems().isEmpty());
}

TEST_F(FinanceBoard, AFailedRecordListKeepsTheRecordsAndStillLoadsTheRest)
{
    const YFinanceRecord kept = expense(500, u"USD"_s);
    // The two answers are used in order: the first load receives the record with its total, the
    // second throws. The kept record can therefore come only from the first load.
    EXPECT_CALL(*finance, listFinanceRecords(_))
        .WillOnce(Return(YFinanceRecordList{{kept}, {total(u"USD"_s, 0, 500, -500)}}))
        .WillOnce(Throw(Error(u"The store is offline."_s)));
    board().load();
    // Served between the two loads, so "Rent" can only have arrived with the second one. That
    // proves the load went on after the records call had failed.
    serveSaved({savedItem(Type::expense, u"Rent"_s)});
    // Created after the first load, so it counts the publications of the second alone.
    QSignalSpy published(&board(), &FinanceBoardModel::changed);
    board().load();

    EXPECT_EQ(published.count(), 1) << "one operation, one publication";
    EXPECT_EQ(board().records(), QList<YFinanceRecord>{kept});
    EXPECT_EQ(board().errorMessage(), u"The store is offline."_s);
    EXPECT_EQ(labels(board().savedItems()), QStringList{u"Rent"_s});
    EXPECT_TRUE(board().hasLoaded());
    EXPECT_FALSE(board().isLoading());
}

TEST_F(FinanceBoard, CatalogAnswersFallBackToTheBuiltInRows)
{
    const YFinanceCatalogItem hosting = catalogItem(u"hosting"_s, u"Hosting"_s);
    {
        // The income call is forbidden here because the expense call comes first and its failure
        // settles both kinds. The expectations are checked and cleared at the end of the block, so
        // the next block can allow that call.
        SCOPED_TRACE("the expense call fails: both built in, no income call");
        EXPECT_CALL(*finance, listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory))
            .WillOnce(Throw(Error(u"down"_s)));
        EXPECT_CALL(*finance, listFinanceCatalogItems(YFinanceCatalogKind::incomeSource)).Times(0);
        board().load();
        EXPECT_EQ(board().expenseCatalogItems(), FinanceCatalogDefaults::items(YFinanceCatalogKind::expenseCategory));
        EXPECT_EQ(board().incomeCatalogItems(), FinanceCatalogDefaults::items(YFinanceCatalogKind::incomeSource));
        EXPECT_EQ(board().errorMessage(), std::nullopt) << "no message for the catalog";
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
    }
    {
        SCOPED_TRACE("an empty income answer: the store's expenses, the built-in income");
        EXPECT_CALL(*finance, listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory))
            .WillOnce(Return(QList<YFinanceCatalogItem>{hosting}));
        EXPECT_CALL(*finance, listFinanceCatalogItems(YFinanceCatalogKind::incomeSource))
            .WillOnce(Return(QList<YFinanceCatalogItem>{}));
        // The same board asks the store again, so the built-in rows shown after a failure were not
        // remembered as the store's answer.
        board().load();
        EXPECT_EQ(board().expenseCatalogItems(), QList<YFinanceCatalogItem>{hosting});
        EXPECT_EQ(board().incomeCatalogItems(), FinanceCatalogDefaults::items(YFinanceCatalogKind::incomeSource));
    }
}

TEST_F(FinanceBoard, SavedItemsSortByTypeThenLabelAndASelectionGoneIsCleared)
{
    // With labels alone deciding, the income item "a" would stand beside "A", before "b". Its
    // place at the end shows that the type is compared first and the label only within a type.
    const YFinanceSavedItem b = savedItem(Type::expense, u"b"_s), a = savedItem(Type::expense, u"A"_s),
                            lowerA = savedItem(Type::income, u"a"_s);
    serveSaved({b, a, lowerA});
    board().load();
    EXPECT_EQ(labels(board().savedItems()), (QStringList{u"A"_s, u"b"_s, u"a"_s}));

    // One call is allowed, and a further one would fail the test. The reload in the next block,
    // which keeps this selection, must therefore not read the history again.
    EXPECT_CALL(*finance, listFinanceSavedItemValueHistory(b.id, _, _))
        .WillOnce(Return(QList<YFinanceSavedItemValueHistoryEntry>{historyEntry(100, u"2025-03-01"_s)}));
    board().applySavedItem(b, false);
    ASSERT_EQ(board().savedItemValueHistory().size(), 1);

    {
        SCOPED_TRACE("a failing list keeps the selection");
        // It throws repeatedly because a load asks for each type. A failed list says nothing about
        // whether the item still exists, so the rows go empty while the selected id stays; only a
        // successful list may clear it.
        EXPECT_CALL(*finance, listFinanceSavedItems(_, _, _)).WillRepeatedly(Throw(Error(u"down"_s)));
        board().load();
        EXPECT_TRUE(board().savedItems().isEmpty());
        EXPECT_EQ(board().selectedSavedItemId(), b.id);
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
    }
    {
        SCOPED_TRACE("a list without the item clears it and its history");
        // Clearing the expectations left the ON_CALL default in place, and this newer default
        // replaces it. The answer now holds "A" but not "b", which is the selected item.
        serveSaved({a});
        board().load();
        EXPECT_EQ(board().selectedSavedItemId(), std::nullopt);
        EXPECT_TRUE(board().savedItemValueHistory().isEmpty());
    }
}

TEST_F(FinanceBoard, ALateValueHistoryOfAnotherItemIsDropped)
{
    const YFinanceSavedItem first = savedItem(Type::expense, u"Rent"_s), second = savedItem(Type::expense, u"Power"_s);
    serveSaved({first, second});
    board().load();
    // The first item's history answers only after the second was chosen.
    EXPECT_CALL(*finance, listFinanceSavedItemValueHistory(first.id, _, _))
        .WillOnce(Invoke([&](const QUuid&, const auto&, const auto&) {
            // The inner call runs to its end before this lambda returns. The order is: first
            // chosen, second chosen, the second's entry (amount 2) delivered, then the first's
            // entry (amount 1). Storing whichever answer came last would leave amount 1.
            board().applySavedItem(second, false);
            return QList<YFinanceSavedItemValueHistoryEntry>{historyEntry(1, u"2025-01-01"_s)};
        }));
    // Must be set before the first item is applied, since the request for the second item's
    // history happens inside that call.
    EXPECT_CALL(*finance, listFinanceSavedItemValueHistory(second.id, _, _))
        .WillOnce(Return(QList<YFinanceSavedItemValueHistoryEntry>{historyEntry(2, u"2025-02-01"_s)}));
    board().applySavedItem(first, false);
    EXPECT_EQ(board().selectedSavedItemId(), second.id);
    ASSERT_EQ(board().savedItemValueHistory().size(), 1);
    EXPECT_EQ(board().savedItemValueHistory().first().amountMinor, 2);
}

// ---- Suggestions and saved items ----

TEST_F(FinanceBoard, SuggestionsPutActiveSavedItemsFirstAndDropTheCatalogRowTheyName)
{
    // More specific and newer than the default from SetUp, so it answers for expenses while the
    // income catalog stays empty and falls back to the built-in rows.
    ON_CALL(*finance, listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory))
        .WillByDefault(Return(QList<YFinanceCatalogItem>{catalogItem(u"groceries"_s, u"groceries"_s),
                                                         catalogItem(u"fuel"_s, u"Fuel"_s)}));
    {
        SCOPED_TRACE("an active saved item with a trailing space");
        // "Groceries " and the catalog's "groceries" count as the same name, because the
        // comparison ignores case and outer spaces. The label itself is shown as stored, with its
        // trailing space.
        const YFinanceSavedItem groceries = savedItem(Type::expense, u"Groceries "_s);
        // The income item "Fuel" must leave the expense row "Fuel" in place, since a saved item
        // displaces catalog rows of its own type only.
        serveSaved({groceries, savedItem(Type::income, u"Fuel"_s)});
        board().load();
        const QList<YFinanceCatalogItem> shown = board().recordSuggestionItems(Type::expense);
        EXPECT_EQ(labels(shown), (QStringList{u"Groceries "_s, u"Fuel"_s}));
        // The key carries the item's id behind a prefix, lower case and without braces.
        // `applySuggestion` is handed this key and finds the saved item by it, so both sides have
        // to agree on the form.
        EXPECT_EQ(shown.first().key, u"saved-item:"_s + groceries.id.toString(QUuid::WithoutBraces).toLower());
    }
    {
        SCOPED_TRACE("an archived one suppresses nothing");
        serveSaved({savedItem(Type::expense, u"Groceries"_s, YFinanceSavedItemStatus::archived)});
        board().load();
        EXPECT_EQ(labels(board().recordSuggestionItems(Type::expense)), (QStringList{u"groceries"_s, u"Fuel"_s}));
    }
}

TEST_F(FinanceBoard, ChoosingASavedItemSuggestionAppliesTheItem)
{
    YFinanceSavedItem rent = savedItem(Type::income, u"Consulting"_s);
    // 150000 minor units in a currency with two decimal places become the draft text "1500.00",
    // and the lower-case code below is raised to "EUR".
    rent.defaultAmountMinor = 150000;
    rent.defaultCurrency = u"eur"_s;
    rent.notesTemplate = u"Invoice"_s;
    serveSaved({rent});
    board().load();
    // Typed before the suggestion is chosen, so the item's notes template "Invoice" finds the
    // field taken.
    board().setDraftNotes(u"typed already"_s);
    const YFinanceCatalogItem suggestion = board().recordSuggestionItems(Type::income).first();
    board().applySuggestion(u"income"_s, suggestion.key, suggestion.label);

    EXPECT_EQ(board().selectedSavedItemId(), rent.id);
    EXPECT_EQ(board().draftType(), Type::income);
    EXPECT_EQ(board().draftTitle(), u"Consulting"_s);
    EXPECT_EQ(board().draftCurrency(), u"EUR"_s);
    EXPECT_EQ(board().draftAmount(), u"1500.00"_s);
    EXPECT_EQ(board().draftNotes(), u"typed already"_s) << "typed notes stay";
}

TEST_F(FinanceBoard, ASavedItemsDefaultCurrencyIsTakenOnlyWithThreeLetters)
{
    YFinanceSavedItem item = savedItem(Type::expense, u"Hosting"_s);
    // Four letters, so the code is ignored whole and "CHF" stays. This differs from a typed
    // "EURO", which is cut and accepted in the draft validity test.
    item.defaultCurrency = u"EURO"_s;
    board().setDraftCurrency(u"CHF"_s);
    board().applySavedItem(item, false);
    EXPECT_EQ(board().draftCurrency(), u"CHF"_s);
}

TEST_F(FinanceBoard, TheHistorySummaryNamesTheFirstThreeEntries)
{
    const YFinanceSavedItem item = savedItem(Type::expense, u"Rent"_s);
    EXPECT_EQ(board().savedItemHistorySummary(), std::nullopt);
    // The two answers tell three states apart: no summary at all before an item is chosen, a fixed
    // sentence when its history is empty, and the entries once there are some. Applying the same
    // item again reads its history again, which brings the second answer.
    EXPECT_CALL(*finance, listFinanceSavedItemValueHistory(item.id, _, _))
        .WillOnce(Return(QList<YFinanceSavedItemValueHistoryEntry>{}))
        .WillOnce(Return(QList<YFinanceSavedItemValueHistoryEntry>{
            historyEntry(100, u"2025-03-01"_s), historyEntry(200, u"2025-02-01"_s), historyEntry(300, u"2025-01-01"_s),
            historyEntry(400, u"2024-12-01"_s), historyEntry(500, u"2024-11-01"_s)}));
    board().applySavedItem(item, false);
    EXPECT_EQ(board().savedItemHistorySummary(), FinanceBoardModel::noHistoryText());
    board().applySavedItem(item, false);
    const QString summary = board().savedItemHistorySummary().value_or(QString());
    EXPECT_TRUE(summary.startsWith(u"Value history: "_s)) << summary.toStdString();
    // 2025-01-01 is the third of the five entries and 2024-12-01 the fourth, so this pair of
    // checks pins the cut at exactly three.
    EXPECT_TRUE(summary.contains(u" \u00B7 2025-01-01"_s));
    EXPECT_FALSE(summary.contains(u"2024-12-01"_s));
}

TEST_F(FinanceBoard, ThePreferredCurrencyReplacesOnlyADefaultDraftCurrency)
{
    struct Case {
        const char* name;
        QString draft;
        QString given;
        QString draftAfter;
        QString preferredAfter;
    };
    const Case cases[] = {
        {"USD is replaced", u"USD"_s, u"gbp"_s, u"GBP"_s, u"GBP"_s},
        {"blank is replaced", u" "_s, u"gbp"_s, u"GBP"_s, u"GBP"_s},
        {"a typed currency stays", u"CHF"_s, u"gbp"_s, u"CHF"_s, u"GBP"_s},
        {"an empty code changes nothing", u"USD"_s, QString(), u"USD"_s, u"USD"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs a fresh board. Otherwise the preferred currency "GBP" of one row would
        // carry over, and the last row could not show that an empty code leaves "USD" in place.
        board_.reset();
        board().setDraftCurrency(c.draft);
        board().applyPreferredCurrencyIfEmpty(c.given);
        EXPECT_EQ(board().draftCurrency(), c.draftAfter);
        EXPECT_EQ(board().preferredCurrency(), c.preferredAfter);
    }
}

TEST_F(FinanceBoard, TheDraftIsValidWithATitleAThreeLetterCodeAndAPositiveAmount)
{
    struct Case {
        const char* name;
        QString title;
        QString amount;
        QString currency;
        bool valid;
    };
    // Each refused row breaks one condition and keeps the other two good, so a wrong result points
    // at the condition that failed. "12,5" is refused rather than read as 125 or 12.5.
    const Case cases[] = {
        {"a decimal point, lower-case code", u"Rent"_s, u"12.5"_s, u"eur"_s, true},
        {"a comma is grouping in 1,234.56", u"Rent"_s, u"12,5"_s, u"eur"_s, false},
        {"a longer code is cut", u"Rent"_s, u"1"_s, u"EURO"_s, true},
        {"spaces only", u"   "_s, u"1"_s, u"EUR"_s, false},
        {"no amount", u"Rent"_s, QString(), u"EUR"_s, false},
        {"zero", u"Rent"_s, u"0"_s, u"EUR"_s, false},
        {"negative", u"Rent"_s, u"-4"_s, u"EUR"_s, false},
        {"two letters", u"Rent"_s, u"4"_s, u"EU"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites title, amount and currency together, so the rows can share one board without
        // one affecting the next.
        fillDraft(c.title, c.amount, c.currency);
        EXPECT_EQ(board().canSaveDraft(), c.valid);
    }
}

// ---- Saving ----

TEST_F(FinanceBoard, ASaveReadsOnlyTheRecordsAgainAndTheCatalogsAreReadOncePerStore)
{
    const YFinanceRecord stored = expense(1250, u"EUR"_s);
    YFinanceRecordList afterSave;
    afterSave.records = {stored};
    // The first load sees no records and each later read sees the stored one, so the record can
    // appear only if the save itself reads the list again.
    EXPECT_CALL(*finance, listFinanceRecords(_))
        .WillOnce(Return(YFinanceRecordList{}))
        .WillRepeatedly(Return(afterSave));
    // One call per kind, on the first load only; the saved items of both kinds on each of the two loads.
    EXPECT_CALL(*finance, listFinanceCatalogItems(_)).Times(2);
    // Two types on each of two loads make four calls, which leaves none for the save. The saved
    // item made while saving must therefore enter the board's list from the create call's answer.
    EXPECT_CALL(*finance, listFinanceSavedItems(_, _, _)).Times(4);
    EXPECT_CALL(*finance, createFinanceSavedItem(_)).WillOnce(Return(savedItem(Type::expense, u"Hosting"_s)));
    EXPECT_CALL(*finance, createFinanceRecord(_)).WillOnce(Return(stored));

    board().load();
    fillDraft(u"Hosting"_s);
    board().saveDraft();
    EXPECT_EQ(board().records(), QList<YFinanceRecord>{stored}) << "the save's reload shows the new record";
    EXPECT_FALSE(board().isSaving());
    // The list call still answers empty, so "Hosting" can have come only from
    // `createFinanceSavedItem`.
    EXPECT_EQ(labels(board().savedItems()), QStringList{u"Hosting"_s}) << "the made saved item is kept as made";

    board().load();
    // The store answered both kinds with an empty list on the first load. That counts as read, and
    // the built-in rows remain after the second load without another call.
    EXPECT_FALSE(board().expenseCatalogItems().isEmpty());
}

TEST_F(FinanceBoard, ANewRecordIsCreatedFromTheDraftAndFiledUnderANewSavedItem)
{
    // The row is labelled "Hosting" and the draft title is "  hosting ", so it is found only if
    // case and outer spaces are ignored.
    ON_CALL(*finance, listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory))
        .WillByDefault(Return(QList<YFinanceCatalogItem>{
            catalogItem(u"hosting"_s, u"Hosting"_s, YFinanceCatalogKind::expenseCategory, u"server"_s, u"#112233"_s)}));
    board().load();
    CreateFinanceSavedItemBody savedBody;
    YFinanceSavedItem made = savedItem(Type::expense, u"Hosting"_s);
    // The body is copied while the call runs, for the checks further down. `Return` has to stand
    // last in `DoAll`, because the last action supplies the result.
    EXPECT_CALL(*finance, createFinanceSavedItem(_)).WillOnce(DoAll(SaveArg<0>(&savedBody), Return(made)));
    CreateFinanceRecordBody body;
    EXPECT_CALL(*finance, createFinanceRecord(_)).WillOnce(DoAll(SaveArg<0>(&body), Return(expense(1250, u"EUR"_s))));

    fillDraft(u"  hosting "_s);
    board().setDraftNotes(u"   "_s);
    // Half an hour before midnight, so converting the time to a zone one hour further east would
    // give 2025-03-03 and fail the check below.
    board().setDraftDate(QDateTime(QDate(2025, 3, 2), QTime(23, 30), kBerlin));
    board().saveDraft();

    // The title is trimmed but keeps the typed lower case. The catalog row lends its icon and
    // colour, not its spelling.
    EXPECT_EQ(savedBody.label, u"hosting"_s);
    EXPECT_EQ(savedBody.iconKey, u"server"_s) << "the matching catalog row gives its icon and colour";
    EXPECT_EQ(savedBody.color, u"#112233"_s);
    EXPECT_EQ(savedBody.defaultAmountMinor, 1250);
    EXPECT_EQ(savedBody.defaultCurrency, u"EUR"_s);
    // The saved item has to be created before the record, because the record's body carries the id
    // from that answer.
    EXPECT_EQ(body.savedItemId, made.id);
    EXPECT_EQ(body.title, u"hosting"_s);
    EXPECT_EQ(body.amountMinor, 1250);
    EXPECT_EQ(body.currency, u"EUR"_s);
    EXPECT_EQ(body.occurredOn, u"2025-03-02"_s) << "the day in the device zone";
    EXPECT_EQ(body.notes, std::nullopt);
    EXPECT_EQ(body.context, context);
    EXPECT_FALSE(board().isSaving());
    EXPECT_TRUE(board().draftTitle().isEmpty()) << "the draft is reset";
}

TEST_F(FinanceBoard, TheSavedItemOfARecordIsResolvedInOrder)
{
    const YFinanceSavedItem selected = savedItem(Type::expense, u"Rent"_s);
    // "Café" must be found by "CAFE", so the comparison drops accents as well as case. Its income
    // twin is spelled "Cafe" and shows that a title is matched within the draft's type only.
    const YFinanceSavedItem named = savedItem(Type::expense, u"Café"_s);
    const YFinanceSavedItem incomeNamed = savedItem(Type::income, u"Cafe"_s);
    struct Case {
        const char* name;
        std::optional<YFinanceSavedItem> chosen;
        Type type;
        QString title;
        bool refuseNew;
        std::optional<QUuid> filedUnder; // nullopt with refuseNew: no link
        bool creates;
    };
    // Fixed before the table is built, so that a row can name the id the store will give the new
    // item inside the loop.
    const QUuid made = QUuid::createUuid();
    const Case cases[] = {
        {"the chosen item wins over an edited title", selected, Type::expense, u"Other title"_s, false, selected.id, false},
        {"a changed type lets the title decide", selected, Type::income, u"cafe "_s, false, incomeNamed.id, false},
        {"the title folds to an active item", std::nullopt, Type::expense, u"CAFE"_s, false, named.id, false},
        {"nothing matches: a new item", std::nullopt, Type::expense, u"Taxi"_s, false, made, true},
        {"the store refuses: no link, no message", std::nullopt, Type::expense, u"Taxi"_s, true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board_.reset();
        serveSaved({selected, named, incomeNamed});
        board().load();
        if (c.chosen)
            board().applySavedItem(*c.chosen, false);
        // The type and the title are changed after the item is applied, because applying sets
        // both. Row one then edits the title alone and keeps the link; row two also changes the
        // type, which gives the link up.
        board().setDraftType(c.type);
        fillDraft(c.title);
        YFinanceSavedItem newItem = savedItem(Type::expense, u"Taxi"_s);
        newItem.id = made;
        // Tested before `creates`, since the refusing row has both flags set: the board does try
        // to create the item, and the store throws.
        if (c.refuseNew)
            EXPECT_CALL(*finance, createFinanceSavedItem(_)).WillOnce(Throw(Error(u"Saved items are cloud only."_s)));
        else if (c.creates)
            EXPECT_CALL(*finance, createFinanceSavedItem(_)).WillOnce(Return(newItem));
        else
            EXPECT_CALL(*finance, createFinanceSavedItem(_)).Times(0);
        CreateFinanceRecordBody body;
        EXPECT_CALL(*finance, createFinanceRecord(_)).WillOnce(DoAll(SaveArg<0>(&body), Return(expense(1, u"EUR"_s))));
        board().saveDraft();
        EXPECT_EQ(body.savedItemId, c.filedUnder);
        EXPECT_EQ(board().errorMessage(), std::nullopt);
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
    }
}

TEST_F(FinanceBoard, AnUpdateClearsNotesWithNullAndLeavesAnUnresolvedSavedItemOut)
{
    // 4200 minor units in USD must come back as the draft text "42.00", and the stored day is
    // taken over unchanged.
    YFinanceRecord edited = expense(4200, u"USD"_s, u"2025-02-20"_s);
    edited.title = u"Taxi"_s;
    edited.notes = u"airport"_s;
    ON_CALL(*finance, listFinanceRecords(_)).WillByDefault(Return(YFinanceRecordList{{edited}, {}}));
    board().load();
    board().edit(edited);
    EXPECT_EQ(board().draftAmount(), u"42.00"_s);
    EXPECT_EQ(board().draftOccurredOn(), u"2025-02-20"_s);
    board().setDraftNotes(QString());
    // No saved item is served, so the title "Taxi" matches nothing. The board tries to create one,
    // is refused, and has no id to send.
    EXPECT_CALL(*finance, createFinanceSavedItem(_)).WillOnce(Throw(Error(u"refused"_s)));
    UpdateFinanceRecordBody body;
    QUuid id;
    EXPECT_CALL(*finance, updateFinanceRecord(_, _))
        .WillOnce(DoAll(SaveArg<0>(&id), SaveArg<1>(&body), Return(edited)));
    board().saveDraft();

    EXPECT_EQ(id, edited.id);
    // The checks are made on the JSON because only there do a null value and an absent key differ:
    // null clears the notes, absence leaves the link as it is.
    const QJsonObject json = body.toJson();
    EXPECT_TRUE(json.value(u"notes"_s).isNull()) << "cleared notes are sent as null";
    EXPECT_FALSE(json.contains(u"savedItemId"_s)) << "the record keeps its link";
    EXPECT_EQ(json.value(u"occurredOn"_s).toString(), u"2025-02-20"_s);
    EXPECT_EQ(board().editingRecordId(), std::nullopt);
}

TEST_F(FinanceBoard, AFailedSaveKeepsTheDraftAndTellsTheError)
{
    // The saved item is made successfully here, so the error under test comes from the record call
    // that follows it.
    EXPECT_CALL(*finance, createFinanceSavedItem(_)).WillOnce(Return(savedItem(Type::expense, u"Taxi"_s)));
    EXPECT_CALL(*finance, createFinanceRecord(_)).WillOnce(Throw(Error(u"The record could not be saved."_s)));
    fillDraft(u"Taxi"_s);
    board().saveDraft();
    EXPECT_EQ(board().errorMessage(), u"The record could not be saved."_s);
    EXPECT_EQ(board().draftTitle(), u"Taxi"_s);
    EXPECT_FALSE(board().isSaving());
}

// ---- Changes ----

TEST_F(FinanceBoard, DeletingTheEditedRecordResetsTheDraftAndAnotherKeepsIt)
{
    const YFinanceRecord first = expense(100, u"USD"_s), second = expense(200, u"USD"_s);
    // Both records are served even after a deletion, so the draft's reset must follow from the
    // deletion and not from the record missing in a reload.
    ON_CALL(*finance, listFinanceRecords(_)).WillByDefault(Return(YFinanceRecordList{{first, second}, {}}));
    board().load();
    board().edit(first);
    EXPECT_CALL(*finance, deleteFinanceRecord(second.id));
    board().deleteRecord(second);
    EXPECT_EQ(board().editingRecordId(), first.id);
    EXPECT_CALL(*finance, deleteFinanceRecord(first.id));
    board().deleteRecord(first);
    EXPECT_EQ(board().editingRecordId(), std::nullopt);

    // Newer than the two expectations above and matching any id, so it takes this call even though
    // the second record was already deleted once.
    EXPECT_CALL(*finance, deleteFinanceRecord(_)).WillOnce(Throw(Error(u"Not allowed."_s)));
    board().deleteRecord(second);
    EXPECT_EQ(board().errorMessage(), u"Not allowed."_s);
}

TEST_F(FinanceBoard, OnlyAProjectsIncomeMovesToPersonalFinance)
{
    const YFinanceRecord paid = income(90000, u"EUR"_s);
    // Covers both attempts below, income in personal finance and an expense in a project, because
    // the two boards share this mock.
    EXPECT_CALL(*finance, transferProjectIncomeToPersonal(_)).Times(0);
    board().transferToPersonal(paid);
    // The board was built for personal finance, so a new context needs a new board.
    board_.reset();
    context = FinanceContext::project(QUuid::createUuid());
    board().transferToPersonal(expense(100, u"EUR"_s));
    ::testing::Mock::VerifyAndClearExpectations(finance.get());

    YFinanceIncomeTransferResult result;
    result.transfer.amountMinor = 90000;
    result.transfer.currency = u"EUR"_s;
    CreateFinanceIncomeTransferBody body;
    EXPECT_CALL(*finance, transferProjectIncomeToPersonal(_)).WillOnce(DoAll(SaveArg<0>(&body), Return(result)));
    board().transferToPersonal(paid);
    EXPECT_EQ(body.sourceProjectId, context.projectId());
    EXPECT_EQ(body.sourceFinanceRecordId, paid.id);
    EXPECT_EQ(body.transferredOn, std::nullopt);
    const QString status = board().statusMessage().value_or(QString());
    // Only the two ends of the sentence are compared, which leaves the formatting of the amount
    // between them open.
    EXPECT_TRUE(status.startsWith(u"Transferred "_s) && status.endsWith(u" to Personal Finance."_s)) << status.toStdString();
    EXPECT_FALSE(board().isSaving());
}

TEST_F(FinanceBoard, AnAmountThatCannotBeSavedSaysWhy)
{
    struct Case {
        const char* typed;
        const char* currency;
        const char* problem;
    };
    // An empty problem means that nothing is told, which also holds for an amount not typed yet. A
    // decimal comma is not guessed at: the message shows the number rewritten, "1.234,56" as
    // "1,234.56". The row of twenty nines lies beyond a signed 64-bit integer, which ends near
    // 9.2e18.
    const Case cases[] = {
        {"", "USD", ""},
        {"12.50", "USD", ""},
        {"1,234.56", "USD", ""},
        {"12,5", "EUR", "Use . for decimals, for example 12.5"},
        {"1.234,56", "USD", "Use . for decimals, for example 1,234.56"},
        {"12.345", "USD", "USD has 2 decimal places"},
        {"99999999999999999999", "USD", "The amount is too large."},
        {"-4", "USD", "Enter the amount without a sign."},
        {"0", "USD", "Enter an amount above zero."},
        {"abc", "USD", "Enter a number, for example 12.50."},
    };
    board().setDraftTitle(u"Lunch"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        board().setDraftCurrency(QString::fromUtf8(c.currency));
        board().setDraftAmount(QString::fromUtf8(c.typed));
        EXPECT_EQ(board().draftAmountProblem(), QString::fromUtf8(c.problem));
        // Checked in one direction only: a told problem blocks saving, but an empty amount blocks
        // it too without a message.
        if (*c.problem) {
            EXPECT_FALSE(board().canSaveDraft());
        }
    }
    // The message follows the board's language property. The amount is set again afterwards, so
    // the text is made for a current draft.
    board().setProperty("languageCode", u"de"_s);
    board().setDraftAmount(u"0"_s);
    EXPECT_EQ(board().draftAmountProblem(), u"Gib einen Betrag über null ein."_s);
}

TEST_F(FinanceBoard, AnImportKeepsItsOutcomeForTheReportAndNeverAsAnErrorToRetry)
{
    YImportApplyResult result;
    result.summary.totalRows = 3;
    result.summary.importedRows = 2;
    result.summary.errorRows = 1;
    EXPECT_CALL(*finance, importFinanceRecordsCSV(context, u"csv"_s)).WillOnce(Return(result));
    // One read of the records in the whole test, although two imports run, one of them failing.
    EXPECT_CALL(*finance, listFinanceRecords(_)).Times(1);
    board().importRecordsCSV(u"csv"_s);
    ASSERT_TRUE(board().importOutcome());
    EXPECT_EQ(board().importOutcome()->result, result);
    EXPECT_EQ(board().errorMessage(), std::nullopt) << "its Retry would read the records, not import";
    EXPECT_EQ(board().statusMessage(), std::nullopt);

    // Takes over from the first expectation, which has had its one call. A thrown error ends up in
    // the outcome's `failure`, where the successful import filled `result`.
    EXPECT_CALL(*finance, importFinanceRecordsCSV(_, _)).WillOnce(Throw(Error(u"Not a finance CSV."_s)));
    board().importRecordsCSV(u"csv"_s);
    ASSERT_TRUE(board().importOutcome());
    EXPECT_EQ(board().importOutcome()->failure, u"Not a finance CSV."_s);
    EXPECT_EQ(board().errorMessage(), std::nullopt);
    board().dismissImportOutcome();
    EXPECT_FALSE(board().importOutcome());
}

} // namespace
} // namespace yorvane::test
