#pragma once

// The JSON document that moves a local project to the backend (POST "projects/sync/local-to-cloud"); it is
// also the `data` of the local project export file. It is only ever written. Records hold their values in
// wire form already: ids as lower-case UUID text, timestamps as UTC ISO 8601 with three fraction digits and
// "Z", days as "yyyy-MM-dd", amounts in minor units, enumerations as their text. Optional fields are left out
// when absent; the body never contains null, and every list is written, empty or not.

#include "store/local_project_export_snapshot.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace yorvane {

struct LocalProjectToCloudImportBody {
    struct ProjectBody {
        QString id;
        QString name;
        QString status;
        std::optional<QString> archivedAt;
        // Standard base64 with padding and no line breaks.
        std::optional<QString> iconBase64;
        QString createdAt;
        QString updatedAt;

        bool operator==(const ProjectBody&) const = default;
        QJsonObject toJson() const;
    };

    struct CategoryBody {
        QString id;
        QString label;

        bool operator==(const CategoryBody&) const = default;
        QJsonObject toJson() const;
    };

    struct TaskBody {
        QString id;
        std::optional<QString> categoryId;
        QString title;
        std::optional<QString> description;
        QString status;
        qint64 position = 0;
        std::optional<QString> dueAt;
        std::optional<QString> recurrence;
        QString createdAt;
        QString updatedAt;

        bool operator==(const TaskBody&) const = default;
        QJsonObject toJson() const;
    };

    struct ChecklistItemBody {
        QString id;
        QString taskId;
        QString title;
        bool done = false;
        qint64 position = 0;

        bool operator==(const ChecklistItemBody&) const = default;
        QJsonObject toJson() const;
    };

    struct TaskCompletionBody {
        QString taskId;
        QString occurrenceDate;

        bool operator==(const TaskCompletionBody&) const = default;
        QJsonObject toJson() const;
    };

    struct NoteBody {
        QString id;
        QString scope;
        std::optional<QString> taskId;
        std::optional<QString> projectId;
        std::optional<QString> title;
        std::optional<QString> categoryId;
        QString body;
        std::optional<QString> bodyFormat;
        std::optional<bool> pinned;
        std::optional<qint64> position;
        QString createdAt;
        QString updatedAt;

        bool operator==(const NoteBody&) const = default;
        QJsonObject toJson() const;
    };

    struct NoteCategoryBody {
        QString id;
        QString name;
        QString slug;
        std::optional<QString> icon;
        std::optional<QString> color;
        qint64 position = 0;
        std::optional<QString> archivedAt;
        QString createdAt;
        QString updatedAt;

        bool operator==(const NoteCategoryBody&) const = default;
        QJsonObject toJson() const;
    };

    struct FinanceRecordBody {
        QString id;
        QString type;
        QString title;
        qint64 amountMinor = 0;
        QString currency;
        QString occurredOn;
        std::optional<QString> notes;
        QString createdAt;
        QString updatedAt;

        bool operator==(const FinanceRecordBody&) const = default;
        QJsonObject toJson() const;
    };

    struct SubscriptionBody {
        QString id;
        QString name;
        std::optional<QString> providerName;
        QString status;
        QString billingInterval;
        qint64 billingIntervalCount = 0;
        qint64 currentAmountMinor = 0;
        QString currency;
        std::optional<QString> nextBillingOn;
        std::optional<QString> startedOn;
        std::optional<QString> canceledOn;
        std::optional<QString> notes;
        QString createdAt;
        QString updatedAt;

        bool operator==(const SubscriptionBody&) const = default;
        QJsonObject toJson() const;
    };

    struct SubscriptionPriceBody {
        QString id;
        QString subscriptionId;
        qint64 amountMinor = 0;
        QString currency;
        QString effectiveFrom;
        QString createdAt;
        QString updatedAt;

        bool operator==(const SubscriptionPriceBody&) const = default;
        QJsonObject toJson() const;
    };

    struct SubscriptionPaymentOccurrenceBody {
        QString id;
        QString subscriptionId;
        std::optional<QString> financeRecordId;
        QString dueOn;
        QString status;
        qint64 amountMinor = 0;
        QString currency;
        std::optional<QString> paidOn;
        std::optional<QString> notes;
        QString createdAt;
        QString updatedAt;

        bool operator==(const SubscriptionPaymentOccurrenceBody&) const = default;
        QJsonObject toJson() const;
    };

    struct CompanyBody {
        QString id;
        QString type;
        QString name;
        std::optional<QString> websiteUrl;
        std::optional<QString> notes;
        QString createdAt;
        QString updatedAt;

        bool operator==(const CompanyBody&) const = default;
        QJsonObject toJson() const;
    };

    // No project id: the link belongs to the body's project.
    struct ProjectCompanyBody {
        QString id;
        QString companyId;
        QString createdAt;
        QString updatedAt;

        bool operator==(const ProjectCompanyBody&) const = default;
        QJsonObject toJson() const;
    };

    struct VaultRecordBody {
        QString id;
        std::optional<QString> companyId;
        std::optional<QString> financeRecordId;
        std::optional<QString> subscriptionId;
        QString type;
        QString name;
        std::optional<QString> provider;
        std::optional<QString> url;
        std::optional<QString> renewsAt;
        std::optional<QString> notes;
        // Always written; {} when empty.
        QMap<QString, QString> details;
        QString createdAt;
        QString updatedAt;

        bool operator==(const VaultRecordBody&) const = default;
        QJsonObject toJson() const;
    };

    ProjectBody project;
    QList<CategoryBody> categories;
    QList<TaskBody> tasks;
    QList<ChecklistItemBody> checklistItems;
    QList<TaskCompletionBody> taskCompletions;
    QList<NoteBody> notes;
    QList<NoteCategoryBody> noteCategories;
    QList<FinanceRecordBody> financeRecords;
    QList<SubscriptionBody> subscriptions;
    QList<SubscriptionPriceBody> subscriptionPrices;
    QList<SubscriptionPaymentOccurrenceBody> subscriptionPaymentOccurrences;
    QList<CompanyBody> companies;
    QList<ProjectCompanyBody> projectCompanies;
    QList<VaultRecordBody> vaultRecords;

    LocalProjectToCloudImportBody() = default;
    // The body of a project snapshot: a pure function of it that cannot fail. Every list keeps the order and
    // length of its source (checklist items and completions gathered task by task); nothing is trimmed or
    // checked. Ids come out in lower case, timestamps in the backend's fractional form, currency codes in
    // upper case. Project notes are filed under the snapshot's project whatever they say themselves; a
    // repeat rule that is present but empty means "not repeating" and is left out.
    explicit LocalProjectToCloudImportBody(const LocalProjectExportSnapshot& snapshot);

    bool operator==(const LocalProjectToCloudImportBody&) const = default;

    // All fourteen keys, always.
    QJsonObject toJson() const;
};

} // namespace yorvane
