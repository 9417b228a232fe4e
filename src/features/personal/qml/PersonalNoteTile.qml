import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One note of the board: a row of the list, or with `card` a card of the grid (two title lines, six of
// preview, the author and date at the foot of a taller card). Clicking it anywhere, or Space or Return on it,
// selects the note.
Item {
    id: root

    // The roles of a PersonalNoteEntry row.
    required property string noteId
    required property string title
    required property string preview
    required property bool pinned
    required property bool selected
    required property string authorLabel
    required property string updatedText
    property bool card: false

    signal activated(string noteId)

    implicitHeight: Math.max(card ? 154 : 0, column.implicitHeight + 20)

    // The control lies under the note's texts rather than around them: a title shown in part is the person's
    // own text, not the label of a button, and the control names the note whole.
    YClickable {
        id: control
        objectName: "noteTile"
        anchors.fill: parent
        text: root.title.length > 0 ? root.title : Loc.t("Untitled note")
        ringRadius: 8 + YTheme.strokeFocusRing
        Accessible.selectable: true
        Accessible.selected: root.selected
        onClicked: root.activated(root.noteId)

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: root.selected ? YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.55 : 0.38)
                                       : YTheme.opacity(YTheme.cardSurface, 0.7)
            border.width: 0.6
            border.color: root.selected ? YTheme.opacity(YTheme.accent, 0.42) : YTheme.opacity(YTheme.border, 0.3)
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: root.card ? 9 : 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            YText {
                objectName: "noteTitle"
                Layout.fillWidth: true
                text: root.title.length > 0 ? root.title : Loc.t("Untitled note")
                size: root.card ? 12.5 : 12.6
                weight: Font.DemiBold
                color: YTheme.textPrimary
                maximumLineCount: root.card ? 2 : 1
                // One line of a list row is elided, not cut at a word.
                wrapMode: root.card ? Text.Wrap : Text.NoWrap
                elide: Text.ElideRight
            }
            YIcon {
                Layout.alignment: Qt.AlignTop
                visible: root.pinned
                name: "pin.fill"
                size: 8.5
                color: YTheme.accent
            }
        }
        YText {
            Layout.fillWidth: true
            text: root.preview.length > 0 ? root.preview : Loc.t("No body")
            size: root.card ? 11.2 : 11.5
            color: YTheme.textSecondary
            maximumLineCount: root.card ? 6 : 3
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Item {
            visible: root.card
            Layout.fillHeight: true
        }
        // The author, then the date and time; the date takes the next line rather than being cut where the
        // two do not fit side by side (a narrow card, a long German date).
        Flow {
            id: foot
            Layout.fillWidth: true
            spacing: 6
            Row {
                spacing: 6
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "person.crop.circle"
                    size: 8.8
                    color: YTheme.textTertiary
                }
                YText {
                    objectName: "noteAuthor"
                    width: Math.min(implicitWidth, foot.width - 15)
                    text: root.authorLabel.length > 0 ? root.authorLabel : Loc.t("Personal")
                    size: root.card ? 9.6 : 9.8
                    weight: root.card ? Font.Medium : Font.Normal
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            YText {
                objectName: "noteUpdated"
                width: Math.min(implicitWidth, foot.width)
                text: root.updatedText
                size: root.card ? 9.6 : 9.8
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
