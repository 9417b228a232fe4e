import QtQuick
import Yorvane.UI

// Mark and wordmark side by side in one of three sizes.
Row {
    id: root

    enum Variant { Compact, Full, Hero }

    property int variant: YorvaneLogo.Full

    readonly property real markSize: variant === YorvaneLogo.Compact ? 22 : variant === YorvaneLogo.Hero ? 48 : 28
    readonly property real wordmarkSize: variant === YorvaneLogo.Compact ? 13 : variant === YorvaneLogo.Hero ? 24 : 17

    spacing: variant === YorvaneLogo.Hero ? 12 : 9

    YorvaneLogoMark {
        anchors.verticalCenter: parent.verticalCenter
        size: root.markSize
    }
    YorvaneWordmark {
        anchors.verticalCenter: parent.verticalCenter
        size: root.wordmarkSize
        color: YTheme.textPrimary
    }
}
