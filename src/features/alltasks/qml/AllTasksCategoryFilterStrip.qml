pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.AllTasks

// The category filter: "All", then each label, in one scrolling line. The choice goes to the owner through
// picked(); the strip keeps only its scroll position (0 is "All", i + 1 the label at index i).
Item {
    id: strip

    property list<string> labels
    // Empty for all categories.
    property string selectedLabel
    property bool isLoading: false
    property int scrollTarget: 0

    // The label chosen, or empty for all categories (also when the selected label is chosen again).
    signal picked(string label)

    readonly property bool showsArrows: labels.length >= 4

    implicitHeight: 30
    implicitWidth: 400

    function centreOn(entry: Item) {
        if (!entry)
            return
        const centre = entry.x + entry.width / 2 - flick.width / 2
        scrollAnimation.to = Math.max(0, Math.min(centre, flick.contentWidth - flick.width))
        scrollAnimation.restart()
    }
    onScrollTargetChanged: centreOn(scrollTarget === 0 ? allButton : entries.itemAt(scrollTarget - 1))

    component FilterButton: AbstractButton {
        id: filterButton
        property bool selected
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: filterButton.clicked()
        Keys.onEnterPressed: filterButton.clicked()
        YFocusRing { shown: filterButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
        implicitHeight: 26
        leftPadding: YTheme.spaceL
        rightPadding: YTheme.spaceL
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        background: Rectangle {
            radius: 7
            color: filterButton.selected ? YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.54 : 0.34)
                                         : (filterButton.hovered ? YTheme.hover : "transparent")
        }
        contentItem: YText {
            text: filterButton.text
            size: 11.5
            weight: Font.DemiBold
            color: filterButton.selected ? YTheme.textPrimary : YTheme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
        }
    }

    Row {
        anchors.fill: parent
        spacing: YTheme.spaceS

        AllTasksRailArrow {
            objectName: "stripLeft"
            visible: strip.showsArrows
            anchors.verticalCenter: parent.verticalCenter
            enabled: strip.scrollTarget > 0
            onClicked: strip.scrollTarget = Math.max(strip.scrollTarget - 1, 0)
        }

        Flickable {
            id: flick
            width: parent.width - (strip.showsArrows ? 2 * (22 + 6) : 0)
            height: parent.height
            contentWidth: entryRow.implicitWidth
            contentHeight: height
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            // The arrows step it; the indicator says that it holds more than it shows.
            ScrollIndicator.horizontal: ScrollIndicator {}

            NumberAnimation on contentX { id: scrollAnimation; running: false; duration: 180; easing.type: Easing.OutCubic }

            Row {
                id: entryRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: YTheme.spaceS

                FilterButton {
                    id: allButton
                    objectName: "stripAll"
                    text: Loc.t("All")
                    selected: strip.selectedLabel.length === 0
                    onClicked: {
                        strip.picked("")
                        strip.scrollTarget = 0
                    }
                }
                Repeater {
                    id: entries
                    model: strip.labels
                    delegate: FilterButton {
                        required property string modelData
                        required property int index
                        // A category named "All" reads like the entry for all of them, but stays a category.
                        text: modelData === "All" ? Loc.t("All") : modelData
                        selected: strip.selectedLabel === modelData
                        onClicked: {
                            strip.picked(selected ? "" : modelData)
                            strip.scrollTarget = index + 1
                        }
                    }
                }
                BusyIndicator {
                    visible: strip.isLoading && strip.labels.length === 0
                    running: visible
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        AllTasksRailArrow {
            objectName: "stripRight"
            visible: strip.showsArrows
            leading: false
            anchors.verticalCenter: parent.verticalCenter
            enabled: strip.scrollTarget < strip.labels.length
            onClicked: strip.scrollTarget = Math.min(strip.scrollTarget + 1, strip.labels.length)
        }
    }
}
