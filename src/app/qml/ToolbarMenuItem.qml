import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// An entry of a top-bar menu, with a symbol of the design before its text when it has one.
MenuItem {
    id: item

    property string symbol
    property color symbolColor: YTheme.textSecondary

    icon.source: symbol.length > 0
                 ? "image://" + YTheme.iconProvider + "/" + symbol + "?color=" + encodeURIComponent(symbolColor.toString())
                 : ""
    icon.width: YTheme.iconTile
    icon.height: YTheme.iconTile
    icon.color: symbolColor
}
