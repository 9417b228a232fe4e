#include "app/notification_drawer_texts.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using Texts = NotificationDrawerTexts;

struct CountsCase {
    const char* name;
    QString tab;
    QString segment;
    int totalUnread;
    int pendingInvites;
    QString title;
    QString subtitle;
    int segmentBadge;
};

void PrintTo(const CountsCase& row, std::ostream* os) { *os << row.name; }

class DrawerCountsTest : public ::testing::TestWithParam<CountsCase> {};

TEST_P(DrawerCountsTest, SummaryAndBadgeFollowTheCounters)
{
    const CountsCase& row = GetParam();
    EXPECT_EQ(Texts::summaryTitle(row.tab, row.segment, row.totalUnread, row.pendingInvites), row.title);
    EXPECT_EQ(Texts::summarySubtitle(row.tab, row.segment, row.totalUnread, row.pendingInvites), row.subtitle);
    EXPECT_EQ(Texts::segmentBadge(row.tab, row.segment, row.totalUnread, row.pendingInvites), row.segmentBadge);
}

INSTANTIATE_TEST_SUITE_P(
    Drawer, DrawerCountsTest,
    ::testing::Values(
        CountsCase{"nothingUnread", "notifications", "unread", 0, 0, "No unread notifications", "0 unread total", 0},
        CountsCase{"oneUnread", "notifications", "unread", 1, 0, "1 unread notification", "1 unread total", 1},
        CountsCase{"twoUnread", "notifications", "unread", 2, 0, "2 unread notifications", "2 unread total", 2},
        CountsCase{"readSegmentStillCountsUnread", "notifications", "read", 3, 0, "3 unread notifications",
                   "3 unread total", -1},
        CountsCase{"pendingInviteWinsTheSubtitle", "notifications", "unread", 4, 2, "4 unread notifications",
                   "2 pending invites", 4},
        CountsCase{"onePendingInvite", "invites", "pendingInvites", 1, 1, "1 pending invite", "1 pending invite", 1},
        CountsCase{"noPendingInvite", "invites", "pendingInvites", 5, 0, "No pending invites", "5 unread total", 0},
        CountsCase{"pastInvites", "invites", "pastInvites", 5, 3, "Past invites",
                   "Invites marked read by the cloud or by their source", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawerTexts, SummaryAndHeaderSpeakThePersonsLanguage)
{
    struct Row {
        const char* language;
        int unread;
        int pending;
        QString title;
        QString subtitle;
        QString header;
    };
    const Row rows[] = {
        {"de", 1, 0, "1 ungelesene Benachrichtigung", "1 ungelesen insgesamt", "1 ungelesen"},
        {"de", 7, 2, "7 ungelesene Benachrichtigungen", "2 offene Einladungen", "7 ungelesen"},
        {"fr", 1, 1, "1 notification non lue", "1 invitation en attente", "1 non lue"},
        {"fr", 0, 0, "Aucune notification non lue", "0 non lue au total", "0 non lue"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.language) + " " + std::to_string(row.unread));
        const QString language = QString::fromLatin1(row.language);
        EXPECT_EQ(Texts::summaryTitle("notifications", "unread", row.unread, row.pending, language), row.title);
        EXPECT_EQ(Texts::summarySubtitle("notifications", "unread", row.unread, row.pending, language), row.subtitle);
        EXPECT_EQ(Texts::unreadBadge(row.unread, language), row.header);
    }
    EXPECT_EQ(Texts::summaryTitle("invites", "pastInvites", 0, 0, "de"), "Frühere Einladungen");
}

TEST(DrawerTexts, BadgesCapAtNinetyNineButTheHeaderShowsTheWholeCount)
{
    struct Row {
        int count;
        QString badge;
        QString header;
    };
    for (const Row& row : {Row{1, "1", "1 unread"}, Row{99, "99", "99 unread"}, Row{100, "99+", "100 unread"},
                           Row{150, "99+", "150 unread"}}) {
        EXPECT_EQ(Texts::badgeText(row.count), row.badge) << row.count;
        EXPECT_EQ(Texts::unreadBadge(row.count), row.header) << row.count;
    }
}

TEST(DrawerTexts, EmptyStateNamesTheTabAndSegment)
{
    struct Row {
        QString tab;
        QString segment;
        QString title;
        QString message;
    };
    for (const Row& row : {
             Row{"notifications", "read", "No read notifications",
                 "Notifications you marked read stay available here for a limited time."},
             Row{"notifications", "unread", "No unread notifications", "New workspace notifications will appear here."},
             Row{"invites", "pendingInvites", "No pending invites",
                 "Project and company invites will appear here with Accept and Decline actions."},
             Row{"invites", "pastInvites", "No past invites",
                 "Accepted, declined, expired, revoked or marked-read invites appear here."},
             Row{"invites", "unknown", "No unread notifications", "New workspace notifications will appear here."},
         }) {
        EXPECT_EQ(Texts::emptyTitle(row.tab, row.segment), row.title) << row.tab.toStdString() << row.segment.toStdString();
        EXPECT_EQ(Texts::emptyMessage(row.tab, row.segment), row.message) << row.tab.toStdString();
    }
}

TEST(DrawerTexts, ActionMessagesAreTintedByWhatHappened)
{
    struct Row {
        QString message;
        QString tint;
    };
    for (const Row& row : {
             Row{"Invite accepted. Access will refresh from the cloud.", "success"},
             Row{"Notifications marked read.", "success"},
             Row{"Invite declined. No access was activated.", "warning"},
             Row{"This invite belongs to a different email address.", "warning"},
             Row{"INVITE NOT FOUND", "warning"},
             Row{"Declining invite...", "info"},
             Row{"No unread notifications in this tab.", "info"},
             Row{"This notification does not include a known destination.", "info"},
         })
        EXPECT_EQ(Texts::messageTint(row.message), row.tint) << row.message.toStdString();
}

TEST(DrawerTexts, TheDateLineFollowsTheLanguageCountryAndHourCycle)
{
    // 5 March 2026, 14:30 UTC is 15:30 in Berlin.
    const QDateTime eventAt(QDate(2026, 3, 5), QTime(14, 30), QTimeZone::utc());
    const QTimeZone berlin("Europe/Berlin");
    struct Row {
        QString localeId;
        QString label;
    };
    for (const Row& row : {Row{"de_DE@hours=h23", "5. März 2026, 15:30"}, Row{"en_GB@hours=h23", "5 Mar 2026, 15:30"},
                           Row{"en_GB@hours=h12", QString::fromUtf8("5 Mar 2026, 3:30\u202fpm")}}) {
        EXPECT_EQ(Texts::dateTimeLabel(eventAt, row.localeId, berlin), row.label) << row.localeId.toStdString();
    }

    LocalePreferences preferences;
    preferences.countryCode = QStringLiteral("DE");
    preferences.timeFormat = TimeFormatStyle::h24;
    EXPECT_FALSE(Texts::dateTimeLabel(eventAt, QStringLiteral("de"), preferences).isEmpty());
}

} // namespace
} // namespace yorvane
