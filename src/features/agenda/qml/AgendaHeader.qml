import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Agenda

// The title row of the Agenda: title and subtitle, and on the trailing side a busy indicator while a window
// loads and the refresh button, which stays enabled during a load.
RowLayout {
    id: root

    required property AgendaModuleModel model

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        RowLayout {
            spacing: 8
            YIcon {
                name: "calendar"
                size: 16
                color: YTheme.accent
            }
            YText {
                text: Loc.t("Agenda")
                size: 26
                weight: Font.Bold
                color: YTheme.textPrimary
            }
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t("Deadlines, renewals, subscription payments, and roadmap targets from the same overview source.")
            size: 12.5
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignVCenter
        spacing: 8
        Item {
            objectName: "agendaBusyIndicator"
            visible: root.model.isLoading
            implicitWidth: 30
            implicitHeight: 30
            BusyIndicator {
                anchors.centerIn: parent
                width: 20
                height: 20
                running: parent.visible
            }
        }
        AgendaIconButton {
            objectName: "agendaRefreshButton"
            systemImage: "arrow.clockwise"
            help: "Refresh"
            onClicked: root.model.refresh()
        }
    }
}
