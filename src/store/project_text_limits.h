#pragma once

// Whether every text of a project fits the text limits (core/text_limits.h) of the place it goes to. A move
// to the backend checks the whole project before it sends anything: a text the backend's replies could not
// carry back would make a list there unreadable, so the move is refused at once, naming the record and the
// field to shorten, while the project stays whole on this computer.

#include "store/local_project_export_snapshot.h"

namespace yorvane {

// Throws TextTooLongError for the first text past its limit, naming the record it belongs to (the task by its
// title, the project by its name) and the field.
void requireTextsWithinLimits(const LocalProjectExportSnapshot& project);

} // namespace yorvane
