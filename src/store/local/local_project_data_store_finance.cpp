/*
 * Answers the store's finance calls from three sources: a separate cache for the catalog and
 * exchange rates, the store's database for records and their sums, and fixed replies or refusals
 * for what is not kept locally. Methods that take a context for records first resolve it to an
 * optional project id, where none means personal, and then read or write within one transaction. A
 * change to a project's record also touches the project in that transaction. Deleting only marks a
 * record, and the sums leave marked rows out.
 */
#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/ids.h"
#include "model/currency_code.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_finance_cache_store.h"
#include "store/local/local_finance_overview.h"
#include "store/local/local_finance_queries.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <tuple>

using namespace Qt::StringLiterals;

namespace yorvane {

// The cache is built on first use rather than with the store. call_once lets several threads
// arrive here first and still build a single cache, the others waiting until it is ready. Should
// the building throw, the flag stays unset and the next call tries again.
LocalFinanceCacheStore& LocalProjectDataStore::financeCache()
{
    // A store without a file path gives the cache no path either; otherwise the cache's path is
    // derived from the store file's, so two store files in different places do not share one by
    // way of the user's key alone.
    std::call_once(financeCacheOnce_, [this] {
        financeCache_ = std::make_shared<LocalFinanceCacheStore>(
            dataScopeKey_, storeFilePath_.isEmpty() ? std::nullopt
                                                    : std::optional(LocalFinanceCacheStore::filePathBeside(storeFilePath_)));
    });
    return *financeCache_;
}

// The catalog and the rates come from the finance cache, which has its own lock: they never wait for another
// operation of the store and never fail.

QList<YFinanceCatalogItem> LocalProjectDataStore::listFinanceCatalogItems(YFinanceCatalogKind kind)
{
    return financeCache().catalogOrDefaults(kind);
}

QList<YFxRate> LocalProjectDataStore::listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                                                  const QStringList& quoteCurrencies)
{
    return financeCache().loadFxRates(baseCurrency, from, to, quoteCurrencies);
}

// Goes to the cache alone and opens no transaction of the store. The answer is the item built
// here, not one read back from the cache.
YFinanceCatalogItem LocalProjectDataStore::createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
                                                                    const std::optional<QString>& iconKey,
                                                                    const std::optional<QString>& color)
{
    // One reading of the clock serves both times, so a new item has equal createdAt and updatedAt.
    const QDateTime now = Clock::current().now();
    YFinanceCatalogItem item;
    item.id = QUuid::createUuid();
    item.kind = kind;
    item.source = YFinanceCatalogSource::user;
    // The key is derived from the label as given, before the trim below; how white space counts in
    // the key is therefore up to catalogItemKey.
    item.key = LocalFinanceQueries::catalogItemKey(label);
    item.label = label.trimmed();
    item.iconKey = iconKey;
    item.color = color;
    item.status = YFinanceCatalogStatus::active;
    item.createdAt = now;
    item.updatedAt = now;
    financeCache().upsertCatalogItem(item, localeId());
    return item;
}

// ---- Records ----

YFinanceRecordList LocalProjectDataStore::listFinanceRecords(const FinanceContext& in)
{
    return read([&](LocalStoreContext& ctx) {
        const std::optional<QUuid> projectId = LocalFinanceQueries::resolve(in, ctx);
        YFinanceRecordList list;
        list.records = LocalFinanceQueries::financeRecords(projectId, ctx);
        // The totals are worked out from the very list that is returned, so the two cannot
        // disagree, even if another change follows at once.
        list.totalsByCurrency = LocalStoreHelpers::financeTotals(list.records);
        return list;
    });
}

QHash<QUuid, QList<YFinanceRecord>> LocalProjectDataStore::listFinanceRecordsOfProjects(const QList<QUuid>& projectIds)
{
    // All the projects are read in one transaction, so their records belong to the same state of
    // the store; a loop over listFinanceRecords could see a change between two projects.
    return read([&](LocalStoreContext& ctx) { return LocalFinanceQueries::financeRecordsOfProjects(projectIds, ctx); });
}

namespace {

// The per-currency sums of live records dated from ?1 to ?2, summed in the file: years of records cost one pass
// of the database, and nothing of them comes into memory. `where` narrows the records further; `key` is a
// column grouped on before the currency (empty for none).
QString financeSumsSql(const QString& where, const QString& key)
{
    // Both ends of the range count. The bounds are compared with the column as they are, so they
    // must be written in the same form as occurredOn for the range to mean dates. `where` and
    // `key` are pasted into the text, so they must be fixed SQL pieces such as the callers below
    // pass; values belong in the placeholders.
    const QString records = LocalRecordTable<LocalFinanceRecordRecord>::tableName();
    const QString grouped = key.isEmpty() ? QString() : key + u", "_s;
    // Grouping on the upper-cased code puts "eur" and "EUR" in one row. With income 5000 and
    // expenses 1200 and 300 the row reads EUR, 5000, 1500. A type other than 'income' counts as
    // expense. COALESCE is needed because SUM over nothing but NULL is NULL: a group of expenses
    // alone would otherwise have no income figure instead of 0. SQLite reports an error when an
    // integer SUM overflows; it does not wrap.
    return u"SELECT "_s + grouped
        + u"upper(\"currency\"), COALESCE(SUM(CASE WHEN \"typeRaw\" = 'income' THEN \"amountMinor\" END), 0),"_s
          u" COALESCE(SUM(CASE WHEN \"typeRaw\" = 'income' THEN NULL ELSE \"amountMinor\" END), 0) FROM "_s
        + records + u" WHERE \"deletedAt\" IS NULL AND \"occurredOn\" >= ?1 AND \"occurredOn\" <= ?2 AND "_s + where
        + u" GROUP BY "_s + grouped + u"upper(\"currency\") ORDER BY "_s + grouped + u"upper(\"currency\")"_s;
}

// A row of financeSumsSql from column `first` on.
YFinanceCurrencyTotal sumRow(const SqliteStatement& statement, int first)
{
    // Reads by position, so the order currency, income, expense in financeSumsSql must stay as it
    // is. `first` is 0 without a key column and 1 when the project id comes before the currency.
    YFinanceCurrencyTotal total;
    total.currency = statement.text(first);
    total.incomeMinor = statement.int64(first + 1);
    total.expenseMinor = statement.int64(first + 2);
    // The balance is not selected in SQL but derived here, and it may be negative: 5000 in and
    // 1500 out give 3500, 1500 in and 5000 out give -3500.
    total.balanceMinor = total.incomeMinor - total.expenseMinor;
    return total;
}

} // namespace

QList<YFinanceCurrencyTotal> LocalProjectDataStore::sumFinanceRecords(const FinanceContext& in, const QString& from,
                                                                      const QString& to)
{
    // A range without records gives an empty list, not a row of zeros, because GROUP BY makes no
    // group when no row matches. The rows come ordered by currency code.
    return read([&](LocalStoreContext& ctx) {
        const std::optional<QUuid> projectId = LocalFinanceQueries::resolve(in, ctx);
        // What LocalFinanceQueries::belongs says, in SQL.
        static const QString ofProject = financeSumsSql(u"\"projectId\" = ?3"_s, QString());
        // The personal case needs a text of its own: in SQL, a comparison with = against NULL is
        // never true, so binding no project to ?3 would match nothing. Both texts are built once
        // and then reused for the cached statements.
        static const QString ofPerson
            = financeSumsSql(u"\"projectId\" IS NULL AND \"scopeRaw\" = 'personal'"_s, QString());
        SqliteStatement& statement = ctx.database().cached(projectId ? ofProject : ofPerson);
        statement.bind(1, from);
        statement.bind(2, to);
        // Only the project text has a third placeholder; binding it on the personal one would be
        // out of range.
        if (projectId)
            statement.bind(3, sqlValue(*projectId));
        QList<YFinanceCurrencyTotal> totals;
        while (statement.step())
            totals.append(sumRow(statement, 0));
        return totals;
    });
}

// Runs two queries in one transaction. The first enters an empty list for each wanted project that
// exists, the second fills in the sums. With A holding EUR records, B holding none and C unknown,
// the answer has A with its EUR total, B with an empty list and no entry for C, so callers can
// tell "no records" from "no such project".
QHash<QUuid, QList<YFinanceCurrencyTotal>>
LocalProjectDataStore::sumFinanceRecordsOfProjects(const QList<QUuid>& projectIds, const QString& from,
                                                   const QString& to)
{
    // No ids means nothing to look up, so the answer comes without opening a transaction.
    if (projectIds.isEmpty())
        return {};
    // The projects travel as one JSON array of ids, so that any number of them is one cached statement.
    QJsonArray wanted;
    // SQL compares these ids as text, so they must be spelled exactly as the id columns hold them.
    // An id given twice does no harm: IN only tests membership, so no amount is counted double.
    for (const QUuid& id : projectIds)
        wanted.append(ids::lower(id));
    const QString wantedText = QString::fromUtf8(QJsonDocument(wanted).toJson(QJsonDocument::Compact));
    static const QString existing = u"SELECT \"id\" FROM "_s + LocalRecordTable<LocalProjectRecord>::tableName()
        + u" WHERE \"id\" IN (SELECT value FROM json_each(?1))"_s;
    static const QString sums
        = financeSumsSql(u"\"projectId\" IN (SELECT value FROM json_each(?3))"_s, u"\"projectId\""_s);
    return read([&](LocalStoreContext& ctx) {
        QHash<QUuid, QList<YFinanceCurrencyTotal>> byProject;
        SqliteStatement& projects = ctx.database().cached(existing);
        projects.bind(1, wantedText);
        while (projects.step()) {
            if (const std::optional<QUuid> id = ids::parse(projects.text(0)))
                byProject.insert(*id, {});
        }
        // The id query is finished with before the sums start. The statement belongs to the cache
        // and outlives this call, so it is not left standing on its last run.
        projects.reset();
        SqliteStatement& statement = ctx.database().cached(sums);
        statement.bind(1, from);
        statement.bind(2, to);
        statement.bind(3, wantedText);
        while (statement.step()) {
            // Column 0 is the project id here, which is why the sums are read from column 1. A row
            // is skipped when its id cannot be parsed or the first query did not find the project,
            // so records left without a project row add no entry.
            const std::optional<QUuid> id = ids::parse(statement.text(0));
            if (const auto found = id ? byProject.find(*id) : byProject.end(); found != byProject.end())
                found->append(sumRow(statement, 1));
        }
        statement.reset();
        return byProject;
    });
}

YFinanceRecord LocalProjectDataStore::createFinanceRecord(const CreateFinanceRecordBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        // The resolved id decides both the scope text and the project id of the new row, so the
        // two agree. The personal sums depend on that: they ask for scope 'personal' and no
        // project together.
        const std::optional<QUuid> projectId = LocalFinanceQueries::resolve(body.context, ctx);
        if (ctx.fetchById<LocalFinanceRecordRecord>(body.id))
            throw LocalProjectStoreError::conflict(u"Finance record already exists."_s);
        const QDateTime now = Clock::current().now();
        // Saved items live only in the cloud: the body's saved item is not kept here.
        const LocalFinanceRecordRecord record{body.id,
                                              projectId ? u"project"_s : u"personal"_s,
                                              projectId,
                                              wireString(body.type),
                                              body.title,
                                              body.amountMinor,
                                              CurrencyCode::upperCased(body.currency),
                                              body.occurredOn,
                                              body.notes,
                                              now,
                                              now,
                                              std::nullopt};
        // The insert and the touch of the project share one transaction, so a failure in the
        // second also takes the new record back.
        ctx.insert(record);
        if (projectId)
            LocalRecordLookup::touchProject(*projectId, ctx);
        return LocalRecordMapper::financeRecordModel(record);
    });
}

// Only the fields present in the body are replaced. Scope and project are not among them, so an
// update cannot move a record to another list. A body without any field still moves updatedAt and
// touches the project.
YFinanceRecord LocalProjectDataStore::updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalFinanceRecordRecord record = LocalRecordLookup::requiredLive<LocalFinanceRecordRecord>(id, ctx);
        if (body.type)
            record.typeRaw = wireString(*body.type);
        if (body.title)
            record.title = *body.title;
        if (body.amountMinor)
            record.amountMinor = *body.amountMinor;
        if (body.currency)
            record.currency = CurrencyCode::upperCased(*body.currency);
        if (body.occurredOn)
            record.occurredOn = *body.occurredOn;
        // Unlike the fields above, notes has no presence test here: applyTo itself decides what
        // becomes of the stored value.
        body.notes.applyTo(record.notes);
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        if (record.projectId)
            LocalRecordLookup::touchProject(*record.projectId, ctx);
        return LocalRecordMapper::financeRecordModel(record);
    });
}

// The row stays (its id stays taken); occurrences and vault records that point at it keep their link.
void LocalProjectDataStore::deleteFinanceRecord(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        LocalFinanceRecordRecord record = LocalRecordLookup::requiredLive<LocalFinanceRecordRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        // Setting deletedAt is what takes the record out of the sums, whose SQL asks for deletedAt
        // IS NULL.
        record.deletedAt = now;
        record.updatedAt = now;
        ctx.update(record);
        if (record.projectId)
            LocalRecordLookup::touchProject(*record.projectId, ctx);
    });
}

// ---- Overview and payment history ----

// The rows are read in one read transaction; the figures are worked out after it, without the lock.
YFinanceOverview LocalProjectDataStore::loadFinanceOverview(const FinanceContext& in, YFinanceOverviewMonths months)
{
    // The three lists are returned by value so that they outlive the transaction, and they show
    // one state of the store. The names are bound by position, so their order must follow the
    // tuple's.
    auto [records, subscriptions, occurrences] = read([&](LocalStoreContext& ctx) {
        const std::optional<QUuid> projectId = LocalFinanceQueries::resolve(in, ctx);
        return std::tuple(LocalFinanceQueries::financeRecords(projectId, ctx),
                          LocalFinanceQueries::subscriptions(projectId, ctx),
                          LocalFinanceQueries::occurrences(projectId, ctx));
    });
    // The moment and the day key come from the same reading, so midnight passing in between cannot
    // set them apart. The time zone can change the month: 23:30 UTC on 31 January is already 1
    // February in a zone two hours ahead.
    const QDateTime now = Clock::current().now();
    // Months and today are the person's, as the Finance screen counts them.
    return LocalFinanceOverview::build(in, months, records, subscriptions, occurrences, now,
                                       days::dayKey(days::dayIn(now, PersonTimeZone::current())));
}

// The payment history is worked out by the backend only; here it is an empty answer of the right shape.
YFinancePaymentHistoryResponse
LocalProjectDataStore::loadFinancePaymentHistory(const FinanceContext& in, YFinancePaymentHistoryPeriod period,
                                                 YFinancePaymentHistoryEntryType entryType,
                                                 const std::optional<QString>& query, const std::optional<qint64>& year)
{
    return YFinancePaymentHistoryResponse::emptyReply(in, period, entryType, query, year);
}

// ---- What only the backend keeps: saved items, provider icons, income transfers, investments, savings ----
//
// Fixed answers that never open the store. While the demo runs, the four reads of investments and savings
// answer empty so its finance screens fill; every write is refused there too.

namespace {

// The investment and savings texts serve reads outside the demo as well as writes, so both kinds
// of call on a subject are refused in the same words.
const QString kSavedItems = u"Local project finance saved items are not backed by the current local store."_s;
const QString kIncomeTransfer = u"Move this local project to Cloud before transferring income to Personal Finance."_s;
const QString kInvestments = u"Investments are personal cloud finance only in the current backend contract."_s;
const QString kInvestmentTransactions
    = u"Investment transactions are personal cloud finance only in the current backend contract."_s;
const QString kSavings = u"Savings are personal cloud finance only in the current backend contract."_s;
const QString kSavingsTransactions
    = u"Savings transactions are personal cloud finance only in the current backend contract."_s;

// The demo state is asked at each call and not remembered here, so switching it takes effect with
// the next read. The caller builds the empty value beforehand; it is simply dropped when the read
// is refused.
template <class T> T emptyInDemo(T empty, const QString& refusal)
{
    if (!LocalDemoAccess::isEnabled())
        throw LocalProjectStoreError::unsupported(refusal);
    return empty;
}

} // namespace

// An empty result rather than a refusal, with or without the demo. There is no work to stop, so
// the cancellation token is not looked at.
QList<YFinanceProviderIconSearchResult> LocalProjectDataStore::searchFinanceProviderIcons(const QString& /*query*/,
                                                                                          qint64 /*limit*/,
                                                                                          const CancellationToken& /*cancel*/)
{
    return {};
}

QList<YFinanceSavedItem> LocalProjectDataStore::listFinanceSavedItems(const FinanceContext& /*in*/,
                                                                      const std::optional<YFinanceRecordType>& /*type*/,
                                                                      const std::optional<QString>& /*query*/)
{
    return {};
}

YFinanceSavedItem LocalProjectDataStore::createFinanceSavedItem(const CreateFinanceSavedItemBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kSavedItems);
}

// The saved item's id is not checked, so an unknown id also gets an empty history and not an
// error.
QList<YFinanceSavedItemValueHistoryEntry> LocalProjectDataStore::listFinanceSavedItemValueHistory(
    const QUuid& /*savedItemId*/, const std::optional<QString>& /*from*/, const std::optional<QString>& /*to*/)
{
    return {};
}

// Refused before the body is looked at, so neither the project's records nor the personal ones
// change.
YFinanceIncomeTransferResult
LocalProjectDataStore::transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kIncomeTransfer);
}

YFinanceInvestmentSummary LocalProjectDataStore::loadFinanceInvestmentSummary(const FinanceContext& /*in*/)
{
    return emptyInDemo(YFinanceInvestmentSummary::empty(), kInvestments);
}

YFinanceInvestmentHolding
LocalProjectDataStore::createFinanceInvestmentHolding(const FinanceContext& /*context*/,
                                                      const CreateFinanceInvestmentHoldingBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kInvestments);
}

YFinanceInvestmentHolding
LocalProjectDataStore::updateFinanceInvestmentHolding(const QUuid& /*id*/,
                                                      const UpdateFinanceInvestmentHoldingBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kInvestments);
}

// The id is not looked up, so an unknown holding is reported as unsupported too, never as not
// found.
void LocalProjectDataStore::archiveFinanceInvestmentHolding(const QUuid& /*id*/)
{
    throw LocalProjectStoreError::unsupported(kInvestments);
}

YFinanceInvestmentPriceUpdateResult
LocalProjectDataStore::updateFinanceInvestmentHoldingPrice(const QUuid& /*id*/, const QString& /*price*/,
                                                           const std::optional<QDateTime>& /*capturedAt*/)
{
    throw LocalProjectStoreError::unsupported(kInvestments);
}

// In the demo any holding id gets an empty list, since the id is not checked.
QList<YFinanceInvestmentTransaction>
LocalProjectDataStore::listFinanceInvestmentTransactions(const QUuid& /*holdingId*/)
{
    return emptyInDemo(QList<YFinanceInvestmentTransaction>(), kInvestmentTransactions);
}

YFinanceInvestmentTransactionResult
LocalProjectDataStore::createFinanceInvestmentTransaction(const CreateFinanceInvestmentTransactionBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kInvestmentTransactions);
}

YFinanceSavingsSummary LocalProjectDataStore::loadFinanceSavingsSummary(const FinanceContext& /*in*/)
{
    return emptyInDemo(YFinanceSavingsSummary::empty(), kSavings);
}

YFinanceSavingsGoal LocalProjectDataStore::createFinanceSavingsGoal(const FinanceContext& /*context*/,
                                                                    const CreateFinanceSavingsGoalBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kSavings);
}

YFinanceSavingsGoal LocalProjectDataStore::updateFinanceSavingsGoal(const QUuid& /*id*/,
                                                                    const UpdateFinanceSavingsGoalBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kSavings);
}

void LocalProjectDataStore::archiveFinanceSavingsGoal(const QUuid& /*id*/)
{
    throw LocalProjectStoreError::unsupported(kSavings);
}

// Contributions are refused with the general savings text; only the savings transaction calls
// below use the text that names transactions.
YFinanceSavingsContributionResult
LocalProjectDataStore::createFinanceSavingsContribution(const FinanceContext& /*context*/,
                                                        const CreateFinanceSavingsContributionBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kSavings);
}

QList<YFinanceSavingsTransaction> LocalProjectDataStore::listFinanceSavingsTransactions(const QUuid& /*goalId*/)
{
    return emptyInDemo(QList<YFinanceSavingsTransaction>(), kSavingsTransactions);
}

// Throws in the demo as well, although the matching list call above then answers empty: an empty
// list there does not mean that a transaction can be added.
YFinanceSavingsTransactionResult
LocalProjectDataStore::createFinanceSavingsTransaction(const CreateFinanceSavingsTransactionBody& /*body*/)
{
    throw LocalProjectStoreError::unsupported(kSavingsTransactions);
}

} // namespace yorvane
