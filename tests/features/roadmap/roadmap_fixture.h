/*
 * Gives roadmap tests a board on a fake store, a fixed clock and short ways to build and find
 * items. A test fills the store and loads the board through show(), acts on the board, then reads
 * the shown items and the store's recorded calls. The base fixture leaves calls asynchronous,
 * while the inline one makes them finish before they return, which show() needs if its items are
 * to be read right away.
 */
#pragma once

// Roadmap tests: items built in one line, and a board on the fake store with calls running inline.

#include "support/fake_roadmap_store.h"

#include "core/async.h"
#include "core/days.h"
#include "features/roadmap/roadmap_board_model.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QTimeZone>

#include <memory>

namespace yorvane::test {

inline const QUuid kProject = QUuid::fromString(QStringLiteral("{5a000000-0000-4000-8000-000000000001}"));
inline const QUuid kOtherProject = QUuid::fromString(QStringLiteral("{5a000000-0000-4000-8000-000000000002}"));
// Shared by all items unless created() changes it, so items at one position tie on creation time
// too.
inline const QDateTime kCreated(QDate(2026, 1, 5), QTime(8, 0), QTimeZone::utc());

// An item in one line: R("Design", 2).status(YRoadmapItemStatus::done).progress(40).days("2025-03-01", {}).
struct R {
    YRoadmapItem item;

    explicit R(const QString& title, qint64 position = 0)
    {
        item.id = QUuid::createUuid();
        item.projectId = kProject;
        item.title = title;
        item.position = position;
        item.createdAt = kCreated;
        item.updatedAt = kCreated;
    }
    // Each setter returns the same object so that calls can be chained. On a temporary that
    // reference ends with the statement, so keep the result as a YRoadmapItem, which copies it.
    R& project(const QUuid& value) { return item.projectId = value, *this; }
    R& status(YRoadmapItemStatus value) { return item.status = value, *this; }
    R& kind(YRoadmapItemKind value) { return item.kind = value, *this; }
    R& progress(qint64 value) { return item.progressPercent = value, *this; }
    R& created(const QDateTime& value) { return item.createdAt = value, *this; }
    R& description(const QString& value) { return item.description = value, *this; }
    // An empty optional means the day is not set.
    R& days(const std::optional<QString>& start, const std::optional<QString>& target)
    {
        item.startOn = start;
        item.targetOn = target;
        return *this;
    }
    // Implicit on purpose: it lets R values stand directly in a braced list of items.
    operator YRoadmapItem() const { return item; }
};

inline QStringList titles(const QList<YRoadmapItem>& items)
{
    QStringList out;
    for (const YRoadmapItem& item : items)
        out.append(item.title);
    return out;
}

class RoadmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the board is built, and reset in TearDown while the clock member still
        // exists.
        Clock::setCurrent(&clock);
        makeBoard();
    }
    void TearDown() override { Clock::setCurrent(nullptr); }

    void makeBoard()
    {
        board = std::make_unique<RoadmapBoardModel>(store);
        // Checks the row model at each change it signals and aborts the run if the model breaks
        // Qt's rules.
        tester = std::make_unique<QAbstractItemModelTester>(board->itemRows(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The fake's items, then a load of the project.
    void show(const QList<YRoadmapItem>& items)
    {
        store->items = items;
        board->load(kProject);
        // Drops the load's own call, so a test sees only what it caused itself.
        store->clearCalls();
    }

    const YRoadmapItem& shown(const QString& title) const
    {
        for (const YRoadmapItem& item : board->items()) {
            if (item.title == title)
                return item;
        }
        // An unknown title fails the test but does not stop it; the caller goes on with a default
        // item.
        ADD_FAILURE() << "no item " << title.toStdString();
        static const YRoadmapItem none;
        return none;
    }

    FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc())};
    std::shared_ptr<FakeRoadmapStore> store = std::make_shared<FakeRoadmapStore>();
    std::unique_ptr<RoadmapBoardModel> board;
    // Declared after the board so that it is destroyed first, while the model it watches still
    // exists.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Board tests whose calls all run at once.
class RoadmapInlineTest : public RoadmapTest {
protected:
    InlineAsyncScope inlineAsync;
};

} // namespace yorvane::test
