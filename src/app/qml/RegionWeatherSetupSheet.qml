pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The one-time region sheet of a signed-in account: country, time zone, date format and time format, proposed
// from this computer. It has no way out but confirming, which saves the choices and marks the setup done; the
// shell then takes it away.
Popup {
    id: sheet
    objectName: "regionWeatherSetupSheet"

    required property AppState appState
    readonly property RegionSetupModel setup: RegionSetupModel {
        preferences: sheet.appState ? sheet.appState.preferences : null
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: RegionSetupMetrics.sheetWidth
    height: parent ? Math.min(parent.height - 2 * YTheme.sectionSpacing,
                              Math.max(RegionSetupMetrics.sheetMinHeight, column.implicitHeight))
                   : RegionSetupMetrics.sheetMinHeight

    Component.onCompleted: open()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, RegionSetupMetrics.scrimOpacity)
    }

    background: YRoundedSurfaceBackground {
        kind: YTheme.Card
        radius: YTheme.radiusCard
        fill: YTheme.background
        fillOpacity: 1
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: true
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "regionSetupHeader"
            Layout.fillWidth: true
            Layout.leftMargin: RegionSetupMetrics.headerPaddingX
            Layout.rightMargin: RegionSetupMetrics.headerPaddingX
            Layout.topMargin: RegionSetupMetrics.headerPaddingTop
            Layout.bottomMargin: RegionSetupMetrics.headerPaddingBottom
            spacing: RegionSetupMetrics.headerSpacing

            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: RegionSetupMetrics.headerTile
                implicitHeight: RegionSetupMetrics.headerTile
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: RegionSetupMetrics.headerTileRadius
                    stroke: true
                    shadow: false
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "cloud.sun.fill"
                    size: RegionSetupMetrics.headerSymbol
                    color: YTheme.accent
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceXs
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Region & Weather Setup")
                    size: YTheme.textTitle
                    weight: Font.Bold
                    wrapMode: Text.WordWrap
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Choose how Yorvane should read your region, timezone and Home weather.")
                    size: RegionSetupMetrics.lineText
                    color: YTheme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            contentHeight: cards.implicitHeight + 2 * YTheme.cardPadding
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            ColumnLayout {
                id: cards
                x: YTheme.cardPadding
                y: YTheme.cardPadding
                width: scroll.availableWidth - 2 * YTheme.cardPadding
                spacing: YTheme.cardSpacing

                ContentCard {
                    objectName: "regionCard"
                    title: "Region"

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        RegionSetupRow {
                            icon: "flag"
                            title: "Country"
                            subtitle: "Suggested from this computer's region. You can choose another country."

                            YText {
                                objectName: "countryBadge"
                                text: sheet.setup.countryCode
                                size: YTheme.textSectionTitle
                                weight: Font.Bold
                                color: YTheme.textSecondary
                                leftPadding: RegionSetupMetrics.badgePaddingX
                                rightPadding: RegionSetupMetrics.badgePaddingX
                                topPadding: RegionSetupMetrics.badgePaddingY
                                bottomPadding: RegionSetupMetrics.badgePaddingY
                                YCapsuleSurfaceBackground {
                                    anchors.fill: parent
                                    z: -1
                                    kind: YTheme.Control
                                    stroke: true
                                    strokeColor: YTheme.border
                                    lineWidth: YTheme.strokeHairline
                                }
                            }
                            RegionSetupPicker {
                                id: countryPicker
                                objectName: "countryPicker"
                                selectedValue: sheet.setup.countryCode
                                selectedTitle: sheet.setup.countryName
                                options: sheet.setup.countryOptions(countryPicker.query)
                                maxWidth: RegionSetupMetrics.countryPickerMaxWidth
                                onPicked: value => sheet.setup.selectCountry(value)
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: YTheme.divider
                        }

                        RegionSetupRow {
                            icon: "clock"
                            title: "Timezone"
                            subtitle: "Yorvane can use this computer's timezone or a manually selected timezone."

                            RegionSetupPicker {
                                id: timezonePicker
                                objectName: "timezonePicker"
                                selectedValue: sheet.setup.timezone
                                selectedTitle: sheet.setup.timezone
                                options: sheet.setup.timezoneOptions(timezonePicker.query)
                                maxWidth: RegionSetupMetrics.timezonePickerMaxWidth
                                onPicked: value => sheet.setup.selectTimezone(value)
                            }
                            Item {
                                implicitWidth: RegionSetupMetrics.iconButton
                                implicitHeight: RegionSetupMetrics.iconButton
                                YSurface {
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    radius: YTheme.radiusRow
                                    stroke: true
                                    shadow: false
                                }
                                YIcon {
                                    anchors.centerIn: parent
                                    name: "desktopcomputer"
                                    size: RegionSetupMetrics.iconButtonSymbol
                                    color: YTheme.textSecondary
                                }
                                MouseArea {
                                    id: computerZone
                                    objectName: "useComputerTimezone"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: sheet.setup.useComputerTimezone()
                                }
                                ToolTip.visible: computerZone.containsMouse
                                ToolTip.text: Loc.t("Use this computer's timezone")
                            }
                        }

                        RegionSetupInfoRow {
                            Layout.topMargin: YTheme.spaceL
                            icon: "clock.badge.checkmark"
                            text: Loc.t("This computer reports") + " " + sheet.setup.computerTimezone + ". "
                                  + Loc.t("Linux does not require a permission prompt for system time or timezone.")
                        }
                    }
                }

                ContentCard {
                    objectName: "formatsCard"
                    title: "Date & time format"

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        RegionSetupRow {
                            icon: "calendar"
                            title: "Date format"
                            subtitle: "Suggested from this computer's locale."

                            RegionSetupPicker {
                                objectName: "dateFormatPicker"
                                searchable: false
                                selectedValue: sheet.setup.dateFormat
                                selectedTitle: {
                                    const options = sheet.setup.dateFormatOptions;
                                    for (let i = 0; i < options.length; ++i) {
                                        if (options[i].value === sheet.setup.dateFormat)
                                            return options[i].title;
                                    }
                                    return "";
                                }
                                options: sheet.setup.dateFormatOptions
                                minWidth: 0
                                popoverWidth: RegionSetupMetrics.pickerMinWidth
                                onPicked: value => sheet.setup.dateFormat = value
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: YTheme.divider
                        }

                        RegionSetupRow {
                            icon: "clock.badge"
                            title: "Time format"
                            subtitle: "Saved as a preference on this computer."

                            Item {
                                objectName: "timeFormatChoice"
                                implicitWidth: segments.implicitWidth
                                implicitHeight: segments.implicitHeight
                                YRoundedSurfaceBackground {
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    radius: YTheme.radiusControl
                                    stroke: true
                                    lineWidth: YTheme.strokeControl
                                }
                                Row {
                                    id: segments
                                    padding: YTheme.spaceXxs
                                    spacing: YTheme.spaceXxs
                                    Repeater {
                                        model: [{ value: "h24", title: "24h" }, { value: "h12", title: "12h" }]
                                        delegate: Item {
                                            id: segment
                                            required property var modelData
                                            readonly property bool selected: sheet.setup.timeFormat === modelData.value
                                            objectName: "timeFormat_" + modelData.value
                                            implicitWidth: segmentRow.implicitWidth + 2 * YTheme.spaceL
                                            implicitHeight: YTheme.actionButtonHeight - 2 * YTheme.spaceXxs
                                            Rectangle {
                                                anchors.fill: parent
                                                radius: YTheme.radiusRow
                                                color: segment.selected ? YTheme.accentSoft : "transparent"
                                            }
                                            Row {
                                                id: segmentRow
                                                anchors.centerIn: parent
                                                spacing: YTheme.spaceXs
                                                YIcon {
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    name: "clock"
                                                    size: YTheme.iconS
                                                    color: segment.selected ? YTheme.accent : YTheme.textSecondary
                                                }
                                                YText {
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: Loc.t(segment.modelData.title)
                                                    size: YTheme.textSubtitle
                                                    weight: segment.selected ? Font.DemiBold : Font.Normal
                                                    color: segment.selected ? YTheme.accent : YTheme.textPrimary
                                                }
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                cursorShape: Qt.PointingHandCursor
                                                onClicked: sheet.setup.timeFormat = segment.modelData.value
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        RegionSetupInfoRow {
                            Layout.topMargin: YTheme.spaceL
                            icon: "internaldrive"
                            text: Loc.t("Country and timezone sync to PATCH /profile when Cloud is active. Date and time format stay local because the backend does not expose writable fields for them yet.")
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }

        RowLayout {
            objectName: "regionSetupFooter"
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.cardPadding
            Layout.rightMargin: YTheme.cardPadding
            Layout.topMargin: RegionSetupMetrics.footerPaddingY
            Layout.bottomMargin: RegionSetupMetrics.footerPaddingY
            spacing: YTheme.spaceXl

            YText {
                Layout.fillWidth: true
                text: Loc.t("This setup is shown once for this account. You can run it again from Settings.")
                size: YTheme.textSubtitle
                color: YTheme.textTertiary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            // The sheet's default button: it holds the keyboard, so Return confirms as a click does.
            Button {
                id: confirm
                objectName: "confirmSetup"
                focus: true
                hoverEnabled: true
                leftPadding: RegionSetupMetrics.confirmPaddingX
                rightPadding: RegionSetupMetrics.confirmPaddingX
                topPadding: RegionSetupMetrics.confirmPaddingY
                bottomPadding: RegionSetupMetrics.confirmPaddingY
                text: Loc.t("Confirm setup")
                onClicked: sheet.setup.confirm()
                Keys.onReturnPressed: confirm.clicked()
                Keys.onEnterPressed: confirm.clicked()
                background: YCapsuleSurfaceBackground {
                    kind: YTheme.Control
                    fill: YTheme.primaryAction
                    fillOpacity: confirm.down ? 0.85 : 1
                }
                contentItem: Row {
                    spacing: YTheme.spaceS
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark.circle.fill"
                        size: RegionSetupMetrics.lineText
                        color: "white"
                    }
                    YText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: confirm.text
                        size: RegionSetupMetrics.lineText
                        weight: Font.DemiBold
                        color: "white"
                    }
                }
            }
        }
    }
}
