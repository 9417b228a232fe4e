/*
 * Decides whether the demo runs by asking an environment lookup first and the launch arguments
 * second; the overload without parameters feeds in the real process environment and arguments.
 */
#include "demo/marketing_demo_mode.h"

#include "store/local/local_data_scope.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<QString> processVariable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

bool switchesOn(const QString& value)
{
    return value == u"1"_s || value.toLower() == u"true"_s;
}

} // namespace

bool MarketingDemoMode::isEnabled()
{
    // Without an application object there are no launch arguments to look at (a tool, a test's set-up).
    const QStringList arguments = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    return isEnabled(processVariable, arguments);
}

bool MarketingDemoMode::isEnabled(const EnvironmentLookup& environment, const QStringList& arguments)
{
    std::optional<QString> value = environment("YORVANE_MARKETING_DEMO");
    if (!value)
        value = environment("YORVANE_DEMO_MODE");
    // A value that does not switch the demo on still falls through to the arguments. With
    // YORVANE_MARKETING_DEMO=0 and YORVANE_DEMO_MODE=1 the second variable is not consulted, yet
    // --marketing-demo turns the demo on.
    if (value && switchesOn(*value))
        return true;
    return arguments.contains(u"--marketing-demo"_s);
}

const QString& MarketingDemoMode::localScopeKey()
{
    // Compare scopes with this normalized key, not with the literal.
    static const QString key = LocalDataScope::normalizedScopeKey(u"marketing-demo"_s);
    return key;
}

} // namespace yorvane
