#pragma once

#include "sim/flow/pressure_equation.h"
#include "sim/model/records.h"
#include "support/layout.h"

namespace kelpo {

struct SolveOutcome {
  bool converged = false;
  int ITER = 0;     ///< sweeps made
  float DMAX = 1;   ///< largest pressure change of the last sweep, psi
  float THETA = 0;  ///< DMAX over that of the sweep before; 0 unless OMEGA is being adapted
  float RHO1 = 0;   ///< the spectral radius of the unrelaxed sweep that THETA last implied
};

/// Solves the equation for P in place, starting from P, by successive over-relaxation of the lines
/// along x. Keeps the adapted OMEGA in `control`. Without convergence P is that of the last sweep.
SolveOutcome LSOR(const PressureEquation& equation, RunControl& control, BlockArray& P);

/// Reports every solve that did not converge, and those of step KSN that did.
void reportSolve(LineWriter& out, StepNumber KSTEP, const SolveOutcome& outcome,
                 const RunControl& control);

}  // namespace kelpo
