#pragma once

// The period of an income or expense record list: one month, the last N months, or all time. Its id is what
// the period menu keys its rows by; its texts are the menu label and the title of the list's statistics.

#include "model/finance/finance_record.h"
#include "model/locale_preferences.h"

#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinanceRecordListFilter {
    Q_GADGET
    QML_VALUE_TYPE(financeRecordListFilter)
    Q_PROPERTY(QString kind READ kindText CONSTANT)
    Q_PROPERTY(QString monthKey MEMBER monthKey CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)

public:
    enum class Kind { month, recentMonths, allTime };

    Kind kind = Kind::allTime;
    // The month key of `month`.
    QString monthKey;
    // N of `recentMonths`.
    int count = 0;

    static FinanceRecordListFilter month(const QString& monthKey) { return {Kind::month, monthKey, 0}; }
    static FinanceRecordListFilter recentMonths(int count) { return {Kind::recentMonths, {}, count}; }
    static FinanceRecordListFilter allTime() { return {}; }

    // Equal when the kinds are equal with equal payloads; the other kinds' payload fields play no part.
    bool operator==(const FinanceRecordListFilter& other) const;

    // "month", "recentMonths", "allTime".
    QString kindText() const;
    // "month-2025-03", "recent-3", "all".
    QString id() const;
    // "March 2025", "Last 3 months", "All time" in the application language.
    QString menuLabel(const QString& languageCode, const LocalePreferences& preferences) const;
    // "Mar 2025 Spending", "Last 6 mo Income", "All Time Spending" in the application language.
    QString statsTitle(YFinanceRecordType type, const QString& languageCode,
                       const LocalePreferences& preferences) const;
};

inline size_t qHash(const FinanceRecordListFilter& filter, size_t seed = 0) { return qHash(filter.id(), seed); }

} // namespace yorvane
