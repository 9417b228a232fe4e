import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// The open project's tile, name and storage ("Cloud Sync" or "Local"); the icon-only variant keeps the name
// as a tooltip.
Item {
    id: root

    property var project
    property dataStoreHandle store
    property bool compact: false
    property bool iconOnly: false

    readonly property bool cloud: project ? project.mode === "cloud" : true
    readonly property color storageTint: cloud ? YTheme.success : YTheme.warning

    implicitWidth: iconOnly ? ProjectsMetrics.identityIconOnlyWidth
                            : Math.max(compact ? ProjectsMetrics.identityMinCompact : ProjectsMetrics.identityMin,
                                       Math.min(compact ? ProjectsMetrics.identityMaxCompact : ProjectsMetrics.identityMax, row.implicitWidth))
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: YTheme.spaceM
        ProjectIconTile {
            project: root.project
            store: root.store
            size: root.compact ? ProjectsMetrics.headerTileCompact : ProjectsMetrics.headerTile
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: !root.iconOnly
            spacing: 1
            YText {
                Layout.fillWidth: true
                text: root.project ? root.project.name : ""
                size: root.compact ? YTheme.textBody : ProjectsMetrics.cardNameSize
                weight: Font.Bold
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * ProjectsMetrics.nameShrink
            }
            Row {
                spacing: YTheme.spaceXs
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.cloud ? "icloud" : "internaldrive"
                    size: ProjectsMetrics.storageIcon
                    color: root.storageTint
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Loc.t(root.cloud ? "Cloud Sync" : "Local")
                    size: ProjectsMetrics.storageText
                    weight: Font.DemiBold
                    color: root.storageTint
                }
            }
        }
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: root.project ? root.project.name : ""
}
