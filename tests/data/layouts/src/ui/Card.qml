import QtQuick
import QtQuick.Layouts

// Its children land in the column: a Repeater given to a Card sits directly in a Layout.
Item {
    default property alias content: body.data
    implicitHeight: body.implicitHeight
    ColumnLayout {
        id: body
        width: parent.width
    }
}
