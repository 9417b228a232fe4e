/*
 * Converts a user summary to and from JSON and derives the label shown for the user. The label is
 * computed on each call and is not written to JSON.
 */
#include "model/y_note_user_summary.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QString YNoteUserSummary::displayLabel() const
{
    // Inner spaces stay: "  Ann Lee " gives "Ann Lee", while "   " trims to nothing and selects
    // the e-mail address.
    const QString name = displayName.trimmed();
    return name.isEmpty() ? email : name;
}

YNoteUserSummary YNoteUserSummary::fromJson(const QJsonObject& object)
{
    YNoteUserSummary s;
    s.id = json::required<QString>(object, u"id"_s);
    s.displayName = json::required<QString>(object, u"displayName"_s);
    s.email = json::required<QString>(object, u"email"_s);
    s.avatarUrl = json::optional<QString>(object, u"avatarUrl"_s);
    return s;
}

QJsonObject YNoteUserSummary::toJson() const
{
    QJsonObject object{{u"id"_s, id}, {u"displayName"_s, displayName}, {u"email"_s, email}};
    json::putOptional(object, u"avatarUrl"_s, avatarUrl);
    return object;
}

QVariant YNoteUserSummary::avatarUrlValue() const { return optionalVariant(avatarUrl); }

} // namespace yorvane
