pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The library's sources: every item, cloud documents, what is on this computer, documents, images, recent
// items and each linked folder, with how many items each holds. Collapsed, a column of symbols.
YSurface {
    id: root

    required property DocumentsBoardModel board
    required property DocumentsBoardRows rows
    readonly property bool collapsed: root.board.isSourceRailCollapsed

    function leftOut(ids: list<string>, id: string): bool {
        for (let i = 0; i < ids.length; ++i) {
            if (ids[i] === id)
                return true;
        }
        return false;
    }
    // Both read the board's list of folders left out, which every publication (a scan, a language, a folder
    // unlinked) gives anew, so the texts follow it.
    function leftOutNote(ids: list<string>, id: string): string {
        return root.leftOut(ids, id) ? root.board.folderLeftOutNote(id) : "";
    }
    function leftOutToolTip(ids: list<string>, id: string, title: string): string {
        return root.leftOut(ids, id) ? root.board.folderLeftOutToolTip(id, title) : title;
    }

    kind: YTheme.Card
    radius: 14
    shadow: false
    implicitWidth: root.collapsed ? 54 : 226

    Behavior on implicitWidth {
        NumberAnimation { duration: 160; easing.type: Easing.InOutQuad }
    }

    component RailRow: YClickable {
        id: row
        required property DocumentsBoardModel board
        required property bool collapsed
        required property string selectionId
        required property string title
        required property string symbol
        property int count: -1
        // A linked folder the last scan did not read to its end.
        property bool leftOut: false
        readonly property bool selected: row.board.sourceSelection === row.selectionId

        objectName: "railRow-" + row.selectionId
        implicitHeight: Math.max(32, railTitle.implicitHeight + 12)
        text: row.title
        ringRadius: 9 + YTheme.strokeFocusRing
        Accessible.selectable: true
        Accessible.selected: row.selected
        ToolTip.visible: row.hovered
        ToolTip.delay: 600
        // Why the folder was not read whole, and for the tooltip the same after the folder's name on the first line.
        property string leftOutNote: ""
        property string leftOutToolTip: row.title
        ToolTip.text: row.leftOutToolTip
        Accessible.description: row.leftOutNote
        onClicked: row.board.sourceSelection = row.selectionId

        Rectangle {
            anchors.fill: parent
            visible: row.selected
            radius: 9
            color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.6 : 0.38)
            border.width: 0.7
            border.color: YTheme.opacity(YTheme.accent, 0.3)
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: row.collapsed ? 6 : 9
            anchors.rightMargin: row.collapsed ? 6 : 9
            spacing: 9
            YIcon {
                Layout.preferredWidth: 22
                name: row.symbol
                size: 12.5
                color: row.selected ? YTheme.accent : YTheme.textSecondary
            }
            // A source's name longer than the rail is wide takes a second line rather than losing its end.
            YText {
                id: railTitle
                Layout.fillWidth: true
                visible: !row.collapsed
                text: row.title
                size: 11.5
                weight: Font.DemiBold
                color: row.selected ? YTheme.textPrimary : YTheme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            YIcon {
                objectName: "folderLeftOut"
                visible: !row.collapsed && row.leftOut
                name: "exclamationmark.circle"
                size: 11
                color: YTheme.warning
            }
            Item {
                visible: !row.collapsed && row.count >= 0
                Layout.preferredWidth: countText.implicitWidth + 12
                Layout.preferredHeight: 18
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: row.selected ? YTheme.opacity(YTheme.accent, 0.14) : YTheme.opacity(YTheme.controlSurface, 0.74)
                }
                YText {
                    id: countText
                    anchors.centerIn: parent
                    text: String(row.count)
                    size: 10
                    weight: Font.Bold
                    color: row.selected ? YTheme.accent : YTheme.textTertiary
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            YText {
                Layout.fillWidth: true
                visible: !root.collapsed
                text: Loc.t("Sources")
                size: 12
                weight: Font.Bold
            }
            YClickable {
                id: railToggle
                objectName: "railToggle"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 28
                text: root.collapsed ? Loc.t("Show sources") : Loc.t("Hide sources")
                ToolTip.visible: railToggle.hovered
                ToolTip.delay: 600
                ToolTip.text: railToggle.text
                onClicked: root.board.isSourceRailCollapsed = !root.collapsed
                YIcon {
                    anchors.centerIn: parent
                    name: root.collapsed ? "sidebar.leading" : "sidebar.left"
                    size: 12
                    color: YTheme.textSecondary
                }
            }
        }

        Column {
            id: sourceRows
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: root.rows.railRows
                delegate: RailRow {
                    required property documentsRailRow modelData
                    width: sourceRows.width
                    board: root.board
                    collapsed: root.collapsed
                    selectionId: modelData.id
                    title: Loc.t(modelData.title)
                    symbol: modelData.symbol
                    count: modelData.count
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            visible: folderRows.count > 0
            color: YTheme.divider
        }
        YText {
            Layout.leftMargin: 4
            visible: folderRows.count > 0 && !root.collapsed
            text: Loc.t("Linked Folders")
            size: 10
            weight: Font.Bold
            color: YTheme.textTertiary
        }
        Column {
            id: folderColumn
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                id: folderRows
                model: root.board.folders
                delegate: RailRow {
                    required property var modelData
                    width: folderColumn.width
                    board: root.board
                    collapsed: root.collapsed
                    selectionId: DocumentsPresentation.folderSelectionId(modelData.id)
                    title: DocumentsPresentation.oneLine(modelData.name)
                    leftOut: root.leftOut(root.board.foldersLeftOut, selectionId)
                    leftOutNote: root.leftOutNote(root.board.foldersLeftOut, selectionId)
                    leftOutToolTip: root.leftOutToolTip(root.board.foldersLeftOut, selectionId, title)
                    symbol: "folder.fill"
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
