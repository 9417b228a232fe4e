#pragma once

#include "model/entity_icon_state.h"
#include "model/icons/entity_icon_upload_policy.h"
#include "model/workspace.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

namespace yorvane {

// The workspace and icon values the views take, as QML value types of Yorvane.Workspace, so that their
// properties are typed for the QML tooling. The model library stays free of QML.
struct WorkspaceValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::Workspace)
    QML_VALUE_TYPE(workspace)
};

struct EntityIconStateValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::EntityIconState)
    QML_VALUE_TYPE(entityIconState)
};

struct EntityIconUploadPolicyValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::EntityIconUploadPolicy)
    QML_VALUE_TYPE(entityIconUploadPolicy)
};

} // namespace yorvane
