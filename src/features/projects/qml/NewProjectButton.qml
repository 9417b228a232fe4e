import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The "New Project" capsule of the list pane.
Item {
    id: root

    property bool compact: false

    signal clicked()

    implicitWidth: row.implicitWidth + 2 * (compact ? YTheme.spaceL : ProjectsMetrics.newButtonPaddingX)
    implicitHeight: row.implicitHeight + 2 * (compact ? ProjectsMetrics.newButtonPaddingYCompact : ProjectsMetrics.newButtonPaddingY)

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: ProjectsMetrics.shadowOffset
        radius: height / 2
        color: YTheme.cardBottomShadow
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: mouse.containsMouse ? YTheme.accentSoft : YTheme.cardSurface
        border.width: ProjectsMetrics.tileStroke
        border.color: YTheme.opacity(YTheme.accent, ProjectsMetrics.newButtonStrokeOpacity)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: ProjectsMetrics.pillSpacing
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "plus"
            size: root.compact ? ProjectsMetrics.newButtonIconCompact : YTheme.iconS
            color: YTheme.accent
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t("New Project")
            size: root.compact ? ProjectsMetrics.newButtonTextCompact : YTheme.textCaption
            weight: Font.DemiBold
            color: YTheme.accent
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    // A button to the keyboard and to a screen reader.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: Loc.t("New Project")
    Accessible.onPressAction: root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing {
        shown: root.activeFocus
        radius: height / 2
    }
}
