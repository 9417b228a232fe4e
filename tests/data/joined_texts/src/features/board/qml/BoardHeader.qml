import QtQuick

Item {
    property int payments
    property string provider
    Text { text: root.payments === 1 ? "payment" : "payments" }
    Text { text: Loc.t('via ') + root.provider }
    Text { text: Loc.count(root.payments, "%1 payment", "%1 payments") }
    Text { text: Loc.t("%1 events in the import window.") }
    Text { objectName: "tab-" + root.provider; text: Loc.t("%1 of %2 done") }
}
