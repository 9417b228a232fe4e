/*
 * Shows the notice a local data store may hold about its file, until the person dismisses it.
 * setStore() finds out whether the store offers notices, check() fetches one asynchronously, and
 * the title and text are then written in the current language on each read. Setting a store does
 * not fetch by itself; check() has to be called afterwards.
 */
#include "features/projects/local_store_notice_model.h"

#include "core/async.h"
#include "features/kit/store_wording.h"
#include "features/projects/projects_list_model.h"
#include "localization/app_localization.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

LocalStoreNoticeModel::LocalStoreNoticeModel(QObject* parent)
    : QObject(parent)
{
}

LocalStoreNoticeModel::LocalStoreNoticeModel(std::shared_ptr<LocalStoreNotices> notices, QObject* parent)
    : QObject(parent)
    , notices_(std::move(notices))
{
}

void LocalStoreNoticeModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    const std::shared_ptr<ProjectDataStore>& store = handle.store();
    auto* notices = dynamic_cast<LocalStoreNotices*>(store.get());
    // The pointer addresses the notices interface but shares ownership with the store, so the
    // store lives as long as it is held here. A store without that interface, or no store at all,
    // gives null, and check() then does nothing.
    notices_ = notices ? std::shared_ptr<LocalStoreNotices>(store, notices) : nullptr;
    Q_EMIT storeChanged();
}

void LocalStoreNoticeModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    // The notice is kept as data, not as finished text, so signalling is enough to have it
    // reworded.
    languageCode_ = code;
    Q_EMIT noticeChanged();
}

QString LocalStoreNoticeModel::title() const
{
    if (!notice_)
        return {};
    return AppLocalization::localized(notice_->kind == LocalStoreFileNotice::Kind::setAside
                                          ? u"An older data file was set aside"_s
                                          : u"The data file cannot be used"_s,
                                      languageCode_);
}

QString LocalStoreNoticeModel::text() const
{
    return notice_ ? storewording::fileNoticeText(*notice_, languageCode_) : QString();
}

void LocalStoreNoticeModel::check()
{
    if (!notices_)
        return;
    // The task captures its own shared pointer, so the store outlives the call even if setStore()
    // replaces it meanwhile.
    runAsync(
        this, [notices = notices_] { return notices->takeFileNotice(); },
        [this](std::optional<LocalStoreFileNotice> notice) {
            // An empty answer does not clear a notice already on show; only dismiss() does that.
            if (!notice || notice == notice_)
                return;
            notice_ = std::move(notice);
            Q_EMIT noticeChanged();
        },
        [](const QString& message) {
            // The store answers its notice from what its opening found; a failure here leaves the window as it is.
            qCWarning(lcProjects) << "The local store's notice could not be read:" << message;
        });
}

void LocalStoreNoticeModel::dismiss()
{
    if (!notice_)
        return;
    notice_.reset();
    Q_EMIT noticeChanged();
}

} // namespace yorvane
