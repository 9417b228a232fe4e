import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The top of the documents board: what the board holds and where it keeps it, and the buttons to add a
// file, link a folder and read everything again. The buttons go under the title when they do not fit beside it.
YSurface {
    id: root

    required property DocumentsBoardModel board
    readonly property documentsHeaderText header: DocumentsPresentation.header(root.board.isLocalProject)
    readonly property color tint: YTheme[root.header.tint]
    // The row holds the title, two column gaps, the spacer at its least and the buttons.
    readonly property bool stacked: width - layout.anchors.leftMargin - layout.anchors.rightMargin
                                    < titleBlock.implicitWidth + 2 * layout.columnSpacing + spacer.Layout.minimumWidth
                                      + buttons.implicitWidth

    signal uploadRequested()
    signal linkRequested()

    kind: YTheme.Card
    radius: 14
    shadow: false
    implicitHeight: layout.implicitHeight + 24

    component HeaderButton: YClickable {
        id: button
        required property string title
        required property string symbol
        property bool primary: false
        text: button.title
        ringRadius: 9 + YTheme.strokeFocusRing
        implicitWidth: label.implicitWidth + 26
        implicitHeight: 34
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 9
            fill: button.primary ? YTheme.accentSoft : YTheme.controlSurface
            fillOpacity: button.primary ? 0.82 : 0.64
            stroke: true
            lineWidth: 0.6
        }
        RowLayout {
            id: label
            anchors.centerIn: parent
            spacing: 6
            YIcon {
                name: button.symbol
                size: 12
                color: button.primary ? YTheme.textPrimary : YTheme.textSecondary
            }
            YText {
                text: button.title
                size: 12
                weight: Font.DemiBold
                color: button.primary ? YTheme.textPrimary : YTheme.textSecondary
            }
        }
    }

    GridLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        columns: root.stacked ? 1 : 3
        rowSpacing: 12
        columnSpacing: 16

        RowLayout {
            id: titleBlock
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                radius: 8
                color: YTheme.opacity(root.tint, 0.12)
                border.width: 0.5
                border.color: YTheme.opacity(root.tint, 0.3)
                YIcon {
                    anchors.centerIn: parent
                    name: root.header.symbol
                    size: 14
                    color: root.tint
                }
            }
            ColumnLayout {
                spacing: 4
                RowLayout {
                    spacing: 9
                    YText {
                        objectName: "headerTitle"
                        text: Loc.t(root.header.title)
                        size: 21
                        weight: Font.Bold
                    }
                    YText {
                        text: Loc.t(root.header.subtitle)
                        size: 12
                        color: YTheme.textSecondary
                        elide: Text.ElideRight
                    }
                }
                RowLayout {
                    visible: root.board.folderCount > 0
                    spacing: 7
                    Item {
                        Layout.preferredWidth: pillText.implicitWidth + 14
                        Layout.preferredHeight: 20
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: YTheme.opacity(YTheme.warning, 0.14)
                            border.width: 0.7
                            border.color: YTheme.opacity(YTheme.warning, 0.28)
                        }
                        YText {
                            id: pillText
                            anchors.centerIn: parent
                            text: Loc.t("On this computer")
                            size: 10
                            weight: Font.Bold
                            color: YTheme.warning
                        }
                    }
                    YText {
                        text: Loc.t("%1 linked · not uploaded").replace("%1", String(root.board.folderCount))
                        size: 11.5
                        color: YTheme.textTertiary
                    }
                }
            }
        }
        Item {
            id: spacer
            visible: !root.stacked
            Layout.fillWidth: true
            Layout.minimumWidth: 16
        }
        RowLayout {
            id: buttons
            spacing: 10
            HeaderButton {
                objectName: "uploadButton"
                title: Loc.t(root.header.uploadTitle)
                symbol: "arrow.up.doc"
                primary: true
                onClicked: root.uploadRequested()
            }
            HeaderButton {
                objectName: "linkButton"
                title: Loc.t("Add Local Folder")
                symbol: "folder.badge.plus"
                onClicked: root.linkRequested()
            }
            HeaderButton {
                objectName: "refreshButton"
                title: Loc.t("Refresh")
                symbol: "arrow.clockwise"
                onClicked: root.board.reload()
            }
        }
    }
}
