// Each completion shows, and books, the whole rates of its block.
#pragma once

#include <span>

#include "sim/model/state.h"
#include "sim/wells/well_tables.h"
#include "support/layout.h"

namespace kelpo {

/// Adds a step of DELT days to the cumulatives of every completion.
void bookCompletions(std::span<Well> wells, const BlockRates& rates, float DELT);

/// A line for each completion and a line of totals, for the step that ends at TNEW.
void writeWellReport(LineWriter& out, std::span<const Well> wells, const BlockRates& rates,
                     float TNEW);

}  // namespace kelpo
