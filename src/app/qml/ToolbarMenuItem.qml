import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// An entry of a top-bar menu, with a symbol of the design before its text when it has one.
YMenuItem {
    id: item

    property string symbol
    property color symbolColor: YTheme.textSecondary
    // A line that only informs (a heading, a state): quieter, and not to be chosen.
    property bool informational: false

    icon.source: symbol.length > 0
                 ? "image://" + YTheme.iconProvider + "/" + symbol + "?color=" + encodeURIComponent(symbolColor.toString())
                 : ""
    icon.width: YTheme.iconTile
    icon.height: YTheme.iconTile
    icon.color: symbolColor
    font: informational ? YTheme.caption : YTheme.body
    enabled: !informational
    palette.windowText: informational ? YTheme.textTertiary : YTheme.textPrimary
}
