import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The main action of a sign-in screen, across the column. While the flow is busy it cannot be pressed and
// shows its progress word, when it has one.
YButton {
    id: root

    property string label
    property string progressLabel
    property bool busy: false

    Layout.fillWidth: true
    variant: YButtonStyle.Primary
    controlSize: YButtonStyle.Large
    enabled: !busy
    text: Loc.t(busy && progressLabel.length > 0 ? progressLabel : label)
    font: YTheme.bodyStrong
}
