pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Weather

// The home dashboard's weather card over its sky: the temperature or a message, the condition or a detail,
// up to four hourly chips, the place and the time of the last update, and the city editor while no weather
// can be shown for want of a place. It loads nothing: the owner hands it the snapshot and the city text and
// does the work behind the three signals.
Item {
    id: card

    property homeWeatherSnapshot snapshot
    // The city text of the editor; the owner keeps it and hears of each edit.
    property string manualLocation
    property weatherServices weather
    property bool reduceMotion: false

    signal manualLocationEdited(string text)
    signal saveManualLocation
    signal useCurrentLocation

    readonly property bool night: HomeWeatherCardPresentation.night(card.snapshot)
    readonly property color primaryText: card.night ? Qt.rgba(1, 1, 1, 0.94) : YTheme.textPrimary

    implicitWidth: 420
    implicitHeight: content.implicitHeight + 2 * WeatherMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: YTheme.usesGlassSurfaces
    }

    Item {
        objectName: "weatherScene"
        anchors.fill: parent
        opacity: sky.sceneOpacity

        WeatherAtmosphere {
            id: sky
            objectName: "weatherSky"
            anchors.fill: parent
            cornerRadius: YTheme.radiusCard
            weatherState: card.snapshot.state
            visualKind: card.snapshot.visualKind
            isDay: card.snapshot.isDay
            darkPalette: YTheme.dark
            infoColor: YTheme.info
            windowActive: card.Window.active
            reduceMotion: card.reduceMotion
            lowPower: WeatherPowerSaving.active
            // The temperature and the condition as far as their letters reach, and the forecast hours under
            // them: the clouds keep clear of all of them.
            clearArea: {
                const left = content.x + headerRow.x + titleColumn.x;
                const top = content.y + headerRow.y + titleColumn.y;
                const textWidth = Math.max(titleText.contentWidth, subtitleText.visible ? subtitleText.contentWidth : 0);
                const textBottom = top + (subtitleText.visible ? subtitleText.y + subtitleText.contentHeight
                                                               : titleText.y + titleText.contentHeight);
                if (!strip.visible)
                    return Qt.rect(left, top, textWidth, textBottom - top);
                const stripLeft = content.x + strip.x;
                const right = Math.max(left + textWidth, stripLeft + strip.width);
                const bottom = Math.max(textBottom, content.y + strip.y + strip.height);
                const x = Math.min(left, stripLeft);
                return Qt.rect(x, top, right - x, bottom - top);
            }
        }
        YIcon {
            objectName: "weatherMoon"
            visible: !sky.day
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: WeatherMetrics.moonTop
            anchors.rightMargin: WeatherMetrics.moonRight
            name: "moon.stars.fill"
            size: WeatherMetrics.moonSize
            color: Qt.rgba(1, 1, 1, 0.58)
        }
    }

    // Held at the top: a card made taller by its row keeps its texts where they start.
    ColumnLayout {
        id: content
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: WeatherMetrics.cardPadding
        spacing: WeatherMetrics.cardSpacing

        RowLayout {
            id: headerRow
            Layout.fillWidth: true
            Layout.rightMargin: WeatherMetrics.moonCorner + YTheme.spaceXl
            spacing: YTheme.spaceXl

            ColumnLayout {
                id: titleColumn
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: WeatherMetrics.headerLineSpacing
                YText {
                    id: titleText
                    objectName: "weatherTitle"
                    Layout.fillWidth: true
                    text: HomeWeatherCardPresentation.title(card.snapshot, Loc.languageCode)
                    size: HomeWeatherCardPresentation.titleSize(card.snapshot)
                    weight: Font.Bold
                    color: card.primaryText
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: Math.max(1, Math.floor(font.pointSize * 0.62))
                    elide: Text.ElideRight
                }
                YText {
                    id: subtitleText
                    objectName: "weatherSubtitle"
                    Layout.fillWidth: true
                    text: HomeWeatherCardPresentation.subtitle(card.snapshot, Loc.languageCode)
                    size: WeatherMetrics.subtitleText
                    weight: Font.Medium
                    color: card.night ? Qt.rgba(1, 1, 1, 0.72) : YTheme.textSecondary
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }

        Row {
            id: strip
            objectName: "forecastStrip"
            readonly property int chipCount: HomeWeatherCardPresentation.chipCount(card.snapshot)
            visible: strip.chipCount > 0
            Layout.fillWidth: true
            topPadding: 1
            spacing: YTheme.spaceM

            Repeater {
                model: HomeWeatherCardPresentation.chips(card.snapshot)
                delegate: Row {
                    id: slot
                    required property int index
                    required property homeWeatherForecastPoint modelData
                    spacing: YTheme.spaceM

                    Column {
                        id: chip
                        objectName: "forecastChip"
                        readonly property weatherTint tint: HomeWeatherCardPresentation.chipTint(slot.modelData)
                        width: Math.max(WeatherMetrics.chipMinWidth, implicitWidth)
                        spacing: 2
                        YTabularText {
                            text: slot.modelData.timeLabel
                            size: WeatherMetrics.chipTimeText
                            weight: Font.Medium
                            color: card.night ? Qt.rgba(1, 1, 1, 0.54) : YTheme.textTertiary
                        }
                        Row {
                            spacing: 3
                            Item {
                                width: WeatherMetrics.chipIconBox
                                height: WeatherMetrics.chipIconBox
                                anchors.verticalCenter: parent.verticalCenter
                                YIcon {
                                    anchors.centerIn: parent
                                    name: slot.modelData.systemImage
                                    size: WeatherMetrics.chipTimeText
                                    color: {
                                        const base = YTheme[chip.tint.role];
                                        return Qt.rgba(base.r, base.g, base.b, chip.tint.opacity);
                                    }
                                }
                            }
                            YTabularText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: slot.modelData.temperature
                                size: WeatherMetrics.chipTemperatureText
                                weight: Font.DemiBold
                                color: card.night ? Qt.rgba(1, 1, 1, 0.76) : YTheme.textSecondary
                            }
                        }
                    }
                    Rectangle {
                        objectName: "forecastBar"
                        visible: slot.index < strip.chipCount - 1
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: WeatherMetrics.stripBarHeight
                        color: card.night ? Qt.rgba(1, 1, 1, 0.16)
                                          : Qt.rgba(YTheme.textTertiary.r, YTheme.textTertiary.g,
                                                    YTheme.textTertiary.b, 0.14)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: WeatherMetrics.metaSpacing
            MetaText {
                objectName: "locationMeta"
                label: Loc.t("Location")
                value: HomeWeatherCardPresentation.location(card.snapshot, Loc.languageCode)
                night: card.night
            }
            MetaText {
                objectName: "updatedMeta"
                label: Loc.t("Updated")
                night: card.night
                value: HomeWeatherCardPresentation.updatedLabel(card.snapshot, Loc.languageCode, Loc.localePreferences)
            }
        }

        // Made only while a place would help (most starts never show it); going, it drops a search still
        // waiting, and what was typed stays with the owner, which hands it back when it comes again.
        Column {
            id: editorSlot
            Layout.fillWidth: true
            visible: editorSlotRepeater.count > 0
            Repeater {
                id: editorSlotRepeater
                model: HomeWeatherCardPresentation.showsEditor(card.snapshot) ? 1 : 0
                delegate: HomeWeatherManualLocationInput {
                    id: editor
                    objectName: "weatherEditor"
                    width: editorSlot.width
                    value: card.manualLocation
                    weather: card.weather
                    onValueChanged: {
                        if (editor.value !== card.manualLocation)
                            card.manualLocationEdited(editor.value);
                    }
                    onSaveRequested: card.saveManualLocation()
                    onCurrentLocationRequested: card.useCurrentLocation()
                }
            }
        }
    }

    component MetaText: ColumnLayout {
        id: meta
        property string label
        property string value
        property bool night
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 1
        YText {
            Layout.fillWidth: true
            text: meta.label
            size: WeatherMetrics.metaLabelText
            weight: Font.Medium
            color: meta.night ? Qt.rgba(1, 1, 1, 0.48) : YTheme.textTertiary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        YText {
            Layout.fillWidth: true
            text: meta.value
            size: WeatherMetrics.metaValueText
            weight: Font.DemiBold
            color: meta.night ? Qt.rgba(1, 1, 1, 0.86) : YTheme.textPrimary
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.max(1, Math.floor(font.pointSize * 0.75))
            elide: Text.ElideRight
        }
    }
}
