#pragma once

// What the investments and the savings models share: changes gathered and published once per operation, the
// summary load in which the newest request wins, and the history loads that keep the newest answer per holding
// or goal.

#include "core/async.h"
#include "features/kit/list_read.h"
#include "features/kit/publisher.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>

namespace yorvane {

using FinancePublisher = Publisher;

// The entry of a ledger list (holdings, goals) with that id, as a copy: the list may be replaced by the next load.
template <class T> std::optional<T> ledgerEntryWithId(const QList<T>& entries, const QUuid& id)
{
    for (const T& entry : entries)
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

struct FinanceSummaryLoad {
    Generation generation;
    bool hasLoaded = false;
    bool loading = false;
    std::optional<QString> errorMessage;
};

// Loads a summary on the worker pool. Only the newest request applies its answer or its error; `then` runs after
// every answer, stale or not, so that a change waiting for its reload always ends. The owner holds publisher and
// state: continuations run only while it lives.
template <class Summary, class Work, class Apply>
void loadFinanceSummary(QObject* owner, FinancePublisher& publisher, FinanceSummaryLoad& state, Work work, Apply apply,
                        std::function<void()> then)
{
    const FinancePublisher::Scope scope(publisher);
    state.loading = true;
    publisher.touch();
    const Generation::Ticket ticket = state.generation.next();
    auto finish = [&publisher, &state, ticket, then](const std::function<void()>& answer) {
        if (state.generation.isCurrent(ticket)) {
            answer();
            state.hasLoaded = true;
            state.loading = false;
            publisher.touch();
        }
        if (then)
            then();
    };
    runAsync(
        owner, std::move(work),
        publisher.once([finish, &state, apply = std::move(apply)](Summary summary) {
            finish([&] {
                apply(std::move(summary));
                state.errorMessage.reset();
            });
        }),
        publisher.once([finish, &state](const QString& message) { finish([&] { state.errorMessage = message; }); }));
}

struct FinanceHistoryLoads {
    // The newest request per holding or goal: an older answer that arrives later is dropped.
    QHash<QUuid, quint64> tickets;
    quint64 nextTicket = 0;
    int running = 0;
    std::optional<QString> error;
    // Per holding or goal, the records its last history read could not read and left out.
    QHash<QUuid, qsizetype> leftOut;
};

// Loads the movements of one holding or goal; a failure shows `failure`, the store's reason is not shown.
template <class List, class Work, class Apply>
void loadFinanceHistory(QObject* owner, FinancePublisher& publisher, FinanceHistoryLoads& state, const QUuid& id,
                        Work work, Apply apply, const QString& failure, std::function<void()> then)
{
    const FinancePublisher::Scope scope(publisher);
    const quint64 ticket = ++state.nextTicket;
    state.tickets.insert(id, ticket);
    ++state.running;
    publisher.touch();
    auto finish = [&publisher, &state, id, ticket, then](const std::function<void()>& answer) {
        --state.running;
        if (state.tickets.value(id) == ticket)
            answer();
        publisher.touch();
        if (then)
            then();
    };
    runAsync(
        owner, [work = std::move(work)] { return readList(work); },
        publisher.once([finish, &state, id, apply = std::move(apply)](ListRead<List> read) {
            finish([&] {
                apply(id, std::move(read.value));
                state.leftOut.insert(id, read.leftOut);
                state.error.reset();
            });
        }),
        publisher.once([finish, &state, failure](const QString&) { finish([&] { state.error = failure; }); }));
}

} // namespace yorvane
