#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace yorvane {

// The switch that runs the application on the demo workspace instead of the backend, and the data scope
// the demo keeps its local store in. Stateless: the switch is read afresh on every call, from any thread.
class MarketingDemoMode {
public:
    // What a variable of the process environment holds; nothing when it is not set (set but empty is "").
    using EnvironmentLookup = std::function<std::optional<QString>(const char* name)>;

    // On when YORVANE_MARKETING_DEMO (or, only while that one is unset, YORVANE_DEMO_MODE) is exactly "1"
    // or "true" in any letter case, or else when an argument is exactly "--marketing-demo". Nothing is
    // trimmed: " 1", "yes" and "--marketing-demo=1" leave it off.
    static bool isEnabled();
    static bool isEnabled(const EnvironmentLookup& environment, const QStringList& arguments);

    // The demo's local data scope. No account can be given this key: an account's key always begins with
    // "email-" or "id-", so starting the demo never clears a real account's data.
    static const QString& localScopeKey();
};

} // namespace yorvane
