#pragma once

// Records never leave the local store: every result is one of these mappings of a record to its domain
// value. Stored enumerations are read by exact, case-sensitive comparison with their raw texts; a text that
// matches no case is no error but the enumeration's fixed default (decode<>() and the table in the .cpp).
// Local values carry the local constants: no task assignee, Markdown notes without title or category,
// "local_file" documents without thumbnails. No mapper looks at deletedAt; callers choose what is visible.

#include "model/documents/y_document.h"
#include "model/documents/y_local_folder.h"
#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/finance/subscription_price.h"
#include "model/roadmap/y_roadmap_item.h"
#include "model/vault/y_company.h"
#include "model/vault/y_vault_record.h"
#include "model/wire_enum.h"
#include "model/y_checklist_item.h"
#include "model/y_note.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "store/local/local_records.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

class LocalStoreContext;

// The case a stored raw text stands for when it matches none.
template <WireEnum E> struct LocalRawDefault;
template <> struct LocalRawDefault<YTaskScope> {
    static constexpr auto value = YTaskScope::project;
};
template <> struct LocalRawDefault<YTaskStatus> {
    static constexpr auto value = YTaskStatus::todo;
};
template <> struct LocalRawDefault<ProjectMode> {
    static constexpr auto value = ProjectMode::local;
};
template <> struct LocalRawDefault<YProjectStatus> {
    static constexpr auto value = YProjectStatus::planning;
};
template <> struct LocalRawDefault<YNoteScope> {
    static constexpr auto value = YNoteScope::project;
};
template <> struct LocalRawDefault<YRoadmapItemKind> {
    static constexpr auto value = YRoadmapItemKind::phase;
};
template <> struct LocalRawDefault<YRoadmapItemStatus> {
    static constexpr auto value = YRoadmapItemStatus::planned;
};
template <> struct LocalRawDefault<YFinanceRecordType> {
    static constexpr auto value = YFinanceRecordType::expense;
};
template <> struct LocalRawDefault<YSubscriptionStatus> {
    static constexpr auto value = YSubscriptionStatus::active;
};
template <> struct LocalRawDefault<YSubscriptionBillingInterval> {
    static constexpr auto value = YSubscriptionBillingInterval::monthly;
};
template <> struct LocalRawDefault<YSubscriptionPaymentOccurrenceStatus> {
    static constexpr auto value = YSubscriptionPaymentOccurrenceStatus::pending;
};
template <> struct LocalRawDefault<YCompanyType> {
    static constexpr auto value = YCompanyType::company;
};
template <> struct LocalRawDefault<YVaultRecordType> {
    static constexpr auto value = YVaultRecordType::domain;
};

class LocalRecordMapper {
public:
    // A stored raw text as its enumeration; unknown text gives the enumeration's default.
    template <WireEnum E> static E decode(const QString& raw)
    {
        return fromWireString<E>(raw).value_or(LocalRawDefault<E>::value);
    }
    // The same for the stored UTF-8 bytes, without making a string first (raw texts are ASCII: other bytes
    // never match one).
    template <WireEnum E> static E decodeUtf8(QByteArrayView raw)
    {
        for (const auto& [item, wire] : WireStrings<E>::table) {
            if (QLatin1String(raw.data(), raw.size()) == QStringView(wire))
                return item;
        }
        return LocalRawDefault<E>::value;
    }
    // The optional scope of a task category: absent or unknown text gives no scope.
    static std::optional<YTaskScope> decodeCategoryScope(const std::optional<QString>& raw);

    // In the demo, a demo project carries owner access (LocalDemoAccess); otherwise no access.
    static YProject projectModel(const LocalProjectRecord& record);
    // With the task's checklist items (by position, then id text) and completions (by day). Reads the
    // context; its errors pass on. nextOccurrenceAt stays empty (LocalStoreHelpers::normalized fills it).
    static YTask taskModel(const LocalTaskRecord& record, LocalStoreContext& context);
    // The same from the task's items and completions read beforehand (a list reads them for all its tasks at
    // once).
    static YTask taskModel(const LocalTaskRecord& record, const QList<LocalChecklistItemRecord>& checklistItems,
                           const QList<LocalTaskCompletionRecord>& completionRecords);
    static YNote noteModel(const LocalNoteRecord& record);
    static YTaskCategory categoryModel(const LocalTaskCategoryRecord& record);
    static YChecklistItem checklistItemModel(const LocalChecklistItemRecord& record);
    static YTaskCompletion completionModel(const LocalTaskCompletionRecord& record);
    static YRoadmapItem roadmapItemModel(const LocalRoadmapItemRecord& record);
    static YDocument documentModel(const LocalDocumentRecord& record);
    static YLocalFolder localFolderModel(const LocalFolderRecord& record);
    static YFinanceRecord financeRecordModel(const LocalFinanceRecordRecord& record);
    static YSubscription subscriptionModel(const LocalSubscriptionRecord& record,
                                           const QList<YSubscriptionLinkedVaultRecord>& linkedVaultRecords);
    static YSubscriptionPrice subscriptionPriceModel(const LocalSubscriptionPriceRecord& record);
    static YSubscriptionPaymentOccurrence
    subscriptionPaymentOccurrenceModel(const LocalSubscriptionPaymentOccurrenceRecord& record);
    static YCompany companyModel(const LocalCompanyRecord& record);
    // renewalReminderOn is ten days before renewsAt (none when renewsAt is absent or no day).
    static YVaultRecord vaultRecordModel(const LocalVaultRecordRecord& record);
};

} // namespace yorvane
