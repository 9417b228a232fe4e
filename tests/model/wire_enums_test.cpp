// Every enumeration of the domain values keeps the promises of its wire strings (see wire_enum_checks.h).

#include "model/entity_icon_state.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_record.h"
#include "model/finance/finance_saved_item.h"
#include "model/finance/investment_holding.h"
#include "model/finance/investment_price_snapshot.h"
#include "model/finance/investment_transaction.h"
#include "model/finance/payment_history.h"
#include "model/finance/savings_transaction.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/icons/entity_icon_entity_type.h"
#include "model/imports/y_import_row_status.h"
#include "model/locale_preferences.h"
#include "model/recurrence_spec.h"
#include "model/reminders/manual_reminder_priority.h"
#include "model/reminders/manual_reminder_status.h"
#include "model/roadmap/y_roadmap_item_kind.h"
#include "model/roadmap/y_roadmap_item_status.h"
#include "model/theme_preset.h"
#include "model/user_profile.h"
#include "model/vault/y_company_type.h"
#include "model/vault/y_vault_record_type.h"
#include "model/workspace.h"
#include "model/y_note.h"
#include "model/y_project.h"
#include "model/y_project_access.h"
#include "model/y_project_invite.h"
#include "model/y_task.h"
#include "model/y_task_scope.h"
#include "support/printers.h"
#include "support/wire_enum_checks.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// Feeds the listed enumerations to one templated check, which looks at the wire strings of each
// type in turn. The test body holds no expectation of its own: the rules come from the helper, and
// this code only decides which types they cover. One call serves them all, so a broken wire string
// in one enumeration fails this single test. Order in the list carries no meaning, since no type
// here depends on another.
TEST(ModelWireEnums, EveryCaseHasItsOwnExactText)
{
    // The types go in as template arguments and the call takes no values, so coverage is settled
    // when the test is compiled. Renaming or removing a listed enumeration breaks the build, but a
    // new one that nobody adds here goes unchecked by this test without any failure. Frequency and
    // Weekday are nested in RecurrenceSpec, hence the qualified names.
    test::expectConsistentWireStringsOfEach<
        AppThemeMode,
        ManualReminderPriority,
        ManualReminderStatus,
        YProjectMemberRole,
        YProjectAccessSource,
        ThemePreset,
        YFinanceSavingsTransactionType,
        YFinanceInvestmentAssetClass,
        YSubscriptionStatus,
        YSubscriptionBillingInterval,
        YSubscriptionPaymentOccurrenceStatus,
        YFinanceRecordType,
        YFinanceCatalogKind,
        YFinanceCatalogSource,
        YFinanceCatalogStatus,
        YFinancePaymentHistoryPeriod,
        YFinancePaymentHistoryEntryType,
        YFinancePaymentHistoryEntryKind,
        YFinancePaymentHistorySource,
        YFinanceInvestmentTransactionType,
        YFinanceInvestmentPriceSnapshotSource,
        YFinanceSavedItemStatus,
        YProjectInviteStatus,
        YVaultRecordType,
        YCompanyType,
        YNoteScope,
        YNoteSource,
        YNoteBodyFormat,
        YProjectNotesSourceFilter,
        EntityIconEntityType,
        ProjectMode,
        YProjectStatus,
        YRoadmapItemStatus,
        YRoadmapItemKind,
        YTaskScope,
        YImportRowStatus,
        DateFormatStyle,
        TimeFormatStyle,
        WeekStart,
        NumberFormatStyle,
        SyncMode,
        YTaskStatus,
        EntityIconMode,
        RecurrenceSpec::Frequency,
        RecurrenceSpec::Weekday>();
}

} // namespace
} // namespace yorvane
