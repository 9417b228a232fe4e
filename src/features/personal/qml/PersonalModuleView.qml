import QtQuick
import QtQuick.Layouts
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Personal

// The Personal module: the strip of five tabs and the board of the chosen section below it. Only the chosen
// board exists; returning to a tab builds its board again, which loads afresh. A section another screen
// asks for (`pendingSection`) is taken over and reported handled, so that the host clears the request.
Item {
    id: root

    property dataStoreHandle store
    property string pendingSection
    // A task another screen asks the Tasks board to open.
    property string taskNavigationTargetId
    property string section: "tasks"
    // The board of each section this build has, by section; the others show an empty state. The host adds
    // the task board, whose module it links.
    property var sectionSources: ({
        notes: "qrc:/qt-project.org/imports/Yorvane/Personal/qml/PersonalNotesBoard.qml"
    })

    // More properties of a section's board, by section: the views of other modules it shows, which the host
    // links ("tasks": { notesPanelSource }).
    property var sectionProperties: ({})

    signal pendingSectionHandled()

    function applyPending() {
        if (pendingSection.length === 0)
            return;
        if (PersonalPresentation.isSection(pendingSection))
            section = pendingSection;
        pendingSectionHandled();
    }

    Component.onCompleted: {
        applyPending();
        board.rebuild();
    }
    onPendingSectionChanged: applyPending()
    onSectionChanged: board.rebuild()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.topMargin: 14
            Layout.bottomMargin: 6
            spacing: 10

            PersonalSectionTabs {
                objectName: "personalTabs"
                selection: root.section
                onSelected: section => root.section = section
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 10
            }
            Item {
                objectName: "todayBadge"
                visible: root.section === "tasks"
                implicitWidth: badgeRow.implicitWidth + 22
                implicitHeight: badgeRow.implicitHeight + 12
                YCapsuleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: 0.6
                }
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 6
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sun.max"
                        size: 10.5
                        color: YTheme.accent
                    }
                    YText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: PersonalPresentation.todayBadge(Loc.languageCode, Loc.localePreferences, PersonalPresentation.today)
                        size: 11.5
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                    }
                }
            }
        }

        // The layout lists the slot, never the board the Loader makes afresh for each section.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: board.implicitWidth
            implicitHeight: board.implicitHeight
            Loader {
                id: board
                anchors.fill: parent
                objectName: "personalBoard"

                // The section the board in place was made for: a section asked for while the view is made
                // changes the section and completes the view, and the board is made once for both.
                property string madeFor

                // Builds the chosen section's board afresh.
                function rebuild() {
                    if (board.madeFor === root.section)
                        return;
                    board.madeFor = root.section;
                    const url = root.sectionSources[root.section] ?? "";
                    if (url.length === 0) {
                        source = "";
                        return;
                    }
                    // Its size from the start: a board made in slices is laid out by the frames drawn
                    // meanwhile, and a layout that first met another size would be laid out twice.
                    const properties = Object.assign({}, root.sectionProperties[root.section] ?? {},
                                                     { store: root.store, width: board.width, height: board.height });
                    if (root.section === "tasks") {
                        properties.placeholder = Loc.t("Add a personal task…");
                        properties.insetTop = 0;
                        properties.insetLeading = 28;
                        properties.insetBottom = 24;
                        properties.insetTrailing = 28;
                        properties.taskNavigationTargetId = root.taskNavigationTargetId;
                    } else if (root.section === "docs") {
                        // In line with the tab strip above it.
                        properties.contentPadding = 28;
                    }
                    setSource(url, properties);
                }
            }
        }
    }

    // A section whose board this build does not have.
    EmptyState {
        objectName: "sectionEmptyState"
        x: board.x + (board.width - width) / 2
        y: board.y + (board.height - height) / 2
        width: Math.min(board.width, 460)
        visible: (root.sectionSources[root.section] ?? "").length === 0
        systemImage: PersonalPresentation.sectionSymbol(root.section)
        title: Loc.t(PersonalPresentation.sectionTitle(root.section))
        message: Loc.t("This part of your personal space is not available in this build yet.")
    }
}
