import QtQuick
import Yorvane.UI
import Yorvane.Localization

// The open and completed counts as two pills, read aloud as one sentence.
Row {
    id: summary

    property int openCount: 0
    property int doneCount: 0
    property int totalCount: 0

    spacing: YTheme.spaceS
    Accessible.role: Accessible.StaticText
    Accessible.name: Loc.count(summary.openCount, "%1 open task, %2 of %3 completed", "%1 open tasks, %2 of %3 completed")
                         .arg(summary.doneCount).arg(summary.totalCount)

    component SummaryPill: Rectangle {
        id: pill
        property string systemImage
        property string value
        property string label
        property color tint
        implicitWidth: pillRow.implicitWidth + 16
        implicitHeight: 25
        radius: YTheme.radiusControl
        color: YTheme.opacity(YTheme.controlSurface, YTheme.dark ? 0.54 : 0.72)
        border.width: 0.7
        border.color: YTheme.opacity(YTheme.border, 0.62)
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: YTheme.spaceXs
            YIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.systemImage; size: 9.5; color: pill.tint }
            YTabularText {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.value
                size: 11.5
                weight: Font.DemiBold
                color: YTheme.textSecondary
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.label
                size: 10.5
                weight: Font.Medium
                color: YTheme.textTertiary
            }
        }
    }

    SummaryPill {
        systemImage: "circle.dotted"
        value: String(summary.openCount)
        label: Loc.t("open")
        tint: YTheme.accent
    }
    SummaryPill {
        systemImage: "checkmark.circle.fill"
        value: summary.doneCount + "/" + summary.totalCount
        label: Loc.t("completed")
        tint: YTheme.success
    }
}
