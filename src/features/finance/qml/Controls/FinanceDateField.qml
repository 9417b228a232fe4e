import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The date input of the finance editors: a caption over the chosen day, opening the calendar below it. It
// always holds a date; a pick is announced through `selectionEdited` for the owner to store.
AbstractButton {
    id: root

    property string title
    property date selection
    property string helpText
    readonly property alias popup: calendarPopup

    signal selectionEdited(date selection)

    implicitHeight: FinanceMetrics.fieldHeight
    implicitWidth: row.implicitWidth + 2 * FinanceMetrics.fieldPaddingX
    hoverEnabled: true
    Accessible.name: root.title
    Accessible.description: FinancePresentation.dateFieldText(root.selection, Loc.languageCode, Loc.localePreferences)
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
    onClicked: calendarPopup.opened ? calendarPopup.close() : calendarPopup.open()

    ToolTip.visible: hovered && !calendarPopup.opened
    ToolTip.delay: 600
    ToolTip.text: root.helpText.length > 0 ? root.helpText : Loc.t("Choose date")

    background: TaskScheduleInlineSurface {
        radius: YTheme.radiusControl
        fill: "white"
        fillOpacity: YTheme.dark ? 0.02 : 0.25
        stroke: YTheme.cardStroke
        strokeOpacity: YTheme.dark ? 0.3 : 0.58
        lineWidth: FinanceMetrics.fieldStroke
    }

    RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: FinanceMetrics.fieldPaddingX
            anchors.rightMargin: FinanceMetrics.fieldPaddingX
            spacing: FinanceMetrics.fieldSpacing

            YIcon { name: "calendar"; size: FinanceMetrics.fieldIcon; color: YTheme.accent }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                YText {
                    Layout.fillWidth: true
                    text: root.title
                    size: FinanceMetrics.fieldCaption
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                }
                YText {
                    objectName: "dateText"
                    Layout.fillWidth: true
                    text: FinancePresentation.dateFieldText(root.selection, Loc.languageCode, Loc.localePreferences)
                    size: FinanceMetrics.fieldText
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: font.pointSize * FinanceMetrics.fieldShrink
                }
            }
            YIcon { name: "chevron.down"; size: FinanceMetrics.fieldChevron; color: YTheme.textTertiary }
    }

    FinanceCalendarPopup {
        id: calendarPopup
        y: root.height + YTheme.spaceS
        selection: root.selection
        onSelectionEdited: selection => root.selectionEdited(selection)
    }
}
