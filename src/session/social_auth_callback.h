#pragma once

#include "core/error.h"

#include <QMap>
#include <QString>

#include <optional>

namespace yorvane {

// The outcome of a social sign-in as its callback address carries it.
struct NativeSocialAuthResult {
    QString token; // never empty
    std::optional<QString> provider; // kept even when empty
    bool newUser = false;

    bool operator==(const NativeSocialAuthResult&) const = default;
};

// Why a social sign-in ended without a token. message() is the sentence a person sees.
class SocialAuthCoordinatorError : public Error {
public:
    enum class Kind { providerError, couldNotStart, cancelled, invalidCallback, missingToken, timedOut };

    static SocialAuthCoordinatorError providerError(const QString& message);
    static SocialAuthCoordinatorError couldNotStart();
    static SocialAuthCoordinatorError cancelled();
    static SocialAuthCoordinatorError invalidCallback();
    static SocialAuthCoordinatorError missingToken();
    static SocialAuthCoordinatorError timedOut();

    Kind kind() const noexcept { return kind_; }

private:
    SocialAuthCoordinatorError(Kind kind, QString message);

    Kind kind_;
};

namespace SocialAuthCallback {

// The callback's query items, then its fragment read as a query; later items and fragment items win. Items
// without a value are skipped.
QMap<QString, QString> items(const QString& url);

// Reads "yorvane://auth/callback" (scheme, host and path compared exactly, case included). An "error" wins
// over a token. Throws SocialAuthCoordinatorError.
NativeSocialAuthResult parse(const QString& url);

} // namespace SocialAuthCallback

} // namespace yorvane
