pragma Singleton
import QtQuick
import Yorvane.UI

// The colours the vault names by token: the theme's, and the three platform colours of record types and
// passwords, which keep their hue in every preset.
QtObject {
    readonly property color orange: "#ff9500"
    readonly property color purple: "#af52de"
    readonly property color red: "#ff3b30"

    function of(token) {
        if (token === "orange")
            return orange;
        if (token === "purple")
            return purple;
        if (token === "red")
            return red;
        return YTheme.revision >= 0 ? YTheme[token] : YTheme.textSecondary;
    }
}
