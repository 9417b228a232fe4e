/*
 * Turns the page objects into ModuleSubPage values, lets groupSubPages split them, and maps the
 * groups back onto the caller's list by position.
 */
#include "ui/module_shell_support.h"

#include "ui/module_sub_page.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ModuleShellSupport::ModuleShellSupport(QObject* parent)
    : QObject(parent)
{
}

QVariantList ModuleShellSupport::grouped(const QVariantList& pages) const
{
    QList<ModuleSubPage> values;
    values.reserve(pages.size());
    for (const QVariant& page : pages)
        values.append(ModuleSubPage::fromVariant(page.toMap()));
    QVariantList out;
    // Runs on across groups: groupSubPages keeps the order and drops no page, so groups of 2 and 1
    // take pages 0, 1, then 2.
    qsizetype next = 0;
    const QList<ModuleSubPageGroup> groups = groupSubPages(values);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        QVariantMap group;
        group.insert(u"label"_s, groups[i].label.value_or(QString()));
        // Tells an absent label from an empty one, as both give an empty text.
        group.insert(u"hasLabel"_s, groups[i].label.has_value());
        group.insert(u"index"_s, int(i));
        // Hand back the caller's own page objects, so delegates see every key they put in.
        QVariantList members;
        for (qsizetype k = 0; k < groups[i].pages.size(); ++k)
            members.append(pages.at(next++));
        group.insert(u"pages"_s, members);
        out.append(group);
    }
    return out;
}

} // namespace yorvane
