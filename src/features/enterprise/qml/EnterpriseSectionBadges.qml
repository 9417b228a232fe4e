pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Enterprise

// The six project sections of a policy's rights as badges, lit where the rights open the section and dimmed
// where not; as many stand side by side as the width allows.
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
            width: root.badgeWidth
            height: 24
            radius: height / 2
            color: on ? YTheme.opacity(YTheme.accentSoft, 0.44) : YTheme.opacity(YTheme.controlSurface, 0.72)
            border.width: 0.55
            border.color: on ? YTheme.opacity(YTheme.accent, 0.34) : YTheme.opacity(YTheme.border, 0.42)
            RowLayout {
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
                    Layout.fillWidth: true
                    text: Loc.t(badge.modelData.label)
                    size: 10.4
                    weight: Font.DemiBold
                    color: badge.on ? YTheme.accent : YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
