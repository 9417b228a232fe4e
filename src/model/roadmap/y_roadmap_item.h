#pragma once

#include "model/roadmap/y_roadmap_item_kind.h"
#include "model/roadmap/y_roadmap_item_status.h"
#include "model/wire_enum.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// One phase or milestone of a project's roadmap.
struct YRoadmapItem {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUuid projectId MEMBER projectId)
    Q_PROPERTY(QString kind READ kindText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant description READ descriptionValue)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(qint64 position MEMBER position)
    Q_PROPERTY(QVariant startOn READ startOnValue)
    Q_PROPERTY(QVariant targetOn READ targetOnValue)
    Q_PROPERTY(qint64 progressPercent MEMBER progressPercent)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QUuid projectId;
    YRoadmapItemKind kind = YRoadmapItemKind::phase;
    QString title;
    std::optional<QString> description;
    YRoadmapItemStatus status = YRoadmapItemStatus::planned;
    // Ascending order within the project.
    qint64 position = 0;
    // Day keys, kept as given.
    std::optional<QString> startOn;
    std::optional<QString> targetOn;
    // Editors keep it within 0 to 100; the value itself carries whatever it was given.
    qint64 progressPercent = 0;
    QDateTime createdAt;
    QDateTime updatedAt;

    // Every field counts: the same id with another title or update time is another value.
    bool operator==(const YRoadmapItem&) const = default;

    // Keys equal to the field names; description, startOn and targetOn may be missing, every other key is
    // required and kind and status must be exact wire texts.
    static YRoadmapItem fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString kindText() const { return wireString(kind); }
    QString statusText() const { return wireString(status); }
    QVariant descriptionValue() const;
    QVariant startOnValue() const;
    QVariant targetOnValue() const;
};

// Combines every field, so that it agrees with operator==.
size_t qHash(const YRoadmapItem& item, size_t seed = 0) noexcept;

} // namespace yorvane
