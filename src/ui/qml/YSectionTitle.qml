import QtQuick
import Yorvane.UI

// The style of section titles: small, semibold, upper case, spaced, tertiary.
YText {
    size: 10.5
    weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    color: YTheme.textTertiary
}
