#pragma once

#include "model/value_hash.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace yorvane {

// A user shown as a note's author or editor.
struct YNoteUserSummary {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QVariant avatarUrl READ avatarUrlValue)
    Q_PROPERTY(QString displayLabel READ displayLabel)

public:
    // A user id as text.
    QString id;
    QString displayName;
    QString email;
    std::optional<QString> avatarUrl;

    bool operator==(const YNoteUserSummary&) const = default;

    // The trimmed display name, or the e-mail address as stored when the name is blank.
    QString displayLabel() const;

    static YNoteUserSummary fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant avatarUrlValue() const;
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YNoteUserSummary& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, v.id, v.displayName, v.email, valuehash::optional(v.avatarUrl));
}

} // namespace yorvane
