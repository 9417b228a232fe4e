pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Agenda

// The Agenda module's screen: title row and controls, then the presentation and the detail card side by side
// from 1000 wide (the detail area of the smallest window), one under the other below that. It loads its window once it has a store; a way to an
// item's source record is handed to whoever hosts the screen.
Item {
    id: root

    property dataStoreHandle store
    property overviewNotificationsHandle notifications
    // Made by the screen; a test hands in its own.
    property AgendaModuleModel model: AgendaModuleModel {
        store: root.store
        notifications: root.notifications
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }
    readonly property AgendaModuleModel agendaModel: model
    readonly property real detailWidth: agendaModel.detailWidth(width)

    // Where opening an item's source leads (an agendaSourceTarget).
    signal openSourceRequested(agendaSourceTarget target)

    function loadWhenReady() {
        if (!root.agendaModel.store.isNull && !root.agendaModel.hasSnapshot && !root.agendaModel.isLoading)
            root.agendaModel.refresh();
    }
    Connections {
        target: root.agendaModel
        function onStoreChanged() {
            root.loadWhenReady();
        }
    }
    Component.onCompleted: loadWhenReady()

    // On the next turn, once the picked item's details are laid out.
    Timer {
        id: revealing
        interval: 0
        onTriggered: root.revealDetails()
    }

    // Scrolls the page just far enough that the whole detail card is in view (its top, when it is taller than
    // the page).
    function revealDetails() {
        if (!detailCard.visible)
            return;
        const page = scroll.contentItem as Flickable;
        if (!page)
            return;
        const top = detailCard.mapToItem(page.contentItem, 0, 0).y;
        const bottom = top + detailCard.height;
        const margin = 18;
        let next = page.contentY;
        if (bottom + margin > page.contentY + page.height)
            next = bottom + margin - page.height;
        if (top - margin < next)
            next = top - margin;
        page.contentY = Math.max(0, Math.min(next, page.contentHeight - page.height));
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth - 56
            x: 28
            y: 18
            spacing: 18

            Item {
                implicitHeight: 0
            }
            AgendaHeader {
                Layout.fillWidth: true
                model: root.agendaModel
            }
            AgendaControlsPanel {
                objectName: "agendaControls"
                Layout.fillWidth: true
                model: root.agendaModel
            }
            AgendaInlineErrorBanner {
                objectName: "agendaErrorBanner"
                Layout.fillWidth: true
                // A failed read before the records a read left out; only the failure has a Retry.
                visible: root.agendaModel.showsBanner
                         || (root.agendaModel.hasSnapshot && root.agendaModel.recordsLeftOutNotice.length > 0)
                message: root.agendaModel.showsBanner ? root.agendaModel.errorMessage
                                                      : root.agendaModel.recordsLeftOutNotice
                canRetry: root.agendaModel.showsBanner
                onRetry: root.agendaModel.refresh()
            }
            AgendaLoadingCard {
                objectName: "agendaLoadingCard"
                Layout.fillWidth: true
                Layout.minimumHeight: 420
                visible: root.agendaModel.content === "loading"
            }
            // A plain item, not one made while it shows: made by an instantiator while the screen came in
            // slices, a card asked for and then not wanted any more still arrived and stayed, hidden.
            Item {
                objectName: "agendaLoadFailed"
                Layout.fillWidth: true
                implicitHeight: 420
                visible: root.agendaModel.content === "failed"
                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: 14
                    stroke: true
                    shadow: true
                }
                EmptyState {
                    anchors.fill: parent
                    systemImage: "exclamationmark.triangle"
                    title: "Could not load Agenda"
                    message: root.agendaModel.errorMessage
                }
            }
            GridLayout {
                objectName: "agendaBody"
                Layout.fillWidth: true
                visible: root.agendaModel.content === "loaded"
                columns: root.detailWidth > 0 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 16
                AgendaTimelineCard {
                    objectName: "agendaPresentation"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    model: root.agendaModel
                    page: scroll.contentItem as Flickable
                    // Stacked, the details of a picked item would sit below the fold, out of sight.
                    onItemChosen: if (root.detailWidth === 0) revealing.restart()
                }
                AgendaDetailCard {
                    id: detailCard
                    objectName: "agendaDetail"
                    Layout.fillWidth: root.detailWidth === 0
                    Layout.preferredWidth: root.detailWidth > 0 ? root.detailWidth : -1
                    Layout.alignment: Qt.AlignTop
                    visible: root.agendaModel.showsDetails
                    model: root.agendaModel
                    onOpenSource: itemId => root.openSourceRequested(root.agendaModel.sourceTarget(itemId))
                }
            }
            Item {
                implicitHeight: 10
            }
        }
    }
}
