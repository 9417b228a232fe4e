pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// The selected item in detail: its picture, one card of facts chosen by the tab, and what can be done with
// it. Without a selection, an empty state under the same header and tabs.
YSurface {
    id: root

    required property DocumentsBoardModel board
    required property DocumentsBoardRows boardRows
    readonly property var entry: root.board.selectedItem
    readonly property bool hasItem: root.entry !== undefined && root.entry !== null
    readonly property var actions: root.hasItem ? DocumentsPresentation.inspectorActions(root.entry.kind) : []
    // The actions by line: two that pair share one.
    readonly property var actionLines: {
        const lines = [];
        for (const action of root.actions) {
            const last = lines.length > 0 ? lines[lines.length - 1] : null;
            if (action.pair && last && last.length === 1 && last[0].pair)
                last.push(action);
            else
                lines.push([action]);
        }
        return lines;
    }

    function run(action) {
        switch (action) {
        case "open": root.board.open(root.entry.id); break;
        case "rename": root.board.beginRename(root.entry.id); break;
        case "delete": root.board.requestDelete(root.entry.id); break;
        case "browse": root.board.browse(root.entry.folderId); break;
        case "reveal": root.board.reveal(root.entry.id); break;
        }
    }

    // The titles of the card's rows share one column, as wide as the widest title (within a third of the card).
    readonly property real titleColumnWidth: {
        let widest = 74;
        for (const title of root.boardRows.inspectorTitles)
            widest = Math.max(widest, Math.ceil(titleMetrics.advanceWidth(Loc.t(title))) + 1);
        return Math.min(widest, Math.max(74, card.width / 3));
    }

    kind: YTheme.Card
    radius: 14
    shadow: true
    // All it holds: a host that scrolls gives it this much and its own list never has to scroll.
    implicitHeight: layout.implicitHeight

    FontMetrics {
        id: titleMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(11.5)
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 12
            Layout.bottomMargin: 10
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                YText {
                    text: Loc.t("Inspector")
                    size: 13
                    weight: Font.Bold
                }
                YText {
                    text: root.hasItem ? Loc.t("Selected item") : Loc.t("No selected item")
                    size: 10.8
                    color: YTheme.textTertiary
                }
            }
            DocumentsSourceBadge {
                visible: root.hasItem
                source: root.hasItem ? root.entry.source : "cloud"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            implicitHeight: 36
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 10
                stroke: true
                lineWidth: 0.6
            }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 3
                spacing: 0
                Repeater {
                    id: inspectorTabs
                    model: DocumentsPresentation.inspectorTabs()
                    delegate: YClickable {
                        id: tab
                        required property var modelData
                        required property int index
                        readonly property bool current: root.board.inspectorTab === modelData.id
                        function choose(at) {
                            const tabs = DocumentsPresentation.inspectorTabs();
                            if (at < 0 || at >= tabs.length)
                                return;
                            root.board.inspectorTab = tabs[at].id;
                            const next = inspectorTabs.itemAt(at);
                            if (next)
                                next.forceActiveFocus(Qt.TabFocusReason);
                        }
                        objectName: "inspectorTab-" + tab.modelData.id
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                        text: Loc.t(tab.modelData.title)
                        Accessible.role: Accessible.PageTab
                        Accessible.selectable: true
                        Accessible.selected: tab.current
                        Keys.onLeftPressed: tab.choose(tab.index - 1)
                        Keys.onRightPressed: tab.choose(tab.index + 1)
                        onClicked: root.board.inspectorTab = tab.modelData.id
                        Rectangle {
                            anchors.fill: parent
                            visible: tab.current
                            radius: 8
                            color: YTheme.opacity(YTheme.accentSoft, 0.72)
                        }
                        YText {
                            anchors.centerIn: parent
                            text: Loc.t(tab.modelData.title)
                            size: 11
                            weight: Font.DemiBold
                            color: tab.current ? YTheme.textPrimary : YTheme.textSecondary
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.preferredHeight: 1
            color: YTheme.divider
        }

        EmptyState {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.hasItem
            systemImage: "doc.text.magnifyingglass"
            title: "No file selected"
            message: "Select a document or local folder."
        }

        ScrollView {
            id: scroll
            objectName: "inspectorScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.hasItem
            contentWidth: availableWidth
            clip: true
            ColumnLayout {
                width: scroll.availableWidth
                spacing: 12
                DocumentsPreviewTile {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.preferredHeight: 172
                    board: root.board
                    entry: root.hasItem ? root.entry : ({ source: "cloud", filePath: "", isImage: false, systemImage: "doc.fill" })
                }
                Item {
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 14
                    implicitHeight: card.implicitHeight + 24
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Card
                        radius: 10
                        stroke: true
                        lineWidth: 0.6
                    }
                    Column {
                        id: card
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 9
                        YText {
                            text: Loc.t(DocumentsPresentation.inspectorTabTitle(root.board.inspectorTab)).toUpperCase()
                            size: 10.5
                            weight: Font.Bold
                            color: YTheme.textSecondary
                        }
                        Repeater {
                            model: root.boardRows.inspectorRows
                            delegate: RowLayout {
                                id: detail
                                required property documentsInspectorRow modelData
                                width: card.width
                                spacing: 10
                                YText {
                                    objectName: "inspectorRowTitle"
                                    Layout.preferredWidth: root.titleColumnWidth
                                    Layout.alignment: Qt.AlignTop
                                    text: Loc.t(detail.modelData.title)
                                    size: 11.5
                                    color: YTheme.textTertiary
                                    elide: Text.ElideRight
                                }
                                // At most two lines; the whole value shows while the pointer rests on it.
                                YText {
                                    id: value
                                    objectName: "inspectorRowValue"
                                    Layout.fillWidth: true
                                    text: detail.modelData.translate ? Loc.t(detail.modelData.value) : detail.modelData.value
                                    size: 11.5
                                    weight: Font.Medium
                                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    HoverHandler { id: valueHover }
                                    YTextTip {
                                        shown: value.truncated && valueHover.hovered
                                        text: value.text
                                    }
                                }
                            }
                        }
                        DocumentsInlineContentPreview {
                            id: inlinePreview
                            objectName: "inlinePreview"
                            width: card.width
                            visible: inlinePreview.hasContent
                            board: root.board
                            // Read only while the Preview tab shows it.
                            itemId: root.hasItem && root.board.inspectorTab === "preview" ? root.entry.id : ""
                        }
                    }
                }
            }
        }

        Column {
            id: actionColumn
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.bottomMargin: 14
            visible: root.hasItem
            spacing: 8
            Repeater {
                model: root.actionLines
                delegate: Row {
                    id: line
                    required property var modelData
                    width: actionColumn.width
                    spacing: 8
                    Repeater {
                        model: line.modelData
                        delegate: YClickable {
                            id: actionButton
                            required property var modelData
                            readonly property color tint: modelData.destructive ? YTheme.danger : YTheme.textPrimary
                            objectName: "inspectorAction-" + actionButton.modelData.action
                            text: Loc.t(actionButton.modelData.title)
                            ringRadius: 9 + YTheme.strokeFocusRing
                            onClicked: root.run(actionButton.modelData.action)
                            width: (line.width - line.spacing * (line.modelData.length - 1)) / line.modelData.length
                            height: 34
                            Rectangle {
                                anchors.fill: parent
                                radius: 9
                                color: YTheme.opacity(actionButton.tint, 0.1)
                                border.width: 0.7
                                border.color: YTheme.opacity(actionButton.tint, 0.2)
                            }
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 6
                                YIcon {
                                    name: actionButton.modelData.symbol
                                    size: 12
                                    color: actionButton.tint
                                }
                                YText {
                                    text: Loc.t(actionButton.modelData.title)
                                    size: 12
                                    weight: Font.DemiBold
                                    color: actionButton.tint
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
