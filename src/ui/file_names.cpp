/*
 * Turns a name into one line, replacing the CRLF pair first so that it becomes one space, not two.
 */
#include "ui/file_names.h"

using namespace Qt::StringLiterals;

namespace yorvane::FileNames {

QString oneLine(const QString& name)
{
    QString line = name;
    line.replace(u"\r\n"_s, u" "_s);
    for (QChar& c : line) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

} // namespace yorvane::FileNames
