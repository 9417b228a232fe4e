/*
 * Keeps texts and flags together in one table of variants and counts the changes made to it. The
 * mutex is recursive because replaceTextIf() calls text() while holding it.
 */
#include "platform/in_memory_user_defaults.h"

namespace yorvane {

std::optional<QString> InMemoryUserDefaults::text(const QString& key) const
{
    const std::lock_guard lock(mutex_);
    const QVariant value = values_.value(key);
    // A key that holds a flag reads as no text, just like a key that was never set.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void InMemoryUserDefaults::setText(const QString& key, const QString& value)
{
    const std::lock_guard lock(mutex_);
    values_.insert(key, value);
    ++writes_;
}

bool InMemoryUserDefaults::flag(const QString& key) const
{
    const std::lock_guard lock(mutex_);
    return values_.value(key, false).toBool();
}

void InMemoryUserDefaults::setFlag(const QString& key, bool value)
{
    const std::lock_guard lock(mutex_);
    values_.insert(key, value);
    ++writes_;
}

void InMemoryUserDefaults::remove(const QString& key)
{
    const std::lock_guard lock(mutex_);
    values_.remove(key);
    // Counted even if the key was not there.
    ++writes_;
}

bool InMemoryUserDefaults::replaceTextIf(const QString& key,
                                         const std::function<bool(const std::optional<QString>&)>& condition,
                                         const QString& value)
{
    // Runs before the lock is taken, so the hook may also wait for a write made on another thread.
    if (beforeReplace)
        beforeReplace(*this);
    const std::lock_guard lock(mutex_);
    // Check and insert share one lock, so no other thread can write between them. A refused
    // replace leaves writes() unchanged.
    if (!condition(text(key)))
        return false;
    values_.insert(key, value);
    ++writes_;
    return true;
}

int InMemoryUserDefaults::writes() const
{
    const std::lock_guard lock(mutex_);
    return writes_;
}

} // namespace yorvane
