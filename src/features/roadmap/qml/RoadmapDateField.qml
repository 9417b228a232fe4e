import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// A day of the composer: shows the day in the person's date format (its title without one) and edits it in
// the shared date popover. The day travels as a "yyyy-MM-dd" text; `edited` hands each new text to the owner.
AbstractButton {
    id: root

    // English; shown while the field holds no day.
    property string title
    // English tooltip.
    property string helpText
    property string value
    property color tint: YTheme.info
    // The moment the popover shows; reset from `value` on every press.
    property date selectedDate: new Date()
    property bool showsPopover: false
    readonly property bool hasDay: RoadmapPresentation.hasDay(value)
    readonly property string displayText: RoadmapPresentation.dateFieldText(value, Loc.t(title), Loc.languageCode, Loc.localePreferences)
    readonly property alias popup: popover

    signal edited(string value)

    function writeSelection() {
        root.edited(RoadmapPresentation.dayText(root.selectedDate));
    }

    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    // At least the standard width, and wide enough for the day at its full size in the person's format.
    implicitWidth: Math.max(RoadmapMetrics.dateWidth,
                            Math.ceil(dayMetrics.advanceWidth) + RoadmapMetrics.shellLeading + RoadmapMetrics.shellDivider
                            + 2 * YTheme.spaceL + RoadmapMetrics.chevronBox + RoadmapMetrics.shellTrailingPadding + 1)
    implicitHeight: RoadmapMetrics.controlHeight
    hoverEnabled: true
    ToolTip.visible: hovered && !showsPopover
    ToolTip.delay: 600
    ToolTip.text: Loc.t(helpText)
    Accessible.name: root.displayText
    Accessible.description: Loc.t(helpText)

    onClicked: {
        root.selectedDate = RoadmapPresentation.selectionFor(root.value);
        if (root.showsPopover) {
            root.showsPopover = false;
            popover.close();
            return;
        }
        root.showsPopover = true;
        popover.open();
        // Opening writes the day it opens on, today for an empty field.
        root.writeSelection();
    }

    background: null
    contentItem: RoadmapControlShell {
        tint: root.tint
        leadingWidth: RoadmapMetrics.shellLeading
        trailingWidth: RoadmapMetrics.chevronBox
        leading: YIcon { name: "calendar"; size: YTheme.iconM; color: root.tint }
        trailing: Item {
            width: RoadmapMetrics.chevronBox
            height: RoadmapMetrics.controlHeight
            YIcon {
                anchors.centerIn: parent
                name: "chevron.down"
                size: RoadmapMetrics.chevron
                color: YTheme.textTertiary
            }
        }

        YText {
            objectName: "dateText"
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            text: root.displayText
            size: RoadmapMetrics.dateText
            weight: Font.DemiBold
            color: root.hasDay ? YTheme.textSecondary : YTheme.textTertiary
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: YTheme.pt(RoadmapMetrics.dateText * RoadmapMetrics.dateMinScale)
            elide: Text.ElideRight
        }
    }

    // The day as the field draws it (the same face, size and weight as its text).
    TextMetrics {
        id: dayMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(RoadmapMetrics.dateText)
        font.weight: Font.DemiBold
        text: root.displayText
    }

    Popup {
        id: popover
        objectName: "roadmapDatePopover"
        y: root.height + YTheme.spaceXs
        padding: 0
        // The field's own press toggles the popover; a press anywhere else closes it without writing.
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        // Escape reaches a popup only while it holds the focus.
        focus: true
        // The keyboard comes back to the field it was opened from, not to whatever held it before the click.
        onClosed: {
            root.showsPopover = false;
            root.forceActiveFocus(Qt.PopupFocusReason);
        }
        // Nothing shows through the popover.
        background: Rectangle { color: YTheme.popupSurface }

        ScheduleDatePopover {
            objectName: "roadmapDatePicker"
            selection: root.selectedDate
            onSelectionEdited: selection => {
                root.selectedDate = selection;
                if (root.showsPopover)
                    root.writeSelection();
            }
            onCleared: {
                root.edited("");
                root.showsPopover = false;
                popover.close();
            }
            onClosed: {
                if (!root.showsPopover)
                    return;
                root.writeSelection();
                root.showsPopover = false;
                popover.close();
            }
        }
    }
}
