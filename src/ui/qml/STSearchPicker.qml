pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A picker whose button names the chosen option and opens a popover with a search field over the list of
// options. `options` are PickerOption values or objects with their keys (value, title, subtitle,
// searchText); `title` is the selection's title, given by the owner. The options are names (countries, time
// zones, currencies) the owner gives in the person's language: shown as they are. Each opening starts with an empty field
// and the whole list; choosing a row reports its value and closes the popover; Escape or a click outside
// closes it without a choice. The list is built lazily, so thousands of options cost only the rows in view.
Item {
    id: root

    property alias options: filter.options
    // Or the options as a model of PickerOption rows the owner keeps.
    property alias optionModel: filter.optionModel
    property string selectedValue
    property string title
    property color tint: YTheme.textPrimary
    property real minWidth: 0
    property real maxWidth: 10000
    property real popoverWidth: 360
    readonly property alias isPresented: popup.visible

    signal picked(string value)

    function open() {
        search.text = "";
        popup.open();
    }
    // Closes the popover without a choice.
    function close() {
        popup.close();
    }

    implicitWidth: Math.max(minWidth, Math.min(maxWidth, label.implicitWidth + 2 * SettingsControlMetrics.pickerPaddingX))
    implicitHeight: label.implicitHeight + 2 * SettingsControlMetrics.pickerPaddingY

    SearchPickerModel {
        id: filter
        query: search.text
    }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        shadow: false
        fill: opener.containsMouse || popup.visible ? YTheme.hover : undefined
    }

    MouseArea {
        id: opener
        objectName: "searchPickerButton"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.open()
        // A pop-up button to the keyboard and to a screen reader, named by the choice it shows.
        activeFocusOnTab: true
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.title
        Accessible.onPressAction: root.open()
        Keys.onSpacePressed: root.open()
        Keys.onReturnPressed: root.open()
        Keys.onEnterPressed: root.open()
        Keys.onDownPressed: root.open()
        // The label is the button's own content, so the name and the place a click lands are one control.
        RowLayout {
            id: label
            anchors.right: parent.right
            anchors.rightMargin: SettingsControlMetrics.pickerPaddingX
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 2 * SettingsControlMetrics.pickerPaddingX)
            spacing: SettingsControlMetrics.searchLabelSpacing

            YText {
                objectName: "pickerTitle"
                Layout.fillWidth: true
                text: root.title
                size: SettingsControlMetrics.pickerText
                weight: Font.Medium
                color: root.tint
                elide: Text.ElideMiddle
                maximumLineCount: 1
                horizontalAlignment: Text.AlignRight
            }
            YIcon {
                name: "chevron.up.chevron.down"
                size: SettingsControlMetrics.pickerChevron
                color: root.tint
                opacity: SettingsControlMetrics.pickerChevronOpacity
            }
        }
        YFocusRing {
            shown: opener.activeFocus && !popup.visible
            radius: YTheme.radiusControl + YTheme.strokeFocusRing
        }
    }

    Popup {
        id: popup
        objectName: "searchPickerPopup"
        y: root.height + YTheme.spaceXs
        x: root.width - width
        width: root.popoverWidth
        padding: 0
        focus: true
        onOpened: search.forceActiveFocus()

        background: YRoundedSurfaceBackground {
            kind: YTheme.Card
            radius: SettingsControlMetrics.popoverRadius
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            lineWidth: YTheme.strokeControl
            shadow: true
        }

        ColumnLayout {
            width: parent.width
            spacing: YTheme.spaceM

            TextField {
                id: search
                objectName: "searchPickerField"
                Layout.fillWidth: true
                Layout.leftMargin: YTheme.spaceL
                Layout.rightMargin: YTheme.spaceL
                Layout.topMargin: YTheme.spaceL
                implicitHeight: YTheme.actionButtonHeight
                leftPadding: YTheme.spaceM
                rightPadding: YTheme.spaceM
                topPadding: 0
                bottomPadding: 0
                verticalAlignment: TextInput.AlignVCenter
                placeholderText: Loc.t("Search")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                selectionColor: YTheme.accentSoft
                selectedTextColor: YTheme.textPrimary
                font: YTheme.font(SettingsControlMetrics.pickerText)
                background: YRoundedSurfaceBackground {
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: YTheme.divider
            }

            ListView {
                id: list
                objectName: "searchPickerList"
                Layout.fillWidth: true
                Layout.preferredHeight: SettingsControlMetrics.popoverListHeight
                Layout.leftMargin: YTheme.spaceS
                Layout.rightMargin: YTheme.spaceS
                Layout.bottomMargin: YTheme.spaceM
                clip: true
                model: filter.rows
                spacing: YTheme.spaceXxs
                boundsBehavior: Flickable.StopAtBounds
                // Room inside the clip for the ring of the first and the last row.
                topMargin: YTheme.strokeFocusRing
                bottomMargin: YTheme.strokeFocusRing
                reuseItems: true
                // No rows made ahead beyond sight: while a screen is being made they would be made in its slices,
                // and a query typed meanwhile would take the list from under them.
                cacheBuffer: 0
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

                // Each row is a button, so that Tab walks from the field through the rows in sight and Space or
                // Return chooses the one with the ring; arrows and a Return in the field choose nothing.
                delegate: YClickable {
                    id: row
                    required property string value
                    required property string title
                    required property string subtitle
                    readonly property bool selected: value === root.selectedValue
                    objectName: "searchPickerRow"
                    x: YTheme.strokeFocusRing
                    width: ListView.view.width - 2 * YTheme.strokeFocusRing
                    implicitHeight: content.implicitHeight + 2 * SettingsControlMetrics.optionPaddingY
                    text: row.title
                    focusPolicy: Qt.TabFocus
                    ringRadius: YTheme.radiusControl
                    onClicked: {
                        root.picked(row.value);
                        popup.close();
                    }

                    RowLayout {
                        id: content
                        x: YTheme.spaceL
                        width: parent.width - 2 * YTheme.spaceL
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: YTheme.spaceL

                        Item {
                            implicitWidth: SettingsControlMetrics.optionCheckSlot
                            implicitHeight: SettingsControlMetrics.optionCheckSlot
                            YIcon {
                                anchors.centerIn: parent
                                visible: row.selected
                                name: "checkmark"
                                size: SettingsControlMetrics.optionCheck
                                color: YTheme.accent
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: SettingsControlMetrics.rowTextSpacing
                            YText {
                                Layout.fillWidth: true
                                text: row.title
                                size: SettingsControlMetrics.pickerText
                                weight: Font.Medium
                                color: YTheme.textPrimary
                                elide: Text.ElideMiddle
                                maximumLineCount: 1
                            }
                            YText {
                                Layout.fillWidth: true
                                visible: row.subtitle.length > 0
                                text: row.subtitle
                                size: SettingsControlMetrics.optionSubtitle
                                color: YTheme.textTertiary
                                elide: Text.ElideMiddle
                                maximumLineCount: 1
                            }
                        }
                    }

                }

                YText {
                    objectName: "searchPickerNoMatches"
                    width: list.width
                    visible: list.count === 0
                    topPadding: SettingsControlMetrics.noMatchesPadding
                    bottomPadding: SettingsControlMetrics.noMatchesPadding
                    horizontalAlignment: Text.AlignHCenter
                    text: Loc.t("No matches")
                    size: SettingsControlMetrics.noMatchesText
                    color: YTheme.textTertiary
                }
            }
        }
    }
}
