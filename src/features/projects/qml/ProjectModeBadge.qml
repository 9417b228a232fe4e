import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// Where a project is stored: "Cloud" in the success colour or "Local" in the tertiary text colour.
Item {
    id: root

    property string mode: "cloud"

    readonly property bool cloud: mode === "cloud"
    readonly property color tint: cloud ? YTheme.success : YTheme.textTertiary

    implicitWidth: row.implicitWidth + 2 * ProjectsMetrics.badgePaddingX
    implicitHeight: row.implicitHeight + 2 * ProjectsMetrics.badgePaddingY

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.opacity(root.tint, ProjectsMetrics.softTintOpacity)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: YTheme.spaceXs
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.cloud ? "icloud" : "externaldrive"
            size: YTheme.textBadge
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.cloud ? "Cloud" : "Local")
            size: YTheme.textSectionTitle
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
