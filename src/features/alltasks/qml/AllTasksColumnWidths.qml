import QtQuick
import Yorvane.UI
import Yorvane.Localization

// The widths of the All Tasks columns in the shown language, for the rows and the titles above them alike: each
// column is as wide as the design gives it, or wider where the language's title or one-word cell needs more, so
// that German's "In der Cloud" or "Datum & Uhrzeit" reads whole and every column stays in line with its title.
// The date column also holds the longest date line its rows show whole.
// Then how much the title of a row keeps: where the cells beside it would leave it fewer than about twenty
// characters, the state moves under the title and the list takes the width it needs, scrolling sideways.
QtObject {
    id: widths

    property string tab: "work"
    // The work tab's compact cells, beside the inspector.
    property bool compact: false
    // The width of the widest state pill the rows show.
    property real statePillWidth: 0
    // The date lines the rows show, their second lines and the compact cells' texts (AllTasksRows.dateTexts,
    // dateDetailTexts, compactDateTexts).
    property list<string> dateTexts
    property list<string> dateDetailTexts
    property list<string> compactDateTexts
    // The width the list gives the rows.
    property real listWidth: 0

    readonly property bool workTab: tab === "work"
    readonly property bool personalTab: tab === "personal"
    readonly property bool cellsCompact: workTab && compact

    // A column title of the work header is its symbol, a gap and the title; the other headers write the title.
    readonly property real labelSymbol: Math.round(10.5 * YTheme.iconBoxScale) + YTheme.spaceXs
    readonly property real labelSymbolRoom: workTab ? labelSymbol : 0
    // The fonts as the texts set them, measured as the window's checks measure them.
    readonly property FontMetrics titleFont: FontMetrics {
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(11)
        font.weight: Font.Medium
    }
    readonly property FontMetrics modeFont: FontMetrics {
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(11.5)
        font.weight: Font.DemiBold
    }
    readonly property FontMetrics rowTitleFont: FontMetrics {
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(YTheme.textBody)
        font.weight: Font.Medium
    }
    readonly property FontMetrics dateFont: FontMetrics {
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(11.5)
        font.weight: Font.Medium
    }
    readonly property FontMetrics dateDetailFont: FontMetrics {
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(10)
    }
    readonly property FontMetrics compactDateFont: FontMetrics {
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(10.8)
        font.weight: Font.Medium
    }
    function titleWidth(text: string): real {
        return Math.ceil(widths.titleFont.advanceWidth(text)) + 1;
    }
    // A row's date cell writes its lines beside its symbol (11 points, 6 apart; compact, 10.5 points, 4 apart):
    // the widest line the rows show there, and that symbol.
    function widestLine(texts: list<string>, metrics: FontMetrics): real {
        let widest = 0;
        for (const text of texts)
            widest = Math.max(widest, metrics.advanceWidth(text));
        return widest > 0 ? Math.ceil(widest) + 1 : 0;
    }
    readonly property real dateLinesWidth: {
        const widest = Math.max(widestLine(dateTexts, dateFont), widestLine(dateDetailTexts, dateDetailFont));
        return widest > 0 ? widest + Math.round(11 * YTheme.iconBoxScale) + 6 : 0;
    }
    readonly property real compactDateLinesWidth: {
        const widest = widestLine(compactDateTexts, compactDateFont);
        return widest > 0 ? widest + Math.round(10.5 * YTheme.iconBoxScale) + 4 : 0;
    }

    // With its symbol, beside the mode word.
    readonly property real modeWordWidth: Math.ceil(Math.max(modeFont.advanceWidth(Loc.t("Local")),
                                                             modeFont.advanceWidth(Loc.t("Cloud"))))
                                          + Math.round(10.5 * YTheme.iconBoxScale) + 5 + 1
    readonly property real projectWidth: compact ? 112 : Math.max(114, labelSymbol + titleWidth(Loc.t("Project")))
    readonly property real modeWidth: compact ? 28 : Math.max(52, modeWordWidth, labelSymbol + titleWidth(Loc.t("Mode")))
    readonly property real checklistWidth: cellsCompact ? 28 : Math.max(50, labelSymbolRoom + titleWidth(Loc.t("Checklist")))
    readonly property real progressWidth: cellsCompact ? 50 : Math.max(78, labelSymbolRoom + titleWidth(Loc.t("Progress")))
    readonly property real dateWidth: cellsCompact ? Math.max(68, labelSymbol + titleWidth(Loc.t("Date")), compactDateLinesWidth)
                                                   : Math.max(96, labelSymbolRoom + titleWidth(Loc.t("Date & Time")), dateLinesWidth)
    readonly property real stateWidth: cellsCompact ? 34
                                                    : Math.max(66, statePillWidth, labelSymbolRoom + titleWidth(Loc.t("Status")))

    // The cells of a row beside its title, with the row's margins and the gaps between its cells.
    readonly property real rowSpacing: YTheme.spaceM
    readonly property real cellsBesideTitle: 2 * YTheme.spaceXl + 22 + 20 + 22
                                             + (workTab ? projectWidth + modeWidth + 2 * rowSpacing : 0)
                                             + checklistWidth + progressWidth + dateWidth + 5 * rowSpacing
    readonly property real stateCell: personalTab ? 0 : stateWidth + rowSpacing
    // About twenty characters of a title, and its ellipsis.
    readonly property real titleKeeps: Math.ceil(rowTitleFont.averageCharacterWidth * 20
                                                 + rowTitleFont.advanceWidth("\u2026"))
    // The state stands under the title where beside it, it would leave the title less.
    readonly property bool stateBelow: !personalTab && listWidth - cellsBesideTitle - stateCell < titleKeeps
    readonly property bool showsStateColumn: !personalTab && !stateBelow
    // The width the rows need to keep that much of their titles.
    readonly property real rowsNeed: cellsBesideTitle + (showsStateColumn ? stateCell : 0) + titleKeeps
}
