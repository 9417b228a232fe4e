/*
 * Checks the finance calls of CloudProjectDataStore against a scripted backend. A row of the table
 * pairs a call with the HTTP method, path, query and JSON body it is to send, the reply it gets,
 * and the text it is to yield, which is the error message where the call fails. The JSON builders
 * supply good replies, and a case spoils one value, such as an id or a kind, to reach the
 * unmappable path. Separate tests cover reading many projects at once, a lost session, and a
 * search cancelled from a second thread.
 */
#include "cloud_result_text.h"
#include "cloud_store_cases.h"

#include "model/finance/finance_catalog_defaults.h"
#include "store/cloud/cloud_project_reads.h"

#include <QJsonArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The kind is free text so that a case can pass one that cannot be mapped, such as "gym", while
// the id and the other fields stay good. A failure then comes from the kind alone.
QJsonObject catalogItem(const QString& kind, const QString& label)
{
    return {{u"id"_s, kItemText}, {u"kind"_s, kind},   {u"source"_s, u"user"_s},
            {u"key"_s, u"k"_s}, {u"label"_s, label}, {u"status"_s, u"active"_s}};
}

// Only the id and the label vary. An id such as "x" or "gym" is not a UUID: a list drops such an
// item, while a create, which has just this one item to return, ends in an error.
QJsonObject savedItem(const QString& id, const QString& label)
{
    return {{u"id"_s, id},          {u"workspaceId"_s, kOtherText}, {u"scope"_s, u"personal"_s},
            {u"type"_s, u"expense"_s}, {u"label"_s, label},            {u"status"_s, u"active"_s}};
}

// An id such as "r1" or a type such as "transfer" makes the record unmappable. The title is fixed
// to "Rent", so a create that sends "Fee" and yields "Rent" shows that the result is built from
// the reply and not from the request.
QJsonObject record(const QString& id, const QString& type = u"expense"_s)
{
    return {{u"id"_s, id},         {u"scope"_s, u"personal"_s}, {u"type"_s, type},
            {u"title"_s, u"Rent"_s}, {u"amountMinor"_s, 120000},  {u"currency"_s, u"eur"_s},
            {u"occurredOn"_s, u"2026-02-01"_s}};
}

// The three ids inside are good ones, so passing "t" as the id is the one thing that spoils the
// transfer. The amount of 5000 is read back by the case that succeeds.
QJsonObject transfer(const QString& id)
{
    return {{u"id"_s, id},
            {u"sourceProjectId"_s, kProjectText},
            {u"sourceFinanceRecordId"_s, kOtherText},
            {u"personalFinanceRecordId"_s, kItemText},
            {u"amountMinor"_s, 5000},
            {u"currency"_s, u"usd"_s},
            {u"transferredOn"_s, u"2026-02-02"_s}};
}

// One record sits in topExpenses so that a case can see nested records being mapped. The other
// lists are present but empty. A scope such as "team" is enough to make the whole overview
// unmappable.
QJsonObject overview(const QString& scope)
{
    const QJsonObject month{
        {u"from"_s, u"2026-02-01"_s}, {u"to"_s, u"2026-02-28"_s}, {u"totalsByCurrency"_s, QJsonArray{}}};
    return {{u"scope"_s, scope},
            {u"selectedMonths"_s, 12},
            {u"currentMonth"_s, month},
            {u"previousMonth"_s, month},
            {u"comparisonByCurrency"_s, QJsonArray{}},
            {u"monthBuckets"_s, QJsonArray{}},
            {u"topExpenses"_s, QJsonArray{record(kItemText)}},
            {u"recentExpenses"_s, QJsonArray{}},
            {u"upcomingSubscriptionPayments"_s, QJsonArray{}},
            {u"subscriptionMonthlyRunRateByCurrency"_s, QJsonArray{}},
            {u"investments"_s, object(R"({"totalCost":"0","totalCurrentValue":"0","unrealizedGainLoss":"0"})")},
            {u"savings"_s, object(R"({"cashSavingsTotal":"1","investmentSavingsTotal":"2","totalSavings":"3"})")}};
}

// Only the period varies: "year" and "ytd" map, "decade" does not. The base currency is lower-case
// here and is expected back as "EUR", so the cases also see the mapping raise it to upper case.
QJsonObject paymentHistory(const QString& period)
{
    return {{u"scope"_s, u"personal"_s},
            {u"from"_s, u"2024-01-01"_s},
            {u"to"_s, u"2024-12-31"_s},
            {u"period"_s, period},
            {u"entryType"_s, u"expense"_s},
            {u"baseCurrency"_s, u"eur"_s},
            {u"referenceCurrencies"_s, QJsonArray{u"eur"_s}},
            {u"totalsByCurrency"_s, QJsonArray{}},
            {u"referenceTotals"_s, QJsonArray{}},
            {u"monthSummaries"_s, QJsonArray{}},
            {u"itemSummaries"_s, QJsonArray{}},
            {u"rows"_s, QJsonArray{}}};
}

// The expected text is taken from the catalog defaults themselves, so a change to the built-in
// items needs no change here. Comparing joined labels checks the order as well as the set.
QString builtInLabels(YFinanceCatalogKind kind)
{
    return joined(FinanceCatalogDefaults::items(kind), &YFinanceCatalogItem::label);
}

// Optional fields such as savedItemId and notes stay unset, so their keys must be missing from the
// JSON unless a case fills them in. The currency has four letters on purpose: "gbpx" must go out
// as "GBPX", upper-cased and still four letters long.
CreateFinanceRecordBody recordBody(const FinanceContext& context)
{
    CreateFinanceRecordBody body;
    body.id = kItem;
    body.context = context;
    body.type = YFinanceRecordType::income;
    body.title = u"Fee"_s;
    body.amountMinor = 5000;
    body.currency = u"gbpx"_s;
    body.occurredOn = u"2026-02-03"_s;
    return body;
}

// The lost-session test scripts its failure on this same path, so a changed route has to be edited
// only here.
const QString kOverviewPath = u"finance/overview"_s;
const QString kHistoryPath = u"finance/payment-history"_s;

// The rows are filled by position: name, call, method, path, query, body, reply, expected text.
// Several neighbours are strings, so two swapped values would still compile. An empty pair of
// braces for the query or the body means that none is to be sent.
QList<OperationCase> cases()
{
    const QString savedItemsPath = u"finance/saved-items"_s;
    const QString historyOfItem = savedItemsPath + u'/' + kItemText + u"/value-history"_s;
    const QJsonObject emptyHistory{{u"savedItemId"_s, kItemText}, {u"history"_s, QJsonArray{}}};
    return {
        {"listFinanceCatalogItems keeps what the backend lists",
         [](CloudProjectDataStore& s) {
             // The reply lists a "tax" item and an "expense_category" item, and only the second is
             // kept. One usable item is enough to prevent the fallback to the built-in ones.
             return joined(s.listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory),
                           &YFinanceCatalogItem::label);
         },
         u"GET"_s, u"finance/catalog"_s, u"kind=expense_category"_s, {},
         ScriptedReply::envelope(QJsonObject{
             {u"items"_s, QJsonArray{catalogItem(u"tax"_s, u"Odd"_s), catalogItem(u"expense_category"_s, u"Rent"_s)}}}),
         u"Rent"_s},
        {"listFinanceCatalogItems, nothing listed: the built-in items of the kind",
         [](CloudProjectDataStore& s) {
             // An empty list is a valid reply and not an error; it is answered with the built-in
             // items of the kind that was asked for.
             return joined(s.listFinanceCatalogItems(YFinanceCatalogKind::incomeSource), &YFinanceCatalogItem::label);
         },
         u"GET"_s, u"finance/catalog"_s, u"kind=income_source"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{}}}),
         builtInLabels(YFinanceCatalogKind::incomeSource)},
        {"listFinanceCatalogItems, nothing usable: the built-in items of the kind",
         [](CloudProjectDataStore& s) {
             // The fallback depends on what is left after unusable items are dropped. The backend
             // lists one item here, but its kind is "tax", so nothing remains and the built-in
             // items are returned. A test on the raw list would give an empty result instead.
             return joined(s.listFinanceCatalogItems(YFinanceCatalogKind::subscriptionProvider),
                           &YFinanceCatalogItem::label);
         },
         u"GET"_s, u"finance/catalog"_s, u"kind=subscription_provider"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{catalogItem(u"tax"_s, u"Odd"_s)}}}),
         builtInLabels(YFinanceCatalogKind::subscriptionProvider)},
        {"createFinanceCatalogItem leaves out what is not given",
         [](CloudProjectDataStore& s) {
             // The label goes out with its leading blank, " Gym", and the "Gym" in the result
             // comes from the reply. The icon key is nullopt, so the body has no iconKey at all
             // instead of a null one.
             return s.createFinanceCatalogItem(YFinanceCatalogKind::subscriptionProvider, u" Gym"_s, std::nullopt,
                                               u"#112233"_s)
                 .label;
         },
         u"POST"_s, u"finance/catalog/custom"_s, {},
         QJsonObject{{u"kind"_s, u"subscription_provider"_s}, {u"label"_s, u" Gym"_s}, {u"color"_s, u"#112233"_s}},
         ScriptedReply::envelope(QJsonObject{{u"item"_s, catalogItem(u"subscription_provider"_s, u"Gym"_s)}}),
         u"Gym"_s},
        {"createFinanceCatalogItem, unmappable item",
         [](CloudProjectDataStore& s) {
             // The counterpart of the case above: the icon is given and the colour is left out.
             // The reply carries the kind "gym", and since a create has no other item to fall back
             // on, the call fails instead of dropping it.
             return s.createFinanceCatalogItem(YFinanceCatalogKind::expenseCategory, u"Gym"_s, u"dumbbell"_s,
                                               std::nullopt)
                 .label;
         },
         u"POST"_s, u"finance/catalog/custom"_s, {},
         QJsonObject{{u"kind"_s, u"expense_category"_s}, {u"label"_s, u"Gym"_s}, {u"iconKey"_s, u"dumbbell"_s}},
         ScriptedReply::envelope(QJsonObject{{u"item"_s, catalogItem(u"gym"_s, u"Gym"_s)}}),
         u"Finance catalog item response could not be mapped."_s},
        {"searchFinanceProviderIcons sends the text as typed",
         [](CloudProjectDataStore& s) {
             // Blanks around the text are kept and percent-encoded, so " net " becomes %20net%20.
             // The saved-item search below trims its text instead. The reply has a different key,
             // label and title, so "Netflow" proves that the title was read from the right field.
             return joined(s.searchFinanceProviderIcons(u" net "_s, 5), &YFinanceProviderIconSearchResult::title);
         },
         u"GET"_s, u"finance/provider-icons/search"_s, u"q=%20net%20&limit=5"_s, {},
         ScriptedReply::envelope(object(R"({"query":"net","items":[{"key":"n","label":"Net","slug":"net",
             "title":"Netflow","svgPath":"M0 0","categories":["video"]}]})")),
         u"Netflow"_s},
        {"searchFinanceProviderIcons, empty text",
         [](CloudProjectDataStore& s) {
             // Neither an empty text nor a limit of 0 is treated as missing: both keys are still
             // sent, as q= and limit=0.
             return joined(s.searchFinanceProviderIcons(u""_s, 0), &YFinanceProviderIconSearchResult::title);
         },
         u"GET"_s, u"finance/provider-icons/search"_s, u"q=&limit=0"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{}}}), u""_s},
        {"listFxRates upper-cases, sorts and de-duplicates the currencies",
         [](CloudProjectDataStore& s) {
             // The quotes usd, EUR, usd become USD, EUR, USD, then the set EUR, USD in sorted
             // order, joined by a comma that is encoded as %2C. The base is upper-cased too.
             QStringList out;
             // The reply's "eur" comes back as "EUR". The rate is handled as text, which is why
             // 0.9100 keeps its trailing zeros.
             for (const YFxRate& r : s.listFxRates(u"usd"_s, u"2026-01-01"_s, u"2026-01-31"_s,
                                                    {u"usd"_s, u"EUR"_s, u"usd"_s}))
                 out << r.quoteCurrency + u'=' + r.rate;
             return out.join(u',');
         },
         u"GET"_s, u"finance/fx/rates/range"_s, u"base=USD&from=2026-01-01&to=2026-01-31&quotes=EUR%2CUSD"_s, {},
         ScriptedReply::envelope(object(R"({"rates":[{"provider":"ecb","baseCurrency":"usd","quoteCurrency":"eur",
             "rateDate":"2026-01-02","rate":"0.9100"}]})")),
         u"EUR=0.9100"_s},
        {"listFxRates, no quote currency still sends quotes",
         [](CloudProjectDataStore& s) {
             // An empty list of currencies does not drop the parameter: the query ends in quotes=
             // with no value. A range whose two ends are the same day is sent as it stands.
             return QString::number(s.listFxRates(u"EUR"_s, u"2026-01-01"_s, u"2026-01-01"_s, {}).size());
         },
         u"GET"_s, u"finance/fx/rates/range"_s, u"base=EUR&from=2026-01-01&to=2026-01-01&quotes="_s, {},
         ScriptedReply::envelope(QJsonObject{{u"rates"_s, QJsonArray{}}}), u"0"_s},
        {"listFinanceSavedItems of a project, by type and trimmed search",
         [](CloudProjectDataStore& s) {
             // The search loses its blanks and its newline, so " rent \n" is sent as q=rent. A
             // project context puts projectId in the query without a scope. The item with the id
             // "x" is dropped from the result.
             return joined(s.listFinanceSavedItems(FinanceContext::project(kProject), YFinanceRecordType::expense,
                                                   u" rent \n"_s),
                           &YFinanceSavedItem::label);
         },
         u"GET"_s, savedItemsPath, u"projectId="_s + kProjectText + u"&type=expense&q=rent"_s, {},
         ScriptedReply::envelope(
             QJsonObject{{u"items"_s, QJsonArray{savedItem(u"x"_s, u"Bad"_s), savedItem(kItemText, u"Rent"_s)}}}),
         u"Rent"_s},
        {"listFinanceSavedItems, personal, a search of blanks is none",
         [](CloudProjectDataStore& s) {
             // Three blanks trim to nothing, and an empty search is then left out instead of being
             // sent as q=. The missing type is left out as well, so the scope is all that remains
             // in the query.
             return joined(s.listFinanceSavedItems(FinanceContext::personal(), std::nullopt, u"   "_s),
                           &YFinanceSavedItem::label);
         },
         u"GET"_s, savedItemsPath, u"scope=personal"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{}}}), u""_s},
        {"createFinanceSavedItem in a project",
         [](CloudProjectDataStore& s) {
             // A body names both the scope and the projectId, while a query for a project carries
             // just the projectId. The currency is cut here: "eurx" becomes "EURX" and then "EUR",
             // unlike the record cases below, where "gbpx" keeps four letters. The two missing
             // values after the label leave no key behind.
             return s
                 .createFinanceSavedItem(CreateFinanceSavedItemBody::make(
                     kItem, FinanceContext::project(kProject), kOther, YFinanceRecordType::income, u"Salary"_s,
                     std::nullopt, std::nullopt, 250000, u"eurx"_s, u"March"_s))
                 .label;
         },
         u"POST"_s, savedItemsPath, {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"scope"_s, u"project"_s},
                     {u"projectId"_s, kProjectText},
                     {u"catalogItemId"_s, kOtherText},
                     {u"type"_s, u"income"_s},
                     {u"label"_s, u"Salary"_s},
                     {u"defaultAmountMinor"_s, 250000},
                     {u"defaultCurrency"_s, u"EUR"_s},
                     {u"notesTemplate"_s, u"March"_s}},
         ScriptedReply::envelope(QJsonObject{{u"item"_s, savedItem(kItemText, u"Salary"_s)}}), u"Salary"_s},
        {"createFinanceSavedItem, personal, unmappable item",
         [](CloudProjectDataStore& s) {
             // With the optional arguments all nullopt, the body shrinks to id, scope, type and
             // label. The reply's id "gym" is not a UUID, so the single item cannot be mapped and
             // the call fails.
             return s
                 .createFinanceSavedItem(CreateFinanceSavedItemBody::make(
                     kItem, FinanceContext::personal(), std::nullopt, YFinanceRecordType::expense, u"Gym"_s,
                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt))
                 .label;
         },
         u"POST"_s, savedItemsPath, {},
         QJsonObject{
             {u"id"_s, kItemText}, {u"scope"_s, u"personal"_s}, {u"type"_s, u"expense"_s}, {u"label"_s, u"Gym"_s}},
         ScriptedReply::envelope(QJsonObject{{u"item"_s, savedItem(u"gym"_s, u"Gym"_s)}}),
         u"Finance saved item response could not be mapped."_s},
        {"listFinanceSavedItemValueHistory without bounds has no query",
         [](CloudProjectDataStore& s) {
             // Two missing bounds must give an empty query, not from= and to= without values.
             return QString::number(s.listFinanceSavedItemValueHistory(kItem, std::nullopt, std::nullopt).size());
         },
         u"GET"_s, historyOfItem, {}, {}, ScriptedReply::envelope(emptyHistory), u"0"_s},
        {"listFinanceSavedItemValueHistory sends a bound that is given, even empty",
         [](CloudProjectDataStore& s) {
             // Whether a bound is sent depends on its being given, not on its having text: an
             // empty string yields from=, whereas nullopt yields nothing. In the reply, the entry
             // whose recordId is "no" is dropped, and the outer savedItemId "x" does not stop the
             // good entry from being mapped.
             return joined(s.listFinanceSavedItemValueHistory(kItem, u""_s, u"2026-02-01"_s),
                           &YFinanceSavedItemValueHistoryEntry::title);
         },
         u"GET"_s, historyOfItem, u"from=&to=2026-02-01"_s, {},
         ScriptedReply::envelope(object(R"({"savedItemId":"x","history":[
             {"recordId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","savedItemId":"7c9e6679-7425-40de-944b-e07fc1f90ae7",
              "scope":"personal","type":"expense","title":"Gym","amountMinor":3000,"currency":"eur",
              "occurredOn":"2026-01-05"},
             {"recordId":"no","savedItemId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","scope":"personal",
              "type":"expense","title":"Bad","amountMinor":1,"currency":"eur","occurredOn":"2026-01-06"}]})")),
         u"Gym"_s},
        {"listFinanceRecords of a project keeps the totals and drops what cannot be mapped",
         [](CloudProjectDataStore& s) {
             // The record with the id "r1" is dropped, yet the totals that came with it are kept.
             const YFinanceRecordList list = s.listFinanceRecords(FinanceContext::project(kProject));
             // The bar separates two lists in one text, so "Rent|EUR" checks both that one record
             // is left and that the total's currency was upper-cased.
             return joined(list.records, &YFinanceRecord::title) + u'|'
                    + joined(list.totalsByCurrency, &YFinanceCurrencyTotal::currency);
         },
         u"GET"_s, u"finance/records"_s, u"projectId="_s + kProjectText, {},
         ScriptedReply::envelope(QJsonObject{
             {u"records"_s, QJsonArray{record(u"r1"_s), record(kItemText)}},
             {u"totalsByCurrency"_s,
              QJsonArray{object(R"({"currency":"eur","incomeMinor":0,"expenseMinor":9,"balanceMinor":-9})")}}}),
         u"Rent|EUR"_s},
        {"listFinanceRecords, personal",
         [](CloudProjectDataStore& s) {
             // Both lists are present but empty, which is a good reply with no records. The next
             // case takes one of the two keys away.
             return joined(s.listFinanceRecords(FinanceContext::personal()).records, &YFinanceRecord::title);
         },
         u"GET"_s, u"finance/records"_s, u"scope=personal"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{}}, {u"totalsByCurrency"_s, QJsonArray{}}}),
         u""_s},
        {"listFinanceRecords, a reply of another shape",
         [](CloudProjectDataStore& s) {
             // With totalsByCurrency missing, the reply as a whole cannot be decoded, and the
             // error names the path. This is stricter than a bad element inside a list, which is
             // merely dropped.
             return joined(s.listFinanceRecords(FinanceContext::personal()).records, &YFinanceRecord::title);
         },
         u"GET"_s, u"finance/records"_s, u"scope=personal"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{}}}),
         u"undecodable reply for finance/records"_s},
        {"createFinanceRecord, personal: no project, the code upper-cased but not cut",
         [](CloudProjectDataStore& s) { return s.createFinanceRecord(recordBody(FinanceContext::personal())).title; },
         u"POST"_s, u"finance/records"_s, {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"scope"_s, u"personal"_s},
                     {u"type"_s, u"income"_s},
                     {u"title"_s, u"Fee"_s},
                     {u"amountMinor"_s, 5000},
                     {u"currency"_s, u"GBPX"_s},
                     {u"occurredOn"_s, u"2026-02-03"_s}},
         ScriptedReply::envelope(QJsonObject{{u"record"_s, record(kItemText)}}), u"Rent"_s},
        {"createFinanceRecord in a project, unmappable type",
         [](CloudProjectDataStore& s) {
             // Starting from the shared body, the two optional fields are filled in and must show
             // up as keys, next to the scope and the project. The reply is a well-formed record
             // except for its type, "transfer", and that alone fails the call.
             CreateFinanceRecordBody body = recordBody(FinanceContext::project(kProject));
             body.savedItemId = kOther;
             body.notes = u"n"_s;
             return s.createFinanceRecord(body).title;
         },
         u"POST"_s, u"finance/records"_s, {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"scope"_s, u"project"_s},
                     {u"projectId"_s, kProjectText},
                     {u"savedItemId"_s, kOtherText},
                     {u"type"_s, u"income"_s},
                     {u"title"_s, u"Fee"_s},
                     {u"amountMinor"_s, 5000},
                     {u"currency"_s, u"GBPX"_s},
                     {u"occurredOn"_s, u"2026-02-03"_s},
                     {u"notes"_s, u"n"_s}},
         ScriptedReply::envelope(QJsonObject{{u"record"_s, record(kItemText, u"transfer"_s)}}),
         u"Finance record response could not be mapped."_s},
        {"updateFinanceRecord clears the notes",
         [](CloudProjectDataStore& s) {
             // A patch has to tell three states apart: a value is sent, a null is sent as null,
             // and an untouched field is left out. Here the body must hold the title and
             // "notes":null and nothing else.
             UpdateFinanceRecordBody body;
             body.title = u"Rent"_s;
             body.notes = Patch<QString>::null();
             return s.updateFinanceRecord(kItem, body).title;
         },
         u"PATCH"_s, u"finance/records/"_s + kItemText, {}, object(R"({"title":"Rent","notes":null})"),
         ScriptedReply::envelope(QJsonObject{{u"record"_s, record(kItemText)}}), u"Rent"_s},
        {"deleteFinanceRecord",
         [](CloudProjectDataStore& s) {
             // The call returns nothing and the reply's data is null, so "done" stands for having
             // got past the call without an exception.
             s.deleteFinanceRecord(kItem);
             return u"done"_s;
         },
         u"DELETE"_s, u"finance/records/"_s + kItemText, {}, {}, ScriptedReply::envelope(QJsonValue::Null), u"done"_s},
        {"transferProjectIncomeToPersonal",
         [](CloudProjectDataStore& s) {
             // The missing date and notes leave their keys out of the body. The reply holds a
             // transfer and a record, and both must be mapped to build the result.
             const YFinanceIncomeTransferResult result =
                 s.transferProjectIncomeToPersonal({kProject, kOther, std::nullopt, std::nullopt});
             // One value is taken from either half of the reply: 5000 from the transfer and "Rent"
             // from the record.
             return QString::number(result.transfer.amountMinor) + u'/' + result.record.title;
         },
         u"POST"_s, u"finance/transfers"_s, {},
         QJsonObject{{u"sourceProjectId"_s, kProjectText}, {u"sourceFinanceRecordId"_s, kOtherText}},
         ScriptedReply::envelope(QJsonObject{{u"transfer"_s, transfer(kOtherText)}, {u"record"_s, record(kItemText)}}),
         u"5000/Rent"_s},
        {"transferProjectIncomeToPersonal, unmappable transfer",
         [](CloudProjectDataStore& s) {
             // The record is good and is the part being read, but the transfer's id "t" is not.
             // The pair succeeds or fails as one, so the error is expected even though the title
             // could have been mapped.
             return s.transferProjectIncomeToPersonal({kProject, kOther, u"2026-02-02"_s, u"Q1"_s}).record.title;
         },
         u"POST"_s, u"finance/transfers"_s, {},
         QJsonObject{{u"sourceProjectId"_s, kProjectText},
                     {u"sourceFinanceRecordId"_s, kOtherText},
                     {u"transferredOn"_s, u"2026-02-02"_s},
                     {u"notes"_s, u"Q1"_s}},
         ScriptedReply::envelope(QJsonObject{{u"transfer"_s, transfer(u"t"_s)}, {u"record"_s, record(kItemText)}}),
         u"Finance transfer response could not be mapped."_s},
        {"loadFinanceOverview of a project: the window before the context",
         [](CloudProjectDataStore& s) {
             // The expected query fixes the order of the parameters: months first, then the
             // context. The window named twelve is sent as 12.
             const YFinanceOverview o = s.loadFinanceOverview(FinanceContext::project(kProject),
                                                              YFinanceOverviewMonths::twelve);
             // "Rent" comes from a record nested in the overview and "3" from the savings object,
             // so the text shows that both levels were mapped.
             return joined(o.topExpenses, &YFinanceRecord::title) + u'/' + o.savings.totalSavings;
         },
         u"GET"_s, kOverviewPath, u"months=12&projectId="_s + kProjectText, {},
         ScriptedReply::envelope(overview(u"project"_s)), u"Rent/3"_s},
        {"loadFinanceOverview, unmappable scope",
         [](CloudProjectDataStore& s) {
             // The reply differs from the good one above only in its scope, "team". No part of the
             // overview is returned when the scope is unknown.
             return s.loadFinanceOverview(FinanceContext::personal(), YFinanceOverviewMonths::one).savings.totalSavings;
         },
         u"GET"_s, kOverviewPath, u"months=1&scope=personal"_s, {}, ScriptedReply::envelope(overview(u"team"_s)),
         u"Finance overview response could not be mapped."_s},
        {"loadFinancePaymentHistory of a year: trimmed search, the year last",
         [](CloudProjectDataStore& s) {
             // The parameters are expected in the order period, type, scope, q, year. The search
             // is trimmed from "  gym " to "gym".
             return s
                 .loadFinancePaymentHistory(FinanceContext::personal(), YFinancePaymentHistoryPeriod::year,
                                            YFinancePaymentHistoryEntryType::expense, u"  gym "_s, 2024)
                 .baseCurrency;
         },
         u"GET"_s, kHistoryPath, u"period=year&type=expense&scope=personal&q=gym&year=2024"_s, {},
         ScriptedReply::envelope(paymentHistory(u"year"_s)), u"EUR"_s},
        {"loadFinancePaymentHistory of a project: no year outside the year period, no blank search",
         [](CloudProjectDataStore& s) {
             // A year of 2024 is passed, but the period is ytd, so it must not reach the query.
             // The single blank is dropped as it is for saved items.
             return s
                 .loadFinancePaymentHistory(FinanceContext::project(kProject), YFinancePaymentHistoryPeriod::ytd,
                                            YFinancePaymentHistoryEntryType::all, u" "_s, 2024)
                 .baseCurrency;
         },
         u"GET"_s, kHistoryPath, u"period=ytd&type=all&projectId="_s + kProjectText, {},
         ScriptedReply::envelope(paymentHistory(u"ytd"_s)), u"EUR"_s},
        {"loadFinancePaymentHistory, the year period without a year, unmappable period",
         [](CloudProjectDataStore& s) {
             // A year period without a year is still sent, just without the year parameter; the
             // store does not fill one in or refuse the call. The error comes only from the
             // reply's period, "decade".
             return s
                 .loadFinancePaymentHistory(FinanceContext::personal(), YFinancePaymentHistoryPeriod::year,
                                            YFinancePaymentHistoryEntryType::subscription, std::nullopt, std::nullopt)
                 .baseCurrency;
         },
         u"GET"_s, kHistoryPath, u"period=year&type=subscription&scope=personal"_s, {},
         ScriptedReply::envelope(paymentHistory(u"decade"_s)),
         u"Finance payment history response could not be mapped."_s},
    };
}

// A further operation is covered by adding a row to cases(); this test does not change.
TEST_F(CloudOperationTest, FinanceOperationsSendTheirRequestsAndMapTheirReplies) { run(cases()); }

// The backend lists one place's records at a time: the records of many projects are one request per project,
// and a project whose request fails is left out.
TEST_F(CloudOperationTest, RecordsOfManyProjectsAreReadProjectByProject)
{
    CloudProjectDataStore s = store();
    // The reply is computed from the request because the three requests share a method and a path
    // and differ only in their query.
    backend.handle(u"GET"_s, u"finance/records"_s, [](const RecordedRequest& request) {
        // The project is taken from the first query pair by position, not by name, so this handler
        // relies on projectId being sent first.
        const QString project = request.query.value(0).second;
        // Just one of the three projects fails, so the test can tell a dropped project from a read
        // that failed as a whole.
        if (project == kOtherText)
            return ScriptedReply::failure(500, u"INTERNAL"_s, u"Down"_s);
        QJsonObject one = record(kItemText);
        // The title is made from the first four characters of the project id, for example "0f8f".
        // Records filed under the wrong project would therefore show up below.
        one[u"title"_s] = project.left(4);
        return ScriptedReply::envelope(
            QJsonObject{{u"records"_s, QJsonArray{one}}, {u"totalsByCurrency"_s, QJsonArray{}}});
    });
    // kItem serves here simply as a third project id. The 500 for kOther must not escape as an
    // exception.
    const QHash<QUuid, QList<YFinanceRecord>> read = s.listFinanceRecordsOfProjects({kProject, kOther, kItem});
    EXPECT_EQ(read.size(), 2);
    EXPECT_EQ(joined(read.value(kProject), &YFinanceRecord::title), u"0f8f"_s);
    EXPECT_EQ(joined(read.value(kItem), &YFinanceRecord::title), u"7c9e"_s);
    // The key has to be absent: value() would return an empty list both for a project that failed
    // and for one without records, so only contains() tells them apart.
    EXPECT_FALSE(read.contains(kOther));
    QStringList asked;
    for (const RecordedRequest& request : backend.requests(u"GET"_s, u"finance/records"_s))
        asked.append(request.rawQuery);
    // The requests may arrive in any order, so they are sorted first, and the expected list is
    // written in that sorted order. Its three entries also show that the failed read was not sent
    // a second time.
    asked.sort();
    EXPECT_EQ(asked, (QStringList{u"projectId="_s + kProjectText, u"projectId="_s + kItemText,
                                  u"projectId="_s + kOtherText}));
}

// A long list of projects is read a few at a time: as many at once as asked, every project once, and a read
// that fails is left out and reported.
TEST(CloudProjectReadsTest, AsManyReadsAtOnceAsAsked)
{
    QList<QUuid> ids;
    // Ten ids are more than the largest limit, so a read has to wait for a free place at each of
    // the limits tried.
    for (int i = 0; i < 10; ++i)
        ids.append(QUuid::createUuid());
    // A limit of 1 is the purely sequential case. Neither 4 nor 6 divides 10, so the last reads do
    // not fill a whole round.
    for (const int limit : {1, 4, 6}) {
        SCOPED_TRACE(limit);
        // The mutex guards the counters that follow, which the reads change from several threads.
        // They are declared inside the loop so that each limit starts from zero.
        std::mutex mutex;
        std::condition_variable started;
        int begun = 0;
        int inFlight = 0;
        int peak = 0;
        int failures = 0;
        const QHash<QUuid, int> read = cloud::readEachProject<int>(
            ids, limit,
            [&](const QUuid& id) {
                // This must be a unique_lock: wait_for gives the mutex up while it waits, and
                // without that the other reads could not get in to raise begun.
                std::unique_lock lock(mutex);
                ++begun;
                // The peak is taken before the wait, while the read still counts as in flight, so
                // reads that are held up together are counted together.
                peak = std::max(peak, ++inFlight);
                // With a limit of 4, the first three reads sleep until the fourth makes begun 4
                // and wakes them. Later reads find begun already high enough and pass straight
                // through. If too few reads were started at once, the wait would end after ten
                // seconds and the peak check would fail instead of the test hanging.
                started.notify_all();
                // Each of the first reads waits for the others of its round: together they are the most that
                // run at once.
                started.wait_for(lock, std::chrono::seconds(10), [&] { return begun >= limit; });
                // The mutex is held again once the wait is over. Counting down before leaving
                // means that a read started in this one's place is not added on top of it.
                --inFlight;
                // The throw comes after the count-down, so the failed read does not stay in
                // flight. Unwinding also releases the lock, which the failure callback needs.
                if (id == ids.at(3))
                    throw Error(u"Down"_s);
                // The result is the id's own position in the list, so a value stored under the
                // wrong id can be noticed: ids.at(9) must yield 9.
                return int(ids.indexOf(id));
            },
            [&](const std::exception&) {
                // The callback takes the same mutex as the reads, so the count holds whichever
                // thread reports the failure.
                const std::lock_guard lock(mutex);
                ++failures;
            });
        // Equality checks both sides: a higher peak would break the limit, and a lower one would
        // mean that fewer reads ran together than were asked for.
        EXPECT_EQ(peak, limit);
        // The ten starts for ten ids include the failed read, so it was not tried again. One
        // failure leaves nine results.
        EXPECT_EQ(begun, 10);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(read.size(), 9);
        EXPECT_FALSE(read.contains(ids.at(3)));
        EXPECT_EQ(read.value(ids.at(9)), 9);
    }
}

TEST_F(CloudOperationTest, FinanceReadsReportALostSession)
{
    CloudProjectDataStore s = store();
    backend.on(u"GET"_s, kOverviewPath, ScriptedReply::failure(401, u"UNAUTHORIZED"_s, u"Session expired"_s));
    // The error is caught by its type because the test asks what sort of failure it is, not what
    // its message says. An error of some other type would leave the test and be reported as a
    // failure.
    try {
        s.loadFinanceOverview(FinanceContext::personal(), YFinanceOverviewMonths::three);
        // Reached only if the 401 was swallowed and the call returned an overview after all.
        ADD_FAILURE() << "no error";
    } catch (const APIClientError& error) {
        EXPECT_TRUE(error.isAuthenticationFailure());
    }
}

TEST_F(CloudOperationTest, ASupersededIconSearchIsAbandonedWhileTheReplyIsOnItsWay)
{
    CloudProjectDataStore s = store();
    // The reply is held back for 30 seconds so that the cancellation comes first. If the reply
    // were used after all, its empty list would give an empty text and not the message expected
    // below.
    backend.on(u"GET"_s, u"finance/provider-icons/search"_s,
               ScriptedReply::envelope(object(R"({"query":"ne","items":[]})")).withDelay(std::chrono::seconds(30)));
    CancellationToken cancel;
    // The search blocks this thread, so the cancellation needs one of its own, started beforehand.
    // The lambda holds a copy of the token, and cancelling that copy must reach the one passed to
    // the search. The copy is const inside the lambda, so cancel() has to be callable on a const
    // token.
    std::thread canceller([this, cancel] {
        // Once the request has reached the backend, a newer search supersedes it.
        while (backend.requests().isEmpty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        cancel.cancel();
    });
    EXPECT_EQ(outcome([&] { return joined(s.searchFinanceProviderIcons(u"ne"_s, 8, cancel), &YFinanceProviderIconSearchResult::title); }),
              u"The request was cancelled."_s);
    // The thread must be joined before it is destroyed, or std::terminate is called. Control gets
    // here even though the search throws, because outcome() turns the error into text.
    canceller.join();
}

} // namespace
} // namespace yorvane::test
