pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.AllTasks

// The personal tab's rows by the time of day they fall due: one card for each part of the day that holds
// any, opened by a header row that names the part, its hours and its count, then the titles of the rows'
// columns above them; a click on the header folds the card's rows away. Without any row it says so. The host says
// which parts are folded and hears every click; the table keeps only where the keyboard goes when a row it
// was on is ticked away.
Column {
    id: root

    required property AllTasksRows rows
    // The keys of the parts of the day folded away.
    property var collapsedKeys: ({})

    signal toggleRequested(string key)
    signal selectRequested(string itemId)
    signal toggleTaskRequested(string itemId)
    // Asks the shown row of that id to take the keyboard.
    signal focusRowRequested(string itemId)
    // Asks the shown row of that task to take the keyboard, for the reason given (a click: without its ring).
    signal focusTaskRequested(string taskId, int reason)

    spacing: YTheme.spaceM

    // The row ticked while the keyboard was on it, and the rows after and before it then: when the tick takes
    // the row out of the list, the keyboard goes to the next row, else to the one before.
    property string keyboardTickId_: ""
    property var focusHeirs_: []
    function noteKeyboardTick(itemId: string) {
        root.keyboardTickId_ = itemId;
        root.focusHeirs_ = root.rows.rowsBeside(itemId, Object.keys(root.collapsedKeys));
    }
    function rowLeft(itemId: string) {
        if (itemId.length > 0 && itemId === root.keyboardTickId_) {
            root.keyboardTickId_ = "";
            focusHandOver.restart();
        }
    }
    // After the list settles: the row after may be made again in the same change.
    Timer {
        id: focusHandOver
        interval: 0
        onTriggered: {
            for (const heir of root.focusHeirs_) {
                if (heir.length > 0 && root.rows.taskIdOf(heir).length > 0) {
                    root.focusRowRequested(heir);
                    break;
                }
            }
            root.focusHeirs_ = [];
        }
    }

    // Only the rows near the screen are made, a screenful more on either side: the table finds the view that
    // scrolls it and follows where it stands in it. Every row's place is known beforehand from the height of
    // each shape of row, as the rows made measure it.
    property real viewTop_: 0
    property real viewBottom_: 0
    property Flickable viewport_: null
    property var watched_: []
    // By shape: a line of badges (1), a second date line (2), a pill beside the title (4), or none of them.
    // A row is made at the least height any row takes and takes its own once it is laid out (before its frame
    // is drawn): that height is its shape's from then on. The first guesses are what the rows usually take.
    property var rowHeights_: [40, 57, 46, 57, 40, 57, 46, 57]
    function noteRowHeight(shape: int, height: real) {
        if (height <= 0 || root.rowHeights_[shape] === height)
            return;
        const next = root.rowHeights_.slice();
        next[shape] = height;
        root.rowHeights_ = next;
    }
    function updateView() {
        let top = 0;
        let height = 0;
        if (root.viewport_) {
            top = root.mapFromItem(root.viewport_, 0, 0).y;
            height = root.viewport_.height;
        } else if (root.Window.window) {
            top = root.mapFromItem(null, 0, 0).y;
            height = root.Window.height;
        }
        // Down from the top of the sight first, then the screen below it, then the one above.
        root.viewBottom_ = top + Math.min(root.reach_, 2 * height);
        root.viewTop_ = top - Math.max(0, Math.min(root.reach_ - 2 * height, height));
        root.viewHeight_ = height;
    }
    // How far the rows made reach so far: when the table is first shown they are made a few at a time between
    // frames, so that a long list never holds the window still while they are made; from then on the rows
    // that scroll into reach are made as they come. The first slices make the rows in sight.
    property real reach_: 0
    property real viewHeight_: 0
    readonly property bool growing_: viewHeight_ > 0 && reach_ < 3 * viewHeight_
    readonly property real reachStep_: 240
    onReach_Changed: root.updateView()
    Timer {
        id: reachSlices
        interval: 5
        repeat: true
        running: root.growing_
        onTriggered: root.reach_ += root.reachStep_
    }
    function watchViewport() {
        for (const item of root.watched_) {
            if (item)
                item.yChanged.disconnect(root.updateView);
        }
        const watched = [];
        let viewport = null;
        for (let item = root; item; item = item.parent) {
            if (item !== root && item instanceof Flickable) {
                viewport = item;
                break;
            }
            item.yChanged.connect(root.updateView);
            watched.push(item);
        }
        root.watched_ = watched;
        root.viewport_ = viewport;
        root.updateView();
    }
    // Where the keyboard goes the view follows, so that the rows after it are made before it gets there.
    function showItem(item: Item) {
        const viewport = root.viewport_;
        if (!viewport)
            return;
        const top = item.mapToItem(viewport.contentItem, 0, 0).y;
        if (top < viewport.contentY)
            viewport.contentY = top;
        else if (top + item.height > viewport.contentY + viewport.height)
            viewport.contentY = Math.min(top, top + item.height - viewport.height);
    }
    Connections {
        target: root.viewport_
        function onContentYChanged() { root.updateView(); }
        function onHeightChanged() { root.updateView(); }
        function onOriginYChanged() { root.updateView(); }
    }
    Component.onCompleted: root.watchViewport()
    onParentChanged: root.watchViewport()
    Component.onDestruction: {
        for (const item of root.watched_) {
            if (item)
                item.yChanged.disconnect(root.updateView);
        }
        root.watched_ = [];
    }

    // The widths of the personal rows' columns in the shown language, for the rows and their titles.
    AllTasksColumnWidths {
        id: columnWidths
        tab: "personal"
        dateTexts: root.rows.dateTexts
        dateDetailTexts: root.rows.dateDetailTexts
    }

    // Without a row in any part of the day.
    Item {
        objectName: "rhythmEmpty"
        visible: cards.count === 0
        width: root.width
        implicitHeight: Math.max(44, emptyText.implicitHeight + 24)
        YSurface {
            anchors.fill: parent
            kind: YTheme.Card
            radius: YTheme.radiusCard
            stroke: true
            shadow: false
        }
        YText {
            id: emptyText
            anchors.centerIn: parent
            text: Loc.t("No items")
            size: 12
            weight: Font.Medium
            color: YTheme.textSecondary
        }
    }

    Repeater {
        id: cards
        model: root.rows.rhythmCards
        delegate: Item {
            id: card
            required property string key
            required property string title
            required property string symbol
            required property string tint
            required property string timeRange
            required property string countText
            readonly property bool collapsed: root.collapsedKeys[key] === true

            objectName: "rhythmCard-" + key
            width: root.width
            implicitHeight: rowsArea.y + rowsArea.height
            clip: true

            AllTasksSectionRows {
                id: cardRows
                rows: root.rows.rows
                sectionKey: card.key
            }
            AllTasksRowWindow {
                id: rowWindow
                objectName: "rhythmRowWindow"
                rows: cardRows
                rowHeights: root.rowHeights_
                top: root.viewTop_ - card.y - rowsArea.y
                bottom: root.viewBottom_ - card.y - rowsArea.y
            }

            YSurface {
                width: parent.width
                height: card.height
                kind: YTheme.Card
                radius: YTheme.radiusCard
                stroke: true
                shadow: false
            }

            Column {
                id: cardColumn
                width: parent.width

                AbstractButton {
                    id: header
                    objectName: "rhythmHeader-" + card.key
                    // What the header does, for its tooltip and a screen reader.
                    readonly property string toggleLabel: (card.collapsed ? Loc.t("Expand %1") : Loc.t("Collapse %1")).arg(card.title)
                    width: parent.width
                    height: headerLine.implicitHeight + 20
                    focusPolicy: Qt.TabFocus
                    hoverEnabled: true
                    Accessible.name: toggleLabel
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: toggleLabel
                    Keys.onReturnPressed: header.clicked()
                    Keys.onEnterPressed: header.clicked()
                    onClicked: root.toggleRequested(card.key)
                    onActiveFocusChanged: if (header.activeFocus) root.showItem(header)
                    background: Item {}
                    YFocusRing { shown: header.visualFocus; radius: 14 }

                    RowLayout {
                        id: headerLine
                        anchors.fill: parent
                        anchors.leftMargin: YTheme.spaceXl
                        anchors.rightMargin: YTheme.spaceXl
                        anchors.topMargin: YTheme.spaceL
                        anchors.bottomMargin: YTheme.spaceL
                        spacing: YTheme.spaceM
                        Item { implicitWidth: 22; implicitHeight: 1 }
                        Item { implicitWidth: 20; implicitHeight: 1 }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 60
                            spacing: YTheme.spaceS
                            YText {
                                text: Loc.t("Task")
                                size: 11
                                weight: Font.Medium
                                color: YTheme.textTertiary
                            }
                            YText {
                                text: "·"
                                size: 11
                                weight: Font.Medium
                                color: YTheme.opacity(YTheme.textTertiary, 0.72)
                            }
                            YIcon {
                                Layout.preferredWidth: 13
                                name: card.symbol
                                size: 10.5
                                color: card.tint.length > 0 ? YTheme[card.tint] : YTheme.textSecondary
                            }
                            YText {
                                objectName: "rhythmTitle"
                                text: card.title
                                size: 11.5
                                weight: Font.Bold
                                color: YTheme.opacity(YTheme.textPrimary, YTheme.dark ? 0.88 : 0.96)
                            }
                            YText {
                                objectName: "rhythmTimeRange"
                                text: card.timeRange
                                size: 10.5
                                weight: Font.Medium
                                color: YTheme.textTertiary
                            }
                            YText {
                                objectName: "rhythmCount"
                                text: card.countText
                                size: 10.5
                                weight: Font.Medium
                                color: YTheme.textTertiary
                                maximumLineCount: 1
                            }
                            Item { Layout.fillWidth: true }
                        }
                        Item { Layout.preferredWidth: 12; implicitHeight: 1 }
                        Item {
                            Layout.preferredWidth: 22
                            implicitHeight: 12
                            YIcon {
                                objectName: "rhythmChevron"
                                anchors.centerIn: parent
                                name: card.collapsed ? "chevron.down" : "chevron.up"
                                size: 9.5
                                color: YTheme.textTertiary
                            }
                        }
                    }
                }
                // The titles of the rows' columns, over the rows while they show.
                AllTasksRhythmColumnHeader {
                    objectName: "rhythmColumns-" + card.key
                    visible: !card.collapsed
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    tab: "personal"
                    columns: columnWidths
                }
                // Under the header even while the card is folded.
                Rectangle {
                    width: parent.width
                    height: 0.7
                    color: YTheme.opacity(YTheme.border, YTheme.dark ? 0.42 : 0.34)
                }
            }
            // The rows of this part of the day only, those near the screen made.
            Item {
                id: rowsArea
                y: cardColumn.height
                width: parent.width
                height: card.collapsed ? 0 : rowWindow.contentHeight
                Repeater {
                    model: card.collapsed ? null : rowWindow
                    delegate: AllTasksOverviewRow {
                        id: rowView
                        required property allTasksRowEntry modelData
                        required property real rowTop
                        required property real rowHeight
                        required property int shape
                        readonly property string itemId: modelData.itemId
                        readonly property bool busy: modelData.mutating
                        y: rowTop
                        width: rowsArea.width
                        height: rowHeight
                        entry: modelData
                        columns: columnWidths
                        divided: false
                        onSelectRequested: root.selectRequested(rowView.itemId)
                        onToggleTaskRequested: {
                            if (rowView.activeFocus || (rowView.menu !== null && rowView.menu.visible))
                                root.noteKeyboardTick(rowView.itemId);
                            root.toggleTaskRequested(rowView.itemId);
                        }
                        // A tick that leaves the row in the list (a repeating task's next occurrence) keeps
                        // the keyboard on it.
                        onBusyChanged: if (!rowView.busy && root.keyboardTickId_ === rowView.itemId) root.keyboardTickId_ = ""
                        onActiveFocusChanged: if (rowView.activeFocus) root.showItem(rowView)
                        // Made, a row has not been laid out yet; the first height it tells is its own.
                        property bool made_: false
                        onImplicitHeightChanged: if (rowView.made_) root.noteRowHeight(rowView.shape, rowView.implicitHeight)
                        Component.onCompleted: rowView.made_ = true
                        Component.onDestruction: root.rowLeft(rowView.itemId)
                        Connections {
                            target: root
                            function onFocusRowRequested(itemId: string) {
                                if (itemId === rowView.itemId && rowView.visible)
                                    rowView.forceActiveFocus(Qt.TabFocusReason);
                            }
                            function onFocusTaskRequested(taskId: string, reason: int) {
                                if (rowView.visible && root.rows.taskIdOf(rowView.itemId) === taskId)
                                    rowView.takeKeyboard(reason);
                            }
                        }
                    }
                }
            }
        }
    }
}
