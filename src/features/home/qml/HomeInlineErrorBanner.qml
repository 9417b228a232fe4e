import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization

// The one message above the home cards: a failed tick (dismissable), a failed refresh (with Retry), or the records
// the cards' reads could not read.
Item {
    id: banner

    property string message
    property bool canRetry: false
    property bool canDismiss: false

    signal retry
    signal dismiss

    implicitHeight: row.implicitHeight + 16

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 10
        fill: YTheme.warning
        fillOpacity: 0.08
        stroke: true
        lineWidth: 0.6
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8
        YIcon {
            name: "exclamationmark.triangle.fill"
            size: 12
            color: YTheme.warning
        }
        YText {
            objectName: "bannerMessage"
            Layout.fillWidth: true
            text: banner.message
            size: 12
            color: YTheme.textSecondary
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
        }
        T.AbstractButton {
            objectName: "bannerRetry"
            Accessible.name: Loc.t("Retry")
            visible: banner.canRetry
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            contentItem: YText {
                text: Loc.t("Retry")
                size: 11.5
                weight: Font.Medium
                color: YTheme.accent
            }
            onClicked: banner.retry()
        }
        T.AbstractButton {
            objectName: "bannerDismiss"
            Accessible.name: Loc.t("Dismiss")
            visible: banner.canDismiss
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            contentItem: YIcon {
                name: "xmark"
                size: 10
                color: YTheme.textTertiary
            }
            onClicked: banner.dismiss()
        }
    }
}
