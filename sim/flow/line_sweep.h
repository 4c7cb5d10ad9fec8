#pragma once

#include <array>

#include "sim/flow/pressure_equation.h"
#include "support/lanes.h"

namespace kelpo {

/// The lines of one pressure equation, factored once and arranged for many sweeps.
///
/// A sweep takes the lines (J, K) row by row and layer by layer, so a line sees the new pressures
/// of (J-1, K) and (J, K-1) and the old ones of (J+1, K) and (J, K+1). Lines with equal J + K do
/// not depend on each other, and solving them side by side changes nothing. The layers are
/// therefore cut into slabs of four, and each diagonal of a slab is one bundle of lanes:
///
///            J = 1  2  3  4
///   lane 0       0  1  2  3
///   lane 1       1  2  3  4       the diagonal of each line
///   lane 2       2  3  4  5
///   lane 3       3  4  5  6
///
/// The unknown is the change from the starting pressures. The sweeps are the same as on the
/// pressures themselves, but their rounding errors are those of a small number.
class LineSweep {
 public:
  LineSweep(const PressureEquation& equation, const BlockArray& P);

  /// Solves each line once and over-relaxes it. Returns the largest pressure change.
  float sweep(float OMEGA);

  /// Takes the starting pressures to those of the last sweep.
  void addChanges(BlockArray& P) const;

 private:
  /// The equations of the four blocks of a bundle in one column. A lane without a block is zero.
  struct Equations {
    Lanes AS, AN, AT, AB;
    Lanes residual;      ///< B less the left-hand side at the starting pressures
    Lanes inversePivot;  ///< zero for a zero pivot, whose block then keeps its pressure
    Lanes lower, upper;  ///< AW and AE over the pivot
  };

  /// Where the first column of a bundle is stored.
  int startOf(int slab, int diagonal) const { return (slab * diagonals_ + diagonal) * grid_.NX; }

  /// The pressure changes of a bundle, column by column; zeros when there is no such bundle.
  const Lanes* changesOf(int slab, int diagonal) const;

  void factor(int slab, int diagonal, const PressureEquation& equation,
              const BlockArray& residuals);
  Lanes LTRI(int slab, int diagonal, float OMEGA);

  GridDims grid_;
  int slabs_;
  int diagonals_;  ///< of each slab

  // The face capacities keep slabs * diagonals * NX at or below 616.
  std::array<Equations, kMaxBlocks> equations_;
  std::array<Lanes, kMaxBlocks> changes_;
};

}  // namespace kelpo
