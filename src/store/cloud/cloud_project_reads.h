#pragma once

#include "store/wire/records_left_out.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace yorvane::cloud {

// One read per project for the backend's lists that have no call for many projects: each reader takes the next
// project until none is left, so that a few requests in flight keep a long list short without crowding the
// backend. A project whose read fails is left out of the answer and handed to `failed`.
template <class T>
QHash<QUuid, T> readEachProject(const QList<QUuid>& projectIds, int readsAtOnce,
                                const std::function<T(const QUuid&)>& read,
                                const std::function<void(const std::exception&)>& failed)
{
    std::atomic<qsizetype> next{0};
    std::mutex answerMutex;
    QHash<QUuid, T> answer;
    auto readAll = [&] {
        for (qsizetype i = next++; i < projectIds.size(); i = next++) {
            const QUuid& id = projectIds.at(i);
            try {
                T value = read(id);
                const std::lock_guard lock(answerMutex);
                answer.insert(id, std::move(value));
            } catch (const std::exception& error) {
                failed(error);
            }
        }
    };
    // What the lists read on the other readers' threads left out is this call's to tell (RecordsLeftOut).
    std::vector<std::future<qsizetype>> readers;
    for (qsizetype r = 1; r < std::min<qsizetype>(readsAtOnce, projectIds.size()); ++r) {
        readers.push_back(std::async(std::launch::async, [&] {
            const wire::RecordsLeftOut leftOut;
            readAll();
            return leftOut.count();
        }));
    }
    readAll();
    for (std::future<qsizetype>& reader : readers)
        wire::RecordsLeftOut::note(reader.get());
    return answer;
}

} // namespace yorvane::cloud
