#pragma once

// The project transfer document, in both directions. Written, it moves a local project to the backend (POST
// "projects/sync/local-to-cloud") and is the `data` of the local project export file; read, it is the
// `snapshot` of the backend's copy of a cloud project (CloudProjectToLocalExportResponseDTO). Records hold
// their values in wire form: ids as UUID text (written in lower case), timestamps as ISO 8601 (written UTC
// with three fraction digits and "Z"), days as "yyyy-MM-dd", amounts in minor units, enumerations as their
// text; the reader checks none of them.
//
// Written: optional fields are left out when absent, the body never contains null, and every list is
// written, empty or not. Read: a required field that is missing, null or of another JSON type fails the
// whole document, as does one bad element of any list; optional fields and the last eight lists may be
// missing or null (an absent list reads as empty).

#include "store/local_project_export_snapshot.h"
#include "store/wire/note_wire.h"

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
    };

    struct CategoryBody {
        QString id;
        QString label;

        bool operator==(const CategoryBody&) const = default;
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
    };

    struct ChecklistItemBody {
        QString id;
        QString taskId;
        QString title;
        bool done = false;
        qint64 position = 0;

        bool operator==(const ChecklistItemBody&) const = default;
    };

    struct TaskCompletionBody {
        QString taskId;
        QString occurrenceDate;

        bool operator==(const TaskCompletionBody&) const = default;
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
        // Who wrote and last changed the note: only the backend's copy carries them, a body never does.
        std::optional<QString> createdByUserId;
        std::optional<QString> updatedByUserId;
        std::optional<NoteUserSummaryDTO> author;
        std::optional<NoteUserSummaryDTO> updatedBy;

        bool operator==(const NoteBody&) const = default;
    };

    // Read and checked, but no project snapshot has a place for note categories.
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
    };

    // No project id: the link belongs to the body's project.
    struct ProjectCompanyBody {
        QString id;
        QString companyId;
        QString createdAt;
        QString updatedAt;

        bool operator==(const ProjectCompanyBody&) const = default;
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
        // Every value is text. Always written ({} when empty); missing or null reads as empty.
        QMap<QString, QString> details;
        QString createdAt;
        QString updatedAt;

        bool operator==(const VaultRecordBody&) const = default;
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

    static LocalProjectToCloudImportBody fromJson(const QJsonObject& object);
    // All fourteen keys, always.
    QJsonObject toJson() const;
};

// The keys of every record, each named once for reading and writing, in the order the reader checks them.
namespace json {

template <> struct JsonFields<LocalProjectToCloudImportBody::ProjectBody> {
    using R = LocalProjectToCloudImportBody::ProjectBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"name", &R::name},
        Field{u"status", &R::status}, Field{u"archivedAt", &R::archivedAt}, Field{u"iconBase64", &R::iconBase64},
        Field{u"createdAt", &R::createdAt}, Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::CategoryBody> {
    using R = LocalProjectToCloudImportBody::CategoryBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"label", &R::label}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::TaskBody> {
    using R = LocalProjectToCloudImportBody::TaskBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"categoryId", &R::categoryId},
        Field{u"title", &R::title}, Field{u"description", &R::description}, Field{u"status", &R::status},
        Field{u"position", &R::position}, Field{u"dueAt", &R::dueAt}, Field{u"recurrence", &R::recurrence},
        Field{u"createdAt", &R::createdAt}, Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::ChecklistItemBody> {
    using R = LocalProjectToCloudImportBody::ChecklistItemBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"taskId", &R::taskId},
        Field{u"title", &R::title}, Field{u"done", &R::done}, Field{u"position", &R::position}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::TaskCompletionBody> {
    using R = LocalProjectToCloudImportBody::TaskCompletionBody;
    static constexpr auto fields =
        std::tuple{Field{u"taskId", &R::taskId}, Field{u"occurrenceDate", &R::occurrenceDate}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::NoteBody> {
    using R = LocalProjectToCloudImportBody::NoteBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"scope", &R::scope},
        Field{u"taskId", &R::taskId}, Field{u"projectId", &R::projectId}, Field{u"title", &R::title},
        Field{u"categoryId", &R::categoryId}, Field{u"body", &R::body}, Field{u"bodyFormat", &R::bodyFormat},
        Field{u"pinned", &R::pinned}, Field{u"position", &R::position}, Field{u"createdAt", &R::createdAt},
        Field{u"updatedAt", &R::updatedAt}, ReadOnlyField{u"createdByUserId", &R::createdByUserId},
        ReadOnlyField{u"updatedByUserId", &R::updatedByUserId}, ReadOnlyField{u"author", &R::author},
        ReadOnlyField{u"updatedBy", &R::updatedBy}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::NoteCategoryBody> {
    using R = LocalProjectToCloudImportBody::NoteCategoryBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"name", &R::name},
        Field{u"slug", &R::slug}, Field{u"icon", &R::icon}, Field{u"color", &R::color},
        Field{u"position", &R::position}, Field{u"archivedAt", &R::archivedAt}, Field{u"createdAt", &R::createdAt},
        Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::FinanceRecordBody> {
    using R = LocalProjectToCloudImportBody::FinanceRecordBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"type", &R::type},
        Field{u"title", &R::title}, Field{u"amountMinor", &R::amountMinor}, Field{u"currency", &R::currency},
        Field{u"occurredOn", &R::occurredOn}, Field{u"notes", &R::notes}, Field{u"createdAt", &R::createdAt},
        Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::SubscriptionBody> {
    using R = LocalProjectToCloudImportBody::SubscriptionBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"name", &R::name},
        Field{u"providerName", &R::providerName}, Field{u"status", &R::status},
        Field{u"billingInterval", &R::billingInterval}, Field{u"billingIntervalCount", &R::billingIntervalCount},
        Field{u"currentAmountMinor", &R::currentAmountMinor}, Field{u"currency", &R::currency},
        Field{u"nextBillingOn", &R::nextBillingOn}, Field{u"startedOn", &R::startedOn},
        Field{u"canceledOn", &R::canceledOn}, Field{u"notes", &R::notes}, Field{u"createdAt", &R::createdAt},
        Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::SubscriptionPriceBody> {
    using R = LocalProjectToCloudImportBody::SubscriptionPriceBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"subscriptionId", &R::subscriptionId},
        Field{u"amountMinor", &R::amountMinor}, Field{u"currency", &R::currency},
        Field{u"effectiveFrom", &R::effectiveFrom}, Field{u"createdAt", &R::createdAt},
        Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::SubscriptionPaymentOccurrenceBody> {
    using R = LocalProjectToCloudImportBody::SubscriptionPaymentOccurrenceBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"subscriptionId", &R::subscriptionId},
        Field{u"financeRecordId", &R::financeRecordId}, Field{u"dueOn", &R::dueOn}, Field{u"status", &R::status},
        Field{u"amountMinor", &R::amountMinor}, Field{u"currency", &R::currency}, Field{u"paidOn", &R::paidOn},
        Field{u"notes", &R::notes}, Field{u"createdAt", &R::createdAt}, Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::CompanyBody> {
    using R = LocalProjectToCloudImportBody::CompanyBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"type", &R::type},
        Field{u"name", &R::name}, Field{u"websiteUrl", &R::websiteUrl}, Field{u"notes", &R::notes},
        Field{u"createdAt", &R::createdAt}, Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::ProjectCompanyBody> {
    using R = LocalProjectToCloudImportBody::ProjectCompanyBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"companyId", &R::companyId},
        Field{u"createdAt", &R::createdAt}, Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody::VaultRecordBody> {
    using R = LocalProjectToCloudImportBody::VaultRecordBody;
    static constexpr auto fields = std::tuple{Field{u"id", &R::id}, Field{u"companyId", &R::companyId},
        Field{u"financeRecordId", &R::financeRecordId}, Field{u"subscriptionId", &R::subscriptionId},
        Field{u"type", &R::type}, Field{u"name", &R::name}, Field{u"provider", &R::provider},
        Field{u"url", &R::url}, Field{u"renewsAt", &R::renewsAt}, Field{u"notes", &R::notes},
        Field{u"details", &R::details, FieldRole::missingIsEmpty}, Field{u"createdAt", &R::createdAt},
        Field{u"updatedAt", &R::updatedAt}};
};

template <> struct JsonFields<LocalProjectToCloudImportBody> {
    using R = LocalProjectToCloudImportBody;
    static constexpr FieldRole optionalList = FieldRole::missingIsEmpty;
    static constexpr auto fields = std::tuple{Field{u"project", &R::project},
        Field{u"categories", &R::categories}, Field{u"tasks", &R::tasks},
        Field{u"checklistItems", &R::checklistItems}, Field{u"taskCompletions", &R::taskCompletions},
        Field{u"noteCategories", &R::noteCategories, optionalList}, Field{u"notes", &R::notes},
        Field{u"financeRecords", &R::financeRecords, optionalList},
        Field{u"subscriptions", &R::subscriptions, optionalList},
        Field{u"subscriptionPrices", &R::subscriptionPrices, optionalList},
        Field{u"subscriptionPaymentOccurrences", &R::subscriptionPaymentOccurrences, optionalList},
        Field{u"companies", &R::companies, optionalList},
        Field{u"projectCompanies", &R::projectCompanies, optionalList},
        Field{u"vaultRecords", &R::vaultRecords, optionalList}};
};

} // namespace json

} // namespace yorvane
