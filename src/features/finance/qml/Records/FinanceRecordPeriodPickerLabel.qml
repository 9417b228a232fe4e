import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The face of a record list's period menu: the kind's icon, the period in the person's language, the kind
// tag and a chevron, in a fixed frame.
Item {
    id: root

    property financeRecordListFilter filter
    property color tint: YTheme.success

    implicitWidth: FinanceMetrics.periodWidth
    implicitHeight: FinanceMetrics.periodHeight

    Rectangle {
        anchors.fill: parent
        radius: FinanceMetrics.periodRadius
        color: YTheme.opacity(YTheme.controlSurface, FinanceMetrics.periodSurfaceOpacity)
        border.width: 1
        border.color: YTheme.opacity(root.tint, 0.3)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.preferredWidth: FinanceMetrics.periodIconBox
            Layout.preferredHeight: FinanceMetrics.periodIconBox
            Layout.leftMargin: (FinanceMetrics.periodHeight - FinanceMetrics.periodIconBox) / 2
            radius: FinanceMetrics.periodIconRadius
            color: YTheme.opacity(root.tint, 0.16)
            YIcon {
                anchors.centerIn: parent
                name: FinancePresentation.filterSymbol(root.filter)
                size: FinanceMetrics.periodIcon
                color: root.tint
            }
        }
        YText {
            objectName: "periodText"
            Layout.fillWidth: true
            Layout.leftMargin: FinanceMetrics.periodTextPadding
            Layout.rightMargin: FinanceMetrics.periodTextPadding
            text: FinancePresentation.filterMenuLabel(root.filter, Loc.languageCode, Loc.localePreferences)
            size: FinanceMetrics.periodText
            weight: Font.DemiBold
            color: YTheme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
            // Another face's letters may run a little wider than the frame was drawn for.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * FinanceMetrics.fieldShrink
        }
        Rectangle {
            Layout.preferredHeight: FinanceMetrics.periodTagHeight
            Layout.preferredWidth: tag.implicitWidth + 2 * FinanceMetrics.periodTagPadding
            radius: height / 2
            color: YTheme.opacity(root.tint, 0.12)
            YText {
                id: tag
                objectName: "kindTag"
                anchors.centerIn: parent
                text: Loc.t(FinancePresentation.filterKindTag(root.filter)).toUpperCase()
                size: FinanceMetrics.periodTag
                weight: Font.Bold
                color: root.tint
            }
        }
        YIcon {
            Layout.leftMargin: FinanceMetrics.periodChevronPadding
            Layout.rightMargin: FinanceMetrics.periodChevronPadding
            name: "chevron.down"
            size: FinanceMetrics.periodChevron
            color: YTheme.textTertiary
        }
    }
}
