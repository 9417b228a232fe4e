import QtQuick
import Yorvane.Style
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

    implicitHeight: scroll.implicitHeight + 2 * FinanceMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }

    // The title gives way first, down to the width of its whole hint; below the row's least width the row takes
    // two lines, the note and add buttons leading the second, and only below the least width of those does it
    // scroll sideways.
    Flickable {
        id: scroll
        objectName: "editorScroll"
        readonly property real leastRowWidth: leastGridWidth(6)
        readonly property bool oneLine: width >= leastRowWidth
        readonly property real leastTwoLineWidth: leastGridWidth(3)

        // The least width the grid lays its shown cells out in at that many columns, read from the cells as the
        // grid reads them: a cell that fills gives way down to its minimum, any other keeps its preferred width,
        // and each is rounded up to whole pixels. Counting a fixed cell's minimum instead let the row take one
        // line in less room than it needs, which pushed the add button out of sight.
        function leastGridWidth(columns: int): real {
            const widths = [];
            let shown = 0;
            for (let i = 0; i < editorRow.children.length; ++i) {
                const cell = editorRow.children[i];
                if (!cell.visible)
                    continue;
                const kept = cell.Layout.preferredWidth >= 0 ? cell.Layout.preferredWidth : cell.implicitWidth;
                const least = cell.Layout.fillWidth ? cell.Layout.minimumWidth : Math.max(cell.Layout.minimumWidth, kept);
                const column = shown++ % columns;
                widths[column] = Math.max(widths[column] ?? 0, Math.ceil(least));
            }
            return widths.reduce((sum, width) => sum + width, 0) + editorRow.columnSpacing * Math.max(0, widths.length - 1);
        }
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        implicitHeight: content.implicitHeight
        contentWidth: Math.max(width, oneLine ? leastRowWidth : leastTwoLineWidth)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: contentWidth > width
        interactive: contentWidth > width
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: content
            width: scroll.contentWidth
            spacing: YTheme.spaceM

            GridLayout {
                id: editorRow
                columns: scroll.oneLine ? 6 : 3
                columnSpacing: YTheme.spaceL
                rowSpacing: YTheme.spaceM

                FinanceSegmentedRecordTitleField {
                    id: titleField
                    objectName: "titleField"
                    Layout.fillWidth: true
                    Layout.minimumWidth: Math.max(FinanceMetrics.editorTitleMinWidth, titleField.hintWidth)
                    Layout.maximumWidth: Math.max(FinanceMetrics.editorTitleWidth, titleField.hintWidth)
                    Layout.preferredWidth: FinanceMetrics.editorTitleWidth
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
                    Layout.preferredWidth: FinanceMetrics.editorAmountWidth
                    Layout.minimumWidth: FinanceMetrics.editorAmountWidth
                    amount: root.board.draftAmount
                    currency: root.board.draftCurrency
                    tint: root.tint
                    onAmountEdited: text => root.board.draftAmount = text
                    onCurrencyEdited: code => root.board.draftCurrency = code
                }
                FinanceSegmentedDateField {
                    id: dateField
                    objectName: "dateField"
                    Layout.preferredWidth: FinanceMetrics.editorDateWidth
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
                    YFocusRing { shown: noteButton.visualFocus; radius: FinanceMetrics.controlRadius + YTheme.strokeFocusRing }
                    Layout.preferredWidth: FinanceMetrics.segmentHeight
                    Layout.minimumWidth: FinanceMetrics.segmentHeight
                    Layout.preferredHeight: FinanceMetrics.segmentHeight
                    hoverEnabled: true
                    ToolTip.visible: hovered && !notePopup.opened
                    ToolTip.delay: 600
                    ToolTip.text: root.hasNote ? Loc.t("Edit note") : Loc.t("Add note")
                    onClicked: notePopup.opened ? notePopup.close() : notePopup.open()
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: FinanceMetrics.controlRadius
                        fill: root.hasNote ? root.tint : undefined
                        fillOpacity: root.hasNote ? 0.12 : undefined
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                    contentItem: YIcon {
                        name: "note.text"
                        size: YTheme.iconM
                        color: root.hasNote ? root.tint : YTheme.textTertiary
                    }
                    Popup {
                        id: notePopup
                        objectName: "notePopover"
                        focus: true
                        y: -implicitHeight - YTheme.spaceS
                        x: noteButton.width - width
                        // Closed by Escape or by the button, the note leaves the keyboard on its button.
                        onClosed: noteButton.forceActiveFocus(Qt.PopupFocusReason)
                        width: FinanceMetrics.notePopoverWidth
                        padding: YTheme.spaceXl
                        background: Rectangle {
                            color: YTheme.popupSurface
                            radius: YTheme.radiusControl
                            border.width: YTheme.strokeHairline
                            border.color: YTheme.border
                        }
                        contentItem: ColumnLayout {
                            spacing: YTheme.spaceL
                            RowLayout {
                                spacing: YTheme.spaceM
                                YIcon { name: "note.text"; size: FinanceMetrics.iconButton; color: root.tint }
                                YText { text: Loc.t("Note"); size: FinanceMetrics.textRow; weight: Font.DemiBold; color: YTheme.textPrimary }
                                Item { Layout.fillWidth: true }
                            }
                            TextField {
                                objectName: "noteInput"
                                Accessible.name: Loc.t("Note")
                                focus: true
                                Layout.fillWidth: true
                                implicitHeight: FinanceMetrics.fieldHeight
                                text: root.board.draftNotes
                                placeholderText: Loc.t("Only if needed")
                                placeholderTextColor: YTheme.textTertiary
                                font: YTheme.font(FinanceMetrics.textRow, Font.Medium)
                                color: YTheme.textPrimary
                                leftPadding: YTheme.spaceL
                                rightPadding: YTheme.spaceL
                                onTextEdited: root.board.draftNotes = text
                                background: YSurface { kind: YTheme.Control; radius: FinanceMetrics.tileRadius }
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
                    YFocusRing { shown: saveButton.visualFocus; radius: FinanceMetrics.controlRadius + YTheme.strokeFocusRing }
                    enabled: root.board.canSaveDraft && !root.board.isSaving
                    Layout.preferredHeight: FinanceMetrics.segmentHeight
                    Layout.minimumWidth: implicitWidth
                    implicitWidth: implicitContentWidth + 2 * FinanceMetrics.cardPadding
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
                        radius: FinanceMetrics.controlRadius
                        color: saveButton.enabled ? fill : YTheme.controlSurface
                        border.width: FinanceMetrics.buttonStroke
                        border.color: saveButton.enabled ? YTheme.opacity(fill, 0.82) : YTheme.border
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        Row {
                            anchors.centerIn: parent
                            spacing: YTheme.spaceS
                            YIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: root.editing ? "checkmark" : "plus"
                                size: FinanceMetrics.iconButton
                                color: saveButton.enabled ? "white" : YTheme.textTertiary
                            }
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.editing ? Loc.t("Save") : Loc.t("Add")
                                size: YTheme.textSubtitle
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
                    YFocusRing { shown: cancelButton.visualFocus; radius: FinanceMetrics.controlRadius + YTheme.strokeFocusRing }
                    visible: root.editing
                    Layout.preferredWidth: FinanceMetrics.segmentHeight
                    Layout.minimumWidth: FinanceMetrics.segmentHeight
                    Layout.preferredHeight: FinanceMetrics.segmentHeight
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Cancel edit")
                    onClicked: root.board.resetDraft()
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: FinanceMetrics.controlRadius
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                    contentItem: YIcon { name: "xmark"; size: FinanceMetrics.iconInline; color: YTheme.textSecondary }
                }
            }
            // Why Save stays off for the typed amount, right under the row that holds it.
            YText {
                objectName: "amountProblemText"
                visible: text.length > 0
                Layout.leftMargin: titleField.width + YTheme.spaceXs
                Layout.maximumWidth: FinanceMetrics.editorNoteMaxWidth
                text: root.board.draftAmountProblem
                size: FinanceMetrics.textDetail
                color: YTheme.warning
                wrapMode: Text.Wrap
            }
            RowLayout {
                objectName: "historyHint"
                visible: root.board.savedItemHistorySummary.length > 0
                Layout.leftMargin: YTheme.spaceXs
                Layout.rightMargin: YTheme.spaceXs
                spacing: FinanceMetrics.iconTextSpacing
                YIcon { name: "clock.arrow.circlepath"; size: FinanceMetrics.iconTag; color: root.tint }
                YText {
                    Layout.fillWidth: true
                    text: root.board.savedItemHistorySummary
                    size: FinanceMetrics.textDetail
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
        }
    }
}
