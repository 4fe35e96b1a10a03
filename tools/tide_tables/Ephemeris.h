#pragma once

#include "common/Calendar.h"
#include "common/GeoPoint.h"
#include "tides/Moon.h"

namespace nautelo {

/// On Nouméa time, to the nearest minute.
struct Daylight {
    TimeOfDay sunrise;
    TimeOfDay sunset;
};

/// When the sun's upper limb meets a sea-level horizon, with standard refraction.
Daylight daylight(GeoPoint place, Date day);

/// The moon at noon, Nouméa time.
Moon moonAtNoon(Date day);

} // namespace nautelo
