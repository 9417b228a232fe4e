import QtQuick
import Yorvane.UI
import Yorvane.Finance

// A small secondary button with a symbol before its title (the section action bar).
YButton {
    id: control

    property string systemImage

    variant: YButtonStyle.Secondary
    controlSize: YButtonStyle.Small
    font: YTheme.font(FinanceMetrics.actionText, Font.DemiBold)
    opacity: enabled ? 1 : 0.55

    contentItem: Row {
        spacing: YTheme.spaceS
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: control.systemImage
            size: FinanceMetrics.actionText
            color: YTheme.textPrimary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            color: YTheme.textPrimary
        }
    }
}
