import QtQuick
import Yorvane.UI

// The chrome behind the shell's sidebars: the sidebar surface, or the secondary sidebar surface.
YPanelSurface {
    property bool secondary: false

    kind: secondary ? YTheme.SidebarSecondary : YTheme.Sidebar
}
