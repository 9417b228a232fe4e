#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace yorvane {

// Small settings of this user on this computer (the weather city, whether the location prompt was asked for).
// Implementations are thread-safe: each call reads or writes under one lock, so replaceTextIf() is a compare
// and set that no other writer can slip between.
class UserDefaults {
public:
    virtual ~UserDefaults();

    // The stored text, or nothing when the key is absent or holds no text.
    virtual std::optional<QString> text(const QString& key) const = 0;
    virtual void setText(const QString& key, const QString& value) = 0;
    // False when absent.
    virtual bool flag(const QString& key) const = 0;
    virtual void setFlag(const QString& key, bool value) = 0;
    virtual void remove(const QString& key) = 0;
    // Writes `value` only while `condition` holds for the text stored now; true when it wrote.
    virtual bool replaceTextIf(const QString& key, const std::function<bool(const std::optional<QString>&)>& condition,
                               const QString& value) = 0;
};

} // namespace yorvane
