pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The start of the selected item's content in the inspector: a few lines of text or the first rows and
// columns of a table. Nothing at all for an item without text, such as a folder link.
ColumnLayout {
    id: root

    required property DocumentsBoardModel board
    required property string itemId
    readonly property bool hasContent: preview.state !== "none"

    spacing: 9

    DocumentsInlinePreview {
        id: preview
        board: root.board
        itemId: root.itemId
    }

    component Message: Item {
        property alias text: label.text
        Layout.fillWidth: true
        implicitHeight: label.implicitHeight + 20
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 9
            stroke: true
            lineWidth: 0.6
        }
        YText {
            id: label
            anchors.fill: parent
            anchors.margins: 10
            size: 11.5
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }
    }

    YText {
        text: Loc.t("Content Preview").toUpperCase()
        size: 10.5
        weight: Font.Bold
        color: YTheme.textSecondary
    }

    RowLayout {
        Layout.preferredHeight: 42
        visible: preview.state === "loading"
        spacing: 8
        BusyIndicator {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            running: parent.visible
        }
        YText {
            text: Loc.t("Loading preview...")
            size: 11.5
            color: YTheme.textTertiary
        }
    }

    Item {
        objectName: "inlineText"
        Layout.fillWidth: true
        visible: preview.state === "text" || preview.state === "empty"
        implicitHeight: textBody.implicitHeight + 20
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 9
            stroke: true
            lineWidth: 0.6
        }
        TextEdit {
            id: textBody
            anchors.fill: parent
            anchors.margins: 10
            readOnly: true
            selectByMouse: true
            text: preview.state === "empty" ? Loc.t("Empty file")
                                            : preview.text.split("\n").slice(0, 18).join("\n")
            font.family: YTheme.monoFamily
            font.pointSize: YTheme.pt(10.8)
            color: YTheme.textPrimary
            wrapMode: TextEdit.Wrap
        }
    }

    YText {
        visible: (preview.state === "text" || preview.state === "table") && preview.truncated
        text: preview.state === "table" ? Loc.t("Showing the first rows and columns.")
                                        : Loc.t("Showing the first part of this file.")
        size: 10.5
        color: YTheme.textTertiary
    }

    Flickable {
        objectName: "inlineTable"
        Layout.fillWidth: true
        visible: preview.state === "table" && preview.columnCount > 0
        implicitHeight: table.height
        contentWidth: table.width
        contentHeight: table.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
        Column {
            id: table
            Repeater {
                model: preview.rows
                delegate: Row {
                    id: tableRow
                    required property list<string> cells
                    required property int index
                    Repeater {
                        model: preview.columnCount
                        delegate: Rectangle {
                            required property int index
                            width: 112
                            height: 28
                            color: tableRow.index === 0 ? YTheme.opacity(YTheme.controlSurface, 0.82) : "transparent"
                            YText {
                                anchors.fill: parent
                                anchors.leftMargin: 8
                                anchors.rightMargin: 8
                                verticalAlignment: Text.AlignVCenter
                                text: parent.index < tableRow.cells.length ? tableRow.cells[parent.index] : ""
                                size: 10.6
                                weight: tableRow.index === 0 ? Font.DemiBold : Font.Normal
                                color: tableRow.index === 0 ? YTheme.textPrimary : YTheme.textSecondary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Rectangle {
                                anchors.right: parent.right
                                width: 0.7
                                height: parent.height
                                color: YTheme.opacity(YTheme.divider, 0.55)
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 0.7
                                color: YTheme.opacity(YTheme.divider, 0.55)
                            }
                        }
                    }
                }
            }
        }
    }

    Message {
        visible: preview.state === "table" && preview.columnCount === 0
        text: Loc.t("No rows to preview.")
    }
    Message {
        objectName: "inlineLarge"
        visible: preview.state === "large"
        text: Loc.t("This file is too large for inline preview. Use Preview to open it in the preview window.")
    }
    Message {
        objectName: "inlineFailed"
        visible: preview.state === "failed"
        text: Loc.t("Inline preview is not available for this file. Use Preview to open it in the preview window.")
    }
}
