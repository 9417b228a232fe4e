pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The results list is a C++ model the linter cannot see through, and the popover's content has ids.
// qmllint disable type deferred-property-id

// The global search field. Its text and whether it has the keyboard are the top bar's: the bar takes the
// focus away (`focused` false) when the module, the settings page or the theme changes. While it has the
// keyboard a popover under it lists the pages, projects and work items the text finds; Return or a click on
// a row goes there and leaves the field empty. Ctrl+K gives it the keyboard from anywhere in the window.
TextField {
    id: field
    objectName: "searchField"

    required property AppState appState
    // Whether the top bar wants the field to keep the keyboard; the field reports its own changes.
    property bool focused: false
    // Whether the popover shows: with the keyboard, until a click outside it dismisses it; typing brings it back.
    property bool showsResults: false
    // The marked row of the results, kept here so that the keys work on it before the popover is made.
    property int markedRow: 0
    readonly property ToolbarSearchModel search: ToolbarSearchModel {
        appState: field.appState
        text: field.text
        languageCode: Loc.languageCode
    }

    signal keyboardTaken(bool has)

    function select(row) {
        if (!field.search.open(row))
            return;
        field.text = "";
        field.showsResults = false;
        field.focus = false;
    }

    implicitHeight: YTheme.toggleHeight
    leftPadding: 11 + icon.width + YTheme.spaceS
    rightPadding: 7 + trailingItems.implicitWidth + YTheme.spaceS
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    placeholderText: Loc.t("Search Yorvane...")
    // The width below which the hint would be cut, in the longest of its languages, so that the bar keeps its
    // layout whatever the language: the bar gives the field at least this before the pills beside it take more.
    readonly property real hintWidth: leftPadding + rightPadding + 2
                                      + Math.ceil(Math.max(...Loc.inEveryLanguage("Search Yorvane...")
                                                                .map(hint => hintMetrics.advanceWidth(hint))))
    FontMetrics {
        id: hintMetrics
        font: field.font
    }
    placeholderTextColor: YTheme.textTertiary
    color: YTheme.textPrimary
    selectionColor: YTheme.accentSoft
    selectedTextColor: YTheme.textPrimary
    font: YTheme.font(12.5)

    // The results open when the person comes to the field (a click, Ctrl+K, Tab) or types in it, not when the
    // keyboard only falls back to it as a popup or a dialog window that held it closes.
    onActiveFocusChanged: {
        field.keyboardTaken(activeFocus);
        const cameBack = field.focusReason === Qt.PopupFocusReason || field.focusReason === Qt.ActiveWindowFocusReason;
        field.showsResults = activeFocus && !cameBack;
        if (activeFocus)
            field.search.loadIfDue();
    }
    onTextChanged: {
        field.markedRow = 0;
        if (activeFocus)
            field.showsResults = true;
    }
    onShowsResultsChanged: {
        if (showsResults)
            field.resultsPopover().open();
        else if (field.popover)
            field.popover.close();
    }
    onFocusedChanged: {
        if (!focused && activeFocus)
            field.focus = false;
        else if (focused && !activeFocus)
            field.forceActiveFocus();
    }
    // Escape first closes the results and leaves the keyboard in the field, as a menu gives it back to its
    // button; with nothing open, it leaves the field.
    Keys.onEscapePressed: {
        if (field.showsResults)
            field.showsResults = false;
        else
            field.focus = false;
    }
    // A click on the field while it has the keyboard brings the closed results back.
    onPressed: field.showsResults = true
    // Up and Down move the marked row; Return opens it (the first one until another is marked).
    Keys.onDownPressed: field.markedRow = Math.min(field.markedRow + 1, field.search.rows.count - 1)
    Keys.onUpPressed: field.markedRow = Math.max(field.markedRow - 1, 0)
    Keys.onReturnPressed: if (field.search.rows.count > 0) field.select(Math.max(field.markedRow, 0))
    Keys.onEnterPressed: if (field.search.rows.count > 0) field.select(Math.max(field.markedRow, 0))

    Shortcut {
        objectName: "searchShortcut"
        sequence: "Ctrl+K"
        context: Qt.WindowShortcut
        onActivated: {
            field.forceActiveFocus(Qt.ShortcutFocusReason);
            field.showsResults = true;
        }
    }

    Accessible.name: field.placeholderText

    background: ToolbarGlass {
        active: field.activeFocus
        YFocusRing {
            // Drawn when the keyboard came by Tab; a click or Ctrl+K shows the lit plate only.
            shown: field.activeFocus && (field.focusReason === Qt.TabFocusReason || field.focusReason === Qt.BacktabFocusReason)
            radius: height / 2
        }
    }

    YIcon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 11
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        size: 12
        color: field.activeFocus ? YTheme.accent : YTheme.textSecondary
    }

    RowLayout {
        id: trailingItems
        anchors.right: parent.right
        anchors.rightMargin: 7
        anchors.verticalCenter: parent.verticalCenter
        spacing: YTheme.spaceS

        YText {
            objectName: "searchHint"
            Layout.preferredHeight: 16
            leftPadding: 5
            rightPadding: 5
            verticalAlignment: Text.AlignVCenter
            text: TopBarPresentation.searchShortcutHint(Loc.languageCode)
            size: 10.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
            Rectangle {
                z: -1
                anchors.fill: parent
                radius: 4.5
                color: Qt.rgba(1, 1, 1, YTheme.dark ? 0.045 : 0.5)
                border.width: 0.5
                border.color: YTheme.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.05)
            }
        }
        AbstractButton {
            id: clearButton
            objectName: "searchClear"
            visible: field.text.length > 0
            implicitWidth: 14
            implicitHeight: 14
            padding: 0
            // A click leaves the keyboard in the field, and the results open under it; Tab still reaches the
            // button, and once it cleared the field the keyboard goes back there, as the button then hides.
            focusPolicy: Qt.TabFocus
            onClicked: {
                field.text = "";
                field.forceActiveFocus(Qt.OtherFocusReason);
            }
            Keys.onReturnPressed: clearButton.clicked()
            Keys.onEnterPressed: clearButton.clicked()
            background: Item {
                YFocusRing {
                    shown: clearButton.visualFocus
                    radius: width / 2
                }
            }
            contentItem: YIcon {
                name: "xmark.circle.fill"
                size: 11
                color: YTheme.textTertiary
            }
            text: Loc.t("Clear search")
        }
    }

    // The popover is made the first time it shows, not with the window, and then kept.
    property Popup popover: null
    function resultsPopover(): Popup {
        if (!field.popover)
            field.popover = popoverComponent.createObject(field);
        return field.popover;
    }
    Component {
        id: popoverComponent
        Popup {
            id: popover
            objectName: "searchPopover"
            y: field.height + YTheme.spaceXs
            width: 420
            padding: 7
            // The field keeps the keyboard while the popover shows.
            focus: false
            modal: false
            closePolicy: Popup.CloseOnPressOutsideParent
            onClosed: field.showsResults = false

            background: YRoundedSurfaceBackground {
                kind: YTheme.Card
                radius: YTheme.radiusSurface
                // Opaque in every preset: the glass palettes' raised surface lets the page show through.
                fill: YTheme.popupSurface
                fillOpacity: 1
                stroke: true
                lineWidth: YTheme.strokeControl
                shadow: true
            }

            contentItem: ColumnLayout {
                spacing: 5

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: YTheme.spaceM
                    Layout.rightMargin: YTheme.spaceM
                    Layout.topMargin: YTheme.spaceXs
                    YText {
                        objectName: "searchHeader"
                        text: field.search.header.toUpperCase()
                        size: 10
                        weight: Font.Bold
                        color: YTheme.textTertiary
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    BusyIndicator {
                        objectName: "searchBusy"
                        visible: field.search.showsProgress
                        running: visible
                        implicitWidth: 14
                        implicitHeight: 14
                    }
                    YTabularText {
                        objectName: "searchCount"
                        visible: !field.search.showsProgress
                        text: String(field.search.rows.count)
                        size: 10
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                }

                // The field owns the mark; the list only shows it and keeps it in sight.
                ListView {
                    id: list
                    objectName: "searchResults"
                    visible: count > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(contentHeight, 380)
                    clip: true
                    spacing: 2
                    boundsBehavior: Flickable.StopAtBounds
                    highlightFollowsCurrentItem: false
                    keyNavigationEnabled: false
                    // Follows the field's mark, never writes it back.
                    currentIndex: field.markedRow
                    model: field.search.rows
                    function revealMark() {
                        if (field.markedRow >= 0 && field.markedRow < list.count)
                            list.positionViewAtIndex(field.markedRow, ListView.Contain);
                    }
                    Connections {
                        target: field
                        function onMarkedRowChanged() { list.revealMark(); }
                    }
                    onCountChanged: list.revealMark()
                    ScrollBar.vertical: ScrollBar {
                        policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }
                    delegate: AbstractButton {
                        id: row
                        required property int index
                        required property string title
                        required property string subtitle
                        required property string systemImage
                        required property string kindLabel

                        objectName: "searchRow"
                        width: ListView.view.width
                        // The field keeps the keyboard; Down and Return choose a row from there.
                        focusPolicy: Qt.NoFocus
                        readonly property bool arrowKeyTarget: true
                        hoverEnabled: true
                        background: Rectangle {
                            radius: 8
                            color: row.ListView.isCurrentItem || row.hovered ? YTheme.hover : "transparent"
                        }
                        text: row.title
                        Accessible.description: row.subtitle
                        leftPadding: 7
                        rightPadding: 7
                        topPadding: 4
                        bottomPadding: 4
                        onClicked: field.select(row.index)

                        contentItem: RowLayout {
                            spacing: 9
                            Item {
                                implicitWidth: 28
                                implicitHeight: 28
                                YRoundedSurfaceBackground {
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    radius: 8
                                    stroke: true
                                    lineWidth: 0.6
                                }
                                YIcon {
                                    anchors.centerIn: parent
                                    name: row.systemImage
                                    size: 12
                                    color: YTheme.accent
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1
                                YText {
                                    objectName: "searchRowTitle"
                                    Layout.fillWidth: true
                                    text: row.title
                                    size: 12.2
                                    weight: Font.DemiBold
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                YText {
                                    Layout.fillWidth: true
                                    text: row.subtitle
                                    size: 10.5
                                    color: YTheme.textTertiary
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                            YText {
                                objectName: "searchRowKind"
                                Layout.preferredHeight: 18
                                leftPadding: 6
                                rightPadding: 6
                                verticalAlignment: Text.AlignVCenter
                                text: row.kindLabel
                                size: 9
                                weight: Font.Bold
                                color: YTheme.textTertiary
                                YRoundedSurfaceBackground {
                                    z: -1
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    radius: 6
                                    stroke: true
                                    lineWidth: 0.6
                                }
                            }
                        }
                    }
                }

                YText {
                    objectName: "searchLeftOut"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: YTheme.spaceM
                    Layout.rightMargin: YTheme.spaceM
                    wrapMode: Text.WordWrap
                    text: field.search.recordsLeftOutNotice
                    size: 10.5
                    color: YTheme.warning
                }

                YText {
                    objectName: "searchNothing"
                    visible: list.count === 0
                    Layout.fillWidth: true
                    topPadding: 24
                    bottomPadding: 24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Loc.t("No matching page, project, or work item.")
                    size: 12
                    weight: Font.Medium
                    color: YTheme.textTertiary
                }
            }
        }
    }
}
