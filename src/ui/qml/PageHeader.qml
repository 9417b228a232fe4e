import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The title block at the top of a page: looked-up title, optional subtitle and optional trailing controls.
RowLayout {
    id: root

    property string title
    property string subtitle
    property Component trailing: null

    Layout.fillWidth: true
    spacing: YTheme.spaceM

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        spacing: YTheme.spaceXs

        YText {
            objectName: "pageTitle"
            text: Loc.t(root.title)
            size: YTheme.textPageTitle
            weight: Font.Bold
            font.letterSpacing: YTheme.trackingPageTitle
            color: YTheme.textPrimary
        }
        YText {
            visible: root.subtitle.length > 0
            text: Loc.t(root.subtitle)
            size: YTheme.textBody
            color: YTheme.textTertiary
        }
    }

    Item { Layout.fillWidth: true }

    // The row lists the slot, never what the Loader makes or lets go: a caller can swap its controls freely.
    Item {
        Layout.alignment: Qt.AlignTop
        implicitWidth: trailingLoader.implicitWidth
        implicitHeight: trailingLoader.implicitHeight
        Loader {
            id: trailingLoader
            active: root.trailing !== null
            sourceComponent: root.trailing
        }
    }
}
