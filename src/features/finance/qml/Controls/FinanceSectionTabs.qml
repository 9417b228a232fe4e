pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The strip of finance section tabs (sections by raw value). Pressing a tab emits `selected` with its section,
// also for the tab already selected; the strip scrolls sideways when the tabs do not fit.
Item {
    id: root

    property string selection
    property list<string> sections
    property bool drawsContainer: false

    signal selected(string section)

    readonly property real inset: drawsContainer ? FinanceMetrics.tabContainerInset : 0
    implicitHeight: FinanceMetrics.tabHeight + 2 * inset
    implicitWidth: strip.contentWidth + 2 * inset

    YSurface {
        anchors.fill: parent
        visible: root.drawsContainer
        kind: YTheme.Card
        radius: YTheme.radiusCard
        shadow: false
    }

    Flickable {
        id: strip
        anchors.fill: parent
        anchors.margins: root.inset
        contentWidth: tabsRow.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: tabsRow
            spacing: FinanceMetrics.tabSpacing

            Repeater {
                model: root.sections

                AbstractButton {
                    id: tab
                    required property string modelData
                    readonly property bool isSelected: modelData === root.selection

                    objectName: "tab-" + modelData
                    Accessible.role: Accessible.PageTab
                    Accessible.name: Loc.t(FinancePresentation.sectionTitle(tab.modelData))
                    Accessible.selectable: true
                    Accessible.selected: tab.isSelected
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: tab.clicked()
                    Keys.onEnterPressed: tab.clicked()
                    YFocusRing { shown: tab.visualFocus; radius: FinanceMetrics.tabRadius + YTheme.strokeFocusRing }
                    implicitHeight: FinanceMetrics.tabHeight
                    implicitWidth: label.implicitWidth + 2 * FinanceMetrics.tabPaddingX
                    onClicked: root.selected(modelData)

                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: FinanceMetrics.tabRadius
                        lineWidth: YTheme.strokeControl
                        fill: tab.isSelected ? YTheme.accentSoft : undefined
                        fillOpacity: tab.isSelected ? FinanceMetrics.tabSelectedFill : undefined
                        stroke: tab.isSelected
                    }
                    Row {
                            id: label
                            anchors.centerIn: parent
                            spacing: FinanceMetrics.tabInnerSpacing
                            YIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: FinancePresentation.sectionSymbol(tab.modelData)
                                size: FinanceMetrics.tabIcon
                                color: tab.isSelected ? YTheme.textPrimary : YTheme.textSecondary
                            }
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Loc.t(FinancePresentation.sectionTitle(tab.modelData))
                                size: FinanceMetrics.tabText
                                weight: Font.DemiBold
                                color: tab.isSelected ? YTheme.textPrimary : YTheme.textSecondary
                                maximumLineCount: 1
                            }
                    }
                }
            }
        }
    }
}
