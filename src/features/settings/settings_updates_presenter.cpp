/*
 * Turns a handful of update-state inputs into the texts, symbol names and tint names that a page
 * displays. Every setter stores its value through one shared template, which drops equal values
 * and otherwise has update() rebuild the whole view and emit changed(). As the view is rebuilt in
 * full, it never mixes old and new inputs.
 */
#include "features/settings/settings_updates_presenter.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace settings {

// Reads nothing but its argument, so equal inputs give equal views.
UpdatesView updatesView(const UpdatesInputs& in)
{
    UpdatesView view;
    view.configurationText = in.configured ? u"Automatic updates are configured for the selected release channel."_s
                                           : u"Update configuration is incomplete for this build."_s;
    view.pillLabel = in.configured ? u"Enabled"_s : u"Setup pending"_s;
    view.pillTint = in.configured ? u"success"_s : u"warning"_s;
    // The ready flag is tested first and touches only this title. With ready and action visible
    // both true, the title is "Update ready" while the button still downloads.
    view.rowTitle = in.isReadyToInstallOnQuit ? u"Update ready"_s
                    : in.isUpdateActionVisible ? u"Update available"_s
                                               : u"Manual update check"_s;
    view.rowIconTint = in.isUpdateActionVisible ? u"success"_s : u"textSecondary"_s;
    view.buttonDownloads = in.isUpdateActionVisible;
    view.buttonLabel = in.isUpdateActionVisible ? in.updateActionTitle : u"Check for Updates"_s;
    view.buttonIcon = in.isUpdateActionVisible ? u"arrow.down.circle.fill"_s : u"arrow.clockwise"_s;
    view.buttonTint = in.isUpdateActionVisible ? u"success"_s : u"accent"_s;
    // The permission follows the button's role: the download flag when it fetches, the check flag
    // when it checks.
    view.buttonEnabled = in.isUpdateActionVisible ? in.canStartUpdateDownload : in.canCheckForUpdates;
    // Only the exact latest-build sentence counts as good news.
    const bool latest = in.lastCheckMessage == u"You already have the latest signed Yorvane build."_s;
    // An empty message gets the warning pair too, so these marks do not tell whether there is a
    // message.
    view.messageIcon = latest ? u"checkmark.circle"_s : u"exclamationmark.triangle"_s;
    view.messageTint = latest ? u"success"_s : u"warning"_s;
    return view;
}

} // namespace settings

SettingsUpdatesPresenter::SettingsUpdatesPresenter(QObject* parent)
    : QObject(parent)
{
    // Fills the view before any setter runs, so a fresh object already shows "Setup pending" and
    // not empty strings.
    update();
}

template <typename T>
void SettingsUpdatesPresenter::set(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void SettingsUpdatesPresenter::setConfigured(bool value) { set(configured_, value); }
void SettingsUpdatesPresenter::setCanCheckForUpdates(bool value) { set(canCheck_, value); }
void SettingsUpdatesPresenter::setUpdateActionVisible(bool value) { set(actionVisible_, value); }
void SettingsUpdatesPresenter::setCanStartUpdateDownload(bool value) { set(canDownload_, value); }
void SettingsUpdatesPresenter::setReadyToInstallOnQuit(bool value) { set(readyOnQuit_, value); }
void SettingsUpdatesPresenter::setUpdateActionTitle(const QString& value) { set(actionTitle_, value); }
void SettingsUpdatesPresenter::setLastCheckMessage(const QString& value) { set(lastMessage_, value); }

void SettingsUpdatesPresenter::update()
{
    // Filled by position: the order must match the fields of UpdatesInputs. Five of them are bool,
    // so a swapped pair would still compile.
    view_ = settings::updatesView(
        {configured_, canCheck_, actionVisible_, canDownload_, readyOnQuit_, actionTitle_, lastMessage_});
    // Emitted even when the new view equals the old one, because the input properties notify
    // through this signal as well.
    Q_EMIT changed();
}

} // namespace yorvane
