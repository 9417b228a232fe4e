import QtQuick
import Yorvane.UI
import Yorvane.Finance

// In place of a section that does not exist in this scope; title and message are English keys that the
// empty state looks up.
Item {
    id: root

    property string title
    property string message

    implicitHeight: Math.max(FinanceMetrics.scopeMinHeight, empty.implicitHeight)

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }
    EmptyState {
        id: empty
        anchors.fill: parent
        systemImage: "person.crop.circle.badge.exclamationmark"
        title: root.title
        message: root.message
    }
}
