import QtQuick
import Yorvane.Localization

Column {
    YText { text: Loc.t("Save") }
    YText { text: Loc.t('Say "hi"') }
    // A property literal its component looks up.
    PageHeader { title: "Theme preset"; subtitle: "Pick a preset." }
    // Neither a word nor a name needs a row.
    YText { text: "\u2014" }
    YText { text: "Yorvane" }
    // Built at run time: not seen.
    YText { text: Loc.t(root.title) }
    YText { text: Loc.t("Members") }
    // A counted text: the form for many is the key of its row.
    YText { text: Loc.count(Math.max(root.notes.length, 1), "%1 note", "%1 notes") }
    // A choice of literal texts, each looked up.
    StatusPill { label: root.linked ? "Linked" : "Unlinked" }
    YButton { text: Loc.t(root.busy ? "Sending" : "Save") }
}
