import QtQuick
import Yorvane.UI
import Yorvane.Finance

// The chevron of a segment that opens something (the date field's calendar, the title field's suggestions).
Item {
    implicitWidth: FinanceMetrics.segmentChevronWidth
    implicitHeight: FinanceMetrics.segmentHeight

    YIcon {
        anchors.centerIn: parent
        name: "chevron.down"
        size: FinanceMetrics.segmentChevron
        color: YTheme.textTertiary
    }
}
