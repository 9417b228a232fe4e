#pragma once

#include "app/state/account_status_state.h"
#include "app/state/active_invite_state.h"
#include "app/state/app_state.h"
#include "app/state/enterprise_state.h"
#include "app/state/local_notification_access.h"
#include "app/state/navigation_state.h"
#include "app/state/notification_center_state.h"
#include "app/state/notification_row.h"
#include "app/state/preferences_state.h"
#include "app/state/shell_module.h"
#include "app/state/software_update_controller.h"
#include "app/state/workspace_state.h"
#include "core/gadget_list_model.h"
#include "model/user_profile.h"
#include "model/y_project_access.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

// The application state and the state objects it hands out, registered in Yorvane.App so that the shell's
// views take a typed `AppState` and the QML tooling checks every path they read. The state library stays
// free of QML modules; these stand-ins only name its types for the registration.
namespace yorvane {

struct AppStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::AppState)
    QML_NAMED_ELEMENT(AppState)
    QML_UNCREATABLE("The application makes the one application state.")
};

struct NavigationStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::NavigationState)
    QML_NAMED_ELEMENT(NavigationState)
    QML_UNCREATABLE("The application state owns the navigation.")
};

struct NotificationCenterStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::NotificationCenterState)
    QML_NAMED_ELEMENT(NotificationCenterState)
    QML_UNCREATABLE("The application state owns the notification centre.")
};

struct PreferencesStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::PreferencesState)
    QML_NAMED_ELEMENT(PreferencesState)
    QML_UNCREATABLE("The application state owns the preferences.")
};

struct WorkspaceStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::WorkspaceState)
    QML_NAMED_ELEMENT(WorkspaceState)
    QML_UNCREATABLE("The application state owns the workspace.")
};

struct ActiveInviteStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::ActiveInviteState)
    QML_NAMED_ELEMENT(ActiveInviteState)
    QML_UNCREATABLE("The application state owns the invite.")
};

struct LocalNotificationAccessForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::LocalNotificationAccess)
    QML_NAMED_ELEMENT(LocalNotificationAccess)
    QML_UNCREATABLE("The application state owns the notification access.")
};

struct AccountStatusStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::AccountStatusState)
    QML_NAMED_ELEMENT(AccountStatusState)
    QML_UNCREATABLE("The application state owns the account status.")
};

struct SoftwareUpdateControllerForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::SoftwareUpdateController)
    QML_NAMED_ELEMENT(SoftwareUpdateController)
    QML_UNCREATABLE("The application state owns the update controller.")
};

struct EnterpriseStateForeign {
    Q_GADGET
    QML_FOREIGN(yorvane::EnterpriseState)
    QML_NAMED_ELEMENT(EnterpriseState)
    QML_UNCREATABLE("The application state owns the enterprise state.")
};

struct ShellModuleValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::ShellModule)
    QML_VALUE_TYPE(shellModule)
};

// The row models the state objects hand out (the notification centre's list), with their count.
struct GadgetListModelType {
    Q_GADGET
    QML_FOREIGN(yorvane::GadgetListModelBase)
    QML_ANONYMOUS
};

struct ProjectSectionPermissionsValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::YProjectSectionPermissions)
    QML_VALUE_TYPE(projectSectionPermissions)
};

struct NotificationRowValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::NotificationRow)
    QML_VALUE_TYPE(notificationRow)
};

struct UserProfileValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::UserProfile)
    QML_VALUE_TYPE(userProfile)
};

} // namespace yorvane
