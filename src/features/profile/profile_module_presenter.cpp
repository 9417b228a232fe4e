/*
 * Turns a list of raw page names into sidebar rows and settles which page is shown. Both setters
 * ignore an equal value, which stops a two-way binding from looping.
 */
#include "features/profile/profile_module_presenter.h"

#include "features/profile/profile_rules.h"
#include "model/wire_enum.h"
#include "ui/settings_sub_page.h"

namespace yorvane {

ProfileModulePresenter::ProfileModulePresenter(QObject* parent)
    : QObject(parent), visiblePages_(profile::allPages())
{
    publish();
}

void ProfileModulePresenter::setVisiblePages(const QStringList& pages)
{
    if (visiblePages_ == pages)
        return;
    visiblePages_ = pages;
    publish();
}

void ProfileModulePresenter::setSelection(const QString& value)
{
    if (selection_ == value)
        return;
    // Stored as given, even when not listed; shownPage() applies the fallback on reading, so the
    // selection counts again once its page is listed.
    selection_ = value;
    Q_EMIT changed();
}

void ProfileModulePresenter::publish()
{
    QList<ModuleSubPage> pages;
    for (const QString& raw : visiblePages_) {
        // A name that matches no page gets no row.
        if (const std::optional<ProfileSubPage> page = fromWireString<ProfileSubPage>(raw))
            pages.append(moduleSubPage(*page));
    }
    // The sidebar lays its groups out again from the whole list whenever it changes.
    pages_.setItems(std::move(pages));
    Q_EMIT changed();
}

QString ProfileModulePresenter::shownPage() const { return profile::normalizedSelection(selection_, visiblePages_); }

} // namespace yorvane
