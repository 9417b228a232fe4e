pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Tasks
import Yorvane.AllTasks

// The work tab's filter row: the category strip on a card, then the three status chips with their counts.
// The filters belong to the screen; the bar reports choices.
RowLayout {
    id: bar

    property string statusFilter: "upcoming"
    property list<string> labels
    property string selectedLabel
    property bool isLoading: false
    property int upcomingCount: 0
    property int overdueCount: 0
    property int completedCount: 0

    signal picked(string label)
    signal statusFilterPicked(string filter)

    spacing: YTheme.spaceM

    YSurface {
        Layout.fillWidth: true
        Layout.minimumHeight: 42
        Layout.preferredHeight: 42
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: false
        AllTasksCategoryFilterStrip {
            anchors.fill: parent
            anchors.leftMargin: YTheme.spaceM
            anchors.rightMargin: YTheme.spaceM
            anchors.topMargin: YTheme.spaceS
            anchors.bottomMargin: YTheme.spaceS
            labels: bar.labels
            selectedLabel: bar.selectedLabel
            isLoading: bar.isLoading
            onPicked: label => bar.picked(label)
        }
    }

    Row {
        spacing: YTheme.spaceS
        Repeater {
            model: [["upcoming", bar.upcomingCount], ["overdue", bar.overdueCount], ["completed", bar.completedCount]]
            delegate: AllTasksStatusChip {
                required property var modelData
                filter: modelData[0]
                count: modelData[1]
                isSelected: bar.statusFilter === modelData[0]
                onClicked: bar.statusFilterPicked(modelData[0])
            }
        }
    }
}
