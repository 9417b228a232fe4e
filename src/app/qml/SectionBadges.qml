pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The six project sections as badges, the ones an access grants marked and tinted, the others muted.
Flow {
    id: badges

    // A section-permissions value: tasks, notes, roadmap, finance, vault, docs.
    property var sections

    spacing: YTheme.spaceS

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
