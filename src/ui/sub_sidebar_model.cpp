/*
 * Keeps two row models in step with one list of pages. Pages arrive as variants or from a followed
 * source model, and both paths end in the typed setPages, which stores the list and derives the
 * grouped entries from it.
 */
#include "ui/sub_sidebar_model.h"

namespace yorvane {

SubSidebarModel::SubSidebarModel(QObject* parent)
    : QObject(parent)
    , entries_(this)
    , pages_(this)
{
}

QVariantList SubSidebarModel::pageVariants() const
{
    QVariantList out;
    for (const ModuleSubPage& page : pages_.items())
        out.append(QVariant::fromValue(page));
    return out;
}

void SubSidebarModel::setPages(const QVariantList& pages)
{
    // A page source, while there is one, is the list.
    if (source_)
        return;
    QList<ModuleSubPage> values;
    values.reserve(pages.size());
    for (const QVariant& page : pages)
        values.append(ModuleSubPage::fromVariant(page));
    setPages(values);
}

void SubSidebarModel::setPages(const QList<ModuleSubPage>& pages)
{
    // Unlike the variant overload, this one doesn't check source_, because the source's own rows
    // come through here. An equal list leaves both models untouched and emits nothing.
    if (pages == pages_.items())
        return;
    pages_.setItems(pages);
    entries_.setItems(entriesFor(pages));
    Q_EMIT pagesChanged();
}

void SubSidebarModel::setPageSource(QAbstractListModel* model)
{
    // A model of another type casts to null and is then handled like clearing the source.
    auto* source = dynamic_cast<GadgetListModel<ModuleSubPage>*>(model);
    if (model && !source)
        qWarning("SubSidebarModel: the page source holds no ModuleSubPage rows");
    if (source == source_)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(sourceConnections_))
        disconnect(connection);
    sourceConnections_.clear();
    source_ = source;
    // Looks at source_ when called, so the assignment must come first. Without a source the list
    // becomes empty; earlier pages don't come back.
    const auto read = [this] { setPages(source_ ? source_->items() : QList<ModuleSubPage>{}); };
    if (source) {
        sourceConnections_ = followRows(source, this, read);
    }
    read();
    Q_EMIT pageSourceChanged();
}

QList<SubSidebarEntry> SubSidebarModel::entriesFor(const QList<ModuleSubPage>& pages)
{
    QList<SubSidebarEntry> out;
    const QList<ModuleSubPageGroup> groups = groupSubPages(pages);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups[i].label) {
            SubSidebarEntry header;
            header.isHeader = true;
            header.label = *groups[i].label;
            // Goes by position among all groups: after a leading group without a label, the first
            // header has i == 1 and gets false.
            header.firstGroup = i == 0;
            out.append(header);
        }
        for (const ModuleSubPage& page : groups[i].pages) {
            SubSidebarEntry row;
            row.pageId = page.id;
            row.title = page.title;
            row.systemImage = page.systemImage;
            row.isComingSoon = page.isComingSoon;
            out.append(row);
        }
    }
    return out;
}

} // namespace yorvane
