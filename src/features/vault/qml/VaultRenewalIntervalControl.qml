import QtQuick
import Yorvane.UI
import Yorvane.Localization

// The renewal interval of a new cost subscription, in whole years: a small box with "Renews" over the count,
// opening the list of offered intervals.
VaultOptionPicker {
    id: root

    implicitWidth: 86
    implicitHeight: 38
    leftPadding: 9
    rightPadding: 9
    title: Loc.t("Renews")
    popupWidth: 210
    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: 8
        fill: YTheme.controlSurface
        fillOpacity: 0.68
        stroke: true
        lineWidth: 0.7
    }
}
