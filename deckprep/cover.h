#pragma once

#include "support/clock.h"
#include "support/console.h"

namespace kelpo {

/// The title, the credits and the disclaimer with their pauses, and then the banner.
void COVER(Console& console, Clock& clock);

}  // namespace kelpo
