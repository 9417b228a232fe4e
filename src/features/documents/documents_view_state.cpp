/*
 * Turns the three view-state enums into raw texts, English labels and symbol names, and raw texts
 * back into enums. Parsing has no table of its own: viewMode(), sortMode() and inspectorTab() walk
 * the list of their enum's values and compare each value's rawValue() with the text. A new
 * enumerator therefore needs a case in each switch of its enum and a place in its list; left out
 * of the list, its raw text would parse to nothing.
 */
#include "features/documents/documents_view_state.h"

using namespace Qt::StringLiterals;

namespace yorvane::DocumentsViewState {

namespace {

// The element type of `all` picks the rawValue() overload. The comparison is exact, case included,
// and the first match wins, so raw texts must differ within one enum. For "list", grid is compared
// first, then list matches and is returned.
template <class E> std::optional<E> fromRaw(const QString& raw, const QList<E>& all)
{
    for (const E value : all) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(DocumentsViewMode mode)
{
    switch (mode) {
    case DocumentsViewMode::grid: return u"grid"_s;
    case DocumentsViewMode::list: return u"list"_s;
    case DocumentsViewMode::gallery: return u"gallery"_s;
    }
    // Reached just for a number cast to the enum that names no enumerator; the result is a null
    // string. With no default label above, a compiler can still warn about an enumerator without a
    // case.
    return {};
}

QString rawValue(DocumentsSortMode mode)
{
    switch (mode) {
    case DocumentsSortMode::modified: return u"modified"_s;
    case DocumentsSortMode::name: return u"name"_s;
    case DocumentsSortMode::type: return u"type"_s;
    case DocumentsSortMode::size: return u"size"_s;
    }
    return {};
}

QString rawValue(DocumentsInspectorTab tab)
{
    switch (tab) {
    case DocumentsInspectorTab::details: return u"details"_s;
    case DocumentsInspectorTab::preview: return u"preview"_s;
    case DocumentsInspectorTab::linked: return u"linked"_s;
    }
    return {};
}

std::optional<DocumentsViewMode> viewMode(const QString& raw) { return fromRaw(raw, allViewModes()); }
std::optional<DocumentsSortMode> sortMode(const QString& raw) { return fromRaw(raw, allSortModes()); }
std::optional<DocumentsInspectorTab> inspectorTab(const QString& raw) { return fromRaw(raw, allInspectorTabs()); }

const QList<DocumentsViewMode>& allViewModes()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const QList<DocumentsViewMode> all{DocumentsViewMode::grid, DocumentsViewMode::list,
                                              DocumentsViewMode::gallery};
    return all;
}

const QList<DocumentsSortMode>& allSortModes()
{
    static const QList<DocumentsSortMode> all{DocumentsSortMode::modified, DocumentsSortMode::name,
                                              DocumentsSortMode::type, DocumentsSortMode::size};
    return all;
}

const QList<DocumentsInspectorTab>& allInspectorTabs()
{
    static const QList<DocumentsInspectorTab> all{DocumentsInspectorTab::details, DocumentsInspectorTab::preview,
                                                  DocumentsInspectorTab::linked};
    return all;
}

QString label(DocumentsViewMode mode)
{
    switch (mode) {
    case DocumentsViewMode::grid: return u"Grid"_s;
    case DocumentsViewMode::list: return u"List"_s;
    case DocumentsViewMode::gallery: return u"Gallery"_s;
    }
    return {};
}

QString label(DocumentsSortMode mode)
{
    switch (mode) {
    case DocumentsSortMode::modified: return u"Date Modified"_s;
    case DocumentsSortMode::name: return u"Name"_s;
    case DocumentsSortMode::type: return u"Type"_s;
    case DocumentsSortMode::size: return u"Size"_s;
    }
    return {};
}

QString label(DocumentsInspectorTab tab)
{
    switch (tab) {
    case DocumentsInspectorTab::details: return u"Details"_s;
    case DocumentsInspectorTab::preview: return u"Preview"_s;
    case DocumentsInspectorTab::linked: return u"Linked"_s;
    }
    return {};
}

QString symbol(DocumentsViewMode mode)
{
    switch (mode) {
    case DocumentsViewMode::grid: return u"square.grid.2x2"_s;
    case DocumentsViewMode::list: return u"list.bullet"_s;
    case DocumentsViewMode::gallery: return u"photo.on.rectangle"_s;
    }
    return {};
}

} // namespace yorvane::DocumentsViewState
