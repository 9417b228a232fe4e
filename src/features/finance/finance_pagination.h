#pragma once

// The footer of a paged finance list: the range shown, the page text and where the two buttons lead. A page
// out of range is shown clamped; only a button press changes the caller's page.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinancePagination {
    Q_GADGET
    QML_VALUE_TYPE(financePagination)
    // Page numbers reach the views as double, which holds every page a list could have.
    Q_PROPERTY(double safePage READ safePageValue CONSTANT)
    Q_PROPERTY(double pageCount READ pageCountValue CONSTANT)
    Q_PROPERTY(QString rangeLabel MEMBER rangeLabel CONSTANT)
    Q_PROPERTY(QString pageText MEMBER pageText CONSTANT)
    Q_PROPERTY(bool canGoPrevious MEMBER canGoPrevious CONSTANT)
    Q_PROPERTY(bool canGoNext MEMBER canGoNext CONSTANT)
    Q_PROPERTY(double previousPage READ previousPageValue CONSTANT)
    Q_PROPERTY(double nextPage READ nextPageValue CONSTANT)

public:
    // The bound page clamped to 0 … last page.
    qint64 safePage = 0;
    // Whole pages, the last one possibly partial; 0 for an empty list.
    qint64 pageCount = 0;
    // "21-25 / 25": the first and last row shown, capped at the row count, and the row count.
    QString rangeLabel;
    // "3 / 3": the page shown and the page count, at least 1.
    QString pageText;
    bool canGoPrevious = false;
    bool canGoNext = false;
    qint64 previousPage = 0;
    qint64 nextPage = 0;

    double safePageValue() const { return double(safePage); }
    double pageCountValue() const { return double(pageCount); }
    double previousPageValue() const { return double(previousPage); }
    double nextPageValue() const { return double(nextPage); }

    bool operator==(const FinancePagination&) const = default;

    // A page size below 1 counts as 1; a negative row count as 0.
    static FinancePagination of(qint64 page, qint64 pageSize, qint64 totalCount);
};

} // namespace yorvane
