import QtQuick
import Yorvane.Tasks
import Yorvane.Notes

// The host hands the tasks view the notes panel.
Item {
    property url notesPanelSource: "qrc:/qt-project.org/imports/Yorvane/Notes/qml/NotesPanel.qml"
}
