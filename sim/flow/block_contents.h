// What the pore space of a block holds, as the initial pass and the saturation update both need it.
#pragma once

#include "sim/model/block_output.h"
#include "sim/model/fluids.h"
#include "sim/model/records.h"
#include "sim/model/state.h"
#include "sim/model/units.h"

namespace kelpo {

/// A block at one pressure.
struct BlockContents {
  float VP;               ///< pore volume, ft3
  float BO, BW, BG;       ///< formation volume factors
  float RSO, RSW;         ///< dissolved gas, SCF per stock-tank ft3
  float CO, CW, CG, CRB;  ///< compressibilities of oil, water, gas and rock, 1/psi

  BlockContents(const FluidAt& fluid, float poreVolume)
      : VP(poreVolume),
        BO(fluid.BO()),
        BW(fluid.BW()),
        BG(fluid.BG()),
        RSO(fluid.RSO()),
        RSW(fluid.RSW()),
        CO(-(fluid.DBODP() - BG * fluid.DRSODP()) / BO),
        CW(-(fluid.DBWDP() - BG * fluid.DRSWDP()) / BW),
        CG(-fluid.DBGDP() / BG),
        CRB(fluid.CR()) {}

  /// Makes these the properties of block n, and adds its fluids at the new level to `sums`.
  void book(int n, const State& state, BlockProperties& properties, VolumeSums& sums) const {
    const float SOIL = state.SOIL[n];
    const float SWAT = state.SWAT[n];
    const float SGAS = state.SGAS[n];
    properties.VP[n] = VP;
    properties.BOBLK[n] = BO;
    properties.BWBLK[n] = BW;
    properties.BGBLK[n] = BG;
    properties.CT[n] = CO * SOIL + CRB + CW * SWAT + CG * SGAS;
    sums.PVTOT += VP;
    sums.OILV += VP * SOIL / BO;
    sums.WATV += VP * SWAT / BW;
    sums.FGASV += VP * SGAS / BG;
    sums.SGASV += (RSW * SWAT / BW + RSO * SOIL / BO) * VP;
  }
};

/// The fluids in place that `sums` amount to, after a step that started from `before`.
inline InPlace inPlaceTotals(const VolumeSums& sums, const InPlace& before) {
  InPlace now{sums};
  now.OIP = sums.OILV * CF;
  now.WIP = sums.WATV * CF;
  now.FGIP = sums.FGASV * kMscfPerScf;
  now.SGIP = sums.SGASV * kMscfPerScf;
  now.GIP = now.SGIP + now.FGIP;
  now.PREVOIL = before.OIP;
  now.PREVWAT = before.WIP;
  now.PREVGAS = before.GIP;
  return now;
}

/// A line of the property print that KCO1 asks for.
inline void writeBlockProperties(LineWriter& out, Block b, const State& state,
                                 const BlockProperties& properties) {
  writeBlockLine(out, b, properties.VP(b), properties.CT(b), properties.BOBLK(b), state.SOIL(b),
                 properties.BWBLK(b), state.SWAT(b), properties.BGBLK(b), state.SGAS(b));
}

}  // namespace kelpo
