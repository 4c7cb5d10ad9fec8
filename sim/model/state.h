// The block arrays that change from step to step.
#pragma once

#include "sim/model/grid.h"

namespace kelpo {

struct State {
  GridDims grid;
  BlockArray P{grid};                                ///< pressure at the end of the step, psi
  BlockArray SOIL{grid}, SWAT{grid}, SGAS{grid};     ///< saturations at the end of the step
  BlockArray PN{grid};                               ///< pressure at its start, psi
  BlockArray SOILN{grid}, SWATN{grid}, SGASN{grid};  ///< saturations at its start
  BlockArray PBOT{grid};                             ///< bubble-point pressure, psi

  /// The end of this step becomes the start of the next.
  void acceptNewLevel();
};

/// Properties at the block's pressure. The saturation update moves them to the new pressure.
struct BlockProperties {
  GridDims grid;
  BlockArray VP{grid};                  ///< pore volume, ft3
  BlockArray BOBLK{grid}, BWBLK{grid};  ///< formation volume factors of oil and water, RB/STB
  BlockArray BGBLK{grid};               ///< of gas, reservoir ft3/SCF
  BlockArray CT{grid};                  ///< total compressibility, 1/psi
};

/// Well rates, positive for production. A block holds those of the last completion computed in it.
struct BlockRates {
  GridDims grid;
  BlockArray QOBLK{grid}, QWBLK{grid};  ///< oil and water, stock-tank ft3/day
  BlockArray QGBLK{grid};               ///< gas, SCF/day

  void clear();
};

/// The change of greatest size in a step, with its sign, and the first block that has it.
struct LargestChange {
  float value = 0;
  Block block;
};

struct LargestChanges {
  LargestChange DPM;               ///< of pressure, psi
  LargestChange DSOM, DSWM, DSGM;  ///< of the oil, water and gas saturation

  /// Measures the step that `state` holds. Where nothing changed, the block stays as it was.
  void measure(const State& state);

  float DPCHG() const;  ///< size of the largest pressure change
  float DSCHG() const;  ///< size of the largest change of any saturation
};

}  // namespace kelpo
