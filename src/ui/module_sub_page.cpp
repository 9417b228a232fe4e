/*
 * Reads pages handed over as variants and splits a page list into runs of equal group label in one
 * pass.
 */
#include "ui/module_sub_page.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace yorvane {

ModuleSubPage ModuleSubPage::fromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<ModuleSubPage>())
        return value.value<ModuleSubPage>();
    const QVariantMap map = value.toMap();
    ModuleSubPage page;
    page.id = map.value(u"id"_s).toString();
    page.title = map.value(u"title"_s).toString();
    page.systemImage = map.value(u"systemImage"_s).toString();
    page.isComingSoon = map.value(u"isComingSoon"_s).toBool();
    const QVariant label = map.value(u"groupLabel"_s);
    // A label that is present but empty is kept, so its page does not join those without a label.
    if (label.isValid() && !label.isNull())
        page.groupLabel = label.toString();
    return page;
}

QList<ModuleSubPageGroup> groupSubPages(const QList<ModuleSubPage>& pages)
{
    QList<ModuleSubPageGroup> groups;
    for (const ModuleSubPage& page : pages) {
        // Only the last group is compared, so labels A, A, B, A give three groups of two, one and
        // one pages.
        if (!groups.isEmpty() && groups.last().label == page.groupLabel)
            groups.last().pages.append(page);
        else
            groups.append({page.groupLabel, {page}});
    }
    return groups;
}

} // namespace yorvane
