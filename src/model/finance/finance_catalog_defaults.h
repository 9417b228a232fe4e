#pragma once

#include "model/finance/finance_catalog_item.h"

#include <QList>

namespace yorvane {

// The 22 catalog entries that ship with the application: eight subscription providers, eight expense categories
// and six income sources, each a system entry, active, with a fixed id and dated at the Unix epoch. They are the
// fallback list of a kind when the store has none or fails.
namespace FinanceCatalogDefaults {

// All rows in their fixed order; built once, shared by every thread.
const QList<YFinanceCatalogItem>& items();
// The rows of one kind, in the same order.
QList<YFinanceCatalogItem> items(YFinanceCatalogKind kind);

} // namespace FinanceCatalogDefaults

} // namespace yorvane
