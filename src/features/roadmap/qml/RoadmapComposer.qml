import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// Title, kind, start and target day and Add, in the first arrangement whose ideal width fits: one row, two
// rows (title and kind; the days and Add), or stacked. Return adds while Add is enabled. The title is emptied
// when an add starts; kind and days stay for the next one.
Item {
    id: root

    property RoadmapBoardModel board
    property string title
    property string kind: "phase"
    property string startOn
    property string targetOn
    readonly property bool canAdd: RoadmapPresentation.canAddWithDays(title, startOn, targetOn)
    readonly property string daysProblem: RoadmapPresentation.daysProblem(startOn, targetOn)

    readonly property real gap: YTheme.spaceL
    readonly property real rowHeight: RoadmapMetrics.controlHeight
    // Both day fields share the width the longer day needs.
    readonly property real dateWidth: Math.max(startField.implicitWidth, targetField.implicitWidth)
    readonly property real wideWidth: RoadmapMetrics.titleMinWide + RoadmapMetrics.kindWidth + 2 * root.dateWidth
                                      + addButton.implicitWidth + 4 * gap
    readonly property real twoRowsWidth: Math.max(RoadmapMetrics.titleMinTwoRows + gap + RoadmapMetrics.kindWidth,
                                                  2 * root.dateWidth + 2 * gap + addButton.implicitWidth)
    readonly property string arrangement: RoadmapPresentation.composerArrangement(width, wideWidth, twoRowsWidth)

    function submit() {
        if (!root.canAdd || !root.board)
            return;
        const taken = root.title;
        root.title = "";
        root.board.add(taken, root.kind, root.startOn, root.targetOn);
    }

    implicitWidth: wideWidth
    readonly property real fieldsHeight: arrangement === "wide" ? rowHeight : (arrangement === "twoRows" ? 2 * rowHeight + gap : 4 * rowHeight + 3 * gap)
    implicitHeight: fieldsHeight + (daysNote.visible ? YTheme.spaceS + daysNote.implicitHeight : 0)

    Keys.onReturnPressed: submit()
    Keys.onEnterPressed: submit()

    Connections {
        target: root.board
        // A failed add gives the title back unless something new was typed meanwhile.
        function onAddFailed(title) {
            if (root.title.trim().length === 0)
                root.title = title;
        }
    }

    RoadmapTitleField {
        id: titleField
        objectName: "roadmapTitleField"
        text: root.title
        x: 0
        y: 0
        width: root.arrangement === "wide"
               ? root.width - (RoadmapMetrics.kindWidth + 2 * root.dateWidth + addButton.implicitWidth + 4 * root.gap)
               : (root.arrangement === "twoRows" ? root.width - RoadmapMetrics.kindWidth - root.gap : root.width)
        height: root.rowHeight
        input.onTextEdited: root.title = input.text
    }
    RoadmapKindField {
        id: kindField
        objectName: "roadmapKindField"
        selection: root.kind
        onSelectionChanged: root.kind = selection
        x: root.arrangement === "stacked" ? 0 : titleField.width + root.gap
        y: root.arrangement === "stacked" ? root.rowHeight + root.gap : 0
        width: root.arrangement === "stacked" ? root.width : RoadmapMetrics.kindWidth
        height: root.rowHeight
    }
    RoadmapDateField {
        id: startField
        objectName: "roadmapStartField"
        title: "Start"
        helpText: "Choose start date"
        tint: YTheme.info
        value: root.startOn
        onEdited: value => root.startOn = value
        x: root.arrangement === "wide" ? kindField.x + kindField.width + root.gap : 0
        y: root.arrangement === "wide" ? 0 : (root.arrangement === "twoRows" ? root.rowHeight + root.gap : 2 * (root.rowHeight + root.gap))
        width: root.arrangement === "stacked" ? (root.width - root.gap) / 2 : root.dateWidth
        height: root.rowHeight
    }
    RoadmapDateField {
        id: targetField
        objectName: "roadmapTargetField"
        title: "Target"
        helpText: "Choose target date"
        tint: YTheme.warning
        value: root.targetOn
        onEdited: value => root.targetOn = value
        x: startField.x + startField.width + root.gap
        y: startField.y
        width: startField.width
        height: root.rowHeight
    }
    // Under the days, while they stand out of order: Add waits until they are put right.
    YText {
        id: daysNote
        objectName: "roadmapDaysProblem"
        visible: root.daysProblem.length > 0
        x: startField.x
        y: root.fieldsHeight + YTheme.spaceS
        width: root.width - startField.x
        text: Loc.t(root.daysProblem)
        size: YTheme.textLabel
        color: YTheme.danger
        wrapMode: Text.Wrap
    }
    RoadmapAddButton {
        id: addButton
        objectName: "roadmapAddButton"
        canSubmit: root.canAdd
        onClicked: root.submit()
        x: root.arrangement === "stacked" ? 0 : targetField.x + targetField.width + root.gap
        y: root.arrangement === "stacked" ? 3 * (root.rowHeight + root.gap) : startField.y
        height: root.rowHeight
    }
}
