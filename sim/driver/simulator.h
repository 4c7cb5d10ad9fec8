#pragma once

#include "support/clock.h"
#include "support/console.h"

namespace kelpo {

/// KELPOQRN, from its title screens to its restart deck.
void runSimulator(Console& console, Clock& clock);

}  // namespace kelpo
