import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// One summary card of the documents board: a tinted symbol, the title and its badge, the figure, one line
// under it and, for the storage card, how full the quota is.
YSurface {
    id: root

    required property documentsMetricCard card
    readonly property color tint: YTheme[root.card.tint]
    readonly property string detail: {
        // Looked up by the board rows already, in the form its count takes.
        let text = root.card.detail;
        const args = root.card.detailArguments;
        for (let i = 0; i < args.length; ++i)
            text = text.replace("%" + (i + 1), args[i]);
        return text;
    }

    kind: YTheme.Card
    radius: 10
    shadow: false
    implicitHeight: Math.max(96, row.implicitHeight + 24)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 13
        anchors.rightMargin: 13
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 10
            color: YTheme.opacity(root.tint, 0.13)
            border.width: 0.7
            border.color: YTheme.opacity(root.tint, 0.22)
            YIcon {
                anchors.centerIn: parent
                name: root.card.symbol
                size: 15
                color: root.tint
            }
        }
        // The texts take the room the symbol leaves, never their own width: nothing runs past the card.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            spacing: 5
            // The badge stands beside the title where the card holds both, else under it; a title longer
            // than the card wraps. Neither is cut.
            Flow {
                Layout.fillWidth: true
                spacing: 8
                YText {
                    objectName: "metricTitle"
                    width: Math.min(Math.ceil(implicitWidth), parent.width)
                    text: Loc.t(root.card.title).toUpperCase()
                    size: 10
                    weight: Font.Bold
                    color: YTheme.textTertiary
                    wrapMode: Text.Wrap
                }
                Item {
                    width: badge.implicitWidth + 12
                    height: 17
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: YTheme.opacity(root.tint, 0.12)
                        border.width: 0.6
                        border.color: YTheme.opacity(root.tint, 0.22)
                    }
                    YText {
                        id: badge
                        objectName: "metricBadge"
                        anchors.centerIn: parent
                        horizontalAlignment: Text.AlignHCenter
                        text: Loc.t(root.card.badge).toUpperCase()
                        size: 8.8
                        weight: Font.Bold
                        color: root.tint
                    }
                }
            }
            YText {
                objectName: "metricValue"
                Layout.fillWidth: true
                text: root.card.value
                size: 20
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 15
            }
            YText {
                objectName: "metricDetail"
                Layout.fillWidth: true
                text: root.detail
                size: 11.2
                color: YTheme.textTertiary
                // The longer languages take a second line rather than lose the end of it.
                wrapMode: Text.WordWrap
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                visible: root.card.progress >= 0
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: YTheme.opacity(YTheme.divider, 0.66)
                }
                Rectangle {
                    width: parent.width * Math.max(0, root.card.progress)
                    height: parent.height
                    radius: 2
                    color: YTheme.opacity(root.tint, 0.76)
                }
            }
        }
    }
}
