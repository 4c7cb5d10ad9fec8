#pragma once

#include "sim/flow/pressure_equation.h"
#include "sim/model/fluids.h"
#include "sim/model/records.h"
#include "sim/model/state.h"
#include "support/layout.h"

namespace kelpo {

/// With the new pressures solved, advances the oil and water of every block by DELT days; gas fills
/// the rest. Moves `properties` to the new pressures and returns the sums of the fluids in place.
/// Writes the prints that KCOF and KCO1 ask for.
VolumeSums updateSaturations(StepNumber KSTEP, float DELT, const Fluids& fluids,
                             const FaceFlows& flows, const BlockRates& rates,
                             const RunControl& control, State& state, BlockProperties& properties,
                             LineWriter& out);

}  // namespace kelpo
