pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The first row of the overview: what the figures cover, the window picker and the shown currency.
Item {
    id: root

    property string subtitle
    property string currencyBadge
    property int selectedMonths: 6
    property bool isLoading: false
    signal monthsSelected(int months)

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 24

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            YText {
                text: Loc.t("Finance overview")
                size: 15
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            YText {
                objectName: "overviewSubtitle"
                Layout.fillWidth: true
                text: root.subtitle
                size: 11.5
                weight: Font.Medium
                color: YTheme.textTertiary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Row {
            spacing: 4
            Repeater {
                model: [1, 3, 6, 9, 12]
                delegate: AbstractButton {
                    id: windowButton
                    Accessible.name: windowButton.ToolTip.text
                    Accessible.selectable: true
                    Accessible.selected: windowButton.chosen
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: windowButton.clicked()
                    Keys.onEnterPressed: windowButton.clicked()
                    YFocusRing { shown: windowButton.visualFocus; radius: 7 + YTheme.strokeFocusRing }
                    required property int modelData
                    objectName: "window" + windowButton.modelData
                    readonly property bool chosen: root.selectedMonths === windowButton.modelData
                    width: 34
                    height: 24
                    enabled: !root.isLoading
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Show %1 month overview").arg(windowButton.modelData)
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: 7
                        fill: windowButton.chosen ? YTheme.accent : YTheme.controlSurface
                        fillOpacity: windowButton.chosen ? 0.14 : 1
                        stroke: windowButton.chosen
                        lineWidth: YTheme.strokeControl
                    }
                    contentItem: YText {
                        text: windowButton.modelData + "M"
                        size: 11
                        weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: windowButton.chosen ? YTheme.accent : YTheme.textTertiary
                        opacity: windowButton.enabled ? 1 : 0.5
                    }
                    onClicked: root.monthsSelected(windowButton.modelData)
                }
            }
        }
        Item {
            objectName: "currencyBadge"
            implicitWidth: badgeRow.implicitWidth + 20
            implicitHeight: 28
            YCapsuleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                fill: YTheme.accent
                fillOpacity: 0.12
                stroke: false
            }
            RowLayout {
                id: badgeRow
                anchors.centerIn: parent
                spacing: 5
                YIcon {
                    name: "banknote"
                    size: 12
                    color: YTheme.accent
                }
                YText {
                    text: root.currencyBadge
                    size: 11.5
                    weight: Font.DemiBold
                    color: YTheme.accent
                }
            }
        }
    }
}
