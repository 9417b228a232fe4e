/*
 * Backs a subscription board: it reads subscriptions, their payments and a provider catalog from
 * two stores, holds the draft of a new subscription, and sends changes, payments and CSV imports
 * back. Store calls go through runAsync, whose callbacks update the members, refresh the list
 * models and emit the change signals. A full load is a chain of subscriptions, then payments, then
 * catalog, and the loading state ends with the last link. The display index, rebuilt with every
 * new set of payments, picks the one payment that a row shows and that marking as paid starts
 * from. Busy marks per subscription hold off overlapping changes, and generation tickets drop
 * payment reads and icon searches that a newer request has overtaken.
 */
#include "features/finance/subscription_board_model.h"

#include "features/finance/finance_date_helper.h"
#include "core/days.h"
#include "features/kit/amount_input.h"
#include "features/finance/finance_draft_currency.h"
#include "features/finance/subscription_row_presentation.h"
#include "features/kit/assign.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "model/finance/finance_catalog_defaults.h"
#include "model/finance/money_format.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcSubscriptions, "yorvane.finance.subscriptions")

QString dayText(const QDateTime& instant) { return days::dayKey(days::dayIn(instant, PersonTimeZone::current())); }

// Catalog labels and icon labels are both compared through this folding, so the two lookups agree
// on what counts as the same name.
QString folded(const QString& text) { return SubscriptionRowTexts::folded(text); }

// Accepts a whole decimal number of at least 1 and ignores spaces around it: " 3 " gives 3, while
// "0", "-2", "1.5", empty text and a number too large for 64 bits give nullopt. canSaveDraft and
// saveDraft both use it, so they judge the count alike.
std::optional<qint64> intervalCount(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

// Blank text becomes nullopt, so an optional field such as the notes is sent as absent and not as
// an empty string.
std::optional<QString> cleaned(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QList<YFinanceCatalogItem> builtInProviders()
{
    return FinanceCatalogDefaults::items(YFinanceCatalogKind::subscriptionProvider);
}

// The merged occurrences, by due day and then by subscription name (plain text order); stable, so that equal
// ones keep subscription order and then store order.
void sortOccurrences(QList<YSubscriptionPaymentOccurrence>& occurrences, const QList<YSubscription>& subscriptions)
{
    // Names are needed in nearly every comparison of the sort, so they are hashed once. Should an
    // id occur twice, the first entry wins, as it does in subscriptionWithId.
    QHash<QUuid, QString> names;
    for (const YSubscription& s : subscriptions)
        if (!names.contains(s.id))
            names.insert(s.id, s.name);
    // An occurrence whose subscription is not in the list sorts under the fallback name.
    auto nameOf = [&](const QUuid& id) { return names.value(id, SubscriptionBoardModel::unknownSubscriptionName()); };
    std::stable_sort(occurrences.begin(), occurrences.end(), [&](const auto& a, const auto& b) {
        // Day keys are compared as text, here and in rebuildDisplayIndex. That gives calendar
        // order only as long as the keys have a fixed width and begin with the year.
        if (a.dueOn != b.dueOn)
            return a.dueOn < b.dueOn;
        return nameOf(a.subscriptionId) < nameOf(b.subscriptionId);
    });
}

} // namespace

QString SubscriptionBoardModel::missingBillingDateMessage()
{
    return u"Set a next billing date before marking this subscription paid."_s;
}
QString SubscriptionBoardModel::alreadyPaidMessage() { return u"This payment is already marked as paid."_s; }
// Stands in wherever an id has no subscription in the list. Messages pass it through say for
// translation, while the sort uses it as it stands.
QString SubscriptionBoardModel::unknownSubscriptionName() { return u"Subscription"_s; }

// The model can exist before it has a store: the built-in providers fill the catalog, and load,
// saveDraft and the icon search do nothing while hasStore is false.
SubscriptionBoardModel::SubscriptionBoardModel(QObject* parent)
    : QObject(parent)
    , providerCatalogItems_(builtInProviders())
    , busy_([this] { Q_EMIT busyChanged(); })
{
    const QDateTime now = FinanceDateHelper::todayField();
    const QTimeZone zone = PersonTimeZone::current();
    const QDate today = personToday();
    // Fixed for the model's life: a screen left open across days keeps the window it was made with.
    windowStart_ = days::startOfDay(days::addMonthsClamped(today, -3), zone);
    // Made on 15 June 2025, the model covers 15 March 2025 to 15 June 2026. Both ends are kept as
    // instants and become day keys again in reloadOccurrences.
    windowEnd_ = days::startOfDay(days::addMonthsClamped(today, 12), zone);
    draftNextBillingDate_ = now;
    draftStartedDate_ = now;
    // queueProviderIconSearch restarts this timer on each change of the text, so a search runs
    // only after a pause of kIconSearchDelayMs. The query is read from pendingIconQuery_ when the
    // timer fires.
    iconSearchTimer_.setSingleShot(true);
    iconSearchTimer_.setInterval(kIconSearchDelayMs);
    connect(&iconSearchTimer_, &QTimer::timeout, this, [this] { runIconSearch(pendingIconQuery_); });
    // The suggestions follow the provider text; the empty strip's zero is in the draft's currency.
    connect(this, &SubscriptionBoardModel::draftChanged, this, [this] {
        publishSuggestions();
        publishTotalCards();
    });
    // The connection above reacts to later draft changes only, so the first catalog, suggestions
    // and cards are published by hand.
    publishCatalog();
    publishTotalCards();
}

SubscriptionBoardModel::SubscriptionBoardModel(const FinanceContext& context,
                                               std::shared_ptr<SubscriptionStore> subscriptions,
                                               std::shared_ptr<FinanceStore> finance, QObject* parent)
    : SubscriptionBoardModel(parent)
{
    // The members are set directly, without the signals that setStore and setProjectIdText emit,
    // and nothing is read here.
    context_ = context;
    subscriptionStore_ = std::move(subscriptions);
    financeStore_ = std::move(finance);
}

// A search still running holds a copy of this token, so the cancellation reaches it even though
// the model is going away.
SubscriptionBoardModel::~SubscriptionBoardModel() { iconToken_.cancel(); }

// ---- Property plumbing ----

void SubscriptionBoardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    // Only the handle and the stores are swapped. The lists read from the former store stay as
    // they are until a load replaces them.
    handle_ = handle;
    subscriptionStore_ = handle.area<SubscriptionStore>();
    financeStore_ = handle.area<FinanceStore>();
    Q_EMIT storeChanged();
}

QString SubscriptionBoardModel::projectIdText() const { return viewIdText(context_.projectId()); }

void SubscriptionBoardModel::setProjectIdText(const QString& projectId)
{
    // Empty text selects the personal context. Text that is not a UUID keeps the present context
    // and leaves a warning in the log, so a bad id never switches the board to personal data.
    FinanceContext context = FinanceContext::personal();
    if (!projectId.isEmpty()) {
        const std::optional<QUuid> id = idFromView(projectId);
        if (!id) {
            qCWarning(lcSubscriptions) << "Subscriptions were given a project id that is not a UUID:" << projectId;
            return;
        }
        context = FinanceContext::project(*id);
    }
    if (context == context_)
        return;
    context_ = context;
    Q_EMIT contextChanged();
}

int SubscriptionBoardModel::activeCount() const
{
    // Counted anew on each call, so the cards follow a changed status only if publishTotalCards
    // runs after subscriptions_ has been replaced, as setSubscriptions makes sure.
    return int(std::count_if(subscriptions_.cbegin(), subscriptions_.cend(),
                             [](const YSubscription& s) { return s.status == YSubscriptionStatus::active; }));
}

void SubscriptionBoardModel::setTotalsCurrency(const QString& code)
{
    if (!assign(totalsCurrency_, code))
        return;
    Q_EMIT totalsCurrencyChanged();
    publishTotalCards();
}

void SubscriptionBoardModel::publishRows()
{
    // Joins each subscription with the occurrence that displayIndex_ holds for it; without one,
    // the row keeps its default occurrence fields. The result depends on both subscriptions_ and
    // displayIndex_, so setSubscriptions and applyOccurrences each publish again.
    QList<SubscriptionTableRow> rows;
    rows.reserve(subscriptions_.size());
    for (const YSubscription& s : subscriptions_) {
        SubscriptionTableRow row;
        row.subscriptionId = viewIdText(s.id);
        row.subscription = s;
        if (const auto shown = displayIndex_.constFind(s.id); shown != displayIndex_.cend()) {
            row.occurrence = *shown;
            row.occurrenceId = viewIdText(shown->id);
        }
        rows.append(std::move(row));
    }
    // Rows are identified by id alone: two versions of one subscription count as the same row even
    // when the name, status or payment differs.
    rowModel_.setItemsKeepingRows(std::move(rows), [](const SubscriptionTableRow& a, const SubscriptionTableRow& b) {
        return a.subscriptionId == b.subscriptionId;
    });
}

void SubscriptionBoardModel::publishTotalCards()
{
    // The cards are built from the monthly totals, the active count, the loading flag, the draft
    // currency and the totals currency. Code that changes one of these has to publish again, as
    // setLoading, setTotalsCurrency, setSubscriptions and the draftChanged handler do.
    totalCardModel_.setItemsKeepingRows(
        SubscriptionRowTexts::totalCards(monthlyTotals_, activeCount(), loading_, draftCurrency_, totalsCurrency_),
        [](const SubscriptionTotalCard& a, const SubscriptionTotalCard& b) { return a.slot == b.slot; });
}

void SubscriptionBoardModel::publishCatalog()
{
    catalogModel_.setItemsKeepingRows(providerCatalogItems_, [](const YFinanceCatalogItem& a, const YFinanceCatalogItem& b) {
        return a.id == b.id && a.key == b.key;
    });
    // Suggestions carry positions in providerCatalogItems_. They have to be rebuilt whenever that
    // list changes, or an old position would name a different provider.
    publishSuggestions();
}

QVariant SubscriptionBoardModel::selectedProviderValue() const
{
    // An invalid QVariant stands for no provider selected.
    return selectedProvider_ ? QVariant::fromValue(*selectedProvider_) : QVariant();
}

// What the identity field offers for the draft's provider text, worked out when the text or the catalog changes.
void SubscriptionBoardModel::publishSuggestions()
{
    const QString query = SubscriptionRowTexts::identityQuery(draftProviderName_, draftName_);
    QList<SubscriptionProviderSuggestion> suggestions;
    // The index kept with each suggestion is its position in the whole catalog, not in the
    // suggestion list, which is the numbering that applyProviderCatalogItem(int) takes.
    for (int index : SubscriptionRowTexts::identitySuggestions(providerCatalogItems_, query))
        suggestions.append(SubscriptionProviderSuggestion{index, providerCatalogItems_.at(index)});
    suggestionModel_.setItemsKeepingRows(
        std::move(suggestions), [](const SubscriptionProviderSuggestion& a, const SubscriptionProviderSuggestion& b) {
            return a.item.id == b.item.id && a.item.key == b.item.key;
        });
    const int selected = SubscriptionRowTexts::selectedProviderIndex(providerCatalogItems_, draftProviderName_);
    // The single bar is deliberate, here and wherever two assign calls are joined. A double bar
    // would stop after the first change and leave the second member with its old value.
    const bool changed =
        assign(selectedProvider_, selected < 0 ? std::nullopt : std::optional(providerCatalogItems_.at(selected)))
        | assign(canCreateProvider_, SubscriptionRowTexts::canCreateProvider(providerCatalogItems_, query));
    if (changed)
        Q_EMIT providerSuggestionsChanged();
}

QString SubscriptionBoardModel::selectedSubscriptionIdText() const { return viewIdText(selectedId_); }

QStringList SubscriptionBoardModel::busySubscriptionIdTexts() const
{
    QStringList out;
    for (const QUuid& id : busy_.ids())
        out.append(viewIdText(id));
    return out;
}

std::optional<YSubscription> SubscriptionBoardModel::subscriptionWithId(const QUuid& id) const
{
    // The result is a copy, so callers can go on using it after a reload has replaced the list.
    for (const YSubscription& s : subscriptions_)
        if (s.id == id)
            return s;
    return std::nullopt;
}

std::optional<YSubscriptionPaymentOccurrence> SubscriptionBoardModel::occurrenceWithId(const QUuid& id) const
{
    // Searches all payments read for the window, not only the ones that rows show.
    for (const YSubscriptionPaymentOccurrence& o : allOccurrences_)
        if (o.id == id)
            return o;
    return std::nullopt;
}

void SubscriptionBoardModel::setSubscriptions(ListRead<YSubscriptionList> read)
{
    const bool changed = assign(subscriptions_, read.value.subscriptions) | assign(monthlyTotals_, read.value.monthlyTotals);
    if (changed) {
        // These rows still join the new subscriptions with the payments of the previous read.
        // applyOccurrences publishes them once more when the new payments are in.
        publishRows();
        publishTotalCards();
        Q_EMIT subscriptionsChanged();
        Q_EMIT rowsChanged();
    }
    // Compared apart from the list, because what was left out can change while the readable
    // subscriptions stay the same.
    if (assign(subscriptionsLeftOut_, read.leftOut))
        Q_EMIT messagesChanged();
}

QString SubscriptionBoardModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(subscriptionsLeftOut_, languageCode_);
}

void SubscriptionBoardModel::setSelectedId(const std::optional<QUuid>& id)
{
    if (assign(selectedId_, id))
        Q_EMIT selectedSubscriptionIdChanged();
}

void SubscriptionBoardModel::setErrorMessage(const std::optional<QString>& message, bool retries)
{
    // The text and the retry flag change under one signal. Clearing the message also clears the
    // flag, so a retry is never offered without an error. Only the failed subscription read in
    // startLoad asks for one.
    if (assign(errorMessage_, message) | assign(errorRetries_, message && retries))
        Q_EMIT messagesChanged();
}

void SubscriptionBoardModel::setStatusMessage(const std::optional<QString>& message)
{
    if (assign(statusMessage_, message))
        Q_EMIT messagesChanged();
}

void SubscriptionBoardModel::setLoading(bool loading)
{
    if (!assign(loading_, loading))
        return;
    // The cards depend on the loading flag, so they are brought up to date before listeners hear
    // of the change.
    publishTotalCards();
    Q_EMIT isLoadingChanged();
}

void SubscriptionBoardModel::setSaving(bool saving)
{
    if (assign(saving_, saving))
        Q_EMIT isSavingChanged();
}

void SubscriptionBoardModel::setIconResults(QList<YFinanceProviderIconSearchResult> results, bool searching)
{
    // Results and search flag change together. A caller that wants to keep one of them passes its
    // present value: runIconSearch hands back iconResults_ so the old icons stay while a search
    // runs, and resetDraft hands back searchingIcons_.
    const bool changed = assign(iconResults_, results) | assign(searchingIcons_, searching);
    if (!changed)
        return;
    iconModel_.setItemsKeepingRows(iconResults_, [](const YFinanceProviderIconSearchResult& a,
                                                    const YFinanceProviderIconSearchResult& b) { return a.key == b.key; });
    Q_EMIT providerIconSearchResultsChanged();
}

// ---- Loading ----

void SubscriptionBoardModel::load() { startLoad(false); }

void SubscriptionBoardModel::startLoad(bool keepError)
{
    if (!hasStore())
        return;
    // Loading is switched off only in afterCatalog, so each path from here has to end in
    // loadCatalog: the full chain, an empty list and a failed first read. A path that stopped
    // earlier would leave the board loading for good.
    setLoading(true);
    const FinanceContext context = context_;
    auto afterCatalog = [this] { setLoading(false); };
    auto loadCatalog = [this, afterCatalog] {
        runAsync(
            this, [store = financeStore_] { return store->listFinanceCatalogItems(YFinanceCatalogKind::subscriptionProvider); },
            [this, afterCatalog](QList<YFinanceCatalogItem> items) {
                applyCatalog(std::move(items));
                afterCatalog();
            },
            [this, afterCatalog](const QString&) {
                // A failed catalog read is not reported to the person; the empty list makes
                // applyCatalog fall back to the built-in providers.
                applyCatalog({});
                afterCatalog();
            });
    };
    // The worker has its own copies of the store pointer and the context, so a setStore or
    // setProjectIdText during the read neither frees the store nor changes what is being asked.
    runAsync(
        this, [store = subscriptionStore_, context] { return readList([&] { return store->listSubscriptions(context); }); },
        [this, keepError, loadCatalog](ListRead<YSubscriptionList> list) {
            setSubscriptions(std::move(list));
            // The selection survives when its subscription is still listed. Otherwise the first
            // one is selected, or none if the list is empty.
            if (!selectedId_ || !subscriptionWithId(*selectedId_))
                setSelectedId(subscriptions_.isEmpty() ? std::nullopt : std::optional(subscriptions_.first().id));
            // With keepError set, an error that is already showing outlasts a successful read.
            if (!keepError)
                setErrorMessage(std::nullopt);
            // There are no payments to ask for, but those of the previous list still have to be
            // cleared out of the display index.
            if (subscriptions_.isEmpty()) {
                applyOccurrences({});
                loadCatalog();
                return;
            }
            reloadOccurrences([this, loadCatalog] {
                // Set when all payment reads have settled, whether or not each succeeded, so that
                // loadDetailsIfNeeded does not read them again.
                detailsLoaded_ = true;
                loadCatalog();
            });
        },
        [this, loadCatalog](const QString& message) {
            // The former list stays in place. The catalog is still read, and its end is what
            // switches loading off.
            setErrorMessage(message, true);
            loadCatalog();
        });
}

void SubscriptionBoardModel::reloadAfterPayment(std::function<void()> then)
{
    // A quiet refresh that touches neither the loading state nor the error line. The callback runs
    // after a failed list read too, because callers release the busy mark in it.
    runAsync(
        this,
        [store = subscriptionStore_, context = context_] {
            return readList([&] { return store->listSubscriptions(context); });
        },
        [this, then](ListRead<YSubscriptionList> list) {
            setSubscriptions(std::move(list));
            reloadOccurrences(then);
        },
        // The payment stands; its occurrences are read against the subscriptions already known.
        [this, then](const QString&) { reloadOccurrences(then); });
}

void SubscriptionBoardModel::loadDetailsIfNeeded()
{
    // An empty list takes the full load on every call. With subscriptions present, only their
    // payments and the catalog are read, and only until detailsLoaded_ is set.
    if (subscriptions_.isEmpty()) {
        load();
        return;
    }
    if (detailsLoaded_ || !hasStore())
        return;
    setLoading(true);
    if (!selectedId_)
        setSelectedId(subscriptions_.first().id);
    reloadOccurrences([this] {
        runAsync(
            this, [store = financeStore_] { return store->listFinanceCatalogItems(YFinanceCatalogKind::subscriptionProvider); },
            [this](QList<YFinanceCatalogItem> items) {
                applyCatalog(std::move(items));
                detailsLoaded_ = true;
                setLoading(false);
            },
            [this](const QString&) {
                applyCatalog({});
                // A failed catalog read counts as loaded as well, since the built-in providers
                // have taken its place.
                detailsLoaded_ = true;
                setLoading(false);
            });
    });
}

// The occurrences of every listed subscription, read on the worker pool at most kOccurrenceReaders at a time
// and joined here before they are merged. A subscription whose list fails is left out without a word.
void SubscriptionBoardModel::reloadOccurrences(std::function<void()> then)
{
    // State shared by the callbacks of one reload. Each subscription has its own slot in results,
    // so the merged list follows subscription order whichever read answers first, which the stable
    // sort relies on. The field next is the subscription to start next, and remaining counts those
    // that have not answered yet.
    struct Join {
        QList<YSubscription> subscriptions;
        std::vector<QList<YSubscriptionPaymentOccurrence>> results;
        qsizetype next = 0;
        qsizetype remaining = 0;
        Generation::Ticket ticket = 0;
        std::function<void()> then;
        std::function<void()> launchNext;
    };
    auto join = std::make_shared<Join>();
    join->subscriptions = subscriptions_;
    join->results.resize(size_t(subscriptions_.size()));
    join->remaining = subscriptions_.size();
    // Taking a ticket outdates any reload still under way. That one runs to its end and calls its
    // callback, but no longer applies its payments.
    join->ticket = occurrenceGeneration_.next();
    join->then = std::move(then);
    const QString from = dayText(windowStart_);
    const QString to = dayText(windowEnd_);

    auto finish = [this](const std::shared_ptr<Join>& j) {
        // A newer reload overtook this one: its result is the one to show.
        if (occurrenceGeneration_.isCurrent(j->ticket)) {
            QList<YSubscriptionPaymentOccurrence> merged;
            for (QList<YSubscriptionPaymentOccurrence>& part : j->results)
                merged.append(std::move(part));
            sortOccurrences(merged, j->subscriptions);
            applyOccurrences(std::move(merged));
        }
        // Run even when the result was dropped: callers end the loading state or release a busy
        // mark here, and either would otherwise stay on.
        std::function<void()> then = std::move(j->then);
        j->launchNext = nullptr; // breaks the cycle through the captured join
        if (then)
            then();
    };
    // With nothing to read, no callback would ever count down to the finish, so it is called
    // directly.
    if (join->remaining == 0) {
        finish(join);
        return;
    }
    // The function is stored inside the join, so a strong pointer here would make the join own
    // itself. The callbacks of the running reads hold the strong pointers that keep it alive.
    std::weak_ptr<Join> weak = join;
    join->launchNext = [this, weak, from, to, finish] {
        const std::shared_ptr<Join> j = weak.lock();
        // Surplus launches end here, for instance when there are fewer subscriptions than readers.
        if (!j || j->next >= j->subscriptions.size())
            return;
        const qsizetype index = j->next++;
        // Each read that ends, well or badly, starts the next one, so the number running never
        // grows past the first batch. With five subscriptions and two readers, reads 0 and 1
        // start, whichever ends first starts read 2, and so on; the fifth answer takes remaining
        // from 1 to 0 and finishes the join.
        auto done = [j, finish] {
            if (--j->remaining == 0)
                finish(j);
            else if (j->launchNext)
                j->launchNext();
        };
        runAsync(
            this,
            [store = subscriptionStore_, id = j->subscriptions.at(index).id, from, to] {
                return store->listSubscriptionPaymentOccurrences(id, from, to);
            },
            [j, index, done](QList<YSubscriptionPaymentOccurrence> occurrences) {
                j->results[size_t(index)] = std::move(occurrences);
                done();
            },
            [done](const QString& message) {
                qCInfo(lcSubscriptions) << "The payments of a subscription could not be read:" << message;
                // The slot stays empty, but the read must still be counted, or the join would wait
                // forever and its callback would never run.
                done();
            });
    };
    // Called through a copy, so the loop keeps a callable function even if a finish has cleared
    // the one in the join.
    const std::function<void()> launch = join->launchNext;
    for (int i = 0; i < kOccurrenceReaders; ++i)
        launch();
}

void SubscriptionBoardModel::applyOccurrences(QList<YSubscriptionPaymentOccurrence> occurrences)
{
    allOccurrences_ = std::move(occurrences);
    // The index has to be rebuilt before the rows are published, because publishRows takes each
    // row's payment from it.
    rebuildDisplayIndex();
    publishRows();
    Q_EMIT rowsChanged();
}

void SubscriptionBoardModel::applyCatalog(QList<YFinanceCatalogItem> items)
{
    // An empty list means a failed read or a store without providers; in both cases the built-in
    // ones are offered. If the outcome equals the present catalog, nothing is published or
    // signalled.
    QList<YFinanceCatalogItem> chosen = items.isEmpty() ? builtInProviders() : std::move(items);
    if (!assign(providerCatalogItems_, chosen))
        return;
    publishCatalog();
    Q_EMIT providerCatalogItemsChanged();
}

void SubscriptionBoardModel::rebuildDisplayIndex()
{
    // Picks one payment per subscription: the earliest pending one from today on, else the
    // earliest of any status from today on, else the latest past one. Say today is 10 June, with
    // payments pending on 3 May, paid on 12 June and pending on 12 July: July is chosen. Without
    // it the choice is 12 June, and 3 May only if nothing lies ahead. A payment due today counts
    // as ahead.
    const QString today = personTodayKey();
    // The pointers lead into allOccurrences_, so that list must not change before the chosen
    // entries are copied into displayIndex_ below.
    struct Pick {
        const YSubscriptionPaymentOccurrence* pendingAhead = nullptr;
        const YSubscriptionPaymentOccurrence* anyAhead = nullptr;
        const YSubscriptionPaymentOccurrence* latestPast = nullptr;
    };
    QHash<QUuid, Pick> picks;
    // Strict comparisons keep the first of equal days, as a stable sort would.
    for (const YSubscriptionPaymentOccurrence& o : allOccurrences_) {
        Pick& pick = picks[o.subscriptionId];
        if (o.dueOn >= today) {
            if (o.status == YSubscriptionPaymentOccurrenceStatus::pending
                && (!pick.pendingAhead || o.dueOn < pick.pendingAhead->dueOn))
                pick.pendingAhead = &o;
            if (!pick.anyAhead || o.dueOn < pick.anyAhead->dueOn)
                pick.anyAhead = &o;
        } else if (!pick.latestPast || o.dueOn > pick.latestPast->dueOn) {
            pick.latestPast = &o;
        }
    }
    displayIndex_.clear();
    for (auto it = picks.cbegin(); it != picks.cend(); ++it) {
        const Pick& p = it.value();
        // At least one pointer is set: an entry in picks exists because of an occurrence, and its
        // first one fills either anyAhead or latestPast.
        const YSubscriptionPaymentOccurrence* chosen =
            p.pendingAhead ? p.pendingAhead : (p.anyAhead ? p.anyAhead : p.latestPast);
        displayIndex_.insert(it.key(), *chosen);
    }
}

void SubscriptionBoardModel::select(const YSubscription& subscription) { setSelectedId(subscription.id); }

void SubscriptionBoardModel::select(const QString& subscriptionId)
{
    // Text that is no valid id leaves the selection alone. A valid id is not checked against the
    // list; the next load replaces one that is not there.
    if (const std::optional<QUuid> id = idFromView(subscriptionId))
        setSelectedId(*id);
}

std::optional<YSubscriptionPaymentOccurrence>
SubscriptionBoardModel::displayOccurrence(const YSubscription& subscription) const
{
    // There is no entry when the window holds no payment for the subscription or when its payments
    // could not be read.
    const auto it = displayIndex_.constFind(subscription.id);
    if (it == displayIndex_.cend())
        return std::nullopt;
    return *it;
}

QString SubscriptionBoardModel::subscriptionName(const QUuid& subscriptionId) const
{
    if (const std::optional<YSubscription> s = subscriptionWithId(subscriptionId))
        return s->name;
    return unknownSubscriptionName();
}

// ---- Draft ----

void SubscriptionBoardModel::setDraftName(const QString& value)
{
    // The draft setters share one signal, and its handler rebuilds the suggestions and the cards.
    // Setting an equal value emits nothing and so costs nothing.
    if (assign(draftName_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftProviderName(const QString& value)
{
    if (assign(draftProviderName_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftAmount(const QString& value)
{
    if (assign(draftAmount_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftCurrency(const QString& value)
{
    if (assign(draftCurrency_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftInterval(YSubscriptionBillingInterval value)
{
    if (assign(draftInterval_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftIntervalText(const QString& value)
{
    // An unknown interval text is ignored, and the draft keeps the interval it has.
    if (const std::optional<YSubscriptionBillingInterval> interval = fromWireString<YSubscriptionBillingInterval>(value))
        setDraftInterval(*interval);
}
void SubscriptionBoardModel::setDraftIntervalCount(const QString& value)
{
    // Kept exactly as typed, even when it is not a number; canSaveDraft and saveDraft do the
    // parsing.
    if (assign(draftIntervalCount_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftNextBillingDate(const QDateTime& value)
{
    if (assign(draftNextBillingDate_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftStartedDate(const QDateTime& value)
{
    if (assign(draftStartedDate_, value))
        Q_EMIT draftChanged();
}
void SubscriptionBoardModel::setDraftNotes(const QString& value)
{
    if (assign(draftNotes_, value))
        Q_EMIT draftChanged();
}

void SubscriptionBoardModel::applyPreferredCurrencyIfEmpty(const QString& code)
{
    const std::optional<CurrencyCode> currency = FinanceDraftCurrency::draftCurrency(code);
    if (!currency)
        return;
    // Remembered even if the present draft keeps its own currency, because resetDraft starts the
    // next draft with it.
    preferredCurrency_ = currency->rawValue();
    // A draft in USD gives way to the preferred currency just as a blank one does, while a draft
    // in EUR stays in EUR.
    if (draftCurrency_.trimmed().isEmpty() || draftCurrency_ == u"USD")
        setDraftCurrency(preferredCurrency_);
}

bool SubscriptionBoardModel::canSaveDraft() const
{
    // The provider stands in for a blank name, matching how saveDraft fills the body, so a draft
    // with only a provider can be saved.
    const QString name = draftName_.trimmed().isEmpty() ? draftProviderName_.trimmed() : draftName_.trimmed();
    if (name.isEmpty() || !intervalCount(draftIntervalCount_))
        return false;
    const std::optional<CurrencyCode> currency = FinanceDraftCurrency::draftCurrency(draftCurrency_);
    // The amount can be judged only with a valid currency, since the currency decides how it is
    // divided into minor units.
    return currency && FinanceMoney::amountMinor(draftAmount_, currency->rawValue()).has_value();
}

QString SubscriptionBoardModel::draftAmountProblem() const
{
    const std::optional<CurrencyCode> currency = FinanceDraftCurrency::draftCurrency(draftCurrency_);
    // While the currency is unusable no complaint is made about the amount; canSaveDraft still
    // refuses the draft.
    if (!currency)
        return {};
    return AmountInput::problem(draftAmount_, currency->rawValue(), languageCode_);
}

QString SubscriptionBoardModel::say(const QString& sentence) const
{
    return AppLocalization::localized(sentence, languageCode_);
}

void SubscriptionBoardModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    Q_EMIT messagesChanged();
}

void SubscriptionBoardModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    // Both signals are needed: the amount problem belongs to the draft and the notice of left-out
    // records to the messages, and both are worded in this language.
    Q_EMIT draftChanged();
    Q_EMIT messagesChanged();
}

void SubscriptionBoardModel::saveDraft()
{
    // The saving flag keeps a second call from creating the subscription twice. createAndPay uses
    // the same flag, so a save does not start while it is running.
    if (!canSaveDraft() || saving_ || !hasStore())
        return;
    const std::optional<CurrencyCode> currency = FinanceDraftCurrency::draftCurrency(draftCurrency_);
    // The currency is known to have a value here, because canSaveDraft has just returned true for
    // the same draft.
    const std::optional<qint64> amount = FinanceMoney::amountMinor(draftAmount_, currency->rawValue());
    const std::optional<qint64> count = intervalCount(draftIntervalCount_);
    if (!amount || !count)
        return;
    setSaving(true);

    const std::optional<QString> provider = cleaned(draftProviderName_);
    CreateSubscriptionBody body;
    body.id = QUuid::createUuid();
    body.context = context_;
    // Name and provider fill in for each other. A lone name "Music plan" is also sent as the
    // provider, a lone provider also as the name, and two filled fields keep their own text.
    // canSaveDraft has ruled out both being blank, so neither is sent empty.
    body.name = cleaned(draftName_).value_or(provider.value_or(QString()));
    body.providerName = provider.value_or(body.name);
    body.billingInterval = draftInterval_;
    body.billingIntervalCount = *count;
    body.amountMinor = *amount;
    body.currency = currency->rawValue();
    body.nextBillingOn = dayText(draftNextBillingDate_);
    body.startedOn = dayText(draftStartedDate_);
    body.notes = cleaned(draftNotes_);

    runAsync(
        this, [store = subscriptionStore_, body] { return store->createSubscription(body); },
        [this, providerName = *body.providerName](YSubscription created) {
            Q_EMIT stored();
            // This has to come before resetDraft, which clears the picked icon that the new
            // catalog item may take. The new id is selected before the load answers, so startLoad
            // finds it in the fresh list and keeps it selected.
            ensureProviderCatalogItem(providerName);
            setSelectedId(created.id);
            resetDraft();
            load();
            setSaving(false);
        },
        [this](const QString& message) {
            // The draft is left as typed, so the person can correct it or save again.
            setErrorMessage(message);
            setSaving(false);
        });
}

void SubscriptionBoardModel::resetDraft()
{
    const QDateTime now = FinanceDateHelper::todayField();
    // The fields are written directly and not through their setters, so one draftChanged covers
    // them all, sent when the draft is complete.
    draftName_.clear();
    draftProviderName_.clear();
    draftAmount_.clear();
    draftNotes_.clear();
    draftCurrency_ = preferredCurrency_;
    draftInterval_ = YSubscriptionBillingInterval::monthly;
    draftIntervalCount_ = u"1"_s;
    draftNextBillingDate_ = now;
    draftStartedDate_ = now;
    selectedProviderIcon_.reset();
    Q_EMIT draftChanged();
    setIconResults({}, searchingIcons_);
}

// ---- Provider catalog and icon search ----

std::optional<YFinanceCatalogItem> SubscriptionBoardModel::matchingCatalogItem(const QString& label) const
{
    // Whole labels are compared, not their beginnings, and the first match in catalog order wins.
    const QString key = folded(label);
    for (const YFinanceCatalogItem& item : providerCatalogItems_)
        if (folded(item.label) == key)
            return item;
    return std::nullopt;
}

std::optional<YFinanceProviderIconSearchResult> SubscriptionBoardModel::iconFor(const QString& label) const
{
    // The picked icon counts only while the label still names it. If the provider is retyped after
    // the pick, the catalog item is created without an icon.
    if (selectedProviderIcon_ && folded(selectedProviderIcon_->label) == folded(label))
        return selectedProviderIcon_;
    return std::nullopt;
}

void SubscriptionBoardModel::addCatalogItem(const YFinanceCatalogItem& item)
{
    providerCatalogItems_.append(item);
    // Sorting can move items that were already there, so positions taken earlier no longer hold;
    // publishCatalog renews the ones in the suggestions.
    std::stable_sort(providerCatalogItems_.begin(), providerCatalogItems_.end(),
                     [](const auto& a, const auto& b) { return a.label < b.label; });
    publishCatalog();
    Q_EMIT providerCatalogItemsChanged();
}

void SubscriptionBoardModel::applyProviderCatalogItem(const YFinanceCatalogItem& item)
{
    // A choice from the catalog drops an icon picked earlier from the search.
    selectedProviderIcon_.reset();
    // The draft's name is replaced along with the provider, even if the person had typed one.
    const bool changed = assign(draftProviderName_, item.label) | assign(draftName_, item.label);
    if (changed)
        Q_EMIT draftChanged();
}

void SubscriptionBoardModel::applyProviderCatalogItem(int index)
{
    // A position outside the list, such as -1, is ignored.
    if (index >= 0 && index < providerCatalogItems_.size())
        applyProviderCatalogItem(providerCatalogItems_.at(index));
}

void SubscriptionBoardModel::applyProviderIconSearchResult(const YFinanceProviderIconSearchResult& result)
{
    // Set aside until createProviderCatalogItem or ensureProviderCatalogItem asks iconFor whether
    // it belongs to the label being added.
    selectedProviderIcon_ = result;
    const bool changed = assign(draftProviderName_, result.label) | assign(draftName_, result.label);
    if (changed)
        Q_EMIT draftChanged();
}

void SubscriptionBoardModel::applyProviderIconSearchResult(int index)
{
    if (index >= 0 && index < iconResults_.size())
        applyProviderIconSearchResult(iconResults_.at(index));
}

void SubscriptionBoardModel::createProviderCatalogItem(const QString& label)
{
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty() || !hasStore())
        return;
    // A label that is already in the catalog is applied to the draft instead of being created a
    // second time.
    if (const std::optional<YFinanceCatalogItem> existing = matchingCatalogItem(trimmed)) {
        applyProviderCatalogItem(*existing);
        return;
    }
    // Looked up before the call, because the pick can change while the worker runs; the worker
    // receives only copies of the slug and the color.
    const std::optional<YFinanceProviderIconSearchResult> icon = iconFor(trimmed);
    runAsync(
        this,
        [store = financeStore_, trimmed, slug = icon ? std::optional(icon->slug) : std::nullopt,
         color = icon ? icon->color : std::nullopt] {
            return store->createFinanceCatalogItem(YFinanceCatalogKind::subscriptionProvider, trimmed, slug, color);
        },
        [this](YFinanceCatalogItem item) {
            // Added before it is applied, so that the draftChanged from applying it already finds
            // the item when the suggestions are worked out.
            addCatalogItem(item);
            applyProviderCatalogItem(item);
            setErrorMessage(std::nullopt);
        },
        [this](const QString& message) { setErrorMessage(message); });
}

void SubscriptionBoardModel::ensureProviderCatalogItem(const QString& label)
{
    const QString trimmed = label.trimmed();
    // This follows a save that has already succeeded. Unlike createProviderCatalogItem, it leaves
    // the draft alone, and a failure goes to the log instead of the error line.
    if (trimmed.isEmpty() || matchingCatalogItem(trimmed))
        return;
    const std::optional<YFinanceProviderIconSearchResult> icon = iconFor(trimmed);
    runAsync(
        this,
        [store = financeStore_, trimmed, slug = icon ? std::optional(icon->slug) : std::nullopt,
         color = icon ? icon->color : std::nullopt] {
            return store->createFinanceCatalogItem(YFinanceCatalogKind::subscriptionProvider, trimmed, slug, color);
        },
        [this](YFinanceCatalogItem item) { addCatalogItem(item); },
        [](const QString& message) {
            qCInfo(lcSubscriptions) << "A saved subscription's provider was not added to the catalog:" << message;
        });
}

void SubscriptionBoardModel::queueProviderIconSearch(const QString& query)
{
    const QString trimmed = query.trimmed();
    iconSearchTimer_.stop();
    // Whatever is waiting or running is for an older text: it is abandoned and its answer dropped.
    iconToken_.cancel();
    // The new ticket covers an answer that is already on its way, which cancelling the token can
    // no longer hold back.
    iconGeneration_.next();
    // A single character is not searched for: "a" clears the results at once, while "ab" waits for
    // the timer.
    if (trimmed.size() < 2) {
        setIconResults({}, false);
        return;
    }
    pendingIconQuery_ = trimmed;
    iconSearchTimer_.start();
}

void SubscriptionBoardModel::runIconSearch(const QString& query)
{
    if (!hasStore())
        return;
    const Generation::Ticket ticket = iconGeneration_.next();
    // queueProviderIconSearch has cancelled the former token, and a cancelled one cannot serve a
    // new search.
    iconToken_ = CancellationToken();
    setIconResults(iconResults_, true);
    runAsync(
        this, iconToken_,
        [store = financeStore_, query, token = iconToken_] {
            return store->searchFinanceProviderIcons(query, kIconSearchLimit, token);
        },
        [this, ticket](QList<YFinanceProviderIconSearchResult> results) {
            if (iconGeneration_.isCurrent(ticket))
                setIconResults(std::move(results), false);
        },
        [this, ticket](const QString&) {
            // A failed search looks like one without results, with no error message, and only if
            // it is still the latest.
            if (iconGeneration_.isCurrent(ticket))
                setIconResults({}, false);
        });
}

// ---- Import ----

void SubscriptionBoardModel::importSubscriptionsCSV(const QString& csv, const QString& languageCode)
{
    if (!hasStore())
        return;
    runAsync(
        this,
        [store = subscriptionStore_, context = context_, csv, languageCode] {
            return storewording::withRefusalsIn(languageCode,
                                                [&] { return store->importSubscriptionsCSV(context, csv); });
        },
        [this](const YImportApplyResult& result) {
            Q_EMIT stored();
            setStatusMessage(std::nullopt);
            // A success holds a result and no failure text; reportImportFailure stores the
            // reverse, so a reader can tell the two apart by whether a result is present.
            importOutcome_ = FinanceImportOutcome{result, {}};
            Q_EMIT importReported();
            startLoad(false);
        },
        [this](const QString& message) { reportImportFailure(message); });
}

// The reason goes to the import report, never to the error line, whose Retry reads the subscriptions again.
void SubscriptionBoardModel::reportImportFailure(const QString& message)
{
    setStatusMessage(std::nullopt);
    importOutcome_ = FinanceImportOutcome{std::nullopt, message};
    Q_EMIT importReported();
}

void SubscriptionBoardModel::dismissImportOutcome()
{
    if (!importOutcome_)
        return;
    importOutcome_.reset();
    // One signal announces both a new report and its dismissal, so a listener has to check whether
    // an outcome is there.
    Q_EMIT importReported();
}

// ---- Status, deletion and payments ----

void SubscriptionBoardModel::setStatus(const YSubscription& subscription, YSubscriptionStatus status)
{
    // The store is tested first, so that a missing store leaves no mark behind. An id that is
    // already marked turns the call away. Once the mark is taken, both callbacks have to release
    // it, or the subscription would stay locked.
    if (!hasStore() || !busy_.mark(subscription.id))
        return;
    UpdateSubscriptionBody body;
    body.status = status;
    // Cancelling records the person's present day. Any other status sends an explicit null for the
    // cancellation day instead of leaving the field out.
    body.canceledOn = status == YSubscriptionStatus::canceled ? Patch<QString>::value(personTodayKey()) : Patch<QString>::null();
    runAsync(
        this, [store = subscriptionStore_, id = subscription.id, body] { return store->updateSubscription(id, body); },
        [this, id = subscription.id](const YSubscription&) {
            Q_EMIT stored();
            busy_.mark(id, false);
            // The row's pill tells the new status; what an earlier change said no longer holds.
            setStatusMessage(std::nullopt);
            load();
        },
        [this, id = subscription.id](const QString& message) {
            busy_.mark(id, false);
            setErrorMessage(message);
        });
}

void SubscriptionBoardModel::setStatus(const QString& subscriptionId, const QString& status)
{
    // A malformed id, a subscription that is not listed or an unknown status makes the call do
    // nothing. The other overloads that take ids as text resolve them in the same way.
    const std::optional<QUuid> id = idFromView(subscriptionId);
    const std::optional<YSubscription> s = id ? subscriptionWithId(*id) : std::nullopt;
    const std::optional<YSubscriptionStatus> value = fromWireString<YSubscriptionStatus>(status);
    if (s && value)
        setStatus(*s, *value);
}

void SubscriptionBoardModel::deleteSubscription(const YSubscription& subscription)
{
    if (!hasStore() || !busy_.mark(subscription.id))
        return;
    runAsync(
        this, [store = subscriptionStore_, id = subscription.id] { store->deleteSubscription(id); },
        [this, id = subscription.id] {
            Q_EMIT stored();
            busy_.mark(id, false);
            setStatusMessage(std::nullopt);
            // Cleared at once, so the deleted id does not remain selected until the load answers
            // and picks another.
            if (selectedId_ == id)
                setSelectedId(std::nullopt);
            load();
        },
        [this, id = subscription.id](const QString& message) {
            busy_.mark(id, false);
            setErrorMessage(message);
        });
}

void SubscriptionBoardModel::deleteSubscription(const QString& subscriptionId)
{
    const std::optional<QUuid> id = idFromView(subscriptionId);
    if (const std::optional<YSubscription> s = id ? subscriptionWithId(*id) : std::nullopt)
        deleteSubscription(*s);
}

void SubscriptionBoardModel::payOccurrence(const YSubscriptionPaymentOccurrence& occurrence)
{
    // Checked before the busy mark is taken, so this early return has nothing to release.
    if (occurrence.status == YSubscriptionPaymentOccurrenceStatus::paid) {
        setErrorMessage(alreadyPaidMessage());
        return;
    }
    // The mark belongs to the subscription, so only one of its payments can be changed at a time.
    // After a success it is held until the payments have been read again, because until then the
    // row still shows the old pending one.
    if (!busy_.mark(occurrence.subscriptionId))
        return;
    runAsync(
        this,
        [store = subscriptionStore_, occurrence, today = personTodayKey()] {
            // The day was fixed when the request was made, so a worker that starts after midnight
            // still records the day on which the person acted.
            return store->paySubscriptionPaymentOccurrence(occurrence.id, occurrence.subscriptionId, today);
        },
        [this, id = occurrence.subscriptionId, dueOn = occurrence.dueOn](const YSubscriptionPaymentPayResult&) {
            Q_EMIT stored();
            // Named as every other payment change is: which subscription, for which day.
            setStatusMessage(paidMessage(id, dueOn));
            // Paying moves the next billing day: the subscriptions are read again with their payments.
            reloadAfterPayment([this, id] { busy_.mark(id, false); });
        },
        [this, id = occurrence.subscriptionId](const QString& message) {
            busy_.mark(id, false);
            setErrorMessage(message);
        });
}

QString SubscriptionBoardModel::paidMessage(const QUuid& subscriptionId, const QString& dueOn) const
{
    const std::optional<YSubscription> subscription = subscriptionWithId(subscriptionId);
    // Both values go into one arg call, which replaces the markers in a single pass, so a
    // subscription name that contains "%2" is not taken for a marker.
    return say(u"%1 marked paid for %2."_s)
        .arg(subscription ? subscription->name : say(unknownSubscriptionName()),
             SubscriptionRowTexts::shownDay(dueOn, languageCode_, preferences_));
}

void SubscriptionBoardModel::setOccurrenceStatus(const YSubscriptionPaymentOccurrence& occurrence,
                                                 YSubscriptionPaymentOccurrenceStatus status)
{
    if (!hasStore())
        return;
    // Paying has a store call of its own and is followed by a fresh read of the subscriptions, so
    // it does not go through the general update below.
    if (status == YSubscriptionPaymentOccurrenceStatus::paid) {
        payOccurrence(occurrence);
        return;
    }
    if (!busy_.mark(occurrence.subscriptionId))
        return;
    UpdateSubscriptionPaymentOccurrenceBody body;
    body.status = status;
    // Only pending and skipped get this far, so the paid day is sent as an explicit null.
    body.paidOn = Patch<QString>::null();
    runAsync(
        this,
        [store = subscriptionStore_, occurrence, body] {
            return store->updateSubscriptionPaymentOccurrence(occurrence.id, occurrence.subscriptionId, body);
        },
        [this, id = occurrence.subscriptionId, status](const YSubscriptionPaymentOccurrence& changed) {
            Q_EMIT stored();
            // The outcome of this change takes the place of whatever an earlier one said.
            const std::optional<YSubscription> subscription = subscriptionWithId(id);
            setStatusMessage(say(status == YSubscriptionPaymentOccurrenceStatus::skipped ? u"%1 skipped for %2."_s
                                                                                        : u"%1 set to pending for %2."_s)
                                 .arg(subscription ? subscription->name : say(unknownSubscriptionName()),
                                      SubscriptionRowTexts::shownDay(changed.dueOn, languageCode_, preferences_)));
            // Only the payments are read again here, not the subscriptions as after a payment. The
            // mark is released once that read has ended, even if a newer one overtook it.
            reloadOccurrences([this, id] { busy_.mark(id, false); });
        },
        [this, id = occurrence.subscriptionId](const QString& message) {
            busy_.mark(id, false);
            setErrorMessage(message);
        });
}

void SubscriptionBoardModel::setOccurrenceStatus(const QString& occurrenceId, const QString& status)
{
    const std::optional<QUuid> id = idFromView(occurrenceId);
    const std::optional<YSubscriptionPaymentOccurrence> o = id ? occurrenceWithId(*id) : std::nullopt;
    const std::optional<YSubscriptionPaymentOccurrenceStatus> value =
        fromWireString<YSubscriptionPaymentOccurrenceStatus>(status);
    if (o && value)
        setOccurrenceStatus(*o, *value);
}

void SubscriptionBoardModel::markNextPaymentPaid(const YSubscription& subscription)
{
    // The mark is only looked at here, not taken. payOccurrence takes it itself and would turn
    // back if it were already held.
    if (!hasStore() || busy_.contains(subscription.id))
        return;
    const std::optional<YSubscriptionPaymentOccurrence> shown = displayOccurrence(subscription);
    // A pending payment on display is paid directly. Otherwise one is created for the next billing
    // day, provided there is such a day and it has no payment yet.
    if (shown && shown->status == YSubscriptionPaymentOccurrenceStatus::pending) {
        payOccurrence(*shown);
        return;
    }
    if (!subscription.nextBillingOn) {
        setErrorMessage(missingBillingDateMessage());
        return;
    }
    const QString day = *subscription.nextBillingOn;
    // A day that already has its payment is never paid twice.
    const bool dayTaken = std::any_of(allOccurrences_.cbegin(), allOccurrences_.cend(), [&](const auto& o) {
        return o.subscriptionId == subscription.id && o.dueOn == day;
    });
    if (dayTaken) {
        setErrorMessage(alreadyPaidMessage());
        return;
    }
    // saveDraft uses the same flag. If both ran together, the first to end would switch it off
    // while the other was still at work.
    if (saving_)
        return;
    createAndPay(subscription, day);
}

void SubscriptionBoardModel::markNextPaymentPaid(const QString& subscriptionId)
{
    const std::optional<QUuid> id = idFromView(subscriptionId);
    if (const std::optional<YSubscription> s = id ? subscriptionWithId(*id) : std::nullopt)
        markNextPaymentPaid(*s);
}

void SubscriptionBoardModel::createAndPay(const YSubscription& subscription, const QString& dueOn)
{
    setSaving(true);
    // The answer of mark is not needed, because markNextPaymentPaid has just found the
    // subscription unmarked.
    busy_.mark(subscription.id);
    // Carries a store failure back as a value, so that it arrives in the success callback, where
    // the payments can be read again before anything is reported.
    struct Outcome {
        std::optional<QString> error;
    };
    CreateSubscriptionPaymentOccurrenceBody body;
    body.id = QUuid::createUuid();
    body.dueOn = dueOn;
    body.status = YSubscriptionPaymentOccurrenceStatus::pending;
    runAsync(
        this,
        [store = subscriptionStore_, id = subscription.id, body, today = personTodayKey()] {
            // The first failure is what the person sees when the recovery below finds nothing to pay.
            try {
                // Creating and paying are two store calls. If the second fails, a pending payment
                // stays behind, and the recovery below looks for exactly that.
                const YSubscriptionPaymentOccurrence created = store->createSubscriptionPaymentOccurrence(id, body);
                store->paySubscriptionPaymentOccurrence(created.id, id, today);
                return Outcome{};
            } catch (...) {
                return Outcome{errorMessageFor(std::current_exception())};
            }
        },
        [this, subscription, dueOn](const Outcome& outcome) {
            const QUuid id = subscription.id;
            // Sent after a failure too, because the payment may have been created before the error
            // came.
            Q_EMIT stored();
            if (!outcome.error) {
                setSelectedId(id);
                setStatusMessage(paidMessage(id, dueOn));
                setErrorMessage(std::nullopt);
                reloadAfterPayment([this, id] {
                    busy_.mark(id, false);
                    setSaving(false);
                });
                return;
            }
            // Either call may have gone through before the failure: what the store now holds decides.
            reloadOccurrences([this, subscription, error = *outcome.error] {
                // Released before the payment is tried again, since payOccurrence takes the mark
                // itself and would otherwise return without doing anything.
                busy_.mark(subscription.id, false);
                setSaving(false);
                // The index is fresh at this point. If the payment for 10 June was created but not
                // paid, it now shows as pending and payOccurrence completes it without reporting
                // the first error. If nothing pending shows, that first error is what the person
                // sees.
                const std::optional<YSubscriptionPaymentOccurrence> shown = displayOccurrence(subscription);
                if (shown && shown->status == YSubscriptionPaymentOccurrenceStatus::pending)
                    payOccurrence(*shown);
                else
                    setErrorMessage(error);
            });
        },
        [this, id = subscription.id](const QString& message) {
            // Store exceptions arrive above as an Outcome. Should the call fail in some other way,
            // the mark and the saving flag still have to be released here.
            busy_.mark(id, false);
            setSaving(false);
            setErrorMessage(message);
        });
}

} // namespace yorvane
