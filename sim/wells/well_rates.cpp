// Rate-specified and explicit pressure-specified wells.
//
// The formulas share one quantity, the drive of a completion: PID times 5.615 times its drawdown.
// Times the mobility of a phase it is the flow of that phase in reservoir ft3/day.

#include "sim/wells/well_rates.h"

#include <algorithm>

#include "sim/model/units.h"
#include "sim/wells/rate_limits.h"
#include "support/arithmetic.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// The fluids and pressures that the completions see.
struct Surroundings {
  const Fluids& fluids;
  const State& state;

  float pressureAt(const Completion& c) const { return state.P(c.block); }
  FluidAt fluidAt(const Completion& c) const {
    return {fluids, pressureAt(c), state.PBOT(c.block)};
  }
};

/// A phase whose viscosity has come out as zero does not flow, as between blocks.
void setMobilities(Completion& c, const Surroundings& at) {
  const Fluids& f = at.fluids;
  const FluidAt fluid = at.fluidAt(c);
  c.MOBO = ratioOrZero(INTERP(f.atSaturation(at.state.SOIL(c.block)), f.KRO), fluid.MUO());
  c.MOBW = ratioOrZero(INTERP(f.atSaturation(at.state.SWAT(c.block)), f.KRW), fluid.MUW());
  c.MOBG = ratioOrZero(INTERP(f.atSaturation(at.state.SGAS(c.block)), f.KRG), fluid.MUG());
}

/// The surface volume of all three phases for each unit of drive, dissolved gas apart.
float surfaceMobility(const Completion& c, const FluidAt& fluid) {
  return c.MOBO / fluid.BO() + c.MOBW / fluid.BW() + c.MOBG / fluid.BG();
}

PhaseRates producedRates(const Completion& c, const FluidAt& fluid, float drive) {
  const float oil = drive * c.MOBO / fluid.BO();
  const float water = drive * c.MOBW / fluid.BW();
  return {oil, water, drive * c.MOBG / fluid.BG() + fluid.RSO() * oil + fluid.RSW() * water};
}

PhaseRates injectedRates(WellRole role, float rate) {
  return role == WellRole::WaterInjector ? PhaseRates{.water = rate} : PhaseRates{.gas = rate};
}

/// The oil that a total rate holds when the phases share it by their mobilities.
float oilRateWithinTotal(const Well& well) {
  PhaseRates fractions;
  for (const Completion& c : well.completions()) {
    fractions.oil += ratioOrZero(c.MOBO, c.totalMobility());
    fractions.water += ratioOrZero(c.MOBW, c.totalMobility());
    fractions.gas += ratioOrZero(c.MOBG, c.totalMobility());
  }
  return ratioOrZero(well.QTSPEC * fractions.oil, fractions.oil + fractions.water + fractions.gas);
}

bool hasOneFlowingPressure(const Well& well) { return well.QDIST == 1; }

/// What a rate-specified well is held to.
struct Target {
  float rate;  ///< barrels per day, of gas too
  /// Whether the rate counts all phases of a producer or its oil alone.
  bool allPhases = false;
};

Target targetOf(const Well& well) {
  if (well.role() == WellRole::WaterInjector) return {well.QWSPEC};
  if (well.role() == WellRole::GasInjector) return {well.QGSPEC * kScfPerMscf * CF};
  if (well.QTSPEC == 0) return {well.QOSPEC};
  return hasOneFlowingPressure(well) ? Target{well.QTSPEC, true} : Target{oilRateWithinTotal(well)};
}

/// What one psi of drawdown at `c` adds to the rate of the target.
float rateForOnePsi(const Well& well, const Target& target, const Completion& c,
                    const Surroundings& at) {
  if (well.role() != WellRole::Producer) return c.PID * c.totalMobility();
  const FluidAt fluid = at.fluidAt(c);
  return target.allPhases ? c.PID * surfaceMobility(c, fluid) : c.PID * c.MOBO / fluid.BO();
}

/// Finds the drawdowns that meet the target: the same at every completion when they share the
/// rate, or else those from one flowing pressure. A well that cannot flow gets zero rates.
void setSpecifiedRates(Well& well, const Surroundings& at, BlockRates& rates) {
  const Target target = targetOf(well);
  // In double precision: a drawdown can be as small as the rounding of a single-precision pressure.
  const double rate = target.rate;
  double S1 = 0;
  double S2 = 0;
  for (const Completion& c : well.completions()) {
    const double weight = rateForOnePsi(well, target, c, at);
    S1 += weight;
    S2 += weight * double{at.pressureAt(c)};
  }
  for (Completion& c : well.completions()) {
    double drawdown = ratioOrZero(rate, S1);
    if (hasOneFlowingPressure(well) && S1 != 0) {
      const double flowingPressure = (S2 - rate) / S1;
      c.PWFCAL = static_cast<float>(flowingPressure);
      drawdown = double{at.pressureAt(c)} - flowingPressure;
    }
    const float drive = c.PID * kCubicFeetPerBarrel * static_cast<float>(drawdown);
    const PhaseRates q = well.role() == WellRole::Producer
                             ? producedRates(c, at.fluidAt(c), drive)
                             : injectedRates(well.role(), drive * c.totalMobility());
    storeRates(well.role(), q, c.block, rates);
  }
}

/// The flowing pressure that the rates of the completion's block imply; 0 where none does.
float impliedFlowingPressure(const Completion& c, const Surroundings& at, const BlockRates& rates) {
  constexpr float kSmallestIndex = 1.0E-4F;
  const FluidAt fluid = at.fluidAt(c);
  const float perPsi = c.PID * kCubicFeetPerBarrel * surfaceMobility(c, fluid);
  if (c.PID <= kSmallestIndex || perPsi == 0) return 0;
  const float oil = rates.QOBLK(c.block);
  const float water = rates.QWBLK(c.block);
  const float dissolved = fluid.RSW() * water + fluid.RSO() * oil;
  return at.pressureAt(c) - (oil + water + rates.QGBLK(c.block) - dissolved) / perPsi;
}

/// The rates at the specified flowing pressure. An explicit well never flows backwards.
PhaseRates explicitRates(WellRole role, const Completion& c, const Surroundings& at) {
  const FluidAt fluid = at.fluidAt(c);
  const float drawdown = at.pressureAt(c) - c.BHFP;
  const float perPsi = c.PID * kCubicFeetPerBarrel;
  if (role == WellRole::Producer) return producedRates(c, fluid, perPsi * std::max(drawdown, 0.0F));
  const float volumeFactor = role == WellRole::WaterInjector ? fluid.BW() : fluid.BG();
  return injectedRates(role, perPsi * c.totalMobility() * std::min(drawdown, 0.0F) / volumeFactor);
}

/// An implicit well that would pass a limit at the old pressures flows as an explicit one, so that
/// the pressures are solved for the rate that it really has.
void setPressureSpecifiedRates(Well& well, const Surroundings& at, BlockRates& rates) {
  CompletionRates q{};
  for (int L = 0; L < well.NNODE; ++L) q[L] = explicitRates(well.role(), well.completions()[L], at);
  const float factor = limitFactor(well, q);
  well.heldAtLimit = factor < 1;
  if (well.control() == WellControl::ExplicitPressure || well.heldAtLimit) {
    storeThrottledRates(well, q, factor, at.state.P, rates);
  }
}

}  // namespace

void QRATE(std::span<Well> wells, const Fluids& fluids, const State& state, BlockRates& rates) {
  // Three passes, whose order decides what a block with several completions ends up with.
  routine("QRATE", [&] {
    const Surroundings at{fluids, state};  // P equals PN until the solve.
    for (Well& well : wells) {
      for (Completion& c : well.completions()) {
        c.PWFCAL = -1;
        setMobilities(c, at);
      }
      if (well.control() == WellControl::Rate) setSpecifiedRates(well, at, rates);
    }
    for (Well& well : wells) {
      if (well.control() != WellControl::Rate || hasOneFlowingPressure(well)) continue;
      for (Completion& c : well.completions()) c.PWFCAL = impliedFlowingPressure(c, at, rates);
    }
    for (Well& well : wells) {
      if (well.control() == WellControl::Rate || well.control() == WellControl::None) continue;
      setPressureSpecifiedRates(well, at, rates);
    }
  });
}

}  // namespace kelpo
