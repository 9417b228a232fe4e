#pragma once

#include <QString>
#include <QStringView>

namespace yorvane {

// The first letters of the first two words of `text`, upper-cased, each a whole character as a reader sees it
// (a letter with its marks, a surrogate pair); words are separated by any of `separators`. `fallback` when
// the text has no word.
QString initials(const QString& text, QStringView separators = u" ", const QString& fallback = {});

} // namespace yorvane
