#pragma once

#include "backend/app_data_snapshot.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QUuid>

namespace yorvane {

// The demo account: its fixed ids, its six projects and the start-up snapshot that stands in for the
// backend's account load. The ids are constants; the texts (e-mail address, names) come from the demo's
// data file.
class MarketingDemoContent {
public:
    static const QUuid& userId();
    static const QUuid& workspaceId();
    static const QUuid& primaryProjectId();
    static const QUuid& investorProjectId();
    static const QUuid& operationsProjectId();
    static const QUuid& brandProjectId();
    static const QUuid& roadmapProjectId();
    static const QUuid& financeOpsProjectId();

    // The six project ids in the order primary, investor, operations, brand, roadmap, finance-ops.
    static const QList<QUuid>& projectIdsInOrder();
    // The same as a set: the test by which other parts recognise a demo project.
    static const QSet<QUuid>& projectIds();

    // The account as of the current clock; a new value on every call.
    static AppDataSnapshot snapshot();
    // The account as of `now`: only the workspace's creation (six calendar months before `now` in the device
    // time zone) and the two generatedAt moments depend on it.
    static AppDataSnapshot snapshot(const QDateTime& now);
};

} // namespace yorvane
