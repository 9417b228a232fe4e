import QtQuick
import QtQuick.Layouts

ColumnLayout {
    spacing: 4
}
