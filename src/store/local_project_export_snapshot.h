#pragma once

// Everything that belongs to one project, as domain values: the one in-memory form through which a project
// moves between the local store and the backend. The local store fills it when a local project is exported;
// the cloud export mapping fills it when a cloud project comes to this computer. Checklist items and
// completed occurrences travel inside their tasks; note categories do not travel.

#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/finance/subscription_price.h"
#include "model/vault/y_company.h"
#include "model/vault/y_vault_record.h"
#include "model/y_note.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "store/y_project_company_link.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace yorvane {

struct LocalProjectExportSnapshot {
    YProject project;
    QList<YTaskCategory> categories;
    // Each with its own checklist items and completions.
    QList<YTask> tasks;
    // The notes of the project and of its tasks.
    QList<YNote> notes;
    QList<YFinanceRecord> financeRecords;
    QList<YSubscription> subscriptions;
    QList<YSubscriptionPrice> subscriptionPrices;
    QList<YSubscriptionPaymentOccurrence> subscriptionPaymentOccurrences;
    // The companies and clients linked to the project, and the links.
    QList<YCompany> companies;
    QList<YProjectCompanyLink> projectCompanies;
    QList<YVaultRecord> vaultRecords;
    // The custom icon image; absent when the project has none.
    std::optional<QByteArray> iconData;

    bool operator==(const LocalProjectExportSnapshot&) const = default;
};

} // namespace yorvane
