// The Finance screen's shell: what each section loads and when, the period filters after a load, the export
// name and file, the CSV import's file reading, and the lists on the store of this computer and on the
// loopback backend.

#include "features/finance/finance_board_screen.h"
#include "features/finance/finance_overview_figures.h"
#include "features/finance/finance_overview_panel_model.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"

#include "finance_store_fixtures.h"
#include "support/message_capture.h"
#include "support/mock_finance_store.h"
#include "support/mock_subscription_store.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "core/error.h"
#include "core/ids.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/csv/finance_record_csv_import_parser.h"
#include "store/csv/subscription_csv_import_parser.h"
#include "model/finance/money_format.h"
#include "store/local/local_project_data_store.h"
#include "store/local_project_store_error.h"
#include "ui/schedule_date_popover_model.h"


#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <functional>

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::Throw;

namespace yorvane::test {
namespace {

using Type = YFinanceRecordType;
using Section = FinanceSection;

// The fixture puts the screen on mocked stores. Nothing builds the screen in SetUp: a test first
// adjusts the context, the stores or their canned answers, and the first call of screen() picks
// these up. A test that changes the context or swaps a store later has to reset screen_ first, or
// it goes on using the old screen.
class FinanceScreen : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // ON_CALL gives an answer without demanding that the call happens, and NiceMock keeps
        // calls without an expectation quiet. So these four empty lists are plain defaults: a test
        // overrides one with its own ON_CALL, because the newest matching one wins, and states
        // call counts separately with EXPECT_CALL.
        ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(QList<YFinanceCatalogItem>{}));
        ON_CALL(*finance, listFinanceSavedItems(_, _, _)).WillByDefault(Return(QList<YFinanceSavedItem>{}));
        ON_CALL(*finance, listFinanceRecords(_)).WillByDefault(Return(YFinanceRecordList{}));
        ON_CALL(*subs, listSubscriptions(_)).WillByDefault(Return(YSubscriptionList{}));
    }

    // Builds the screen on first use from the members as they stand at that moment, then hands out
    // the same one. After screen_.reset() the next call builds a new screen, which has loaded
    // nothing yet, from the current context and stores.
    FinanceBoardScreen& screen()
    {
        if (!screen_)
            screen_ = std::make_unique<FinanceBoardScreen>(context, finance, subs);
        return *screen_;
    }

    // Members are destroyed in reverse order, so this scope, declared first, outlives the screen
    // and both stores. The tests rely on it throughout: they check results on the line after a
    // call, with no event loop run in between.
    InlineAsyncScope inlineCalls;
    FinanceContext context = FinanceContext::personal();
    std::shared_ptr<NiceMock<MockFinanceStore>> finance = std::make_shared<NiceMock<MockFinanceStore>>();
    std::shared_ptr<NiceMock<MockSubscriptionStore>> subs = std::make_shared<NiceMock<MockSubscriptionStore>>();
    // Declared last, so it is destroyed first, while the stores and the inline scope it worked
    // with still exist.
    std::unique_ptr<FinanceBoardScreen> screen_;
};

// A case visits the first section, another one and the first again, with start() after the first
// visit. The expected counts cover that whole walk, so a second load caused by start() or by
// coming back makes the case fail.
TEST_F(FinanceScreen, EachSectionLoadsWhatItShowsTheFirstTimeOnly)
{
    // One subscription: an empty list is listed again on every visit, which this table is not about.
    ON_CALL(*subs, listSubscriptions(_)).WillByDefault(Return(YSubscriptionList{{subscription(100, u"USD"_s)}, {}}));
    struct Case {
        const char* name;
        Section first;
        Section then;
        // How often the store may be asked for its records over the whole case, not per visit.
        // Zero for payment history followed by investments says that neither of them needs the
        // records.
        int recordLoads;
        int subscriptionLoads;
    };
    const Case cases[] = {
        // The overview reads the payments too, so its figures do not move later.
        {"overview", Section::overview, Section::overview, 1, 1},
        {"income, then expenses", Section::income, Section::expenses, 1, 1},
        {"subscriptions, then income", Section::subscriptions, Section::income, 1, 1},
        {"payment history, then investments", Section::paymentHistory, Section::investments, 0, 0},
        {"expenses, then subscriptions", Section::expenses, Section::subscriptions, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What is loaded already is remembered by the screen, so a fresh one per case is what
        // makes "the first time" mean something. The mocks are shared by the cases, which is why
        // their expectations are verified and cleared at the end of the loop body; that clearing
        // leaves the ON_CALL answers in place.
        screen_.reset();
        // The overview is expected exactly once in each case, also where the walk never shows it,
        // as in income followed by expenses. None of these three expectations carries an action,
        // so the lists still answer with their ON_CALL values.
        EXPECT_CALL(*finance, loadFinanceOverview(context, YFinanceOverviewMonths::six)).Times(1);
        EXPECT_CALL(*finance, listFinanceRecords(_)).Times(c.recordLoads);
        EXPECT_CALL(*subs, listSubscriptions(_)).Times(c.subscriptionLoads);
        // The section is chosen before start(), so the first visit happens on a screen that has
        // not been started. Neither order of the two may cost a second read.
        screen().showSection(c.first);
        screen().start();
        screen().showSection(c.then);
        screen().showSection(c.first);
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
        ::testing::Mock::VerifyAndClearExpectations(subs.get());
    }
}

// The reload is counted per change: the load at the start is expected and cleared first, then each
// change gets its own expectation of exactly one more. Without that clearing the first load would
// be mixed into the count of the first change.
TEST_F(FinanceScreen, EachChangeMadeHereReadsTheOverviewAgainOnceItLanded)
{
    // The same subscription is both listed by the store and passed to setStatus below, so the
    // pause acts on one that the screen knows.
    const YSubscription cloud = subscription(900, u"USD"_s);
    ON_CALL(*subs, listSubscriptions(_)).WillByDefault(Return(YSubscriptionList{{cloud}, {}}));
    YImportApplyResult imported;
    imported.summary.importedRows = 1;
    ON_CALL(*finance, importFinanceRecordsCSV(_, _)).WillByDefault(Return(imported));
    ON_CALL(*finance, createFinanceRecord(_)).WillByDefault(Return(expense(500, u"USD"_s)));
    EXPECT_CALL(*finance, loadFinanceOverview(_, _)).Times(1);
    screen().start();
    ::testing::Mock::VerifyAndClearExpectations(finance.get());

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The lambdas hold references and run later, one after the other, on a single screen. The
    // cases therefore build on each other: the import runs on a board that has already saved a
    // record.
    const Case cases[] = {
        {"a record saved",
         [&] {
             screen().board()->setDraftTitle(u"Lunch"_s);
             screen().board()->setDraftAmount(u"5"_s);
             screen().board()->saveDraft();
         }},
        {"a file imported", [&] { screen().board()->importRecordsCSV(u"csv"_s); }},
        {"a subscription paused", [&] { screen().subscriptions()->setStatus(cloud, YSubscriptionStatus::paused); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set immediately before the change and verified right after it, so a reload that came
        // late or twice is charged to the change that caused it and not to the next case.
        EXPECT_CALL(*finance, loadFinanceOverview(_, _)).Times(1);
        c.change();
        ::testing::Mock::VerifyAndClearExpectations(finance.get());
    }
    // A change the store refused leaves the figures as they stand.
    EXPECT_CALL(*finance, importFinanceRecordsCSV(_, _)).WillOnce(Throw(Error(u"Not a CSV."_s)));
    // This holds until the mock is destroyed at the end of the test, when gMock verifies what has
    // not been verified yet. The throwing import above must therefore not lead to a reload at any
    // point after it.
    EXPECT_CALL(*finance, loadFinanceOverview(_, _)).Times(0);
    screen().board()->importRecordsCSV(u"csv"_s);
}

TEST_F(FinanceScreen, AProjectHasNoInvestmentsSection)
{
    // Six sections in personal finance against five in a project; the list compared below shows
    // that investments is the one left out and that the order of the others is fixed.
    EXPECT_EQ(screen().sectionTexts().size(), 6);
    screen().showSection(Section::investments);
    EXPECT_EQ(screen().section(), Section::investments);

    // The context is handed over when the screen is built, so changing the member has no effect on
    // an existing screen. Dropping it here makes the next screen() call build one for the project.
    screen_.reset();
    context = FinanceContext::project(QUuid::createUuid());
    EXPECT_EQ(screen().sectionTexts(), (QStringList{u"overview"_s, u"income"_s, u"expenses"_s, u"subscriptions"_s,
                                                    u"paymentHistory"_s}));
    // Asking for a section the context lacks is not an error: the screen ends up on the overview
    // instead of showing an investments page with nothing behind it.
    screen().showSection(Section::investments);
    EXPECT_EQ(screen().section(), Section::overview);
}

// Income and expenses pick their month separately after the load. March has no income, so income
// falls back to 2025-01, the newest month that has some, while expenses stay on 2025-03 because
// their record of 2 March is there.
TEST_F(FinanceScreen, AfterTheFirstLoadAnEmptyCurrentMonthShowsTheNewestMonthWithRecords)
{
    // Now is 14 March 2025: income only in January, expenses in March.
    ON_CALL(*finance, listFinanceRecords(_))
        .WillByDefault(Return(YFinanceRecordList{{income(100, u"USD"_s, u"2025-01-20"_s),
                                                  expense(100, u"USD"_s, u"2025-03-02"_s)}, {}}));
    // Page 3 is asked for before any row exists. Once the single January row has been loaded, the
    // list must be back on page 0, or it would point at a page that has no rows.
    screen().setPage(u"income"_s, 3);
    screen().showSection(Section::income);
    EXPECT_EQ(screen().incomeFilter(), FinanceRecordListFilter::month(u"2025-01"_s));
    EXPECT_EQ(screen().incomePage(), 0);
    EXPECT_EQ(screen().expenseFilter(), FinanceRecordListFilter::month(u"2025-03"_s));
    EXPECT_EQ(screen().incomeRows().size(), 1);

    // Choosing the empty current month again stays until the next load request.
    screen().chooseFilter(Type::income, FinanceRecordListFilter::month(u"2025-03"_s));
    EXPECT_EQ(screen().incomeRows().size(), 0);
    // Going to another section and back counts as a load request. As the table of first loads
    // shows, such a visit does not read the records again, yet the choice of month is made anew:
    // the empty March gives way to January a second time.
    screen().showSection(Section::expenses);
    screen().showSection(Section::income);
    EXPECT_EQ(screen().incomeFilter(), FinanceRecordListFilter::month(u"2025-01"_s));
}

// The demo's store keeps everything on this computer: a project's income offers its move to Personal Finance
// turned off, with the reason, rather than a move that is refused once chosen. Where the store does try and
// refuses, the refusal offers no Retry: reading again changes nothing.
TEST_F(FinanceScreen, AProjectsIncomeInTheDemoOffersNoTransferAndARefusedOneNoRetry)
{
    // A store that also says how far it reaches. The fixture holds it through a pointer to the
    // plain mock type, so its answer is found through the object's run-time type. A mock without
    // StoreReach, as in the second round, does not have its transfer blocked.
    struct DemoFinance : NiceMock<MockFinanceStore>, StoreReach {
        bool reachesCloud() const override { return false; }
    };
    context = FinanceContext::project(QUuid::createUuid());
    const YFinanceRecordList list{{income(100, u"USD"_s, u"2025-03-02"_s)}, {}};
    for (const bool demo : {true, false}) {
        SCOPED_TRACE(demo ? "demo" : "signed in");
        // Dropped before the store is replaced, so that the next screen is built on the new one.
        screen_.reset();
        finance = demo ? std::make_shared<DemoFinance>() : std::make_shared<NiceMock<MockFinanceStore>>();
        // The answers given in SetUp belong to the mock object that was just replaced. The new one
        // has none, so they have to be given again here.
        ON_CALL(*finance, listFinanceCatalogItems(_)).WillByDefault(Return(QList<YFinanceCatalogItem>{}));
        ON_CALL(*finance, listFinanceSavedItems(_, _, _)).WillByDefault(Return(QList<YFinanceSavedItem>{}));
        ON_CALL(*finance, listFinanceRecords(_)).WillByDefault(Return(list));
        screen().showSection(Section::income);
        screen().start();
        ASSERT_EQ(screen().incomeRows().size(), 1);
        // A copy, not a reference: the reads below replace the rows, and the id is still needed
        // for the transfer after that.
        const FinanceRecordEntry row = screen().incomeRows().first();
        // Two separate facts. The row offers the transfer in both rounds because it is a project's
        // income; transferBlocked then holds the reason it is turned off, and an empty text means
        // it can be chosen.
        EXPECT_TRUE(row.canTransfer);
        EXPECT_EQ(row.transferBlocked, demo ? FinanceBoardScreen::transferNeedsCloudMessage() : QString());
        if (demo)
            continue;
        // From here on the default answer is a failure, so load() has an error to report. That
        // error offers a retry; the refused transfer that follows replaces both its message and
        // its retry with its own.
        ON_CALL(*finance, listFinanceRecords(_)).WillByDefault(Throw(Error(u"The server did not answer."_s)));
        screen().board()->load();
        EXPECT_TRUE(screen().board()->errorRetries()) << "a failed read may mend itself";
        EXPECT_CALL(*finance, transferProjectIncomeToPersonal(_)).WillOnce(Throw(Error(u"Refused."_s)));
        screen().board()->transferToPersonal(row.id);
        EXPECT_EQ(screen().board()->errorMessage(), u"Refused."_s);
        EXPECT_FALSE(screen().board()->errorRetries()) << "a refused transfer is refused again";
    }
}

TEST_F(FinanceScreen, ADraftKeystrokePublishesNothingAndAHiddenSectionCatchesUpWhenShown)
{
    YFinanceRecordList first{{income(100, u"USD"_s, u"2025-03-02"_s)}, {}};
    YFinanceRecordList second{{income(100, u"USD"_s, u"2025-03-02"_s), income(200, u"USD"_s, u"2025-03-05"_s)}, {}};
    // The first read returns one row and each later read two, so the number of rows shown tells
    // which read they come from.
    EXPECT_CALL(*finance, listFinanceRecords(_)).WillOnce(Return(first)).WillRepeatedly(Return(second));
    screen().showSection(Section::income);
    screen().start();
    ASSERT_EQ(screen().incomeRows().size(), 1);

    // The spies are attached after the first load, so its signals are not counted and both counts
    // start from zero. Typing in the draft must keep them there: a signal per keystroke would have
    // the lists rebuilt while the person types.
    QSignalSpy changed(&screen(), &FinanceBoardScreen::changed);
    QSignalSpy lists(&screen(), &FinanceBoardScreen::listsChanged);
    screen().board()->setDraftTitle(u"Invo"_s);
    screen().board()->setDraftAmount(u"12"_s);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(lists.count(), 0);

    // Read again while the expenses show: the income rows follow once income is shown.
    screen().showSection(Section::expenses);
    screen().board()->load();
    // At least one signal: the test pins that the lists announce the new read while income is
    // hidden, not how many signals that takes.
    EXPECT_GE(lists.count(), 1);
    screen().showSection(Section::income);
    EXPECT_EQ(screen().incomeRows().size(), 2);
}

TEST_F(FinanceScreen, PagesShowTenRowsAndAPageOutOfRangeShowsTheLast)
{
    QList<YFinanceRecord> records;
    // The counter gives the day, padded to two digits: i = 0 is 2025-03-01 and i = 24 is
    // 2025-03-25. Days after today, the 14th, are included on purpose or not, they count in the
    // month all the same, so 25 rows are expected.
    for (int i = 0; i < 25; ++i)
        records.append(income(100 + i, u"USD"_s, u"2025-03-%1"_s.arg(i + 1, 2, 10, QChar(u'0'))));
    ON_CALL(*finance, listFinanceRecords(_)).WillByDefault(Return(YFinanceRecordList{records, {}}));
    screen().showSection(Section::income);
    EXPECT_EQ(screen().incomeCount(), 25);
    // Newest first, ten to a page: page 0 runs from the 25th to the 16th, page 1 from the 15th to
    // the 6th, and page 2 holds the five left, the 5th to the 1st.
    EXPECT_EQ(screen().incomeRows().size(), 10);
    EXPECT_EQ(screen().incomeRows().first().day, u"2025-03-25"_s);
    // Page numbers start at 0, so 25 rows have pages 0 to 2. Page 7 lands on page 2, with five
    // rows ending on the 1st, and -1 lands on page 0. Neither leaves the list empty.
    screen().setPage(u"income"_s, 7);
    ASSERT_EQ(screen().incomeRows().size(), 5);
    EXPECT_EQ(screen().incomeRows().last().day, u"2025-03-01"_s);
    screen().setPage(u"income"_s, -1);
    EXPECT_EQ(screen().incomeRows().first().day, u"2025-03-25"_s);
    screen().chooseFilter(u"income"_s, 0);
    EXPECT_EQ(screen().incomePage(), 0) << "choosing a period goes back to the first page";
}

// A project's file name carries the first eight characters of its id in lower case, here 6f2a09b1
// from 6F2A09B1, so that exports of two projects can be told apart. Personal finance has no id to
// add. The section comes last in both forms.
TEST_F(FinanceScreen, TheExportIsNamedAfterTheContextAndTheSection)
{
    struct Case {
        const char* name;
        FinanceContext context;
        Section section;
        QString file;
    };
    const Case cases[] = {
        {"personal subscriptions", FinanceContext::personal(), Section::subscriptions,
         u"yorvane-personal-finance-subscriptions-export.json"_s},
        {"a project's overview", FinanceContext::project(QUuid::fromString(u"6F2A09B1-0000-4000-8000-000000000001"_s)),
         Section::overview, u"yorvane-project-6f2a09b1-finance-overview-export.json"_s},
        {"a project's expenses", FinanceContext::project(QUuid::fromString(u"6F2A09B1-0000-4000-8000-000000000001"_s)),
         Section::expenses, u"yorvane-project-6f2a09b1-finance-expenses-export.json"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen_.reset();
        context = c.context;
        screen().showSection(c.section);
        EXPECT_EQ(screen().exportFileName(), c.file);
    }
}

class FinanceScreenFiles : public FinanceScreen {
protected:
    void SetUp() override
    {
        FinanceScreen::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // to write files without a folder of its own.
        ASSERT_TRUE(dir.isValid());
    }
    // Only joins the text. The file need not exist, which the tests use to name an export's target
    // and to check afterwards that nothing was written there.
    QString path(const QString& name) const { return dir.path() + u'/' + name; }

    // Removes the folder and what is in it when the fixture is destroyed, so the tests clean up no
    // files themselves.
    QTemporaryDir dir;
};

TEST_F(FinanceScreenFiles, AnExportWritesTheStoresBytesAndAFailedOneLeavesNoFile)
{
    // The bytes are compared with the file as they are: the screen must neither reformat the
    // store's JSON nor add to it.
    EXPECT_CALL(*finance, exportFinanceJSON(context)).WillOnce(Return(QByteArray("{\"records\":[]}")));
    screen().exportTo(QUrl::fromLocalFile(path(u"out.json"_s)));
    QFile written(path(u"out.json"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("{\"records\":[]}"));
    EXPECT_EQ(screen().exportStatusMessage(), FinanceBoardScreen::exportedMessage());
    EXPECT_FALSE(screen().isExporting());

    // A folder that cannot be written to.
    QDir().mkdir(path(u"locked"_s));
    // Read and execute without write: the folder can still be entered and listed, which the check
    // below needs, but no file can be created in it.
    QFile::setPermissions(path(u"locked"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The superuser is not held back by permission bits, so the write would succeed there and the
    // case would prove nothing. It is skipped for that user.
    if (::geteuid() != 0) {
        // The store answers properly this time, so the error that follows can only come from
        // writing the file.
        EXPECT_CALL(*finance, exportFinanceJSON(context)).WillOnce(Return(QByteArray("{}")));
        screen().exportTo(QUrl::fromLocalFile(path(u"locked/out.json"_s)));
        EXPECT_TRUE(screen().exportErrorMessage().has_value());
        // The message of the successful export above is gone. Otherwise the screen would show a
        // success and a failure at the same time.
        EXPECT_EQ(screen().exportStatusMessage(), std::nullopt);
        // Hidden entries are listed too, so a temporary file left behind by the failed write would
        // be noticed, not just a half-written out.json.
        EXPECT_TRUE(QDir(path(u"locked"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // gMock tries the newest expectation first. That is why several one-time answers for the same
    // arguments can follow each other in a test: the earlier, used-up ones are not reached.
    EXPECT_CALL(*finance, exportFinanceJSON(context)).WillOnce(Throw(Error(u"Personal finance export is cloud-backed."_s)));
    screen().exportTo(QUrl::fromLocalFile(path(u"again.json"_s)));
    EXPECT_EQ(screen().exportErrorMessage(), u"Personal finance export is cloud-backed."_s);
    EXPECT_FALSE(QFile::exists(path(u"again.json"_s)));

    // Payment history has no export. The request ends before the store is asked, which the zero
    // count pins.
    screen().showSection(Section::paymentHistory);
    EXPECT_CALL(*finance, exportFinanceJSON(_)).Times(0);
    screen().exportTo(QUrl::fromLocalFile(path(u"history.json"_s)));
}

TEST_F(FinanceScreenFiles, AFileThatIsNotUtf8IsReportedByItsTargetAndNotImported)
{
    QFile bad(path(u"bad.csv"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The bytes ff and fe cannot occur anywhere in valid UTF-8. The rest of the file is an
    // ordinary header and row, so the encoding alone is the reason for refusing it.
    bad.write("title,amount\n\xff\xfe,1\n");
    bad.close();
    EXPECT_CALL(*finance, importFinanceRecordsCSV(_, _)).Times(0);
    EXPECT_CALL(*subs, importSubscriptionsCSV(_, _)).Times(0);

    // The target text decides which model gets the outcome. A failure to read the file is reported
    // through the same outcome as a failed import, so it shows up on the board while the
    // subscriptions still have none.
    screen().importFrom(QUrl::fromLocalFile(path(u"bad.csv"_s)), u"records"_s);
    ASSERT_TRUE(screen().board()->importOutcome());
    EXPECT_FALSE(screen().board()->importOutcome()->failure.isEmpty());
    EXPECT_FALSE(screen().subscriptions()->importOutcome());
    EXPECT_TRUE(screen().importReport().failed);
    EXPECT_TRUE(screen().importReport().summary.startsWith(u"The file was not imported. "_s));

    screen().importFrom(QUrl::fromLocalFile(path(u"bad.csv"_s)), u"subscriptions"_s);
    ASSERT_TRUE(screen().subscriptions()->importOutcome());
    EXPECT_FALSE(screen().subscriptions()->importOutcome()->failure.isEmpty());
    // After a failed import for each target, one dismissal leaves no report to show.
    screen().dismissImportReport();
    EXPECT_FALSE(screen().importReport().shown());
}

TEST_F(FinanceScreenFiles, TheStoresOwnRefusalOfAnImportOrTheExportReadsInTheScreensLanguage)
{
    using Refusal = LocalProjectStoreError::Refusal;
    QFile good(path(u"good.csv"_s));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // Readable and well-formed, so the refusals below come from the store and not from reading the
    // file.
    good.write("title,amount\nTaxi,1\n");
    good.close();
    // Such an error carries a refusal code beside its English sentence. The code is what lets the
    // screen say it in another language; in English the expected texts contain the very sentences
    // given here.
    const LocalProjectStoreError records
        = LocalProjectStoreError::unsupported(Refusal::personalFinance, u"Personal finance stays cloud-backed."_s);
    const LocalProjectStoreError subscriptions = LocalProjectStoreError::unsupported(
        Refusal::personalSubscriptions, u"Personal subscriptions stay cloud-backed."_s);
    const LocalProjectStoreError exported = LocalProjectStoreError::unsupported(
        Refusal::personalFinanceExport, u"Personal finance export is cloud-backed."_s);
    // The first two texts are whole import reports, the sentence that nothing was imported
    // followed by the reason. The third is the reason alone, because a failed export adds no
    // sentence in front.
    struct Case {
        const char* language;
        QString records, subscriptions, exported;
    };
    const Case cases[] = {
        {"de", u"Die Datei wurde nicht importiert. Persönliche Finanzen werden in der Cloud gespeichert."_s,
         u"Die Datei wurde nicht importiert. Persönliche Abonnements werden in der Cloud gespeichert."_s,
         u"Der Export der persönlichen Finanzen läuft über die Cloud."_s},
        {"fr", u"Le fichier n’a pas été importé. Les finances personnelles sont conservées dans le cloud."_s,
         u"Le fichier n’a pas été importé. Les abonnements personnels sont conservés dans le cloud."_s,
         u"L’export des finances personnelles passe par le cloud."_s},
        // Japanese sentences follow each other without a space.
        {"ja", u"ファイルはインポートされませんでした。個人の財務はクラウドに保存されます。"_s,
         u"ファイルはインポートされませんでした。個人のサブスクリプションはクラウドに保存されます。"_s,
         u"個人の財務の書き出しはクラウドで行われます。"_s},
        {"en", u"The file was not imported. Personal finance stays cloud-backed."_s,
         u"The file was not imported. Personal subscriptions stay cloud-backed."_s,
         u"Personal finance export is cloud-backed."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // One screen goes through all four languages, so the messages must follow a change of
        // language on a living screen and not be fixed when it is built.
        screen().setLanguageCode(QString::fromUtf8(c.language));
        EXPECT_CALL(*finance, importFinanceRecordsCSV(_, _)).WillOnce(Throw(records));
        screen().importFrom(QUrl::fromLocalFile(path(u"good.csv"_s)), u"records"_s);
        EXPECT_EQ(screen().importReport().summary, c.records);
        EXPECT_CALL(*subs, importSubscriptionsCSV(_, _)).WillOnce(Throw(subscriptions));
        screen().importFrom(QUrl::fromLocalFile(path(u"good.csv"_s)), u"subscriptions"_s);
        EXPECT_EQ(screen().importReport().summary, c.subscriptions);
        EXPECT_CALL(*finance, exportFinanceJSON(_)).WillOnce(Throw(exported));
        screen().exportTo(QUrl::fromLocalFile(path(u"out.json"_s)));
        EXPECT_EQ(screen().exportErrorMessage(), c.exported);
    }
    // Four refused exports aimed at this path, one per language, and none of them may have created
    // the file.
    EXPECT_FALSE(QFile::exists(path(u"out.json"_s)));
}

TEST_F(FinanceScreenFiles, AReadableFileGoesToItsTargetsImport)
{
    QFile good(path(u"good.csv"_s));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // c3 a9 is é in UTF-8. The expectation below wants the decoded character together with the
    // line breaks and the header untouched: the screen decodes the file and leaves its parsing to
    // the import.
    good.write("title,amount\nCaf\xc3\xa9,1\n");
    good.close();
    EXPECT_CALL(*finance, importFinanceRecordsCSV(context, u"title,amount\nCaf\u00e9,1\n"_s))
        .WillOnce(Return(YImportApplyResult{}));
    screen().importFrom(QUrl::fromLocalFile(path(u"good.csv"_s)), u"records"_s);
}

// ---- On the store of this computer ----

class FinanceScreenLocal : public FinanceLocalTest {
protected:
    void SetUp() override
    {
        FinanceLocalTest::SetUp();
        // One object serves as both the finance store and the subscription store, so a payment
        // booked through the subscriptions can be found among the records. Constructing the screen
        // is all that happens here; the tests call start() themselves once their rows are in
        // place.
        screen = std::make_unique<FinanceBoardScreen>(FinanceContext::project(project), store, store);
    }
    void TearDown() override
    {
        // The screen goes before the base class takes down what it set up, since it works on the
        // store from there.
        screen.reset();
        FinanceLocalTest::TearDown();
    }

    std::unique_ptr<FinanceBoardScreen> screen;
};

TEST_F(FinanceScreenLocal, ARecordAddedEditedAndDeletedIsWhatTheListsShow)
{
    screen->start();
    screen->showSection(Section::income);
    FinanceBoardModel& board = *screen->board();
    board.setDraftType(Type::income);
    board.setDraftTitle(u"Invoice 12"_s);
    board.setDraftAmount(u"1200"_s);
    // Typed in lower case. The tile below is compared with an amount in EUR, so the code has to be
    // upper-cased on its way to the store. The amount 1200 becomes 120000 in minor units.
    board.setDraftCurrency(u"eur"_s);
    board.saveDraft();
    ASSERT_EQ(board.errorMessage(), std::nullopt);
    ASSERT_EQ(screen->incomeRows().size(), 1);
    const FinanceRecordEntry row = screen->incomeRows().first();
    EXPECT_EQ(row.title, u"Invoice 12"_s);
    // No date was typed: a new draft is dated today, which the fixture's clock puts at 14 March
    // 2025.
    EXPECT_EQ(row.day, u"2025-03-14"_s);
    EXPECT_TRUE(row.canTransfer) << "a project's income can move to personal finance";
    EXPECT_EQ(screen->incomeStatTiles().value(0).value,
              MoneyFormat::displayMinor(120000, u"EUR"_s, MoneyFormatSign::none));

    // Editing marks the row as selected and ties the draft to it, so the save below changes that
    // record. One record with 130000 afterwards, rather than two, is the proof.
    board.edit(row.id);
    EXPECT_TRUE(screen->incomeRows().first().selected);
    board.setDraftAmount(u"1300"_s);
    board.saveDraft();
    ASSERT_EQ(board.records().size(), 1);
    EXPECT_EQ(board.records().first().amountMinor, 130000);

    // This computer's store keeps income where it is: the move is refused with its sentence.
    board.transferToPersonal(row.id);
    EXPECT_TRUE(board.errorMessage().has_value());
    // A refusal must also end the saving state, or the board would stay busy and block what comes
    // next. The record is still there for the deletion that follows.
    EXPECT_FALSE(board.isSaving());

    board.deleteRecord(row.id);
    EXPECT_EQ(screen->incomeCount(), 0);
    // Asked of the store directly, since an empty list on the screen alone would not show that the
    // record is really gone.
    EXPECT_TRUE(store->listFinanceRecords(FinanceContext::project(project)).records.isEmpty());
}

TEST_F(FinanceScreenLocal, InGermanNumbersATypedAmountIsReadAsTheScreenWritesIt)
{
    setCurrentLocale(u"de_DE"_s, NumberFormatStyle::dotComma);
    // The number format set above outlives this test's objects. The destructor puts it back on
    // every way out, including a failed ASSERT, which returns from the middle of the test; a plain
    // call at the end would be skipped then and the German format would leak into other tests.
    const struct Restore {
        ~Restore() { setCurrentLocale({}, std::nullopt); }
    } restore;
    screen->setLanguageCode(u"de"_s);
    screen->start();
    screen->showSection(Section::expenses);
    FinanceBoardModel& board = *screen->board();
    SubscriptionBoardModel& subscriptions = *screen->subscriptions();
    struct Case {
        const char* text;
        const char* currency;
        // The amount in minor units, or nothing when the text is refused. The other expectations
        // of the case follow from it: an amount goes with an empty problem text and a draft that
        // can be saved.
        std::optional<qint64> stored;
        const char* problem;
    };
    // In this format the point groups and the comma starts the decimals. "1.234" is 1234 dollars,
    // so 123400 cents; "12,345" dinars has three decimals, so 12345. "1.23" is refused because two
    // digits are no group of thousands, and "12,3456" because it has one decimal more than the
    // dinar.
    const Case cases[] = {
        {"1.234", "USD", 123400, ""},
        {"1.234,56", "USD", 123456, ""},
        {"12,345", "KWD", 12345, ""},
        {"1.23", "USD", std::nullopt, "Verwende , für Dezimalstellen, zum Beispiel 1,23"},
        {"12,3456", "KWD", std::nullopt, "KWD hat 3 Nachkommastellen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The accepted records of earlier cases stay in the store, so a case compares with the
        // count it started from: one more for an accepted amount, none for a refused one.
        const qsizetype before = store->listFinanceRecords(FinanceContext::project(project)).records.size();
        board.setDraftTitle(u"Tausend"_s);
        board.setDraftCurrency(QString::fromLatin1(c.currency));
        board.setDraftAmount(QString::fromUtf8(c.text));
        // The subscription editor reads and refuses the same text alike.
        subscriptions.setDraftName(u"Tausend"_s);
        subscriptions.setDraftCurrency(QString::fromLatin1(c.currency));
        subscriptions.setDraftAmount(QString::fromUtf8(c.text));
        EXPECT_EQ(board.draftAmountProblem(), QString::fromUtf8(c.problem));
        EXPECT_EQ(subscriptions.draftAmountProblem(), QString::fromUtf8(c.problem));
        EXPECT_EQ(board.canSaveDraft(), c.stored.has_value());
        EXPECT_EQ(subscriptions.canSaveDraft(), c.stored.has_value());
        // Called for refused amounts as well. A disabled button is not the only protection; saving
        // itself must decline such a draft.
        board.saveDraft();
        const QList<YFinanceRecord> records = store->listFinanceRecords(FinanceContext::project(project)).records;
        if (!c.stored) {
            EXPECT_EQ(records.size(), before) << "a refused amount saves nothing";
            continue;
        }
        ASSERT_EQ(records.size(), before + 1);
        // Found by currency and amount, because records of earlier cases are in the same list and
        // the test assumes nothing about its order.
        const auto saved = std::find_if(records.cbegin(), records.cend(), [&](const YFinanceRecord& r) {
            return r.currency == QLatin1String(c.currency) && r.amountMinor == *c.stored;
        });
        ASSERT_NE(saved, records.cend());
        // Editing shows the stored amount in the same format, and saving it unchanged keeps it.
        board.edit(viewIdText(saved->id));
        // What the editor shows must be text that it reads back as the same amount. The comma
        // checked below is expected even for 123400, a whole number of dollars, so the decimals
        // are written out.
        EXPECT_EQ(board.draftAmount(), MoneyInput::writeMinor(*c.stored, QString::fromLatin1(c.currency),
                                                               NumberFormatStyle::dotComma));
        EXPECT_TRUE(board.draftAmount().contains(u','));
        board.saveDraft();
        // Leaves the edited record, so the next case begins with a fresh draft and adds a record
        // instead of changing this one.
        board.resetDraft();
        EXPECT_EQ(store->listFinanceRecords(FinanceContext::project(project)).records.size(), before + 1);
    }
    // The counts above cannot notice an amount altered by the unchanged save. This pass over what
    // is stored does: a 1.234,56 misread on the way back would leave a value other than the three
    // allowed.
    for (const YFinanceRecord& r : store->listFinanceRecords(FinanceContext::project(project)).records)
        EXPECT_TRUE(r.amountMinor == 123400 || r.amountMinor == 123456 || r.amountMinor == 12345) << r.amountMinor;
}

TEST_F(FinanceScreenLocal, AnImportedAmountDayOrEmptyFileIsReadOrRefusedInWholeSentences)
{
    // Each file goes through the store of this computer; what was stored is read back from it, and the report is
    // read in English and in German.
    const QByteArray header = "title,type,amount,currency,date\n";
    struct Case {
        const char* name;
        QByteArray file;
        // The stored minor units, or nothing for a file that must leave the store empty. It also
        // decides whether the report has to count as failed.
        std::optional<qint64> stored;
        const char *en, *de;
    };
    // The header is row 1, so the first record is reported as row 2. "1,234" dollars is stored as
    // 123400 cents, while "12,500" yen is stored as 12500, since the yen has no minor unit.
    const Case cases[] = {
        // Three digits after one comma cannot be cents: a thousand and more.
        {"grouped dollars", header + "Desk,expense,\"1,234\",USD,2026-03-06\n", 123400, "Imported 1 row.",
         "1 Zeile importiert."},
        {"grouped yen", header + "Lunch,expense,\"12,500\",JPY,2026-03-06\n", 12500, "Imported 1 row.",
         "1 Zeile importiert."},
        {"no such day", header + "Rent,expense,12.50,USD,2026-02-30\n", std::nullopt,
         "No rows imported. 1 row was refused. Row 2: occurredOn \"2026-02-30\" is written as YYYY-MM-DD, but there "
         "is no such day.",
         "Keine Zeilen importiert. 1 Zeile wurde abgelehnt. Zeile 2: occurredOn „2026-02-30“ hat das Format "
         "JJJJ-MM-TT, aber diesen Tag gibt es nicht."},
        {"empty file", "", std::nullopt, "The file was not imported. The file is empty.",
         "Die Datei wurde nicht importiert. Die Datei ist leer."},
        {"blank lines only", "\n \r\n\n", std::nullopt, "The file was not imported. The file is empty.",
         "Die Datei wurde nicht importiert. Die Datei ist leer."},
    };
    QFile file(path(u"import.csv"_s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [language, expected] : {std::pair{u"en"_s, c.en}, std::pair{u"de"_s, c.de}}) {
            // The same file is imported once per language, so what the previous pass stored is
            // removed first. Otherwise the count below could not be compared with exactly 0 or 1.
            for (const YFinanceRecord& r : store->listFinanceRecords(FinanceContext::project(project)).records)
                store->deleteFinanceRecord(r.id);
            // One file is used again for each pass. Truncating matters for the empty and blank
            // contents, which would otherwise leave the previous rows in place.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.file);
            file.close();
            screen->setLanguageCode(language);
            screen->importFrom(QUrl::fromLocalFile(file.fileName()), u"records"_s);
            const FinanceImportReport report = screen->importReport();
            // The report keeps the summary apart from its row lines. They are joined with spaces
            // here so that one expected text covers both, and a file without row problems is just
            // its summary.
            QStringList read{report.summary};
            for (const FinanceImportLine& line : report.lines)
                read.append(line.rowText + u": "_s + line.message);
            EXPECT_EQ(read.join(u' '), QString::fromUtf8(expected)) << language.toStdString();
            EXPECT_EQ(report.failed, !c.stored.has_value());
            const QList<YFinanceRecord> records = store->listFinanceRecords(FinanceContext::project(project)).records;
            ASSERT_EQ(records.size(), c.stored ? 1 : 0) << language.toStdString();
            if (c.stored) {
                EXPECT_EQ(records.first().amountMinor, *c.stored);
            }
            screen->dismissImportReport();
        }
    }
}

// A file's "1,234" dinars is a thousand or one: the refusal names both amounts as the person writes amounts, in
// German 1.234,56 too, and says how the file writes each. Each form it asks for, written back into the file of
// either kind, is imported as the amount the sentence named beside it.
TEST_F(FinanceScreenLocal, AnAmountOfTwoReadingsNamesBothAsThePersonWritesAndEachFormAskedForReadsAsNamed)
{
    const struct Restore {
        ~Restore() { setCurrentLocale({}, std::nullopt); }
    } restore;
    struct Form {
        const char* written;
        qint64 minor;
    };
    // The dinar has three decimals, so "1234" is 1234000 in minor units and "1.234" is 1234. The
    // order matters below: the first form belongs to the first amount the message names, the
    // second to the second.
    const Form forms[] = {{"1234", 1234000}, {"1.234", 1234}};
    struct Kind {
        const char* target;
        QByteArray header;
        // The amount sits in quotation marks because "1,234" contains the column separator;
        // without them the row would fall into one column too many.
        QByteArray row; // %1 is the amount
    };
    const Kind kinds[] = {
        {"records", "title,type,amount,currency,date\n", "Fee,expense,\"%1\",KWD,2026-03-06\n"},
        {"subscriptions", "name,amount,currency,billingInterval\n", "Fee,\"%1\",KWD,monthly\n"},
    };
    const auto stored = [&](const char* target) {
        QList<qint64> amounts;
        if (QLatin1StringView(target) == QLatin1StringView("records")) {
            for (const YFinanceRecord& r : store->listFinanceRecords(FinanceContext::project(project)).records)
                amounts.append(r.amountMinor);
        } else {
            // A subscription keeps its price in a field of its own, so each kind is read from the
            // list and field it is stored in.
            for (const YSubscription& s : store->listSubscriptions(FinanceContext::project(project)).subscriptions)
                amounts.append(s.currentAmountMinor);
        }
        return amounts;
    };
    // Empties both lists whatever the target is, so stored() afterwards shows nothing but the
    // outcome of the latest import.
    const auto clear = [&] {
        for (const YFinanceRecord& r : store->listFinanceRecords(FinanceContext::project(project)).records)
            store->deleteFinanceRecord(r.id);
        for (const YSubscription& s : store->listSubscriptions(FinanceContext::project(project)).subscriptions)
            store->deleteSubscription(s.id);
    };
    QFile file(path(u"import.csv"_s));
    // Writes a file with one row, imports it and returns the report. The report is taken before it
    // is dismissed, so the screen is free for the next import while the caller still has the
    // result.
    const auto import = [&](const Kind& kind, const QString& amount) {
        clear();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a lambda that returns a report.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kind.header + QString::fromLatin1(kind.row).arg(amount).toUtf8());
        file.close();
        screen->importFrom(QUrl::fromLocalFile(file.fileName()), QString::fromLatin1(kind.target));
        const FinanceImportReport report = screen->importReport();
        screen->dismissImportReport();
        return report;
    };
    struct Person {
        const char* language;
        const char* locale;
        NumberFormatStyle format;
        // The two readings of "1,234" KWD as the person reads amounts.
        const char* thousand;
        const char* one;
    };
    // The same file is read by two people. In German the small reading is shown as "1,234",
    // exactly the text in the file, while in English that text looks like the large one. So the
    // message has to spell out both amounts in the person's own format.
    const Person people[] = {
        {"de", "de_DE", NumberFormatStyle::dotComma, "1.234,000", "1,234"},
        {"en", "en_GB", NumberFormatStyle::commaDot, "1,234.000", "1.234"},
    };
    for (const Person& who : people) {
        SCOPED_TRACE(who.language);
        setCurrentLocale(QString::fromLatin1(who.locale), who.format);
        screen->setLanguageCode(QString::fromLatin1(who.language));
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.target);
            const FinanceImportReport refused = import(kind, u"1,234"_s);
            EXPECT_TRUE(stored(kind.target).isEmpty()) << "either reading is refused";
            ASSERT_EQ(refused.lines.size(), 1);
            const QString reason = refused.lines.first().message;
            QStringList named;
            // Formatted under the locale set for this person above, as the message must be.
            // Comparing with amounts in a fixed format would hold for one of the two people at
            // most.
            for (const Form& form : forms)
                named.append(MoneyFormat::displayMinor(form.minor, u"KWD"_s));
            // The expected sentence is built from the same translated template. The amounts are in
            // the person's format, but the two forms to write are the file's, "1234" and "1.234",
            // whatever the language, since a file's decimal mark is a point.
            EXPECT_EQ(reason, AppLocalization::localized(u"%1 \"%2\" could mean %3 or %4. A file writes the decimal "
                                                         "mark as a point: write %5 or %6 to say which."_s,
                                                         QString::fromLatin1(who.language))
                                  .arg(u"amount"_s, u"1,234"_s, named[0], named[1], QString::fromLatin1(forms[0].written),
                                       QString::fromLatin1(forms[1].written)));
            // Checks the amounts against text written by hand. The comparison above uses the same
            // formatter on both sides and would not notice if it wrote the wrong separators.
            EXPECT_TRUE(named[0].contains(QString::fromLatin1(who.thousand))) << named[0].toStdString();
            EXPECT_TRUE(named[1].contains(QString::fromLatin1(who.one))) << named[1].toStdString();
            // Each form asked for, written as the sentence says, is the amount named beside it.
            for (const Form& form : forms) {
                SCOPED_TRACE(form.written);
                // The advice is followed literally: each form goes into a new file of the same
                // kind, which must then be accepted and stored as exactly the one amount named
                // beside it.
                EXPECT_FALSE(import(kind, QString::fromLatin1(form.written)).failed);
                EXPECT_EQ(stored(kind.target), QList<qint64>{form.minor});
            }
        }
    }
}

TEST_F(FinanceScreenLocal, TheLogSaysWhenEachLoadStartedAndHowLongItTookToLand)
{
    // Created before start(), so that the first line, written when the screen starts, is captured
    // too.
    MessageCapture log(MessageCapture::category("yorvane.finance"));
    screen->start();
    screen->showSection(Section::income);
    QStringList lines = log.messages();
    // The durations are numbers of milliseconds; what they are varies from run to run.
    for (QString& line : lines)
        line.replace(QRegularExpression(u"durationMs= \\d+"_s), u"durationMs= N"_s);
    // The order is part of the check: the overview finishes before the records are asked for on
    // its behalf. Showing income then writes a requested and a finished line with its own reason.
    // The space after each equals sign comes from QDebug, which puts one between streamed values.
    EXPECT_EQ(lines, QStringList({u"Finance view task started section= \"overview\""_s,
                                  u"Finance overview initial load started"_s,
                                  u"Finance overview initial load finished durationMs= N"_s,
                                  u"Finance records lazy load requested reason= \"overview\""_s,
                                  u"Finance records lazy load finished reason= \"overview\" durationMs= N"_s,
                                  u"Finance records lazy load requested reason= \"income\""_s,
                                  u"Finance records lazy load finished reason= \"income\" durationMs= N"_s}))
        << lines.join(u'\n').toStdString();
}

TEST_F(FinanceScreenLocal, APaymentSetPaidFromTheTimelineStaysOneEntry)
{
    CreateSubscriptionBody body;
    body.id = QUuid::createUuid();
    body.context = FinanceContext::project(project);
    body.name = u"Cloud"_s;
    body.providerName = u"Cloud"_s;
    body.amountMinor = 900;
    body.currency = u"EUR"_s;
    // Four days before today, 14 March, so the next payment is one that is already due.
    body.nextBillingOn = u"2025-03-10"_s;
    body.startedOn = u"2025-01-10"_s;
    const YSubscription cloud = store->createSubscription(body);
    screen->start();
    screen->showSection(Section::subscriptions);
    screen->subscriptions()->markNextPaymentPaid(cloud);
    // Paying is done by the subscriptions' model, while the records are read by the board. This
    // call brings the newly booked record onto the board; the tests make it right after paying and
    // before looking at any record figures.
    screen->reloadRecordsAfterPayments();
    ASSERT_EQ(screen->subscriptions()->errorMessage(), std::nullopt);
    screen->showSection(Section::expenses);

    ASSERT_EQ(screen->timelinePaymentCount(), 1);
    const FinanceRecordEntry payment = screen->timelineRows().first();
    EXPECT_TRUE(payment.isPayment);
    EXPECT_EQ(payment.status, u"paid"_s);
    EXPECT_FALSE(payment.canPay) << "a paid payment is not paid again";
    EXPECT_EQ(screen->timelineCount(), 1) << "the record the payment booked is not listed beside it";
    EXPECT_EQ(screen->stats(Type::expense).count, 1);
    // The payment and the record it booked are one expense of 900. Counting both would give 1800,
    // and a count of 2 in the line above.
    EXPECT_EQ(screen->stats(Type::expense).amountMinor, 900);

    // Skipped, it leaves the timeline; the records were read again after the change.
    screen->setOccurrenceStatus(payment.id, u"skipped"_s);
    EXPECT_EQ(screen->subscriptions()->errorMessage(), std::nullopt);
    EXPECT_EQ(screen->timelinePaymentCount(), 0);
}

// A person's month on this computer's store: two dollar subscriptions and two records written here, then a
// payment made, set back, skipped and a bank file imported, each read back through the Overview's tiles.
class FinanceScreenLocalMonth : public FinanceScreenLocal {
protected:
    void SetUp() override
    {
        FinanceScreenLocal::SetUp();
        // The rows go straight to the store before any test calls start(), so the first load finds
        // the whole month. The panel is joined to the screen last.
        notes = addSubscription(u"Notegrove"_s, kNotes, u"2025-03-20"_s);
        mail = addSubscription(u"Maildrift"_s, kMail, u"2025-03-25"_s);
        addRecord(Type::income, kSalary, u"2025-03-02"_s);
        addRecord(Type::expense, kGroceries, u"2025-03-05"_s);
        panel.setScreen(screen.get());
    }

    YSubscription addSubscription(const QString& name, qint64 amount, const QString& next)
    {
        return subscribe(name, amount, u"USD"_s, next);
    }
    // Writes to the store without passing through the screen, so the screen learns of the record
    // with its next read. Tests that add rows do so before start().
    void addRecord(Type type, qint64 amount, const QString& day)
    {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = FinanceContext::project(project);
        body.type = type;
        body.title = u"Row"_s;
        body.amountMinor = amount;
        body.currency = u"USD"_s;
        body.occurredOn = day;
        store->createFinanceRecord(body);
    }
    // The tests read three tiles by position: 0 is the balance, 1 the spending and 2 the income.
    // QList::value returns an empty tile for an index out of range, so a missing tile fails a
    // comparison instead of crashing the test.
    QString tile(int index) const { return panel.tiles().value(index).value; }
    QString spending() const { return tile(1); }
    static QString usd(qint64 minor) { return MoneyFormat::displayMinor(minor, u"USD"_s, MoneyFormatSign::none); }
    // The store's own figures, fetched past the screen. They count records actually booked, while
    // the spending tile adds the run rate of subscriptions not yet paid, so the two differ
    // whenever a bill is open.
    YFinanceOverview storeOverview() const
    {
        return store->loadFinanceOverview(FinanceContext::project(project), YFinanceOverviewMonths::six);
    }
    // The first occurrence listed for the subscription, or nothing if it has none. Enough here,
    // because the tests pay a subscription once and look at that payment.
    std::optional<YSubscriptionPaymentOccurrence> paymentOf(const YSubscription& s) const
    {
        for (const YSubscriptionPaymentOccurrence& o : screen->subscriptions()->allOccurrences())
            if (o.subscriptionId == s.id)
                return o;
        return std::nullopt;
    }

    // In cents: 10.00 and 18.00 a month for the subscriptions, 5,000.00 of income and 900.00 of
    // groceries. The four values differ enough that a sum shows which of them it includes.
    static constexpr qint64 kNotes = 1000;
    static constexpr qint64 kMail = 1800;
    static constexpr qint64 kSalary = 500000;
    static constexpr qint64 kGroceries = 90000;
    YSubscription notes;
    YSubscription mail;
    FinanceOverviewPanelModel panel;
};

TEST_F(FinanceScreenLocalMonth, PayingSettingBackSkippingAndImportingMoveTheOverviewAsTheRowsSay)
{
    screen->start();
    // 90000 + 1000 + 1800 = 92800 cents.
    EXPECT_EQ(spending(), usd(kGroceries + kNotes + kMail)) << "each subscription's run rate, none paid yet";
    EXPECT_EQ(tile(2), usd(kSalary));

    // Paid: the booked record stands for Notegrove; Maildrift still counts its run rate.
    screen->subscriptions()->markNextPaymentPaid(notes);
    screen->reloadRecordsAfterPayments();
    ASSERT_EQ(screen->subscriptions()->errorMessage(), std::nullopt);
    // Still 92800. The booked 1000 takes the place of the run rate of 1000, so paying a bill does
    // not move the month's spending. The balance below is 500000 - 92800 = 407200.
    EXPECT_EQ(spending(), usd(kGroceries + kNotes + kMail));
    EXPECT_EQ(tile(0), usd(kSalary - kGroceries - kNotes - kMail)) << "the balance is income less that spending";
    // 91000: groceries and the booked payment. Maildrift's 1800 is missing, because the store's
    // total holds no run rate.
    EXPECT_EQ(storeOverview().currentMonth.totalsByCurrency.value(0).expenseMinor, kGroceries + kNotes);
    // The due bill is paid: the next billing day moves a month on, and Upcoming lists that one, pending.
    const QList<YSubscription> listed = screen->subscriptions()->subscriptions();
    const auto paidSub = std::find_if(listed.cbegin(), listed.cend(), [&](const auto& x) { return x.id == notes.id; });
    ASSERT_NE(paidSub, listed.cend());
    EXPECT_EQ(paidSub->nextBillingOn, u"2025-04-20"_s) << "the row shows the next bill, read again after paying";
    const QList<YFinanceOverviewSubscriptionPayment> upcoming = storeOverview().upcomingSubscriptionPayments;
    // Ordered by due day: Maildrift on 25 March comes before Notegrove, whose paid bill of 20
    // March has given way to the one of 20 April.
    ASSERT_EQ(upcoming.size(), 2);
    EXPECT_EQ(upcoming[0].subscriptionId, mail.id);
    EXPECT_EQ(upcoming[1].subscriptionId, notes.id);
    EXPECT_EQ(upcoming[1].dueOn, u"2025-04-20"_s);
    EXPECT_EQ(upcoming[1].status, YSubscriptionPaymentOccurrenceStatus::pending);

    // Set back to pending: its record counts nowhere, the payment counts as one still to pay.
    const std::optional<YSubscriptionPaymentOccurrence> paid = paymentOf(notes);
    // The payment must exist and be linked to the record it booked. The link is what later lets
    // that record be left out together with the payment.
    ASSERT_TRUE(paid && paid->financeRecordId);
    screen->setOccurrenceStatus(viewIdText(paid->id), u"pending"_s);
    // Back to 90000 in the store, while the tile stays at 92800: the payment is owed again, so its
    // amount counts as open instead of booked.
    EXPECT_EQ(storeOverview().currentMonth.totalsByCurrency.value(0).expenseMinor, kGroceries);
    EXPECT_EQ(spending(), usd(kGroceries + kNotes + kMail));
    screen->showSection(Section::expenses);
    EXPECT_EQ(screen->timelineRecordCount(), 1) << "the set-back payment's record is not listed";
    EXPECT_EQ(screen->timelinePaymentCount(), 1);
    screen->openMonthDetail(u"expense"_s, u"2025-03"_s);
    // 91000: the detail of March has the groceries and the pending payment, but not Maildrift,
    // which has no payment of its own yet and counts in the tile by its run rate.
    EXPECT_EQ(screen->monthDetailTotals().spending, kGroceries + kNotes);
    EXPECT_EQ(screen->monthDetailTotals().recurring, kNotes);

    // Skipped: nothing of Notegrove counts this month, not its record and not its run rate.
    screen->setOccurrenceStatus(viewIdText(paid->id), u"skipped"_s);
    // 90000 + 1800 = 91800. The month's detail is still open at this point, so its total of 90000
    // below also shows that an open detail follows the change.
    EXPECT_EQ(spending(), usd(kGroceries + kMail));
    EXPECT_EQ(screen->monthDetailTotals().spending, kGroceries);
    EXPECT_EQ(screen->stats(Type::expense).amountMinor, kGroceries);
    screen->closeMonthDetail();

    // A bank file: the grouped amount is imported, the refund and the yen with a fraction are refused by row.
    QFile file(path(u"bank.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header is row 1, which makes the rent row 2, the refund row 3 and the ramen row 4, the
    // numbers the report uses. The rent needs quotation marks because its amount contains a comma.
    file.write("title,type,amount,currency,date\n"
               "Rent,expense,\"1,250.00\",USD,2025-03-06\n"
               "Refund,expense,-25.00,USD,2025-03-07\n"
               "Ramen,expense,3400.5,JPY,2025-03-07\n");
    file.close();
    screen->importFrom(QUrl::fromLocalFile(path(u"bank.csv"_s)), u"records"_s);
    // 90000 + 1800 + 125000 = 216800 cents. The good row counts although two others were refused:
    // a file is not taken as a whole or not at all.
    EXPECT_EQ(spending(), usd(kGroceries + kMail + 125000));
    const FinanceImportReport report = screen->importReport();
    // Refused rows make the report count as failed even though one row was imported, so the
    // summary has to name both numbers. The board's own error stays empty, as checked at the end.
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.summary, u"Imported 1 row. 2 rows were refused."_s);
    ASSERT_EQ(report.lines.size(), 2);
    EXPECT_EQ(report.lines[0].rowText, u"Row 3"_s);
    EXPECT_TRUE(report.lines[0].message.contains(u"use the type income"_s)) << report.lines[0].message.toStdString();
    EXPECT_EQ(report.lines[1].rowText, u"Row 4"_s);
    EXPECT_TRUE(report.lines[1].message.contains(u"whole number for JPY"_s)) << report.lines[1].message.toStdString();
    EXPECT_EQ(screen->board()->errorMessage(), std::nullopt);
}

TEST_F(FinanceScreenLocalMonth, NextMonthsBillPaidEarlyCountsOnceInTheMonthItWasPaid)
{
    // Notegrove's next bill falls in April; it is paid today, 14 March.
    UpdateSubscriptionBody later;
    // The patch sets the billing day alone; the fields not set in it are left as they are, among
    // them the price of 1000 used in the sums below.
    later.nextBillingOn = Patch<QString>::value(u"2025-04-02"_s);
    notes = store->updateSubscription(notes.id, later);
    addRecord(Type::income, 850000, u"2025-03-03"_s);
    addRecord(Type::expense, 3700, u"2025-03-06"_s);
    screen->start();
    screen->subscriptions()->markNextPaymentPaid(notes);
    screen->reloadRecordsAfterPayments();
    ASSERT_EQ(screen->subscriptions()->errorMessage(), std::nullopt);

    // Worked out again from the rows written: the March records, the booked payment and Maildrift's run rate.
    qint64 income = 0;
    qint64 expense = 0;
    // Sums the stored records independently of the screen. Days are written as YYYY-MM-DD, so the
    // first seven characters are the month and a prefix is enough to pick March.
    for (const YFinanceRecord& r : store->listFinanceRecords(FinanceContext::project(project)).records) {
        if (!r.occurredOn.startsWith(u"2025-03"_s))
            continue;
        (r.type == Type::income ? income : expense) += r.amountMinor;
    }
    const std::optional<YSubscriptionPaymentOccurrence> paid = paymentOf(notes);
    ASSERT_TRUE(paid && paid->financeRecordId);
    // The payment keeps its due day in April while its record is dated in March. The month's
    // spending goes by the record, which the next line checks: 90000 + 3700 + 1000 = 94700.
    EXPECT_EQ(paid->dueOn, u"2025-04-02"_s);
    EXPECT_EQ(expense, kGroceries + 3700 + kNotes) << "the booked record is dated the day it was paid";
    EXPECT_EQ(income, kSalary + 850000);
    // Maildrift is unpaid and adds its run rate: 94700 + 1800 = 96500. Income is 500000 + 850000 =
    // 1350000, which leaves a balance of 1253500. The literal numbers below guard against an error
    // shared by both sides of the sums.
    const qint64 spent = expense + kMail;
    EXPECT_EQ(spent, 96500);
    EXPECT_EQ(income - spent, 1253500);
    EXPECT_EQ(spending(), usd(spent));
    EXPECT_EQ(tile(0), usd(income - spent));

    // The cash-flow bar of March says the same; April, where the bill is due, counts it no more.
    const QList<FinanceMonthlyBucket>& buckets = panel.trendBuckets();
    const auto march = std::find_if(buckets.cbegin(), buckets.cend(), [](const auto& b) { return b.key == u"2025-03"_s; });
    ASSERT_NE(march, buckets.cend());
    EXPECT_EQ(march->expenseMinor, spent);
    // A copy of the panel's inputs, so dropping the store's overview from it does not change the
    // panel. The figures must agree with and without the overview, or the tile would jump when it
    // arrives.
    FinanceOverviewInputs listsAlone = panel.inputs();
    listsAlone.overview.reset();
    EXPECT_EQ(FinanceOverviewFigures::spending(listsAlone, u"USD"_s), spent)
        << "worked out from the lists alone, without the store's overview";
}

TEST_F(FinanceScreenLocalMonth, TopExpensesRankTheShownCurrencysOwnAmongMonthsInFourCurrencies)
{
    // Large minor amounts in other currencies (euro cents, yen, fils) beside this month's dollar expenses.
    QFile file(path(u"month.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray csv = "title,type,amount,currency,date\n"
                     "Big USD,expense,1200.00,USD,2025-03-08\n"
                     "Design tool licences,expense,320.00,USD,2025-03-09\n"
                     "Accounting review,expense,150.00,USD,2025-03-10\n"
                     "Stock media,expense,48.00,USD,2025-03-11\n"
                     "Online storage,expense,29.00,USD,2025-03-12\n"
                     "Lunch,expense,5000,JPY,2025-03-12\n"
                     "Dinner,expense,9000,JPY,2025-03-13\n"
                     "Courier,expense,12.345,KWD,2025-03-13\n";
    // Eight euro rows of 123456 each, on 1 to 8 March; the day is built from a single digit, so
    // the count must stay below ten. Each is larger than the largest dollar amount, 120000, so a
    // ranking over raw minor amounts would fill all five places with hotels.
    for (int i = 0; i < 8; ++i)
        csv += "Hotel " + QByteArray::number(i) + ",expense,1234.56,EUR,2025-03-0" + QByteArray::number(i + 1) + "\n";
    file.write(csv);
    file.close();
    screen->start();
    screen->importFrom(QUrl::fromLocalFile(path(u"month.csv"_s)), u"records"_s);
    ASSERT_FALSE(screen->importReport().failed) << screen->importReport().summary.toStdString();

    // Worked out again from the rows written: the five largest dollar expenses of March, by amount.
    QList<std::pair<qint64, QString>> dollars;
    for (const YFinanceRecord& r : store->listFinanceRecords(FinanceContext::project(project)).records)
        if (r.type == Type::expense && r.currency == u"USD"_s && r.occurredOn.startsWith(u"2025-03"_s))
            dollars.append({r.amountMinor, r.title});
    // The five imported dollar rows and the groceries from SetUp, titled "Row". With six
    // candidates for five places the ranking also has to leave one out: online storage at 2900.
    ASSERT_EQ(dollars.size(), 6) << "the five imported and the groceries written before";
    std::stable_sort(dollars.begin(), dollars.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList expected;
    for (qsizetype i = 0; i < 5; ++i)
        expected << dollars[i].second;
    // Pins the recomputed order by hand: 120000, 90000, 32000, 15000 and 4800 cents. The second is
    // the record written in SetUp, so imported and earlier rows are ranked together.
    EXPECT_EQ(expected, QStringList({u"Big USD"_s, u"Row"_s, u"Design tool licences"_s, u"Accounting review"_s,
                                     u"Stock media"_s}));

    // The expected list is in dollars, so the comparison below makes sense only while the panel
    // shows that currency.
    ASSERT_EQ(panel.currency(), u"USD"_s);
    QStringList shown;
    for (const FinanceTopItem& item : panel.topItems())
        shown << item.title;
    EXPECT_EQ(shown, expected);
    // Each currency ranks its own: the overview still holds the largest of every other currency.
    const YFinanceOverview overview = storeOverview();
    for (const char* code : {"EUR", "JPY", "KWD"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(std::any_of(overview.topExpenses.cbegin(), overview.topExpenses.cend(),
                                [&](const YFinanceRecord& r) { return r.currency == QLatin1String(code); }));
    }
}

TEST_F(FinanceScreenLocalMonth, MonthsAndTodayAreThePersonsWhereTheDeviceIsAlreadyInTheNext)
{
    // 1 April, 00:30 in Berlin is still 31 March, 18:30 in New York, the person's zone.
    clock.set(QDateTime(QDate(2025, 4, 1), QTime(0, 30), kBerlin));
    // Berlin is two hours ahead of UTC on this date and New York four behind, so 00:30 on 1 April
    // is 22:30 UTC and 18:30 on 31 March. Clock and zone are set before the screen is rebuilt, so
    // the new screen starts out with the person's day.
    PersonTimeZone::set(QTimeZone("America/New_York"));
    screen = std::make_unique<FinanceBoardScreen>(FinanceContext::project(project), store, store);
    // The panel was joined to the screen made in SetUp, which the line above has just replaced, so
    // it has to be joined to the new one.
    panel.setScreen(screen.get());
    screen->start();
    EXPECT_EQ(storeOverview().currentMonth.from, u"2025-03-01"_s);
    EXPECT_EQ(spending(), usd(kGroceries + kNotes + kMail)) << "March's records still count";
    // The last bar of the trend is the current month. A bar for April here would mean that the
    // device's date had been used.
    EXPECT_EQ(panel.trendBuckets().last().key, u"2025-03"_s);
    EXPECT_EQ(screen->board()->draftOccurredOn(), u"2025-03-31"_s) << "a new record is dated the person's today";
    // The calendar's quick picks count from the same day, and the draft reads the pick back as that day.
    ScheduleDatePopoverModel calendar;
    calendar.setSelection(screen->board()->draftDate());
    // The offset counts days from today: 1 gives 1 April and 0 returns to 31 March. Taking the
    // pick through the draft also checks that the date is not shifted by a zone on the way back to
    // text.
    calendar.setDateOffset(1);
    screen->board()->setDraftDate(calendar.selection());
    EXPECT_EQ(screen->board()->draftOccurredOn(), u"2025-04-01"_s) << "Tomorrow is the person's tomorrow";
    calendar.setDateOffset(0);
    screen->board()->setDraftDate(calendar.selection());
    screen->subscriptions()->markNextPaymentPaid(notes);
    const std::optional<YSubscriptionPaymentOccurrence> paid = paymentOf(notes);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->paidOn, u"2025-03-31"_s);
    PersonTimeZone::set(std::nullopt);
    // With the clock unchanged, dropping the person's zone moves today on to 1 April. So it was
    // the zone, not the clock, that kept the checks above in March.
    EXPECT_EQ(personTodayKey(), u"2025-04-01"_s) << "without a profile zone the device's counts";
}

// ---- On the loopback backend ----

const QUuid kRecord = QUuid::fromString(u"{7c000000-0000-4000-8000-00000000000a}"_s);

// A record as the backend sends it: snake_case names, a lower-case id and a lower-case currency.
// Requests are written differently, with camelCase names and an upper-case currency, as the checks
// on the sent body show.
QJsonObject recordJson(const QUuid& id, const QString& title, qint64 amount, const QString& day)
{
    return {{u"id"_s, ids::lower(id)}, {u"scope"_s, u"personal"_s}, {u"type"_s, u"expense"_s}, {u"title"_s, title},
            {u"amount_minor"_s, amount}, {u"currency"_s, u"usd"_s}, {u"occurred_on"_s, day}};
}

class FinanceScreenCloud : public FinanceCloudTest {};

TEST_F(FinanceScreenCloud, RecordsAreReadAndAddedThroughTheBackend)
{
    backend.on(u"GET"_s, u"finance/records"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"records"_s, QJsonArray{recordJson(kRecord, u"Coffee"_s, 450, u"2025-03-03"_s)}},
                   {u"totals_by_currency"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"finance/catalog"_s, ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"finance/saved-items"_s, ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{}}}));
    // Saving a record also tries to store its title as a saved item. This refusal makes sure that
    // the second, less important request fails.
    backend.on(u"POST"_s, u"finance/saved-items"_s,
               ScriptedReply::failure(403, u"forbidden"_s, u"Saved items are not available."_s));
    backend.on(u"POST"_s, u"finance/records"_s,
               ScriptedReply::envelope(QJsonObject{{u"record"_s, recordJson(QUuid::createUuid(), u"Taxi"_s, 1250, u"2025-03-14"_s)}}));

    FinanceBoardScreen screen(FinanceContext::personal(), store, store);
    // No start() here: showing the section is enough to read the records.
    screen.showSection(Section::expenses);
    ASSERT_EQ(screen.timelineRows().size(), 1);
    EXPECT_EQ(screen.timelineRows().first().title, u"Coffee"_s);
    EXPECT_EQ(screen.expenseCurrency(), u"USD"_s) << "the code comes upper-cased";

    FinanceBoardModel& board = *screen.board();
    board.setDraftTitle(u"Taxi"_s);
    board.setDraftAmount(u"12.50"_s);
    board.setDraftCurrency(u"usd"_s);
    board.saveDraft();
    EXPECT_EQ(board.errorMessage(), std::nullopt) << "a refused saved item does not stop the record";
    // Replies are registered by the path after the API prefix, while received requests are looked
    // up by their full path.
    const auto posts = backend.requests(u"POST"_s, u"/api/v1/finance/records"_s);
    ASSERT_EQ(posts.size(), 1);
    const QJsonObject sent = posts.first().json().toObject();
    EXPECT_EQ(sent.value(u"title"_s).toString(), u"Taxi"_s);
    // "12.50" dollars is sent as 1250 minor units, a whole number, so no rounding can occur on the
    // way.
    EXPECT_EQ(sent.value(u"amountMinor"_s).toInteger(), 1250);
    EXPECT_EQ(sent.value(u"currency"_s).toString(), u"USD"_s);
    EXPECT_EQ(sent.value(u"occurredOn"_s).toString(), u"2025-03-14"_s);
    // The saved item was refused, so there is no id to refer to. The field is left out instead of
    // being sent empty.
    EXPECT_FALSE(sent.contains(u"savedItemId"_s));
    EXPECT_EQ(backend.requests(u"GET"_s, u"/api/v1/finance/records"_s).size(), 2) << "read again after the save";
}


TEST(FinanceImportReport, SummaryAndRowProblemsReadWhollyInThePersonsLanguage)
{
    // The problems as the importer writes them: a title above the limit, and one missing.
    YImportApplyResult result;
    // Parsing gives the row reports but applies nothing, so the outcome of the import is filled in
    // by hand: one row imported, the last one, which has no problem and therefore no line.
    result.applied = true;
    result.summary.importedRows = 1;
    result.rows = FinanceRecordCSVImportParser::parse(u"title,type,amount,currency,date\n"_s + QString(301, u'x')
                                                      + u",expense,1,USD,2025-03-06\n,expense,1,USD,2025-03-07\n"
                                                        u"Ok,expense,1,USD,2025-03-07\n"_s)
                      .reports;
    struct Case {
        const char* language;
        QString summary;
        QStringList lines;
    };
    // The limit is 300, so a title of 301 characters is just over it. The numbers also exercise
    // the plural forms: Russian uses "строка" for 1 and "строки" for 2.
    const Case cases[] = {
        {"en", u"Imported 1 row. 2 rows were refused."_s,
         {u"Row 2: title must be 300 characters or fewer."_s, u"Row 3: title is required."_s}},
        {"de", u"1 Zeile importiert. 2 Zeilen wurden abgelehnt."_s,
         {u"Zeile 2: title darf höchstens 300 Zeichen lang sein."_s, u"Zeile 3: title ist erforderlich."_s}},
        {"ru", u"Импортирована 1 строка. 2 строки отклонены."_s,
         {u"Строка 2: Поле title может содержать не более 300 символов."_s, u"Строка 3: Поле title обязательно."_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const FinanceImportReport report = FinanceImportReport::of(result, QString::fromUtf8(c.language));
        EXPECT_EQ(report.summary, c.summary);
        QStringList lines;
        for (const FinanceImportLine& line : report.lines)
            lines.append(line.rowText + u": "_s + line.message);
        EXPECT_EQ(lines, c.lines);
    }
}

// What an applied import of this CSV reports in that language: a subscription file when it starts with their
// name column, else a file of finance records.
FinanceImportReport importReport(const QString& csv, const QString& language)
{
    // The importers run without a store or a screen: their row reports are placed in a result
    // marked as applied. The summary counts stay at their defaults, so callers should look at the
    // lines and not at the summary.
    YImportApplyResult result;
    result.applied = true;
    result.rows = csv.startsWith(u"name,"_s) ? SubscriptionCSVImportParser::parse(csv).reports
                                            : FinanceRecordCSVImportParser::parse(csv).reports;
    return FinanceImportReport::of(result, language);
}

TEST(FinanceImportReport, EveryAmountCurrencyAndTypeProblemReadsWhollyInGermanAndRussian)
{
    // One problem a row, as the record and subscription importers write it; the amounts and codes the file wrote
    // stay as written, the count of decimals takes its plural form, the values a column takes read as a choice.
    const QString records = u"title,type,amount,currency,date\n"_s;
    const QString subscriptions = u"name,billingInterval,amount,currency\n"_s;
    struct Case {
        QString csv;
        QString de, ru;
    };
    // Each row is correct but for one value, because the loop demands exactly one line per file. A
    // missing type or interval is not refused but filled in with a default, and it is reported as
    // a line all the same.
    const Case cases[] = {
        {records + u"A,gift,1,USD,2025-03-06"_s, u"type muss einer dieser Werte sein: income oder expense."_s,
         u"Поле type должно иметь одно из значений: income или expense."_s},
        {records + u"B,,1,USD,2025-03-06"_s, u"type fehlte und wurde auf expense gesetzt."_s,
         u"Поле type не заполнено, использовано значение expense."_s},
        {records + u"C,expense,1,EURO,2025-03-06"_s, u"currency muss ein dreistelliger ISO-Währungscode sein."_s,
         u"Поле currency должно содержать трёхбуквенный код валюты ISO."_s},
        {records + u"D,expense,0.00,USD,2025-03-06"_s, u"amount liegt außerhalb des zulässigen Bereichs."_s,
         u"Значение поля amount вне допустимого диапазона."_s},
        {records + u"E,expense,-5,USD,2025-03-06"_s,
         u"amount „-5“ ist negativ; Beträge werden ohne Vorzeichen geschrieben. Für eine Erstattung oder erhaltenes "
         u"Geld verwende den Typ income."_s,
         u"Сумма «-5» в поле amount отрицательна; суммы записываются без знака. Для возврата или полученных денег "
         u"укажите тип income."_s},
        {records + u"F,expense,\"1,23.4\",USD,2025-03-06"_s,
         u"amount „1,23.4“ hat falsch gesetzte Trennzeichen; schreibe den Betrag als 1234.56 oder 1,234.56."_s,
         u"В сумме «1,23.4» в поле amount разделители стоят не на своих местах; запишите её как 1234.56 или "
         u"1,234.56."_s},
        {records + u"G,expense,abc,USD,2025-03-06"_s, u"amount muss eine positive Zahl sein, zum Beispiel 12.50."_s,
         u"Поле amount должно содержать положительное число, например 12.50."_s},
        {records + u"H,expense,5.5,JPY,2025-03-06"_s, u"amount „5.5“ muss für JPY eine ganze Zahl sein."_s,
         u"Сумма «5.5» в поле amount должна быть целым числом для JPY."_s},
        {records + u"I,expense,12.345,USD,2025-03-06"_s,
         u"amount „12.345“ darf für USD höchstens 2 Nachkommastellen haben."_s,
         u"Сумма «12.345» в поле amount для USD может иметь не более 2 знаков после запятой."_s},
        {records + u"J,expense,1.23456,KWD,2025-03-06"_s,
         u"amount „1.23456“ darf für KWD höchstens 3 Nachkommastellen haben."_s,
         u"Сумма «1.23456» в поле amount для KWD может иметь не более 3 знаков после запятой."_s},
        // A negative subscription price has no income to turn to, so no hint follows.
        {subscriptions + u"K,monthly,-5,USD"_s,
         u"amount „-5“ ist negativ; Beträge werden ohne Vorzeichen geschrieben."_s,
         u"Сумма «-5» в поле amount отрицательна; суммы записываются без знака."_s},
        {subscriptions + u"L,,5,USD"_s, u"billingInterval fehlte und wurde auf monthly gesetzt."_s,
         u"Поле billingInterval не заполнено, использовано значение monthly."_s},
        {subscriptions + u"M,daily,5,USD"_s,
         u"billingInterval muss einer dieser Werte sein: weekly, monthly, yearly oder custom."_s,
         u"Поле billingInterval должно иметь одно из значений: weekly, monthly, yearly или custom."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv.toStdString());
        for (const auto& [language, expected] : {std::pair{u"de"_s, c.de}, std::pair{u"ru"_s, c.ru}}) {
            const FinanceImportReport report = importReport(c.csv, language);
            // Checked before first() is called, which needs a line to exist. It also shows that
            // one mistake is not reported twice, for example once for the number and again for the
            // currency.
            ASSERT_EQ(report.lines.size(), 1) << language.toStdString();
            EXPECT_EQ(report.lines.first().message, expected) << language.toStdString();
        }
    }
}

TEST(FinanceImportReport, WholeNumbersEitherColumnAndBlankRowsReadWhollyInGermanRussianAndJapanese)
{
    // A whole-number column names the text written and the range it takes, a missing amount both columns that
    // could have held it, a blank row that it was skipped; each report has one line.
    const QString records = u"title,type,amount,currency,date\n"_s;
    struct Case {
        QString csv;
        QString de, ru, ja;
    };
    // The values sit at the edges of the ranges: 0 is the largest number that is not positive, and
    // 121 is the first above 120. In the file with a blank row the two rows around it are good, so
    // row 3 is the only one to be reported.
    const Case cases[] = {
        {records + u"A,expense,,USD,2025-03-06"_s, u"Zeile 2: amount oder amountMinor ist erforderlich."_s,
         u"Строка 2: Заполните поле amount или amountMinor."_s, u"2 行目: amount または amountMinor は必須です。"_s},
        {u"title,type,amountMinor,currency,date\nB,expense,0,USD,2025-03-06"_s,
         u"Zeile 2: amountMinor „0“ muss eine positive ganze Zahl sein."_s,
         u"Строка 2: Значение «0» в поле amountMinor должно быть целым положительным числом."_s,
         u"2 行目: amountMinor「0」は正の整数で指定してください。"_s},
        {u"name,billingInterval,billingIntervalCount,amount,currency\nC,monthly,121,5,USD"_s,
         u"Zeile 2: billingIntervalCount „121“ muss eine ganze Zahl von 1 bis 120 sein."_s,
         u"Строка 2: Значение «121» в поле billingIntervalCount должно быть целым числом от 1 до 120."_s,
         u"2 行目: billingIntervalCount「121」は 1 から 120 までの整数で指定してください。"_s},
        {u"name,billingInterval,billingIntervalCount,amount,currency\nD,monthly,two,5,USD"_s,
         u"Zeile 2: billingIntervalCount „two“ muss eine ganze Zahl von 1 bis 120 sein."_s,
         u"Строка 2: Значение «two» в поле billingIntervalCount должно быть целым числом от 1 до 120."_s,
         u"2 行目: billingIntervalCount「two」は 1 から 120 までの整数で指定してください。"_s},
        {records + u"E,expense,1,USD,2025-03-06\n,,,,\nF,expense,1,USD,2025-03-06"_s,
         u"Zeile 3: Leere Zeile wurde übersprungen."_s, u"Строка 3: Пустая строка пропущена."_s,
         u"3 行目: 空の行をスキップしました。"_s},
        {records + u"G,gift,1,USD,2025-03-06"_s, u"Zeile 2: type muss einer dieser Werte sein: income oder expense."_s,
         u"Строка 2: Поле type должно иметь одно из значений: income или expense."_s,
         u"2 行目: type は次のいずれかにしてください: incomeまたはexpense。"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv.toStdString());
        for (const auto& [language, expected] :
             {std::pair{u"de"_s, c.de}, std::pair{u"ru"_s, c.ru}, std::pair{u"ja"_s, c.ja}}) {
            const FinanceImportReport report = importReport(c.csv, language);
            ASSERT_EQ(report.lines.size(), 1) << language.toStdString();
            // The row label is compared too, since it is translated and Japanese writes the number
            // in front of the word.
            EXPECT_EQ(report.lines.first().rowText + u": "_s + report.lines.first().message, expected)
                << language.toStdString();
        }
    }
    // English keeps the importer's own sentence.
    YImportApplyResult missing;
    // Goes around the helper above and leaves the result unmarked as applied; the row lines are
    // made in either case.
    missing.rows = FinanceRecordCSVImportParser::parse(records + u"H,expense,,USD,2025-03-06"_s).reports;
    EXPECT_EQ(FinanceImportReport::of(missing, u"en"_s).lines.value(0).message, u"amount or amountMinor is required."_s);
}

} // namespace
} // namespace yorvane::test
