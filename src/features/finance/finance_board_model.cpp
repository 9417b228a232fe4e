/*
 * Holds the state of a finance board for one context: the loaded records with their totals, the
 * suggestions, the draft being written or edited, and the status, error and import messages. Store
 * calls are handed to runAsync or runAll with copies of what they need, and their callbacks write
 * the members. A save first settles which saved item the record belongs to, then creates or
 * updates the record, resets the draft and reads the records again. Two generation counters let
 * late record and history answers be recognised and dropped. Calls that need a store do nothing
 * until one is set.
 */
#include "features/finance/finance_board_model.h"

#include "features/finance/finance_date_helper.h"
#include "core/days.h"
#include "core/icu_locale.h"
#include "features/finance/finance_draft_currency.h"
#include "features/kit/assign.h"
#include "features/kit/list_read.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "core/decimal.h"
#include "features/kit/amount_input.h"
#include "localization/app_localization.h"
#include "model/finance/finance_catalog_defaults.h"
#include "model/finance/money_format.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcFinanceBoard, "yorvane.finance")

// Titles and labels match with white space at the ends, case and accents set aside: "Café " is "cafe".
QString folded(const QString& text) { return icu::fold(text.trimmed()).toLower(); }

QList<YFinanceCatalogItem> builtIn(YFinanceCatalogKind kind) { return FinanceCatalogDefaults::items(kind); }

// Lower case without braces, so that the text compares equal however the id was written;
// applyCatalogItem compares it with a suggestion's key to find the saved item behind it.
QString savedItemKey(const QUuid& id) { return u"saved-item:"_s + id.toString(QUuid::WithoutBraces).toLower(); }

// One read of a load as a value or its message, so that a failing read leaves the others their answers.
template <class F> auto boardRead(F f)
{
    // The wrapped read keeps its own copy of f, so it can run after the caller has returned.
    // Success fills the value and leaves the message empty; anything thrown leaves the value empty
    // and becomes the message, so no exception leaves the call.
    return [f = std::move(f)]() -> FinanceBoardRead<std::invoke_result_t<F&>> {
        try {
            return {f(), {}};
        } catch (...) {
            return {std::nullopt, errorMessageFor(std::current_exception())};
        }
    };
}

} // namespace

// The English text doubles as the lookup text: savedItemHistorySummary passes it to the
// localization before showing it.
QString FinanceBoardModel::noHistoryText() { return u"No value history yet."_s; }

// Both catalogs start with the built-in rows, so suggestions exist before the first load and while
// there is no store.
FinanceBoardModel::FinanceBoardModel(QObject* parent)
    : QObject(parent)
    , incomeCatalog_(builtIn(YFinanceCatalogKind::incomeSource))
    , expenseCatalog_(builtIn(YFinanceCatalogKind::expenseCategory))
    , draftDate_(FinanceDateHelper::todayField())
{
}

// Sets the members directly, so unlike setStore and setProjectIdText it emits nothing, and it does
// not load.
FinanceBoardModel::FinanceBoardModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                                     QObject* parent)
    : FinanceBoardModel(parent)
{
    context_ = context;
    finance_ = std::move(finance);
}

FinanceBoardModel::~FinanceBoardModel() = default;

// Records and saved items are not read again. Texts built on request, such as the left-out notice
// and the history summary, use the new language the next time they are asked for.
void FinanceBoardModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    Q_EMIT changed();
}

QString FinanceBoardModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(recordsLeftOut_, languageCode_);
}

// ---- Plumbing ----

void FinanceBoardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    finance_ = handle.area<FinanceStore>();
    // The catalogs in memory came from the previous store, so the next full load has to ask the
    // new one. Nothing is read here; the records stay as they are until a load answers.
    catalogsLoaded_ = false;
    Q_EMIT storeChanged();
}

QString FinanceBoardModel::projectIdText() const { return viewIdText(context_.projectId()); }

// Empty text means the personal context. Text that is not a UUID keeps the context in use instead
// of falling back to personal, so a bad id cannot switch the board to other records.
void FinanceBoardModel::setProjectIdText(const QString& projectId)
{
    FinanceContext context = FinanceContext::personal();
    if (!projectId.isEmpty()) {
        const std::optional<QUuid> id = idFromView(projectId);
        if (!id) {
            qCWarning(lcFinanceBoard) << "The finance board was given a project id that is not a UUID:" << projectId;
            return;
        }
        context = FinanceContext::project(*id);
    }
    if (context == context_)
        return;
    // The catalogs stay marked as loaded, because they are listed by kind alone and do not depend
    // on the context.
    context_ = context;
    Q_EMIT storeChanged();
}

QString FinanceBoardModel::editingRecordIdText() const { return viewIdText(editingRecordId_); }

// Returns a copy, so the caller's record stays valid when a reload replaces records_. Only loaded
// records are found.
std::optional<YFinanceRecord> FinanceBoardModel::recordWithId(const QUuid& id) const
{
    for (const YFinanceRecord& r : records_)
        if (r.id == id)
            return r;
    return std::nullopt;
}

// ---- Loading ----

void FinanceBoardModel::load(std::function<void()> then) { read(true, std::move(then)); }

// Reads the records alone; saved items and catalogs keep their present values. Saving, deleting
// and transferring end with this, while an import ends with a full load.
void FinanceBoardModel::reloadRecords(std::function<void()> then) { read(false, std::move(then)); }

// The records, and with `everything` the saved items and (until they were read once) the catalogs: each read on
// the pool at the same time, each failing alone, joined into one answer.
void FinanceBoardModel::read(bool everything, std::function<void()> then)
{
    // Without a store `then` is not called either, so a caller must not count on it before a store
    // is set.
    if (!finance_)
        return;
    const Publisher::Scope publication(publisher_);
    touch();
    loading_ = true;
    // Each read takes a new ticket, which makes every earlier one out of date. Only the callback
    // holding the latest ticket may replace the records and end the loading state.
    const Generation::Ticket ticket = recordsGeneration_.next();
    // Decided here and copied into the read, which must not look at members while it runs
    // elsewhere. The reads also copy finance_ and context_, so a later setStore or
    // setProjectIdText does not change what they ask, and the store lives until they finish.
    const bool catalogs = everything && !catalogsLoaded_;
    auto records = boardRead([store = finance_, context = context_] {
        return readList([&] { return store->listFinanceRecords(context); });
    });
    // Expenses first: when they fail, the incomes are not asked for.
    auto catalog = boardRead([store = finance_, catalogs]() -> std::optional<FinanceBoardCatalogs> {
        // An empty inner optional means "not asked for", whereas a failed read leaves the outer
        // optional empty. applyCatalogs and applySavedItems depend on that difference.
        if (!catalogs)
            return std::nullopt;
        FinanceBoardCatalogs out;
        out.expenses = store->listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory);
        out.incomes = store->listFinanceCatalogItems(YFinanceCatalogKind::incomeSource);
        return out;
    });
    auto saved = [store = finance_, context = context_, everything](YFinanceRecordType type) {
        return boardRead([store, context, type, everything]() -> std::optional<QList<YFinanceSavedItem>> {
            if (!everything)
                return std::nullopt;
            return store->listFinanceSavedItems(context, type, std::nullopt);
        });
    };
    // The order of the tuple must match the callback's parameters. The two saved item reads have
    // the same type, so exchanging them would still compile and swap expenses with incomes.
    runAll(
        this,
        std::tuple{std::move(records), std::move(catalog), saved(YFinanceRecordType::expense),
                   saved(YFinanceRecordType::income)},
        once([this, ticket, then = std::move(then)](
                 FinanceBoardRead<ListRead<YFinanceRecordList>> list, FinanceBoardRead<std::optional<FinanceBoardCatalogs>> catalogs,
                 FinanceBoardRead<std::optional<QList<YFinanceSavedItem>>> expenses,
                 FinanceBoardRead<std::optional<QList<YFinanceSavedItem>>> incomes) {
            // An older load that ends after a newer one started leaves the records and the flags to the newer one.
            const bool current = recordsGeneration_.isCurrent(ticket);
            if (current) {
                // A failed read keeps the records, totals and left-out count of the last good one
                // and only sets the message.
                if (list.value) {
                    records_ = std::move(list.value->value.records);
                    totals_ = std::move(list.value->value.totalsByCurrency);
                    recordsLeftOut_ = list.value->leftOut;
                    ++recordsRevision_;
                    errorMessage_.reset();
                } else {
                    errorMessage_ = list.error;
                    // Reading again can cure this error, so it is marked as one that offers a
                    // retry. Failed saves, deletions and transfers set the flag to false, since
                    // another read would not repeat them.
                    errorRetries_ = true;
                }
                touch();
            }
            // Applied even when the ticket is out of date. If load() takes ticket 1 and
            // reloadRecords() takes ticket 2, the second never asks for catalogs or saved items,
            // so dropping the first answer would lose them.
            applyCatalogs(std::move(catalogs));
            applySavedItems(std::move(expenses), std::move(incomes));
            if (current) {
                hasLoaded_ = true;
                loading_ = false;
                touch();
            }
            // Runs for an outdated or failed read too. saveDraft and transferToPersonal clear
            // saving_ here, so skipping the call would leave the board refusing further saves.
            if (then)
                then();
        }),
        // Every read settles with its value or its message.
        [](const QString&) {});
}

// Three cases: an answer replaces the catalogs, a failure falls back to the built-in rows, and
// "not asked for" changes nothing.
void FinanceBoardModel::applyCatalogs(FinanceBoardRead<std::optional<FinanceBoardCatalogs>> catalogs)
{
    if (catalogs.value && *catalogs.value) {
        const FinanceBoardCatalogs& answer = **catalogs.value;
        // Each kind falls back by itself: a store with expense rows but no income rows gives its
        // own expenses and the built-in incomes. Such an answer still counts as loaded.
        expenseCatalog_ = answer.expenses.isEmpty() ? builtIn(YFinanceCatalogKind::expenseCategory) : answer.expenses;
        incomeCatalog_ = answer.incomes.isEmpty() ? builtIn(YFinanceCatalogKind::incomeSource) : answer.incomes;
        catalogsLoaded_ = true;
        touch();
    } else if (!catalogs.value) {
        // The built-in rows until a later load reads the store's.
        incomeCatalog_ = builtIn(YFinanceCatalogKind::incomeSource);
        // catalogsLoaded_ stays false on this path, which is what makes the next full load ask
        // again.
        expenseCatalog_ = builtIn(YFinanceCatalogKind::expenseCategory);
        touch();
    }
}

void FinanceBoardModel::applySavedItems(FinanceBoardRead<std::optional<QList<YFinanceSavedItem>>> expenses,
                                        FinanceBoardRead<std::optional<QList<YFinanceSavedItem>>> incomes)
{
    // Both reads must succeed, since half a list would show one type as having no saved items.
    // Both were asked for or neither was, because they share the same flag, so testing the
    // expenses is enough.
    if (expenses.value && incomes.value) {
        if (!*expenses.value)
            return; // not asked for
        QList<YFinanceSavedItem> all = std::move(**expenses.value);
        all.append(std::move(**incomes.value));
        setSavedItems(std::move(all));
        // The chosen item may be gone from the new list. The choice is dropped together with its
        // history, so that the history of a missing item is not shown.
        if (selectedSavedItemId_
            && std::none_of(savedItems_.cbegin(), savedItems_.cend(),
                            [&](const YFinanceSavedItem& i) { return i.id == *selectedSavedItemId_; }))
            clearSelectedSavedItem();
        return;
    }
    // Logs the message of the expense read if that one failed, otherwise that of the income read.
    // The error line is left alone, as the records may have loaded well.
    qCInfo(lcFinanceBoard) << "Saved items could not be listed:" << (expenses.value ? incomes.error : expenses.error);
    if (!savedItems_.isEmpty()) {
        savedItems_.clear();
        touch();
    }
}

// By type (expense before income, as their raw values sort), then by label in the language's order; stable.
void FinanceBoardModel::setSavedItems(QList<YFinanceSavedItem> items)
{
    const QString localeId = AppLocalization::defaultLocaleIdentifier(AppLocalization::languageCode(languageCode_));
    // The sort keys are made once per item, so the comparisons below only compare bytes instead of
    // collating the labels again each time.
    QHash<QUuid, QByteArray> keys;
    for (const YFinanceSavedItem& item : items)
        keys.insert(item.id, icu::sortKey(item.label, localeId));
    std::stable_sort(items.begin(), items.end(), [&](const YFinanceSavedItem& a, const YFinanceSavedItem& b) {
        const QString ta = wireString(a.type), tb = wireString(b.type);
        if (ta != tb)
            return ta < tb;
        return keys.value(a.id) < keys.value(b.id);
    });
    if (assign(savedItems_, items))
        touch();
}

void FinanceBoardModel::clearSelectedSavedItem()
{
    // The caller may have nothing chosen and no history, in which case nothing is marked as
    // changed.
    if (selectedSavedItemId_ || !history_.isEmpty())
        touch();
    selectedSavedItemId_.reset();
    history_.clear();
    // Makes a history request still under way out of date, so its answer cannot fill the list just
    // emptied.
    historyGeneration_.next();
}

// The caller sets selectedSavedItemId_ to the same id, as applySavedItem and edit do; otherwise
// the answer is dropped.
void FinanceBoardModel::loadValueHistory(const QUuid& savedItemId)
{
    if (!finance_)
        return;
    const Generation::Ticket ticket = historyGeneration_.next();
    // An answer for an item no longer chosen is dropped, so a slow history never lands on another item.
    auto current = [this, ticket, savedItemId] {
        // The ticket rules out older requests and the id rules out a changed choice. The id test
        // is needed as well, because applySavedItems and resolveSavedItemId can set or clear the
        // choice outside this method.
        return historyGeneration_.isCurrent(ticket) && selectedSavedItemId_ == savedItemId;
    };
    runAsync(
        this,
        [store = finance_, savedItemId] {
            return store->listFinanceSavedItemValueHistory(savedItemId, std::nullopt, std::nullopt);
        },
        once([this, current](QList<YFinanceSavedItemValueHistoryEntry> entries) {
            if (current() && assign(history_, entries))
                touch();
        }),
        once([this, current](const QString&) {
            // A failed history leaves an empty list and no message: it is an extra to the draft
            // and does not stop a save.
            if (current() && !history_.isEmpty()) {
                history_.clear();
                touch();
            }
        }));
}

// Codes that are not three characters after normalizing are ignored. The preference is remembered
// even if the draft keeps its own currency, since resetDraft starts the next draft with it.
void FinanceBoardModel::applyPreferredCurrencyIfEmpty(const QString& code)
{
    const QString normalized = FinanceDraftCurrency::normalizedInput(code);
    if (normalized.size() != 3)
        return;
    const Publisher::Scope publication(publisher_);
    preferredCurrency_ = normalized;
    // USD counts as "not chosen yet". With EUR preferred, a draft in USD or with a blank currency
    // becomes EUR, while one in GBP stays GBP.
    if (draftCurrency_.trimmed().isEmpty() || draftCurrency_ == u"USD"_s) {
        if (assign(draftCurrency_, normalized))
            touch();
    }
}

// ---- Suggestions and saved items ----

QList<YFinanceCatalogItem> FinanceBoardModel::recordSuggestionItems(YFinanceRecordType type) const
{
    // Sorted again here in the present language, because savedItems_ keeps the order of the
    // language that was set when it was last stored.
    const QString localeId = AppLocalization::defaultLocaleIdentifier(AppLocalization::languageCode(languageCode_));
    QList<YFinanceSavedItem> saved;
    for (const YFinanceSavedItem& item : savedItems_)
        if (item.type == type && item.status == YFinanceSavedItemStatus::active)
            saved.append(item);
    std::stable_sort(saved.begin(), saved.end(), [&](const YFinanceSavedItem& a, const YFinanceSavedItem& b) {
        return icu::compare(a.label, b.label, localeId) < 0;
    });
    QList<YFinanceCatalogItem> out;
    QSet<QString> taken;
    // Saved items come first and hide catalog rows of the same folded label: with a saved "Café",
    // a catalog row "cafe" is left out, so a name is not offered from both sources.
    for (const YFinanceSavedItem& item : saved) {
        out.append(item.catalogSuggestionItem());
        taken.insert(folded(item.label));
    }
    const QList<YFinanceCatalogItem>& catalog = type == YFinanceRecordType::expense ? expenseCatalog_ : incomeCatalog_;
    for (const YFinanceCatalogItem& item : catalog)
        if (!taken.contains(folded(item.label)))
            out.append(item);
    return out;
}

// Text that names no known type gives an empty list.
QList<YFinanceCatalogItem> FinanceBoardModel::recordSuggestions(const QString& type) const
{
    const auto parsed = fromWireString<YFinanceRecordType>(type);
    return parsed ? recordSuggestionItems(*parsed) : QList<YFinanceCatalogItem>();
}

void FinanceBoardModel::applySuggestion(const QString& type, const QString& key, const QString& label)
{
    const auto parsed = fromWireString<YFinanceRecordType>(type);
    if (!parsed)
        return;
    for (const YFinanceCatalogItem& item : recordSuggestionItems(*parsed)) {
        // Key and label must both match a row of the present list, so a choice made from a list
        // that has since changed does nothing.
        if (item.key == key && item.label == label) {
            const Publisher::Scope publication(publisher_);
            // The type is set first because a plain catalog row does not set it in
            // applyCatalogItem; only a saved item brings its own.
            setDraftType(*parsed);
            applyCatalogItem(item, true, false);
            return;
        }
    }
}

// No value means no saved item is chosen, which differs from a chosen item without history: that
// one gives a text of its own.
std::optional<QString> FinanceBoardModel::savedItemHistorySummary() const
{
    if (!selectedSavedItemId_)
        return std::nullopt;
    const QString language = AppLocalization::languageCode(languageCode_);
    if (history_.isEmpty())
        return AppLocalization::localized(noHistoryText(), language);
    QStringList parts;
    // At most the first three entries, in the order the store gave them: of five entries the last
    // two are not shown, and a single entry stands alone.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, history_.size()); ++i) {
        const YFinanceSavedItemValueHistoryEntry& e = history_.at(i);
        parts.append(MoneyFormat::displayMinor(e.amountMinor, e.currency, MoneyFormatSign::none)
                     + u" \u00B7 "_s + e.occurredOn);
    }
    return AppLocalization::localized(u"Value history: %1"_s, language).arg(parts.join(u"  "_s));
}

void FinanceBoardModel::applyCatalogItem(const YFinanceCatalogItem& item, bool resetDateToNow, bool fillNotes)
{
    for (const YFinanceSavedItem& saved : savedItems_) {
        // A row that stands for a saved item is recognised by key or by id and handed to
        // applySavedItem, which brings defaults and history. fillNotes has no effect on that path;
        // the notes come from the item's template.
        if (savedItemKey(saved.id) == item.key || saved.id == item.id) {
            applySavedItem(saved, resetDateToNow);
            return;
        }
    }
    const Publisher::Scope publication(publisher_);
    touch();
    // A plain catalog row has no saved item behind it. An earlier choice must go, or
    // resolveSavedItemId would link the record to that item despite the new title.
    clearSelectedSavedItem();
    draftTitle_ = item.label;
    if (resetDateToNow)
        draftDate_ = FinanceDateHelper::todayField();
    if (fillNotes) {
        const QString kind = item.kind == YFinanceCatalogKind::subscriptionProvider ? u"Provider"_s
                             : item.kind == YFinanceCatalogKind::expenseCategory    ? u"Expense"_s
                                                                                    : u"Income"_s;
        const QString source = item.source == YFinanceCatalogSource::system ? u"System suggestion"_s : u"Saved by you"_s;
        const QString language = AppLocalization::languageCode(languageCode_);
        draftNotes_ = AppLocalization::localized(u"Saved item: %1 · Type: %2 · Source: %3"_s, language)
                          .arg(item.label, AppLocalization::localized(kind, language),
                               AppLocalization::localized(source, language));
    }
}

// Type and title are always replaced; currency, amount and notes change only where the item has
// something to offer, so what was already typed can survive.
void FinanceBoardModel::applySavedItem(const YFinanceSavedItem& item, bool resetDateToNow)
{
    const Publisher::Scope publication(publisher_);
    touch();
    selectedSavedItemId_ = item.id;
    draftType_ = item.type;
    draftTitle_ = item.label;
    if (item.defaultCurrency) {
        if (item.defaultCurrency->size() == 3)
            draftCurrency_ = item.defaultCurrency->toUpper();
        // The amount is written with the digits of its own currency: 1250 minor units are twelve
        // and a half dollars but 1250 yen.
        if (item.defaultAmountMinor)
            draftAmount_ = MoneyFormat::editableMinor(*item.defaultAmountMinor, *item.defaultCurrency);
    } else if (item.defaultAmountMinor) {
        // With no currency of its own, the default amount is read in the draft's present currency.
        draftAmount_ = MoneyFormat::editableMinor(*item.defaultAmountMinor, draftCurrency_);
    }
    // Notes already typed win over the template; notes of white space only count as empty.
    if (item.notesTemplate && draftNotes_.trimmed().isEmpty())
        draftNotes_ = *item.notesTemplate;
    if (resetDateToNow)
        draftDate_ = FinanceDateHelper::todayField();
    // Emptied before the request, so the previous item's history is not shown under the new title
    // while the answer is awaited.
    history_.clear();
    loadValueHistory(item.id);
}

// ---- Draft ----

void FinanceBoardModel::setDraftType(YFinanceRecordType type)
{
    const Publisher::Scope publication(publisher_);
    if (assign(draftType_, type))
        touch();
}
void FinanceBoardModel::setDraftTypeText(const QString& type)
{
    if (const auto parsed = fromWireString<YFinanceRecordType>(type))
        setDraftType(*parsed);
}
void FinanceBoardModel::setDraftTitle(const QString& value)
{
    const Publisher::Scope publication(publisher_);
    if (assign(draftTitle_, value))
        touch();
}
void FinanceBoardModel::setDraftAmount(const QString& value)
{
    const Publisher::Scope publication(publisher_);
    if (assign(draftAmount_, value))
        touch();
}
void FinanceBoardModel::setDraftCurrency(const QString& value)
{
    const Publisher::Scope publication(publisher_);
    if (assign(draftCurrency_, value))
        touch();
}
void FinanceBoardModel::setDraftDate(const QDateTime& value)
{
    const Publisher::Scope publication(publisher_);
    if (assign(draftDate_, value))
        touch();
}
void FinanceBoardModel::setDraftNotes(const QString& value)
{
    const Publisher::Scope publication(publisher_);
    if (assign(draftNotes_, value))
        touch();
}

// The amount is judged together with the currency, since the currency decides how the text becomes
// minor units. A blank title, an unaccepted currency or an unreadable amount each refuse the save.
bool FinanceBoardModel::canSaveDraft() const
{
    if (draftTitle_.trimmed().isEmpty())
        return false;
    const std::optional<CurrencyCode> code = FinanceDraftCurrency::draftCurrency(draftCurrency_);
    return code && FinanceMoney::amountMinor(draftAmount_, code->rawValue()).has_value();
}

QString FinanceBoardModel::draftAmountProblem() const
{
    const std::optional<CurrencyCode> code = FinanceDraftCurrency::draftCurrency(draftCurrency_);
    // No amount problem is reported while the currency is not accepted, as there is nothing to
    // measure the amount against.
    if (!code)
        return {};
    return AmountInput::problem(draftAmount_, code->rawValue(), languageCode_);
}

QString FinanceBoardModel::draftOccurredOn() const
{
    // The day is taken in the person's time zone, the same one edit uses to turn a day key into a
    // time, so opening and saving a record keeps its day.
    return days::dayKey(days::dayIn(draftDate_, PersonTimeZone::current()));
}

std::optional<QString> FinanceBoardModel::cleanedNotes() const
{
    const QString trimmed = draftNotes_.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Lets a new saved item take over the id, icon and colour of the catalog row its title names. Only
// the catalog of the draft's type is searched, and the first match wins.
std::optional<YFinanceCatalogItem> FinanceBoardModel::catalogItemMatchingDraft() const
{
    const QString title = folded(draftTitle_);
    const QList<YFinanceCatalogItem>& catalog =
        draftType_ == YFinanceRecordType::expense ? expenseCatalog_ : incomeCatalog_;
    for (const YFinanceCatalogItem& item : catalog)
        if (folded(item.label) == title)
            return item;
    return std::nullopt;
}

// The chosen saved item while its type is the draft's; else an active one named like the title; else a new
// one made from the draft. A saved item the store refuses leaves the record without one, without a word.
void FinanceBoardModel::resolveSavedItemId(qint64 amountMinor, const QString& currency,
                                           std::function<void(std::optional<QUuid>)> then)
{
    // Answers through `then`, either before this method returns, when a known item fits, or later,
    // once the store has replied. Callers have to work with both.
    if (selectedSavedItemId_) {
        for (const YFinanceSavedItem& item : savedItems_) {
            if (item.id == *selectedSavedItemId_ && item.type == draftType_) {
                then(item.id);
                return;
            }
        }
    }
    const QString title = folded(draftTitle_);
    for (const YFinanceSavedItem& item : savedItems_) {
        if (item.type == draftType_ && item.status == YFinanceSavedItemStatus::active && folded(item.label) == title) {
            if (assign(selectedSavedItemId_, std::optional(item.id)))
                touch();
            then(item.id);
            return;
        }
    }
    const std::optional<YFinanceCatalogItem> match = catalogItemMatchingDraft();
    // Only a positive amount becomes the item's default, and the currency goes with it: 1250 in
    // EUR stores both, 0 stores neither.
    const bool withDefaults = amountMinor > 0;
    const CreateFinanceSavedItemBody body = CreateFinanceSavedItemBody::make(
        QUuid::createUuid(), context_, match ? std::optional(match->id) : std::nullopt, draftType_,
        draftTitle_.trimmed(), match ? match->iconKey : std::nullopt, match ? match->color : std::nullopt,
        withDefaults ? std::optional(amountMinor) : std::nullopt,
        withDefaults ? std::optional(currency) : std::nullopt, cleanedNotes());
    runAsync(
        this, [store = finance_, body] { return store->createFinanceSavedItem(body); },
        once([this, then](YFinanceSavedItem created) {
            QList<YFinanceSavedItem> items = savedItems_;
            items.append(created);
            // Goes through setSavedItems so that the new item lands at its sorted place instead of
            // at the end.
            setSavedItems(std::move(items));
            selectedSavedItemId_ = created.id;
            touch();
            then(created.id);
        }),
        once([then](const QString& message) {
            qCInfo(lcFinanceBoard) << "A saved item could not be made; the record is saved without one:" << message;
            then(std::nullopt);
        }));
}

void FinanceBoardModel::saveDraft()
{
    // saving_ stays set until the reload after the save has ended, so a second press cannot store
    // the same draft twice.
    if (!canSaveDraft() || saving_ || !finance_)
        return;
    const QString code = FinanceDraftCurrency::draftCurrency(draftCurrency_)->rawValue();
    const std::optional<qint64> amount = FinanceMoney::amountMinor(draftAmount_, code);
    if (!amount)
        return;
    const Publisher::Scope publication(publisher_);
    saving_ = true;
    touch();
    // The record is written only once the saved item is settled, because its body carries the
    // item's id. No id still leads to a saved record.
    resolveSavedItemId(*amount, code, [this, code, amount = *amount](std::optional<QUuid> savedItemId) {
        auto succeeded = once([this](const YFinanceRecord&) {
            Q_EMIT stored();
            statusMessage_.reset();
            // The draft is emptied as soon as the record is stored, before the reload, so a
            // failing reload does not leave it there to be saved again. After a failed save the
            // draft stays for another try.
            resetDraft();
            touch();
            reloadRecords([this] {
                saving_ = false;
                touch();
            });
        });
        auto failed = once([this](const QString& message) {
            errorMessage_ = message;
            errorRetries_ = false;
            saving_ = false;
            touch();
        });
        // The editing id alone decides between creating and updating; edit sets it and resetDraft
        // clears it.
        if (!editingRecordId_) {
            CreateFinanceRecordBody body;
            body.id = QUuid::createUuid();
            body.context = context_;
            body.savedItemId = savedItemId;
            body.type = draftType_;
            body.title = draftTitle_.trimmed();
            body.amountMinor = amount;
            body.currency = code;
            body.occurredOn = draftOccurredOn();
            body.notes = cleanedNotes();
            runAsync(this, [store = finance_, body] { return store->createFinanceRecord(body); }, succeeded, failed);
            return;
        }
        UpdateFinanceRecordBody body;
        // Set only when there is an item, so failing to make one does not ask the store to remove
        // the link the record has.
        if (savedItemId)
            body.savedItemId = Patch<QUuid>::value(*savedItemId);
        body.type = draftType_;
        body.title = draftTitle_.trimmed();
        body.amountMinor = amount;
        body.currency = code;
        body.occurredOn = draftOccurredOn();
        const std::optional<QString> notes = cleanedNotes();
        // Emptied notes are sent as an explicit null, unlike the saved item above, so that
        // clearing the field in an edit reaches the store.
        body.notes = notes ? Patch<QString>::value(*notes) : Patch<QString>::null();
        runAsync(
            this, [store = finance_, id = *editingRecordId_, body] { return store->updateFinanceRecord(id, body); },
            succeeded, failed);
    });
}

void FinanceBoardModel::resetDraft()
{
    const Publisher::Scope publication(publisher_);
    touch();
    editingRecordId_.reset();
    draftType_ = YFinanceRecordType::expense;
    draftTitle_.clear();
    draftAmount_.clear();
    // Back to the remembered preference, not to the currency of the record just saved or edited.
    draftCurrency_ = preferredCurrency_;
    draftDate_ = FinanceDateHelper::todayField();
    draftNotes_.clear();
    clearSelectedSavedItem();
}

void FinanceBoardModel::edit(const YFinanceRecord& record)
{
    const Publisher::Scope publication(publisher_);
    touch();
    editingRecordId_ = record.id;
    draftType_ = record.type;
    draftTitle_ = record.title;
    // Uses the record's own currency, which also becomes the draft's, so the text is read back
    // with the same number of decimals.
    draftAmount_ = MoneyFormat::editableMinor(record.amountMinor, record.currency);
    draftCurrency_ = record.currency;
    const std::optional<QDate> day = days::parseDayKey(record.occurredOn);
    // A day key that cannot be parsed gives today, and a save would then store today's day.
    draftDate_ = day ? days::startOfDay(*day, PersonTimeZone::current()) : FinanceDateHelper::todayField();
    draftNotes_ = record.notes.value_or(QString());
    selectedSavedItemId_ = record.savedItemId;
    history_.clear();
    // Needed even when the record has no saved item: without it a request for the previous item
    // would stay current by ticket.
    historyGeneration_.next();
    if (record.savedItemId)
        loadValueHistory(*record.savedItemId);
}

// An id that is malformed or not among the loaded records does nothing; the same holds for the
// text forms of deleteRecord and transferToPersonal.
void FinanceBoardModel::edit(const QString& recordId)
{
    if (const std::optional<QUuid> id = idFromView(recordId))
        if (const std::optional<YFinanceRecord> record = recordWithId(*id))
            edit(*record);
}

// ---- Changes ----

void FinanceBoardModel::deleteRecord(const YFinanceRecord& record)
{
    if (!finance_)
        return;
    runAsync(
        this, [store = finance_, id = record.id] { store->deleteFinanceRecord(id); },
        once([this, id = record.id] {
            Q_EMIT stored();
            statusMessage_.reset();
            touch();
            // A draft still editing the deleted record would be sent as an update to a record that
            // is gone, so it is reset. A draft of another record is left untouched.
            if (editingRecordId_ == id)
                resetDraft();
            reloadRecords();
        }),
        once([this](const QString& message) {
            errorMessage_ = message;
            errorRetries_ = false;
            touch();
        }));
}

void FinanceBoardModel::deleteRecord(const QString& recordId)
{
    if (const std::optional<QUuid> id = idFromView(recordId))
        if (const std::optional<YFinanceRecord> record = recordWithId(*id))
            deleteRecord(*record);
}

void FinanceBoardModel::transferToPersonal(const YFinanceRecord& record)
{
    const std::optional<QUuid> projectId = context_.projectId();
    // Only an income of a project can be transferred. saving_ is shared with saveDraft, so a save
    // and a transfer cannot be started on top of each other.
    if (!projectId || record.type != YFinanceRecordType::income || saving_ || !finance_)
        return;
    const Publisher::Scope publication(publisher_);
    saving_ = true;
    touch();
    CreateFinanceIncomeTransferBody body;
    body.sourceProjectId = *projectId;
    body.sourceFinanceRecordId = record.id;
    body.notes = record.notes;
    runAsync(
        this, [store = finance_, body] { return store->transferProjectIncomeToPersonal(body); },
        once([this](const YFinanceIncomeTransferResult& result) {
            Q_EMIT stored();
            const QString amount =
                MoneyFormat::displayMinor(result.transfer.amountMinor, result.transfer.currency, MoneyFormatSign::none);
            // Takes the amount from the store's answer and not from the record passed in, so the
            // message states what was transferred.
            statusMessage_ =
                AppLocalization::localized(u"Transferred %1 to Personal Finance."_s, languageCode_).arg(amount);
            errorMessage_.reset();
            touch();
            reloadRecords([this] {
                saving_ = false;
                touch();
            });
        }),
        once([this](const QString& message) {
            // Removes the success line of an earlier transfer, which would otherwise stand beside
            // the new error.
            statusMessage_.reset();
            errorMessage_ = message;
            errorRetries_ = false;
            saving_ = false;
            touch();
        }));
}

void FinanceBoardModel::transferToPersonal(const QString& recordId)
{
    if (const std::optional<QUuid> id = idFromView(recordId))
        if (const std::optional<YFinanceRecord> record = recordWithId(*id))
            transferToPersonal(*record);
}

void FinanceBoardModel::importRecordsCSV(const QString& csv)
{
    if (!finance_)
        return;
    runAsync(
        this,
        [store = finance_, context = context_, csv, language = languageCode_] {
            // The language is copied when the import starts, as the call must not read
            // languageCode_ while it runs elsewhere.
            return storewording::withRefusalsIn(language,
                                                [&] { return store->importFinanceRecordsCSV(context, csv); });
        },
        once([this](const YImportApplyResult& result) {
            Q_EMIT stored();
            statusMessage_.reset();
            touch();
            // An outcome holds either a result with an empty message, as here, or no result and
            // the reason, as in reportImportFailure. It is set before the signal, so a listener
            // can read it at once.
            importOutcome_ = FinanceImportOutcome{result, {}};
            Q_EMIT importReported();
            // A full load, so the saved items are read again together with the records.
            load();
        }),
        [this](const QString& message) { reportImportFailure(message); });
}

// The reason goes to the import report, never to the error line, whose Retry reads the records again.
void FinanceBoardModel::reportImportFailure(const QString& message)
{
    const Publisher::Scope publication(publisher_);
    if (statusMessage_) {
        statusMessage_.reset();
        touch();
    }
    importOutcome_ = FinanceImportOutcome{std::nullopt, message};
    Q_EMIT importReported();
}

void FinanceBoardModel::dismissImportOutcome()
{
    // Closing a report that is already gone emits nothing. The signal is the same as for a new
    // report, so a listener must check whether an outcome is there.
    if (!importOutcome_)
        return;
    importOutcome_.reset();
    Q_EMIT importReported();
}

} // namespace yorvane
