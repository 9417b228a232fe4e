pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Enterprise

// The six project sections of a policy's rights as badges, lit where the rights open the section and dimmed
// where not; as many stand side by side as the width allows, in columns of one width while their names fit.
Flow {
    id: root

    // The keys of the open sections.
    property var openSections: []

    Layout.fillWidth: true
    spacing: 6

    readonly property int columns: EnterprisePresentation.adaptiveColumns(width, 92, spacing, 6)
    readonly property real badgeWidth: (width - (columns - 1) * spacing) / columns

    Repeater {
        model: EnterprisePresentation.sections()
        delegate: Rectangle {
            id: badge
            required property var modelData
            readonly property bool on: root.openSections.indexOf(modelData.key) >= 0
            objectName: "badge-" + modelData.key
            // The grid's width, or the name's where a language needs more: a badge never hides its section's
            // name, and the badges after a wider one move on to the next line.
            width: Math.min(root.width, Math.max(root.badgeWidth, face.implicitWidth + 16))
            height: 24
            radius: height / 2
            color: on ? YTheme.opacity(YTheme.accentSoft, 0.44) : YTheme.opacity(YTheme.controlSurface, 0.72)
            border.width: 0.55
            border.color: on ? YTheme.opacity(YTheme.accent, 0.34) : YTheme.opacity(YTheme.border, 0.42)
            RowLayout {
                id: face
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 5
                YIcon {
                    name: badge.modelData.symbol
                    size: 9.5
                    color: badge.on ? YTheme.accent : YTheme.textTertiary
                }
                YText {
                    objectName: "badgeLabel"
                    // As wide as the name, in whole pixels as the row lays it out; it elides only where the whole
                    // row is narrower than the name.
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: Loc.t(badge.modelData.label)
                    size: 10.4
                    weight: Font.DemiBold
                    color: badge.on ? YTheme.accent : YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                // What a wide column leaves over stays after the name.
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
