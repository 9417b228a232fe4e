// The menu and the confirmation are components this file's loaders make here, so the linter is told that
// names from this file are meant inside them.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// One project in the list: icon tile, name, status and storage, task progress; selected and hover looks, and
// a menu under the pointer to archive or delete it.
Item {
    id: root

    property var project
    property ProjectsListModel model
    property dataStoreHandle store
    property bool compact: false

    readonly property string projectId: project ? ProjectsPresentation.idText(project) : ""
    readonly property bool selected: model !== null && projectId.length > 0 && model.selectedProjectId === projectId
    readonly property bool archived: project ? project.archivedAt !== undefined : false
    // A move of this project is under way: the card says so until it ends.
    readonly property bool moving: model !== null && projectId.length > 0 && model.busyProjectId === projectId
    // The project's task progress, once read.
    property bool hasProgress: false
    property int done: 0
    property int total: 0
    property int percent: 0
    readonly property bool showsBar: hasProgress && total > 0
    property bool hovered: hover.hovered
    onHoveredChanged: if (hovered) menuButtonLoader.active = true

    // The card's actions for the keyboard: the Menu key or Shift+F10 on the focused card, as on any desktop list.
    signal menuRequested()
    function openMenu() {
        menuButtonLoader.active = true;
        root.menuRequested();
    }

    implicitHeight: card.implicitHeight + 2 * YTheme.spaceXs
    implicitWidth: card.implicitWidth + 2 * YTheme.spaceL

    HoverHandler { id: hover }

    Item {
        id: card
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceL
        anchors.rightMargin: YTheme.spaceL
        anchors.topMargin: YTheme.spaceXs
        anchors.bottomMargin: YTheme.spaceXs
        implicitHeight: content.implicitHeight + 2 * (root.compact ? YTheme.spaceL : YTheme.spaceXl)
        implicitWidth: content.implicitWidth + 2 * (root.compact ? YTheme.spaceL : YTheme.cardSpacing)

        Rectangle {
            anchors.fill: parent
            radius: YTheme.spaceL
            color: root.selected ? YTheme.opacity(YTheme.accentSoft, ProjectsMetrics.selectedFillOpacity)
                                 : (root.hovered ? YTheme.hover : "transparent")
            border.width: 1
            border.color: root.selected ? YTheme.opacity(YTheme.accent, ProjectsMetrics.selectedStrokeOpacity) : "transparent"
            Behavior on color { ColorAnimation { duration: ProjectsMetrics.hoverAnimationMs; easing.type: Easing.OutQuad } }
        }

        MouseArea {
            id: opener
            anchors.fill: parent
            onClicked: if (root.model) root.model.selectedProjectId = root.projectId
            // The card is a button to the keyboard and to a screen reader: it opens the project it names.
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: root.project ? root.project.name : ""
            Accessible.selectable: true
            Accessible.selected: root.selected
            Accessible.onPressAction: if (root.model) root.model.selectedProjectId = root.projectId
            Keys.onSpacePressed: if (root.model) root.model.selectedProjectId = root.projectId
            Keys.onReturnPressed: if (root.model) root.model.selectedProjectId = root.projectId
            Keys.onEnterPressed: if (root.model) root.model.selectedProjectId = root.projectId
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                    root.openMenu();
                    event.accepted = true;
                }
            }
            YFocusRing {
                shown: opener.activeFocus
                radius: YTheme.spaceL + YTheme.strokeFocusRing
            }
        }

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: root.compact ? YTheme.spaceL : YTheme.cardSpacing
            anchors.rightMargin: root.compact ? YTheme.spaceL : YTheme.cardSpacing
            anchors.topMargin: root.compact ? YTheme.spaceL : YTheme.spaceXl
            anchors.bottomMargin: root.compact ? YTheme.spaceL : YTheme.spaceXl
            spacing: ProjectsMetrics.cardRowSpacing
            opacity: root.archived ? ProjectsMetrics.archivedOpacity : 1

            RowLayout {
                Layout.fillWidth: true
                spacing: root.compact ? ProjectsMetrics.cardTileSpacingCompact : ProjectsMetrics.cardTileSpacing
                ProjectIconTile {
                    Layout.alignment: Qt.AlignTop
                    project: root.project
                    store: root.store
                    size: root.compact ? ProjectsMetrics.cardTileCompact : ProjectsMetrics.cardTile
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: ProjectsMetrics.pillSpacing
                    YText {
                        Layout.fillWidth: true
                        Layout.rightMargin: ProjectsMetrics.cardNameTrailing
                        text: root.project ? root.project.name : ""
                        size: root.compact ? YTheme.textBody : ProjectsMetrics.cardNameSize
                        weight: Font.DemiBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: font.pointSize * ProjectsMetrics.nameShrink
                    }
                    RowLayout {
                        spacing: root.compact ? YTheme.spaceXs : YTheme.spaceS
                        ProjectStatusPill { status: root.project ? root.project.status : "planning" }
                        ProjectModeBadge { mode: root.project ? root.project.mode : "cloud" }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceM
                BusyIndicator {
                    objectName: "cardMoving"
                    visible: root.moving
                    running: root.moving
                    implicitWidth: ProjectsMetrics.cardMenuIcon
                    implicitHeight: ProjectsMetrics.cardMenuIcon
                    Accessible.name: Loc.t("Moving…")
                }
                YText {
                    objectName: "taskSummary"
                    Layout.fillWidth: root.moving
                    text: root.moving ? (root.model.moveStepText.length > 0 ? root.model.moveStepText : Loc.t("Moving…"))
                                      : ProjectsPresentation.taskSummary(root.hasProgress, root.done, root.total, Loc.languageCode)
                    size: YTheme.textSectionTitle
                    color: root.moving ? YTheme.accent : YTheme.textTertiary
                    elide: Text.ElideRight
                }
                YText {
                    objectName: "cardMoveDocuments"
                    visible: root.moving && text.length > 0
                    text: root.moving ? root.model.moveDocumentsText : ""
                    size: YTheme.textSectionTitle
                    color: YTheme.textSecondary
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: YTheme.spaceS }
                YText {
                    visible: root.showsBar
                    text: root.showsBar ? root.percent + "%" : ""
                    size: YTheme.textSectionTitle
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
                Item {
                    visible: root.showsBar
                    readonly property real track: root.compact ? ProjectsMetrics.trackWidthCompact : ProjectsMetrics.trackWidth
                    implicitWidth: track
                    implicitHeight: ProjectsMetrics.trackHeight
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: YTheme.controlSurface
                    }
                    Rectangle {
                        height: parent.height
                        width: root.showsBar ? root.percent * parent.track / 100 : 0
                        radius: height / 2
                        color: root.showsBar && root.percent === 100 ? YTheme.success : YTheme.accent
                    }
                }
            }
            // What an earlier move of the project left that the cloud did not take at this start.
            YText {
                objectName: "cardTidyUpLeft"
                readonly property string notice: root.model !== null && root.projectId.length > 0
                                                 ? (root.model.tidyUpNotices[root.projectId] ?? "") : ""
                Layout.fillWidth: true
                visible: notice.length > 0 && !root.moving
                text: notice
                size: YTheme.textSectionTitle
                color: YTheme.warning
                wrapMode: Text.Wrap
            }
        }

        // The menu button shows under the pointer: it is made the first time the pointer comes (or the keyboard asks
        // for the menu), and kept.
        Loader {
            id: menuButtonLoader
            active: false
            visible: root.hovered
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: YTheme.spaceM
            anchors.rightMargin: ProjectsMetrics.cardMenuTrailing
            width: YTheme.iconFrameSize
            height: YTheme.iconFrameSize
            sourceComponent: Component {
                Item {
                    id: menuButton
                    objectName: "cardMenu"
                    // Shown under the pointer only: the keyboard opens the same menu with the Menu key or
                    // Shift+F10 on the card, which Tab reaches.
                    readonly property bool secondWayToControl: true

                    function openMenu() {
                        menu.active = true;
                        (menu.item as Menu).popup(menuButton, 0, menuButton.height);
                    }
                    Connections {
                        target: root
                        function onMenuRequested() { menuButton.openMenu(); }
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: ProjectsMetrics.shadowOffset
                        radius: width / 2
                        color: YTheme.cardBottomShadow
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: YTheme.cardSurface
                        border.width: YTheme.strokeControl
                        border.color: YTheme.border
                    }
                    YIcon {
                        anchors.centerIn: parent
                        name: "ellipsis"
                        size: ProjectsMetrics.cardMenuIcon
                        color: YTheme.textSecondary
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: menuButton.openMenu()
                    }
                    // The menu and the confirmation are made the first time they open: a visit seldom opens either.
                    Loader {
                        id: menu
                        active: false
                        sourceComponent: Menu {
                            MenuItem {
                                text: Loc.t(root.archived ? "Unarchive" : "Archive")
                                onTriggered: if (root.model) root.model.setArchived(root.projectId, !root.archived)
                            }
                            MenuSeparator {}
                            MenuItem {
                                objectName: "projectCardDelete"
                                text: Loc.t("Delete")
                                palette.windowText: YTheme.danger
                                onTriggered: confirmDelete.ask()
                            }
                        }
                    }
                }
            }
        }
    }

    // Made, and only then read, the first time it is asked for: a list's cards seldom delete.
    Loader {
        id: confirmDelete
        function ask() {
            if (!item)
                setSource(Qt.resolvedUrl("ProjectConfirmDialog.qml"), {
                    objectName: "cardDeleteConfirmation",
                    title: Qt.binding(() => ProjectsPresentation.deleteTitle(root.project ? root.project.name : "", Loc.languageCode)),
                    message: "Tasks, notes, and other project records will no longer be visible.",
                    confirmLabel: "Delete Project",
                    destructive: true
                });
            (item as ProjectConfirmDialog).open();
        }
        Connections {
            target: confirmDelete.item
            ignoreUnknownSignals: true
            function onConfirmed() { if (root.model) root.model.deleteProject(root.projectId); }
        }
    }
}
