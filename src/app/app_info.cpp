#include "app/app_info.h"

namespace yorvane {

LaunchOptions LaunchOptions::fromArguments(const QStringList& arguments)
{
    LaunchOptions options;
    options.marketingDemo = arguments.contains(QStringLiteral("--marketing-demo"));
    return options;
}

} // namespace yorvane
