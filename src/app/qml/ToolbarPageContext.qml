import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The symbol and title of the module on screen (Home's while none is selected); it only informs.
ToolbarPill {
    id: context
    objectName: "pageContext"

    property shellModule entry

    active: false
    leftPadding: 9
    rightPadding: 9
    tooltip: Loc.t(entry.title)

    contentItem: RowLayout {
        spacing: YTheme.spaceS
        YIcon {
            name: context.entry.icon
            size: 11
            color: YTheme.accent
        }
        YText {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: Loc.t(context.entry.title)
            size: YTheme.textSubtitle
            weight: Font.DemiBold
            color: YTheme.textSecondary
            elide: Text.ElideRight
        }
    }
}
