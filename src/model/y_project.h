#pragma once

#include "model/wire_enum.h"
#include "model/y_project_access.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// Where a project's data lives: the backend, or the local store on this computer.
enum class ProjectMode { cloud, local };

template <> struct WireStrings<ProjectMode> {
    static constexpr std::array table{std::pair{ProjectMode::cloud, u"cloud"}, std::pair{ProjectMode::local, u"local"}};
    static constexpr const char* name = "a project mode";
};

enum class YProjectStatus { planning, inProgress, done };

template <> struct WireStrings<YProjectStatus> {
    static constexpr std::array table{std::pair{YProjectStatus::planning, u"planning"},
                                      std::pair{YProjectStatus::inProgress, u"in_progress"},
                                      std::pair{YProjectStatus::done, u"done"}};
    static constexpr const char* name = "a project status";
};

struct YProject {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString mode READ modeText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QVariant archivedAt READ archivedAtValue)
    Q_PROPERTY(bool hasCustomIcon MEMBER hasCustomIcon)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)
    Q_PROPERTY(QVariant access READ accessValue)

public:
    QUuid id;
    QString name;
    ProjectMode mode = ProjectMode::cloud;
    YProjectStatus status = YProjectStatus::planning;
    std::optional<QDateTime> archivedAt;
    // The image itself is fetched through the store's project-icon operation.
    bool hasCustomIcon = false;
    QDateTime createdAt;
    QDateTime updatedAt;
    // The signed-in user's role and section rights, when the store reports them.
    std::optional<YProjectAccess> access;

    bool operator==(const YProject&) const = default;

    static YProject fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString modeText() const { return wireString(mode); }
    QString statusText() const { return wireString(status); }
    QVariant archivedAtValue() const;
    QVariant accessValue() const;
};

// Equal projects hash alike: by the id and the time of the last change, which tell records and their versions
// apart; the other fields are left to operator==.
inline size_t qHash(const YProject& project, size_t seed = 0) noexcept
{
    return qHashMulti(seed, project.id, project.updatedAt);
}

} // namespace yorvane
