import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The project actions at the end of the header: "Share" for a cloud project, settings for its owner (and for
// every project without access information).
Row {
    id: root

    property bool showsShare: false
    property bool shareActive: false
    property bool showsSettings: false

    signal shareClicked()
    // `anchor` is the settings button, for the menu to open under it.
    signal settingsClicked(Item anchor)

    spacing: YTheme.spaceM

    ProjectShareButton {
        objectName: "shareButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsShare
        active: root.shareActive
        onClicked: root.shareClicked()
    }
    CornerIconButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsSettings
        systemImage: "gearshape"
        helpText: Loc.t("Project settings")
        onClicked: root.settingsClicked(settingsButton)
    }
}
