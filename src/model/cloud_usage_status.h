#pragma once

#include "model/wire_enum.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// How close the account is to its storage quota, as the backend reports it.
enum class CloudUsageWarningLevel { ok, notice, warning, exceeded };

template <> struct WireStrings<CloudUsageWarningLevel> {
    static constexpr std::array table{std::pair{CloudUsageWarningLevel::ok, u"ok"},
                                      std::pair{CloudUsageWarningLevel::notice, u"notice"},
                                      std::pair{CloudUsageWarningLevel::warning, u"warning"},
                                      std::pair{CloudUsageWarningLevel::exceeded, u"exceeded"}};
    static constexpr const char* name = "a warning level";
};

// The bytes one section of the application takes in the cloud.
struct CloudUsageSectionStatus {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(qint64 usedBytes MEMBER usedBytes)
    Q_PROPERTY(QString measurement MEMBER measurement)
    Q_PROPERTY(QString label READ label)

public:
    // The section's name on the backend ("tasks", "documents").
    QString key;
    qint64 usedBytes = 0;
    // How the backend measured it ("postgres_row_size").
    QString measurement;

    bool operator==(const CloudUsageSectionStatus&) const = default;

    // The English name to show (translated by the view): the six known sections by name, any other key with
    // "_" and "-" read as blanks and each word capitalised.
    QString label() const;
};

// How much of the account's storage quota is used, and by which sections.
struct CloudUsageStatus {
    Q_GADGET
    Q_PROPERTY(qint64 quotaBytes MEMBER quotaBytes)
    Q_PROPERTY(qint64 usedBytes MEMBER usedBytes)
    Q_PROPERTY(qint64 remainingBytes MEMBER remainingBytes)
    Q_PROPERTY(double percentUsed MEMBER percentUsed)
    Q_PROPERTY(QString warningLevel READ warningLevelText)

public:
    // 0 when unknown.
    qint64 quotaBytes = 0;
    qint64 usedBytes = 0;
    // As the backend reports it; not recomputed.
    qint64 remainingBytes = 0;
    // A fraction: 0.42 is 42 percent.
    double percentUsed = 0;
    CloudUsageWarningLevel warningLevel = CloudUsageWarningLevel::ok;
    // Largest first; equal sizes by label.
    QList<CloudUsageSectionStatus> sections;
    // When the backend computed it; absent when no summary came.
    std::optional<QDateTime> generatedAt;

    bool operator==(const CloudUsageStatus&) const = default;

    static CloudUsageStatus empty() { return {}; }

    // Sorts sections into display order: more bytes first, then by label ignoring case in the current locale;
    // the sort is stable.
    static void sortSections(QList<CloudUsageSectionStatus>& sections);

    QString warningLevelText() const { return wireString(warningLevel); }
};

} // namespace yorvane
