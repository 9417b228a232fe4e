#pragma once

#include <QColor>

class QWindow;

namespace yorvane::native_window_background {

// What the display server shows of a mapped window before the program has drawn into it. Qt leaves it
// undefined (the screen's old contents, or black), which a person sees as a blank or broken window while an
// OpenGL window prepares its first frame. With a colour, the server fills the window with it from the moment
// it is mapped; with an invalid colour the window is left to the program again, so that later resizes are not
// filled before each frame. The window must have been created. Only on X11; elsewhere nothing happens.
void set(QWindow* window, const QColor& color);

} // namespace yorvane::native_window_background
