pragma Singleton
import QtQuick

// The fixed sizes of the vault table and panels.
QtObject {
    readonly property var columnTitles: ["Type", "Name", "Provider", "Identifier", "Renewal", "Cost Link", "Password",
                                         "Actions", "Updated"]
    readonly property var columnWidths: [54, 226, 144, 178, 168, 132, 136, 126, 86]
    readonly property var columnCentred: [true, false, false, false, false, false, false, true, false]
    // The least each column takes: where the table has less room than the widths above, the name, provider,
    // identifier, renewal, cost link and actions columns give up room in proportion to what they have to spare,
    // down to these, so the table reads whole beside a closed inspector at the smallest window.
    readonly property var leastColumnWidths: [54, 150, 100, 116, 110, 120, 136, 96, 86]
    // The columns, their padding, and room to breathe: narrower viewports scroll the table sideways.
    readonly property real tableWidth: 1254
    readonly property real tablePadding: tableWidth - 1250

    // The column widths for a table `room` wide.
    function fittedColumnWidths(room: real): var {
        let design = 0, spare = 0;
        for (let i = 0; i < columnWidths.length; ++i) {
            design += columnWidths[i];
            spare += columnWidths[i] - leastColumnWidths[i];
        }
        const over = design + tablePadding - room;
        if (over <= 0 || spare <= 0)
            return columnWidths;
        const share = Math.min(1, over / spare);
        return columnWidths.map((width, i) => Math.floor(width - share * (width - leastColumnWidths[i])));
    }
    function tableWidthOf(widths: var): real {
        return widths.reduce((sum, width) => sum + width, 0) + tablePadding;
    }
    readonly property real inspectorWidth: 360
    readonly property real sheetWidth: 620
}
