pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// Twelve month buttons above nine year buttons around the selected year; choosing one moves the selected day
// and leaves the picker open.
Item {
    id: root

    required property AgendaModuleModel model

    implicitHeight: column.implicitHeight + 20

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        stroke: true
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        // The buttons share the width evenly in a Grid, which stays while they are made anew.
        Grid {
            id: monthGrid
            Layout.fillWidth: true
            columns: 6
            columnSpacing: 7
            rowSpacing: 7
            Repeater {
                model: root.model.months
                delegate: AbstractButton {
                    id: monthButton
                    required property int value
                    required property string label
                    required property bool selected
                    objectName: "agendaMonth_" + value
                    Accessible.name: monthButton.label
                    width: (monthGrid.width - monthGrid.columnSpacing * (monthGrid.columns - 1)) / monthGrid.columns
                    implicitHeight: 30
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: monthButton.clicked()
                    Keys.onEnterPressed: monthButton.clicked()
                    YFocusRing { shown: monthButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    onClicked: root.model.chooseMonth(value)
                    background: Rectangle {
                        radius: 7
                        color: monthButton.selected ? YTheme.opacity(YTheme.success, 0.14)
                                                    : YTheme.opacity(YTheme.surfaceMuted, 0.32)
                        border.width: 1
                        border.color: monthButton.selected ? YTheme.opacity(YTheme.success, 0.48)
                                                           : YTheme.opacity(YTheme.divider, 0.24)
                    }
                    contentItem: YText {
                        text: monthButton.label
                        size: 11
                        weight: Font.DemiBold
                        color: monthButton.selected ? YTheme.success : YTheme.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: font.pointSize * 0.82
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.opacity(YTheme.divider, 0.35)
        }
        // The buttons share the width evenly in a Grid.
        Grid {
            id: yearGrid
            Layout.fillWidth: true
            columns: 9
            columnSpacing: 6
            rowSpacing: 6
            Repeater {
                model: root.model.years
                delegate: AbstractButton {
                    id: yearButton
                    required property int value
                    required property string label
                    required property bool selected
                    objectName: "agendaYear_" + value
                    Accessible.name: yearButton.label
                    width: (yearGrid.width - yearGrid.columnSpacing * (yearGrid.columns - 1)) / yearGrid.columns
                    implicitHeight: 26
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: yearButton.clicked()
                    Keys.onEnterPressed: yearButton.clicked()
                    YFocusRing { shown: yearButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    onClicked: root.model.chooseYear(value)
                    background: Rectangle {
                        radius: 7
                        color: yearButton.selected ? YTheme.opacity(YTheme.success, 0.14)
                                                   : YTheme.opacity(YTheme.surfaceMuted, 0.22)
                        border.width: 1
                        border.color: yearButton.selected ? YTheme.opacity(YTheme.success, 0.45)
                                                          : YTheme.opacity(YTheme.divider, 0.2)
                    }
                    contentItem: YText {
                        text: yearButton.label
                        size: 11
                        weight: Font.DemiBold
                        color: yearButton.selected ? YTheme.success : YTheme.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
