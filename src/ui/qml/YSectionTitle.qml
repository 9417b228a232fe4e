import QtQuick
import Yorvane.UI

// The style of section titles: small, semibold, upper case, spaced, tertiary.
YText {
    size: YTheme.textSectionTitle
    weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: YTheme.trackingSectionTitle
    color: YTheme.textTertiary
}
