#pragma once

#include "sim/model/records.h"
#include "sim/model/reservoir.h"
#include "sim/model/state.h"
#include "support/lanes.h"
#include "support/layout.h"

namespace kelpo {

/// The volume balance of each block in the new pressures:
///
///   AW P(I-1) + AE P(I+1) + AS P(J-1) + AN P(J+1) + AT P(K-1) + AB P(K+1) + E P = B
///
/// The coefficients are in reservoir ft3/(day psi), and zero toward the outside of the grid.
struct PressureEquation {
  GridDims grid;
  BlockArray AW{grid}, AE{grid}, AS{grid}, AN{grid}, AT{grid}, AB{grid};
  BlockArray E{grid};
  BlockArray B{grid};  ///< reservoir ft3/day
};

inline constexpr PerSide<BlockArray PressureEquation::*> kCoefficientToward{
    &PressureEquation::AW, &PressureEquation::AE, &PressureEquation::AS,
    &PressureEquation::AN, &PressureEquation::AT, &PressureEquation::AB};

/// The lanes of a quantity that each phase has. The fourth is zero.
enum Phase { Oil, Water, Gas };

/// What flows into one block through its faces, as the saturation update needs it.
struct BlockInflow {
  /// TO, TW, TG: the conductance of each face to each phase, surface ft3/(day psi).
  PerSide<Lanes> T{};
  float GOSUM = 0, GWSUM = 0;  ///< what gravity and capillarity drive in, stock-tank ft3/day
  float GGSUM = 0;             ///< the same for gas, free and dissolved, SCF/day
};

struct FaceFlows {
  std::array<BlockInflow, kMaxBlocks> into{};  ///< by GridDims::indexOf

  /// The mobility factors last printed for each side, which the KCOF print repeats for a side
  /// on the grid boundary.
  PerSide<Lanes> printed{};
};

/// Assembles the equation of a step of 1/RDT days. Everything but the pressure is taken at the
/// start of the step. Writes the prints that KCOF and KSM1 ask for.
void SOLMAT(StepNumber KSTEP, float RDT, const Reservoir& reservoir, const State& state,
            const BlockProperties& properties, const BlockRates& rates, const RunControl& control,
            PressureEquation& equation, FaceFlows& flows, LineWriter& out);

}  // namespace kelpo
