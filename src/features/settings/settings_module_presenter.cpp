#include "features/settings/settings_module_presenter.h"

#include "features/settings/settings_rules.h"

namespace yorvane {

SettingsModulePresenter::SettingsModulePresenter(QObject* parent)
    : QObject(parent)
{
}

void SettingsModulePresenter::setHasMembership(bool value)
{
    if (hasMembership_ == value)
        return;
    hasMembership_ = value;
    Q_EMIT changed();
}

void SettingsModulePresenter::setHasCompanyAccount(bool value)
{
    if (hasCompanyAccount_ == value)
        return;
    hasCompanyAccount_ = value;
    Q_EMIT changed();
}

void SettingsModulePresenter::setSelection(const QString& value)
{
    if (selection_ == value)
        return;
    selection_ = value;
    Q_EMIT changed();
}

QVariantList SettingsModulePresenter::pages() const
{
    QVariantList out;
    for (SettingsSubPage page : settings::visiblePages(hasMembership_, hasCompanyAccount_))
        out.append(QVariant::fromValue(moduleSubPage(page)));
    return out;
}

QString SettingsModulePresenter::shownPage() const
{
    return wireString(settings::normalizedSelection(selection_, settings::visiblePages(hasMembership_, hasCompanyAccount_)));
}

} // namespace yorvane
