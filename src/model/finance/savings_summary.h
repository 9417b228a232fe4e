#pragma once

// The savings figures as the backend totals them, with the goals. The three totals are shown as delivered and
// never recomputed from the goals or compared with them.

#include "model/finance/savings_goal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

namespace yorvane {

struct YFinanceSavingsSummary {
    Q_GADGET
    Q_PROPERTY(QDateTime generatedAt MEMBER generatedAt)
    Q_PROPERTY(QString cashSavingsTotal MEMBER cashSavingsTotal)
    Q_PROPERTY(QString investmentSavingsTotal MEMBER investmentSavingsTotal)
    Q_PROPERTY(QString totalSavings MEMBER totalSavings)
    Q_PROPERTY(QList<YFinanceSavingsGoal> goals MEMBER goals)

public:
    QDateTime generatedAt;
    QString cashSavingsTotal;
    // Holdings the backend counts as savings (those flagged includeInSavings).
    QString investmentSavingsTotal;
    QString totalSavings;
    // In the backend's order.
    QList<YFinanceSavingsGoal> goals;

    bool operator==(const YFinanceSavingsSummary&) const = default;

    // Held before anything is loaded and answered by stores without savings data: generated at the start of
    // 1970 UTC, "0.00" for the three totals, no goals.
    static YFinanceSavingsSummary empty();

    static YFinanceSavingsSummary fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace yorvane
