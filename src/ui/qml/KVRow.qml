import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A key-value row: an optional symbol, the looked-up label in a column `labelWidth` wide, and on the right
// either the row's children (when it has any) or the value as given, never looked up. `dropdown` only adds a
// chevron; the row itself does not react to clicks.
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
    Item { Layout.fillWidth: true }
    RowLayout {
        id: slot
        visible: slot.children.length > 0
        spacing: YTheme.spaceS
    }
    YText {
        objectName: "kvValue"
        visible: slot.children.length === 0
        text: root.value
        size: YTheme.textBody
        weight: Font.Medium
        color: YTheme.textPrimary
    }
    YIcon {
        visible: root.dropdown
        name: "chevron.down"
        size: SettingsControlMetrics.kvChevron
        color: YTheme.textTertiary
    }
}
