#pragma once

#include "features/vault/vault_board_model.h"
#include "features/vault/vault_record_draft.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The record editor sheet: the draft of a new record or of one of the board's records, Save's rules and the
// save through the board. The stored password is read off the GUI thread when the sheet opens; until that read
// ends the password field waits and Save stays off. Saving again after a partial failure goes on from what the
// first try stored. A sheet closed during a save drops the answer; the save itself runs to its end.
class VaultRecordEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::VaultBoardModel* board READ board WRITE setBoard NOTIFY changed)
    // The edited record; empty for a new one. Set before open().
    Q_PROPERTY(QString recordId READ recordIdText WRITE setRecordIdText NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(bool isProject READ isProject NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString typeSymbol READ typeSymbol NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(QString renewsAt READ renewsAt WRITE setRenewsAt NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(bool isPasswordLoading READ isPasswordLoading NOTIFY changed)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY changed)
    Q_PROPERTY(bool trackCost READ trackCost WRITE setTrackCost NOTIFY changed)
    // "existing" or "new".
    Q_PROPERTY(QString costTrackingMode READ costTrackingMode WRITE setCostTrackingMode NOTIFY changed)
    Q_PROPERTY(QString subscriptionId READ subscriptionId WRITE setSubscriptionId NOTIFY changed)
    Q_PROPERTY(QString renewalCostAmount READ renewalCostAmount WRITE setRenewalCostAmount NOTIFY changed)
    // Why the typed cost cannot be read, in the person's language and number format; empty when it can (or is
    // not typed yet). Save stays off while it is set, so the sentence says what to change.
    Q_PROPERTY(QString renewalCostAmountProblem READ renewalCostAmountProblem NOTIFY changed)
    Q_PROPERTY(QString renewalCostCurrency READ renewalCostCurrency WRITE setRenewalCostCurrency NOTIFY changed)
    Q_PROPERTY(int renewalIntervalCount READ renewalIntervalCount WRITE setRenewalIntervalCount NOTIFY changed)
    Q_PROPERTY(QString renewalNextBillingOn READ renewalNextBillingOn WRITE setRenewalNextBillingOn NOTIFY changed)
    Q_PROPERTY(int costTrackingFieldHeight READ costTrackingFieldHeight NOTIFY changed)
    // The pickers' closed values: the chosen company's name or subscription, else the placeholder sentence.
    Q_PROPERTY(QString companyValue READ companyValue NOTIFY changed)
    Q_PROPERTY(bool companyIsPlaceholder READ companyIsPlaceholder NOTIFY changed)
    Q_PROPERTY(QString subscriptionValue READ subscriptionValue NOTIFY changed)
    Q_PROPERTY(bool subscriptionIsPlaceholder READ subscriptionIsPlaceholder NOTIFY changed)
    Q_PROPERTY(QString intervalValue READ intervalValue NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)

public:
    explicit VaultRecordEditorModel(QObject* parent = nullptr);

    // Builds the draft from the board's record (or a new one) and starts the password read.
    Q_INVOKABLE void open();
    // Hands the draft to the board; `saved` follows a success, the error line a failure.
    Q_INVOKABLE void save();

    const VaultRecordDraft& draft() const { return draft_; }
    const VaultSaveProgress& progress() const { return progress_; }

    VaultBoardModel* board() const { return board_; }
    void setBoard(VaultBoardModel* board);
    QString recordIdText() const;
    void setRecordIdText(const QString& id);
    bool isNew() const { return !recordId_; }
    bool isProject() const { return board_ && board_->isProject(); }
    QString type() const { return wireString(draft_.type); }
    void setType(const QString& type);
    QString typeSymbol() const;
    QString name() const { return draft_.name; }
    void setName(const QString& v) { setField(draft_.name, v); }
    QString provider() const { return draft_.provider; }
    void setProvider(const QString& v) { setField(draft_.provider, v); }
    QString url() const { return draft_.url; }
    void setUrl(const QString& v) { setField(draft_.url, v); }
    QString renewsAt() const { return draft_.renewsAt; }
    void setRenewsAt(const QString& v) { setField(draft_.renewsAt, v); }
    QString notes() const { return draft_.notes; }
    void setNotes(const QString& v) { setField(draft_.notes, v); }
    QString password() const { return draft_.password; }
    void setPassword(const QString& password);
    bool isPasswordLoading() const { return passwordLoading_; }
    QString companyId() const;
    void setCompanyId(const QString& id);
    bool trackCost() const { return draft_.trackCost; }
    // Turning tracking on with no subscription to link chooses a new one; nothing else changes.
    void setTrackCost(bool v);
    QString costTrackingMode() const { return wireString(draft_.costTrackingMode); }
    void setCostTrackingMode(const QString& mode);
    QString subscriptionId() const;
    void setSubscriptionId(const QString& id);
    QString renewalCostAmount() const { return draft_.renewalCostAmount; }
    void setRenewalCostAmount(const QString& v) { setField(draft_.renewalCostAmount, v); }
    QString renewalCostCurrency() const { return draft_.renewalCostCurrency; }
    // Kept upper-cased and cut to its first three characters, as typed otherwise.
    void setRenewalCostCurrency(const QString& v) { setField(draft_.renewalCostCurrency, v.toUpper().left(3)); }
    int renewalIntervalCount() const { return draft_.renewalIntervalCount; }
    void setRenewalIntervalCount(int v) { setField(draft_.renewalIntervalCount, qBound(1, v, 10)); }
    QString renewalNextBillingOn() const { return draft_.renewalNextBillingOn; }
    void setRenewalNextBillingOn(const QString& v) { setField(draft_.renewalNextBillingOn, v); }
    int costTrackingFieldHeight() const { return vault_draft::costTrackingFieldHeight(draft_); }
    QString companyValue() const;
    bool companyIsPlaceholder() const;
    QString subscriptionValue() const;
    bool subscriptionIsPlaceholder() const;
    QString intervalValue() const;
    bool canSave() const { return draft_.canSave() && !passwordLoading_ && !saving_; }
    bool isSaving() const { return saving_; }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString renewalCostAmountProblem() const;

Q_SIGNALS:
    void changed();
    void saved();

private:
    QString languageCode() const;
    std::optional<YCompany> chosenCompany() const;
    template <class T> void setField(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    QPointer<VaultBoardModel> board_;
    std::optional<QUuid> recordId_;
    VaultRecordDraft draft_;
    VaultSaveProgress progress_;
    bool passwordLoading_ = false;
    bool saving_ = false;
    std::optional<QString> errorMessage_;
};

// The company sheet: a company or client with its website and notes, saved through the board, which links it
// to the project of a project vault, or by whoever opened the sheet without a board.
class VaultCompanyEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::VaultBoardModel* board READ board WRITE setBoard NOTIFY changed)
    // "company" or "client".
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString websiteUrl READ websiteUrl WRITE setWebsiteUrl NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)

public:
    explicit VaultCompanyEditorModel(QObject* parent = nullptr);

    Q_INVOKABLE void save();
    // The answer of an opener that saves itself (no board): a blank message closes the sheet, another one
    // stays in it as the error. Without a save under way it does nothing.
    Q_INVOKABLE void finishSave(const QString& errorMessage);

    const VaultCompanyDraft& draft() const { return draft_; }
    VaultBoardModel* board() const { return board_; }
    void setBoard(VaultBoardModel* board);
    QString type() const { return wireString(draft_.type); }
    void setType(const QString& type);
    QString name() const { return draft_.name; }
    void setName(const QString& v);
    QString websiteUrl() const { return draft_.websiteUrl; }
    void setWebsiteUrl(const QString& v);
    QString notes() const { return draft_.notes; }
    void setNotes(const QString& v);
    bool canSave() const { return draft_.canSave() && !saving_; }
    bool isSaving() const { return saving_; }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }

Q_SIGNALS:
    void changed();
    void saved();
    // Without a board: the draft exactly as typed, for the opener to save.
    void saveRequested(const QString& type, const QString& name, const QString& websiteUrl, const QString& notes);

private:
    QPointer<VaultBoardModel> board_;
    VaultCompanyDraft draft_;
    bool saving_ = false;
    std::optional<QString> errorMessage_;
};

} // namespace yorvane
