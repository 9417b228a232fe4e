pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Weather

// The small editor under the weather card when no weather can be shown: a "City, Country" field with live
// suggestions, "Use city", "Use this computer's location" and, while the desktop refused location access,
// a way to its settings. The city text belongs to the owner: it sets `value` and reads it back; saving and
// switching to this computer's position are the owner's, through the two signals.
ColumnLayout {
    id: root

    property string value
    property weatherServices weather
    property WeatherCityInputModel model: WeatherCityInputModel {
        weather: root.weather
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    signal saveRequested
    signal currentLocationRequested

    // Changes before the editor is first shown (its first value) start no search.
    property bool shown: false

    spacing: WeatherMetrics.inputSpacing

    onValueChanged: {
        if (root.shown)
            root.model.textChanged(root.value);
    }
    Component.onCompleted: {
        root.shown = true;
        root.model.refreshLocationAccess();
    }

    TextField {
        id: field
        objectName: "cityField"
        Layout.fillWidth: true
        text: root.value
        placeholderText: Loc.t("City, Country")
        Accessible.name: placeholderText
        placeholderTextColor: YTheme.textTertiary
        color: YTheme.textPrimary
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(WeatherMetrics.fieldText)
        font.weight: Font.Medium
        leftPadding: WeatherMetrics.fieldPaddingH
        rightPadding: WeatherMetrics.fieldPaddingH
        topPadding: WeatherMetrics.fieldPaddingV
        bottomPadding: WeatherMetrics.fieldPaddingV
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: YTheme.strokeControl
        }
        onTextEdited: root.value = field.text
        onAccepted: root.saveRequested()
    }

    RowLayout {
        objectName: "searchingRow"
        visible: root.model.searching
        Layout.leftMargin: WeatherMetrics.spinnerPaddingH
        Layout.rightMargin: WeatherMetrics.spinnerPaddingH
        spacing: YTheme.spaceS
        Spinner {
            running: parent.visible
        }
        YText {
            text: Loc.t("Searching locations")
            size: WeatherMetrics.smallText
            weight: Font.Medium
            color: YTheme.textTertiary
        }
    }

    Item {
        objectName: "suggestionList"
        visible: !root.model.searching && suggestionRepeater.count > 0
        Layout.fillWidth: true
        implicitHeight: suggestionColumn.implicitHeight + 2 * WeatherMetrics.listPadding

        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: YTheme.strokeControl
        }
        // A Column: the suggestions are made anew with every answer of the search.
        Column {
            id: suggestionColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: WeatherMetrics.listPadding
            spacing: YTheme.spaceXxs
            Repeater {
                id: suggestionRepeater
                model: root.model.suggestions
                delegate: T.AbstractButton {
                    id: row
                    required property int index
                    required property string title
                    required property string subtitle
                    objectName: "suggestion" + index
                    Accessible.name: row.title
                    Accessible.description: row.subtitle
                    width: suggestionColumn.width
                    leftPadding: YTheme.spaceM
                    rightPadding: YTheme.spaceM
                    topPadding: YTheme.spaceS
                    bottomPadding: YTheme.spaceS
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    contentItem: RowLayout {
                        spacing: 0
                        Item {
                            implicitWidth: WeatherMetrics.rowIconBox
                            implicitHeight: WeatherMetrics.rowIconBox
                            YIcon {
                                anchors.centerIn: parent
                                name: "mappin.and.ellipse"
                                size: WeatherMetrics.smallText
                                color: YTheme.accent
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: WeatherMetrics.rowColumnSpacing
                            YText {
                                Layout.fillWidth: true
                                text: row.title
                                size: WeatherMetrics.fieldText
                                weight: Font.DemiBold
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            YText {
                                Layout.fillWidth: true
                                visible: row.subtitle.length > 0
                                text: row.subtitle
                                size: WeatherMetrics.smallText
                                color: YTheme.textTertiary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                    }
                    onClicked: {
                        const picked = root.model.pick(row.index, root.value);
                        root.value = picked;
                        root.saveRequested();
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: YTheme.spaceM
        InputButton {
            objectName: "useCityButton"
            title: Loc.t("Use city")
            symbol: "checkmark"
            tint: YTheme.accent
            onClicked: root.saveRequested()
        }
        InputButton {
            objectName: "useLocationButton"
            title: Loc.t("Use this computer's location")
            symbol: "location"
            tint: YTheme.textSecondary
            onClicked: root.currentLocationRequested()
        }
        InputButton {
            objectName: "locationSettingsButton"
            visible: root.model.showsLocationSettings
            title: Loc.t("Open Location Settings")
            symbol: "gear"
            tint: YTheme.warning
            onClicked: root.model.openLocationSettings()
        }
    }

    component InputButton: T.AbstractButton {
        id: button
        Accessible.name: button.title
        property string title
        property string symbol
        property color tint
        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight
        contentItem: RowLayout {
            spacing: YTheme.spaceXs
            YIcon {
                name: button.symbol
                size: WeatherMetrics.smallText
                color: button.tint
            }
            YText {
                text: button.title
                size: WeatherMetrics.smallText
                weight: Font.DemiBold
                color: button.tint
            }
        }
    }

    // A ring with a dot running round it, in the caption's colour.
    component Spinner: Item {
        id: spinner
        property bool running: false
        implicitWidth: WeatherMetrics.spinnerSize
        implicitHeight: WeatherMetrics.spinnerSize
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: WeatherMetrics.spinnerStroke
            border.color: YTheme.textTertiary
            opacity: 0.35
        }
        Item {
            anchors.fill: parent
            Rectangle {
                x: (parent.width - width) / 2
                width: WeatherMetrics.spinnerStroke * 2
                height: width
                radius: width / 2
                color: YTheme.textTertiary
            }
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.running
            }
        }
    }
}
