import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A one-line input of a detail panel behind a tinted symbol. The text goes back through `edited`; the field
// holds no value of its own. The placeholder is also the hover help. A field of a text kind (YTextLimits) refuses
// a text past its limit and says so under its text, the input growing to hold the sentence.
FinanceSegmentedControlShell {
    id: root

    property string text
    property string placeholder
    property string systemImage
    property int alignment: Text.AlignRight
    property bool monospaced: true
    // Note fields are a little lighter and read from the left.
    property bool note: false
    property int textKind: YTextLimits.None

    signal edited(string text)

    Layout.fillWidth: true
    leadingWidth: FinanceMetrics.titleLeadingWidth
    implicitHeight: FinanceMetrics.segmentHeight + input._noteSpace

    leading: [
        YIcon {
            anchors.centerIn: parent
            name: root.systemImage
            size: YTheme.iconM
            color: root.tint
        }
    ]
    content: [
        YTextField {
            id: input
            objectName: "ledgerInput"
            textKind: root.textKind
            Accessible.name: Loc.t(root.placeholder)
            anchors.fill: parent
            text: root.text
            placeholderText: Loc.t(root.placeholder)
            placeholderTextColor: YTheme.textTertiary
            horizontalAlignment: root.note ? Text.AlignLeft : root.alignment
            font: YTheme.font(root.note ? YTheme.textBody : FinanceMetrics.segmentText, root.note ? Font.Medium : Font.DemiBold)
            color: YTheme.textPrimary
            background: Item {}
            leftPadding: 0
            rightPadding: 0
            onTextEdited: root.edited(text)
            hoverEnabled: true
            ToolTip.visible: !root.note && hovered && root.placeholder.length > 0
            ToolTip.text: Loc.t(root.placeholder)
            ToolTip.delay: 600
        }
    ]
}
