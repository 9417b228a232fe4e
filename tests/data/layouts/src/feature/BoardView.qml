import QtQuick
import QtQuick.Layouts

GridLayout {
    Board { id: board }
    Repeater { model: board.rows; Text { text: "row" } }
    Repeater { model: board.names; Text { text: modelData } }
    Repeater { model: Board.choices(3); Text { text: "choice" } }
    Repeater { model: board.figures; Text { text: "figure" } }
    Repeater { model: Board.choices(board.figures.length); Text { text: "choice" } }
}
