pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The first row of the overview: what the figures cover, the window picker and the shown currency.
Item {
    id: root

    property string subtitle
    property string currencyBadge
    property int selectedMonths: 6
    property bool isLoading: false
    signal monthsSelected(int months)

    // The short name of a window of months, as Payment History's period chips name it.
    function windowLabel(months: int): string {
        switch (months) {
        case 1: return Loc.t("1M");
        case 3: return Loc.t("3M");
        case 6: return Loc.t("6M");
        case 9: return Loc.t("9M");
        default: return Loc.t("12M");
        }
    }

    implicitWidth: row.implicitWidth + 2 * FinanceMetrics.cardPadding
    implicitHeight: row.implicitHeight + 2 * YTheme.spaceXl

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        anchors.topMargin: YTheme.spaceXl
        anchors.bottomMargin: YTheme.spaceXl
        spacing: YTheme.spaceXl
        ColumnLayout {
            Layout.fillWidth: true
            spacing: FinanceMetrics.titleSpacing
            YText {
                text: Loc.t("Finance overview")
                size: YTheme.textCardTitle
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            YText {
                objectName: "overviewSubtitle"
                Layout.fillWidth: true
                text: root.subtitle
                size: YTheme.textCaption
                weight: Font.Medium
                color: YTheme.textTertiary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Row {
            spacing: YTheme.spaceXs
            Repeater {
                model: [1, 3, 6, 9, 12]
                delegate: AbstractButton {
                    id: windowButton
                    Accessible.name: windowButton.ToolTip.text
                    Accessible.selectable: true
                    Accessible.selected: windowButton.chosen
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: windowButton.clicked()
                    Keys.onEnterPressed: windowButton.clicked()
                    YFocusRing { shown: windowButton.visualFocus; radius: FinanceMetrics.chipRadius + YTheme.strokeFocusRing }
                    required property int modelData
                    objectName: "window" + windowButton.modelData
                    readonly property bool chosen: root.selectedMonths === windowButton.modelData
                    width: Math.max(FinanceMetrics.windowButtonWidth, windowButton.implicitContentWidth + 2 * YTheme.spaceXs)
                    height: FinanceMetrics.windowButtonHeight
                    enabled: !root.isLoading
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Show %1 month overview").arg(windowButton.modelData)
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: FinanceMetrics.chipRadius
                        fill: windowButton.chosen ? YTheme.accent : YTheme.controlSurface
                        fillOpacity: windowButton.chosen ? 0.14 : 1
                        stroke: windowButton.chosen
                        lineWidth: YTheme.strokeControl
                    }
                    contentItem: YText {
                        text: root.windowLabel(windowButton.modelData)
                        size: FinanceMetrics.textDetail
                        weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: windowButton.chosen ? YTheme.accent : YTheme.textTertiary
                        opacity: windowButton.enabled ? 1 : 0.5
                    }
                    onClicked: root.monthsSelected(windowButton.modelData)
                }
            }
        }
        Item {
            objectName: "currencyBadge"
            implicitWidth: badgeRow.implicitWidth + 2 * YTheme.spaceL
            implicitHeight: FinanceMetrics.currencyBadgeHeight
            YCapsuleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                fill: YTheme.accent
                fillOpacity: 0.12
                stroke: false
            }
            RowLayout {
                id: badgeRow
                anchors.centerIn: parent
                spacing: FinanceMetrics.factSpacing
                YIcon {
                    name: "banknote"
                    size: FinanceMetrics.iconButton
                    color: YTheme.accent
                }
                YText {
                    text: root.currencyBadge
                    size: YTheme.textCaption
                    weight: Font.DemiBold
                    color: YTheme.accent
                }
            }
        }
    }
}
