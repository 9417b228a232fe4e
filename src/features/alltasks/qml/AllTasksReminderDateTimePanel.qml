// The loader makes the pickers of this file here; Qt 6.4 cannot create components marked bound through a
// loader, so the linter is told that the panel's id inside them is meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.UI

// The date or time picker of an AllTasksReminderDateTimeControl, shown inline where its host places it.
Item {
    id: panel

    required property AllTasksReminderDateTimeControl control

    visible: control.panel.length > 0
    implicitWidth: loader.implicitWidth
    implicitHeight: visible ? loader.implicitHeight : 0

    Loader {
        id: loader
        sourceComponent: panel.control.panel === "date" ? datePicker : panel.control.panel === "time" ? timePicker : null
    }

    Component {
        id: datePicker
        ScheduleDatePopover {
            objectName: "datePicker"
            selection: panel.control.host.dueDate
            onSelectionEdited: selection => panel.control.host.setDueDate(selection)
            onCleared: panel.control.host.setDueEnabled(false)
            onClosed: panel.control.panel = ""
        }
    }
    Component {
        id: timePicker
        ScheduleTimePopover {
            objectName: "timePicker"
            selection: panel.control.host.dueDate
            onSelectionEdited: selection => panel.control.host.setDueDate(selection)
            onClosed: panel.control.panel = ""
        }
    }
}
