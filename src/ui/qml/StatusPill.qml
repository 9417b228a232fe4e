import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A short looked-up state word on a capsule in its tint, with an optional dot before it. Prominent pills
// are filled with the tint and write in white; the others write in the tint on a faint fill. The pill keeps
// its own size: the word never wraps or truncates.
Rectangle {
    id: pill

    property string label
    property color tint: YTheme.textTertiary
    property bool withDot: false
    property bool prominent: false

    implicitWidth: content.implicitWidth + 2 * SettingsControlMetrics.pillPaddingX
    implicitHeight: content.implicitHeight + 2 * SettingsControlMetrics.pillPaddingY
    Layout.preferredWidth: implicitWidth
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.fillWidth: false
    radius: height / 2
    color: prominent ? tint : YTheme.opacity(tint, SettingsControlMetrics.tintFillOpacity)

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: SettingsControlMetrics.pillSpacing

        Rectangle {
            objectName: "pillDot"
            visible: pill.withDot
            implicitWidth: SettingsControlMetrics.pillDot
            implicitHeight: SettingsControlMetrics.pillDot
            radius: width / 2
            color: pill.tint
        }
        YText {
            objectName: "pillLabel"
            text: Loc.t(pill.label)
            size: SettingsControlMetrics.pillText
            weight: Font.Medium
            color: pill.prominent ? "white" : pill.tint
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
    }
}
