#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace yorvane {

// One problem found in an imported row.
struct YImportRowIssue {
    Q_GADGET
    Q_PROPERTY(QVariant field READ fieldValue)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    YImportRowIssue() = default;
    // The three every issue has; the rest stay unknown until the importer fills them.
    YImportRowIssue(std::optional<QString> field, QString code, QString message)
        : field(std::move(field))
        , code(std::move(code))
        , message(std::move(message))
    {
    }

    // The CSV column concerned; absent for an issue of the whole row.
    std::optional<QString> field;
    // Machine code, e.g. "duplicate_id".
    QString code;
    // The sentence for the user, in English as the importer or the backend wrote it.
    QString message;
    // What a screen needs to word the problem itself: the most characters the column takes ("too_long"),
    // and the line of the file where reading stopped ("csv_parse_error"), when the importer knows them.
    std::optional<qint64> limit;
    std::optional<qint64> line;

    bool operator==(const YImportRowIssue&) const = default;

    static YImportRowIssue fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant fieldValue() const;
};

} // namespace yorvane
