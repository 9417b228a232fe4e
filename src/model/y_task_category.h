#pragma once

#include "model/value_hash.h"
#include "model/y_task_scope.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// A label that tasks of one list can be filed under.
struct YTaskCategory {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QVariant scope READ scopeValue)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QString label MEMBER label)

public:
    QUuid id;
    // May be absent: the store then decides which list the category serves.
    std::optional<YTaskScope> scope;
    std::optional<QUuid> projectId;
    QString label;

    bool operator==(const YTaskCategory&) const = default;

    static YTaskCategory fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant scopeValue() const;
    QVariant projectIdValue() const;

    // The one key under which two labels name the same category, everywhere labels are matched: white space
    // trimmed and runs of it joined to one blank, accents dropped and case folded. Folding is the same in
    // every locale, so a Turkish "I" and "i" give one key like anywhere else, and a list keeps one meaning of
    // "the same name" whatever language the app shows.
    static QString labelKey(const QString& label);
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YTaskCategory& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, v.id, valuehash::optional(v.scope ? std::optional(wireString(*v.scope)) : std::nullopt),
                      valuehash::optional(v.projectId), v.label);
}

} // namespace yorvane
