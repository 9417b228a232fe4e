pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The six project sections as badges in as many equal columns as fit, the ones an access grants marked and
// tinted, the others muted.
GridLayout {
    id: badges

    // A section-permissions value: tasks, notes, roadmap, finance, vault, docs.
    property var sections

    // Six, three, two or one columns, so that no row is left with a single badge.
    readonly property int fitting: Math.floor((width + columnSpacing) / (96 + columnSpacing))
    columns: fitting >= 6 ? 6 : fitting >= 3 ? 3 : fitting >= 2 ? 2 : 1
    columnSpacing: YTheme.spaceS
    rowSpacing: YTheme.spaceS

    Repeater {
        model: [{ key: "tasks", title: "Tasks" }, { key: "notes", title: "Notes" },
                { key: "roadmap", title: "Roadmap" }, { key: "finance", title: "Finance" },
                { key: "vault", title: "Vault" }, { key: "docs", title: "Docs" }]
        delegate: Rectangle {
            id: badge
            required property var modelData
            readonly property bool granted: badges.sections ? badges.sections[modelData.key] === true : false
            readonly property color tint: granted ? YTheme.success : YTheme.textTertiary
            objectName: "section_" + modelData.key
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitWidth: content.implicitWidth + 2 * YTheme.spaceM
            implicitHeight: content.implicitHeight + 2 * YTheme.spaceXs
            radius: YTheme.radiusRow
            color: YTheme.opacity(tint, granted ? 0.12 : 0.06)
            border.width: YTheme.strokeHairline
            border.color: YTheme.opacity(tint, granted ? 0.4 : 0.25)

            RowLayout {
                id: content
                anchors.centerIn: parent
                spacing: YTheme.spaceXs
                YIcon {
                    name: badge.granted ? "checkmark.circle.fill" : "xmark.circle"
                    size: YTheme.iconS
                    color: badge.tint
                }
                YText {
                    text: Loc.t(badge.modelData.title)
                    size: YTheme.textSectionTitle
                    weight: Font.Medium
                    color: badge.granted ? YTheme.textPrimary : YTheme.textTertiary
                }
            }
        }
    }
}
