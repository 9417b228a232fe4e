/*
 * Compiles the constructors and destructors of the ten per-area store mocks in one place. The
 * headers only declare them, so a test that creates one of these mocks must link this code. A new
 * mock that follows the pattern needs its include and its two definitions added here, or linking
 * fails as soon as it is used. MockProjectDataStore is defined separately.
 */
#include "support/mock_document_store.h"
#include "support/mock_finance_store.h"
#include "support/mock_note_store.h"
#include "support/mock_overview_store.h"
#include "support/mock_project_store.h"
#include "support/mock_roadmap_store.h"
#include "support/mock_subscription_store.h"
#include "support/mock_task_store.h"
#include "support/mock_team_store.h"
#include "support/mock_vault_store.h"

namespace yorvane::test {

MockProjectStore::MockProjectStore() = default;
MockProjectStore::~MockProjectStore() = default;

MockTeamStore::MockTeamStore() = default;
MockTeamStore::~MockTeamStore() = default;

MockRoadmapStore::MockRoadmapStore() = default;
MockRoadmapStore::~MockRoadmapStore() = default;

MockOverviewStore::MockOverviewStore() = default;
MockOverviewStore::~MockOverviewStore() = default;

MockTaskStore::MockTaskStore() = default;
MockTaskStore::~MockTaskStore() = default;

MockNoteStore::MockNoteStore() = default;
MockNoteStore::~MockNoteStore() = default;

MockFinanceStore::MockFinanceStore() = default;
MockFinanceStore::~MockFinanceStore() = default;

MockSubscriptionStore::MockSubscriptionStore() = default;
MockSubscriptionStore::~MockSubscriptionStore() = default;

MockVaultStore::MockVaultStore() = default;
MockVaultStore::~MockVaultStore() = default;

MockDocumentStore::MockDocumentStore() = default;
MockDocumentStore::~MockDocumentStore() = default;

} // namespace yorvane::test
