pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// One preset of the appearance grid: a miniature window in the preset's own colours over its looked-up label
// and subtitle, on a card in the current theme, ringed in the accent when it is the person's preset.
Item {
    id: root

    required property string preset
    required property string label
    required property string subtitle
    required property bool selected
    required property color sidebar
    required property color background
    required property color surface
    required property color border
    required property color accent
    required property color textPrimary
    required property color textSecondary

    signal chosen(string preset)

    implicitHeight: body.implicitHeight + 2 * SettingsMetrics.presetPadding

    // The whole card is the button: its picture and words are inside it, not under it.
    YClickable {
        id: hover
        objectName: "presetCardButton"
        anchors.fill: parent
        text: Loc.t(root.label)
        ringRadius: SettingsMetrics.presetRadius + YTheme.strokeFocusRing
        Accessible.selectable: true
        Accessible.selected: root.selected
        onClicked: root.chosen(root.preset)

        Rectangle {
            objectName: "presetShadow"
            anchors.fill: parent
            anchors.topMargin: SettingsMetrics.presetShadowOffset
            anchors.bottomMargin: -SettingsMetrics.presetShadowOffset
            radius: SettingsMetrics.presetRadius
            color: root.selected ? YTheme.opacity(YTheme.accent, SettingsMetrics.presetShadowOpacity) : YTheme.cardBottomShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: SettingsMetrics.presetRadius
            color: SettingsPresentation.presetCardFill(YTheme.revision)
            border.width: SettingsMetrics.presetOutline
            border.color: SettingsPresentation.presetCardStroke(YTheme.revision)
        }
        Rectangle {
            objectName: "presetRing"
            anchors.fill: parent
            radius: SettingsMetrics.presetRadius
            color: "transparent"
            border.width: root.selected ? SettingsMetrics.presetRing : SettingsMetrics.presetHoverRing
            border.color: root.selected ? YTheme.accent : (hover.hovered ? YTheme.borderStrong : "transparent")
        }

        ColumnLayout {
            id: body
            x: SettingsMetrics.presetPadding
            y: SettingsMetrics.presetPadding
            width: root.width - 2 * SettingsMetrics.presetPadding
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: SettingsMetrics.miniHeight
                radius: SettingsMetrics.miniRadius
                color: root.background
                clip: true

                Rectangle {
                    id: miniSidebar
                    width: SettingsMetrics.miniSidebar
                    height: parent.height
                    radius: SettingsMetrics.miniRadius
                    color: root.sidebar
                    // Square on the side that meets the content.
                    Rectangle {
                        anchors.right: parent.right
                        width: SettingsMetrics.miniRadius
                        height: parent.height
                        color: root.sidebar
                    }
                    Column {
                        x: SettingsMetrics.miniPadding
                        y: SettingsMetrics.miniPadding
                        spacing: SettingsMetrics.miniSidebarSpacing
                        Rectangle {
                            width: SettingsMetrics.miniDot
                            height: SettingsMetrics.miniDot
                            radius: width / 2
                            color: root.accent
                        }
                        Repeater {
                            model: [SettingsMetrics.miniBar1, SettingsMetrics.miniBar2, SettingsMetrics.miniBar3]
                            delegate: Rectangle {
                                required property real modelData
                                width: modelData
                                height: SettingsMetrics.miniBarHeight
                                radius: SettingsMetrics.miniBarRadius
                                color: YTheme.opacity(root.textSecondary, SettingsMetrics.miniBarOpacity)
                            }
                        }
                    }
                }
                Column {
                    x: miniSidebar.width + SettingsMetrics.miniPadding
                    y: SettingsMetrics.miniPadding
                    width: parent.width - miniSidebar.width - 2 * SettingsMetrics.miniPadding
                    spacing: SettingsMetrics.miniContentSpacing
                    Rectangle {
                        width: SettingsMetrics.miniTitleWidth
                        height: SettingsMetrics.miniTitleHeight
                        radius: SettingsMetrics.miniBarRadius
                        color: YTheme.opacity(root.textPrimary, SettingsMetrics.miniTitleOpacity)
                    }
                    Rectangle {
                        width: parent.width
                        height: SettingsMetrics.miniCardHeight
                        radius: SettingsMetrics.miniCardRadius
                        color: root.surface
                        border.width: SettingsMetrics.miniCardStroke
                        border.color: root.border
                    }
                    Rectangle {
                        width: parent.width
                        height: SettingsMetrics.miniStripHeight
                        radius: SettingsMetrics.miniCardRadius
                        color: YTheme.opacity(root.accent, SettingsMetrics.miniStripOpacity)
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: YTheme.spaceM
                Layout.leftMargin: YTheme.spaceXxs
                Layout.rightMargin: YTheme.spaceXxs
                spacing: SettingsMetrics.captionSpacing

                RowLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceS
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t(root.label)
                        size: SettingsMetrics.captionText
                        weight: Font.DemiBold
                        color: YTheme.textPrimary
                        elide: Text.ElideRight
                    }
                    YIcon {
                        objectName: "presetCheck"
                        visible: root.selected
                        name: "checkmark.circle.fill"
                        size: SettingsMetrics.captionCheck
                        color: YTheme.accent
                    }
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t(root.subtitle)
                    size: SettingsMetrics.captionSubtitle
                    color: YTheme.textTertiary
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
