pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The results list is a C++ model the linter cannot see through, and the popover's content has ids.
// qmllint disable type deferred-property-id

// The search field's results under it: the pages, projects and work items its text finds, the row the keys
// have marked lit. Made from this file by the field the first time it shows, not with the window.
Popup {
    id: popover

    required property ToolbarSearchField field

    objectName: "searchPopover"
    y: popover.field.height + YTheme.spaceXs
    width: 420
    padding: 7
    // The field keeps the keyboard while the popover shows.
    focus: false
    modal: false
    closePolicy: Popup.CloseOnPressOutsideParent
    onClosed: popover.field.showsResults = false

    background: YRoundedSurfaceBackground {
        kind: YTheme.Card
        radius: YTheme.radiusSurface
        // Opaque in every preset: the glass palettes' raised surface lets the page show through.
        fill: YTheme.popupSurface
        fillOpacity: 1
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: true
    }

    contentItem: ColumnLayout {
        spacing: 5

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.spaceM
            Layout.rightMargin: YTheme.spaceM
            Layout.topMargin: YTheme.spaceXs
            YText {
                objectName: "searchHeader"
                text: popover.field.search.header.toUpperCase()
                size: 10
                weight: Font.Bold
                color: YTheme.textTertiary
            }
            Item {
                Layout.fillWidth: true
            }
            BusyIndicator {
                objectName: "searchBusy"
                visible: popover.field.search.showsProgress
                running: visible
                implicitWidth: 14
                implicitHeight: 14
            }
            YTabularText {
                objectName: "searchCount"
                visible: !popover.field.search.showsProgress
                text: String(popover.field.search.rows.count)
                size: 10
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
        }

        ListView {
            id: list
            objectName: "searchResults"
            currentIndex: popover.field.markedRow
            onCurrentIndexChanged: popover.field.markedRow = currentIndex
            visible: count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 380)
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            highlightFollowsCurrentItem: false
            keyNavigationEnabled: false
            model: popover.field.search.rows
            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            delegate: AbstractButton {
                id: row
                required property int index
                required property string title
                required property string subtitle
                required property string systemImage
                required property string kindLabel

                objectName: "searchRow"
                width: ListView.view.width
                // The field keeps the keyboard; Down and Return choose a row from there.
                focusPolicy: Qt.NoFocus
                readonly property bool arrowKeyTarget: true
                hoverEnabled: true
                background: Rectangle {
                    radius: 8
                    color: row.ListView.isCurrentItem || row.hovered ? YTheme.hover : "transparent"
                }
                text: row.title
                Accessible.description: row.subtitle
                leftPadding: 7
                rightPadding: 7
                topPadding: 4
                bottomPadding: 4
                onClicked: popover.field.select(row.index)

                contentItem: RowLayout {
                    spacing: 9
                    Item {
                        implicitWidth: 28
                        implicitHeight: 28
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: 8
                            stroke: true
                            lineWidth: 0.6
                        }
                        YIcon {
                            anchors.centerIn: parent
                            name: row.systemImage
                            size: 12
                            color: YTheme.accent
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        YText {
                            objectName: "searchRowTitle"
                            Layout.fillWidth: true
                            text: row.title
                            size: 12.2
                            weight: Font.DemiBold
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        YText {
                            Layout.fillWidth: true
                            text: row.subtitle
                            size: 10.5
                            color: YTheme.textTertiary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    YText {
                        objectName: "searchRowKind"
                        Layout.preferredHeight: 18
                        leftPadding: 6
                        rightPadding: 6
                        verticalAlignment: Text.AlignVCenter
                        text: row.kindLabel
                        size: 9
                        weight: Font.Bold
                        color: YTheme.textTertiary
                        YRoundedSurfaceBackground {
                            z: -1
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: 6
                            stroke: true
                            lineWidth: 0.6
                        }
                    }
                }
            }
        }

        YText {
            objectName: "searchNothing"
            visible: list.count === 0
            Layout.fillWidth: true
            topPadding: 24
            bottomPadding: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Loc.t("No matching page, project, or work item.")
            size: 12
            weight: Font.Medium
            color: YTheme.textTertiary
        }
    }
}
