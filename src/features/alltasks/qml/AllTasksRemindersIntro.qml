import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// What the reminders tab holds and where its rows come from.
YSurface {
    id: intro

    kind: YTheme.Card
    radius: YTheme.radiusCard
    stroke: true
    shadow: false
    implicitWidth: 640
    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: YTheme.spaceXl
        spacing: YTheme.spaceL

        Rectangle {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            Layout.alignment: Qt.AlignVCenter
            radius: YTheme.radiusControl
            color: YTheme.opacity(YTheme.info, 0.1)
            border.width: YTheme.strokeHairline
            border.color: YTheme.border
            YIcon { anchors.centerIn: parent; name: "bell.badge"; size: YTheme.iconTile; color: YTheme.info }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: YTheme.spaceXxs
            YText {
                Layout.fillWidth: true
                text: Loc.t("Reminders")
                size: 12.5
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            YText {
                objectName: "remindersIntroText"
                Layout.fillWidth: true
                text: Loc.t("The quick composer creates personal reminders by default. Choose a cloud project in the composer for a project reminder. Renewals, subscription payments, and roadmap dates remain generated from their source records.")
                size: 11.5
                weight: Font.Medium
                color: YTheme.textTertiary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
