import QtQuick

Item {
    property string a: Loc.t("Name changes are saved with PATCH /workspaces/current.")
    property string c: Loc.t("Saved with the backend Contract.")
    // Plain words pass: a contractor is no contract, a path without a method is no request.
    property string d: Loc.t("Contractor")
    property string e: Loc.t("Saved in /home when patched.")
    property string f: Loc.t("The name is saved to your Yorvane Cloud workspace.")
    property string g: Loc.t("Sent to the members endpoint.")
    // A word that only begins like one passes.
    property string h: Loc.t("Backendless layouts stay as they are.")
}
