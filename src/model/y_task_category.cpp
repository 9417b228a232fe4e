/*
 * Maps a category to and from JSON and derives the key by which labels are matched. The label is
 * read and written as it stands; only labelKey() normalizes.
 */
#include "model/y_task_category.h"

#include "core/icu_locale.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YTaskCategory YTaskCategory::fromJson(const QJsonObject& object)
{
    YTaskCategory category;
    category.id = json::required<QUuid>(object, u"id"_s);
    category.scope = json::optional<YTaskScope>(object, u"scope"_s);
    category.projectId = json::optional<QUuid>(object, u"projectId"_s);
    category.label = json::required<QString>(object, u"label"_s);
    return category;
}

QJsonObject YTaskCategory::toJson() const
{
    QJsonObject object{{u"id"_s, valuejson::uuid(id)}, {u"label"_s, label}};
    json::putOptional(object, u"scope"_s, scope);
    valuejson::putUuid(object, u"projectId"_s, projectId);
    return object;
}

// No scope gives an invalid variant, which QML sees as undefined, not as an empty text.
QVariant YTaskCategory::scopeValue() const { return scope ? QVariant(wireString(*scope)) : QVariant(); }
QVariant YTaskCategory::projectIdValue() const { return optionalVariant(projectId); }

// White space goes first, then case and accents: "  Home   Office " becomes "Home Office" and then
// "home office".
QString YTaskCategory::labelKey(const QString& label) { return icu::fold(label.simplified()); }

} // namespace yorvane
