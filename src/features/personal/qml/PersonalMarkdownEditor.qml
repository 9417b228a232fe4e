import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Personal

// The plain-text editor of a note's Markdown: monospaced, no rich text (pasted formatting arrives as text),
// with undo and a find row (Ctrl+F; Return finds the next match, Shift+Return the previous, Escape closes).
// The text is written back only when it differs, so that typing keeps the caret, selection and undo; a text
// changed from outside keeps the selection, cut at the new end.
Item {
    id: root

    property string text
    readonly property bool bodyFocused: area.activeFocus

    signal edited(string text)

    function takeKeyboard() { area.forceActiveFocus(Qt.OtherFocusReason); }

    onTextChanged: {
        if (area.text === root.text)
            return;
        const start = area.selectionStart;
        const end = area.selectionEnd;
        area.text = root.text;
        const length = area.length;
        area.select(Math.min(start, length), Math.min(end, length));
    }

    function find(backwards) {
        const at = PersonalPresentation.findMatch(area.text, findField.text, backwards ? area.selectionStart : area.selectionEnd, backwards);
        if (at >= 0)
            area.select(at, at + findField.text.length);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "findRow"
            Layout.fillWidth: true
            Layout.margins: 6
            visible: false
            spacing: 6
            id: findRow
            YIcon {
                name: "magnifyingglass"
                size: 11
                color: YTheme.textTertiary
            }
            TextField {
                id: findField
                objectName: "findField"
                Layout.fillWidth: true
                placeholderText: Loc.t("Find")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font: YTheme.font(12)
                background: Item {}
                Keys.onReturnPressed: event => root.find((event.modifiers & Qt.ShiftModifier) !== 0)
                Keys.onEnterPressed: event => root.find((event.modifiers & Qt.ShiftModifier) !== 0)
                Keys.onEscapePressed: {
                    findRow.visible = false;
                    area.forceActiveFocus();
                }
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            TextArea.flickable: TextArea {
                id: area
                objectName: "markdownArea"
                Accessible.name: Loc.t("Markdown")
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                persistentSelection: true
                leftPadding: 8
                rightPadding: 8
                topPadding: 8
                bottomPadding: 8
                font.family: YTheme.monoFamily
                font.pointSize: YTheme.pt(12.8)
                color: YTheme.textPrimary
                selectionColor: YTheme.opacity(YTheme.accent, 0.35)
                selectedTextColor: YTheme.textPrimary
                background: Item {}
                onTextChanged: if (text !== root.text) root.edited(text)
                Keys.onPressed: event => {
                    // The editor's own paste takes plain text only; a clipboard that holds HTML alone (a copy
                    // from a web page or a mail) pastes its text.
                    if (event.matches(StandardKey.Paste) && !area.readOnly) {
                        const pasted = PersonalPresentation.clipboardTextForMarkdown();
                        if (pasted.length > 0) {
                            area.remove(area.selectionStart, area.selectionEnd);
                            area.insert(area.cursorPosition, pasted);
                        }
                        event.accepted = true;
                        return;
                    }
                    if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)) {
                        findRow.visible = true;
                        findField.text = area.selectedText.length > 0 ? area.selectedText : findField.text;
                        findField.forceActiveFocus();
                        findField.selectAll();
                        event.accepted = true;
                    }
                }
            }
        }
    }
}
