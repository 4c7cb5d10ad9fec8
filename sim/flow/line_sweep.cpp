/*
 * Solves many x-lines at once, four to a bundle, for the change from the starting pressures. The
 * constructor computes the residuals and factors each bundle; a sweep then needs only substitution
 * with the stored factors. Bundles are visited slab by slab and diagonal by diagonal, and each
 * reads the changes its neighbours hold at that moment. The coefficients are copied, so later
 * sweeps do not look at the equation or P again.
 */
#include "sim/flow/line_sweep.h"

#include <algorithm>

namespace kelpo {
namespace {

constexpr int kLastLane = kLaneCount - 1;

Lanes largerOf(Lanes a, Lanes b) { return a < b ? b : a; }

/// In double precision, because the terms all but cancel.
BlockArray residualsOf(const PressureEquation& equation, const BlockArray& P) {
  const GridDims grid = equation.grid;
  BlockArray residuals(grid);
  for (const Block b : grid) {
    const int n = grid.indexOf(b);
    double residual = double{equation.B[n]} - double{equation.E[n]} * double{P[n]};
    for (const Side side : kSides) {
      if (!grid.hasNeighbour(b, side)) continue;
      residual -=
          double{(equation.*kCoefficientToward[side])[n]} * double{P[n + grid.stepTo(side)]};
    }
    residuals[n] = static_cast<float>(residual);
  }
  return residuals;
}

}  // namespace

// Both counts cover partly filled bundles: NZ = 6 gives (6 + 3) / 4 = 2 slabs, and with NY = 5
// each has 5 + 4 - 1 = 8 diagonals.
LineSweep::LineSweep(const PressureEquation& equation, const BlockArray& P)
    : grid_(equation.grid),
      slabs_((grid_.NZ + kLastLane) / kLaneCount),
      diagonals_(grid_.NY + std::min(grid_.NZ, kLaneCount) - 1) {
  const BlockArray residuals = residualsOf(equation, P);
  for (int slab = 0; slab < slabs_; ++slab) {
    for (int diagonal = 0; diagonal < diagonals_; ++diagonal) {
      factor(slab, diagonal, equation, residuals);
    }
  }
}

float LineSweep::sweep(float OMEGA) {
  Lanes largest{};
  for (int slab = 0; slab < slabs_; ++slab) {
    for (int diagonal = 0; diagonal < diagonals_; ++diagonal) {
      largest = largerOf(largest, LTRI(slab, diagonal, OMEGA));
    }
  }
  return std::max({largest[0], largest[1], largest[2], largest[3]});
}

// To be called once, on the pressures given to the constructor, since a second call would add the
// same changes again. Block J = 3, K = 6 is found in lane 1 of slab 1, on diagonal 3.
void LineSweep::addChanges(BlockArray& P) const {
  for (const Block b : grid_) {
    const int lane = (b.K - 1) % kLaneCount;
    P(b) += changesOf((b.K - 1) / kLaneCount, b.J - 1 + lane)[b.I - 1][lane];
  }
}

const Lanes* LineSweep::changesOf(int slab, int diagonal) const {
  static constexpr std::array<Lanes, kMaxColumns> kZeros{};
  const bool exists = slab >= 0 && slab < slabs_ && diagonal >= 0 && diagonal < diagonals_;
  return exists ? &changes_[startOf(slab, diagonal)] : kZeros.data();
}

/// The elimination of the Thomas algorithm, which does not depend on the right-hand side.
void LineSweep::factor(int slab, int diagonal, const PressureEquation& equation,
                       const BlockArray& residuals) {
  constexpr int kNoLine = -1;
  std::array<int, kLaneCount> lineStart{};
  for (int lane = 0; lane < kLaneCount; ++lane) {
    // The inverse of the mapping in addChanges: slab 1, diagonal 3, lane 1 gives J = 3, K = 6.
    // Lanes that fall outside the grid gather zeros, so their pivot and changes are zero too.
    const Block first{1, diagonal - lane + 1, slab * kLaneCount + lane + 1};
    lineStart[lane] = grid_.contains(first) ? grid_.indexOf(first) : kNoLine;
  }
  Lanes upper{};
  for (int i = 0; i < grid_.NX; ++i) {
    const auto gather = [&](const BlockArray& array) {
      const auto at = [&](int start) { return start == kNoLine ? 0 : array[start + i]; };
      return Lanes{at(lineStart[0]), at(lineStart[1]), at(lineStart[2]), at(lineStart[3])};
    };
    const Lanes AW = gather(equation.AW);
    const Lanes pivot = gather(equation.E) - AW * upper;
    const Lanes inversePivot = ratioOrZero(Lanes{} + 1, pivot);
    upper = gather(equation.AE) * inversePivot;

    const int n = startOf(slab, diagonal) + i;
    changes_[n] = Lanes{};
    equations_[n] = {.AS = gather(equation.AS),
                     .AN = gather(equation.AN),
                     .AT = gather(equation.AT),
                     .AB = gather(equation.AB),
                     .residual = gather(residuals),
                     .inversePivot = inversePivot,
                     .lower = AW * inversePivot,
                     .upper = upper};
  }
}

/// Solves the lines of a bundle with their neighbours as they stand, and moves their pressures
/// OMEGA times the way to that solution. Returns the largest change in each line.
Lanes LineSweep::LTRI(int slab, int diagonal, float OMEGA) {
  const Equations* equations = &equations_[startOf(slab, diagonal)];
  Lanes* change = &changes_[startOf(slab, diagonal)];
  const Lanes* earlier = changesOf(slab, diagonal - 1);
  const Lanes* later = changesOf(slab, diagonal + 1);
  // The layer above lane 0 is lane 3 of the previous slab, where the same J lies three diagonals
  // further on. Line J = 4, K = 5 is on diagonal 3 of slab 1, and J = 4, K = 4 on diagonal 6 of
  // slab 0.
  const Lanes* slabAbove = changesOf(slab - 1, diagonal + kLastLane);
  const Lanes* slabBelow = changesOf(slab + 1, diagonal - kLastLane);
  const int NEQ = grid_.NX;

  std::array<Lanes, kMaxColumns> GLINE;
  Lanes G{};
  for (int i = 0; i < NEQ; ++i) {
    const Equations& e = equations[i];
    const Lanes above{slabAbove[i][kLastLane], earlier[i][0], earlier[i][1], earlier[i][2]};
    const Lanes below{later[i][1], later[i][2], later[i][3], slabBelow[i][0]};
    const Lanes D = e.residual - e.AS * earlier[i] - e.AN * later[i] - e.AT * above - e.AB * below;
    // Forward substitution; G on the right still holds the value of the column before, zero at the
    // first.
    GLINE[i] = G = D * e.inversePivot - e.lower * G;
  }

  Lanes solution{};
  Lanes largest{};
  for (int i = NEQ - 1; i >= 0; --i) {
    solution = GLINE[i] - equations[i].upper * solution;
    const Lanes before = change[i];
    // With OMEGA = 1.5, a change of 2 and a solution of 3 give 3.5. The unrelaxed solution, not
    // this value, goes on to the next column.
    change[i] = (1 - OMEGA) * before + OMEGA * solution;
    // The larger of a difference and its negative is its absolute value, lane by lane.
    largest = largerOf(largest, largerOf(change[i] - before, before - change[i]));
  }
  return largest;
}

}  // namespace kelpo
