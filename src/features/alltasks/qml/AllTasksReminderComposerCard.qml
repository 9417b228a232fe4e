pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.AllTasks

// The "Add Reminder" card: closed, one row; open, title, notes, the scope and repeat menus and the due moment,
// whose choices open inline below them rather than in popups, so nothing floats over the scrolling list; while
// the reminder repeats, the repeat editor follows. Every value lives in the composer.
YSurface {
    id: card

    required property AllTasksReminderComposer composer
    // Every change asks for the form once; the first value does nothing.
    property int openSignal: 0
    // "", "date", "time", "repeat" or "scope": the inline picker shown.
    property string picker: ""

    onOpenSignalChanged: open()
    // One choice open at a time: a menu closes the date or time picker, and they close the menu.
    onPickerChanged: if (picker.length > 0) dueControl.panel = ""

    // Where the keyboard was when the form opened (Quick Add, the closed row), which gets it back when the
    // form closes.
    property Item returnFocusTo: null

    function open() {
        const from = Window.activeFocusItem;
        let inside = false;
        for (let step = from; step; step = step.parent) {
            if (step === card)
                inside = true;
        }
        if (from && !inside)
            returnFocusTo = from;
        else if (!composer.expanded)
            returnFocusTo = closedRow;
        composer.expand();
        titleField.forceActiveFocus();
    }
    // Closes the form and hands the keyboard back to where it came from, or to the closed row.
    function close() {
        picker = "";
        dueControl.panel = "";
        composer.collapse();
        const from = returnFocusTo;
        returnFocusTo = null;
        if (from && from.visible)
            from.forceActiveFocus(Qt.TabFocusReason);
        else
            closedRow.forceActiveFocus(Qt.TabFocusReason);
    }

    // Escape closes the choice that is open, else the form.
    Keys.onEscapePressed: event => {
        if (!composer.expanded) {
            event.accepted = false;
            return;
        }
        if (picker.length > 0 || dueControl.panel.length > 0) {
            closeChoices();
            return;
        }
        close();
    }

    function holdsKeyboard(item) {
        for (let step = Window.activeFocusItem; step; step = step.parent) {
            if (step === item)
                return true;
        }
        return false;
    }
    // Closes the open choices; the keyboard, if it was in them, goes back to what opened them.
    function closeChoices() {
        const panel = dueControl.panel;
        const inRepeat = picker === "repeat" && holdsKeyboard(repeatPicker);
        const inScope = picker === "scope" && holdsKeyboard(scopePicker);
        const inDue = panel.length > 0 && holdsKeyboard(duePanel);
        picker = "";
        dueControl.panel = "";
        if (inRepeat)
            repeatPill.forceActiveFocus(Qt.TabFocusReason);
        else if (inScope)
            scopePill.forceActiveFocus(Qt.TabFocusReason);
        else if (inDue)
            dueControl.focusOpener(panel);
    }

    kind: YTheme.Card
    radius: YTheme.radiusCard
    stroke: true
    shadow: false
    implicitWidth: 640
    implicitHeight: composer.expanded ? form.implicitHeight + 22 : Math.max(44, closedRow.implicitContentHeight + 20)
    clip: true

    component OptionPill: AbstractButton {
        id: pill
        property string systemImage
        property bool active: false
        property bool showsChevron: false
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: pill.clicked()
        Keys.onEnterPressed: pill.clicked()
        YFocusRing { shown: pill.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitHeight: 26
        implicitWidth: implicitContentWidth + 18
        background: Rectangle {
            radius: height / 2
            color: pill.active ? YTheme.accentSoft : YTheme.controlSurface
            border.width: YTheme.strokeControl
            border.color: pill.active ? YTheme.opacity(YTheme.accent, 0.35) : YTheme.border
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight
            Row {
                anchors.centerIn: parent
                spacing: 5
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: pill.systemImage
                    size: YTheme.iconS
                    color: pill.active ? YTheme.accent : YTheme.textSecondary
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: pill.text.length > 0
                    text: pill.text
                    size: 11
                    weight: Font.Medium
                    color: pill.active ? YTheme.accent : YTheme.textSecondary
                    maximumLineCount: 1
                }
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: pill.showsChevron
                    name: "chevron.down"
                    size: 7.5
                    color: YTheme.textTertiary
                }
            }
        }
    }

    component Choice: AbstractButton {
        id: choice
        property bool selected: false
        // One of a set: which is picked, which the name does not say.
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: choice.selected
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: choice.clicked()
        Keys.onEnterPressed: choice.clicked()
        YFocusRing { shown: choice.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        hoverEnabled: true
        implicitHeight: 26
        implicitWidth: implicitContentWidth + 20
        background: Rectangle {
            radius: YTheme.radiusControl
            color: choice.selected ? YTheme.accentSoft : (choice.hovered ? YTheme.hover : YTheme.controlSurface)
            border.width: YTheme.strokeControl
            border.color: choice.selected ? YTheme.opacity(YTheme.accent, 0.35) : YTheme.border
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight
            YText {
                anchors.centerIn: parent
                text: choice.text
                size: 11.5
                weight: Font.Medium
                color: choice.selected ? YTheme.accent : YTheme.textSecondary
            }
        }
    }

    // Closed: one row across the card.
    AbstractButton {
        id: closedRow
        objectName: "addReminderRow"
        Accessible.name: Loc.t("Add Reminder")
        visible: !card.composer.expanded
        anchors.fill: parent
        enabled: card.composer.available && !card.composer.isSubmitting
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: closedRow.clicked()
        Keys.onEnterPressed: closedRow.clicked()
        YFocusRing { shown: closedRow.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        onClicked: card.open()
        background: Rectangle { color: closedRow.hovered ? YTheme.hover : "transparent"; radius: 14 }
        contentItem: Item {
            implicitHeight: children[0].implicitHeight
            Row {
                anchors.left: parent.left
                anchors.leftMargin: YTheme.spaceXl
                anchors.verticalCenter: parent.verticalCenter
                spacing: 9
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 10
                    color: YTheme.accentSoft
                    YIcon { anchors.centerIn: parent; name: "plus"; size: 9.5; color: YTheme.accent }
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Loc.t("Add Reminder")
                    size: 12.5
                    weight: Font.DemiBold
                    color: card.composer.available ? YTheme.accent : YTheme.textTertiary
                }
                YText {
                    objectName: "addReminderUnavailable"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !card.composer.available
                    text: Loc.t("Reminders you add need a Yorvane Cloud account. The demo keeps its data on this computer.")
                    size: 11
                    color: YTheme.textSecondary
                    // Read whole: beside the inspector it takes more lines.
                    width: Math.max(0, Math.min(implicitWidth, closedRow.width - 2 * YTheme.spaceXl - x))
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // Open: the form.
    Rectangle {
        anchors.fill: parent
        visible: card.composer.expanded
        radius: YTheme.radiusCard
        color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.16 : 0.1)
    }
    ColumnLayout {
        id: form
        visible: card.composer.expanded
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: YTheme.spaceXl
        anchors.rightMargin: YTheme.spaceXl
        anchors.topMargin: 11
        spacing: YTheme.spaceL

        RowLayout {
            Layout.fillWidth: true
            spacing: 9
            AbstractButton {
                id: submitBadge
                objectName: "submitBadge"
                Accessible.name: Loc.t("Add Reminder")
                enabled: card.composer.canSubmit && !card.composer.isSubmitting
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: submitBadge.clicked()
                Keys.onEnterPressed: submitBadge.clicked()
                YFocusRing { shown: submitBadge.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                implicitWidth: 21
                implicitHeight: 21
                onClicked: card.composer.submit()
                background: Rectangle {
                    radius: 10.5
                    color: card.composer.canSubmit ? YTheme.primaryAction : YTheme.accentSoft
                }
                contentItem: Item {
                    YIcon {
                        anchors.centerIn: parent
                        name: card.composer.canSubmit ? "arrow.turn.down.left" : "plus"
                        size: YTheme.iconS
                        color: card.composer.canSubmit ? "white" : YTheme.primaryAction
                    }
                }
            }
            TextField {
                id: titleField
                objectName: "reminderTitleField"
                Layout.fillWidth: true
                text: card.composer.title
                placeholderText: Loc.t("Add a reminder...")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                font: YTheme.font(13.5)
                background: null
                leftPadding: 0
                onTextEdited: card.composer.title = text
                onAccepted: card.composer.submit()
            }
            AbstractButton {
                id: closeComposerButton
                objectName: "closeComposerButton"
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: closeComposerButton.clicked()
                Keys.onEnterPressed: closeComposerButton.clicked()
                YFocusRing { shown: closeComposerButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                implicitWidth: 20
                implicitHeight: 20
                onClicked: card.close()
                Accessible.name: Loc.t("Close")
                background: Rectangle {
                    radius: 10
                    color: YTheme.controlSurface
                    border.width: YTheme.strokeControl
                    border.color: YTheme.border
                }
                contentItem: Item {
                    YIcon { anchors.centerIn: parent; name: "xmark"; size: 9; color: YTheme.textTertiary }
                }
            }
        }

        TextField {
            objectName: "reminderNotesField"
            Layout.fillWidth: true
            Layout.leftMargin: 30
            text: card.composer.notes
            placeholderText: Loc.t("Notes")
            Accessible.name: placeholderText
            placeholderTextColor: YTheme.textTertiary
            color: YTheme.textSecondary
            font: YTheme.font(12.5)
            background: null
            leftPadding: 0
            onTextEdited: card.composer.notes = text
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            enabled: !card.composer.isSubmitting
            OptionPill {
                id: scopePill
                objectName: "scopePill"
                systemImage: card.composer.scopeName.length > 0 ? "folder" : "person"
                text: card.composer.scopeName.length > 0 ? card.composer.scopeName : Loc.t("Personal")
                active: card.composer.scopeName.length > 0
                onClicked: card.picker = card.picker === "scope" ? "" : "scope"
            }
            AllTasksReminderDateTimeControl {
                id: dueControl
                objectName: "dueControl"
                host: card.composer
                compact: true
                onPanelChanged: if (panel.length > 0) card.picker = ""
            }
            OptionPill {
                id: repeatPill
                objectName: "repeatPill"
                systemImage: "repeat"
                text: card.composer.repeatText
                active: card.composer.recurrenceEnabled
                showsChevron: true
                onClicked: card.picker = card.picker === "repeat" ? "" : "repeat"
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: addReminderButton
                objectName: "addReminderButton"
                Accessible.name: Loc.t("Add Reminder")
                enabled: card.composer.canSubmit && !card.composer.isSubmitting
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: addReminderButton.clicked()
                Keys.onEnterPressed: addReminderButton.clicked()
                YFocusRing { shown: addReminderButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                implicitHeight: 26
                implicitWidth: card.composer.isSubmitting ? 76 : implicitContentWidth + 26
                onClicked: card.composer.submit()
                background: Rectangle {
                    radius: height / 2
                    color: card.composer.canSubmit ? YTheme.primaryAction : YTheme.controlSurface
                }
                contentItem: Item {
                    implicitWidth: children[0].implicitWidth
                    implicitHeight: children[0].implicitHeight
                    YText {
                        anchors.centerIn: parent
                        visible: !card.composer.isSubmitting
                        text: Loc.t("Add Reminder")
                        size: 11.5
                        weight: Font.DemiBold
                        color: card.composer.canSubmit ? "white" : YTheme.textTertiary
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: card.composer.isSubmitting
                        running: visible
                        width: 16
                        height: 16
                    }
                }
            }
        }

        // The scope: personal or one cloud project.
        Flow {
            id: scopePicker
            objectName: "scopePicker"
            visible: card.picker === "scope"
            Layout.fillWidth: true
            Layout.leftMargin: 30
            spacing: YTheme.spaceS
            Choice {
                text: Loc.t("Personal")
                selected: card.composer.selectedProjectId.length === 0
                onClicked: {
                    card.composer.selectedProjectId = "";
                    card.closeChoices();
                }
            }
            Repeater {
                model: card.composer.projectNames
                delegate: Choice {
                    required property string modelData
                    required property int index
                    text: modelData
                    selected: card.composer.selectedProjectId === card.composer.projectIds[index]
                    onClicked: {
                        card.composer.selectedProjectId = card.composer.projectIds[index];
                        card.closeChoices();
                    }
                }
            }
            YText {
                visible: card.composer.projectNames.length === 0
                text: Loc.t("Project reminders require a cloud project.")
                size: 11
                color: YTheme.textTertiary
                height: 26
                verticalAlignment: Text.AlignVCenter
            }
        }

        AllTasksReminderDateTimePanel {
            id: duePanel
            Layout.leftMargin: 30
            control: dueControl
        }

        // The repeat menu: no repeat, or a frequency to start from.
        Flow {
            id: repeatPicker
            objectName: "repeatPicker"
            visible: card.picker === "repeat"
            Layout.fillWidth: true
            Layout.leftMargin: 30
            spacing: YTheme.spaceS
            Choice {
                text: Loc.t("Does not repeat")
                selected: !card.composer.recurrenceEnabled
                onClicked: {
                    card.composer.setRepeat("none");
                    card.closeChoices();
                }
            }
            Repeater {
                model: [["daily", "Daily"], ["weekly", "Weekly"], ["monthly", "Monthly"], ["yearly", "Yearly"]]
                delegate: Choice {
                    required property var modelData
                    text: Loc.t(modelData[1])
                    selected: card.composer.recurrenceEnabled && card.composer.frequency === modelData[0]
                    onClicked: {
                        card.composer.setRepeat(modelData[0]);
                        card.closeChoices();
                    }
                }
            }
        }

        AllTasksReminderRepeatEditor {
            objectName: "repeatEditor"
            visible: card.composer.recurrenceEnabled
            enabled: !card.composer.isSubmitting
            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.bottomMargin: YTheme.spaceXxs
            host: card.composer
        }
    }
}
