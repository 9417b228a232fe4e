#pragma once

#include "backend/api_client_error.h"
#include "core/async.h"

#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace yorvane {

// A backend call's result or what went wrong with it, carried back to the GUI thread whole: the state
// objects decide by the kind of failure (a refused sign-in, a status), which a bare message would lose.
struct BackendFailure {
    QString message;
    // The HTTP status of a server error, 0 otherwise.
    int status = 0;
    bool authenticationFailure = false;
    // The backend's machine code of a refusal, or the refusal's message, for texts that depend on it.
    QString detail;
    // The backend refused in its envelope (rather than failing with a status or not answering).
    bool refusal = false;
    // No answer arrived at all (no network, refused connection, time-out): the connection is what failed.
    bool transport = false;
    // The backend's machine code of the refusal, from its envelope whatever the status; empty without one.
    QString code;
    // What went wrong in words a person may read: the program's own sentence for the kind of failure (what
    // the backend said is in `detail`, for rules that read its code, and in the log).
    QString said;

    // A failure of ours, in words a person may read.
    static BackendFailure saying(const QString& message)
    {
        return {message, 0, false, {}, false, false, {}, message};
    }

    static BackendFailure of(const std::exception_ptr& error)
    {
        try {
            std::rethrow_exception(error);
        } catch (const APIClientError& apiError) {
            const bool server = apiError.kind() == APIClientError::Kind::server;
            return {apiError.message(), server ? apiError.status() : 0,
                    apiError.isAuthenticationFailure(), apiError.code() + u' ' + apiError.detail(),
                    apiError.kind() == APIClientError::Kind::api,
                    apiError.kind() == APIClientError::Kind::transport, apiError.code(), apiError.message()};
        } catch (...) {
            return saying(errorMessageFor(std::current_exception()));
        }
    }
};

template <class T> struct BackendOutcome {
    std::optional<T> value;
    BackendFailure failure;

    bool ok() const { return value.has_value(); }
};

// Runs `call` and keeps its value or its failure; for work handed to runAsync.
template <class Call> auto attemptBackend(Call&& call)
{
    using Value = std::conditional_t<std::is_void_v<std::invoke_result_t<Call&>>, bool,
                                     std::invoke_result_t<Call&>>;
    BackendOutcome<Value> outcome;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Call&>>) {
            call();
            outcome.value = true;
        } else {
            outcome.value = call();
        }
    } catch (...) {
        outcome.failure = BackendFailure::of(std::current_exception());
    }
    return outcome;
}

} // namespace yorvane
