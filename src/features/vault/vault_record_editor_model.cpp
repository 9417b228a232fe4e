/*
 * Holds the drafts behind the record and company editors and tells the views of changes through
 * one signal per editor. For a record, open() fills the draft from the board, the setters edit it
 * and save() hands it back to the board, whose outcome ends the saving state and, without an
 * error, announces success. The stored password arrives later than the rest of the draft, through
 * an asynchronous keyring read. The company editor saves through its board or, when it has none,
 * through a signal that finishSave() answers.
 */
#include "features/vault/vault_record_editor_model.h"

#include "core/async.h"
#include "features/kit/amount_input.h"
#include "features/kit/view_ids.h"
#include "features/vault/vault_display.h"
#include "features/vault/vault_rules.h"
#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane {

VaultRecordEditorModel::VaultRecordEditorModel(QObject* parent)
    : QObject(parent)
{
}

void VaultRecordEditorModel::setBoard(VaultBoardModel* board)
{
    if (board == board_)
        return;
    // Without this, the former board's changes would go on refreshing an editor that no longer
    // shows it.
    if (board_)
        disconnect(board_, nullptr, this, nullptr);
    board_ = board;
    // The pickers' values read the board's companies, subscriptions and language.
    if (board_)
        connect(board_, &VaultBoardModel::changed, this, &VaultRecordEditorModel::changed);
    Q_EMIT changed();
}

void VaultRecordEditorModel::setTrackCost(bool v)
{
    if (v == draft_.trackCost)
        return;
    draft_.trackCost = v;
    // With no subscription to choose, the "existing" mode could not be completed, so tracking
    // starts in the "new" one. Switching tracking off leaves the mode and the entered values as
    // they are.
    if (v && (!board_ || board_->subscriptions().isEmpty()))
        draft_.costTrackingMode = VaultCostTrackingMode::newSubscription;
    Q_EMIT changed();
}

QString VaultRecordEditorModel::languageCode() const { return board_ ? board_->languageCode() : u"en"_s; }

QString VaultRecordEditorModel::renewalCostAmountProblem() const
{
    // While the currency is incomplete, such as "EU", the amount is judged as USD, so the field
    // can report a problem before the code is finished.
    const QString currency = vault_draft::currencyCode(draft_.renewalCostCurrency).value_or(u"USD"_s);
    return AmountInput::problem(draft_.renewalCostAmount, currency, languageCode());
}

std::optional<YCompany> VaultRecordEditorModel::chosenCompany() const
{
    if (!board_ || !draft_.companyId)
        return std::nullopt;
    // An id that is not among the board's companies counts as no choice: the placeholder shows,
    // while the draft keeps the id.
    for (const YCompany& c : board_->companies()) {
        if (c.id == *draft_.companyId)
            return c;
    }
    return std::nullopt;
}

bool VaultRecordEditorModel::companyIsPlaceholder() const { return !chosenCompany(); }

QString VaultRecordEditorModel::companyValue() const
{
    if (const std::optional<YCompany> company = chosenCompany())
        return company->name;
    return AppLocalization::localized(u"Choose company or client"_s, languageCode());
}

bool VaultRecordEditorModel::subscriptionIsPlaceholder() const
{
    // Asks the same lookup as subscriptionValue(), so the placeholder look and the placeholder
    // text appear together.
    return !board_ || !vault::subscriptionPickerValue(board_->subscriptions(), draft_.subscriptionId);
}

QString VaultRecordEditorModel::subscriptionValue() const
{
    if (board_) {
        if (const std::optional<QString> value = vault::subscriptionPickerValue(board_->subscriptions(), draft_.subscriptionId))
            return *value;
    }
    return AppLocalization::localized(u"Choose existing subscription"_s, languageCode());
}

QString VaultRecordEditorModel::intervalValue() const
{
    return vault::renewalIntervalValue(draft_.renewalIntervalCount, languageCode());
}

QString VaultRecordEditorModel::recordIdText() const { return viewIdText(recordId_); }

void VaultRecordEditorModel::setRecordIdText(const QString& id)
{
    const std::optional<QUuid> value = idFromView(id);
    if (value == recordId_)
        return;
    // Only notes which record is meant; the draft keeps its contents until open() runs.
    recordId_ = value;
    Q_EMIT changed();
}

void VaultRecordEditorModel::open()
{
    if (!board_)
        return;
    const std::optional<YVaultRecord> record = recordId_ ? board_->record(*recordId_) : std::nullopt;
    // Replaces the whole draft, so anything typed before is dropped and passwordChanged is false
    // again.
    draft_ = VaultRecordDraft::from(record, board_->subscriptions());
    if (record) {
        passwordLoading_ = true;
        // The store and the id are captured by value, so the blocking read does not touch this
        // model. load() turns keyring errors into nothing, so a locked keyring arrives in the
        // first callback as an empty password. passwordChanged stays false then, which tells this
        // case from a field the person emptied.
        runAsync(
            this, [passwords = board_->passwords(), id = record->id] { return passwords.load(id).value_or(QString()); },
            [this](const QString& password) {
                // Typing while the keyring answered wins over the stored password.
                if (!draft_.passwordChanged)
                    draft_.password = password;
                passwordLoading_ = false;
                Q_EMIT changed();
            },
            [this](const QString&) {
                // The draft's password is left alone here; only the loading state ends.
                passwordLoading_ = false;
                Q_EMIT changed();
            });
    }
    Q_EMIT changed();
}

void VaultRecordEditorModel::save()
{
    if (!board_ || !canSave())
        return;
    // Set and announced before the board is called, so the views show the running save and lose
    // the previous error first.
    saving_ = true;
    errorMessage_.reset();
    Q_EMIT changed();
    // The progress of each outcome, failed ones included, is kept and handed to the next attempt,
    // so the board learns what the last one reported.
    board_->saveRecord(recordId_, draft_, progress_, this, [this](const VaultSaveOutcome& outcome) {
        progress_ = outcome.progress;
        saving_ = false;
        errorMessage_ = outcome.error;
        Q_EMIT changed();
        // Sent after changed(), so whoever reacts to it finds the saving state already ended.
        if (!outcome.error)
            Q_EMIT saved();
    });
}

void VaultRecordEditorModel::setType(const QString& type)
{
    // A text that names no record type is ignored and the draft keeps its type.
    if (const std::optional<YVaultRecordType> value = fromWireString<YVaultRecordType>(type))
        setField(draft_.type, *value);
}

QString VaultRecordEditorModel::typeSymbol() const { return VaultDisplay::typeSymbol(draft_.type); }

void VaultRecordEditorModel::setPassword(const QString& password)
{
    // The loaded password coming back unchanged from the field must not count as typing. Once set,
    // the mark stays: going from "abc" to "abcd" and back still counts as changed, and so does
    // emptying the field.
    if (password == draft_.password)
        return;
    draft_.password = password;
    draft_.passwordChanged = true;
    Q_EMIT changed();
}

QString VaultRecordEditorModel::companyId() const { return viewIdText(draft_.companyId); }

void VaultRecordEditorModel::setCompanyId(const QString& id) { setField(draft_.companyId, idFromView(id)); }

void VaultRecordEditorModel::setCostTrackingMode(const QString& mode)
{
    if (const std::optional<VaultCostTrackingMode> value = fromWireString<VaultCostTrackingMode>(mode))
        setField(draft_.costTrackingMode, *value);
}

QString VaultRecordEditorModel::subscriptionId() const { return viewIdText(draft_.subscriptionId); }

void VaultRecordEditorModel::setSubscriptionId(const QString& id) { setField(draft_.subscriptionId, idFromView(id)); }

// ---- Company editor ----

VaultCompanyEditorModel::VaultCompanyEditorModel(QObject* parent)
    : QObject(parent)
{
}

void VaultCompanyEditorModel::setBoard(VaultBoardModel* board)
{
    if (board == board_)
        return;
    // No connection to the board's changes is made: the company draft takes nothing from the
    // board, which is needed only on saving.
    board_ = board;
    Q_EMIT changed();
}

void VaultCompanyEditorModel::setType(const QString& type)
{
    const std::optional<YCompanyType> value = fromWireString<YCompanyType>(type);
    if (!value || *value == draft_.type)
        return;
    draft_.type = *value;
    Q_EMIT changed();
}

void VaultCompanyEditorModel::setName(const QString& v)
{
    if (v == draft_.name)
        return;
    draft_.name = v;
    Q_EMIT changed();
}

void VaultCompanyEditorModel::setWebsiteUrl(const QString& v)
{
    if (v == draft_.websiteUrl)
        return;
    draft_.websiteUrl = v;
    Q_EMIT changed();
}

void VaultCompanyEditorModel::setNotes(const QString& v)
{
    if (v == draft_.notes)
        return;
    draft_.notes = v;
    Q_EMIT changed();
}

void VaultCompanyEditorModel::save()
{
    if (!canSave())
        return;
    saving_ = true;
    errorMessage_.reset();
    Q_EMIT changed();
    // Without a board the draft's fields go out by signal. saving_ stays true after this return,
    // until finishSave() brings the answer.
    if (!board_) {
        Q_EMIT saveRequested(wireString(draft_.type), draft_.name, draft_.websiteUrl, draft_.notes);
        return;
    }
    board_->createAndLinkCompany(draft_, this, [this](const VaultSaveOutcome& outcome) {
        saving_ = false;
        errorMessage_ = outcome.error;
        // As in the record editor, the ended state is announced before success.
        Q_EMIT changed();
        if (!outcome.error)
            Q_EMIT saved();
    });
}

void VaultCompanyEditorModel::finishSave(const QString& errorMessage)
{
    // An answer counts only while a save is running, so a second or late one changes nothing and
    // cannot announce success again.
    if (!saving_)
        return;
    saving_ = false;
    // A blank message means success: "" or "  " clears the error and leads to saved(), while any
    // other text is kept as the error and saved() is not sent.
    if (errorMessage.trimmed().isEmpty())
        errorMessage_.reset();
    else
        errorMessage_ = errorMessage;
    Q_EMIT changed();
    if (!errorMessage_)
        Q_EMIT saved();
}

} // namespace yorvane
