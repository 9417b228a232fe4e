pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// A button naming the chosen option that opens the list of options under it, with a search field over the
// list when `searchable`. The owner gives the options (a model of PickerOption rows) that match `query`.
Item {
    id: root

    property string selectedValue
    property string selectedTitle
    property bool searchable: true
    property var options: null
    readonly property string query: search.text
    property real minWidth: RegionSetupMetrics.pickerMinWidth
    property real maxWidth: RegionSetupMetrics.countryPickerMaxWidth
    property real popoverWidth: RegionSetupMetrics.popoverWidth

    signal picked(string value)

    implicitWidth: Math.max(minWidth, Math.min(maxWidth, label.implicitWidth + chevron.width + 2 * YTheme.spaceL + YTheme.spaceS))
    implicitHeight: YTheme.actionButtonHeight

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        lineWidth: YTheme.strokeControl
        fill: opener.containsMouse || popup.visible ? YTheme.hover : undefined
    }

    MouseArea {
        id: opener
        objectName: "pickerButton"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: popup.open()
        // A pop-up button to the keyboard and to a screen reader, named by the choice it shows.
        activeFocusOnTab: true
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.selectedTitle
        Accessible.onPressAction: popup.open()
        Keys.onSpacePressed: popup.open()
        Keys.onReturnPressed: popup.open()
        Keys.onEnterPressed: popup.open()
        Keys.onDownPressed: popup.open()
        // The label is the button's own content, so the name and the place a click lands are one control.
        YText {
            id: label
            anchors.left: parent.left
            anchors.leftMargin: YTheme.spaceL
            anchors.right: chevron.left
            anchors.rightMargin: YTheme.spaceS
            anchors.verticalCenter: parent.verticalCenter
            text: root.selectedTitle
            size: RegionSetupMetrics.lineText
            weight: Font.Medium
            color: YTheme.textPrimary
            elide: Text.ElideRight
        }

        YIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: YTheme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: YTheme.iconS
            color: YTheme.textTertiary
        }

        YFocusRing {
            shown: opener.activeFocus && !popup.visible
            radius: YTheme.radiusControl + YTheme.strokeFocusRing
        }
    }

    Popup {
        id: popup
        objectName: "pickerPopup"
        y: root.height + YTheme.spaceXs
        x: Math.min(0, root.width - width)
        width: root.popoverWidth
        padding: YTheme.spaceS
        focus: true
        onOpened: {
            search.text = "";
            if (root.searchable)
                search.forceActiveFocus();
            list.positionViewAtIndex(Math.max(0, list.selectedIndex()), ListView.Center);
        }

        background: YRoundedSurfaceBackground {
            kind: YTheme.Card
            radius: YTheme.radiusSurface
            fill: YTheme.background
            fillOpacity: 1
            stroke: true
            lineWidth: YTheme.strokeControl
            shadow: true
        }

        ColumnLayout {
            width: parent.width
            spacing: YTheme.spaceS

            TextField {
                id: search
                objectName: "pickerSearch"
                visible: root.searchable
                Layout.fillWidth: true
                implicitHeight: YTheme.actionButtonHeight
                leftPadding: YTheme.spaceL
                rightPadding: YTheme.spaceL
                topPadding: 0
                bottomPadding: 0
                verticalAlignment: TextInput.AlignVCenter
                placeholderText: Loc.t("Search")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                color: YTheme.textPrimary
                selectionColor: YTheme.accentSoft
                selectedTextColor: YTheme.textPrimary
                font: YTheme.font(YTheme.textSubtitle)
                background: YRoundedSurfaceBackground {
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                Keys.onReturnPressed: if (list.count > 0) root.choose(list.model[0].value)
            }

            ListView {
                id: list
                objectName: "pickerList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, RegionSetupMetrics.popoverListHeight)
                clip: true
                model: root.options
                boundsBehavior: Flickable.StopAtBounds
                // No rows made ahead beyond sight: while a screen is being made they would be made in its slices,
                // and a query typed meanwhile would take the list from under them.
                cacheBuffer: 0
                ScrollBar.vertical: ScrollBar {}

                function selectedIndex() {
                    for (let i = 0; i < count; ++i) {
                        if (root.options.get(i).value === root.selectedValue)
                            return i;
                    }
                    return -1;
                }

                delegate: ItemDelegate {
                    id: option
                    objectName: "pickerOption"
                    required property string value
                    required property string title
                    required property string subtitle
                    readonly property bool selected: value === root.selectedValue
                    width: ListView.view.width
                    leftPadding: YTheme.spaceM
                    rightPadding: YTheme.spaceM
                    topPadding: YTheme.spaceS
                    bottomPadding: YTheme.spaceS
                    hoverEnabled: true
                    onClicked: root.choose(option.value)
                    background: Rectangle {
                        radius: YTheme.radiusRow
                        color: option.selected ? YTheme.accentSoft : (option.hovered ? YTheme.hover : "transparent")
                    }
                    contentItem: RowLayout {
                        spacing: YTheme.spaceM
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: YTheme.spaceXxs
                            YText {
                                Layout.fillWidth: true
                                text: option.title
                                size: YTheme.textSubtitle
                                weight: option.selected ? Font.DemiBold : Font.Normal
                                color: option.selected ? YTheme.accent : YTheme.textPrimary
                                elide: Text.ElideRight
                            }
                            YText {
                                Layout.fillWidth: true
                                visible: option.subtitle.length > 0
                                text: option.subtitle
                                size: YTheme.textCaption
                                color: YTheme.textTertiary
                                elide: Text.ElideRight
                            }
                        }
                        YIcon {
                            visible: option.selected
                            name: "checkmark"
                            size: YTheme.iconS
                            color: YTheme.accent
                        }
                    }
                }
            }

            YText {
                visible: list.count === 0
                Layout.fillWidth: true
                Layout.margins: YTheme.spaceM
                text: Loc.t("No matches")
                size: YTheme.textSubtitle
                color: YTheme.textTertiary
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    function choose(value) {
        popup.close();
        root.picked(value);
    }
}
