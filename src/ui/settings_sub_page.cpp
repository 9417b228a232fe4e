/*
 * Turns a page's enum value into the record the sub-sidebar shows, with one overload for each of
 * the two enums. A call builds a fresh ModuleSubPage: the id comes from the enum's wire string,
 * while the title and symbol name are literals picked by the switch.
 */
#include "ui/settings_sub_page.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ModuleSubPage moduleSubPage(SettingsSubPage page)
{
    ModuleSubPage out;
    // Independent of the title, which can be reworded without changing the id: enterprise keeps
    // "enterprise" under the title "Enterprise Management".
    out.id = wireString(page);
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a page is added without a case.
    switch (page) {
    case SettingsSubPage::workspace:
        out.title = u"Workspace"_s;
        out.systemImage = u"building.2"_s;
        break;
    case SettingsSubPage::enterprise:
        out.title = u"Enterprise Management"_s;
        out.systemImage = u"building.2.crop.circle"_s;
        break;
    case SettingsSubPage::calendar:
        out.title = u"Calendar Integrations"_s;
        out.systemImage = u"calendar.badge.clock"_s;
        break;
    case SettingsSubPage::appearance:
        out.title = u"Appearance"_s;
        out.systemImage = u"paintpalette"_s;
        break;
    case SettingsSubPage::locale:
        out.title = u"Language & Region"_s;
        out.systemImage = u"globe"_s;
        break;
    case SettingsSubPage::currency:
        out.title = u"Currency"_s;
        out.systemImage = u"dollarsign.circle"_s;
        break;
    case SettingsSubPage::notifications:
        out.title = u"Notifications"_s;
        out.systemImage = u"bell.badge"_s;
        break;
    case SettingsSubPage::updates:
        out.title = u"Updates"_s;
        out.systemImage = u"arrow.triangle.2.circlepath"_s;
        break;
    }
    return out;
}

ModuleSubPage moduleSubPage(ProfileSubPage page)
{
    ModuleSubPage out;
    out.id = wireString(page);
    switch (page) {
    case ProfileSubPage::account:
        out.title = u"Account"_s;
        out.systemImage = u"person.crop.circle"_s;
        break;
    case ProfileSubPage::preferences:
        out.title = u"Preferences"_s;
        out.systemImage = u"slider.horizontal.3"_s;
        break;
    case ProfileSubPage::security:
        out.title = u"Security"_s;
        out.systemImage = u"lock.shield"_s;
        break;
    }
    return out;
}

} // namespace yorvane
