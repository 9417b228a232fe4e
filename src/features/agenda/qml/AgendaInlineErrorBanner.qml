import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A failure while a window is on screen, the sentence and a Retry button, or the records its read left out, above
// the presentation.
Item {
    id: root

    property string message
    property bool canRetry: true

    signal retry

    implicitHeight: Math.max(38, row.implicitHeight + 16)

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        stroke: true
        shadow: false
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10
        YIcon {
            name: "exclamationmark.triangle"
            size: 12
            color: YTheme.warning
        }
        YText {
            objectName: "agendaBannerMessage"
            Layout.fillWidth: true
            text: Loc.t(root.message)
            size: 12
            weight: Font.Medium
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AbstractButton {
            id: retryButton
            objectName: "agendaRetryButton"
            visible: root.canRetry
            Accessible.name: Loc.t("Retry")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: retryButton.clicked()
            Keys.onEnterPressed: retryButton.clicked()
            YFocusRing { shown: retryButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            contentItem: YText {
                text: Loc.t("Retry")
                size: 11.5
                weight: Font.DemiBold
                color: YTheme.accent
            }
            onClicked: root.retry()
        }
    }
}
