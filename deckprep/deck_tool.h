#pragma once

#include "support/clock.h"
#include "support/console.h"

namespace kelpo {

/// KELPOED, from its title screens to the deck that it writes.
void runDeckTool(Console& console, Clock& clock);

}  // namespace kelpo
