import QtQuick
import Yorvane.UI

// The last word of an action: a tick in the success colour for a success, else an information mark.
STInfoRow {
    id: root

    property string message
    property string kind

    visible: root.message.length > 0
    text: root.message
    icon: root.kind === "success" ? "checkmark.circle" : "info.circle"
    tint: root.kind === "success" ? YTheme.success : (root.kind === "failure" || root.kind === "refusal" ? YTheme.warning : YTheme.info)
}
