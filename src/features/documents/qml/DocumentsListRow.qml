import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// One item of the list: its symbol, name, where it lives and what it is, a "Preview" button and the menu. A
// click or Space selects it, a double click previews it.
YClickable {
    id: root

    required property DocumentsBoardModel board
    required property var entry
    property bool selected: false
    readonly property color tint: root.entry.source === "local" ? YTheme.warning : YTheme.accent

    implicitHeight: Math.max(62, content.implicitHeight + 16)
    text: root.entry.name
    ringRadius: 9 + YTheme.strokeFocusRing
    cursorShape: Qt.ArrowCursor
    Accessible.selectable: true
    Accessible.selected: root.selected
    onClicked: root.board.select(root.entry.id)
    onDoubleClicked: root.board.open(root.entry.id)

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: root.selected ? YTheme.opacity(YTheme.accent, 0.11) : YTheme.opacity(YTheme.cardSurface, 0.22)
        border.width: 0.7
        border.color: root.selected ? YTheme.opacity(YTheme.accent, 0.42) : YTheme.opacity(YTheme.border, 0.30)
    }
    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: 8
            color: YTheme.opacity(root.tint, 0.12)
            border.width: 0.6
            border.color: YTheme.opacity(root.tint, 0.3)
            YIcon {
                anchors.centerIn: parent
                name: root.entry.systemImage
                size: 14
                color: root.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            YText {
                Layout.fillWidth: true
                objectName: "rowName"
                text: root.entry.lineName
                maximumLineCount: 1
                size: 12.4
                weight: Font.DemiBold
                elide: Text.ElideMiddle
            }
            YText {
                Layout.fillWidth: true
                text: DocumentsPresentation.rowWith(root.entry.subtitle, root.entry.subtitlePart, Loc.languageCode)
                size: 10.6
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
            // Badge and three pills when they fit, else badge and type.
            Row {
                id: strip
                Layout.fillWidth: true
                spacing: 6
                readonly property bool full: fullWidth.implicitWidth <= width
                DocumentsSourceBadge { source: root.entry.source }
                Repeater {
                    model: strip.full
                           ? [DocumentsPresentation.rowWith(root.entry.typeLabel, root.entry.typeExtension, Loc.languageCode), Loc.t(root.entry.sizeLabel),
                              DocumentsPresentation.dateLabel(root.entry.updatedAt, Loc.languageCode, Loc.localePreferences, DocumentsPresentation.dayAndZone)]
                           : [DocumentsPresentation.rowWith(root.entry.typeLabel, root.entry.typeExtension, Loc.languageCode)]
                    delegate: Item {
                        required property string modelData
                        implicitWidth: pill.implicitWidth + 14
                        implicitHeight: 22
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: 7
                            stroke: true
                            lineWidth: 0.6
                        }
                        YText {
                            id: pill
                            anchors.centerIn: parent
                            text: parent.modelData
                            size: 10.4
                            weight: Font.Medium
                            color: YTheme.textTertiary
                        }
                    }
                }
                // Measures the full strip: badge, three pills and their gaps.
                Row {
                    id: fullWidth
                    visible: false
                    spacing: 6
                    DocumentsSourceBadge { source: root.entry.source }
                    Repeater {
                        model: [DocumentsPresentation.rowWith(root.entry.typeLabel, root.entry.typeExtension, Loc.languageCode), Loc.t(root.entry.sizeLabel),
                                DocumentsPresentation.dateLabel(root.entry.updatedAt, Loc.languageCode, Loc.localePreferences, DocumentsPresentation.dayAndZone)]
                        delegate: YText {
                            required property string modelData
                            width: implicitWidth + 14
                            text: modelData
                            size: 10.4
                        }
                    }
                }
            }
        }
        YClickable {
            objectName: "previewButton"
            Layout.preferredWidth: previewLabel.implicitWidth + 16
            Layout.preferredHeight: 26
            text: previewLabel.text
            ringRadius: 7 + YTheme.strokeFocusRing
            onClicked: root.board.open(root.entry.id)
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 7
                stroke: true
                lineWidth: 0.6
            }
            YText {
                id: previewLabel
                anchors.centerIn: parent
                text: Loc.t("Preview")
                size: 10.8
                weight: Font.DemiBold
            }
        }
        DocumentsItemMenu {
            board: root.board
            entry: root.entry
        }
    }
}
