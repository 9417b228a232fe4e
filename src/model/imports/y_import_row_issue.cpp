/*
 * Converts one row issue to and from its JSON object. Only code and message are read as required;
 * the other keys are optional. count and rows take no part in either direction, so an issue read
 * here has count unset and rows empty.
 */
#include "model/imports/y_import_row_issue.h"

#include "core/json.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YImportRowIssue YImportRowIssue::fromJson(const QJsonObject& object)
{
    YImportRowIssue issue;
    issue.field = json::optional<QString>(object, u"field"_s);
    issue.code = json::required<QString>(object, u"code"_s);
    issue.message = json::required<QString>(object, u"message"_s);
    issue.limit = json::optional<qint64>(object, u"limit"_s);
    issue.minimum = json::optional<qint64>(object, u"minimum"_s);
    issue.line = json::optional<qint64>(object, u"line"_s);
    issue.reason = json::optional<QString>(object, u"reason"_s);
    issue.value = json::optional<QString>(object, u"value"_s);
    // An absent key becomes an empty list, the same state as a list that was sent empty. That is
    // why toJson can drop an empty list and still have the same value read back.
    issue.allowed = json::optional<QList<QString>>(object, u"allowed"_s).value_or(QStringList());
    issue.currency = json::optional<QString>(object, u"currency"_s);
    issue.column = json::optional<QString>(object, u"column"_s);
    issue.alternatives = json::optional<QList<QString>>(object, u"alternatives"_s).value_or(QStringList());
    issue.hint = json::optional<QString>(object, u"hint"_s);
    return issue;
}

QJsonObject YImportRowIssue::toJson() const
{
    QJsonObject object{{u"code"_s, code}, {u"message"_s, message}};
    json::putOptional(object, u"field"_s, field);
    json::putOptional(object, u"limit"_s, limit);
    json::putOptional(object, u"minimum"_s, minimum);
    json::putOptional(object, u"line"_s, line);
    json::putOptional(object, u"reason"_s, reason);
    json::putOptional(object, u"value"_s, value);
    if (!allowed.isEmpty())
        object.insert(u"allowed"_s, json::toJson(allowed));
    json::putOptional(object, u"currency"_s, currency);
    json::putOptional(object, u"column"_s, column);
    // As with allowed, the key is written only when there is something in the list, so a reader
    // must not expect it in each issue.
    if (!alternatives.isEmpty())
        object.insert(u"alternatives"_s, json::toJson(alternatives));
    json::putOptional(object, u"hint"_s, hint);
    return object;
}

QVariant YImportRowIssue::fieldValue() const { return optionalVariant(field); }

} // namespace yorvane
