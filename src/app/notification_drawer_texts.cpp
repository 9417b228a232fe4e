/*
 * Chooses the drawer's wording by comparing the tab and segment with fixed strings, keeping no
 * state between calls. An unknown tab or segment is no error: each choice ends in a default.
 * Summaries and the header badge are localized here, while the empty-state texts are returned in
 * English.
 */
#include "app/notification_drawer_texts.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// A plain, case-sensitive substring search: the caller lowers the text first and passes lower-case
// words. A word also matches inside a longer one, and an empty list gives false.
bool containsAny(const QString& text, const QStringList& words)
{
    for (const QString& word : words) {
        if (text.contains(word))
            return true;
    }
    return false;
}

} // namespace

QString NotificationDrawerTexts::summaryTitle(const QString& tab, const QString& segment, int totalUnread,
                                              int pendingInvites, const QString& languageCode)
{
    if (tab == u"invites"_s) {
        // On this tab any segment but pendingInvites counts as past invites, whereas
        // summarySubtitle() wants pastInvites by name.
        if (segment != u"pendingInvites"_s)
            return AppLocalization::localized(u"Past invites"_s, languageCode);
        return pendingInvites < 1 ? AppLocalization::localized(u"No pending invites"_s, languageCode)
                                  : AppLocalization::localizedCount(pendingInvites, u"%1 pending invite"_s,
                                                                    u"%1 pending invites"_s, languageCode);
    }
    // The segment plays no part here, so the read segment is titled with the unread total too.
    return totalUnread < 1 ? AppLocalization::localized(u"No unread notifications"_s, languageCode)
                           : AppLocalization::localizedCount(totalUnread, u"%1 unread notification"_s,
                                                             u"%1 unread notifications"_s, languageCode);
}

QString NotificationDrawerTexts::summarySubtitle(const QString& tab, const QString& segment, int totalUnread,
                                                 int pendingInvites, const QString& languageCode)
{
    if (tab == u"invites"_s && segment == u"pastInvites"_s)
        return AppLocalization::localized(u"Invites marked read by the cloud or by their source"_s, languageCode);
    // Reached from both tabs, and pending invites win over the unread total: with 2 pending and 5
    // unread, the subtitle counts the 2 invites and leaves out the 5.
    if (pendingInvites > 0)
        return AppLocalization::localizedCount(pendingInvites, u"%1 pending invite"_s, u"%1 pending invites"_s,
                                               languageCode);
    // Also the text for zero. The English wording is the same for one and many, hence the repeated
    // argument.
    return AppLocalization::localizedCount(totalUnread, u"%1 unread total"_s, u"%1 unread total"_s, languageCode);
}

int NotificationDrawerTexts::segmentBadge(const QString& tab, const QString& segment, int totalUnread,
                                          int pendingInvites)
{
    if (tab == u"notifications"_s && segment == u"unread"_s)
        return totalUnread;
    if (tab == u"invites"_s && segment == u"pendingInvites"_s)
        return pendingInvites;
    // Zero cannot stand for "no badge", because it is a real count: the unread segment returns 0
    // when everything is read.
    return -1;
}

QString NotificationDrawerTexts::badgeText(int count)
{
    // 99 stays "99" and 100 becomes "99+". Negative numbers are printed as they are, so the -1 of
    // segmentBadge() has to be caught before this call.
    return count < 100 ? QString::number(count) : u"99+"_s;
}

QString NotificationDrawerTexts::unreadBadge(int totalUnread, const QString& languageCode)
{
    return AppLocalization::localizedCount(totalUnread, u"%1 unread"_s, u"%1 unread"_s, languageCode);
}

QString NotificationDrawerTexts::emptyTitle(const QString& tab, const QString& segment)
{
    if (tab == u"notifications"_s && segment == u"read"_s)
        return u"No read notifications"_s;
    if (tab == u"invites"_s && segment == u"pendingInvites"_s)
        return u"No pending invites"_s;
    if (tab == u"invites"_s && segment == u"pastInvites"_s)
        return u"No past invites"_s;
    // Covers the unread segment and any unknown pair. emptyMessage() tests the same pairs, so a
    // new segment needs a branch in both.
    return u"No unread notifications"_s;
}

QString NotificationDrawerTexts::emptyMessage(const QString& tab, const QString& segment)
{
    if (tab == u"notifications"_s && segment == u"read"_s)
        return u"Notifications you marked read stay available here for a limited time."_s;
    if (tab == u"invites"_s && segment == u"pendingInvites"_s)
        return u"Project and company invites will appear here with Accept and Decline actions."_s;
    if (tab == u"invites"_s && segment == u"pastInvites"_s)
        return u"Accepted, declined, expired, revoked or marked-read invites appear here."_s;
    return u"New workspace notifications will appear here."_s;
}

QString NotificationDrawerTexts::dateTimeLabel(const QDateTime& eventAt, const QString& languageCode,
                                               const LocalePreferences& preferences)
{
    // Country and hour cycle travel inside the locale identifier, which is why the other overload
    // needs no preferences.
    const QString localeId = AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    return dateTimeLabel(eventAt, localeId, PersonTimeZone::current());
}

QString NotificationDrawerTexts::dateTimeLabel(const QDateTime& eventAt, const QString& localeId, const QTimeZone& zone)
{
    // The skeleton names only the fields wanted; ICU chooses their order and punctuation for the
    // locale, and "j" stands for the locale's own hour cycle.
    return icu::formatSkeleton(eventAt, u"yMMMdjm"_s, localeId, zone);
}

QString NotificationDrawerTexts::messageTint(const QString& message)
{
    const QString text = message.toLower();
    // Success is tested first, so a message holding "accepted" and "not found" is tinted as
    // success. The words are English: a message with none of them, such as a translated one, ends
    // as "info".
    if (containsAny(text, {u"accepted"_s, u"marked read"_s, u"opened"_s}))
        return u"success"_s;
    if (containsAny(text, {u"declined"_s, u"not found"_s, u"not have access"_s, u"different email"_s}))
        return u"warning"_s;
    return u"info"_s;
}

} // namespace yorvane
