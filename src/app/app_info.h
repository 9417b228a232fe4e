#pragma once

namespace yorvane {

// Who the application says it is to the desktop: its settings folder, window titles, desktop entry and icon.
struct AppInfo {
    static void apply();
    // The two halves of it: the names, which everything that finds the application's folders needs first,
    // and the icon, which only its windows need (finding it in the icon theme takes a while).
    static void applyNames();
    static void applyIcon();
};

} // namespace yorvane
