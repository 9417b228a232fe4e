import QtQuick
import Yorvane.Localization

// Bindings as the feature views write them, compiled ahead of time like theirs.
Item {
    property string title: Loc.t("Settings")
    property string fallback: Loc.t("Company Name")

    Text {
        objectName: "label"
        text: Loc.t("Leave project")
    }
}
