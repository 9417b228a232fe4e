#pragma once

// Agenda tests: items built in one line, the device clock fixed at 15 March 2025 10:00 in Europe/Berlin, and a
// model on GoogleMock stores whose window answers the test decides.

#include "core/async.h"
#include "core/days.h"
#include "features/agenda/agenda_model.h"
#include "support/mock_overview_store.h"
#include "support/mock_roadmap_store.h"
#include "support/mock_subscription_store.h"
#include "support/mock_task_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QTimeZone>

#include <memory>

namespace yorvane::test {

inline const QTimeZone kBerlin(QByteArrayLiteral("Europe/Berlin"));

// A local moment in Berlin as the instant the model holds.
inline QDateTime berlin(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), kBerlin).toUTC();
}

// An item in one line: I("Call").day("2025-03-15").due("2025-03-15T08:30:00Z").kind(YOverviewItemKind::reminder).
struct I {
    YOverviewItem item;

    explicit I(const QString& title, const QString& day = QStringLiteral("2025-03-15"))
    {
        item.id = title;
        item.sourceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.title = title;
        item.date = day;
    }
    I& id(const QString& value) { return item.id = value, *this; }
    I& source(const QString& value) { return item.sourceId = value, *this; }
    I& kind(YOverviewItemKind value) { return item.kind = value, *this; }
    I& undated() { return item.date.reset(), *this; }
    I& due(const QString& value) { return item.dueAt = value, *this; }
    I& done() { return item.completed = true, *this; }
    I& project(const std::optional<QUuid>& id, const QString& name = {})
    {
        item.scope = YTaskScope::project;
        item.projectId = id;
        if (!name.isEmpty())
            item.projectName = name;
        return *this;
    }
    I& status(const QString& value) { return item.status = value, *this; }
    I& repeats(const QString& rule) { return item.recurrence = rule, *this; }
    I& amount(qint64 minor, const QString& currency)
    {
        item.amountMinor = minor;
        item.currency = currency;
        return *this;
    }
    I& meta(const QString& key, const QString& value) { return item.metadata.insert(key, value), *this; }
    operator YOverviewItem() const { return item; }
};

inline YOverviewSnapshot window(const QString& from, const QString& to, QList<YOverviewItem> items)
{
    YOverviewSnapshot snapshot;
    snapshot.window = {from, to, QStringLiteral("2025-03-15")};
    snapshot.items = std::move(items);
    return snapshot;
}

// Of a list of items, or of the index's views of them.
template <typename Items>
QStringList titles(const Items& items)
{
    QStringList out;
    for (const YOverviewItem& item : items)
        out.append(item.title);
    return out;
}

// The device's clock and zone for the time of a test.
class FixedDevice {
public:
    explicit FixedDevice(const QDateTime& now = berlin(2025, 3, 15, 10))
        : clock_(now)
    {
        Clock::setCurrent(&clock_);
        DeviceTimeZone::setOverride(kBerlin);
    }
    ~FixedDevice()
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }
    void set(const QDateTime& now) { clock_.set(now); }

private:
    FixedClock clock_;
};

class AgendaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_unique<AgendaModuleModel>(
            AgendaModuleModel::Stores{overview, tasks, subscriptions, roadmap});
        for (QAbstractItemModel* rows : {model->filterRows(), model->dayChipRows(), model->monthRows(),
                                         model->yearRows(), model->hourRows(), model->anytimeRows(),
                                         model->groupRows(), model->compactRows(),
                                         static_cast<QAbstractListModel*>(model->timelineBand())})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                rows, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // Every load answers with the snapshot the test holds, and the requested days are logged.
    void answerWith(const YOverviewSnapshot& snapshot)
    {
        shown = snapshot;
        ON_CALL(*overview, loadAgenda).WillByDefault([this](const QString& from, const QString& to) {
            requests.append(from + QStringLiteral("..") + to);
            return shown;
        });
    }
    void failLoads(const QString& message)
    {
        ON_CALL(*overview, loadAgenda).WillByDefault([message](const QString&, const QString&) -> YOverviewSnapshot {
            throw Error(message);
        });
    }
    // The first load, inline.
    void show(const YOverviewSnapshot& snapshot)
    {
        answerWith(snapshot);
        InlineAsyncScope inlineCalls;
        model->loadWindow();
        // A fresh Agenda reads its day first and the window around it from the event loop after.
        QCoreApplication::processEvents();
    }

    FixedDevice device;
    std::shared_ptr<::testing::NiceMock<MockOverviewStore>> overview =
        std::make_shared<::testing::NiceMock<MockOverviewStore>>();
    std::shared_ptr<::testing::StrictMock<MockTaskStore>> tasks = std::make_shared<::testing::StrictMock<MockTaskStore>>();
    std::shared_ptr<::testing::StrictMock<MockSubscriptionStore>> subscriptions =
        std::make_shared<::testing::StrictMock<MockSubscriptionStore>>();
    std::shared_ptr<::testing::StrictMock<MockRoadmapStore>> roadmap =
        std::make_shared<::testing::StrictMock<MockRoadmapStore>>();
    std::unique_ptr<AgendaModuleModel> model;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    YOverviewSnapshot shown;
    QStringList requests;
};

} // namespace yorvane::test
