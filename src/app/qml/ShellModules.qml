pragma Singleton
import QtQuick

// The modules of the sidebar, in their groups: the raw value NavigationState takes, the English title (the
// key of its translation) and the symbol.
QtObject {
    readonly property var workspace: [
        { module: "home", title: "Home", icon: "house" },
        { module: "allTasks", title: "All Tasks", icon: "checklist" },
        { module: "personal", title: "Personal", icon: "person.text.rectangle" },
        { module: "projects", title: "Projects", icon: "square.stack.3d.up" },
        { module: "agenda", title: "Agenda", icon: "calendar" }
    ]
    readonly property var account: [
        { module: "profile", title: "Profile", icon: "person" },
        { module: "settings", title: "Settings", icon: "gearshape" }
    ]

    // The entry of a module; Home's while none is selected.
    function entry(module) {
        const all = workspace.concat(account);
        for (let i = 0; i < all.length; ++i) {
            if (all[i].module === module)
                return all[i];
        }
        return all[0];
    }
}
