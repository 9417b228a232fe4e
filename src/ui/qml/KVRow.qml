import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A key-value row: an optional symbol, the looked-up label in a column `labelWidth` wide, and on the right
// either the row's children (when it has any) or the value as given, never looked up. `dropdown` only adds a
// chevron; the row itself does not react to clicks. The row takes its width from what holds it: a value someone
// typed or a backend sent (a workspace or company name of a hundred characters) never widens it, but is cut at
// its end, with the whole value in a tooltip.
RowLayout {
    id: root

    property string label
    property string value
    property string icon
    property bool dropdown: false
    property real labelWidth: SettingsControlMetrics.kvLabelWidth
    default property alias trailing: slot.data

    Layout.fillWidth: true
    spacing: YTheme.spaceXl

    Item {
        Layout.topMargin: YTheme.spaceM
        Layout.bottomMargin: YTheme.spaceM
        visible: root.icon.length > 0
        implicitWidth: YTheme.iconFrameSize
        implicitHeight: YTheme.iconFrameSize
        YIcon {
            anchors.centerIn: parent
            name: root.icon
            size: YTheme.iconM
            color: YTheme.textSecondary
        }
    }
    YText {
        objectName: "kvLabel"
        Layout.preferredWidth: root.labelWidth
        Layout.topMargin: YTheme.spaceM
        Layout.bottomMargin: YTheme.spaceM
        text: Loc.t(root.label)
        size: YTheme.textBody
        color: YTheme.textSecondary
        wrapMode: Text.WordWrap
    }
    Item {
        Layout.fillWidth: true
        visible: slot.visible
    }
    RowLayout {
        id: slot
        visible: slot.children.length > 0
        spacing: YTheme.spaceS
    }
    YText {
        id: valueText
        objectName: "kvValue"
        visible: slot.children.length === 0
        // What is left of the row, whatever the value's length: its own width never counts.
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.minimumWidth: 0
        horizontalAlignment: Text.AlignRight
        text: root.value
        size: YTheme.textBody
        weight: Font.Medium
        color: YTheme.textPrimary
        maximumLineCount: 1
        elide: Text.ElideRight
        HoverHandler {
            id: valueHover
        }
        YTextTip {
            shown: valueHover.hovered && valueText.truncated
            text: root.value
        }
    }
    YIcon {
        visible: root.dropdown
        name: "chevron.down"
        size: SettingsControlMetrics.kvChevron
        color: YTheme.textTertiary
    }
}
