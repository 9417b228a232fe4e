/*
 * Defines the enumerations that notifications are described and sorted by, each followed by a
 * WireStrings specialization whose table pairs its cases with their texts. YNotificationItem holds
 * a type and a category, its actions hold a kind, and its matches() takes a segment and a tab. A
 * new case needs a row in its table as well.
 */
#pragma once

// The words of the notification centre. Each case has the backend's word as its text; reading a text matches
// exactly and gives nothing otherwise, and the wire format chooses the fallback.

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// YNotificationItem::isInvite() names the two invite cases itself, so another kind of invitation
// must be added there too, or matches() keeps it out of the invites tab.
enum class YNotificationType {
    projectInvite, enterpriseInvite, reminder, taskDue, vaultRenewal, subscriptionPayment, roadmapTarget, unknown
};

template <> struct WireStrings<YNotificationType> {
    static constexpr std::array table{std::pair{YNotificationType::projectInvite, u"project_invite"},
        std::pair{YNotificationType::enterpriseInvite, u"enterprise_invite"},
        std::pair{YNotificationType::reminder, u"reminder"}, std::pair{YNotificationType::taskDue, u"task_due"},
        std::pair{YNotificationType::vaultRenewal, u"vault_renewal"},
        std::pair{YNotificationType::subscriptionPayment, u"subscription_payment"},
        std::pair{YNotificationType::roadmapTarget, u"roadmap_target"},
        std::pair{YNotificationType::unknown, u"unknown"}};
    static constexpr const char* name = "a notification type";
};

// An item starts as `all`. The invite checks of YNotificationItem go by type and do not look at
// this.
enum class YNotificationCategory { invites, reminders, work, all };

template <> struct WireStrings<YNotificationCategory> {
    static constexpr std::array table{std::pair{YNotificationCategory::invites, u"invites"},
        std::pair{YNotificationCategory::reminders, u"reminders"}, std::pair{YNotificationCategory::work, u"work"},
        std::pair{YNotificationCategory::all, u"all"}};
    static constexpr const char* name = "a notification category";
};

// The text is the first part of YNotificationAction::id(), so changing a word in the table changes
// those ids.
enum class YNotificationActionKind { accept, decline, open, markRead, unknown };

template <> struct WireStrings<YNotificationActionKind> {
    static constexpr std::array table{std::pair{YNotificationActionKind::accept, u"accept"},
        std::pair{YNotificationActionKind::decline, u"decline"}, std::pair{YNotificationActionKind::open, u"open"},
        std::pair{YNotificationActionKind::markRead, u"mark_read"},
        std::pair{YNotificationActionKind::unknown, u"unknown"}};
    static constexpr const char* name = "a notification action kind";
};

enum class YNotificationCenterTab { notifications, invites };

template <> struct WireStrings<YNotificationCenterTab> {
    static constexpr std::array table{std::pair{YNotificationCenterTab::notifications, u"notifications"},
        std::pair{YNotificationCenterTab::invites, u"invites"}};
    static constexpr const char* name = "a notification centre tab";
};

// The first two cases belong to the notifications tab and the last two to the invites tab;
// matches() puts nothing in "unread" or "read" of the invites tab.
enum class YNotificationCenterSegment { unread, read, pendingInvites, pastInvites };

template <> struct WireStrings<YNotificationCenterSegment> {
    static constexpr std::array table{std::pair{YNotificationCenterSegment::unread, u"unread"},
        std::pair{YNotificationCenterSegment::read, u"read"},
        std::pair{YNotificationCenterSegment::pendingInvites, u"pendingInvites"},
        std::pair{YNotificationCenterSegment::pastInvites, u"pastInvites"}};
    static constexpr const char* name = "a notification centre segment";
};

} // namespace yorvane
