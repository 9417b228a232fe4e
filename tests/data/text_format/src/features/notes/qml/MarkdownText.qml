import QtQuick

// The one file allowed rich text.
TextEdit {
    textFormat: TextEdit.RichText
}
