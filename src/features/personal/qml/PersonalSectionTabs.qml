pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Personal

// The strip of the Personal module's five tabs; `selection` is a section's raw value.
Item {
    id: root

    property string selection: "tasks"

    signal selected(string section)

    implicitWidth: strip.implicitWidth + 6
    implicitHeight: 46

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 10
        stroke: true
        lineWidth: 0.6
    }
    Row {
        id: strip
        x: 3
        y: 3
        height: 40
        Repeater {
            id: tabRepeater
            model: PersonalPresentation.sections()
            Row {
                id: entry
                required property string modelData
                required property int index
                readonly property bool current: root.selection === modelData
                // A tab of a tab bar to the keyboard and to a screen reader: Tab reaches it, Space or Return
                // chooses it, the arrows choose the one beside it.
                YClickable {
                    id: tab
                    objectName: "tab-" + entry.modelData
                    function choose(at) {
                        const sections = PersonalPresentation.sections();
                        if (at < 0 || at >= sections.length)
                            return;
                        root.selected(sections[at]);
                        const row = tabRepeater.itemAt(at);
                        if (row && row.children.length > 0)
                            row.children[0].forceActiveFocus(Qt.TabFocusReason);
                    }
                    text: tabTitle.text
                    ringRadius: 8 + YTheme.strokeFocusRing
                    Accessible.role: Accessible.PageTab
                    Accessible.selectable: true
                    Accessible.selected: entry.current
                    Keys.onLeftPressed: tab.choose(entry.index - 1)
                    Keys.onRightPressed: tab.choose(entry.index + 1)
                    width: Math.max(118, label.implicitWidth + 24)
                    height: strip.height
                    onClicked: root.selected(entry.modelData)
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        visible: entry.current
                        color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.72 : 0.46)
                        border.width: 0.8
                        border.color: YTheme.opacity(YTheme.accent, 0.42)
                    }
                    Row {
                        id: label
                        anchors.centerIn: parent
                        spacing: 7
                        YIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: PersonalPresentation.sectionSymbol(entry.modelData)
                            size: 12
                            color: entry.current ? YTheme.accent : YTheme.textSecondary
                        }
                        YText {
                            id: tabTitle
                            anchors.verticalCenter: parent.verticalCenter
                            text: Loc.t(PersonalPresentation.sectionTitle(entry.modelData))
                            size: 12.5
                            weight: Font.DemiBold
                            color: entry.current ? YTheme.accent : YTheme.textSecondary
                        }
                    }
                }
                Rectangle {
                    visible: entry.index < PersonalPresentation.sections().length - 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 20
                    color: YTheme.opacity(YTheme.divider, 0.7)
                }
            }
        }
    }
}
