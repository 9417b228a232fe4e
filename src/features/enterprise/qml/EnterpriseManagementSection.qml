import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Enterprise

// The company management section: a card while the company account is not loaded, else the tab picker and
// the card of the chosen tab, and the confirmation before a member is removed.
ColumnLayout {
    id: root

    property EnterpriseSource source: null
    property dataStoreHandle store
    readonly property EnterpriseSectionModel sectionModel: section

    objectName: "enterpriseManagementSection"
    spacing: 14
    visible: section.shown

    EnterpriseSectionModel {
        id: section
        source: root.source
        store: root.store
    }

    Component.onCompleted: section.appear()

    ContentCard {
        id: missingCard
        objectName: "enterpriseMissingProfileCard"
        visible: !section.hasAccount
        Layout.fillWidth: true
        title: "Enterprise Management"
        subtitle: "Your company account, its members and project access."
        padding: 18

        StatusPill {
            parent: missingCard
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: missingCard.padding
            withDot: true
            label: section.accountLoading ? "Loading" : "Unavailable"
            tint: section.accountLoading ? YTheme.textTertiary : YTheme.info
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12
            EnterpriseLoadingRow {
                objectName: "profileLoadingRow"
                visible: section.accountLoading
                text: "Loading Enterprise profile"
            }
            STInfoRow {
                Layout.fillWidth: true
                visible: !section.accountLoading
                icon: "building.2.crop.circle"
                text: section.accountMessage.length > 0 ? section.accountMessage
                                                        : "Enterprise profile is not available for this account."
                tint: section.accountMessage.length > 0 ? YTheme.warning : YTheme.textTertiary
            }
            STSecondaryButton {
                objectName: "refreshMissingProfileButton"
                label: "Refresh"
                systemImage: "arrow.clockwise"
                enabled: !section.accountLoading
                onClicked: section.refreshProfile()
            }
        }
    }

    SegmentChoice {
        id: tabPicker
        objectName: "enterpriseTabPicker"
        visible: section.hasAccount
        Accessible.name: Loc.t("Enterprise Management")
        selectedValue: section.selectedTab
        options: [{ value: "overview", title: "Overview" }, { value: "members", title: "Company Members" },
            { value: "access", title: "Project Access" }, { value: "profile", title: "Company Profile" }]
        onPicked: value => {
            root.keepKeyboardOnTabs(value);
            section.selectedTab = value;
        }
    }

    // A tab clicked while the keyboard is in the card it hides: the keyboard goes to that tab, not into a card
    // that is no longer shown.
    function keepKeyboardOnTabs(value: string) {
        const focused = root.Window.activeFocusItem;
        let inSection = false;
        for (let at = focused; at; at = at.parent) {
            if (at === tabPicker)
                return;
            inSection = inSection || at === root;
        }
        if (!inSection)
            return;
        const pending = [tabPicker];
        while (pending.length > 0) {
            const item = pending.pop();
            if (item.objectName === "segment" && item.value === value) {
                item.forceActiveFocus(Qt.MouseFocusReason);
                return;
            }
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i]);
        }
    }

    EnterpriseOverviewCard {
        visible: section.hasAccount && section.selectedTab === "overview"
        Layout.fillWidth: true
        model: section
    }
    EnterpriseMembersCard {
        visible: section.hasAccount && section.selectedTab === "members"
        Layout.fillWidth: true
        model: section
    }
    EnterpriseAccessCard {
        visible: section.hasAccount && section.selectedTab === "access"
        Layout.fillWidth: true
        model: section
    }
    EnterpriseProfileCard {
        visible: section.hasAccount && section.selectedTab === "profile"
        Layout.fillWidth: true
        model: section
    }

    Dialog {
        id: removal
        objectName: "removeMemberDialog"
        x: Math.round((root.width - width) / 2)
        y: 80
        width: 420
        modal: true
        // The question holds the keyboard, so that Tab stays in it and Escape drops it; the safe answer has it
        // first, and the button that asked gets it back.
        focus: true
        property Item asker: null
        visible: section.removalPending
        title: Loc.t("Remove company member?")
        onAboutToShow: asker = root.Window.activeFocusItem
        onOpened: cancelRemoval.forceActiveFocus(Qt.TabFocusReason)
        background: YRoundedSurfaceBackground {
            kind: YTheme.Card
            radius: 12
            fill: YTheme.popupSurface
            fillOpacity: 1
            stroke: true
            shadow: true
        }
        header: YText {
            padding: 14
            text: removal.title
            size: 14
            weight: Font.DemiBold
            color: YTheme.textPrimary
        }
        contentItem: YText {
            text: Loc.t("This removes %1 from the company.").arg(section.pendingRemovalEmail)
            color: YTheme.textPrimary
            wrapMode: Text.WordWrap
        }
        // Inside the dialog's edge, the removal a destructive action in the danger tint, as every confirmation
        // that takes something away is.
        footer: Item {
            implicitHeight: removalButtons.implicitHeight + 2 * 14
            RowLayout {
                id: removalButtons
                anchors.fill: parent
                anchors.margins: 14
                spacing: 8
                Item {
                    Layout.fillWidth: true
                }
                STSecondaryButton {
                    id: cancelRemoval
                    objectName: "cancelRemovalButton"
                    label: "Cancel"
                    onClicked: section.cancelRemoval()
                }
                YButton {
                    objectName: "confirmRemovalButton"
                    text: Loc.t("Remove member")
                    variant: YButtonStyle.Primary
                    tint: YTheme.danger
                    controlSize: YButtonStyle.Small
                    onClicked: section.confirmRemoval()
                }
            }
        }
        onClosed: {
            section.cancelRemoval();
            if (asker && asker.visible && asker.enabled)
                asker.forceActiveFocus(Qt.TabFocusReason);
            asker = null;
        }
    }
}
