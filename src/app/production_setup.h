#pragma once

#include "app/state/app_state.h"

#include <memory>

namespace yorvane {

class APIClient;
class SecretStore;

// The state's setup of the running application: the backend client of the user's configuration, the routing
// store over it with the local data of the current scope, the demo workspace and the desktop browser.
AppStateSetup productionSetup();

// The backend client of the user's configuration, its sign-in token kept in `keyring`. In the demo workspace
// the keyring is left alone (neither read nor written nor cleared): the demo account signs nobody in, and a
// real sign-in kept on this computer stays as it is; a token set during the demo lives in the process only.
std::shared_ptr<APIClient> backendClient(bool demo, const std::shared_ptr<SecretStore>& keyring);

// The demo workspace as the state sees it: the demo switch of this process, its scope and account, and the
// seeding of that scope's local store (in its default file, or `storeFilePath`).
DemoWorkspaceHooks demoWorkspaceHooks(const std::optional<QString>& storeFilePath = {});

} // namespace yorvane
