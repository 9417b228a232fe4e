import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The one-row editor of the income or the expenses section: title with suggestions, amount and currency,
// day, note, and the add or save button. Both sections edit the board's one draft; a record taken into
// editing keeps its type until it is saved there or the edit is cancelled.
Item {
    id: root

    required property FinanceBoardModel board
    // "income" or "expense".
    property string type: "expense"

    readonly property bool income: type === "income"
    readonly property bool editing: board.editingRecordId.length > 0
    readonly property color tint: income ? YTheme.success : YTheme.warning
    readonly property bool hasNote: board.draftNotes.trim().length > 0

    function followSection() {
        if (!root.editing)
            root.board.draftType = root.type;
    }
    Component.onCompleted: followSection()
    // On a later turn: the change of section that shows the card is still being told.
    onVisibleChanged: {
        if (visible)
            follow.start();
    }
    Timer {
        id: follow
        interval: 0
        onTriggered: root.followSection()
    }

    implicitHeight: scroll.implicitHeight + 28

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
    }

    // The title gives way first, so that the add button stays in view beside a project list; only below the
    // row's least width does it scroll sideways.
    Flickable {
        id: scroll
        objectName: "editorScroll"
        readonly property real leastRowWidth: titleField.Layout.minimumWidth + amountField.Layout.minimumWidth
                                              + dateField.Layout.minimumWidth + noteButton.Layout.minimumWidth
                                              + saveButton.implicitWidth
                                              + (cancelButton.visible ? cancelButton.Layout.minimumWidth : 0)
                                              + editorRow.spacing * (cancelButton.visible ? 5 : 4)
        anchors.fill: parent
        anchors.margins: 14
        implicitHeight: content.implicitHeight
        contentWidth: Math.max(width, leastRowWidth)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: contentWidth > width
        interactive: contentWidth > width
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: content
            width: scroll.contentWidth
            spacing: 8

            RowLayout {
                id: editorRow
                spacing: 10

                FinanceSegmentedRecordTitleField {
                    id: titleField
                    objectName: "titleField"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 120
                    Layout.maximumWidth: 228
                    Layout.preferredWidth: 228
                    title: root.board.draftTitle
                    titlePlaceholder: root.income ? Loc.t("Income source") : Loc.t("Expense title")
                    fallbackSystemImage: root.income ? "tray.and.arrow.down" : "cart"
                    defaultTint: root.tint
                    onTitleEdited: text => root.board.draftTitle = text
                    Binding {
                        target: titleField.suggestions
                        property: "items"
                        value: root.board.recordSuggestions(root.type)
                    }
                    Connections {
                        target: titleField.suggestions
                        function onSelected(item) {
                            root.board.applySuggestion(root.type, item.key, item.label);
                        }
                    }
                }
                FinanceSegmentedAmountField {
                    id: amountField
                    objectName: "amountField"
                    Layout.preferredWidth: 202
                    Layout.minimumWidth: 202
                    amount: root.board.draftAmount
                    currency: root.board.draftCurrency
                    tint: root.tint
                    onAmountEdited: text => root.board.draftAmount = text
                    onCurrencyEdited: code => root.board.draftCurrency = code
                }
                FinanceSegmentedDateField {
                    id: dateField
                    objectName: "dateField"
                    Layout.preferredWidth: 176
                    Layout.minimumWidth: 160
                    title: Loc.t("Date")
                    selection: root.board.draftDate
                    helpText: Loc.t("A record keeps its day, not a time of day.")
                    onSelectionEdited: value => root.board.draftDate = value
                }
                AbstractButton {
                    id: noteButton
                    objectName: "noteButton"
                    Accessible.name: noteButton.ToolTip.text
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: noteButton.clicked()
                    Keys.onEnterPressed: noteButton.clicked()
                    YFocusRing { shown: noteButton.visualFocus; radius: 10 + YTheme.strokeFocusRing }
                    Layout.preferredWidth: 38
                    Layout.minimumWidth: 38
                    Layout.preferredHeight: 38
                    hoverEnabled: true
                    ToolTip.visible: hovered && !notePopup.opened
                    ToolTip.delay: 600
                    ToolTip.text: root.hasNote ? Loc.t("Edit note") : Loc.t("Add note")
                    onClicked: notePopup.opened ? notePopup.close() : notePopup.open()
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: 10
                        fill: root.hasNote ? root.tint : undefined
                        fillOpacity: root.hasNote ? 0.12 : undefined
                        stroke: true
                        lineWidth: 0.6
                    }
                    contentItem: YIcon {
                        name: "note.text"
                        size: 13
                        color: root.hasNote ? root.tint : YTheme.textTertiary
                    }
                    Popup {
                        id: notePopup
                        objectName: "notePopover"
                        focus: true
                        y: -implicitHeight - YTheme.spaceS
                        x: noteButton.width - width
                        width: 270
                        padding: 12
                        background: Rectangle {
                            color: YTheme.popupSurface
                            radius: YTheme.radiusControl
                            border.width: YTheme.strokeHairline
                            border.color: YTheme.border
                        }
                        contentItem: ColumnLayout {
                            spacing: 10
                            RowLayout {
                                spacing: 8
                                YIcon { name: "note.text"; size: 12; color: root.tint }
                                YText { text: Loc.t("Note"); size: 12.5; weight: Font.DemiBold; color: YTheme.textPrimary }
                                Item { Layout.fillWidth: true }
                            }
                            TextField {
                                objectName: "noteInput"
                                Accessible.name: Loc.t("Note")
                                focus: true
                                Layout.fillWidth: true
                                implicitHeight: 34
                                text: root.board.draftNotes
                                placeholderText: Loc.t("Only if needed")
                                placeholderTextColor: YTheme.textTertiary
                                font: YTheme.font(12.5, Font.Medium)
                                color: YTheme.textPrimary
                                leftPadding: 10
                                rightPadding: 10
                                onTextEdited: root.board.draftNotes = text
                                background: YSurface { kind: YTheme.Control; radius: 9 }
                            }
                        }
                    }
                }
                AbstractButton {
                    id: saveButton
                    objectName: "saveButton"
                    Accessible.name: root.editing ? Loc.t("Save") : Loc.t("Add")
                    Accessible.description: saveButton.ToolTip.text
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: saveButton.clicked()
                    Keys.onEnterPressed: saveButton.clicked()
                    YFocusRing { shown: saveButton.visualFocus; radius: 10 + YTheme.strokeFocusRing }
                    enabled: root.board.canSaveDraft && !root.board.isSaving
                    Layout.preferredHeight: 38
                    Layout.minimumWidth: implicitWidth
                    implicitWidth: implicitContentWidth + 28
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: root.editing ? Loc.t(root.income ? "Save income" : "Save expense")
                                               : Loc.t(root.income ? "Add income" : "Add expense")
                    onClicked: {
                        root.board.draftType = root.type;
                        root.board.saveDraft();
                    }
                    background: Rectangle {
                        readonly property color fill: root.income ? "#197A52" : "#86520B"
                        radius: 10
                        color: saveButton.enabled ? fill : YTheme.controlSurface
                        border.width: 0.65
                        border.color: saveButton.enabled ? YTheme.opacity(fill, 0.82) : YTheme.border
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            YIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: root.editing ? "checkmark" : "plus"
                                size: 12
                                color: saveButton.enabled ? "white" : YTheme.textTertiary
                            }
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.editing ? Loc.t("Save") : Loc.t("Add")
                                size: 12
                                weight: Font.DemiBold
                                color: saveButton.enabled ? "white" : YTheme.textTertiary
                            }
                        }
                    }
                }
                AbstractButton {
                    id: cancelButton
                    objectName: "cancelEditButton"
                    Accessible.name: Loc.t("Cancel edit")
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: cancelButton.clicked()
                    Keys.onEnterPressed: cancelButton.clicked()
                    YFocusRing { shown: cancelButton.visualFocus; radius: 10 + YTheme.strokeFocusRing }
                    visible: root.editing
                    Layout.preferredWidth: 38
                    Layout.minimumWidth: 38
                    Layout.preferredHeight: 38
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Cancel edit")
                    onClicked: root.board.resetDraft()
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: 10
                        stroke: true
                        lineWidth: 0.6
                    }
                    contentItem: YIcon { name: "xmark"; size: 11; color: YTheme.textSecondary }
                }
                Item { Layout.fillWidth: true }
            }
            // Why Save stays off for the typed amount, right under the row that holds it.
            YText {
                objectName: "amountProblemText"
                visible: text.length > 0
                Layout.leftMargin: titleField.width + 4
                Layout.maximumWidth: 520
                text: root.board.draftAmountProblem
                size: 11
                color: YTheme.warning
                wrapMode: Text.Wrap
            }
            RowLayout {
                objectName: "historyHint"
                visible: root.board.savedItemHistorySummary.length > 0
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                spacing: 7
                YIcon { name: "clock.arrow.circlepath"; size: 10.5; color: root.tint }
                YText {
                    Layout.fillWidth: true
                    text: root.board.savedItemHistorySummary
                    size: 11
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
        }
    }
}
