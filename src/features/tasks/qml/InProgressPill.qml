import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// "In Progress" under the title of a task that is being worked on.
Rectangle {
    id: root

    implicitWidth: row.implicitWidth + 2 * TaskStyle.pillPaddingX
    implicitHeight: row.implicitHeight + 2 * TaskStyle.pillPaddingY
    radius: height / 2
    color: YTheme.opacity(YTheme.accent, 0.1)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: TaskStyle.pillDotSpacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: TaskStyle.pillDot
            height: TaskStyle.pillDot
            radius: width / 2
            color: YTheme.accent
        }
        YText {
            text: Loc.t("In Progress")
            size: TaskStyle.textPill
            weight: Font.DemiBold
            color: YTheme.accent
        }
    }
}
