import QtQuick
import Yorvane.Kit
import Yorvane.Tasks
import Yorvane.Notes

// A task's notes, taken from another feature: by its module and by its path.
Loader {
    source: "qrc:/qt-project.org/imports/Yorvane/Notes/qml/NotesPanel.qml"
    property url own: "qrc:/qt-project.org/imports/Yorvane/Tasks/qml/TaskRow.qml"
}
