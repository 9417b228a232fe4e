import QtQuick
import Yorvane.UI

// Mark and wordmark side by side in one of three sizes.
Row {
    id: root

    enum Variant { Compact, Full, Hero }

    property int variant: YorvaneLogo.Full

    readonly property real markSize: variant === YorvaneLogo.Compact ? YTheme.logoMarkCompact
                                     : variant === YorvaneLogo.Hero ? YTheme.logoMarkHero : YTheme.logoMarkFull
    readonly property real wordmarkSize: variant === YorvaneLogo.Compact ? YTheme.logoWordmarkCompact
                                         : variant === YorvaneLogo.Hero ? YTheme.logoWordmarkHero : YTheme.logoWordmarkFull

    spacing: variant === YorvaneLogo.Hero ? YTheme.logoHeroSpacing : YTheme.logoSpacing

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
