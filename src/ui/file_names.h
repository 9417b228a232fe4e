#pragma once

#include <QString>

namespace yorvane::FileNames {

// A file or folder name as one line of text: a line break, a tab or a line or paragraph separator in it reads as
// one space. A name is kept and stored as it was given; this is only how a row or a path bar draws it, beside a
// tooltip and an accessible name with the whole name.
QString oneLine(const QString& name);

} // namespace yorvane::FileNames
