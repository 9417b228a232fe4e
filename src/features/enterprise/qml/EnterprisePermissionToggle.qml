import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The switch of one project section of a new policy. It shows `checked` as given and reports a flip through
// `toggled`; the form decides what holds (an accountant's rights are fixed), so the switch follows the form.
Item {
    id: root

    property string label
    property string systemImage
    property bool checked: false

    signal toggled(bool on)

    Layout.fillWidth: true
    implicitHeight: Math.max(34, row.implicitHeight)

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        stroke: true
        lineWidth: 0.45
        fill: root.checked ? YTheme.success : undefined
        fillOpacity: root.checked ? 0.1 : undefined
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 0.55
        border.color: root.checked ? YTheme.opacity(YTheme.success, 0.28) : "transparent"
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 9
        anchors.rightMargin: 9
        spacing: YTheme.spaceS
        Item {
            implicitWidth: 22
            implicitHeight: 22
            YCircleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: true
                lineWidth: 0.6
            }
            YIcon {
                anchors.centerIn: parent
                name: root.systemImage
                size: 10.5
                color: root.checked ? YTheme.success : YTheme.textTertiary
            }
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.label)
            size: 11.5
            weight: Font.DemiBold
            color: root.checked ? YTheme.textPrimary : YTheme.textSecondary
            elide: Text.ElideRight
        }
        Switch {
            id: toggle
            objectName: "permissionSwitch"
            checked: root.checked
            padding: 0
            focusPolicy: Qt.TabFocus
            opacity: 0.82
            Accessible.name: Loc.t(root.label)
            // The switch shows the form's value again after a flip; the flip itself is only a request.
            onToggled: {
                const wanted = toggle.checked;
                toggle.checked = Qt.binding(() => root.checked);
                root.toggled(wanted);
            }
            indicator: Rectangle {
                implicitWidth: 30
                implicitHeight: 18
                x: toggle.leftPadding
                y: (toggle.height - height) / 2
                radius: height / 2
                color: toggle.checked ? YTheme.success : YTheme.opacity(YTheme.textTertiary, 0.35)
                YFocusRing { shown: toggle.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                Rectangle {
                    x: toggle.checked ? parent.width - width - 2 : 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: width / 2
                    color: "white"
                }
            }
        }
    }
}
