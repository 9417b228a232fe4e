#pragma once

#include "model/vault/y_company_type.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// A company or client that vault records and projects can be linked to.
struct YCompany {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant websiteUrl READ websiteUrlValue)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    YCompanyType type = YCompanyType::company;
    QString name;
    // As entered.
    std::optional<QString> websiteUrl;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YCompany&) const = default;

    // Every field but websiteUrl and notes is required; absent optionals are left out.
    static YCompany fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString typeText() const { return wireString(type); }
    QVariant websiteUrlValue() const;
    QVariant notesValue() const;
};

} // namespace yorvane
