// Corrections to the gas of an accepted step.
#pragma once

#include "sim/model/fluids.h"
#include "sim/model/state.h"

namespace kelpo {

/// Oil takes the place of the gas in each block that is at or above its bubble point, whose
/// pressure did not rise, into which no gas was injected, and none of whose neighbours held free
/// gas at the start of the step.
void removeStrayGas(const BlockRates& rates, State& state);

/// Moves the bubble point of each block with free gas to where its oil would dissolve all of it.
void trackBubblePoints(const Fluids& fluids, State& state);

}  // namespace kelpo
