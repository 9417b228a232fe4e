#pragma once

#include "model/entity_icon_state.h"
#include "model/wire_enum.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <array>
#include <utility>

namespace yorvane {

// Where a workspace's data lives: on this computer, or in the cloud backend.
enum class SyncMode { local, yorvaneCloud };

template <> struct WireStrings<SyncMode> {
    static constexpr std::array table{std::pair{SyncMode::local, u"local"},
                                      std::pair{SyncMode::yorvaneCloud, u"yorvaneCloud"}};
    static constexpr const char* name = "a sync mode";
};

// The workspace the person works in. No JSON form of its own.
struct Workspace {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString syncMode READ syncModeText)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(yorvane::EntityIconState icon MEMBER icon)

public:
    QUuid id;
    QString name;
    SyncMode syncMode = SyncMode::local;
    QDateTime createdAt;
    EntityIconState icon;

    bool operator==(const Workspace&) const = default;

    QString syncModeText() const { return wireString(syncMode); }
};

} // namespace yorvane
