pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The Actions and History tabs of a holding's or a goal's detail panel, each an equal share of the width.
Item {
    id: root

    property string selection: "actions"
    property color tint: YTheme.accent

    signal picked(string value)

    Layout.fillWidth: true
    implicitHeight: FinanceMetrics.chipHeight + 2 * FinanceMetrics.detailTabsInset

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: FinanceMetrics.controlRadius
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: FinanceMetrics.detailTabsInset
        spacing: YTheme.spaceS
        Repeater {
            model: [{ value: "actions", title: "Actions" }, { value: "history", title: "History" }]
            delegate: AbstractButton {
                id: tabButton
                Accessible.name: Loc.t(tabButton.modelData.title)
                Accessible.role: Accessible.PageTab
                Accessible.selectable: true
                Accessible.selected: tabButton.chosen
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: tabButton.clicked()
                Keys.onEnterPressed: tabButton.clicked()
                YFocusRing { shown: tabButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
                required property var modelData
                readonly property bool chosen: modelData.value === root.selection
                objectName: "tab-" + modelData.value
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: FinanceMetrics.chipHeight
                onClicked: root.picked(modelData.value)
                // An unchosen tab sits on the strip itself: on a dark preset the control surface would read as
                // the chosen one.
                background: YRoundedSurfaceBackground {
                    visible: tabButton.chosen
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    fill: root.tint
                    fillOpacity: 0.11
                    stroke: true
                    lineWidth: YTheme.strokeControl
                    shadow: false
                }
                contentItem: YText {
                    text: Loc.t(tabButton.modelData.title)
                    size: FinanceMetrics.textChip
                    weight: Font.DemiBold
                    color: tabButton.chosen ? root.tint : YTheme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
