#pragma once

#include "model/value_hash.h"
#include "model/wire_enum.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <array>
#include <utility>

namespace yorvane {

// The role a person holds in a project; the declaration order is the rank where people are sorted.
enum class YProjectMemberRole { owner, manager, member };

template <> struct WireStrings<YProjectMemberRole> {
    static constexpr std::array table{std::pair{YProjectMemberRole::owner, u"owner"},
                                      std::pair{YProjectMemberRole::manager, u"manager"},
                                      std::pair{YProjectMemberRole::member, u"member"}};
    static constexpr const char* name = "a project role";
};

// How a team member came by access: directly, or through a company access policy.
enum class YProjectAccessSource { direct, enterprisePolicy };

template <> struct WireStrings<YProjectAccessSource> {
    static constexpr std::array table{std::pair{YProjectAccessSource::direct, u"direct"},
                                      std::pair{YProjectAccessSource::enterprisePolicy, u"enterprise_policy"}};
    static constexpr const char* name = "an access source";
};

// One flag per project section; true opens the section to the holder. Every key is required in JSON.
struct YProjectSectionPermissions {
    Q_GADGET
    Q_PROPERTY(bool tasks MEMBER tasks)
    Q_PROPERTY(bool notes MEMBER notes)
    Q_PROPERTY(bool roadmap MEMBER roadmap)
    Q_PROPERTY(bool finance MEMBER finance)
    Q_PROPERTY(bool vault MEMBER vault)
    Q_PROPERTY(bool docs MEMBER docs)

public:
    bool tasks = false;
    bool notes = false;
    bool roadmap = false;
    bool finance = false;
    bool vault = false;
    bool docs = false;

    bool operator==(const YProjectSectionPermissions&) const = default;

    static YProjectSectionPermissions fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YProjectSectionPermissions& s, size_t seed = 0) noexcept
{
    return qHashMulti(seed, s.tasks, s.notes, s.roadmap, s.finance, s.vault, s.docs);
}

// The signed-in user's standing in one project.
struct YProjectAccess {
    Q_GADGET
    Q_PROPERTY(QString role READ roleText)
    Q_PROPERTY(yorvane::YProjectSectionPermissions sections MEMBER sections)
    Q_PROPERTY(bool canManageProjectTeam READ canManageProjectTeam)

public:
    YProjectMemberRole role = YProjectMemberRole::member;
    YProjectSectionPermissions sections;

    bool operator==(const YProjectAccess&) const = default;

    // Owners and managers manage the team, whatever their section flags say.
    bool canManageProjectTeam() const { return role != YProjectMemberRole::member; }

    static YProjectAccess fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString roleText() const { return wireString(role); }
};

// Consistent with operator==: equal values hash alike.
inline size_t qHash(const YProjectAccess& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, valuehash::wire(v.role), v.sections);
}

} // namespace yorvane
