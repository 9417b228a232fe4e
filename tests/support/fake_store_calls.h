#pragma once

// What every in-memory store area of the tests shares: the log of calls, refusals told in advance, and a gate
// that holds a call in flight. Safe to use from the worker pool: `gate` runs first in every call, outside the
// lock, and the lock `enter` returns keeps the fake's data to that call until it returns.

#include "core/error.h"
#include "core/patch.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace yorvane::test {

class FakeStoreCalls {
public:
    // Runs at the start of every call with the operation's name, outside the store's lock.
    std::function<void(const QString& operation)> gate;

    // The `nth` call of `operation` from now on (1: the next one) throws an Error with `message`.
    void failOn(const QString& operation, int nth = 1, const QString& message = QStringLiteral("The store said no."))
    {
        QMutexLocker lock(&mutex_);
        failures_.append({operation, counts_.value(operation) + nth, message, {}});
    }

    // The same with `error` itself thrown, as a store throws its own refusals.
    template <class StoreError> void refuseOn(const QString& operation, const StoreError& error, int nth = 1)
    {
        QMutexLocker lock(&mutex_);
        failures_.append({operation, counts_.value(operation) + nth, error.message(), std::make_exception_ptr(error)});
    }

    QStringList calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    void clearCalls()
    {
        QMutexLocker lock(&mutex_);
        calls_.clear();
    }

protected:
    // Lets the gate hold the call, logs it (with `detail` when given), and throws when it is the call told to
    // fail.
    std::unique_ptr<QMutexLocker<QMutex>> enter(const QString& operation, const std::function<QString()>& detail = {})
    {
        if (gate)
            gate(operation);
        auto lock = std::make_unique<QMutexLocker<QMutex>>(&mutex_);
        calls_.append(detail ? operation + u' ' + detail() : operation);
        const int count = ++counts_[operation];
        for (const Failure& failure : std::as_const(failures_)) {
            if (failure.operation == operation && failure.nth == count) {
                if (failure.error)
                    std::rethrow_exception(failure.error);
                throw Error(failure.message);
            }
        }
        return lock;
    }

    static QString compact(const QJsonObject& body)
    {
        return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    template <class T> static void apply(const Patch<T>& patch, std::optional<T>& field)
    {
        if (patch.isNull())
            field.reset();
        else if (patch.hasValue())
            field = patch.get();
    }

    mutable QMutex mutex_;

private:
    struct Failure {
        QString operation;
        int nth;
        QString message;
        std::exception_ptr error;
    };

    QStringList calls_;
    QHash<QString, int> counts_;
    QList<Failure> failures_;
};

} // namespace yorvane::test
