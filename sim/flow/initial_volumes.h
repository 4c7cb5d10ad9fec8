#pragma once

#include "sim/model/records.h"
#include "sim/model/reservoir.h"
#include "sim/model/state.h"
#include "support/layout.h"

namespace kelpo {

/// Sets the block properties of the initial state, reports the fluids in each layer and in the
/// whole reservoir, and returns the fluids in place.
InPlace initialFluidVolumes(const Reservoir& reservoir, const State& state,
                            const RunControl& control, BlockProperties& properties,
                            LineWriter& out);

}  // namespace kelpo
