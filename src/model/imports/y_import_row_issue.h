#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace yorvane {

// One problem found in an imported row.
struct YImportRowIssue {
    Q_GADGET
    Q_PROPERTY(QVariant field READ fieldValue)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    // The CSV column concerned; absent for an issue of the whole row.
    std::optional<QString> field;
    // Machine code, e.g. "duplicate_id".
    QString code;
    // The sentence for the user.
    QString message;

    bool operator==(const YImportRowIssue&) const = default;

    static YImportRowIssue fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant fieldValue() const;
};

} // namespace yorvane
