import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// Shown in place of task rows when the list could not be read; "Try Again" asks the owner to load again.
Item {
    id: root

    property string message

    signal retry()
    readonly property bool holdsKeyboard: tryAgain.activeFocus
    function takeKeyboard() { tryAgain.forceActiveFocus(Qt.TabFocusReason); }

    implicitWidth: column.implicitWidth + 36
    implicitHeight: column.implicitHeight + 64

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: Math.max(0, root.width - 36)
        spacing: 10

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 64
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: YTheme.opacity(YTheme.warning, 0.12)
            }
            YIcon {
                anchors.centerIn: parent
                name: "exclamationmark.triangle"
                size: 23
                color: YTheme.warning
            }
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("Couldn't load tasks")
            size: 14
            weight: Font.DemiBold
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Math.min(420, column.width)
            text: Loc.t(root.message)
            size: 12
            color: YTheme.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        YButton {
            id: tryAgain
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 2
            text: Loc.t("Try Again")
            variant: YButtonStyle.Secondary
            controlSize: YButtonStyle.Small
            onClicked: root.retry()
        }
    }
}
