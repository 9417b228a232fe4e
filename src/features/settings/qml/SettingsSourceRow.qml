import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// A source of scheduled reminders: what it is, and a mark of whether scheduling runs (with its meaning on
// hover). It describes; it counts nothing.
STControlRow {
    id: root

    property bool granted: false

    YIcon {
        objectName: "sourceMark"
        name: root.granted ? "checkmark.circle.fill" : "minus.circle"
        size: SettingsMetrics.sourceIcon
        color: root.granted ? YTheme.success : YTheme.textTertiary

        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered
        ToolTip.text: Loc.t(root.granted ? "Scheduling enabled" : "Permission required")
    }
}
