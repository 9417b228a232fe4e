import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The centred placeholder where a list or panel has nothing to show. The button appears only when both
// `actionLabel` and `action` are given; pressing it triggers the action.
Item {
    id: root

    property string systemImage
    property string title
    property string message
    property string actionLabel
    property Action action: null

    readonly property bool hasAction: actionLabel.length > 0 && action !== null

    // The widest line at its natural width: bound to the column's own width, which follows this item's,
    // a width that changes would change the implicit width the parent lays out by, and a parent layout would
    // polish again and again while a screen is made.
    implicitWidth: Math.max(icon.implicitWidth, titleText.implicitWidth,
                            root.message.length > 0 ? Math.min(YTheme.emptyStateMessageWidth, messageText.implicitWidth) : 0,
                            root.hasAction ? actionButton.implicitWidth : 0)
                   + 2 * YTheme.emptyStatePadding
    implicitHeight: stack.implicitHeight + 2 * YTheme.emptyStatePadding

    ColumnLayout {
        id: stack
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * YTheme.emptyStatePadding)
        spacing: YTheme.spaceL

        YIcon {
            id: icon
            Layout.alignment: Qt.AlignHCenter
            name: root.systemImage
            size: YTheme.iconEmptyState
            color: YTheme.textTertiary
        }
        Text {
            id: titleText
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width - 2 * YTheme.emptyStatePadding
            text: Loc.t(root.title)
            textFormat: Text.PlainText
            font: YTheme.heading
            color: YTheme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            id: messageText
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Math.min(YTheme.emptyStateMessageWidth, root.width - 2 * YTheme.emptyStatePadding)
            visible: root.message.length > 0
            text: Loc.t(root.message)
            textFormat: Text.PlainText
            font: YTheme.body
            color: YTheme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        YButton {
            id: actionButton
            objectName: "action"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: YTheme.spaceXs
            visible: root.hasAction
            text: Loc.t(root.actionLabel)
            variant: YButtonStyle.Primary
            controlSize: YButtonStyle.Small
            onClicked: root.action.trigger()
        }
    }
}
