// Texts of a board, some made the way no translation can follow.
#include "localization/app_localization.h"

QString addTaskPrompt(const QString& project, const QString& language)
{
    return AppLocalization::localized(u"Add a task to "_s, language) + project + u"…"_s;
}

QString paidLine(const QString& day, const QString& language)
{
    // "Paid " + day would be joined; a comment saying so is not.
    return AppLocalization::localized(u"Paid"_s, language) + u" "_s + day;
}

QString entriesLine(int count, const QString& language)
{
    return count == 1 ? u"1 entry could not be read"_s : AppLocalization::localized(u"%1 entries could not be read"_s, language);
}

QString wholeSentence(const QString& project, const QString& language)
{
    qCWarning(lcBoard) << "Board of " + project + " could not be read";
    const QString filter = u"Tables"_s + u" (*.csv *.txt)"_s;
    const QString path = u"board/"_s + project;
    return AppLocalization::localized(u"Add a task to %1…"_s, language).arg(project) + u" · "_s + path + filter;
}
