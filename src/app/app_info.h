#pragma once

namespace yorvane {

// Who the application says it is to the desktop: its settings folder, window titles, desktop entry and icon.
struct AppInfo {
    static void apply();
};

} // namespace yorvane
