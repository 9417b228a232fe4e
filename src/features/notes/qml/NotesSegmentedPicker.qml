pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// A segmented choice among a few values; labels go through the lookup.
Item {
    id: root

    // [{ value, label }]
    property var options: []
    property string current

    signal chosen(string value)

    implicitHeight: NotesMetrics.controlHeight
    // Each segment as wide as the widest of the labels in any language, so that none is cut in another.
    readonly property real widestLabel: {
        let widest = 0;
        for (const option of root.options) {
            for (const text of Loc.inEveryLanguage(option.label)) {
                widest = Math.max(widest, boldMetrics.advanceWidth(text));
            }
        }
        return Math.ceil(widest);
    }
    implicitWidth: root.options.length * (root.widestLabel + 12) + 6

    FontMetrics {
        id: boldMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(NotesMetrics.textControl)
        font.weight: Font.DemiBold
    }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        lineWidth: NotesMetrics.controlStroke
    }
    Row {
        anchors.fill: parent
        anchors.margins: 3
        Repeater {
            model: root.options
            AbstractButton {
                id: segment
                required property var modelData
                readonly property bool isCurrent: modelData.value === root.current
                objectName: "segment-" + modelData.value
                Accessible.name: Loc.t(segment.modelData.label)
                Accessible.selectable: true
                Accessible.selected: segment.isCurrent
                width: (root.width - 6) / root.options.length
                height: parent.height
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: segment.clicked()
                Keys.onEnterPressed: segment.clicked()
                YFocusRing { shown: segment.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                background: Rectangle {
                    radius: YTheme.radiusControl - 2
                    color: segment.isCurrent ? YTheme.cardSurface : "transparent"
                    border.width: segment.isCurrent ? 0.5 : 0
                    border.color: YTheme.border
                }
                contentItem: YText {
                    text: Loc.t(segment.modelData.label)
                    size: NotesMetrics.textControl
                    weight: segment.isCurrent ? Font.DemiBold : Font.Medium
                    color: segment.isCurrent ? YTheme.textPrimary : YTheme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onClicked: if (!isCurrent) root.chosen(modelData.value)
            }
        }
    }
}
