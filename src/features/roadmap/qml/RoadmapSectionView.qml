import QtQuick
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Roadmap

// A project's Roadmap section: the roadmap board with the tab's padding. The project screen makes it from the
// section URL its host gives, with what every section view takes. A delete is confirmed by the project screen:
// the section asks with confirmationRequested, handing over what to run on a yes.
Item {
    id: root

    required property dataStoreHandle store
    required property string projectId
    // The project (a YProject value); the board needs only its id.
    property var project
    property real contentPadding
    // Taken as every section takes it; the roadmap opens no tasks.
    property string taskNavigationTargetId
    readonly property alias board: boardView

    // Asks whoever shows the section to confirm; `accept` runs once the answer is yes.
    signal confirmationRequested(string title, string message, string confirmLabel, var accept)

    RoadmapBoardView {
        id: boardView
        objectName: "roadmapBoard"
        anchors.fill: parent
        store: root.store
        projectId: root.projectId
        contentHorizontalPadding: root.contentPadding
        onDeleteRequested: (itemId, title) => {
            root.confirmationRequested(RoadmapPresentation.deleteTitle(title, Loc.languageCode),
                                       "This phase or milestone will be removed from the roadmap.", "Delete",
                                       () => boardView.confirmDelete(itemId));
        }
    }
}
