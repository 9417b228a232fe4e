import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A small secondary button with an optional leading symbol and a looked-up label. It has no busy state:
// callers show progress through the label and disable it with `enabled`.
YButton {
    id: root

    property string label
    property string systemImage

    variant: YButtonStyle.Secondary
    controlSize: YButtonStyle.Small
    text: Loc.t(root.label)

    contentItem: RowLayout {
        spacing: SettingsControlMetrics.buttonSpacing
        YIcon {
            visible: root.systemImage.length > 0
            name: root.systemImage
            size: SettingsControlMetrics.buttonIcon
            color: root.labelColor
        }
        YText {
            text: root.text
            size: SettingsControlMetrics.buttonText
            weight: Font.DemiBold
            color: root.labelColor
        }
    }
}
