import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One tinted line of news about an invite or a notification: what happened, what went wrong, what to do.
Rectangle {
    id: notice

    property string message
    property color tint: YTheme.info

    implicitHeight: row.implicitHeight + 2 * YTheme.spaceL
    radius: YTheme.radiusControl
    color: YTheme.opacity(tint, 0.08)
    border.width: 1
    border.color: YTheme.opacity(tint, 0.45)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceM

        YIcon {
            Layout.alignment: Qt.AlignTop
            name: "info.circle"
            size: YTheme.textCaption
            color: notice.tint
        }
        YText {
            objectName: "noticeText"
            Layout.fillWidth: true
            text: Loc.t(notice.message)
            size: YTheme.textCaption
            color: notice.tint
            wrapMode: Text.WordWrap
        }
    }
}
