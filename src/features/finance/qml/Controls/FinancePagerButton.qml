import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Finance

// A previous or next button of the pagination footer.
AbstractButton {
    id: control

    property string systemImage

    implicitWidth: FinanceMetrics.pagerButtonWidth
    implicitHeight: FinanceMetrics.pagerButtonHeight
    opacity: enabled ? 1 : 0.45
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    YFocusRing { shown: control.visualFocus; radius: FinanceMetrics.pagerButtonRadius + YTheme.strokeFocusRing }

    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: FinanceMetrics.pagerButtonRadius
        stroke: true
        lineWidth: YTheme.strokeControl
    }
    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: control.systemImage
            size: FinanceMetrics.pagerChevron
            color: YTheme.textSecondary
        }
    }
}
