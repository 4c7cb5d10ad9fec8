#pragma once

#include "sim/model/grid.h"
#include "support/console.h"
#include "support/record_reader.h"

namespace kelpo {

void showGridLimits(Console& console);

/// Ends the run unless the arrays have room for `grid`, which `deck` has just given.
void checkGridLimits(Console& console, const RecordReader& deck, GridDims grid);

}  // namespace kelpo
