/*
 * Turns a raw filter string, counts and flags into the texts, symbol names, colours and sizes that
 * views bind to. Filter strings first pass through filterOf(), so the methods that choose by
 * filter agree on what an unfamiliar value means. The methods are const and keep no state of their
 * own: language and theme revision arrive as arguments, and the palette is read from YTheme at the
 * time of the call. English wording is what gets handed to AppLocalization, together with the
 * language code.
 */
#include "features/tasks/task_board_presentation.h"

#include "localization/app_localization.h"
#include "ui/y_theme.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

enum class Filter { upcoming, overdue, completed };

// The match is exact, so anything else, including an empty string or "Overdue" with a capital,
// counts as upcoming.
Filter filterOf(const QString& raw)
{
    if (raw == u"overdue")
        return Filter::overdue;
    if (raw == u"completed")
        return Filter::completed;
    return Filter::upcoming;
}

} // namespace

TaskBoardPresentation::TaskBoardPresentation(QObject* parent)
    : QObject(parent)
{
}

QStringList TaskBoardPresentation::statusFilters() const { return {u"upcoming"_s, u"overdue"_s, u"completed"_s}; }

QString TaskBoardPresentation::filterTitle(const QString& filter) const
{
    switch (filterOf(filter)) {
    case Filter::upcoming: return u"Upcoming"_s;
    case Filter::overdue: return u"Overdue"_s;
    case Filter::completed: return u"Completed"_s;
    }
    return {};
}

QString TaskBoardPresentation::localizedFilterTitle(const QString& filter, const QString& languageCode) const
{
    return AppLocalization::localized(filterTitle(filter), languageCode);
}

QString TaskBoardPresentation::compactChipTitle(const QString& filter, const QString& languageCode) const
{
    if (filterOf(filter) == Filter::completed)
        return AppLocalization::localized(u"Done"_s, languageCode);
    return localizedFilterTitle(filter, languageCode);
}

QString TaskBoardPresentation::filterSymbol(const QString& filter) const
{
    switch (filterOf(filter)) {
    case Filter::upcoming: return u"circle.dotted"_s;
    case Filter::overdue: return u"exclamationmark.circle"_s;
    case Filter::completed: return u"checkmark.circle"_s;
    }
    return {};
}

QColor TaskBoardPresentation::chipTint(const QString& filter, int themeRevision) const
{
    Q_UNUSED(themeRevision);
    // Fetched on each call and not kept, so a binding that runs again after a theme change gets
    // the new colours.
    const ThemePalette palette = YTheme::palette();
    switch (filterOf(filter)) {
    case Filter::upcoming: return palette.info;
    case Filter::overdue: return palette.danger;
    case Filter::completed: return palette.success;
    }
    return {};
}

QColor TaskBoardPresentation::summaryTint(const QString& filter, int themeRevision) const
{
    Q_UNUSED(themeRevision);
    const ThemePalette palette = YTheme::palette();
    // Overdue uses the warning colour here, while its chip uses danger.
    return filterOf(filter) == Filter::overdue ? palette.warning : palette.textTertiary;
}

QString TaskBoardPresentation::visibleCountText(int count, const QString& languageCode) const
{
    // The word agrees with the count in several languages.
    return AppLocalization::localizedCount(count, u"%1 visible"_s, u"%1 visible"_s, languageCode);
}

QString TaskBoardPresentation::summaryAccessibleText(int openCount, int doneCount, int totalCount, int visibleCount,
                                                     const QString& filter, const QString& languageCode) const
{
    // One arg() call fills all nine places at once, so a percent sign inside a translated piece is
    // not taken for another place marker. The order of the pieces is the same in every language.
    return u"%1 %2, %3 %4 %5 %6, %7 %8 %9"_s.arg(
        QString::number(openCount), AppLocalization::localized(u"open tasks"_s, languageCode),
        QString::number(doneCount), AppLocalization::localized(u"of"_s, languageCode), QString::number(totalCount),
        AppLocalization::localized(u"completed"_s, languageCode), QString::number(visibleCount),
        AppLocalization::localized(u"shown in"_s, languageCode), localizedFilterTitle(filter, languageCode));
}

QString TaskBoardPresentation::projectPlaceholder(const QString& projectName, const QString& languageCode) const
{
    // The name goes in after translation, so the text looked up is the same for every project.
    return AppLocalization::localized(u"Add a task to %1…"_s, languageCode).arg(projectName);
}

double TaskBoardPresentation::progressFillWidth(int doneCount, int totalCount, double barWidth) const
{
    // Also keeps the division and the clamp below valid, since both need a total of at least 1.
    if (totalCount < 1)
        return 0;
    // With a bar of 200, 1 of 50 gives 4 and is raised to 7, 2 of 5 gives 80, and 6 of 5 is
    // clamped to the full 200. Zero done still shows 7.
    return std::max(7.0, barWidth * double(std::clamp(doneCount, 0, totalCount)) / double(totalCount));
}

QString TaskBoardPresentation::emptyStateTitle(bool filtered, const QString& given, const QString& languageCode) const
{
    if (!given.isEmpty())
        return AppLocalization::localized(given, languageCode);
    return filtered ? AppLocalization::localized(u"Nothing in this category"_s, languageCode)
                    : AppLocalization::localized(u"No tasks"_s, languageCode);
}

QString TaskBoardPresentation::emptyStateMessage(bool filtered, const QString& given,
                                                 const QString& languageCode) const
{
    if (!given.isEmpty())
        return AppLocalization::localized(given, languageCode);
    return filtered ? AppLocalization::localized(u"Tasks tagged with this category will show here."_s, languageCode)
                    : AppLocalization::localized(u"Use Add Task above to create the first row."_s, languageCode);
}

QString TaskBoardPresentation::emptyStateSymbol(bool filtered, const QString& given) const
{
    // A symbol is a name and not wording, so unlike the title and message it is returned
    // untranslated.
    if (!given.isEmpty())
        return given;
    return filtered ? u"line.3.horizontal.decrease"_s : u"checkmark.circle"_s;
}

} // namespace yorvane
