#include "features/kit/import_wording.h"

#include "localization/app_localization.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane::importwording {

QString summary(qint64 imported, qint64 refused, qint64 warned, const QString& languageCode)
{
    QStringList parts;
    parts.append(imported > 0 ? AppLocalization::localizedCount(imported, u"Imported 1 row."_s,
                                                                u"Imported %1 rows."_s, languageCode)
                              : AppLocalization::localized(u"No rows imported."_s, languageCode));
    if (refused > 0)
        parts.append(AppLocalization::localizedCount(refused, u"1 row was refused."_s, u"%1 rows were refused."_s,
                                                     languageCode));
    if (warned > 0)
        parts.append(AppLocalization::localizedCount(warned, u"1 row has a warning."_s, u"%1 rows have warnings."_s,
                                                     languageCode));
    return parts.join(u' ');
}

QString issueText(const YImportRowIssue& issue, const QString& languageCode)
{
    // The importer writes English; a backend's message for a code it shares may say more than these words.
    if (AppLocalization::languageCode(languageCode) == u"en")
        return issue.message;
    if (issue.code == u"csv_parse_error") {
        if (issue.line)
            return AppLocalization::localized(u"The CSV file could not be read: line %1 is not valid CSV."_s,
                                              languageCode)
                .arg(*issue.line);
        return AppLocalization::localized(u"The CSV file could not be read. Check the header row and file format."_s,
                                          languageCode);
    }
    const QString field = issue.field.value_or(QString());
    if (field.isEmpty())
        return issue.message;
    if (issue.code == u"required")
        return AppLocalization::localized(u"%1 is required."_s, languageCode).arg(field);
    if (issue.code == u"invalid_uuid")
        return AppLocalization::localized(u"%1 must be a UUID."_s, languageCode).arg(field);
    if (issue.code == u"invalid_date")
        return AppLocalization::localized(u"%1 must be YYYY-MM-DD."_s, languageCode).arg(field);
    if (issue.code == u"too_long" && issue.limit) {
        // The count fills %1; the column's name follows.
        return AppLocalization::localizedCount(*issue.limit, u"%2 must be 1 character or fewer."_s,
                                               u"%2 must be %1 characters or fewer."_s, languageCode)
            .arg(field);
    }
    return issue.message;
}

} // namespace yorvane::importwording
