import QtQuick
import Yorvane.Style
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// The composer's title input. Return is the composer's to handle: the field has no action of its own.
RoadmapControlShell {
    id: root

    property alias text: field.text
    readonly property alias input: field

    tint: YTheme.accent
    leadingWidth: RoadmapMetrics.shellLeading
    leading: YIcon { name: "map"; size: YTheme.iconM; color: YTheme.accent }

    TextField {
        id: field
        objectName: "roadmapTitleInput"
        anchors.fill: parent
        leftPadding: 0
        rightPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        placeholderText: Loc.t("Roadmap item")
        placeholderTextColor: YTheme.textTertiary
        color: YTheme.textPrimary
        selectionColor: YTheme.opacity(YTheme.accent, 0.3)
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(RoadmapMetrics.titleText)
        font.weight: Font.DemiBold
        background: null
        Accessible.name: Loc.t("Roadmap item title")
    }
}
