/*
 * Lets tests drive CalendarIntegrationsModel without a backend, calendar files on disk or the real
 * time. FakeCalendarStore hands back what its public fields hold and logs its calls, free
 * functions build events and projects with predictable ids, and CalendarTest puts the doubles into
 * services. The model is built at the first model() call, so services must be complete by then;
 * what the store, the reader and the settings hold can still be changed afterwards.
 */
#pragma once

// The calendar page's model on a scripted calendar store, an in-memory reader and settings, and a project
// store mock; work runs inline, the clock stands at 2025-03-10 12:00 UTC and dates show in Berlin.

#include "core/async.h"
#include "core/error.h"
#include "features/calendar/calendar_integrations_model.h"
#include "platform/in_memory_calendar_reader.h"
#include "platform/in_memory_user_defaults.h"
#include "support/mock_project_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace yorvane::test {

// Answers what a test scripted; a call named in `failOn` throws that sentence. Every call is logged by name.
class FakeCalendarStore final : public CalendarIntegrationStore {
public:
    YCalendarConnectionsSnapshot connections;
    QList<YCalendarImportEvent> events;
    YCalendarSyncResult syncResult;
    YCalendarCreateTaskResult taskResult;
    YCalendarCreateReminderResult reminderResult;
    // Keyed by method name, with the sentence to throw as value. An entry stays in force for each
    // later call until the test removes it.
    std::map<QString, QString> failOn;
    // Runs at the start of loadEvents (a test holds a call here).
    std::function<void()> eventsGate;

    QStringList calls;
    // Collects the events of all imports in order, so after several imports the latest is at the
    // end.
    QList<YCalendarImportEvent> imported;
    struct Create {
        QUuid eventId;
        YTaskScope scope;
        std::optional<QUuid> projectId;
        bool operator==(const Create&) const = default;
    };
    // Tasks and reminders share this list; only the names in calls tell which of the two was asked
    // for.
    QList<Create> creates;

    YCalendarConnectionsSnapshot loadConnections() override
    {
        record(QStringLiteral("loadConnections"));
        return connections;
    }
    QList<YCalendarImportEvent> loadEvents(const QDateTime& from, const QDateTime& to,
                                           std::optional<YCalendarProvider> provider) override
    {
        record(QStringLiteral("loadEvents"));
        lastWindow = {from, to};
        lastProvider = provider;
        // The answer is what was scripted when the call came, even if it is held.
        const QList<YCalendarImportEvent> answer = events;
        // The gate runs on the thread that made the call, after the answer is copied, so a test
        // may change events while the call is held.
        if (eventsGate)
            eventsGate();
        return answer;
    }
    YCalendarSyncResult importLocalEvents(const QList<YCalendarImportEvent>& list) override
    {
        record(QStringLiteral("importLocalEvents"));
        imported.append(list);
        return syncResult;
    }
    YCalendarCreateTaskResult createTask(const QUuid& eventId, YTaskScope scope,
                                         const std::optional<QUuid>& projectId) override
    {
        record(QStringLiteral("createTask"));
        creates.append({eventId, scope, projectId});
        return taskResult;
    }
    YCalendarCreateReminderResult createReminder(const QUuid& eventId, YTaskScope scope,
                                                 const std::optional<QUuid>& projectId) override
    {
        record(QStringLiteral("createReminder"));
        creates.append({eventId, scope, projectId});
        return reminderResult;
    }

    std::pair<QDateTime, QDateTime> lastWindow;
    std::optional<YCalendarProvider> lastProvider;

private:
    void record(const QString& call)
    {
        // Logged before the failure is looked up, so a call that throws still shows in calls.
        // Since each method records first, a failing one leaves its other fields untouched.
        calls.append(call);
        const auto it = failOn.find(call);
        if (it != failOn.end())
            throw Error(it->second);
    }
};

inline QDateTime utc(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

inline QUuid uuid(int n)
{
    // The number is padded to twelve decimal digits: uuid(7) ends in 000000000007. Equal numbers
    // give equal ids, which lets a test name an event again without keeping it.
    return QUuid::fromString(QStringLiteral("a0000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// A backend event of provider "apple" with event id `eventId` in calendar "cal".
inline YCalendarImportEvent backendEvent(int n, const QString& title, std::optional<QDateTime> start,
                                         const QString& eventId = QString())
{
    YCalendarImportEvent e;
    // The id depends on n alone, so a second event built with the same n is the same row to the
    // model, whatever its title or start.
    e.id = QStringLiteral("backend-") + uuid(n).toString(QUuid::WithoutBraces);
    e.source = YCalendarImportSource::backendEvent(uuid(n));
    e.provider = YCalendarProvider::apple;
    e.providerCalendarId = QStringLiteral("cal");
    e.providerEventId = eventId.isEmpty() ? QStringLiteral("b%1").arg(n) : eventId;
    e.title = title;
    e.startsAt = start;
    return e;
}

// An event of a calendar file in calendar "cal".
inline YCalendarImportEvent localEvent(const QString& eventId, const QString& title, std::optional<QDateTime> start)
{
    YCalendarImportEvent e;
    e.id = QStringLiteral("apple-") + eventId;
    // The source holds a text id and no UUID, unlike that of a backend event, so a task cannot be
    // created from it directly.
    e.source = YCalendarImportSource::localEvent(eventId);
    e.provider = YCalendarProvider::apple;
    e.providerCalendarId = QStringLiteral("cal");
    e.providerEventId = eventId;
    e.calendarName = QStringLiteral("Home");
    e.title = title;
    e.startsAt = start;
    return e;
}

inline YProject project(int n, const QString& name, ProjectMode mode = ProjectMode::cloud, bool archived = false)
{
    YProject p;
    // Project ids start at 900 to keep them apart from small event numbers: project(1) has
    // uuid(901).
    p.id = uuid(900 + n);
    p.name = name;
    p.mode = mode;
    if (archived)
        p.archivedAt = utc(2025, 1, 1);
    return p;
}

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.store = store;
        services.reader = reader;
        services.settings = settings;
        // By default there are no projects. A test that needs some sets its own expectation, which
        // takes precedence over this.
        ON_CALL(*projects, listProjects()).WillByDefault(::testing::Return(QList<YProject>{}));
    }

    CalendarIntegrationsModel& model()
    {
        // Built on first use, so a test can still replace parts of services beforehand. Later
        // changes to services itself are not passed on to this model.
        if (!model_) {
            model_ = std::make_unique<CalendarIntegrationsModel>(
                services, projects, [] { return utc(2025, 3, 10, 12); }, QTimeZone("Europe/Berlin"));
            // Watches the event rows through every change and aborts the test program when the
            // model breaks the rules of QAbstractItemModel.
            tester_ = std::make_unique<QAbstractItemModelTester>(
                model_->eventRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        return *model_;
    }

    // Chooses `path` as a calendar source, as a file chooser would hand it over.
    void choose(const QString& path) { settings->setText(CalendarServices::sourcesKey(), QStringLiteral("[\"%1\"]").arg(path)); }

    QStringList titles()
    {
        QStringList out;
        for (const CalendarEventEntry& entry : model().eventEntries())
            out.append(entry.title);
        return out;
    }

    // Declared first, so inline running begins before the other members are made and ends after
    // they are gone.
    InlineAsyncScope inlineAsync;
    std::shared_ptr<FakeCalendarStore> store = std::make_shared<FakeCalendarStore>();
    std::shared_ptr<InMemoryCalendarReader> reader = std::make_shared<InMemoryCalendarReader>();
    std::shared_ptr<InMemoryUserDefaults> settings = std::make_shared<InMemoryUserDefaults>();
    std::shared_ptr<::testing::NiceMock<MockProjectStore>> projects =
        std::make_shared<::testing::NiceMock<MockProjectStore>>();
    CalendarServices services;

private:
    std::unique_ptr<CalendarIntegrationsModel> model_;
    // Declared after the model, so it is destroyed before the model whose rows it watches.
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

} // namespace yorvane::test
