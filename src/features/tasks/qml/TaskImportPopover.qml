import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The small panel of a project board's "Import CSV" button: what it imports and the button that opens the
// file chooser.
Item {
    id: root

    signal chooseFile()

    implicitWidth: TaskBoardMetrics.importPopoverWidth
    implicitHeight: column.implicitHeight + 2 * YTheme.spaceXl

    YPanelSurface {
        anchors.fill: parent
        kind: YTheme.Card
    }

    Column {
        id: column
        x: YTheme.spaceXl
        y: YTheme.spaceXl
        width: parent.width - 2 * YTheme.spaceXl
        spacing: YTheme.spaceL

        Row {
            spacing: YTheme.spaceM
            Item {
                width: TaskBoardMetrics.importBadge
                height: TaskBoardMetrics.importBadge
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "tray.and.arrow.down"
                    size: TaskBoardMetrics.textTab
                    color: YTheme.accent
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: TaskBoardMetrics.dateLineSpacing
                YText {
                    text: Loc.t("Import CSV")
                    size: TaskBoardMetrics.textImportTitle
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                YText {
                    text: Loc.t("Project tasks")
                    size: YTheme.textSectionTitle
                    color: YTheme.textTertiary
                }
            }
        }

        AbstractButton {
            id: chooseFileButton
            Accessible.name: Loc.t("Choose CSV")
            width: parent.width
            implicitHeight: TaskBoardMetrics.tabHeight
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: chooseFileButton.clicked()
            Keys.onEnterPressed: chooseFileButton.clicked()
            YFocusRing { shown: chooseFileButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            onClicked: root.chooseFile()
            background: YRoundedSurfaceBackground {
                kind: YTheme.Control
                radius: YTheme.radiusControl
                stroke: true
                lineWidth: TaskBoardMetrics.strokeOption
            }
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: YTheme.spaceS
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "doc.badge.plus"
                        size: TaskBoardMetrics.textCell
                        color: YTheme.textPrimary
                    }
                    YText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Loc.t("Choose CSV")
                        size: TaskBoardMetrics.textCell
                        weight: Font.DemiBold
                        color: YTheme.textPrimary
                    }
                }
            }
        }
    }
}
