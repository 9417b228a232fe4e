import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A small figure tile of the ledgers: a caption over one value in the value's tint. The value shrinks a little
// before it is cut.
Item {
    id: root

    property string title
    property string value
    property color tint: YTheme.textSecondary
    // The goal card's facts are a little smaller and have no outline.
    property bool compact: false

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * FinanceMetrics.pillPaddingX
    implicitHeight: column.implicitHeight + 2 * FinanceMetrics.pillPaddingY

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: FinanceMetrics.tileRadius
        stroke: !root.compact
        lineWidth: YTheme.strokeControl
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: FinanceMetrics.pillPaddingX
        anchors.rightMargin: FinanceMetrics.pillPaddingX
        anchors.topMargin: FinanceMetrics.pillPaddingY
        anchors.bottomMargin: FinanceMetrics.pillPaddingY
        spacing: YTheme.spaceXxs
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.title)
            size: YTheme.textSectionTitle
            weight: Font.DemiBold
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
        YText {
            objectName: "pillValue"
            Layout.fillWidth: true
            text: root.value
            size: root.compact ? YTheme.textSubtitle : FinanceMetrics.textPillValue
            weight: root.compact ? Font.DemiBold : Font.Bold
            color: root.tint
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.round((root.compact ? YTheme.textSubtitle : FinanceMetrics.textPillValue) * (root.compact ? 0.82 : 0.72))
            elide: Text.ElideRight
        }
    }
}
