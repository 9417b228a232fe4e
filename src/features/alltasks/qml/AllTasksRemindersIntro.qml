import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// What the reminders tab holds and where its rows come from.
YSurface {
    id: intro

    // Whether the composer above the rows can add reminders; where it cannot (the demo), the intro does not
    // send the person there.
    property bool composerAvailable: true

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
                text: intro.composerAvailable
                      ? Loc.t("The quick composer creates personal reminders by default. Choose a cloud project in the composer for a project reminder. Renewals, subscription payments, and roadmap dates remain generated from their source records.")
                      : Loc.t("Renewals, subscription payments, and roadmap dates are generated from their source records.")
                size: 11.5
                weight: Font.Medium
                color: YTheme.textTertiary
                // Read whole: a narrow column beside the inspector takes more lines.
                wrapMode: Text.WordWrap
            }
        }
    }
}
