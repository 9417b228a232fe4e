#pragma once

// The part of the day a due time falls in. One rule for every view that speaks of the time of day (the task
// board's day sections, the All Tasks rhythm groups): 06–11 morning, 12–15 noon, 16–21 evening, in the device
// time zone; the night hours and work without a due time have no band.

#include <QDateTime>
#include <QString>

#include <optional>

namespace yorvane {

enum class DayBand { morning, noon, evening, anytime };

DayBand dayBand(const std::optional<QDateTime>& dueAt);
QString dayBandRawValue(DayBand band);
// "Morning", "Noon", "Evening", "Anytime" (English; callers translate where their text is translated).
QString dayBandLabel(DayBand band);
QString dayBandSymbol(DayBand band);
// The theme colour (a YTheme token name) a band is drawn in.
QString dayBandTint(DayBand band);

} // namespace yorvane
