/*
 * Adds and removes the apostrophe guard, with one test deciding both directions so that they stay
 * exact inverses.
 */
#include "store/csv_formula_guard.h"

namespace yorvane::CsvFormulaGuard {

namespace {

bool needsGuard(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r'
        || first == u'\'';
}

} // namespace

QString guarded(const QString& text) { return needsGuard(text) ? u'\'' + text : text; }

QString unguarded(const QString& cell)
{
    // "'=1" becomes "=1", but "'tis" stays whole because "t" needs no guard.
    return cell.startsWith(u'\'') && needsGuard(QStringView(cell).sliced(1)) ? cell.sliced(1) : cell;
}

} // namespace yorvane::CsvFormulaGuard
