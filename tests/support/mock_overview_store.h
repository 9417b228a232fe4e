#pragma once

// The overview, the agenda and manual reminders as a GoogleMock: a model test of this area states exactly which
// calls it expects and what they answer.

#include "store/overview_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockOverviewStore : public OverviewStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockOverviewStore();
    ~MockOverviewStore() override;

    MOCK_METHOD(YOverviewSnapshot, loadOverview, (const QString&, const QString&), (override));
    MOCK_METHOD(YOverviewSnapshot, loadAgenda, (const QString&, const QString&), (override));
    MOCK_METHOD(ManualReminder, getManualReminder, (const QUuid&), (override));
    MOCK_METHOD(ManualReminder, createManualReminder,
                (const QUuid&, const TaskListContext&, const ManualReminderDraft&), (override));
    MOCK_METHOD(ManualReminder, updateManualReminder, (const QUuid&, const ManualReminderDraft&), (override));
    MOCK_METHOD(ManualReminder, completeManualReminder, (const QUuid&), (override));
    MOCK_METHOD(ManualReminder, snoozeManualReminder, (const QUuid&, const QDateTime&), (override));
    MOCK_METHOD(void, deleteManualReminder, (const QUuid&), (override));
};

} // namespace yorvane::test
