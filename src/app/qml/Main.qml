import QtQuick
import QtQuick.Window

Window {
    id: root
    title: "Yorvane"
    width: 1440
    height: 900
    minimumWidth: 1280
    minimumHeight: 820
    visible: true
    color: "#f4f5f8"
}
