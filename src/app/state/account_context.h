#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace yorvane {

class APIClient;

// What a state object needs of the application to talk to the backend: the client, whether the demo
// workspace runs (then nothing goes to the backend), whether someone is signed in, and where a refused
// sign-in goes (the application signs out everywhere at once).
struct AccountContext {
    std::shared_ptr<APIClient> client;
    std::function<bool()> isDemo;
    std::function<bool()> isAuthenticated;
    std::function<void(const QString& message)> authenticationFailed;
    // Any other failed request: the connection state goes offline with the text and the text shows.
    std::function<void(const QString& message)> requestFailed;
    // A change went through (or was kept here only): the text of an earlier failure no longer stands.
    std::function<void()> requestSucceeded;

    bool demo() const { return isDemo && isDemo(); }
    bool signedIn() const { return isAuthenticated && isAuthenticated(); }
    // Hands a failure on to the application by its kind.
    void report(const QString& message, bool authenticationFailure) const
    {
        const auto& receiver = authenticationFailure ? authenticationFailed : requestFailed;
        if (receiver)
            receiver(message);
    }
    void succeeded() const
    {
        if (requestSucceeded)
            requestSucceeded();
    }
};

} // namespace yorvane
