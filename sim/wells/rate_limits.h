// From the rates of a well's completions to the rates of their blocks.
#pragma once

#include <array>

#include "sim/model/state.h"
#include "sim/wells/well_tables.h"

namespace kelpo {

/// Oil and water in stock-tank ft3/day, gas in SCF/day, positive for production.
struct PhaseRates {
  float oil = 0, water = 0, gas = 0;
};

/// In the order of Well::completions(); zero beyond them.
using CompletionRates = std::array<PhaseRates, kMaxCompletions>;

/// Gives `block` the rates of a completion. An injector sets only its own phase.
void storeRates(WellRole role, const PhaseRates& q, Block block, BlockRates& rates);

/// The share of its drawdown at which a pressure-specified well that would flow at `q` meets its
/// tightest limit: 1 when none binds, and always positive, so that no limit reverses a flow.
float limitFactor(const Well& well, const CompletionRates& q);

/// Stores `q` times `factor` for all phases, and for a throttled well the flowing pressures that
/// give those rates at the block pressures P.
void storeThrottledRates(Well& well, const CompletionRates& q, float factor, const BlockArray& P,
                         BlockRates& rates);

}  // namespace kelpo
