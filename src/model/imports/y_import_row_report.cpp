/*
 * Converts one row report, with its two issue lists, to and from JSON. Everything except entityId
 * is read as required, so even a row without problems carries both lists. count is not part of the
 * object: a report read here has the default of 1, whatever the written one held.
 */
#include "model/imports/y_import_row_report.h"

#include "core/json.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YImportRowReport YImportRowReport::fromJson(const QJsonObject& object)
{
    YImportRowReport report;
    report.row = json::required<qint64>(object, u"row"_s);
    report.status = json::required<YImportRowStatus>(object, u"status"_s);
    report.errors = json::required<QList<YImportRowIssue>>(object, u"errors"_s);
    report.warnings = json::required<QList<YImportRowIssue>>(object, u"warnings"_s);
    report.entityId = json::optional<QUuid>(object, u"entityId"_s);
    return report;
}

QJsonObject YImportRowReport::toJson() const
{
    QJsonObject object{{u"row"_s, row},
                       {u"status"_s, wireString(status)},
                       {u"errors"_s, json::toJson(errors)},
                       {u"warnings"_s, json::toJson(warnings)}};
    valuejson::putUuid(object, u"entityId"_s, entityId);
    return object;
}

QVariant YImportRowReport::entityIdValue() const { return optionalVariant(entityId); }

} // namespace yorvane
