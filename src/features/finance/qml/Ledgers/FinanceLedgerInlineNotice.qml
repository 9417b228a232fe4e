import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A short notice inside a detail panel, in its tint; it wraps onto as many lines as it needs.
Item {
    id: root

    property string message
    property color tint: YTheme.warning

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * FinanceMetrics.noticePadding

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: FinanceMetrics.tileRadius
        fill: root.tint
        fillOpacity: 0.08
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: false
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: FinanceMetrics.noticePadding
        spacing: FinanceMetrics.iconTextSpacing
        YIcon {
            Layout.alignment: Qt.AlignTop
            name: "info.circle"
            size: FinanceMetrics.iconInline
            color: root.tint
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.message)
            size: YTheme.textAction
            weight: Font.Medium
            color: root.tint
            wrapMode: Text.Wrap
        }
    }
}
