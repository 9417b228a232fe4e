#pragma once

// What moving a project between this computer and the backend did: the records created and reused, the task
// categories whose ids changed, the records not taken over as they were, and warnings for the user. For a
// move to the backend the backend sends it with its import reply; for a move to this computer the local
// store's snapshot import builds it. It is only ever read from JSON, never written.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

struct ProjectTransferReport {
    struct Created {
        qint64 projects = 0;
        qint64 categories = 0;
        qint64 tasks = 0;
        qint64 checklistItems = 0;
        qint64 taskCompletions = 0;
        qint64 notes = 0;
        qint64 financeRecords = 0;
        qint64 subscriptions = 0;
        qint64 subscriptionPrices = 0;
        qint64 subscriptionPaymentOccurrences = 0;
        qint64 companies = 0;
        qint64 projectCompanies = 0;
        qint64 vaultRecords = 0;

        bool operator==(const Created&) const = default;

        // Every counter required.
        static Created fromJson(const QJsonObject& object);
    };

    struct Reused {
        qint64 categories = 0;
        // Absent when the producer does not report it.
        std::optional<qint64> companies;

        bool operator==(const Reused&) const = default;

        static Reused fromJson(const QJsonObject& object);
    };

    struct CategoryRemap {
        // The category's id in the source and the id it became.
        QString fromId;
        QString toId;
        QString label;
        QString reason;

        bool operator==(const CategoryRemap&) const = default;

        static CategoryRemap fromJson(const QJsonObject& object);
    };

    struct Remapped {
        QList<CategoryRemap> categories;

        bool operator==(const Remapped&) const = default;

        static Remapped fromJson(const QJsonObject& object);
    };

    struct Conflict {
        // The kind of record and its id.
        QString entity;
        QString id;
        QString message;

        bool operator==(const Conflict&) const = default;

        static Conflict fromJson(const QJsonObject& object);
    };

    Created created;
    Reused reused;
    Remapped remapped;
    QList<Conflict> conflicts;
    QStringList warnings;

    bool operator==(const ProjectTransferReport&) const = default;

    // Every key required except reused.companies; a missing or null key or a value of another JSON type
    // fails the whole report.
    static ProjectTransferReport fromJson(const QJsonObject& object);
};

} // namespace yorvane
