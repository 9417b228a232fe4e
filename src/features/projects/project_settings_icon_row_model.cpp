/*
 * Carries a chosen PNG from disk to an upload in two asynchronous steps, read and save. The
 * checked bytes wait in selected_ until a save succeeds, then move to saved_, and the preview
 * prefers the first over the second. Each step draws a ticket from its own generation counter, and
 * an answer whose ticket is no longer current is ignored. A reset makes both kinds of pending
 * answer stale.
 */
#include "features/projects/project_settings_icon_row_model.h"

#include "features/projects/new_project_sheet_model.h"
#include "features/projects/projects_list_model.h"
#include "localization/app_localization.h"
#include "model/images/checked_image_reader.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The literal also holds a terminating zero, so comparisons must name the length 8 instead of
// using the array size.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

} // namespace

ProjectSettingsIconRowModel::Read ProjectSettingsIconRowModel::readPng(const QString& path, bool cloud,
                                                                     const QString& languageCode)
{
    const auto text = [&](const QString& key) { return AppLocalization::localized(key, languageCode); };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // Peeking leaves the read position at the start, so the later readAll still returns the
    // signature. A file shorter than 8 bytes fails the comparison too.
    if (file.peek(8) != QByteArray::fromRawData(kPngSignature, 8))
        return {{}, text(u"Selected file must be a PNG."_s)};
    // Checked before the file is loaded, so an oversized one is not read into memory here. A file
    // of exactly 5242880 bytes still passes.
    if (cloud && file.size() > cloudSourceLimit)
        return {{}, NewProjectSheetModel::cloudIconErrorText(languageCode)};
    if (!cloud && file.size() > localSourceLimit)
        return {{}, text(u"Local PNG icon must be 20 MB or smaller."_s)};
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own, so a broken read shows up in the error state
    // alone.
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    // A small file may claim an enormous canvas or chunk: the checked reader refuses it before Qt reads it.
    if (CheckedImageReader::readBytes(bytes, {}).isNull())
        return {{}, text(NewProjectSheetModel::notAPngText())};
    return {bytes, {}};
}

ProjectSettingsIconRowModel::ProjectSettingsIconRowModel(QObject* parent)
    : QObject(parent)
{
}

void ProjectSettingsIconRowModel::setListModel(ProjectsListModel* model)
{
    if (listModel_ == model)
        return;
    listModel_ = model;
    Q_EMIT inputsChanged();
}

void ProjectSettingsIconRowModel::setProjectId(const QString& id)
{
    if (projectId_ == id)
        return;
    projectId_ = id;
    Q_EMIT inputsChanged();
}

void ProjectSettingsIconRowModel::setMode(const QString& mode)
{
    // Any value other than "local" counts as cloud, which brings the smaller size limit.
    const QString value = mode == u"local" ? u"local"_s : u"cloud"_s;
    if (mode_ == value)
        return;
    mode_ = value;
    Q_EMIT inputsChanged();
}

QString ProjectSettingsIconRowModel::preview() const
{
    const QByteArray& shown = selected_.isEmpty() ? saved_ : selected_;
    if (shown.isEmpty())
        return {};
    return u"data:image/png;base64,"_s + QString::fromLatin1(shown.toBase64());
}

void ProjectSettingsIconRowModel::pick(const QUrl& file, const QString& languageCode)
{
    // A pick during a save is ignored: finishSave moves selected_ to saved_, so it must still hold
    // the bytes that were uploaded.
    if (!file.isLocalFile() || saving_)
        return;
    // When two files are picked quickly, the first read may end last; its older ticket then keeps
    // it from replacing the newer pick.
    const Generation::Ticket ticket = reads_.next();
    reading_ = true;
    Q_EMIT changed();
    // Path, mode and language are copied into the work function, so it reads no member of this
    // object while off the GUI thread.
    runAsync(
        this, [path = file.toLocalFile(), cloud = mode_ == u"cloud", languageCode] {
            return readPng(path, cloud, languageCode);
        },
        [this, ticket, languageCode](const Read& read) {
            if (reads_.isCurrent(ticket))
                applyRead(read, languageCode);
        },
        [this, ticket, languageCode](const QString& error) {
            if (reads_.isCurrent(ticket))
                applyRead({{}, error}, languageCode);
        });
}

void ProjectSettingsIconRowModel::applyRead(const Read& read, const QString& languageCode)
{
    reading_ = false;
    // A refused file drops an earlier pick too, so what the button offers matches what would be saved.
    selected_ = read.bytes;
    message_ = read.error.isEmpty()
                   ? AppLocalization::localized(u"PNG selected. Save icon to apply it."_s, languageCode)
                   : read.error;
    messageIsError_ = !read.error.isEmpty();
    Q_EMIT changed();
}

void ProjectSettingsIconRowModel::save(const QString& languageCode)
{
    if (selected_.isEmpty() || saving_ || !listModel_)
        return;
    // Set before the upload is requested, so a second call returns early and finishSave has the
    // last word on the flag.
    saving_ = true;
    message_.clear();
    Q_EMIT changed();
    const Generation::Ticket ticket = saves_.next();
    // The callback is handed to the list model and may run after this row is gone, hence the
    // guarded pointer before the ticket test.
    const bool started = listModel_->uploadIcon(
        projectId_, selected_, [self = QPointer(this), ticket, languageCode](const std::optional<QString>& error) {
            if (self && self->saves_.isCurrent(ticket))
                self->finishSave(error, languageCode);
        });
    // A refused start ends through the same path as a failed upload, which clears the saving flag
    // and keeps the pick.
    if (!started)
        finishSave(AppLocalization::localized(
                       u"Another change to this project is still running. Try again in a moment."_s, languageCode),
                   languageCode);
}

void ProjectSettingsIconRowModel::reset()
{
    // Drawing new tickets without using them disowns a running read and save; otherwise a late
    // answer would refill the cleared row.
    reads_.next();
    saves_.next();
    selected_.clear();
    saved_.clear();
    message_.clear();
    messageIsError_ = false;
    saving_ = false;
    reading_ = false;
    Q_EMIT changed();
}

void ProjectSettingsIconRowModel::finishSave(const std::optional<QString>& error, const QString& languageCode)
{
    saving_ = false;
    if (error) {
        // The pick stays, so pressing Save again retries the same bytes.
        message_ = *error;
        messageIsError_ = true;
    } else {
        // Copied before the pick is cleared, so the preview keeps the same picture while
        // hasSelection turns false.
        saved_ = selected_;
        selected_.clear();
        message_ = AppLocalization::localized(u"Icon saved."_s, languageCode);
        messageIsError_ = false;
    }
    Q_EMIT changed();
}

} // namespace yorvane
