/*
 * Supplies the out-of-line parts of the payment history values: QVariant readers for optional
 * fields, field-by-field hashes, and a reply filled in locally. The readers and hashes keep no
 * state and work only from the value they are given. The hashes feed in the same fields that the
 * defaulted operator== compares, so a field added to a struct belongs in its hash as well.
 */
#include "model/finance/payment_history.h"

#include "core/days.h"
#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// The properties behind these two readers have no setter, so the property system can read them but
// not write them; C++ code sets the optionals directly.
QVariant YFinancePaymentHistoryReferenceAmount::amountMinorValue() const { return optionalVariant(amountMinor); }
QVariant YFinancePaymentHistoryReferenceAmount::fxDateValue() const { return optionalVariant(fxDate); }

size_t qHash(const YFinancePaymentHistoryReferenceAmount& a, size_t seed)
{
    return qHashMulti(seed, a.currency, valuehash::optional(a.amountMinor), valuehash::optional(a.fxDate),
                      a.missingRate);
}

QVariant YFinancePaymentHistoryItemSummary::itemIdValue() const { return optionalVariant(itemId); }
QVariant YFinancePaymentHistoryItemSummary::providerNameValue() const { return optionalVariant(providerName); }

size_t qHash(const YFinancePaymentHistoryItemSummary& s, size_t seed)
{
    seed = qHashMulti(seed, s.itemKey, valuehash::optional(s.itemId), s.itemLabel,
                      valuehash::wire(s.entryType), valuehash::optional(s.providerName));
    // Both lists are hashed through the qHash overloads of their element types, so a changed total
    // or a different element order feeds into this result too.
    return qHashMulti(seed, s.totalsByCurrency, s.referenceTotals, s.count, s.firstDate, s.lastDate);
}

QVariant YFinancePaymentHistoryEntry::itemIdValue() const { return optionalVariant(itemId); }
QVariant YFinancePaymentHistoryEntry::savedItemIdValue() const { return optionalVariant(savedItemId); }
QVariant YFinancePaymentHistoryEntry::subscriptionIdValue() const { return optionalVariant(subscriptionId); }
QVariant YFinancePaymentHistoryEntry::providerNameValue() const { return optionalVariant(providerName); }
QVariant YFinancePaymentHistoryEntry::financeRecordIdValue() const { return optionalVariant(financeRecordId); }
QVariant YFinancePaymentHistoryEntry::notesValue() const { return optionalVariant(notes); }

size_t qHash(const YFinancePaymentHistoryEntry& e, size_t seed)
{
    // Each of the three calls starts from the seed the one before returned. Starting one from the
    // original seed again would drop the earlier fields from the hash.
    seed = qHashMulti(seed, e.id, valuehash::wire(e.source), valuehash::wire(e.entryType), e.itemKey,
                      valuehash::optional(e.itemId), e.itemLabel, e.title, valuehash::optional(e.savedItemId),
                      valuehash::optional(e.subscriptionId));
    seed = qHashMulti(seed, valuehash::optional(e.providerName), valuehash::optional(e.financeRecordId),
                      e.status, e.date, e.month, e.amountMinor, e.currency);
    return qHashMulti(seed, e.referenceAmounts, valuehash::optional(e.notes), e.createdAt);
}

// The request is echoed without being checked or applied: period `year` with year 2023 returns
// both values unchanged, while the range still covers today only. The lists and totals keep their
// empty defaults.
YFinancePaymentHistoryResponse YFinancePaymentHistoryResponse::emptyReply(const FinanceContext& context,
                                                                          YFinancePaymentHistoryPeriod period,
                                                                          YFinancePaymentHistoryEntryType entryType,
                                                                          const std::optional<QString>& query,
                                                                          const std::optional<qint64>& year)
{
    YFinancePaymentHistoryResponse reply;
    reply.generatedAt = Clock::current().now();
    reply.scope = context.isProject() ? YTaskScope::project : YTaskScope::personal;
    reply.projectId = context.projectId();
    reply.from = personTodayKey();
    // Copied rather than asked for again, so both ends name the same day even if midnight passes
    // during the call.
    reply.to = reply.from;
    reply.period = period;
    reply.year = year;
    reply.query = query;
    reply.entryType = entryType;
    reply.baseCurrency = u"USD"_s;
    // The order matters, since the first entry is the primary currency; here it equals
    // baseCurrency.
    reply.referenceCurrencies = {u"USD"_s, u"EUR"_s, u"GBP"_s};
    return reply;
}

QVariant YFinancePaymentHistoryResponse::projectIdValue() const { return optionalVariant(projectId); }
QVariant YFinancePaymentHistoryResponse::yearValue() const { return optionalVariant(year); }
QVariant YFinancePaymentHistoryResponse::queryValue() const { return optionalVariant(query); }

} // namespace yorvane
