pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Weather
import Yorvane.App

// The one-time region sheet of a signed-in account: country, time zone, date format and time format, proposed
// from this computer, and where the home weather comes from. Confirming saves the choices, applies the weather
// source and marks the setup done; the shell then takes it away. Escape sets it aside without saving or asking
// anything (never while a city is being resolved), so it is asked again another time, and the keyboard goes
// back to where it was.
Popup {
    id: sheet
    objectName: "regionWeatherSetupSheet"

    required property AppState appState
    readonly property RegionSetupModel setup: RegionSetupModel {
        preferences: sheet.appState ? sheet.appState.preferences : null
        weather: sheet.appState ? sheet.appState.weather : sheet.noWeather
    }
    // No weather at all while there is no state to take it from.
    property weatherServices noWeather

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: sheet.setup.resolving ? Popup.NoAutoClose : Popup.CloseOnEscape
    padding: 0
    width: RegionSetupMetrics.sheetWidth
    height: parent ? Math.min(parent.height - 2 * YTheme.sectionSpacing,
                              Math.max(RegionSetupMetrics.sheetMinHeight, column.implicitHeight))
                   : RegionSetupMetrics.sheetMinHeight

    // The control that had the keyboard before the sheet came.
    property Item cameFrom: null

    Component.onCompleted: {
        cameFrom = Window.activeFocusItem;
        open();
    }
    onClosed: {
        const back = sheet.cameFrom;
        if (sheet.appState && sheet.appState.preferences.regionSheetPresented)
            sheet.appState.preferences.regionSheetPresented = false;
        if (back)
            back.forceActiveFocus(Qt.OtherFocusReason);
    }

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
                                visible: sheet.setup.countryCode !== ""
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
                                // A computer that names no country gets none proposed: the person picks one.
                                selectedTitle: sheet.setup.countryCode !== "" ? sheet.setup.countryName
                                                                              : Loc.t("Choose a country from the list.")
                                options: sheet.setup.countryOptions
                                onQueryChanged: sheet.setup.countryQuery = countryPicker.query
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
                                options: sheet.setup.timezoneOptions
                                onQueryChanged: sheet.setup.timezoneQuery = timezonePicker.query
                                maxWidth: RegionSetupMetrics.timezonePickerMaxWidth
                                onPicked: value => sheet.setup.selectTimezone(value)
                            }
                            YClickable {
                                id: computerZone
                                objectName: "useComputerTimezone"
                                implicitWidth: RegionSetupMetrics.iconButton
                                implicitHeight: RegionSetupMetrics.iconButton
                                text: Loc.t("Use this computer's timezone")
                                ringRadius: YTheme.radiusRow + YTheme.strokeFocusRing
                                onClicked: sheet.setup.useComputerTimezone()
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
                                ToolTip.visible: computerZone.hovered
                                ToolTip.text: computerZone.text
                            }
                        }

                        RegionSetupInfoRow {
                            Layout.topMargin: YTheme.spaceL
                            icon: "clock.badge.checkmark"
                            text: Loc.t("This computer reports %1. Linux does not require a permission prompt for system time or timezone.")
                                      .arg(sheet.setup.computerTimezone)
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
                                selectedTitle: sheet.setup.dateFormatTitle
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
                                        delegate: YClickable {
                                            id: segment
                                            required property var modelData
                                            readonly property bool selected: sheet.setup.timeFormat === modelData.value
                                            objectName: "timeFormat_" + modelData.value
                                            text: Loc.t(segment.modelData.title)
                                            ringRadius: YTheme.radiusRow + YTheme.strokeFocusRing
                                            Accessible.role: Accessible.RadioButton
                                            Accessible.checkable: true
                                            Accessible.checked: segment.selected
                                            onClicked: sheet.setup.timeFormat = segment.modelData.value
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
                                        }
                                    }
                                }
                            }
                        }

                        RegionSetupInfoRow {
                            Layout.topMargin: YTheme.spaceL
                            icon: "internaldrive"
                            text: Loc.t("With Yorvane Cloud, your country and time zone are saved to your profile.")
                        }
                    }
                }

                ContentCard {
                    objectName: "weatherCard"
                    title: "Weather"

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        YText {
                            Layout.fillWidth: true
                            text: Loc.t("Choose one weather source. Yorvane will not ask for location permission until you confirm this setup.")
                            size: RegionSetupMetrics.lineText
                            color: YTheme.textSecondary
                            wrapMode: Text.WordWrap
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            Repeater {
                                model: [
                                    { choice: "currentLocation", title: "Use current location",
                                      subtitle: "Asked after you confirm.", symbol: "location.fill", tint: "accent" },
                                    { choice: "manualCity", title: "Enter city manually",
                                      subtitle: "Use a saved city for Home.", symbol: "building.2.crop.circle",
                                      tint: "success" },
                                    { choice: "skip", title: "Skip for now", subtitle: "A reminder stays on Home.",
                                      symbol: "forward.circle", tint: "warning" }
                                ]
                                delegate: RegionWeatherOptionButton {
                                    required property var modelData
                                    objectName: "weatherChoice_" + modelData.choice
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    Layout.alignment: Qt.AlignTop
                                    title: modelData.title
                                    subtitle: modelData.subtitle
                                    systemImage: modelData.symbol
                                    tint: YTheme[modelData.tint]
                                    isSelected: sheet.setup.weatherChoice === modelData.choice
                                    onClicked: sheet.setup.selectWeatherChoice(modelData.choice)
                                }
                            }
                        }

                        ColumnLayout {
                            objectName: "cityBlock"
                            visible: sheet.setup.weatherChoice === "manualCity"
                            Layout.fillWidth: true
                            spacing: 7

                            YText {
                                text: Loc.t("Suggested city")
                                size: 11
                                weight: Font.DemiBold
                                color: YTheme.textTertiary
                            }
                            TextField {
                                id: cityField
                                objectName: "cityField"
                                Layout.fillWidth: true
                                text: sheet.setup.manualCity
                                placeholderText: Loc.t("City, Country")
                                Accessible.name: placeholderText
                                placeholderTextColor: YTheme.textTertiary
                                color: YTheme.textPrimary
                                font.family: YTheme.fontFamily
                                font.pointSize: YTheme.pt(RegionSetupMetrics.lineText)
                                font.weight: Font.Medium
                                leftPadding: 10
                                rightPadding: 10
                                topPadding: 8
                                bottomPadding: 8
                                background: YRoundedSurfaceBackground {
                                    kind: YTheme.Control
                                    radius: 8
                                    stroke: true
                                    lineWidth: 0.6
                                }
                                onTextEdited: sheet.setup.manualCity = cityField.text
                                // Return confirms as the button does, also with an empty field (which explains why
                                // nothing happened); never while a confirmation runs.
                                onAccepted: sheet.setup.confirm()
                            }
                            RowLayout {
                                objectName: "citySearching"
                                visible: sheet.setup.cityInput.searching
                                Layout.leftMargin: 2
                                Layout.rightMargin: 2
                                spacing: 6
                                BusyIndicator {
                                    implicitWidth: 14
                                    implicitHeight: 14
                                    running: parent.visible
                                }
                                YText {
                                    text: Loc.t("Searching locations")
                                    size: 11
                                    weight: Font.Medium
                                    color: YTheme.textTertiary
                                }
                            }
                            Item {
                                id: citySuggestions
                                objectName: "citySuggestions"
                                visible: !sheet.setup.cityInput.searching && suggestionRepeater.count > 0
                                Layout.fillWidth: true
                                implicitHeight: suggestionColumn.implicitHeight + 6
                                // The suggestions open under the field, often below the sheet's fold: brought
                                // into sight when they come, once laid out.
                                onVisibleChanged: if (visible) YReveal.inViewSoon(citySuggestions)
                                onImplicitHeightChanged: if (visible) YReveal.inViewSoon(citySuggestions)
                                YRoundedSurfaceBackground {
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    radius: 8
                                    stroke: true
                                    lineWidth: 0.6
                                }
                                // A Column: the suggestions are made anew with every answer of the search.
                                Column {
                                    id: suggestionColumn
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.top: parent.top
                                    anchors.margins: 3
                                    spacing: 2
                                    Repeater {
                                        id: suggestionRepeater
                                        model: sheet.setup.cityInput.suggestions
                                        delegate: T.AbstractButton {
                                            id: suggestion
                                            required property int index
                                            required property string title
                                            required property string subtitle
                                            objectName: "citySuggestion" + index
                                            Accessible.name: suggestion.title
                                            Accessible.description: suggestion.subtitle
                                            width: suggestionColumn.width
                                            leftPadding: 9
                                            rightPadding: 9
                                            topPadding: 6
                                            bottomPadding: 6
                                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                                            implicitHeight: implicitContentHeight + topPadding + bottomPadding
                                            contentItem: RowLayout {
                                                spacing: 8
                                                Item {
                                                    implicitWidth: 17
                                                    implicitHeight: 17
                                                    YIcon {
                                                        anchors.centerIn: parent
                                                        name: "mappin.and.ellipse"
                                                        size: 11
                                                        color: YTheme.accent
                                                    }
                                                }
                                                ColumnLayout {
                                                    Layout.fillWidth: true
                                                    spacing: 1
                                                    YText {
                                                        Layout.fillWidth: true
                                                        text: suggestion.title
                                                        size: 12
                                                        weight: Font.DemiBold
                                                        elide: Text.ElideRight
                                                        maximumLineCount: 1
                                                    }
                                                    YText {
                                                        Layout.fillWidth: true
                                                        visible: suggestion.subtitle.length > 0
                                                        text: suggestion.subtitle
                                                        size: 10.5
                                                        color: YTheme.textTertiary
                                                        elide: Text.ElideRight
                                                        maximumLineCount: 1
                                                    }
                                                }
                                            }
                                            onClicked: sheet.setup.pickCitySuggestion(suggestion.index)
                                        }
                                    }
                                }
                            }
                        }

                        RegionWeatherPreviewRow {
                            objectName: "weatherPreview"
                            visible: sheet.setup.hasWeatherSnapshot
                            Layout.fillWidth: true
                            snapshot: sheet.setup.weatherSnapshot
                        }
                        RegionSetupInfoRow {
                            objectName: "weatherMessage"
                            visible: !sheet.setup.hasWeatherSnapshot && sheet.setup.weatherMessage.length > 0
                            icon: "info.circle"
                            text: sheet.setup.weatherMessage
                            tint: YTheme.warning
                        }

                        RegionSetupRow {
                            objectName: "locationAccessOff"
                            visible: sheet.setup.locationAccessOff
                            icon: "location.slash"
                            title: "Location access is off"
                            subtitle: "Allow location access for Yorvane in your desktop's privacy settings."

                            STSecondaryButton {
                                visible: sheet.setup.canOpenLocationSettings
                                label: "Open Location Settings"
                                systemImage: "gear"
                                onClicked: sheet.setup.openLocationSettings()
                            }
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

            RowLayout {
                objectName: "resolvingNote"
                visible: sheet.setup.resolving
                Layout.fillWidth: true
                spacing: YTheme.spaceS
                BusyIndicator {
                    implicitWidth: 16
                    implicitHeight: 16
                    running: parent.visible
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Checking weather setup...")
                    size: YTheme.textSubtitle
                    color: YTheme.textSecondary
                }
            }
            YText {
                visible: !sheet.setup.resolving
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
                enabled: sheet.setup.canConfirm && !sheet.setup.resolving
                text: Loc.t(sheet.setup.confirmTitle)
                onClicked: sheet.setup.confirm()
                Keys.onReturnPressed: confirm.clicked()
                Keys.onEnterPressed: confirm.clicked()
                background: YCapsuleSurfaceBackground {
                    kind: YTheme.Control
                    fill: sheet.setup.canConfirm ? YTheme.primaryAction : YTheme.controlSurface
                    fillOpacity: confirm.down ? 0.85 : 1
                }
                contentItem: Row {
                    spacing: YTheme.spaceS
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark.circle.fill"
                        size: RegionSetupMetrics.lineText
                        color: sheet.setup.canConfirm ? "white" : YTheme.textTertiary
                    }
                    YText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: confirm.text
                        size: RegionSetupMetrics.lineText
                        weight: Font.DemiBold
                        color: sheet.setup.canConfirm ? "white" : YTheme.textTertiary
                    }
                }
            }
        }
    }
}
