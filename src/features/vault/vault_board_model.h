#pragma once

#include "core/async.h"
#include "core/clock_alarm.h"
#include "core/gadget_list_model.h"
#include "features/kit/busy_ids.h"
#include "features/vault/vault_choice.h"
#include "features/vault/vault_record_draft.h"
#include "features/vault/vault_record_entry.h"
#include "features/vault/vault_rules.h"
#include "features/vault/vault_secrets_handle.h"
#include "model/finance/scope_context.h"
#include "model/finance/subscription.h"
#include "model/vault/y_company.h"
#include "model/vault/y_vault_record.h"
#include "store/data_store_handle.h"
#include "store/subscription_store.h"
#include "store/vault_store.h"

#include <QAbstractListModel>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcVault)

// What one open record editor already stored, so that saving it again after a partial failure updates that
// record and reuses that subscription instead of making second ones.
struct VaultSaveProgress {
    std::optional<QUuid> recordId;
    std::optional<QUuid> subscriptionId;

    bool operator==(const VaultSaveProgress&) const = default;
};

// How a save of an editor ended: what it stored on the way, and the sentence of its failure.
struct VaultSaveOutcome {
    VaultSaveProgress progress;
    std::optional<QString> error;
};

// The vault of the personal space or of one project while its screen is shown: the records, companies and
// subscriptions of the last successful load, which records have a password in the keyring, the tab, filters,
// search and selection, and the status lines. Records, companies and passwords reload together after every
// change; nothing is patched in place. Keyring calls run off the GUI thread like store calls.
//
// Every operation publishes once (`changed`) when it ends; the shown rows reach views through `rows`.
class VaultBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(yorvane::VaultSecretsHandle secrets READ secrets WRITE setSecrets NOTIFY secretsChanged)
    // Empty for the personal vault.
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY contextChanged)
    Q_PROPERTY(bool isProject READ isProject NOTIFY contextChanged)
    // VaultRecordEntry rows of the shown records.
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    // VaultChoice rows for the editors' pickers.
    Q_PROPERTY(QAbstractListModel* companyChoices READ companyChoiceModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* subscriptionChoices READ subscriptionChoiceModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* intervalChoices READ intervalChoiceModel CONSTANT)
    Q_PROPERTY(bool hasSubscriptions READ hasSubscriptions NOTIFY changed)
    // The language of the pickers' fixed words.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY changed)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // "loading", "failed" or "ready".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString importMessage READ importMessageText NOTIFY changed)
    Q_PROPERTY(QString importWarningMessage READ importWarningMessageText NOTIFY changed)
    // Why the last domain import failed as a whole (its file unreadable, the store refused it); shown above the
    // list, which stays. Cleared by the next import and the next reload.
    Q_PROPERTY(QString importErrorMessage READ importErrorMessageText NOTIFY changed)
    Q_PROPERTY(QString costTrackingMessage READ costTrackingMessageText NOTIFY changed)
    // Set while a deleted record's password waits in the locked keyring for its removal.
    Q_PROPERTY(QString keyringMessage READ keyringMessageText NOTIFY changed)
    // Why the last load could not tell which records keep a password ("locked", "unavailable", "failed"), or
    // empty when the keyring answered; keyringNotice is the sentence for it (English, looked up by the view).
    Q_PROPERTY(QString keyringState READ keyringState NOTIFY changed)
    // Set when an address the person asked to open is not a web address; cleared by the next load or open.
    Q_PROPERTY(QString urlMessage READ urlMessageText NOTIFY changed)
    Q_PROPERTY(QString keyringNotice READ keyringNotice NOTIFY changed)
    // The demo's passwords are kept in memory until the application closes, never in the keyring.
    Q_PROPERTY(bool keepsPasswordsForTheRun READ keepsPasswordsForTheRun NOTIFY secretsChanged)
    Q_PROPERTY(QString selectedTab READ selectedTabText WRITE setSelectedTabText NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(QStringList activeFilters READ activeFilterNames NOTIFY changed)
    Q_PROPERTY(QString selectedRecordId READ selectedRecordIdText NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool isInspectorPresented READ isInspectorPresented WRITE setInspectorPresented NOTIFY changed)
    // The selected record as the inspector shows it.
    Q_PROPERTY(yorvane::VaultRecordEntry selected READ selectedEntry NOTIFY changed)

public:
    struct Stores {
        std::shared_ptr<VaultStore> vault;
        std::shared_ptr<SubscriptionStore> subscriptions;
    };

    explicit VaultBoardModel(QObject* parent = nullptr);
    VaultBoardModel(Stores stores, VaultPasswordStore passwords, QObject* parent = nullptr);
    ~VaultBoardModel() override;

    // ---- State ----

    VaultContext context() const;
    const QList<YVaultRecord>& records() const { return records_; }
    const QList<YCompany>& companies() const { return companies_; }
    const QList<YSubscription>& subscriptions() const { return subscriptions_; }
    const QSet<QUuid>& passwordRecordIds() const { return passwordRecordIds_; }
    QList<YVaultRecord> filteredRecords() const;
    std::optional<YVaultRecord> selectedRecord() const;
    std::optional<YVaultRecord> record(const QUuid& id) const;
    std::optional<YVaultLinkedSubscription> subscription(const YVaultRecord& record) const;
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& importMessage() const { return importMessage_; }
    const std::optional<QString>& importWarningMessage() const { return importWarningMessage_; }
    const std::optional<QString>& importErrorMessage() const { return importErrorMessage_; }
    const std::optional<QString>& costTrackingMessage() const { return costTrackingMessage_; }
    const std::optional<QString>& keyringMessage() const { return keyringMessage_; }
    const QString& keyringState() const { return keyringState_; }
    QString keyringNotice() const;
    bool keepsPasswordsForTheRun() const { return passwords_.keepsForTheRunOnly(); }
    const QSet<QUuid>& payingRecordIds() const { return payingRecordIds_.ids(); }
    const VaultPasswordStore& passwords() const { return passwords_; }
    VaultRecordListTab selectedTab() const { return selectedTab_; }
    const QSet<VaultQuickFilter>& activeFilters() const { return activeFilters_; }
    std::optional<QUuid> selectedRecordId() const { return selectedRecordId_; }

    // ---- Actions ----

    void setContext(const VaultContext& context);
    Q_INVOKABLE void reload();
    void setSelectedTab(VaultRecordListTab tab);
    void toggleFilter(VaultQuickFilter filter);
    void select(const QUuid& id);

    // The editors' save actions. `done` hears the outcome on the GUI thread; it is dropped with `receiver`.
    using SaveDone = std::function<void(const VaultSaveOutcome&)>;
    void saveRecord(const std::optional<QUuid>& editedId, const VaultRecordDraft& draft,
                    const VaultSaveProgress& progress, QObject* receiver, SaveDone done);
    void createAndLinkCompany(const VaultCompanyDraft& draft, QObject* receiver, SaveDone done);

    // Imports the domain rows of CSV text into this vault, then reloads. Every call is its own import.
    // `readAsLatin1`: the file was not UTF-8, which the warning line then says.
    void importDomainsCSV(const QString& csv, bool readAsLatin1 = false);

    void deleteRecord(const QUuid& id);
    void markRenewalPaid(const QUuid& id);
    void copyPassword(const QUuid& id);

    // ---- The same for views, by text ----

    // The file the import dialog handed over, read off the GUI thread within the import size limit, as UTF-8
    // or, when it is not, as Latin-1; a file that cannot be read ends in the import error line and leaves the
    // other import lines as they were.
    Q_INVOKABLE void importDomainsFile(const QUrl& file);
    Q_INVOKABLE void toggleFilter(const QString& filter);
    Q_INVOKABLE void select(const QString& recordId);
    Q_INVOKABLE void deleteRecord(const QString& recordId);
    Q_INVOKABLE void markRenewalPaid(const QString& recordId);
    Q_INVOKABLE void copyPassword(const QString& recordId);
    // Blank text does nothing; other text is copied trimmed.
    Q_INVOKABLE void copyText(const QString& text);
    // Opens an http or https address in the browser ("https://" assumed); anything else does nothing.
    Q_INVOKABLE void openUrl(const QString& text);
    Q_INVOKABLE bool isFilterActive(const QString& filter) const;

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    VaultSecretsHandle secrets() const { return secretsHandle_; }
    void setSecrets(const VaultSecretsHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& projectId);
    bool isProject() const { return projectId_.has_value(); }
    QAbstractListModel* rowModel() { return &rows_; }
    const GadgetListModel<VaultRecordEntry>& rows() const { return rows_; }
    QAbstractListModel* companyChoiceModel() { return &companyChoices_; }
    QAbstractListModel* subscriptionChoiceModel() { return &subscriptionChoices_; }
    QAbstractListModel* intervalChoiceModel() { return &intervalChoices_; }
    const GadgetListModel<VaultChoice>& companyChoices() const { return companyChoices_; }
    const GadgetListModel<VaultChoice>& subscriptionChoices() const { return subscriptionChoices_; }
    const GadgetListModel<VaultChoice>& intervalChoices() const { return intervalChoices_; }
    bool hasSubscriptions() const { return !subscriptions_.isEmpty(); }
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& languageCode);
    int totalCount() const { return int(records_.size()); }
    int shownCount() const { return rows_.rowCount(); }
    bool isLoading() const { return loading_; }
    QString content() const;
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString importMessageText() const { return importMessage_.value_or(QString()); }
    QString importWarningMessageText() const { return importWarningMessage_.value_or(QString()); }
    QString importErrorMessageText() const { return importErrorMessage_.value_or(QString()); }
    QString costTrackingMessageText() const { return costTrackingMessage_.value_or(QString()); }
    QString keyringMessageText() const { return keyringMessage_.value_or(QString()); }
    QString urlMessageText() const { return urlMessage_.value_or(QString()); }
    QString selectedTabText() const { return wireString(selectedTab_); }
    void setSelectedTabText(const QString& tab);
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QStringList activeFilterNames() const;
    QString selectedRecordIdText() const;
    bool hasSelection() const { return selectedRecord().has_value(); }
    bool isInspectorPresented() const { return inspectorPresented_; }
    void setInspectorPresented(bool presented);
    VaultRecordEntry selectedEntry() const;
    VaultRecordEntry entry(const YVaultRecord& record) const;

Q_SIGNALS:
    // A company was created (and, in a project vault, linked to the project) from this board.
    void companyCreated();
    void storeChanged();
    void secretsChanged();
    void contextChanged();
    void changed();

private:
    struct Loaded {
        QList<YCompany> companies;
        QList<YVaultRecord> records;
        QSet<QUuid> passwordRecordIds;
    };

    bool hasStores() const;
    void publish();
    // Publishes again whenever a shown "…ago" moves on, and at the person's new day.
    void followTime();
    // The pickers' rows, rebuilt when what they show was loaded anew or the language changed.
    void refreshChoices();

    DataStoreHandle handle_;
    VaultSecretsHandle secretsHandle_;
    Stores stores_;
    VaultPasswordStore passwords_;
    std::optional<QUuid> projectId_;

    QList<YVaultRecord> records_;
    QList<YCompany> companies_;
    QList<YSubscription> subscriptions_;
    QSet<QUuid> passwordRecordIds_;
    QString keyringState_;
    bool loading_ = false;
    std::optional<QString> errorMessage_;
    std::optional<QString> importMessage_;
    std::optional<QString> importWarningMessage_;
    std::optional<QString> importErrorMessage_;
    std::optional<QString> costTrackingMessage_;
    std::optional<QString> keyringMessage_;
    std::optional<QString> urlMessage_;
    std::optional<QUuid> selectedRecordId_;
    QString searchText_;
    VaultRecordListTab selectedTab_ = VaultRecordListTab::all;
    QSet<VaultQuickFilter> activeFilters_;
    bool inspectorPresented_ = false;
    BusyIds payingRecordIds_;
    Generation loadGeneration_;
    ClockAlarm updatedAlarm_;

    GadgetListModel<VaultRecordEntry> rows_;
    GadgetListModel<VaultChoice> companyChoices_;
    GadgetListModel<VaultChoice> subscriptionChoices_;
    GadgetListModel<VaultChoice> intervalChoices_;
    QString languageCode_ = QStringLiteral("en");
};

} // namespace yorvane
