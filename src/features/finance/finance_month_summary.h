#pragma once

// One month of a record section's month rail: its key, its total in the rail's currency and how many entries
// make it; and how long the rail draws each month's bar.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinanceMonthSummary {
    Q_GADGET
    QML_VALUE_TYPE(financeMonthSummary)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor CONSTANT)
    Q_PROPERTY(qint64 count MEMBER count CONSTANT)

public:
    // "yyyy-MM".
    QString key;
    qint64 amountMinor = 0;
    qint64 count = 0;

    const QString& id() const { return key; }
    bool operator==(const FinanceMonthSummary&) const = default;
};

namespace FinanceMonthRail {

// The shortest bar, so a month of nothing still shows where its bar runs.
constexpr double minimumBarWidth = 10.0;

// The largest amount of the rail, at least 1 (also with no months).
qint64 maxAmount(const QList<FinanceMonthSummary>& summaries);
// The track width times amount / maxAmount, at least minimumBarWidth.
double barWidth(qint64 amountMinor, qint64 maxAmount, double trackWidth);

} // namespace FinanceMonthRail

} // namespace yorvane
