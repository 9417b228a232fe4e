#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// One row of the today focus card: an overview item as the row shows it.
struct HomeFocusEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(bool isTask MEMBER isTask)
    Q_PROPERTY(bool toggling MEMBER toggling)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString timeLabel MEMBER timeLabel)
    Q_PROPERTY(QString sourceLabel MEMBER sourceLabel)
    Q_PROPERTY(bool personal MEMBER personal)

public:
    QString id;
    QString title;
    bool completed = false;
    // Only tasks are ticked in place; other kinds show their symbol.
    bool isTask = false;
    bool toggling = false;
    QString symbol;
    // A palette token name.
    QString tint;
    // The due time in the person's clock; empty without one.
    QString timeLabel;
    QString sourceLabel;
    bool personal = false;

    bool operator==(const HomeFocusEntry&) const = default;
};

// One row of the project pulse card.
struct HomePulseEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(QString statusTint MEMBER statusTint)
    Q_PROPERTY(QString modeLabel MEMBER modeLabel)
    Q_PROPERTY(QString progressText MEMBER progressText)
    Q_PROPERTY(double progress MEMBER progress)

public:
    QString id;
    QString name;
    QString initials;
    // English; the view translates.
    QString statusLabel;
    QString statusTint;
    QString modeLabel;
    QString progressText;
    double progress = 0;

    bool operator==(const HomePulseEntry&) const = default;
};

// The figures of one currency as a finance card shows them.
struct HomeFinanceFigures {
    Q_GADGET
    QML_VALUE_TYPE(homeFinanceFigures)
    Q_PROPERTY(bool present MEMBER present)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString incomeText MEMBER incomeText)
    Q_PROPERTY(QString expenseText MEMBER expenseText)
    Q_PROPERTY(QString balanceText MEMBER balanceText)
    Q_PROPERTY(bool balanceNegative MEMBER balanceNegative)
    Q_PROPERTY(double incomeShare MEMBER incomeShare)
    Q_PROPERTY(double expenseShare MEMBER expenseShare)

public:
    bool present = false;
    QString currency;
    QString incomeText;
    QString expenseText;
    // With a "-" in front when negative.
    QString balanceText;
    bool balanceNegative = false;
    // Each flow's share of the larger one.
    double incomeShare = 0;
    double expenseShare = 0;

    bool operator==(const HomeFinanceFigures&) const = default;
};

// One project row of the finance card.
struct HomeFinanceRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool hasTotals MEMBER hasTotals)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString incomeText MEMBER incomeText)
    Q_PROPERTY(QString expenseText MEMBER expenseText)
    Q_PROPERTY(QString balanceText MEMBER balanceText)
    Q_PROPERTY(QString compactBalanceText MEMBER compactBalanceText)
    Q_PROPERTY(bool balanceNegative MEMBER balanceNegative)
    Q_PROPERTY(double incomeShare MEMBER incomeShare)
    Q_PROPERTY(double expenseShare MEMBER expenseShare)

public:
    QString id;
    QString name;
    bool hasTotals = false;
    // Without totals: why (English; the view translates).
    QString note;
    // An em dash without totals.
    QString incomeText;
    QString expenseText;
    QString balanceText;
    QString compactBalanceText;
    bool balanceNegative = false;
    double incomeShare = 0;
    double expenseShare = 0;

    bool operator==(const HomeFinanceRow&) const = default;
};

// One roadmap target of the roadmaps card.
struct HomeRoadmapRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString meta MEMBER meta)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(bool hasProgress MEMBER hasProgress)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString percentText MEMBER percentText)

public:
    QString id;
    QString title;
    // Project, day and status, in the person's language.
    QString meta;
    QString tint;
    bool completed = false;
    bool hasProgress = false;
    double progress = 0;
    QString percentText;

    bool operator==(const HomeRoadmapRow&) const = default;
};

// One kind's lane of the agenda timeline; `top` is measured from the first lane's top.
struct HomeTimelineLane {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double offsetY MEMBER offsetY)
    Q_PROPERTY(double laneHeight MEMBER laneHeight)
    Q_PROPERTY(int overflowCount MEMBER overflowCount)

public:
    // English; the view translates.
    QString label;
    QString symbol;
    double offsetY = 0;
    double laneHeight = 40;
    int overflowCount = 0;

    bool operator==(const HomeTimelineLane&) const = default;
};

// One timed entry placed on the timeline.
struct HomeTimelineBlock {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString timeText MEMBER timeText)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(double hourOffset MEMBER hourOffset)
    Q_PROPERTY(double offsetY MEMBER offsetY)

public:
    QString id;
    QString title;
    // The time in the person's clock, with " · Done" (translated) for a completed entry.
    QString timeText;
    QString tint;
    bool completed = false;
    // Hours from the timeline's first hour; the view multiplies by its hour width.
    double hourOffset = 0;
    // From the first lane's top.
    double offsetY = 0;

    bool operator==(const HomeTimelineBlock&) const = default;
};

// One entry of the day without a time.
struct HomeAnytimeChip {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(QString amountText MEMBER amountText)

public:
    QString id;
    QString title;
    QString symbol;
    QString tint;
    bool completed = false;
    // The amount without a sign, when the entry carries one with its currency.
    QString amountText;

    bool operator==(const HomeAnytimeChip&) const = default;
};

} // namespace yorvane
