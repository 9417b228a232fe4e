import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// One settings line of the region sheet: a symbol, a title over a quieter explanation, and the control the
// line is about on the trailing side.
RowLayout {
    id: root

    property string icon
    property string title
    property string subtitle
    default property alias trailing: trailingBox.data

    Layout.fillWidth: true
    Layout.topMargin: YTheme.spaceL
    Layout.bottomMargin: YTheme.spaceL
    spacing: YTheme.spaceL

    YIcon {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: YTheme.iconFrameSize
        name: root.icon
        size: YTheme.iconTile
        color: YTheme.textSecondary
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: YTheme.spaceXxs
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.title)
            size: YTheme.textBody
            weight: Font.DemiBold
            color: YTheme.textPrimary
            wrapMode: Text.WordWrap
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.subtitle)
            size: YTheme.textCaption
            color: YTheme.textTertiary
            wrapMode: Text.WordWrap
        }
    }

    RowLayout {
        id: trailingBox
        Layout.alignment: Qt.AlignVCenter
        spacing: YTheme.spaceS
    }
}
