#pragma once

// The locale (an ICU id) whose collation orders the titles and names a store sorts. A store's operations run
// on worker threads while the person may switch locales on the GUI thread, so the application hands the
// locale to the store rather than the store reading the process's default locale (which only the GUI thread
// may touch); until then the root collation applies. An operation reads it once, when it starts.

#include <QString>

#include <mutex>

namespace yorvane {

class StoreLocale {
public:
    void set(const QString& localeId)
    {
        std::lock_guard lock(mutex_);
        localeId_ = localeId;
    }
    QString get() const
    {
        std::lock_guard lock(mutex_);
        return localeId_;
    }

private:
    mutable std::mutex mutex_;
    QString localeId_;
};

} // namespace yorvane
