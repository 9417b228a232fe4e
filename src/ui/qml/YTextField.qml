import QtQuick
import Yorvane.Style
import Yorvane.Localization
import Yorvane.UI

// A text field that keeps its text within the limit of its kind (YTextLimits.Name for names and titles,
// YTextLimits.Body for longer texts): an edit or a paste that would take the text past it is refused whole, and
// a sentence under the field gives the limit and the length of the text that was refused. A text already past
// the limit when it is set (one kept from before) is shown whole and may be shortened.
TextField {
    id: field

    property int textKind: YTextLimits.None
    // The sentence shown under the field; empty while nothing was refused.
    readonly property string limitRefusal: refusedLength > 0
                                           ? YTextLimits.refusal(refusedLength, textKind, Loc.languageCode) : ""
    property int refusedLength: 0

    // The text as it was before the change being made: a field tells of an edit before it tells of the
    // change of its text, so an edit that is refused is undone to this.
    property string _current: text

    readonly property real _noteSpace: limitRefusal.length > 0 ? refusalNote.implicitHeight + 4 : 0
    bottomInset: _noteSpace
    bottomPadding: padding + _noteSpace

    // The text a refusal left in the field: any other text (an edit that fits, a text set from outside after a
    // save or for another record) ends what was told.
    property string _keptAtRefusal: ""

    onTextChanged: {
        _current = text
        if (text !== _keptAtRefusal)
            refusedLength = 0
    }
    onTextEdited: _limitEdit()
    function _limitEdit() {
        if (textKind === YTextLimits.None)
            return
        // Shortening a text that is already too long is an edit like any other.
        const before = _current
        if (YTextLimits.fits(text, textKind) || text.length <= before.length) {
            refusedLength = 0
            return
        }
        const refused = YTextLimits.lengthOf(text)
        _keptAtRefusal = before
        _undoEdit(before)
        // Told once the text is back: the steps of putting it back are changes of the text too.
        refusedLength = refused
    }
    // Puts back the text before the edit through the editor's own calls, replacing only what the edit changed:
    // an assignment would cut the binding a screen gave `text`.
    function _undoEdit(before: string) {
        const now = text
        let head = 0
        while (head < before.length && head < now.length && before[head] === now[head])
            ++head
        let tail = 0
        while (tail < before.length - head && tail < now.length - head
               && before[before.length - 1 - tail] === now[now.length - 1 - tail])
            ++tail
        remove(head, now.length - tail)
        insert(head, before.substring(head, before.length - tail))
        cursorPosition = before.length - tail
    }

    YText {
        id: refusalNote
        objectName: "textLimitRefusal"
        visible: field.limitRefusal.length > 0
        x: field.leftInset
        y: field.height - field._noteSpace + 4
        width: field.width - field.leftInset - field.rightInset
        text: field.limitRefusal
        size: 11
        color: YTheme.danger
        wrapMode: Text.Wrap
    }
}
