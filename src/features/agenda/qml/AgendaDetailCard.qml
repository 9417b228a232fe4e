pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Agenda

// The selected item: its kind and title, the way to its source record, its quick action, its facts and, for
// items made from other records, where to change them. A close button hides the card.
AgendaCard {
    id: root

    required property AgendaModuleModel model
    readonly property agendaDetailEntry detail: model.detail
    readonly property color tint: YTheme[detail.tint.length > 0 ? detail.tint : "accent"]
    readonly property bool busy: model.mutatingItemId.length > 0
    readonly property color stateTint: detail.completed ? YTheme.textTertiary : YTheme.success

    signal openSource(string itemId)

    title: Loc.t("Details")
    icon: "sidebar.right"
    iconTint: YTheme.info
    Layout.minimumHeight: 560

    trailing: AgendaCardIconButton {
        objectName: "agendaHideDetails"
        systemImage: "xmark"
        help: "Hide details"
        onClicked: root.model.showsDetails = false
    }

    EmptyState {
        objectName: "agendaNoSelection"
        Layout.fillWidth: true
        Layout.minimumHeight: 240
        visible: !root.model.hasSelectedItem
        systemImage: "calendar"
        title: "Select an item"
        message: "Dated tasks, renewals, payments and roadmap targets appear here."
    }

    ColumnLayout {
        objectName: "agendaDetailItem"
        Layout.fillWidth: true
        visible: root.model.hasSelectedItem
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AgendaSymbolTile {
                Layout.alignment: Qt.AlignTop
                side: 36
                symbolSize: 16
                symbol: root.detail.headerSymbol
                tint: root.tint
                radius: 10
                color: YTheme.opacity(root.tint, 0.15)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 5
                YText {
                    objectName: "agendaDetailTitle"
                    Layout.fillWidth: true
                    text: root.detail.title
                    size: 15
                    weight: Font.Bold
                    wrapMode: Text.Wrap
                }
                YText {
                    text: root.detail.kindLabel
                    size: 11
                    weight: Font.DemiBold
                    color: root.tint
                }
            }
        }

        AbstractButton {
            id: openSourceButton
            objectName: "agendaOpenSource"
            Accessible.name: Loc.t("Open source")
            Accessible.description: root.detail.sourceTitle
            Layout.fillWidth: true
            visible: root.detail.showsSource
            implicitHeight: 38
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: openSourceButton.clicked()
            Keys.onEnterPressed: openSourceButton.clicked()
            YFocusRing { shown: openSourceButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Open the related source section")
            onClicked: root.openSource(root.detail.id)
            background: Rectangle {
                radius: 8
                color: YTheme.opacity(root.tint, 0.08)
                border.width: 0.5
                border.color: YTheme.opacity(root.tint, 0.3)
            }
            contentItem: RowLayout {
                spacing: 9
                AgendaSymbolTile {
                    Layout.leftMargin: 10
                    side: 24
                    symbolSize: 11.5
                    radius: 6
                    symbol: root.detail.sourceSymbol
                    tint: root.tint
                }
                ColumnLayout {
                    spacing: 1
                    YText {
                        text: Loc.t("Open source")
                        size: 10.5
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                    YText {
                        text: root.detail.sourceTitle
                        size: 12
                        weight: Font.DemiBold
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                YIcon {
                    Layout.rightMargin: 10
                    name: "arrow.right"
                    size: 10
                    color: root.tint
                }
            }
        }

        AbstractButton {
            id: completionButton
            objectName: "agendaCompletion"
            Accessible.name: root.detail.actionTitle
            Layout.fillWidth: true
            visible: root.detail.actionTitle.length > 0
            enabled: !root.busy
            opacity: !root.busy || root.model.mutatingItemId === root.detail.id ? 1.0 : 0.6
            implicitHeight: 38
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: completionButton.clicked()
            Keys.onEnterPressed: completionButton.clicked()
            YFocusRing { shown: completionButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            onClicked: root.model.toggleCompletion(root.detail.id)
            background: Rectangle {
                radius: 8
                color: YTheme.opacity(root.stateTint, 0.08)
                border.width: 0.5
                border.color: YTheme.opacity(root.stateTint, 0.3)
            }
            contentItem: RowLayout {
                spacing: 9
                Item {
                    Layout.leftMargin: 10
                    implicitWidth: 24
                    implicitHeight: 24
                    BusyIndicator {
                        anchors.fill: parent
                        visible: root.model.mutatingItemId === root.detail.id
                        running: visible
                    }
                    AgendaSymbolTile {
                        anchors.fill: parent
                        visible: root.model.mutatingItemId !== root.detail.id
                        side: 24
                        symbolSize: 11.5
                        radius: 6
                        symbol: root.detail.actionSymbol
                        tint: root.stateTint
                    }
                }
                ColumnLayout {
                    spacing: 1
                    YText {
                        text: Loc.t("Status action")
                        size: 10.5
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                    YText {
                        text: root.detail.actionTitle
                        size: 12
                        weight: Font.DemiBold
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: rows.implicitHeight
            YSurface {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 12
                stroke: true
                shadow: false
            }
            // A Column: the facts are made anew with every detail.
            Column {
                id: rows
                anchors.left: parent.left
                anchors.right: parent.right
                Repeater {
                    model: root.detail.rows
                    delegate: Item {
                        id: fact
                        required property agendaDetailRow modelData
                        width: rows.width
                        implicitHeight: factRow.implicitHeight + 20
                        RowLayout {
                            id: factRow
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 10
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            YText {
                                Layout.preferredWidth: 72
                                Layout.alignment: Qt.AlignTop
                                text: fact.modelData.label
                                size: 11.5
                                weight: Font.DemiBold
                                color: YTheme.textTertiary
                                elide: Text.ElideRight
                            }
                            YText {
                                Layout.fillWidth: true
                                text: fact.modelData.value
                                size: 11.8
                                weight: Font.Medium
                                wrapMode: Text.Wrap
                            }
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: YTheme.opacity(YTheme.divider, 0.35)
                        }
                    }
                }
            }
        }

        YText {
            objectName: "agendaGeneratedNote"
            Layout.fillWidth: true
            visible: root.detail.generated
            text: Loc.t("Generated from source data. To change it, edit the linked vault record, subscription, or roadmap item.")
            size: 11.5
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
            padding: 12
            YSurface {
                z: -1
                anchors.fill: parent
                kind: YTheme.Control
                radius: 12
                stroke: true
                shadow: false
            }
        }
    }
}
