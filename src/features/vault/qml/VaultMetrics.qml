pragma Singleton
import QtQuick

// The fixed sizes of the vault table and panels.
QtObject {
    readonly property var columnTitles: ["Type", "Name", "Provider", "Identifier", "Renewal", "Cost Link", "Password",
                                         "Actions", "Updated"]
    readonly property var columnWidths: [54, 226, 144, 178, 168, 132, 136, 126, 86]
    readonly property var columnCentred: [true, false, false, false, false, false, false, true, false]
    // The columns, their padding, and room to breathe: narrower viewports scroll the table sideways.
    readonly property real tableWidth: 1254
    readonly property real inspectorWidth: 360
    readonly property real sheetWidth: 620
}
