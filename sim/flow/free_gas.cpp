/*
 * Adjusts saturations and bubble points block by block, changing the state in place.
 */
#include "sim/flow/free_gas.h"

#include <algorithm>

namespace kelpo {
namespace {

/// A gas saturation up to this does not count as free gas.
constexpr float kTraceOfGas = 1.0E-4F;

bool hasGasNearby(Block b, const BlockArray& SGASN) {
  return std::any_of(kSides.begin(), kSides.end(), [&](Side side) {
    // Reads the saturations from the start of the step, so blocks already cleared in this pass do
    // not affect their neighbours.
    return SGASN.shape().hasNeighbour(b, side) && SGASN(b.neighbour(side)) > kTraceOfGas;
  });
}

}  // namespace

void removeStrayGas(const BlockRates& rates, State& state) {
  for (const Block b : state.grid) {
    const int n = state.grid.indexOf(b);
    if (state.P[n] > state.PN[n] || state.P[n] < state.PBOT[n]) continue;
    if (rates.QGBLK[n] < 0 || hasGasNearby(b, state.SGASN)) continue;
    state.SGAS[n] = 0;
    state.SOIL[n] = 1 - state.SWAT[n];
  }
}

void trackBubblePoints(const Fluids& fluids, State& state) {
  for (int n = 0; n < state.grid.blockCount(); ++n) {
    if (state.SGAS[n] <= kTraceOfGas || state.SOIL[n] == 0) continue;
    const FluidAt saturated(fluids, std::min(state.P[n], state.PBOT[n]), state.PBOT[n]);
    // Free gas SGAS / BG per stock-tank oil SOIL / BO, plus what is already dissolved. The lookup
    // below reads the table backwards, from dissolved gas to pressure.
    const float RS =
        state.SGAS[n] * saturated.BO() / (state.SOIL[n] * saturated.BG()) + saturated.RSO();
    state.PBOT[n] = INTERP(fluids.RSO, fluids.POT, fluids.NPVTO, RS);
  }
}

}  // namespace kelpo
