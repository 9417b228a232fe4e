pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The schedule tab of the task inspector: the due block (toggle, date and time fields, quick dates) and the
// repeat block (frequency, interval, weekdays and a summary). The editor model holds the drafts and reports
// every change; this view only draws them.
Item {
    id: root

    property TaskScheduleEditorModel editor

    readonly property bool dark: YTheme.dark

    implicitHeight: body.implicitHeight + 2 * YTheme.spaceXl

    TaskScheduleInlineSurface {
        anchors.fill: parent
        radius: YTheme.spaceL
        fill: "white"
        fillOpacity: root.dark ? 0.006 : 0.12
        stroke: YTheme.cardStroke
        strokeOpacity: root.dark ? 0.26 : 0.46
        lineWidth: YTheme.strokeDayCell
    }

    component Block: Item {
        id: block
        default property alias content: column.data
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 2 * YTheme.spaceXl
        TaskScheduleInlineSurface {
            anchors.fill: parent
            radius: YTheme.spaceL
            fill: "white"
            fillOpacity: root.dark ? 0.01 : 0.18
            stroke: YTheme.cardStroke
            strokeOpacity: root.dark ? 0.24 : 0.48
            lineWidth: TaskBoardMetrics.strokeOption
        }
        ColumnLayout {
            id: column
            x: YTheme.spaceXl
            y: YTheme.spaceXl
            width: block.width - 2 * YTheme.spaceXl
            spacing: YTheme.spaceL
        }
    }

    component SectionLabel: RowLayout {
        id: section
        property string systemImage
        property string title
        property string subtitle
        property bool emptyState: false
        // The schedule is kept while another tab of the panel shows, with no width of its own: wrapped at no
        // width, a label's height and its layout's would answer each other without end. It wraps once it has
        // room for its words.
        readonly property bool wraps: width > TaskBoardMetrics.scheduleSymbolColumn + spacing
        Layout.fillWidth: true
        spacing: YTheme.spaceM
        YIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            Layout.preferredWidth: TaskBoardMetrics.scheduleSymbolColumn
            name: section.systemImage
            size: TaskBoardMetrics.textCell
            color: section.emptyState ? YTheme.accent : YTheme.textTertiary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXxs
            YText {
                Layout.fillWidth: true
                text: section.title
                size: TaskBoardMetrics.textScheduleTitle
                weight: Font.DemiBold
                color: YTheme.textSecondary
                wrapMode: section.wraps ? Text.Wrap : Text.NoWrap
            }
            YText {
                Layout.fillWidth: true
                text: section.subtitle
                size: YTheme.textLabel
                weight: Font.Medium
                color: YTheme.opacity(YTheme.textSecondary, section.emptyState ? (root.dark ? 0.86 : 0.76) : (root.dark ? 0.88 : 0.78))
                wrapMode: section.wraps ? Text.Wrap : Text.NoWrap
            }
        }
    }

    component EmptyStateLine: Item {
        id: emptyLine
        property string systemImage
        property string title
        property string subtitle
        Layout.fillWidth: true
        implicitHeight: emptyLabel.implicitHeight + 2 * TaskBoardMetrics.scheduleEmptyPaddingY
        TaskScheduleInlineSurface {
            anchors.fill: parent
            radius: YTheme.radiusControl
            fill: YTheme.accent
            fillOpacity: root.dark ? 0.03 : 0.075
            stroke: YTheme.accent
            strokeOpacity: root.dark ? 0.1 : 0.18
            lineWidth: YTheme.strokeHairline
        }
        SectionLabel {
            id: emptyLabel
            x: YTheme.spaceL
            y: TaskBoardMetrics.scheduleEmptyPaddingY
            width: Math.max(0, emptyLine.width - 2 * YTheme.spaceL)
            emptyState: true
            systemImage: emptyLine.systemImage
            title: emptyLine.title
            subtitle: emptyLine.subtitle
        }
    }

    component ToggleButton: AbstractButton {
        id: toggle
        property string systemImage
        property bool selected: false
        property color tint: YTheme.accent
        Layout.fillWidth: true
        implicitHeight: TaskBoardMetrics.tabHeight
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: toggle.clicked()
        Keys.onEnterPressed: toggle.clicked()
        YFocusRing { shown: toggle.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        background: Rectangle {
            radius: YTheme.radiusDayCell
            color: toggle.selected ? YTheme.opacity(toggle.tint, root.dark ? 0.12 : 0.1) : "transparent"
            border.width: YTheme.strokeControl
            border.color: toggle.selected ? YTheme.opacity(toggle.tint, 0.42) : "transparent"
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: YTheme.spaceS
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: toggle.systemImage
                    size: TaskBoardMetrics.textCell
                    color: toggle.selected ? toggle.tint : YTheme.textSecondary
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: toggle.text
                    size: TaskBoardMetrics.textScheduleTitle
                    weight: toggle.selected ? Font.DemiBold : Font.Medium
                    color: toggle.selected ? toggle.tint : YTheme.textSecondary
                }
            }
        }
    }

    component ValueButton: AbstractButton {
        id: valueButton
        Accessible.name: valueButton.title
        Accessible.description: valueButton.value
        property string title
        property string value
        property string systemImage
        property bool isActive: false
        Layout.fillWidth: true
        implicitHeight: implicitContentHeight + 2 * YTheme.spaceM
        leftPadding: YTheme.spaceL
        rightPadding: YTheme.spaceL
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: valueButton.clicked()
        Keys.onEnterPressed: valueButton.clicked()
        YFocusRing { shown: valueButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        background: TaskScheduleInlineSurface {
            radius: YTheme.radiusControl
            fill: "white"
            fillOpacity: root.dark ? 0.018 : 0.26
            stroke: YTheme.cardStroke
            strokeOpacity: root.dark ? 0.3 : 0.58
            lineWidth: TaskBoardMetrics.strokeOption
        }
        contentItem: Item {
            implicitHeight: children[0].implicitHeight
            RowLayout {
                anchors.fill: parent
                spacing: YTheme.spaceL
                YIcon {
                    Layout.preferredWidth: TaskBoardMetrics.scheduleValueSymbol
                    name: valueButton.systemImage
                    size: TaskBoardMetrics.textScheduleTitle
                    color: valueButton.isActive ? YTheme.accent : YTheme.textTertiary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceXxs
                    YText {
                        text: valueButton.title
                        size: YTheme.textLabel
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                    YText {
                        Layout.fillWidth: true
                        text: valueButton.value
                        size: TaskBoardMetrics.textScheduleTitle
                        weight: Font.DemiBold
                        color: YTheme.opacity(YTheme.textPrimary, root.dark ? 0.94 : 0.88)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                YIcon {
                    name: "chevron.down"
                    size: TaskBoardMetrics.symbolChevron
                    color: YTheme.textTertiary
                }
            }
        }
    }

    component QuickButton: AbstractButton {
        id: quick
        property string systemImage
        Layout.fillWidth: true
        implicitHeight: TaskBoardMetrics.tabHeight
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: quick.clicked()
        Keys.onEnterPressed: quick.clicked()
        YFocusRing { shown: quick.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        background: TaskScheduleInlineSurface {
            radius: YTheme.radiusControl
            fill: "white"
            fillOpacity: root.dark ? 0.018 : 0.24
            stroke: YTheme.cardStroke
            strokeOpacity: root.dark ? 0.34 : 0.62
            lineWidth: TaskBoardMetrics.strokeOption
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: TaskBoardMetrics.quickSpacing
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: quick.systemImage
                    size: TaskBoardMetrics.textCell
                    color: YTheme.opacity(YTheme.textPrimary, root.dark ? 0.92 : 0.86)
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: quick.text
                    size: TaskBoardMetrics.textScheduleTitle
                    weight: Font.DemiBold
                    color: YTheme.opacity(YTheme.textPrimary, root.dark ? 0.92 : 0.86)
                }
            }
        }
    }

    component SegmentButton: AbstractButton {
        id: segment
        property string option
        property string systemImage
        readonly property bool selected: root.editor && root.editor.selectedRepeatOption === option
        // One of a set: which is picked, which the name does not say.
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: segment.selected
        Layout.fillWidth: true
        implicitHeight: TaskBoardMetrics.tabHeight
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: segment.clicked()
        Keys.onEnterPressed: segment.clicked()
        YFocusRing { shown: segment.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        onClicked: root.editor.setRepeatOption(option)
        background: Rectangle {
            radius: YTheme.radiusDayCell
            color: segment.selected ? YTheme.opacity(YTheme.accent, root.dark ? 0.12 : 0.1) : Qt.rgba(1, 1, 1, root.dark ? 0.018 : 0.24)
            border.width: YTheme.strokeControl
            border.color: segment.selected ? YTheme.opacity(YTheme.accent, 0.5) : YTheme.opacity(YTheme.cardStroke, root.dark ? 0.34 : 0.62)
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: TaskBoardMetrics.quickSpacing
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: segment.systemImage
                    size: TaskBoardMetrics.textCell
                    color: segment.selected ? YTheme.accent : YTheme.opacity(YTheme.textPrimary, root.dark ? 0.88 : 0.82)
                }
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: segment.text
                    size: TaskBoardMetrics.textScheduleTitle
                    weight: segment.selected ? Font.DemiBold : Font.Medium
                    color: segment.selected ? YTheme.accent : YTheme.opacity(YTheme.textPrimary, root.dark ? 0.88 : 0.82)
                }
            }
        }
    }

    ColumnLayout {
        id: body
        x: YTheme.spaceXl
        y: YTheme.spaceXl
        width: root.width - 2 * YTheme.spaceXl
        spacing: TaskBoardMetrics.scheduleBlockSpacing

        Block {
            SectionLabel {
                systemImage: "calendar"
                title: Loc.t("Due date & time")
                subtitle: root.editor ? root.editor.reminderSummary : ""
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: toggleRow.implicitHeight + 2 * TaskBoardMetrics.segmentInset
                TaskScheduleInlineSurface {
                    anchors.fill: parent
                    radius: YTheme.radiusControl
                    fill: "white"
                    fillOpacity: root.dark ? 0.006 : 0.12
                    stroke: YTheme.cardStroke
                    strokeOpacity: root.dark ? 0.18 : 0.36
                    lineWidth: TaskBoardMetrics.strokeOption
                }
                RowLayout {
                    id: toggleRow
                    x: TaskBoardMetrics.segmentInset
                    y: TaskBoardMetrics.segmentInset
                    width: parent.width - 2 * TaskBoardMetrics.segmentInset
                    spacing: YTheme.spaceS
                    ToggleButton {
                        text: Loc.t("Off")
                        systemImage: "calendar.badge.minus"
                        selected: root.editor ? !root.editor.dueDateEnabled : true
                        tint: YTheme.textTertiary
                        onClicked: root.editor.clearDueDate()
                    }
                    ToggleButton {
                        text: Loc.t("Set date")
                        systemImage: "calendar.badge.clock"
                        selected: root.editor ? root.editor.dueDateEnabled : false
                        tint: YTheme.accent
                        onClicked: root.editor.turnOnDueDate()
                    }
                }
            }

            ColumnLayout {
                visible: root.editor && (root.editor.dueDateEnabled || root.editor.recurrenceEnabled)
                Layout.fillWidth: true
                spacing: YTheme.spaceM
                ValueButton {
                    id: dateField
                    visible: root.editor ? root.editor.dueDateEnabled : false
                    title: Loc.t("Date")
                    value: root.editor ? root.editor.dateValue : ""
                    systemImage: "calendar"
                    isActive: root.editor ? root.editor.dueDateEnabled : false
                    onClicked: datePopup.open()
                    Popup {
                        id: datePopup
                        objectName: "scheduleDatePopup"
                        // Holds the keyboard while open, so that Escape closes it.
                        focus: true
                        // Moved as far as it must to stay whole inside the window.
                        margins: YTheme.spaceS
                        x: dateField.width - width
                        y: dateField.height + YTheme.spaceS
                        padding: 0
                        // Nothing shows through the popover.
                        background: Rectangle { color: YTheme.popupSurface }
                        ScheduleDatePopover {
                            objectName: "scheduleDatePicker"
                            selection: root.editor ? root.editor.dueDate : new Date()
                            onSelectionEdited: selection => root.editor.setDueDate(selection)
                            onCleared: root.editor.clearDueDate()
                            onClosed: datePopup.close()
                        }
                    }
                }
                ValueButton {
                    id: timeField
                    title: root.editor ? root.editor.timeFieldTitle : ""
                    value: root.editor ? root.editor.timeValue : ""
                    systemImage: "clock"
                    isActive: root.editor ? root.editor.dueDateEnabled || root.editor.recurrenceEnabled : false
                    onClicked: timePopup.open()
                    Popup {
                        id: timePopup
                        objectName: "scheduleTimePopup"
                        // Holds the keyboard while open, so that Escape closes it.
                        focus: true
                        x: timeField.width - width
                        y: timeField.height + YTheme.spaceS
                        padding: 0
                        // Nothing shows through the popover.
                        background: Rectangle { color: YTheme.popupSurface }
                        ScheduleTimePopover {
                            selection: root.editor ? root.editor.dueDate : new Date()
                            onSelectionEdited: selection => root.editor.setDueDate(selection)
                            onClosed: timePopup.close()
                        }
                    }
                }
            }
            EmptyStateLine {
                visible: root.editor ? root.editor.recurrenceEnabled && !root.editor.dueDateEnabled : false
                systemImage: "clock.badge.questionmark"
                title: Loc.t("No start date")
                subtitle: Loc.t("This repeat uses the local time above. Pick Today, Tomorrow, or Next week to add a start date.")
            }
            EmptyStateLine {
                visible: root.editor ? !root.editor.recurrenceEnabled && !root.editor.dueDateEnabled : true
                systemImage: "calendar.badge.plus"
                title: Loc.t("No due date")
                subtitle: Loc.t("Pick a date to place this task on Agenda and enable reminder timing.")
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: YTheme.spaceS
                rowSpacing: YTheme.spaceS
                QuickButton { text: Loc.t("Today"); systemImage: "sun.max"; onClicked: root.editor.applyQuickDate(0) }
                QuickButton { text: Loc.t("Tomorrow"); systemImage: "sunrise"; onClicked: root.editor.applyQuickDate(1) }
                QuickButton { text: Loc.t("Next week"); systemImage: "calendar"; onClicked: root.editor.applyQuickDate(7) }
                QuickButton {
                    text: Loc.t("Off")
                    systemImage: "calendar.badge.minus"
                    enabled: root.editor ? root.editor.dueDateEnabled : false
                    opacity: enabled ? 1 : 0.52
                    onClicked: root.editor.clearDueDate()
                }
            }
        }

        Block {
            SectionLabel {
                systemImage: "repeat"
                title: Loc.t("Repeat")
                subtitle: Loc.t("Choose how often this task repeats. A due date adds reminders and Agenda placement.")
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: segments.implicitHeight + 2 * TaskBoardMetrics.segmentInset
                TaskScheduleInlineSurface {
                    anchors.fill: parent
                    radius: YTheme.radiusControl
                    fill: "white"
                    fillOpacity: root.dark ? 0.006 : 0.12
                    stroke: YTheme.cardStroke
                    strokeOpacity: root.dark ? 0.18 : 0.36
                    lineWidth: TaskBoardMetrics.strokeOption
                }
                GridLayout {
                    id: segments
                    objectName: "scheduleRepeatOptions"
                    x: TaskBoardMetrics.segmentInset
                    y: TaskBoardMetrics.segmentInset
                    width: parent.width - 2 * TaskBoardMetrics.segmentInset
                    columns: 2
                    columnSpacing: TaskBoardMetrics.quickSpacing
                    rowSpacing: TaskBoardMetrics.quickSpacing
                    SegmentButton { option: "off"; text: Loc.t("Off"); systemImage: "slash.circle" }
                    SegmentButton { option: "daily"; text: Loc.t("Daily"); systemImage: "calendar" }
                    SegmentButton { option: "weekly"; text: Loc.t("Weekly"); systemImage: "calendar.badge.clock" }
                    SegmentButton { option: "monthly"; text: Loc.t("Monthly"); systemImage: "calendar.circle" }
                    SegmentButton { option: "yearly"; text: Loc.t("Yearly"); systemImage: "calendar.badge.exclamationmark" }
                }
            }

            Item {
                visible: root.editor ? root.editor.recurrenceEnabled : false
                Layout.fillWidth: true
                implicitHeight: settings.implicitHeight + 2 * TaskBoardMetrics.scheduleEmptyPaddingY
                TaskScheduleInlineSurface {
                    anchors.fill: parent
                    radius: YTheme.radiusControl
                    fill: "white"
                    fillOpacity: root.dark ? 0.01 : 0.16
                    stroke: YTheme.cardStroke
                    strokeOpacity: root.dark ? 0.16 : 0.32
                    lineWidth: YTheme.strokeHairline
                }
                ColumnLayout {
                    id: settings
                    x: YTheme.spaceL
                    y: TaskBoardMetrics.scheduleEmptyPaddingY
                    width: parent.width - 2 * YTheme.spaceL
                    spacing: TaskBoardMetrics.scheduleEmptyPaddingY

                    RowLayout {
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: YTheme.spaceXxs
                            YText {
                                text: Loc.t("Repeat every")
                                size: YTheme.textLabel
                                weight: Font.DemiBold
                                color: YTheme.textTertiary
                            }
                            YText {
                                text: root.editor ? root.editor.intervalText : ""
                                size: TaskBoardMetrics.textScheduleTitle
                                weight: Font.DemiBold
                                color: YTheme.textPrimary
                            }
                        }
                        Row {
                            spacing: YTheme.spaceXs
                            Repeater {
                                model: [{ symbol: "minus", step: -1 }, { symbol: "plus", step: 1 }]
                                AbstractButton {
                                    id: stepButton
                                    required property var modelData
                                    Accessible.name: Loc.t(stepButton.modelData.step > 0 ? "Increase" : "Decrease")
                                    readonly property int next: root.editor ? root.editor.interval + modelData.step : 1
                                    width: TaskBoardMetrics.stepperButton
                                    height: TaskBoardMetrics.stepperButton
                                    enabled: next >= 1 && next <= 99
                                    opacity: enabled ? 1 : 0.45
                                    focusPolicy: Qt.TabFocus
                                    Keys.onReturnPressed: stepButton.clicked()
                                    Keys.onEnterPressed: stepButton.clicked()
                                    YFocusRing { shown: stepButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                                    onClicked: root.editor.interval = next
                                    background: YRoundedSurfaceBackground {
                                        kind: YTheme.Control
                                        radius: YTheme.radiusDayCell
                                        stroke: true
                                        lineWidth: TaskBoardMetrics.strokeOption
                                    }
                                    contentItem: Item {
                                        YIcon {
                                            anchors.centerIn: parent
                                            name: stepButton.modelData.symbol
                                            size: TaskBoardMetrics.textRowNumber
                                            color: YTheme.textSecondary
                                        }
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        visible: root.editor ? root.editor.isWeekly : false
                        Layout.fillWidth: true
                        spacing: YTheme.spaceS
                        YText {
                            text: Loc.t("Active on")
                            size: YTheme.textLabel
                            weight: Font.DemiBold
                            color: YTheme.textTertiary
                        }
                        Row {
                            spacing: TaskBoardMetrics.quickSpacing
                            Repeater {
                                model: root.editor ? root.editor.weekdayButtons : null
                                AbstractButton {
                                    id: weekday
                                    required property taskWeekdayButton modelData
                                    Accessible.name: weekday.modelData.label
                                    // Picked or not, which the name does not say.
                                    Accessible.checkable: true
                                    Accessible.checked: weekday.modelData.selected
                                    width: TaskBoardMetrics.weekdayWidth
                                    height: TaskBoardMetrics.weekdayHeight
                                    focusPolicy: Qt.TabFocus
                                    Keys.onReturnPressed: weekday.clicked()
                                    Keys.onEnterPressed: weekday.clicked()
                                    YFocusRing { shown: weekday.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                                    onClicked: root.editor.toggleWeekday(modelData.day)
                                    background: TaskScheduleInlineSurface {
                                        radius: YTheme.radiusRow
                                        fill: weekday.modelData.selected ? YTheme.info : "white"
                                        fillOpacity: weekday.modelData.selected ? 0.12 : (root.dark ? 0.01 : 0.16)
                                        stroke: weekday.modelData.selected ? YTheme.info : YTheme.cardStroke
                                        strokeOpacity: weekday.modelData.selected ? 0.42 : 0.18
                                        lineWidth: TaskBoardMetrics.strokeWeekday
                                    }
                                    contentItem: Item {
                                        YText {
                                            anchors.centerIn: parent
                                            text: weekday.modelData.label
                                            size: YTheme.textLabel
                                            weight: weekday.modelData.selected ? Font.DemiBold : Font.Medium
                                            color: weekday.modelData.selected ? YTheme.info : YTheme.textTertiary
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Item {
                readonly property bool on: root.editor ? root.editor.recurrenceEnabled : false
                readonly property color tint: on ? YTheme.info : YTheme.textTertiary
                id: summaryCard
                Layout.fillWidth: true
                implicitHeight: summaryRow.implicitHeight + 2 * TaskBoardMetrics.scheduleEmptyPaddingY
                TaskScheduleInlineSurface {
                    anchors.fill: parent
                    radius: YTheme.radiusControl
                    fill: summaryCard.tint
                    fillOpacity: root.dark ? 0.026 : 0.07
                    stroke: summaryCard.tint
                    strokeOpacity: root.dark ? 0.12 : 0.2
                    lineWidth: YTheme.strokeHairline
                }
                RowLayout {
                    id: summaryRow
                    x: YTheme.spaceL
                    y: TaskBoardMetrics.scheduleEmptyPaddingY
                    width: parent.width - 2 * YTheme.spaceL
                    spacing: TaskBoardMetrics.summarySpacing
                    Rectangle {
                        implicitWidth: TaskBoardMetrics.summaryBadge
                        implicitHeight: TaskBoardMetrics.summaryBadge
                        radius: width / 2
                        color: YTheme.opacity(summaryCard.tint, root.dark ? 0.1 : 0.12)
                        YIcon {
                            anchors.centerIn: parent
                            name: summaryCard.on ? "repeat.circle.fill" : "slash.circle"
                            size: TaskBoardMetrics.textScheduleTitle
                            color: summaryCard.tint
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceXxs
                        YText {
                            Layout.fillWidth: true
                            text: root.editor ? root.editor.repeatSummaryTitle : ""
                            size: TaskBoardMetrics.textScheduleTitle
                            weight: Font.DemiBold
                            color: YTheme.textPrimary
                            wrapMode: Text.Wrap
                        }
                        YText {
                            Layout.fillWidth: true
                            text: root.editor ? root.editor.repeatSummarySubtitle : ""
                            size: YTheme.textLabel
                            weight: Font.Medium
                            color: YTheme.textTertiary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
