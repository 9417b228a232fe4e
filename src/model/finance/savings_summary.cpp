/*
 * Builds the savings summary, either from JSON or as a fixed placeholder, and writes it back to
 * JSON. The totals are carried as text and never added up here.
 */
#include "model/finance/savings_summary.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceSavingsSummary YFinanceSavingsSummary::empty()
{
    YFinanceSavingsSummary s;
    // A fixed instant instead of the current time, so two empty summaries compare equal whenever
    // they are made.
    s.generatedAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    s.cashSavingsTotal = u"0.00"_s;
    s.investmentSavingsTotal = u"0.00"_s;
    s.totalSavings = u"0.00"_s;
    return s;
}

YFinanceSavingsSummary YFinanceSavingsSummary::fromJson(const QJsonObject& object)
{
    YFinanceSavingsSummary s;
    s.generatedAt = valuejson::requiredInstant(object, u"generatedAt"_s);
    s.cashSavingsTotal = json::required<QString>(object, u"cashSavingsTotal"_s);
    s.investmentSavingsTotal = json::required<QString>(object, u"investmentSavingsTotal"_s);
    s.totalSavings = json::required<QString>(object, u"totalSavings"_s);
    // Required like the totals: a summary without goals still needs the key, which toJson
    // accordingly writes even for an empty list.
    s.goals = json::required<QList<YFinanceSavingsGoal>>(object, u"goals"_s);
    return s;
}

QJsonObject YFinanceSavingsSummary::toJson() const
{
    return QJsonObject{{u"generatedAt"_s, valuejson::instant(generatedAt)},
                       {u"cashSavingsTotal"_s, cashSavingsTotal},
                       {u"investmentSavingsTotal"_s, investmentSavingsTotal},
                       {u"totalSavings"_s, totalSavings},
                       {u"goals"_s, json::toJson(goals)}};
}

} // namespace yorvane
