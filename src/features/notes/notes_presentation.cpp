/*
 * Gives the notes views stateless helpers: rich text, links, the clipboard, two width breakpoints
 * and two localized or numeric labels. No method keeps anything between calls, so the order of
 * calls does not matter; link checks and HTML building are left to the free functions in the notes
 * namespace.
 */
#include "features/notes/notes_presentation.h"

#include "features/notes/markdown_preview.h"
#include "features/notes/notes_metrics.h"
#include "localization/app_localization.h"
#include "ui/y_sizes.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFont>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace yorvane {

NotesPresentation::NotesPresentation(QObject* parent)
    : QObject(parent)
{
}

QString NotesPresentation::markdownHtml(const QString& markdown, const QString& family, double pointSize)
{
    // A size of zero or less keeps the font's default size, since QFont accepts only positive
    // point sizes.
    QFont font(family);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return notes::markdownHtml(markdown, font);
}

bool NotesPresentation::openLink(const QString& url)
{
    // The check comes first, so a refused link never reaches the desktop; false can also mean that
    // the desktop could not open it.
    if (!notes::isOpenableLink(url))
        return false;
    return QDesktopServices::openUrl(QUrl(url));
}

void NotesPresentation::copyText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool NotesPresentation::editorBesideList(double width)
{
    // With the widths 340, 12 and 360, a view of 712 fits and one of 711 does not.
    return width >= NotesMetrics::kListWidth + YSizes::spaceXl + NotesMetrics::kEditorMinWidth;
}

bool NotesPresentation::filtersOnOneLine(double width, bool hasCategoryControls)
{
    const double pickers = NotesMetrics::kSourcePickerWidth + NotesMetrics::kViewPickerWidth
                           + (hasCategoryControls ? NotesMetrics::kCategoryMenuWidth + NotesMetrics::kCategoryButtonWidth : 0);
    return width >= pickers + NotesMetrics::kSearchMinWidth + 4 * YSizes::spaceL;
}

QString NotesPresentation::countLine(int projectNotes, int taskNotes, const QString& languageCode)
{
    return AppLocalization::localizedCount(projectNotes, u"%1 project note"_s, u"%1 project notes"_s, languageCode)
           + u" · "_s
           + AppLocalization::localizedCount(taskNotes, u"%1 task note"_s, u"%1 task notes"_s, languageCode);
}

QString NotesPresentation::pageLabel(int currentPage, int pageCount)
{
    // Pages are counted from zero inside and from one on screen: page 1 of 3 reads "2 / 3".
    return QString::number(currentPage + 1) + u" / "_s + QString::number(pageCount);
}

} // namespace yorvane
