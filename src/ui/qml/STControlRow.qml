import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A settings row: an optional symbol, the looked-up title on one line with an optional second line that
// wraps rather than truncates, and the row's control (its children) on the trailing side.
RowLayout {
    id: root

    property string icon
    property color iconTint: YTheme.textSecondary
    property string title
    property string subtitle
    // Between the controls of the trailing side.
    property real trailingSpacing: YTheme.spaceS
    default property alias trailing: slot.data

    Layout.fillWidth: true
    spacing: YTheme.spaceXl

    Item {
        Layout.topMargin: SettingsControlMetrics.rowPaddingY
        Layout.bottomMargin: SettingsControlMetrics.rowPaddingY
        visible: root.icon.length > 0
        implicitWidth: YTheme.iconFrameSize
        implicitHeight: YTheme.iconFrameSize
        YIcon {
            anchors.centerIn: parent
            name: root.icon
            size: SettingsControlMetrics.rowIcon
            color: root.iconTint
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: SettingsControlMetrics.rowPaddingY
        Layout.bottomMargin: SettingsControlMetrics.rowPaddingY
        spacing: SettingsControlMetrics.rowTextSpacing

        YText {
            objectName: "rowTitle"
            Layout.fillWidth: true
            text: Loc.t(root.title)
            size: SettingsControlMetrics.rowTitle
            weight: Font.Medium
            color: YTheme.textPrimary
            elide: Text.ElideRight
        }
        YText {
            objectName: "rowSubtitle"
            Layout.fillWidth: true
            visible: root.subtitle.length > 0
            text: Loc.t(root.subtitle)
            size: SettingsControlMetrics.rowSubtitle
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        id: slot
        Layout.leftMargin: YTheme.spaceL
        spacing: root.trailingSpacing
    }
}
