import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T

// Made on the template, but its placeholder guesses.
T.TextField {
    id: control

    PlaceholderText {
        text: control.placeholderText
    }
}
