pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.Style
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The records side of the vault: search, type tabs, quick filters and their hint, the status lines, the table
// (1254 wide, scrolling sideways in narrower windows) and the footer with the count and a refresh.
Item {
    id: root

    required property VaultBoardModel board

    Column {
        id: controls
        width: parent.width
        topPadding: 14
        leftPadding: 20
        rightPadding: 20
        bottomPadding: 12
        spacing: 10

        Rectangle {
            width: controls.width - 40
            height: 34
            radius: 9
            color: YTheme.controlSurface
            border.color: YTheme.border
            border.width: 0.6
            YIcon {
                id: searchIcon
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 12
            }
            TextField {
                objectName: "vaultSearch"
                anchors.left: searchIcon.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 4
                background: null
                color: YTheme.textPrimary
                placeholderText: Loc.t("Search name, provider, URL, notes or details")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                text: root.board.searchText
                onTextEdited: root.board.searchText = text
            }
        }
        Flow {
            width: controls.width - 40
            spacing: 8
            Repeater {
                model: [{ value: "all", title: "All", symbol: "square.grid.2x2" },
                    { value: "domains", title: "Domains", symbol: "network" },
                    { value: "social", title: "Social", symbol: "at" },
                    { value: "email", title: "Email", symbol: "envelope" },
                    { value: "renewals", title: "Renewals", symbol: "calendar.badge.clock" }]
                delegate: VaultFilterChip {
                    required property var modelData
                    text: modelData.title
                    symbol: modelData.symbol
                    active: root.board.selectedTab === modelData.value
                    onClicked: root.board.selectedTab = modelData.value
                }
            }
            Rectangle {
                width: 1
                height: 26
                color: YTheme.divider
            }
            Repeater {
                model: [{ value: "costTracking", title: "Linked Cost", symbol: "creditcard",
                        help: "Shows Vault records linked to a Finance subscription." },
                    { value: "missingProvider", title: "Missing Provider", symbol: "exclamationmark.triangle",
                        help: "Shows records without a provider, registrar, or service name." },
                    { value: "hasRenewal", title: "Renewal Date", symbol: "calendar",
                        help: "Shows records with a renewal date. Reminder date comes from the cloud." },
                    { value: "keychainPassword", title: "Saved Password", symbol: "lock",
                        help: "Shows records with a password saved in the system keyring." }]
                delegate: VaultFilterChip {
                    required property var modelData
                    objectName: "vaultFilter_" + modelData.value
                    text: modelData.title
                    symbol: modelData.symbol
                    help: modelData.help
                    active: root.board.activeFilters.indexOf(modelData.value) >= 0
                    onClicked: root.board.toggleFilter(modelData.value)
                }
            }
        }
        YText {
            width: controls.width - 40
            objectName: "vaultKeyringNotice"
            text: Loc.t(root.board.keyringNotice)
            size: 11
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }
    }
    Rectangle {
        id: divider
        anchors.top: controls.bottom
        width: parent.width
        height: 1
        color: YTheme.divider
    }
    Column {
        id: statusLines
        anchors.top: divider.bottom
        width: parent.width
        topPadding: visibleChildren.length > 0 ? 10 : 0
        leftPadding: 20
        rightPadding: 20
        spacing: 4
        VaultStatusLine {
            width: statusLines.width - statusLines.leftPadding - statusLines.rightPadding
            objectName: "vaultImportError"
            message: root.board.importErrorMessage
            symbol: "exclamationmark.triangle.fill"
            tint: "danger"
            banner: true
        }
        VaultStatusLine {
            width: statusLines.width - statusLines.leftPadding - statusLines.rightPadding
            message: root.board.importMessage
            symbol: "checkmark.circle"
            tint: "success"
        }
        VaultStatusLine {
            width: statusLines.width - statusLines.leftPadding - statusLines.rightPadding
            objectName: "vaultImportWarning"
            message: root.board.importWarningMessage
            symbol: "exclamationmark.triangle"
            tint: "warning"
        }
        VaultStatusLine {
            width: statusLines.width - statusLines.leftPadding - statusLines.rightPadding
            message: root.board.costTrackingMessage
            symbol: "exclamationmark.triangle"
            tint: "warning"
        }
        VaultStatusLine {
            width: statusLines.width - statusLines.leftPadding - statusLines.rightPadding
            objectName: "vaultUrlMessage"
            message: root.board.urlMessage
            symbol: "exclamationmark.triangle"
            tint: "warning"
        }
        VaultStatusLine {
            width: statusLines.width - statusLines.leftPadding - statusLines.rightPadding
            objectName: "vaultKeyringMessage"
            message: root.board.keyringMessage
            symbol: "lock"
            tint: "warning"
        }
    }

    Flickable {
        id: sideways
        objectName: "vaultTableScroll"
        anchors.top: statusLines.bottom
        anchors.topMargin: statusLines.topPadding > 0 ? 10 : 0
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        // The columns as the room allows: whole without scrolling down to their least, sideways below that.
        readonly property var columnWidths: VaultMetrics.fittedColumnWidths(width)
        contentWidth: Math.max(width, VaultMetrics.tableWidthOf(columnWidths))
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar { policy: sideways.contentWidth > sideways.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

        Rectangle {
            id: tableHeader
            width: sideways.contentWidth
            height: 38
            color: Qt.rgba(YTheme.cardSurface.r, YTheme.cardSurface.g, YTheme.cardSurface.b, 0.42)
            Row {
                x: 12
                height: parent.height
                Repeater {
                    model: VaultMetrics.columnTitles
                    delegate: YText {
                        required property string modelData
                        required property int index
                        width: sideways.columnWidths[index]
                        height: 38
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: VaultMetrics.columnCentred[index] ? Text.AlignHCenter : Text.AlignLeft
                        text: Loc.t(modelData)
                        size: 11
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: YTheme.divider
                opacity: 0.75
            }
        }
        ListView {
            id: table
            objectName: "vaultTable"
            anchors.top: tableHeader.bottom
            width: sideways.contentWidth
            height: sideways.height - tableHeader.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.board.rows
            // Rows scrolled out serve the rows scrolling in: making a row is the costly part of a frame.
            reuseItems: true
            ScrollBar.vertical: ScrollBar {}
            delegate: VaultTableRow {
                width: table.width
                columnWidths: sideways.columnWidths
                onSelectRequested: (recordId) => root.board.select(recordId)
                onCopyRequested: (text) => root.board.copyText(text)
                onOpenRequested: (text) => root.board.openUrl(text)
                onCopyPasswordRequested: (recordId) => root.board.copyPassword(recordId)
            }
        }
        // In the part of the table in sight, however wide the columns make the table.
        YText {
            objectName: "vaultEmptyHint"
            x: sideways.contentX + 16
            width: sideways.width - 32
            y: table.y + (table.height - height) / 2
            visible: table.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Loc.t(root.board.totalCount === 0 ? "Add a record to start tracking vault metadata."
                                                    : "No records match the current filters.")
            color: YTheme.textTertiary
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 40
        color: "transparent"
        Rectangle {
            width: parent.width
            height: 1
            color: YTheme.divider
        }
        YText {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t("%1 of %2 records").arg(root.board.shownCount).arg(root.board.totalCount)
            size: 11.5
            color: YTheme.textSecondary
        }
        VaultRowAction {
            objectName: "vaultRefresh"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.clockwise"
            help: "Refresh"
            onClicked: root.board.reload()
        }
    }
}
