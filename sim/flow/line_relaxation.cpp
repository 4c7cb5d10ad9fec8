/*
 * Repeats line sweeps over the pressure equation until the largest change is within TOL or MITR
 * sweeps are made, tuning OMEGA between sweeps when TOL1 is not zero. The changes stay inside
 * LineSweep until the loop ends, so P is written once.
 */
#include "sim/flow/line_relaxation.h"

#include <cmath>

#include "sim/flow/line_sweep.h"
#include "support/arithmetic.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// Once the ratio of successive changes has settled, it gives the best factor (Young's relation).
/// A sweep that changed nothing, or that follows one, tells nothing.
void adaptOmega(float previousDMAX, SolveOutcome& solve, RunControl& control) {
  if (previousDMAX == 0) return;
  const float previousTHETA = solve.THETA;
  solve.THETA = solve.DMAX / previousDMAX;
  const float divisor = solve.THETA * squared(control.OMEGA);
  if (std::abs(solve.THETA - previousTHETA) > control.TOL1 || divisor == 0) return;
  // With OMEGA = 1 and a settled THETA of 0.64, RHO1 is 0.64 and the new OMEGA is 2 / (1 + 0.6) =
  // 1.25. From RHO1 = 1 up the root is zero or not real, so OMEGA stays.
  solve.RHO1 = squared(solve.THETA + control.OMEGA - 1) / divisor;
  if (solve.RHO1 < 1) control.OMEGA = 2 / (1 + std::sqrt(1 - solve.RHO1));
}

}  // namespace

SolveOutcome LSOR(const PressureEquation& equation, RunControl& control, BlockArray& P) {
  return routine("LSOR", [&] {
    LineSweep lines(equation, P);
    SolveOutcome solve;
    while (!solve.converged && solve.ITER < control.MITR) {
      // Before the first sweep this is the initial DMAX of 1, not a measured change.
      const float previousDMAX = solve.DMAX;
      solve.DMAX = lines.sweep(control.OMEGA);
      ++solve.ITER;
      checkInterrupt();
      checkArithmetic();
      if (control.TOL1 != 0) adaptOmega(previousDMAX, solve, control);
      solve.converged = solve.DMAX <= control.TOL;
    }
    // Also runs without convergence. An exception thrown inside the loop skips it and leaves P as
    // it was.
    lines.addChanges(P);
    return solve;
  });
}

void reportSolve(LineWriter& out, StepNumber KSTEP, const SolveOutcome& outcome,
                 const RunControl& control) {
  if (!outcome.converged) {
    out.write(
        "(T15,'CONVERGENCE(LSOR)  WAS NOT REACHED IN ',I5,' ITERATIONS',/,"
        "T15,'TOL = ',F10.7,10X,'DMAX = ',F15.7)",
        outcome.ITER, control.TOL, outcome.DMAX);
  } else if (control.KSN == KSTEP) {
    out.write(
        "(T5,'CONVERGENCE(LSOR)  HAS BEEN REACHED AFTER ',I3,' ITERATIONS',5X,'OMEGA = ',F6.3,/,"
        "T5,'DMAX = ',F10.6,5X,'THETA = ',F10.6,5X,'RHO1 = ',F10.6,/)",
        outcome.ITER, control.OMEGA, outcome.DMAX, outcome.THETA, outcome.RHO1);
  }
}

}  // namespace kelpo
