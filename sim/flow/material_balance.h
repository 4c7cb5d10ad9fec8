#pragma once

#include "sim/model/records.h"
#include "sim/model/state.h"

namespace kelpo {

/// Closes the accounts of an accepted step of DTLAST days: field rates, cumulatives, average
/// pressures, ratios, and how far the fluids in place are from what the wells left of them.
void MATBAL(float DTLAST, const State& state, const BlockRates& rates, const BlockArray& VP,
            const InPlace& inPlace, FieldResults& results);

}  // namespace kelpo
