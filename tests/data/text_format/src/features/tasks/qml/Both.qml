import QtQuick
import QtQuick.Controls.Basic
import Yorvane.Style

// Both define a field: which one a reader gets is not written here.
TextField {
    ToolTip.text: "attached tips come from the style and pass"
}
