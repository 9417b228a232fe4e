#pragma once

// How the documents library is being looked at: the layout of the item area, the sort order and the
// inspector's tab. Views hand them over as their raw texts.

#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

enum class DocumentsViewMode { grid, list, gallery };
enum class DocumentsSortMode { modified, name, type, size };
enum class DocumentsInspectorTab { details, preview, linked };

namespace DocumentsViewState {

QString rawValue(DocumentsViewMode mode);
QString rawValue(DocumentsSortMode mode);
QString rawValue(DocumentsInspectorTab tab);

// Exactly the raw values ("grid", never "Grid"); nothing for any other text.
std::optional<DocumentsViewMode> viewMode(const QString& raw);
std::optional<DocumentsSortMode> sortMode(const QString& raw);
std::optional<DocumentsInspectorTab> inspectorTab(const QString& raw);

// In the order of the toolbar's picker, the sort menu and the inspector's tab strip.
const QList<DocumentsViewMode>& allViewModes();
const QList<DocumentsSortMode>& allSortModes();
const QList<DocumentsInspectorTab>& allInspectorTabs();

// English texts, the keys of the localization lookup.
QString label(DocumentsViewMode mode);
QString label(DocumentsSortMode mode);
QString label(DocumentsInspectorTab tab);
QString symbol(DocumentsViewMode mode);

} // namespace DocumentsViewState

} // namespace yorvane
