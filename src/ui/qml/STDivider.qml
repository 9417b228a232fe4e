import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// The hairline between settings rows.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: YTheme.divider
}
