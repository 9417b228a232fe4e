#pragma once

// How an overview item's title reads on screen. The stores (local and cloud alike) write a payment's title as
// "Pay <subscription name>" in English, which is the form the wire carries and search keys on; every view that
// shows an overview item asks here for the title in the person's language.

#include "store/overview_snapshot.h"

#include <QString>

namespace yorvane::overviewwording {

// The item's title in the language of `languageCode`: a subscription payment as the row "Pay %1" with the
// subscription's name; any other item, or a payment whose title is not in the stored form, as it came.
QString shownTitle(const YOverviewItem& item, const QString& languageCode);

} // namespace yorvane::overviewwording
