import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// The global search field. Its text and whether it has the keyboard are the top bar's: the bar takes the
// focus away (`focused` false) when the module, the settings page or the theme changes.
TextField {
    id: field
    objectName: "searchField"

    // Whether the top bar wants the field to keep the keyboard; the field reports its own changes.
    property bool focused: false

    signal keyboardTaken(bool has)

    implicitHeight: YTheme.toggleHeight
    leftPadding: YTheme.spaceM + icon.width + YTheme.spaceS
    rightPadding: YTheme.spaceM
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    placeholderText: Loc.t("Search Yorvane...")
    placeholderTextColor: YTheme.textTertiary
    color: YTheme.textPrimary
    selectionColor: YTheme.accentSoft
    selectedTextColor: YTheme.textPrimary
    font: YTheme.font(YTheme.textSubtitle, Font.Medium)

    onActiveFocusChanged: field.keyboardTaken(activeFocus)
    onFocusedChanged: if (!focused && activeFocus) field.focus = false
    Keys.onEscapePressed: field.focus = false

    background: ToolbarGlass {
        active: field.activeFocus
    }

    YIcon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: YTheme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        size: 11
        color: field.activeFocus ? YTheme.accent : YTheme.textTertiary
    }
}
