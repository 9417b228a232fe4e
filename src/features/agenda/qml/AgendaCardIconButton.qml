import QtQuick
import Yorvane.Agenda

// The small square button of the Agenda's cards (hide and show the details).
AgendaIconButton {
    side: 22
    symbolSize: 10.5
    cornerRadius: 7
}
