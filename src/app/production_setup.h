#pragma once

#include "app/state/app_state.h"

namespace yorvane {

// The state's setup of the running application: the backend client of the user's configuration, the routing
// store over it with the local data of the current scope, the demo workspace and the desktop browser.
AppStateSetup productionSetup();

// The demo workspace as the state sees it: the demo switch of this process, its scope and account, and the
// seeding of that scope's local store (in its default file, or `storeFilePath`).
DemoWorkspaceHooks demoWorkspaceHooks(const std::optional<QString>& storeFilePath = {});

} // namespace yorvane
