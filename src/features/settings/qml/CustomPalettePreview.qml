pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Settings

// A miniature window painted with the custom palette, so its colours can be judged together. The chips are
// pictures, not buttons.
Rectangle {
    id: root

    property customColorSet colors

    implicitHeight: SettingsMetrics.previewHeight
    radius: SettingsMetrics.previewRadius
    color: YTheme.color(root.colors.background)
    border.width: SettingsMetrics.previewOutline
    border.color: YTheme.border
    clip: true

    Rectangle {
        id: previewSidebar
        x: SettingsMetrics.previewOutline
        y: SettingsMetrics.previewOutline
        width: SettingsMetrics.previewSidebar
        height: parent.height - 2 * SettingsMetrics.previewOutline
        radius: SettingsMetrics.previewRadius
        color: YTheme.color(root.colors.surface)
        Rectangle {
            anchors.right: parent.right
            width: SettingsMetrics.previewRadius
            height: parent.height
            color: parent.color
        }
        Column {
            x: SettingsMetrics.previewSidebarPadding
            y: SettingsMetrics.previewSidebarPadding
            spacing: SettingsMetrics.previewSidebarSpacing
            Rectangle {
                width: SettingsMetrics.previewDot
                height: SettingsMetrics.previewDot
                radius: width / 2
                color: YTheme.color(root.colors.accent)
            }
            Repeater {
                model: [SettingsMetrics.previewBar1, SettingsMetrics.previewBar2, SettingsMetrics.previewBar3]
                delegate: Rectangle {
                    required property real modelData
                    width: modelData
                    height: SettingsMetrics.previewBarHeight
                    radius: SettingsMetrics.miniBarRadius
                    color: YTheme.opacity(YTheme.color(root.colors.secondaryText), SettingsMetrics.previewBarOpacity)
                }
            }
        }
    }

    ColumnLayout {
        x: previewSidebar.width + SettingsMetrics.previewPadding
        y: SettingsMetrics.previewPadding
        width: parent.width - previewSidebar.width - 2 * SettingsMetrics.previewPadding
        spacing: SettingsMetrics.previewSpacing

        YText {
            text: Loc.t("Aa Workspace")
            size: SettingsMetrics.previewHeadline
            weight: Font.DemiBold
            color: YTheme.color(root.colors.primaryText)
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t("Secondary text reads calmly on the background.")
            size: SettingsMetrics.previewBody
            color: YTheme.color(root.colors.secondaryText)
            elide: Text.ElideRight
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: card.implicitHeight + 2 * SettingsMetrics.previewCardPadding
            radius: SettingsMetrics.previewCardRadius
            color: YTheme.color(root.colors.surfaceRaised)
            border.width: SettingsMetrics.previewCardStroke
            border.color: YTheme.color(root.colors.border)
            ColumnLayout {
                id: card
                x: SettingsMetrics.previewCardPadding
                y: SettingsMetrics.previewCardPadding
                spacing: SettingsMetrics.previewCardSpacing
                YText {
                    text: Loc.t("Card title")
                    size: SettingsMetrics.previewCardTitle
                    weight: Font.DemiBold
                    color: YTheme.color(root.colors.primaryText)
                }
                Row {
                    spacing: SettingsMetrics.previewCardSpacing
                    Repeater {
                        model: [root.colors.success, root.colors.warning, root.colors.danger]
                        delegate: Rectangle {
                            required property string modelData
                            width: SettingsMetrics.statusDotWidth
                            height: SettingsMetrics.statusDotHeight
                            radius: height / 2
                            color: YTheme.opacity(YTheme.color(modelData), SettingsMetrics.statusDotOpacity)
                        }
                    }
                }
            }
        }
        Row {
            spacing: YTheme.spaceM
            Rectangle {
                width: primaryChip.implicitWidth + 2 * SettingsMetrics.chipPaddingX
                height: primaryChip.implicitHeight + 2 * SettingsMetrics.chipPaddingY
                radius: height / 2
                color: YTheme.color(root.colors.accent)
                YText {
                    id: primaryChip
                    anchors.centerIn: parent
                    text: Loc.t("Primary")
                    size: SettingsMetrics.chipText
                    weight: Font.DemiBold
                    color: "white"
                }
            }
            Rectangle {
                width: secondaryChip.implicitWidth + 2 * SettingsMetrics.chipPaddingX
                height: secondaryChip.implicitHeight + 2 * SettingsMetrics.chipPaddingY
                radius: height / 2
                color: YTheme.color(root.colors.surface)
                border.width: SettingsMetrics.previewCardStroke
                border.color: YTheme.color(root.colors.border)
                YText {
                    id: secondaryChip
                    anchors.centerIn: parent
                    text: Loc.t("Secondary")
                    size: SettingsMetrics.chipText
                    weight: Font.DemiBold
                    color: YTheme.color(root.colors.primaryText)
                }
            }
        }
    }
}
