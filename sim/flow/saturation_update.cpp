/*
 * Turns the solved pressures into new saturations, block by block. It adds the step's net inflow
 * of water and oil to what the block held before, in stock-tank volumes, and converts the totals
 * back at the new pressure; gas takes the remaining space. On entry state.P must hold the new
 * pressures, while PN, SWATN, SOILN and `properties` still describe the old level.
 */
#include "sim/flow/saturation_update.h"

#include "sim/flow/block_contents.h"

namespace kelpo {
namespace {

/// What the new pressure differences drive into a block, stock-tank ft3/day.
struct PressureFlow {
  float QOF = 0, QWF = 0;  ///< oil and water
};

PressureFlow pressureFlow(Block b, const BlockArray& P, const BlockInflow& inflow) {
  const GridDims& grid = P.shape();
  const int n = grid.indexOf(b);
  Lanes flow{};
  for (const Side side : kSides) {
    // A flow is positive when the neighbour has the higher pressure. The boundary test must come
    // first: with NX = 10, block (10,1,1) has index 9, and its East step would land on index 10,
    // which is block (1,2,1).
    if (grid.hasNeighbour(b, side)) flow += inflow.T[side] * (P[n + grid.stepTo(side)] - P[n]);
  }
  return {flow[Oil], flow[Water]};
}

/// The KCOF print: the terms of the block's balance, and its fluids after and before the step.
void printBalance(LineWriter& out, Block b, float DELT, const State& s, const BlockContents& now,
                  const BlockProperties& before, const BlockInflow& inflow,
                  const PressureFlow& flow, const BlockRates& rates) {
  // Each volume pairs a saturation with the pore volume and formation volume factor of its own
  // time level. For gas this counts free gas alone, whereas GGSUM includes dissolved gas.
  const auto contents = [&](float S, float B, float SN, float BN) {
    const float newVolume = now.VP * S / B;
    const float oldVolume = before.VP(b) * SN / BN;
    return std::array{newVolume, oldVolume, newVolume - oldVolume};
  };
  out.write(kSpacer);
  writeBlockLine(out, b, s.P(b), s.SOIL(b), s.SOILN(b), s.SWAT(b), s.SWATN(b), s.SGAS(b),
                 s.SGASN(b), now.VP);
  writeBlockLine(out, b, inflow.GOSUM, rates.QOBLK(b), inflow.GWSUM, rates.QWBLK(b));
  writeBlockLine(out, b, flow.QOF, flow.QWF, DELT);
  writeBlockLine(out, b, contents(s.SOIL(b), now.BO, s.SOILN(b), before.BOBLK(b)));
  writeBlockLine(out, b, contents(s.SWAT(b), now.BW, s.SWATN(b), before.BWBLK(b)));
  writeBlockLine(out, b, contents(s.SGAS(b), now.BG, s.SGASN(b), before.BGBLK(b)), inflow.GGSUM,
                 rates.QGBLK(b));
}

}  // namespace

VolumeSums updateSaturations(StepNumber KSTEP, float DELT, const Fluids& fluids,
                             const FaceFlows& flows, const BlockRates& rates,
                             const RunControl& control, State& state, BlockProperties& properties,
                             LineWriter& out) {
  VolumeSums sums;
  for (const Block b : state.grid) {
    const int n = state.grid.indexOf(b);
    const float VP = properties.VP[n];
    const float CRB = INTERP(fluids.PGT, fluids.CR, fluids.NPVTG, state.PN[n]);
    const BlockContents now(FluidAt(fluids, state.P[n], state.PBOT[n]),
                            (1 + (state.P[n] - state.PN[n]) * CRB) * VP);

    const BlockInflow& inflow = flows.into[n];
    const PressureFlow flow = pressureFlow(b, state.P, inflow);
    const float water = (flow.QWF + inflow.GWSUM - rates.QWBLK[n]) * DELT +
                        VP * state.SWATN[n] / properties.BWBLK[n];
    const float oil = (flow.QOF + inflow.GOSUM - rates.QOBLK[n]) * DELT +
                      VP * state.SOILN[n] / properties.BOBLK[n];
    state.SWAT[n] = water * now.BW / now.VP;
    state.SOIL[n] = oil * now.BO / now.VP;
    state.SGAS[n] = 1 - state.SOIL[n] - state.SWAT[n];
    // Water is kept and oil gives way, so that the three still sum to one: SWAT = 0.32 and SOIL =
    // 0.70 would leave gas at -0.02, so oil drops to 0.68.
    if (state.SGAS[n] <= 0) {
      state.SGAS[n] = 0;
      state.SOIL[n] = 1 - state.SWAT[n];
    }

    // The print needs the old pore volumes and factors, so it must come before book, which moves
    // `properties` to the new pressures.
    if (control.KCOF != 0) printBalance(out, b, DELT, state, now, properties, inflow, flow, rates);
    now.book(n, state, properties, sums);
    if (control.KCO == KSTEP) {
      writeBlockLine(out, b, now.CRB, now.CO, now.RSO, now.CW, now.RSW, now.CG);
    }
  }
  return sums;
}

}  // namespace kelpo
