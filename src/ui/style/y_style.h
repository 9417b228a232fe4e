#pragma once

// The name of the application's Qt Quick Controls style (the QML module Yorvane.Style). Set before the first
// QML engine: Qt makes the tooltip of every `ToolTip.text` from the style it was given, whatever the view
// itself imports.

namespace yorvane {

inline constexpr const char* kControlsStyle = "Yorvane.Style";

} // namespace yorvane
