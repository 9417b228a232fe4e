#pragma once

// The backend's complete copy of one cloud project (GET "projects/<id>/sync/cloud-to-local"), the mirror of
// the local-to-cloud import body, and its conversion into a project snapshot that the local store imports.
// Read after the backend client has turned snake_case keys into camelCase. A required field that is missing,
// null or of another JSON type fails the whole reply, as does one bad element of any list; optional fields may
// be missing or null. Ids, timestamps, days and enumerations stay text here: toSnapshot() checks them.

#include "store/local_project_export_snapshot.h"
#include "store/wire/note_wire.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace yorvane {

struct CloudProjectToLocalExportResponseDTO {
    struct ProjectBody {
        QString id;
        QString name;
        QString status;
        std::optional<QString> archivedAt;
        std::optional<QString> iconBase64;
        QString createdAt;
        QString updatedAt;

        static ProjectBody fromJson(const QJsonObject& object);
    };

    struct CategoryBody {
        QString id;
        QString label;

        static CategoryBody fromJson(const QJsonObject& object);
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

        static TaskBody fromJson(const QJsonObject& object);
    };

    struct ChecklistItemBody {
        QString id;
        QString taskId;
        QString title;
        bool done = false;
        qint64 position = 0;

        static ChecklistItemBody fromJson(const QJsonObject& object);
    };

    struct TaskCompletionBody {
        QString taskId;
        QString occurrenceDate;

        static TaskCompletionBody fromJson(const QJsonObject& object);
    };

    // Decoded (and so checked) but never converted: a snapshot has no place for note categories.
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

        static NoteCategoryBody fromJson(const QJsonObject& object);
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
        std::optional<QString> createdByUserId;
        std::optional<QString> updatedByUserId;
        std::optional<NoteUserSummaryDTO> author;
        std::optional<NoteUserSummaryDTO> updatedBy;

        static NoteBody fromJson(const QJsonObject& object);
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

        static FinanceRecordBody fromJson(const QJsonObject& object);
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

        static SubscriptionBody fromJson(const QJsonObject& object);
    };

    struct SubscriptionPriceBody {
        QString id;
        QString subscriptionId;
        qint64 amountMinor = 0;
        QString currency;
        QString effectiveFrom;
        QString createdAt;
        QString updatedAt;

        static SubscriptionPriceBody fromJson(const QJsonObject& object);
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

        static SubscriptionPaymentOccurrenceBody fromJson(const QJsonObject& object);
    };

    struct CompanyBody {
        QString id;
        QString type;
        QString name;
        std::optional<QString> websiteUrl;
        std::optional<QString> notes;
        QString createdAt;
        QString updatedAt;

        static CompanyBody fromJson(const QJsonObject& object);
    };

    struct ProjectCompanyBody {
        QString id;
        QString companyId;
        QString createdAt;
        QString updatedAt;

        static ProjectCompanyBody fromJson(const QJsonObject& object);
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
        // Every value must be text.
        std::optional<QMap<QString, QString>> details;
        QString createdAt;
        QString updatedAt;

        static VaultRecordBody fromJson(const QJsonObject& object);
    };

    // The copy of the project. The first five lists are required (possibly empty), the rest optional.
    struct Snapshot {
        ProjectBody project;
        QList<CategoryBody> categories;
        QList<TaskBody> tasks;
        QList<ChecklistItemBody> checklistItems;
        QList<TaskCompletionBody> taskCompletions;
        std::optional<QList<NoteCategoryBody>> noteCategories;
        QList<NoteBody> notes;
        std::optional<QList<FinanceRecordBody>> financeRecords;
        std::optional<QList<SubscriptionBody>> subscriptions;
        std::optional<QList<SubscriptionPriceBody>> subscriptionPrices;
        std::optional<QList<SubscriptionPaymentOccurrenceBody>> subscriptionPaymentOccurrences;
        std::optional<QList<CompanyBody>> companies;
        std::optional<QList<ProjectCompanyBody>> projectCompanies;
        std::optional<QList<VaultRecordBody>> vaultRecords;

        static Snapshot fromJson(const QJsonObject& object);
    };

    // What toSnapshot() gives: the snapshot and the backend's warnings for the user, in order.
    struct Result {
        LocalProjectExportSnapshot snapshot;
        QStringList warnings;
    };

    Snapshot snapshot;
    // Free text from the backend, shown to the user as it is.
    std::optional<QStringList> warnings;

    static CloudProjectToLocalExportResponseDTO fromJson(const QJsonObject& object);

    // All or nothing: nothing when the project id, status, creation or update time or icon cannot be read, or
    // when any category, checklist item, completion, task, note, finance record, subscription, price, payment
    // occurrence, company, company link or vault record fails its own required conversions. Optional ids that
    // are not UUIDs, and unreadable due or archive times, only leave their field absent. Everything becomes
    // part of a local project; checklist items and completions are attached to the tasks they name (items
    // by position, then id; completions by day) and dropped when they name no exported task. A repeat rule
    // that is present but empty means "not repeating" and is left out.
    std::optional<Result> toSnapshot() const;

    // The renewal reminder day of a vault record: ten civil days before a "yyyy-MM-dd" day, so no change of
    // daylight saving can move it. Nothing for any other text.
    static std::optional<QString> reminderDate(QStringView day);
};

// The body that tells the backend a move to this computer is complete: {"localProjectId": lower-case UUID}.
struct CloudProjectToLocalCompleteBody {
    QUuid localProjectId;

    bool operator==(const CloudProjectToLocalCompleteBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
