import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The segmented date input: the chosen day in the person's language, opening the finance calendar below.
AbstractButton {
    id: root

    property string title
    property date selection
    property string helpText
    readonly property alias popup: calendarPopup

    signal selectionEdited(date selection)

    implicitWidth: FinanceMetrics.editorDateWidth
    implicitHeight: FinanceMetrics.segmentHeight
    hoverEnabled: true
    Accessible.name: title
    Accessible.description: FinancePresentation.dateFieldText(root.selection, Loc.languageCode, Loc.localePreferences)
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: FinanceMetrics.segmentRadius + YTheme.strokeFocusRing }
    onClicked: calendarPopup.opened ? calendarPopup.close() : calendarPopup.open()

    ToolTip.visible: hovered && !calendarPopup.opened
    ToolTip.delay: 600
    ToolTip.text: root.helpText.length > 0 ? root.helpText : Loc.t("Choose date")

    background: Item {}
    contentItem: FinanceSegmentedControlShell {
        tint: YTheme.accent
        leadingWidth: FinanceMetrics.dateLeadingWidth
        leading: [
            YIcon {
                anchors.centerIn: parent
                name: "calendar"
                size: FinanceMetrics.segmentLeadingIcon
                color: YTheme.accent
            }
        ]
        content: [
            YText {
                objectName: "dateText"
                anchors.fill: parent
                text: FinancePresentation.dateFieldText(root.selection, Loc.languageCode, Loc.localePreferences)
                size: FinanceMetrics.segmentDateText
                weight: Font.DemiBold
                color: YTheme.textSecondary
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * FinanceMetrics.fieldShrink
            }
        ]
        trailing: [ FinanceSegmentChevron {} ]
    }

    FinanceCalendarPopup {
        id: calendarPopup
        y: root.height + YTheme.spaceS
        selection: root.selection
        onSelectionEdited: selection => root.selectionEdited(selection)
    }
}
