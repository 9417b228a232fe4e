pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The saved suggestions of a record title field, below it, opened and closed by its suggestions model.
Popup {
    id: popup

    required property FinanceTitleSuggestionsModel suggestions

    width: FinanceMetrics.suggestionsWidth
    padding: FinanceMetrics.suggestionsPadding
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    visible: suggestions.showsSuggestions
    onClosed: suggestions.showsSuggestions = false

    // Nothing shows through the popover.
    background: Rectangle {
        color: YTheme.popupSurface
        radius: YTheme.radiusControl
        border.width: YTheme.strokeHairline
        border.color: YTheme.border
    }

    ColumnLayout {
        width: popup.availableWidth
        spacing: FinanceMetrics.suggestionsSpacing

        YText {
            text: Loc.t("Saved suggestions")
            size: FinanceMetrics.suggestionsHeader
            weight: Font.DemiBold
            color: YTheme.textPrimary
        }
        YText {
            objectName: "noSuggestion"
            Layout.fillWidth: true
            Layout.topMargin: YTheme.spaceXs
            Layout.bottomMargin: YTheme.spaceXs
            visible: popup.suggestions.rowCount === 0
            text: Loc.t("No matching saved suggestion")
            size: FinanceMetrics.suggestionsEmpty
            weight: Font.Medium
            color: YTheme.textTertiary
        }
        // A Column: the suggestions are made anew with every search.
        Column {
            id: suggestionRows
            Layout.fillWidth: true
            visible: suggestionRowsRepeater.count > 0
            spacing: FinanceMetrics.suggestionsSpacing
            Repeater {
                id: suggestionRowsRepeater
                model: popup.suggestions.rows

                AbstractButton {
                    id: row
                    Accessible.name: row.label
                    Accessible.description: Loc.t(row.sourceLine)
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: row.clicked()
                    Keys.onEnterPressed: row.clicked()
                    YFocusRing { shown: row.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
                    required property int index
                    required property string label
                    required property string sourceLine
                    required property financeGlyph glyph
                    required property color tint
                    required property bool hasTint

                    objectName: "suggestion-" + index
                    width: suggestionRows.width
                    implicitHeight: FinanceMetrics.suggestionRowHeight
                    hoverEnabled: true
                    onClicked: popup.suggestions.choose(index)

                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: YTheme.radiusControl
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: FinanceMetrics.suggestionRowPadding
                            anchors.rightMargin: FinanceMetrics.suggestionRowPadding
                            spacing: FinanceMetrics.suggestionRowSpacing
                            FinanceCatalogIcon {
                                Layout.preferredWidth: FinanceMetrics.suggestionIcon
                                Layout.preferredHeight: FinanceMetrics.suggestionIcon
                                glyph: row.glyph
                                itemTint: row.tint
                                hasItemTint: row.hasTint
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1
                                YText {
                                    Layout.fillWidth: true
                                    text: row.label
                                    size: FinanceMetrics.suggestionLabel
                                    weight: Font.DemiBold
                                    color: YTheme.textSecondary
                                    elide: Text.ElideRight
                                }
                                YText {
                                    Layout.fillWidth: true
                                    text: Loc.t(row.sourceLine)
                                    size: FinanceMetrics.suggestionSource
                                    weight: Font.Medium
                                    color: YTheme.textTertiary
                                    elide: Text.ElideRight
                                }
                            }
                        }
                }
            }
        }
    }
}
