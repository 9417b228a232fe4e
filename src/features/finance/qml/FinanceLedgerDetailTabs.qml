import QtQuick
import Yorvane.UI

// The Actions and History tabs of a holding's or a goal's detail panel.
SegmentChoice {
    id: root

    property string selection: "actions"

    options: [{ value: "actions", title: "Actions", symbol: "slider.horizontal.3" },
        { value: "history", title: "History", symbol: "clock.arrow.circlepath" }]
    selectedValue: selection
}
