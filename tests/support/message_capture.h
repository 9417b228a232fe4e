#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QStringList>

#include <functional>
#include <memory>

namespace yorvane::test {

// Collects the log messages that `accept` picks while alive; every message still reaches the previous
// handler. Captures nest: each live capture sees every message.
class MessageCapture {
public:
    using Filter = std::function<bool(QtMsgType type, const char* category)>;

    explicit MessageCapture(Filter accept);
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages() const;

    // Messages of one logging category (any level at or above `minimum`).
    static Filter category(const char* name, QtMsgType minimum = QtDebugMsg);
    // Warnings and errors of the QML engine and of the code it runs. They can arrive outside an engine's
    // warnings signal (console.warn, binding loops reported through qWarning), so the log is where to look.
    static Filter qmlWarnings();

private:
    friend struct CaptureRegistry;
    Filter accept_;
    QStringList messages_;
};

// Wraps a list or table model in QAbstractItemModelTester; expectClean() fails the test on any complaint.
class CheckedModel {
public:
    explicit CheckedModel(QAbstractItemModel* model);
    ~CheckedModel();

    void expectClean() const;

private:
    MessageCapture capture_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

} // namespace yorvane::test
