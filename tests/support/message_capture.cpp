/*
 * Routes Qt log messages through one process-wide handler that offers each message to all live
 * captures and then passes it on. The first capture to be created installs the handler and the
 * last to go restores the one it replaced, so captures can end in any order. One mutex guards the
 * capture list, the saved handler and the stored messages. The model checker builds on this by
 * reading what Qt's model tester logs.
 */
#include "support/message_capture.h"

#include <gtest/gtest.h>

#include <QList>
#include <QMutex>

namespace yorvane::test {

struct CaptureRegistry {
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QList<MessageCapture*>& live()
    {
        static QList<MessageCapture*> list;
        return list;
    }
    static inline QtMessageHandler previous = nullptr;

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QtMessageHandler next = nullptr;
        {
            QMutexLocker lock(&mutex());
            for (MessageCapture* capture : live()) {
                // The filter runs with the mutex held, so it must not create, destroy or read a
                // capture.
                if (capture->accept_(type, context.category ? context.category : ""))
                    capture->messages_.append(message);
            }
            next = previous;
        }
        // Called after the lock is released, so a previous handler that itself uses a capture does
        // not deadlock.
        if (next)
            next(type, context, message);
    }
};

MessageCapture::MessageCapture(Filter accept)
    : accept_(std::move(accept))
{
    QMutexLocker lock(&CaptureRegistry::mutex());
    if (CaptureRegistry::live().isEmpty())
        CaptureRegistry::previous = qInstallMessageHandler(&CaptureRegistry::handle);
    CaptureRegistry::live().append(this);
}

MessageCapture::~MessageCapture()
{
    QMutexLocker lock(&CaptureRegistry::mutex());
    CaptureRegistry::live().removeOne(this);
    if (CaptureRegistry::live().isEmpty()) {
        qInstallMessageHandler(CaptureRegistry::previous);
        CaptureRegistry::previous = nullptr;
    }
}

QStringList MessageCapture::messages() const
{
    QMutexLocker lock(&CaptureRegistry::mutex());
    return messages_;
}

MessageCapture::Filter MessageCapture::category(const char* name, QtMsgType minimum)
{
    // Copied, so the filter can outlive the caller's string.
    const QByteArray wanted(name);
    // QtMsgType is not ordered by severity (QtInfoMsg comes last), so rank explicitly.
    const auto rank = [](QtMsgType t) {
        switch (t) {
        case QtDebugMsg: return 0;
        case QtInfoMsg: return 1;
        case QtWarningMsg: return 2;
        case QtCriticalMsg: return 3;
        case QtFatalMsg: return 4;
        }
        return 0;
    };
    return [wanted, minimum, rank](QtMsgType type, const char* category) {
        // With a minimum of QtWarningMsg (rank 2), QtInfoMsg (rank 1) is dropped although its enum
        // value is higher.
        return wanted == category && rank(type) >= rank(minimum);
    };
}

MessageCapture::Filter MessageCapture::qmlWarnings()
{
    return [](QtMsgType type, const char* category) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return false;
        const QByteArray name(category);
        return name.startsWith("qml") || name.startsWith("js") || name == "default";
    };
}

// The capture is declared before the tester, so it already listens while the tester's constructor
// runs its first checks.
CheckedModel::CheckedModel(QAbstractItemModel* model)
    : capture_(MessageCapture::category("qt.modeltest", QtWarningMsg))
    , tester_(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning))
{
}

CheckedModel::~CheckedModel() = default;

void CheckedModel::expectClean() const
{
    const QStringList complaints = capture_.messages();
    EXPECT_TRUE(complaints.isEmpty()) << "QAbstractItemModelTester:\n" << complaints.join(u'\n').toStdString();
}

} // namespace yorvane::test
