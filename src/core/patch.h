#pragma once

#include "core/json.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>

namespace yorvane {

// One field of an update body: absent (leave unchanged, nothing written), null (clear, written as JSON
// null) or a value (set).
template <class T> class Patch {
public:
    enum class State { Absent, Null, Value };

    Patch() = default;
    static Patch absent() { return {}; }
    static Patch null()
    {
        Patch p;
        p.state_ = State::Null;
        return p;
    }
    static Patch value(T v)
    {
        Patch p;
        p.state_ = State::Value;
        p.value_ = std::move(v);
        return p;
    }
    // A present optional sets the field, an empty one clears it.
    static Patch fromOptional(const std::optional<T>& v) { return v ? value(*v) : null(); }

    State state() const { return state_; }
    bool isAbsent() const { return state_ == State::Absent; }
    bool isNull() const { return state_ == State::Null; }
    bool hasValue() const { return state_ == State::Value; }
    const T& get() const { return *value_; }

    // Applies the field to a stored optional: absent leaves it, null clears it, a value replaces it.
    void applyTo(std::optional<T>& field) const
    {
        if (state_ == State::Null)
            field.reset();
        else if (state_ == State::Value)
            field = value_;
    }

    void writeTo(QJsonObject& body, const QString& key) const
    {
        switch (state_) {
        case State::Absent: break;
        case State::Null: body.insert(key, QJsonValue::Null); break;
        case State::Value: body.insert(key, json::toJson(*value_)); break;
        }
    }

    // Reads a field back: missing is absent, null is null, anything else must be a T.
    static Patch read(const QJsonObject& body, const QString& key)
    {
        const QJsonValue v = body.value(key);
        if (v.isUndefined())
            return absent();
        if (v.isNull())
            return null();
        return value(json::convert<T>(v, key));
    }

    bool operator==(const Patch&) const = default;

private:
    State state_ = State::Absent;
    std::optional<T> value_;
};

} // namespace yorvane
