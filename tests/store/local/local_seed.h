#pragma once

// Records written straight into a test store, for operations whose own create calls live elsewhere.

#include "local_store_fixture.h"
#include "model/scoped_device_zone.h"
#include "store/local_project_store_error.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane::test {

inline QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODateWithMs).toUTC();
}

// Fails unless `call` throws a LocalProjectStoreError whose sentence is `message`.
// `refusal`, when given, is the kind a screen words the refusal by.
inline void expectStoreError(const std::function<void()>& call, const QString& message,
                             std::optional<LocalProjectStoreError::Refusal> refusal = std::nullopt)
{
    try {
        call();
        ADD_FAILURE() << "no error; expected " << message.toStdString();
    } catch (const LocalProjectStoreError& error) {
        EXPECT_EQ(error.message(), message);
        if (refusal) {
            EXPECT_EQ(error.refusal(), *refusal) << message.toStdString();
        }
    }
}

template <class R> void seed(OpenLocalStore& store, const R& record)
{
    store.perform([&](LocalStoreContext& ctx) { ctx.insert(record); });
}

template <class R> qsizetype countOf(OpenLocalStore& store)
{
    return store.perform([](LocalStoreContext& ctx) { return ctx.fetchAll<R>().size(); });
}

inline LocalTaskRecord taskRecord(const QUuid& id, const QUuid& projectId, const QString& title,
                                  std::optional<QDateTime> dueAt = {}, std::optional<QString> recurrence = {},
                                  const QString& status = QStringLiteral("todo"),
                                  const QDateTime& createdAt = utc("2025-01-01T12:00:00Z"))
{
    return LocalTaskRecord{id,     QStringLiteral("project"), projectId, {}, title, {}, status, 0, dueAt, recurrence,
                           createdAt, createdAt, {}};
}

// A local project with no category of its own, changed last at `at`.
inline void seedProject(OpenLocalStore& store, const QUuid& id, const QDateTime& at)
{
    seed(store, LocalProjectRecord{id, QStringLiteral("P"), QStringLiteral("local"), QStringLiteral("planning"), {},
                                   false, {}, at, at});
}

inline QDateTime projectUpdatedAt(OpenLocalStore& store, const QUuid& id)
{
    return store.perform([&](LocalStoreContext& ctx) { return ctx.fetchById<LocalProjectRecord>(id)->updatedAt; });
}

// Two local projects without categories, last changed at kBefore, with the clock fixed at kNow.
class TwoProjectsTest : public LocalStoreTest {
protected:
    static inline const QUuid kP = QUuid::fromString(QLatin1String("11111111-1111-4111-8111-111111111111"));
    static inline const QUuid kQ = QUuid::fromString(QLatin1String("22222222-2222-4222-8222-222222222222"));
    static inline const QDateTime kBefore = utc("2025-01-01T00:00:00Z");
    static inline const QDateTime kNow = utc("2025-03-01T09:00:00Z");

    ScopedClock clock_{kNow};

    void SetUp() override
    {
        LocalStoreTest::SetUp();
        seedProject(store(), kP, kBefore);
        seedProject(store(), kQ, kBefore);
    }
    QDateTime projectUpdatedAt(const QUuid& id) { return test::projectUpdatedAt(store(), id); }
    void later(const char* instant) { clock_.clock().set(utc(instant)); }
};

} // namespace yorvane::test
