#pragma once

#include "platform/update_engine.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <variant>

namespace yorvane {

// The update engine of callers' tests: each step answers what the test set, and every call is recorded by
// name ("preflight", "check", "download", "stage", "installOnQuit").
class InMemoryUpdateEngine : public UpdateEngine {
public:
    template <typename T>
    using Answer = std::variant<T, UpdateError>;

    explicit InMemoryUpdateEngine(UpdateSetup setup);

    const UpdateSetup& setup() const override { return setup_; }
    FeedPreflight preflight(const CancellationToken& cancel) override;
    std::optional<UpdateItem> check() override;
    QString download(const UpdateItem& item, const CancellationToken& cancel = {}) override;
    QString stage(const UpdateItem& item, const QString& archive) override;
    void installOnQuit(const QString& stagedFolder) override;

    // Status 200, nothing newer, "/cache/update.tar.gz" and "/data/versions/<build>" until told otherwise.
    void answerPreflight(FeedPreflight answer);
    void answerCheck(Answer<std::optional<UpdateItem>> answer);
    void answerDownload(Answer<QString> answer);
    void answerStage(Answer<QString> answer);

    // Holds the named call (after recording it) until release(): a test sees the state while it runs.
    void holdAt(const QString& call);
    void release();

    QStringList calls() const;
    // The folder last handed to installOnQuit.
    QString installed() const;

private:
    void record(std::unique_lock<std::mutex>& lock, const QString& call);

    UpdateSetup setup_;
    std::condition_variable released_;
    QString heldCall_;
    mutable std::mutex mutex_;
    FeedPreflight preflight_{200, {}};
    Answer<std::optional<UpdateItem>> check_{std::nullopt};
    std::optional<Answer<QString>> download_;
    std::optional<Answer<QString>> stage_;
    QStringList calls_;
    QString installed_;
};

} // namespace yorvane
