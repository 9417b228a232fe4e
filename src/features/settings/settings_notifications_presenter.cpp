/*
 * Keeps the last status and loading flag and rebuilds the whole view from both when either
 * changes, so the getters just read view_.
 */
#include "features/settings/settings_notifications_presenter.h"

namespace yorvane {

// Members are built in declaration order, so status_ and loading_ hold their defaults before view_
// is worked out from them.
SettingsNotificationsPresenter::SettingsNotificationsPresenter(QObject* parent)
    : QObject(parent)
    , view_(settings::notificationStatusView(status_, loading_))
{
}

void SettingsNotificationsPresenter::setStatus(const QString& status)
{
    if (status_ == status)
        return;
    status_ = status;
    update();
}

void SettingsNotificationsPresenter::setLoading(bool loading)
{
    if (loading_ == loading)
        return;
    loading_ = loading;
    update();
}

void SettingsNotificationsPresenter::update()
{
    view_ = settings::notificationStatusView(status_, loading_);
    Q_EMIT changed();
}

} // namespace yorvane
