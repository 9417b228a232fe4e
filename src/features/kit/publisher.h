#pragma once

#include <functional>
#include <utility>

namespace yorvane {

// Gathers what one operation changed and calls publish once, when the outermost scope of the operation ends: a
// model opens a Scope in every operation and continuation (`once` wraps a continuation in one) and touches the
// publisher for each change, so that views hear of an operation once however many fields it set. A touch outside
// any scope publishes at once. What changed, when a model tells its views apart, is the model's own to keep:
// publish reads it and clears it.
class Publisher {
public:
    explicit Publisher(std::function<void()> publish)
        : publish_(std::move(publish))
    {
    }
    Publisher(const Publisher&) = delete;
    Publisher& operator=(const Publisher&) = delete;

    class Scope {
    public:
        explicit Scope(Publisher& publisher)
            : publisher_(publisher)
        {
            ++publisher_.depth_;
        }
        ~Scope()
        {
            if (--publisher_.depth_ == 0 && publisher_.dirty_) {
                publisher_.dirty_ = false;
                publisher_.publish_();
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Publisher& publisher_;
    };

    void touch()
    {
        const Scope scope(*this);
        dirty_ = true;
    }

    // A continuation that publishes what it changed once it has run.
    template <class F> auto once(F f)
    {
        return [this, f = std::move(f)](auto&&... args) {
            const Scope scope(*this);
            f(std::forward<decltype(args)>(args)...);
        };
    }

    // Sets a field the person edits; publishes only when its value changed.
    template <class T> void setDraft(T& field, const T& value)
    {
        if (field == value)
            return;
        const Scope scope(*this);
        field = value;
        touch();
    }

private:
    std::function<void()> publish_;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace yorvane
