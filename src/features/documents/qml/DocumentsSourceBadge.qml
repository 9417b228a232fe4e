import QtQuick
import Yorvane.UI
import Yorvane.Localization

// Where an item lives: "Local" or "Cloud", as a small capsule.
Item {
    id: root

    // "local" or "cloud".
    property string source: "cloud"
    readonly property color tint: root.source === "local" ? YTheme.warning : YTheme.accent

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.opacity(YTheme.cardSurface, 0.94)
        border.width: 0.75
        border.color: YTheme.opacity(root.tint, 0.42)
    }
    YText {
        id: label
        anchors.centerIn: parent
        text: root.source === "local" ? Loc.t("Local") : Loc.t("Cloud")
        size: 10.5
        weight: Font.Bold
        color: root.tint
    }
}
