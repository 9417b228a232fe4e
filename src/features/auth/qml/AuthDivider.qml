import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A hairline, "or", a hairline: between the provider buttons and the fields.
RowLayout {
    Layout.fillWidth: true
    spacing: 10

    Rectangle { Layout.fillWidth: true; implicitHeight: 0.5; color: YTheme.border }
    YText {
        text: Loc.t("or")
        size: 11
        weight: Font.Medium
        color: YTheme.textTertiary
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 0.5; color: YTheme.border }
}
