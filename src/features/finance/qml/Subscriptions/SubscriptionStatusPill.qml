import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A status with its dot on a soft tint: the subscription's or a payment's.
Rectangle {
    id: root

    property string label
    // A label already in the person's language (a count) is shown as given.
    property bool looksUp: true
    property color tint: YTheme.accent

    implicitWidth: row.implicitWidth + 2 * YTheme.spaceS
    implicitHeight: FinanceMetrics.smallChipHeight
    radius: height / 2
    color: YTheme.opacity(root.tint, 0.12)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: FinanceMetrics.factSpacing
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: FinanceMetrics.statusDot
            height: FinanceMetrics.statusDot
            radius: width / 2
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.looksUp ? Loc.t(root.label) : root.label
            size: FinanceMetrics.textDetail
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
