/*
 * Sorts a due time into a part of the day by its hour in the person's time zone, and gives each
 * part its fixed texts from one table. The four text functions all go through lookOf(), so a
 * band's key, label, symbol and colour stay together in one row.
 */
#include "model/day_band.h"

#include "core/days.h"

namespace yorvane {

DayBand dayBand(const std::optional<QDateTime>& dueAt)
{
    if (!dueAt || !dueAt->isValid())
        return DayBand::anytime;
    const int hour = dueAt->toTimeZone(PersonTimeZone::current()).time().hour();
    // Only the hour counts, so 11:59 is still morning and 12:00 is noon; 22:00 to 05:59 matches no
    // range.
    if (hour >= 6 && hour <= 11)
        return DayBand::morning;
    if (hour >= 12 && hour <= 15)
        return DayBand::noon;
    if (hour >= 16 && hour <= 21)
        return DayBand::evening;
    return DayBand::anytime;
}

namespace {

struct DayBandLook {
    const char16_t* raw;
    const char16_t* label;
    const char16_t* symbol;
    const char16_t* tint;
};

// In the order of DayBand.
constexpr DayBandLook kDayBands[] = {
    {u"morning", u"Morning", u"sunrise.fill", u"warning"},
    {u"noon", u"Noon", u"sun.max.fill", u"accent"},
    {u"evening", u"Evening", u"moon.fill", u"info"},
    {u"anytime", u"Anytime", u"clock", u"textTertiary"},
};

// The enum value is the row index, unchecked, so a new or moved band needs its row at the same
// position.
const DayBandLook& lookOf(DayBand band) { return kDayBands[static_cast<int>(band)]; }

} // namespace

QString dayBandRawValue(DayBand band) { return QString::fromUtf16(lookOf(band).raw); }
QString dayBandLabel(DayBand band) { return QString::fromUtf16(lookOf(band).label); }
QString dayBandSymbol(DayBand band) { return QString::fromUtf16(lookOf(band).symbol); }
QString dayBandTint(DayBand band) { return QString::fromUtf16(lookOf(band).tint); }

} // namespace yorvane
