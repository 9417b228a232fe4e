#pragma once

// What a CSV import of records or subscriptions tells the person: one summary line with counts in plural
// forms, then each refused row with its number and reasons, then each row imported with warnings. The rows
// come in the file's order; the texts are in the application language.

#include "model/imports/y_import_apply_result.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

struct FinanceImportLine {
    Q_GADGET
    QML_VALUE_TYPE(financeImportLine)
    Q_PROPERTY(QString rowText MEMBER rowText CONSTANT)
    // "error" for a refused row, "warning" for a row imported with a remark.
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
public:
    QString rowText;
    QString kind;
    QString message;
    bool operator==(const FinanceImportLine&) const = default;
};

// How the last import of one target ended: the store's answer, or why it did not run.
struct FinanceImportOutcome {
    std::optional<YImportApplyResult> result;
    QString failure;
    bool operator==(const FinanceImportOutcome&) const = default;
};

struct FinanceImportReport {
    Q_GADGET
    QML_VALUE_TYPE(financeImportReport)
    Q_PROPERTY(bool shown READ shown CONSTANT)
    Q_PROPERTY(bool failed MEMBER failed CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QList<yorvane::FinanceImportLine> lines MEMBER lines CONSTANT)
public:
    // The import did not run, or refused rows.
    bool failed = false;
    QString summary;
    QList<FinanceImportLine> lines;

    bool shown() const { return !summary.isEmpty(); }
    bool operator==(const FinanceImportReport&) const = default;

    static FinanceImportReport of(const YImportApplyResult& result, const QString& languageCode);
    // The import did not run: the reason is all there is to say.
    static FinanceImportReport failure(const QString& message, const QString& languageCode);
    static FinanceImportReport of(const FinanceImportOutcome& outcome, const QString& languageCode)
    {
        return outcome.result ? of(*outcome.result, languageCode) : failure(outcome.failure, languageCode);
    }
};

} // namespace yorvane
