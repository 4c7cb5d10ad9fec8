// Implicit pressure-specified wells, whose rates are solved together with the pressures. They may
// flow backwards, except that no oil does.

#include "sim/model/units.h"
#include "sim/wells/rate_limits.h"
#include "sim/wells/well_rates.h"
#include "support/failure.h"

namespace kelpo {
namespace {

bool isSolvedWithPressures(const Well& well) {
  return well.control() == WellControl::ImplicitPressure && !well.heldAtLimit;
}

/// CWELL: the reservoir volume that one psi of drawdown takes from the block, ft3/day. It is what
/// the pressure equation would make of the rates of solvedRates(), so the two stay in balance.
float wellCoefficient(WellRole role, const Completion& c, const Fluids& fluids,
                      const State& state) {
  const float CWELL = c.PID * kCubicFeetPerBarrel * c.totalMobility();
  if (role != WellRole::WaterInjector) return CWELL;
  // Injected water brings no gas, and shrinks the block's fluids by what it dissolves.
  const FluidAt fluid(fluids, state.PN(c.block), state.PBOT(c.block));
  return CWELL * (fluid.BW() - fluid.BG() * fluid.RSW()) / fluid.BW();
}

PhaseRates solvedRates(WellRole role, const Completion& c, const Fluids& fluids, const State& state,
                       const BlockProperties& properties) {
  const Block b = c.block;
  const float drive = c.PID * kCubicFeetPerBarrel * (state.P(b) - c.BHFP);
  if (role == WellRole::GasInjector) {
    return {.gas = c.totalMobility() / properties.BGBLK(b) * drive};
  }
  if (role == WellRole::WaterInjector) {
    return {.water = c.totalMobility() / properties.BWBLK(b) * drive};
  }
  const FluidAt now(fluids, state.P(b), state.PBOT(b));
  const FluidAt before(fluids, state.PN(b), state.PBOT(b));
  const float meanRso = (now.RSO() + before.RSO()) * 0.5F;
  const float meanRsw = (now.RSW() + before.RSW()) * 0.5F;
  const float oil = drive > 0 ? c.MOBO / properties.BOBLK(b) * drive : 0;
  const float water = c.MOBW / properties.BWBLK(b) * drive;
  return {oil, water, c.MOBG / properties.BGBLK(b) * drive + meanRso * oil + meanRsw * water};
}

}  // namespace

void PRATEI(std::span<const Well> wells, const Fluids& fluids, const State& state, BlockArray& E,
            BlockArray& B) {
  routine("PRATEI", [&] {
    for (const Well& well : wells) {
      if (!isSolvedWithPressures(well)) continue;
      for (const Completion& c : well.completions()) {
        const float CWELL = wellCoefficient(well.role(), c, fluids, state);
        B(c.block) -= CWELL * c.BHFP;
        E(c.block) -= CWELL;
      }
    }
  });
}

void PRATEO(std::span<Well> wells, const Fluids& fluids, const State& state,
            const BlockProperties& properties, BlockRates& rates) {
  routine("PRATEO", [&] {
    for (Well& well : wells) {
      if (!isSolvedWithPressures(well)) continue;
      CompletionRates q{};
      for (int L = 0; L < well.NNODE; ++L) {
        q[L] = solvedRates(well.role(), well.completions()[L], fluids, state, properties);
      }
      storeThrottledRates(well, q, limitFactor(well, q), state.P, rates);
    }
  });
}

}  // namespace kelpo
