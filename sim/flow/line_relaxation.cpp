#include "sim/flow/line_relaxation.h"

#include <algorithm>
#include <cmath>

#include "support/failure.h"

namespace kelpo {
namespace {

using Line = std::array<float, kMaxColumns>;

/// Solves the line (J, K) for the right-hand side DLINE by the Thomas algorithm. A block whose
/// pivot is zero keeps its pressure.
void LTRI(const PressureEquation& equation, const BlockArray& P, int J, int K, const Line& DLINE,
          Line& XLINE) {
  const auto ALINE = equation.AW.row(J, K);
  const auto BLINE = equation.E.row(J, K);
  const auto CLINE = equation.AE.row(J, K);
  const int NEQ = equation.grid.NX;
  Line QLINE;
  float Q = 0;
  float G = 0;
  for (int i = 0; i < NEQ; ++i) {
    const float W = BLINE[i] - ALINE[i] * Q;
    QLINE[i] = Q = W == 0 ? 0 : CLINE[i] / W;
    XLINE[i] = G = W == 0 ? P(i + 1, J, K) : (DLINE[i] - ALINE[i] * G) / W;
  }
  for (int i = NEQ - 2; i >= 0; --i) XLINE[i] -= QLINE[i] * XLINE[i + 1];
}

/// Returns the largest pressure change.
float sweep(const PressureEquation& e, float OMEGA, BlockArray& P) {
  const auto [NX, NY, NZ] = e.grid;
  float DMAX = 0;
  Line DLINE;
  Line XLINE;
  for (int K = 1; K <= NZ; ++K) {
    for (int J = 1; J <= NY; ++J) {
      for (int I = 1; I <= NX; ++I) {
        const int n = e.grid.indexOf({I, J, K});
        DLINE[I - 1] = e.B[n] - e.AS[n] * P(I, std::max(J - 1, 1), K) -
                       e.AN[n] * P(I, std::min(J + 1, NY), K) -
                       e.AT[n] * P(I, J, std::max(K - 1, 1)) -
                       e.AB[n] * P(I, J, std::min(K + 1, NZ));
      }
      LTRI(e, P, J, K, DLINE, XLINE);
      for (int I = 1; I <= NX; ++I) {
        const float before = P(I, J, K);
        P(I, J, K) = (1 - OMEGA) * before + OMEGA * XLINE[I - 1];
        DMAX = std::max(DMAX, std::abs(P(I, J, K) - before));
      }
    }
  }
  return DMAX;
}

/// Once the ratio of successive changes has settled, it gives the best factor (Young's relation).
/// A sweep that changed nothing, or that follows one, tells nothing.
void adaptOmega(float previousDMAX, SolveOutcome& solve, RunControl& control) {
  if (previousDMAX == 0) return;
  const float previousTHETA = solve.THETA;
  solve.THETA = solve.DMAX / previousDMAX;
  const float divisor = solve.THETA * (control.OMEGA * control.OMEGA);
  if (std::abs(solve.THETA - previousTHETA) > control.TOL1 || divisor == 0) return;
  const float shifted = solve.THETA + control.OMEGA - 1;
  solve.RHO1 = shifted * shifted / divisor;
  if (solve.RHO1 < 1) control.OMEGA = 2 / (1 + std::sqrt(1 - solve.RHO1));
}

}  // namespace

SolveOutcome LSOR(const PressureEquation& equation, RunControl& control, BlockArray& P) {
  return routine("LSOR", [&] {
    SolveOutcome solve;
    while (!solve.converged && solve.ITER < control.MITR) {
      const float previousDMAX = solve.DMAX;
      solve.DMAX = sweep(equation, control.OMEGA, P);
      ++solve.ITER;
      checkInterrupt();
      checkArithmetic();
      if (control.TOL1 != 0) adaptOmega(previousDMAX, solve, control);
      solve.converged = solve.DMAX <= control.TOL;
    }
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
