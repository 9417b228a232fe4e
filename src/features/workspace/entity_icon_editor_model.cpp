/*
 * Holds what the icon editor shows and carries the user's choice to the icon actions. open()
 * copies the icon into the editable state and starts the preview; the select methods change only
 * that state; apply(), upload() and reset() send requests and write the answers back. working_
 * lets one of these requests run at a time, and previewKey_ ties a preview reply to the state it
 * was asked for. icon_ changes only through setIcon(), so an answer updates the editor's own
 * fields and not the icon.
 */
#include "features/workspace/entity_icon_editor_model.h"

#include "core/async.h"
#include "core/error.h"
#include "features/kit/view_ids.h"
#include "features/workspace/entity_icon_file.h"
#include "features/workspace/workspace_rules.h"
#include "model/icons/entity_icon_png_processor.h"
#include "model/images/checked_image_reader.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const QString kGridSymbol = u"square.grid.2x2.fill"_s;
const QString kFallbackColor = u"#2F66F2"_s;

// The suffix makes the key change when the uploaded flag flips while the icon stays the same, so
// loadPreviewIfNeeded() looks again.
QString previewTaskKey(EntityIconEntityType type, const QUuid& id, const EntityIconState& icon, bool hasUploaded)
{
    return workspace::imageTaskKey(type, id, icon) + (hasUploaded ? u"-true"_s : u"-false"_s);
}

} // namespace

EntityIconEditorModel::EntityIconEditorModel(QObject* parent)
    : QObject(parent)
{
}

void EntityIconEditorModel::setActions(EntityIconActions* actions)
{
    if (actions_ == actions)
        return;
    // Without this, a replaced actions object that lives on would keep triggering this editor's
    // signal.
    if (actions_)
        disconnect(actions_, nullptr, this, nullptr);
    actions_ = actions;
    // The hint follows the limits.
    if (actions_)
        connect(actions_, &EntityIconActions::changed, this, &EntityIconEditorModel::changed);
    Q_EMIT changed();
}

QString EntityIconEditorModel::entityType() const
{
    return wireString(type_);
}

void EntityIconEditorModel::setEntityType(const QString& type)
{
    // Text that names no known type counts as a workspace.
    const auto parsed = fromWireString<EntityIconEntityType>(type).value_or(EntityIconEntityType::workspace);
    if (parsed == type_)
        return;
    type_ = parsed;
    Q_EMIT changed();
}

QString EntityIconEditorModel::entityId() const
{
    return viewIdText(entityId_.isNull() ? std::nullopt : std::optional<QUuid>(entityId_));
}

void EntityIconEditorModel::setEntityId(const QString& id)
{
    // An id that cannot be parsed becomes the null id, which entityId() reports as no id.
    const QUuid parsed = idFromView(id).value_or(QUuid());
    if (parsed == entityId_)
        return;
    entityId_ = parsed;
    Q_EMIT changed();
}

// previewKey_ is empty until the editor was opened or an upload went through, so an icon set
// before that fetches nothing. The selection is not touched here: it starts from the icon in
// open() only.
void EntityIconEditorModel::setIcon(const EntityIconState& icon)
{
    if (icon_ == icon)
        return;
    icon_ = icon;
    // A new upload time is a new preview to fetch, unless this editor already shows it.
    if (!previewKey_.isEmpty())
        loadPreviewIfNeeded();
    Q_EMIT changed();
}

void EntityIconEditorModel::setLanguageCode(const QString& code)
{
    if (languageCode_ == code)
        return;
    languageCode_ = code;
    Q_EMIT changed();
}

QString EntityIconEditorModel::applyTitle() const
{
    return currentUploadedSelected() ? u"Keep Uploaded"_s : u"Apply Icon"_s;
}

QString EntityIconEditorModel::applySymbol() const
{
    return currentUploadedSelected() ? u"checkmark.circle"_s : u"checkmark"_s;
}

QString EntityIconEditorModel::hint() const
{
    return workspace::policyHint(actions_ ? actions_->policy() : EntityIconUploadPolicy::defaultPolicy(), languageCode_);
}

void EntityIconEditorModel::configureInitialState()
{
    // An icon without a key or colour starts from the fallbacks. A custom icon starts with the
    // uploaded image chosen, so apply() would keep it and the title reads "Keep Uploaded".
    selectedIconKey_ = icon_.key.value_or(kGridSymbol);
    selectedColorHex_ = icon_.colorHex.value_or(kFallbackColor);
    hasUploadedIcon_ = icon_.mode == EntityIconMode::custom;
    choice_ = hasUploadedIcon_ ? Choice::currentUploaded : Choice::defaultIcon;
    uploadedLoadFailed_ = false;
    statusMessage_.clear();
}

void EntityIconEditorModel::open()
{
    // This has to run before the preview is looked up, as both the key and the decision to fetch
    // depend on hasUploadedIcon_. It also clears the failure flag, so a preview that failed before
    // is tried again on opening.
    configureInitialState();
    previewKey_.clear();
    if (actions_)
        actions_->loadPolicy();
    loadPreviewIfNeeded();
    Q_EMIT changed();
}

void EntityIconEditorModel::loadPreviewIfNeeded()
{
    const QString key = previewTaskKey(type_, entityId_, icon_, hasUploadedIcon_);
    if (key == previewKey_)
        return;
    // Stored before the request goes out: a second call with the same state then starts no second
    // fetch, and the reply has a key to compare with.
    previewKey_ = key;
    if (!hasUploadedIcon_) {
        uploadedImage_ = QImage();
        uploadedLoadFailed_ = false;
        return;
    }
    // An image already held is kept under the new key, and a failed fetch is not repeated until
    // the flag is cleared.
    if (!uploadedImage_.isNull() || uploadedLoadFailed_)
        return;
    if (!actions_) {
        uploadedLoadFailed_ = true;
        return;
    }
    // The reply may arrive after the editor is gone, so the callback holds a guarded pointer
    // instead of `this`.
    QPointer<EntityIconEditorModel> self(this);
    actions_->loadImage(type_, entityId_, [self, key](const QByteArray& png, const EntityIconActions::Failure& failure) {
        if (!self || self->previewKey_ != key)
            return;
        // The icon the backend sends is read as any picture from outside is.
        const QImage image = failure ? QImage()
                                     : CheckedImageReader::readBytes(png, {}, Qt::KeepAspectRatio,
                                                                     EntityIconPNGProcessor::sourceLimits());
        self->uploadedImage_ = image;
        // A refused request and bytes that are no readable image end alike: the null image marks
        // the failure, which also ends uploadedLoading().
        self->uploadedLoadFailed_ = image.isNull();
        Q_EMIT self->changed();
    });
}

void EntityIconEditorModel::selectUploaded()
{
    choice_ = Choice::currentUploaded;
    errorMessage_.clear();
    statusMessage_.clear();
    Q_EMIT changed();
}

void EntityIconEditorModel::selectIconKey(const QString& key)
{
    selectedIconKey_ = key;
    // hasUploadedIcon_ stays set, so willRemoveUploaded() turns true and selectUploaded() can
    // still go back.
    choice_ = Choice::defaultIcon;
    statusMessage_.clear();
    Q_EMIT changed();
}

void EntityIconEditorModel::selectColor(const QString& hex)
{
    selectedColorHex_ = hex;
    Q_EMIT changed();
}

// Sends no signal: the callers emit `changed` once after all fields are set. On success the error
// line stays as it is, the action having cleared it at its start.
void EntityIconEditorModel::finishAction(const EntityIconActions::Failure& failure)
{
    if (failure)
        errorMessage_ = workspace::failureLine(*failure);
    working_ = false;
}

void EntityIconEditorModel::apply()
{
    // Keeping the uploaded image needs no request, so this branch comes before the checks for
    // actions and running work.
    if (currentUploadedSelected()) {
        statusMessage_ = u"Uploaded PNG kept."_s;
        errorMessage_.clear();
        Q_EMIT changed();
        return;
    }
    if (!actions_ || working_)
        return;
    const QString trimmedKey = selectedIconKey_.trimmed();
    const QString trimmedColor = selectedColorHex_.trimmed();
    // Set before the call, so that an answer delivered from within setDefault() is not overwritten
    // and the editor left busy.
    working_ = true;
    errorMessage_.clear();
    statusMessage_.clear();
    Q_EMIT changed();
    QPointer<EntityIconEditorModel> self(this);
    // Blank selections are replaced: a colour of two spaces trims to nothing and is sent as
    // #2F66F2.
    actions_->setDefault(type_, entityId_, trimmedKey.isEmpty() ? kGridSymbol : trimmedKey,
                         trimmedColor.isEmpty() ? kFallbackColor : trimmedColor,
                         [self](const EntityIconActions::Failure& failure) {
                             if (!self)
                                 return;
                             if (!failure) {
                                 self->hasUploadedIcon_ = false;
                                 self->uploadedImage_ = QImage();
                                 self->uploadedLoadFailed_ = false;
                                 self->choice_ = Choice::defaultIcon;
                             }
                             self->finishAction(failure);
                             Q_EMIT self->changed();
                         });
}

void EntityIconEditorModel::upload(const QUrl& file)
{
    if (!actions_ || working_)
        return;
    // Taken before the preview overwrites these fields; `restore` puts them back on each failing
    // path, whether preparing the file or sending it goes wrong.
    const UploadedState before{hasUploadedIcon_, uploadedImage_, uploadedLoadFailed_, choice_};
    working_ = true;
    errorMessage_.clear();
    statusMessage_.clear();
    Q_EMIT changed();

    const auto restore = [this, before](const QString& message) {
        hasUploadedIcon_ = before.hasUploadedIcon;
        uploadedImage_ = before.image;
        uploadedLoadFailed_ = before.loadFailed;
        choice_ = before.choice;
        errorMessage_ = message;
        working_ = false;
        Q_EMIT changed();
    };
    // Copied here so that the worker step uses only values and does not touch the actions object
    // from another thread.
    const EntityIconUploadPolicy policy = actions_->policy();
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    runAsync(
        this,
        [path, policy] {
            // Checked before the file is opened, so another configured type fails without reading
            // anything.
            if (policy.mimeType.toLower() != u"image/png"_s)
                throw Error(u"Workspace icons only support PNG uploads."_s);
            return preparedIconFromFile(path, policy);
        },
        [this, restore](const QByteArray& png) {
            // The prepared image shows at once, before the backend has it.
            const QImage preview = CheckedImageReader::readBytes(png, {});
            uploadedImage_ = preview;
            hasUploadedIcon_ = !preview.isNull();
            uploadedLoadFailed_ = preview.isNull();
            choice_ = Choice::currentUploaded;
            Q_EMIT changed();
            // The actions object may have been destroyed or unset while the file was being
            // prepared.
            if (!actions_) {
                restore(kGenericErrorMessage.toString());
                return;
            }
            QPointer<EntityIconEditorModel> self(this);
            actions_->upload(type_, entityId_, png, [self, restore, preview](const EntityIconActions::Failure& failure) {
                if (!self)
                    return;
                if (failure) {
                    restore(workspace::failureLine(*failure));
                    return;
                }
                // Written again because the select methods do not check working_: a default icon
                // picked during the upload gives way to the uploaded image here.
                self->hasUploadedIcon_ = true;
                self->uploadedImage_ = preview;
                self->uploadedLoadFailed_ = false;
                self->choice_ = Choice::currentUploaded;
                self->statusMessage_ = u"Uploaded PNG is active."_s;
                self->working_ = false;
                // The new upload time is this editor's own image: nothing to fetch.
                self->previewKey_ = previewTaskKey(self->type_, self->entityId_, self->icon_, true);
                Q_EMIT self->changed();
            });
        },
        restore);
}

void EntityIconEditorModel::reset()
{
    if (!actions_ || working_)
        return;
    working_ = true;
    errorMessage_.clear();
    statusMessage_.clear();
    Q_EMIT changed();
    QPointer<EntityIconEditorModel> self(this);
    actions_->reset(type_, entityId_, [self](const EntityIconState& icon, const EntityIconActions::Failure& failure) {
        if (!self)
            return;
        if (!failure) {
            // The selection comes from the icon in the answer, since icon_ may still hold the
            // state before the removal. After a failure the selection and the preview stay, and
            // only the error line is added.
            self->selectedIconKey_ = resolvedKey(icon, self->type_);
            self->selectedColorHex_ = resolvedColorHex(icon, self->type_);
            self->choice_ = Choice::defaultIcon;
            self->hasUploadedIcon_ = false;
            self->uploadedImage_ = QImage();
            self->uploadedLoadFailed_ = false;
        }
        self->finishAction(failure);
        Q_EMIT self->changed();
    });
}

} // namespace yorvane
