import QtQuick

// Where a task panel closed by its button leaves the keyboard: on the row of its task, not on what the closing
// hides. Pressed from the keyboard (Return on the button), the row shows its ring; clicked, it takes the keyboard
// without one. A keyboard the person has elsewhere on the screen stays there. Each host of a task panel asks its
// own rows for the row: `rowWanted` says which task and the focus reason to give it.
Item {
    id: handOver

    // The task panel (a TaskDetailPanel) and the part of the screen that holds it and hides with it.
    property TaskDetailPanel panel: null
    property Item within: null

    signal rowWanted(string taskId, int reason)

    function holds(item: Item): bool {
        for (let step = item; step; step = step.parent) {
            if (step === handOver.within)
                return true;
        }
        return false;
    }

    visible: false
    Connections {
        target: handOver.panel
        function onClosing(byKeyboard: bool) {
            const focused = handOver.Window.activeFocusItem;
            const onNothing = !focused || focused === handOver.Window.contentItem;
            if (!onNothing && !handOver.holds(focused))
                return;
            handOver.rowWanted(handOver.panel.taskId, byKeyboard ? Qt.TabFocusReason : Qt.MouseFocusReason);
        }
    }
}
