import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A source's status line, what its last read left out, and its error with Retry, each shown only while it has text.
ColumnLayout {
    id: root

    property string status
    // Already in the person's language.
    property string leftOut
    property string error
    // False for a refusal that trying again cannot change: no Retry is offered.
    property bool offersRetry: true

    signal retry()

    spacing: YTheme.spaceL
    visible: status.length > 0 || leftOut.length > 0 || error.length > 0

    FinanceStatusBanner {
        objectName: "statusBanner"
        visible: root.status.length > 0
        Layout.fillWidth: true
        message: root.status
    }
    FinanceStatusBanner {
        objectName: "recordsLeftOutNotice"
        visible: root.leftOut.length > 0
        Layout.fillWidth: true
        message: root.leftOut
        notice: true
    }
    FinanceErrorBanner {
        objectName: "errorBanner"
        visible: root.error.length > 0
        Layout.fillWidth: true
        message: root.error
        offersRetry: root.offersRetry
        onRetry: root.retry()
    }
}
