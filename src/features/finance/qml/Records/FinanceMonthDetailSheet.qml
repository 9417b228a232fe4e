// The panel is a component of this file that its Loader makes in this file's context; the linter is told that
// the names it reaches from this file are meant.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Finance

// The month panel over the screen while a month of a rail is picked; Escape or a click beside it closes it.
Popup {
    id: root

    required property FinanceBoardScreen screen

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    width: Math.max(Math.min(FinanceMetrics.monthSheetWidth, (parent ? parent.width : FinanceMetrics.monthSheetWidth) - 2 * FinanceMetrics.sheetMargin),
                    Math.min(FinanceMetrics.monthSheetMinWidth, parent ? parent.width : FinanceMetrics.monthSheetMinWidth))
    height: Math.max(Math.min(FinanceMetrics.monthSheetHeight, (parent ? parent.height : FinanceMetrics.monthSheetHeight) - 2 * FinanceMetrics.sheetMargin),
                     Math.min(FinanceMetrics.monthSheetMinHeight, parent ? parent.height : FinanceMetrics.monthSheetMinHeight))
    padding: 0
    background: YRoundedSurfaceBackground { kind: YTheme.Card; radius: YTheme.radiusCard; fill: YTheme.popupSurface; fillOpacity: 1; stroke: true; shadow: true }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.45 : 0.25) }

    // Made the first time the sheet opens and kept: opening the Finance screen does not build a month nobody
    // picked.
    contentItem: Loader {
        active: root.visible || status === Loader.Ready
        sourceComponent: FinanceMonthDetailPanel {
            objectName: "monthDetailPanel"
            screen: root.screen
        }
    }
}
