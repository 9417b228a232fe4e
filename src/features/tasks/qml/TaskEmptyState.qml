import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The line shown in place of task rows. Given texts replace the defaults of a filtered or an unfiltered board.
Item {
    id: root

    property bool filtered: false
    property string title
    property string message
    property string systemImage

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        color: YTheme.opacity(YTheme.accentSoft, 0.1)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 8

        Item {
            implicitWidth: 58
            implicitHeight: symbol.implicitHeight
            YIcon {
                id: symbol
                anchors.centerIn: parent
                name: TaskBoardPresentation.emptyStateSymbol(root.filtered, root.systemImage)
                size: 15
                color: YTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            YText {
                Layout.fillWidth: true
                text: TaskBoardPresentation.emptyStateTitle(root.filtered, root.title, Loc.languageCode)
                size: 13
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                text: TaskBoardPresentation.emptyStateMessage(root.filtered, root.message, Loc.languageCode)
                size: 11.5
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
        Item {
            implicitWidth: ready.implicitWidth + 16
            implicitHeight: ready.implicitHeight + 6
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: YTheme.opacity(YTheme.accent, 0.1)
            }
            YText {
                id: ready
                anchors.centerIn: parent
                text: Loc.t("Ready")
                size: 10.5
                weight: Font.DemiBold
                color: YTheme.accent
            }
        }
    }
}
