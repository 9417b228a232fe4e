import QtQuick

Item {
    property int payments
    property string provider
    Text { text: root.payments === 1 ? "payment" : "payments" }
    Text { text: Loc.t('via ') + root.provider }
    Text { text: Loc.count(root.payments, "%1 payment", "%1 payments") }
    Text { text: Loc.t("%1 events in the import window.") }
    Text { objectName: "tab-" + root.provider; text: Loc.t("%1 of %2 done") }
    Text { text: (root.payments > 0 ? Loc.t("Expand") : Loc.t("Collapse")) + " " + root.provider }
    Text { text: root.provider + " " + (root.payments > 0 ? Loc.t("hidden") : Loc.t("shown")) }
    Text { text: (root.payments > 0 ? Loc.t("Expand %1") : Loc.t("Collapse %1")).arg(root.provider) }
    Text { text: (root.payments > 0 ? Loc.t("Open") : Loc.t("Close"))
                 + " " + root.provider }
    Text { width: Math.max(root.width(Loc.t("Local")), root.width(Loc.t("Cloud")))
                  + 4 }
}
