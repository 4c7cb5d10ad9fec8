// Implicit pressure-specified wells, whose rates are solved together with the pressures. Which way
// a completion flows is judged at the old pressure, so that PRATEI and PRATEO agree on it.

#include "sim/model/units.h"
#include "sim/wells/rate_limits.h"
#include "sim/wells/well_rates.h"
#include "support/failure.h"

namespace kelpo {
namespace {

bool isSolvedWithPressures(const Well& well) {
  return well.control() == WellControl::ImplicitPressure && !well.heldAtLimit;
}

/// The mobility with which a completion flows in this pass. A producer without drawdown is closed.
/// An injector displaces all phases, but can take back only its own.
float flowingMobility(WellRole role, const Completion& c, const State& state) {
  const bool drawsFromBlock = state.PN(c.block) > c.BHFP;
  if (role == WellRole::Producer) return drawsFromBlock ? c.totalMobility() : 0;
  if (!drawsFromBlock) return c.totalMobility();
  return role == WellRole::WaterInjector ? c.MOBW : c.MOBG;
}

/// CWELL: the reservoir volume that one psi of drawdown takes from the block, ft3/day. It is what
/// the pressure equation would make of the rates of solvedRates(), so the two stay in balance.
float wellCoefficient(WellRole role, const Completion& c, const Fluids& fluids,
                      const State& state) {
  const float CWELL = c.PID * kCubicFeetPerBarrel * flowingMobility(role, c, state);
  if (role != WellRole::WaterInjector) return CWELL;
  // Injected water brings no gas, and shrinks the block's fluids by what it dissolves.
  const FluidAt fluid(fluids, state.PN(c.block), state.PBOT(c.block));
  return CWELL * (fluid.BW() - fluid.BG() * fluid.RSW()) / fluid.BW();
}

PhaseRates solvedRates(WellRole role, const Completion& c, const Fluids& fluids, const State& state,
                       const BlockProperties& properties) {
  const Block b = c.block;
  const float mobility = flowingMobility(role, c, state);
  if (mobility == 0) return {};
  const float drive = c.PID * kCubicFeetPerBarrel * (state.P(b) - c.BHFP);
  if (role == WellRole::GasInjector) return {.gas = mobility / properties.BGBLK(b) * drive};
  if (role == WellRole::WaterInjector) return {.water = mobility / properties.BWBLK(b) * drive};

  const FluidAt now(fluids, state.P(b), state.PBOT(b));
  const FluidAt before(fluids, state.PN(b), state.PBOT(b));
  const float meanRso = (now.RSO() + before.RSO()) * 0.5F;
  const float meanRsw = (now.RSW() + before.RSW()) * 0.5F;
  // A block that falls below BHFP during the pass takes back water and gas, but no oil.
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
        const float withoutWell = E(c.block);
        E(c.block) -= CWELL;
        // What E gains or loses by rounding would be a source unless B has it too.
        const float rounding = (withoutWell - E(c.block)) - CWELL;
        B(c.block) -= CWELL * c.BHFP + rounding * state.PN(c.block);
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
