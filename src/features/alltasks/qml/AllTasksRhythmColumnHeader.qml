import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The titles of a group's columns, above its rows: each title stands over its cells, in the widths the rows
// take in the shown language, and is written whole.
Item {
    id: header

    // "personal", "work" or "reminders": which columns the rows show.
    property string tab: "personal"
    required property AllTasksColumnWidths columns

    readonly property bool workTab: tab === "work"
    readonly property real inset: tab === "personal" ? 10 : 8

    implicitWidth: line.implicitWidth + 2 * YTheme.spaceXl
    implicitHeight: line.implicitHeight + 2 * inset

    component Title: Item {
        id: cell
        property alias text: label.text
        implicitHeight: label.implicitHeight
        // The column is at least as wide as the title: it takes its own width.
        YText {
            id: label
            objectName: "rhythmColumn"
            anchors.verticalCenter: parent.verticalCenter
            size: 11
            weight: Font.Medium
            color: YTheme.textTertiary
            maximumLineCount: 1
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: header.tab !== "personal"
        color: YTheme.opacity(YTheme.surfaceMuted, YTheme.dark ? 0.1 : 0.07)
    }
    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceXl
        anchors.rightMargin: YTheme.spaceXl
        anchors.topMargin: header.inset
        anchors.bottomMargin: header.inset
        spacing: YTheme.spaceM
        // In line with the rows' number and check.
        Item { implicitWidth: 22; implicitHeight: 1 }
        Item { implicitWidth: 20; implicitHeight: 1 }
        Title {
            Layout.fillWidth: true
            Layout.minimumWidth: 60
            text: Loc.t("Task")
        }
        Title {
            visible: header.workTab
            Layout.preferredWidth: header.columns.projectWidth
            text: Loc.t("Project")
        }
        Title {
            visible: header.workTab
            Layout.preferredWidth: header.columns.modeWidth
            text: Loc.t("Mode")
        }
        Title {
            Layout.preferredWidth: header.columns.checklistWidth
            text: Loc.t("Checklist")
        }
        Title {
            Layout.preferredWidth: header.columns.progressWidth
            text: Loc.t("Progress")
        }
        Title {
            Layout.preferredWidth: header.columns.dateWidth
            text: Loc.t("Date & Time")
        }
        Title {
            visible: header.columns.showsStateColumn
            Layout.preferredWidth: header.columns.stateWidth
            text: Loc.t("Status")
        }
        // Over the rows' menu mark.
        Item { implicitWidth: 22; implicitHeight: 1 }
    }
}
