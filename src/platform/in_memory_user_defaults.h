#pragma once

#include "platform/user_defaults.h"

#include <QHash>
#include <QVariant>

#include <mutex>

namespace yorvane {

// The user defaults of callers' tests: values live in this object only. `beforeReplace` runs inside
// replaceTextIf() before the stored text is read, so a test can write in between as another load would.
class InMemoryUserDefaults : public UserDefaults {
public:
    std::optional<QString> text(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    bool flag(const QString& key) const override;
    void setFlag(const QString& key, bool value) override;
    void remove(const QString& key) override;
    bool replaceTextIf(const QString& key, const std::function<bool(const std::optional<QString>&)>& condition,
                       const QString& value) override;

    // How many writes (set, remove, successful replace) happened.
    int writes() const;
    std::function<void(InMemoryUserDefaults&)> beforeReplace;

private:
    mutable std::recursive_mutex mutex_;
    QHash<QString, QVariant> values_;
    int writes_ = 0;
};

} // namespace yorvane
