/*
 * Works out the percentage in double, as integer division would truncate.
 */
#include "weather/home_project_stats.h"

#include <cmath>

namespace yorvane {

int HomeProjectStats::percent() const
{
    if (total <= 0)
        return 0;
    return int(std::round(double(done) / double(total) * 100.0));
}

} // namespace yorvane
