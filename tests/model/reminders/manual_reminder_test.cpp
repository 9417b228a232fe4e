/*
 * Checks the exact wire texts of reminder status and priority, and the shared empty personal
 * draft. That draft takes the device zone when it is first asked for and keeps it, so later zone
 * changes do not reach it.
 */
#include "model/reminders/manual_reminder.h"
#include "model/reminders/manual_reminder_draft.h"
#include "../scoped_device_zone.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(ManualReminderValues, WireTextsMatchExactly)
{
    EXPECT_EQ(fromWireString<ManualReminderStatus>(u"snoozed"), ManualReminderStatus::snoozed);
    EXPECT_EQ(wireString(ManualReminderPriority::urgent), "urgent");
    for (const char* text : {"Active", "done", "", " active"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<ManualReminderStatus>(QString::fromUtf8(text)), std::nullopt);
    }
    for (const char* text : {"URGENT", "3", "medium"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<ManualReminderPriority>(QString::fromUtf8(text)), std::nullopt);
    }
}

TEST(ManualReminderValues, EmptyPersonalDraftKeepsTheZoneOfFirstUse)
{
    // Holds the draft's address beyond the first zone's scope, to show later that the same object
    // comes back. An earlier call in this process under another zone would fix that zone instead
    // and fail the test.
    const ManualReminderDraft* first = nullptr;
    {
        test::ScopedDeviceZone zone("Pacific/Kiritimati");
        first = &ManualReminderDraft::emptyPersonal();
    }
    ManualReminderDraft expected;
    expected.timezone = QString("Pacific/Kiritimati");
    EXPECT_EQ(*first, expected);
    EXPECT_EQ(first->scope, YTaskScope::personal);
    EXPECT_EQ(first->priority, ManualReminderPriority::normal);

    test::ScopedDeviceZone later("America/Adak");
    EXPECT_EQ(&ManualReminderDraft::emptyPersonal(), first);
    EXPECT_EQ(ManualReminderDraft::emptyPersonal().timezone, QString("Pacific/Kiritimati"));
}

} // namespace
} // namespace yorvane
