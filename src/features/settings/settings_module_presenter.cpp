/*
 * Turns two membership flags and a selection text into the list of settings pages and the page to
 * show, both worked out by the settings rules. A changed flag rebuilds the list through publish(),
 * while shownPage() applies the same page rule afresh at each read, so it needs no stored result.
 */
#include "features/settings/settings_module_presenter.h"

#include "features/settings/settings_rules.h"

namespace yorvane {

SettingsModulePresenter::SettingsModulePresenter(QObject* parent)
    : QObject(parent)
{
    // Fills the list for the default flags, so the rows exist before a first setter call.
    publish();
}

void SettingsModulePresenter::setHasMembership(bool value)
{
    if (hasMembership_ == value)
        return;
    hasMembership_ = value;
    publish();
}

void SettingsModulePresenter::setHasCompanyAccount(bool value)
{
    if (hasCompanyAccount_ == value)
        return;
    hasCompanyAccount_ = value;
    publish();
}

void SettingsModulePresenter::setSelection(const QString& value)
{
    if (selection_ == value)
        return;
    selection_ = value;
    // The list does not depend on the selection, so the rows are left alone.
    Q_EMIT changed();
}

void SettingsModulePresenter::publish()
{
    QList<ModuleSubPage> pages;
    for (SettingsSubPage page : settings::visiblePages(hasMembership_, hasCompanyAccount_))
        pages.append(moduleSubPage(page));
    // The sidebar lays its groups out again from the whole list whenever it changes.
    pages_.setItems(std::move(pages));
    Q_EMIT changed();
}

QString SettingsModulePresenter::pageTitle(const QString& pageId) const
{
    for (const ModuleSubPage& page : pages_.items()) {
        if (page.id == pageId)
            return page.title;
    }
    return {};
}

QString SettingsModulePresenter::pageSymbol(const QString& pageId) const
{
    for (const ModuleSubPage& page : pages_.items()) {
        if (page.id == pageId)
            return page.systemImage;
    }
    return {};
}

QString SettingsModulePresenter::shownPage() const
{
    return wireString(settings::normalizedSelection(selection_, settings::visiblePages(hasMembership_, hasCompanyAccount_)));
}

} // namespace yorvane
