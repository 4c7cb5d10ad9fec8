// The scalar records of a run: its switches and controls, the time, and the field's accounts.
#pragma once

#include <cstdint>
#include <string>

namespace kelpo {

/// Wide enough to count past the largest NMAX that a deck can give.
using StepNumber = std::int64_t;

struct RunSwitches {
  int SO = 0;       ///< 1: the SO group follows
  int SHALE = 0;    ///< 1: the transmissibility group starts with the shale group
  int RESTART = 0;  ///< selects how TMAX ends the run; 1 also asks for a restart deck
  int DT = 0;       ///< steps between summary rows; 0: no rows
};

/// The SO group. Nothing depends on it.
struct SoOptions {
  std::string SOCODE;
  float SOVAL = 0;
};

/// Where the initial-state group lies in the deck, for the restart deck that replaces it.
struct DeckLineCounters {
  int NLINE1 = 0;  ///< lines before the group
  int NLINE2 = 0;  ///< lines of the group
};

/// How the initial pressures (KPI) and saturations (KSI) are given: 0 by contacts or constants,
/// 1 by block, anything else by layer.
struct InitCodes {
  int KPI = 0, KSI = 0;
};

struct RunControl {
  /// Steps between solver reports, coefficient prints and block property prints; 0: never.
  int KSN1 = 0, KSM1 = 0, KCO1 = 0;
  StepNumber KSN = 0, KSM = 0, KCO = 0;  ///< the next step of each of the three
  int KTR = 0;                           ///< not 0: print the table of transmissibilities
  int KCOF = 0;                          ///< not 0: print the terms of every block in every pass

  int NMAX = 0;                ///< most time steps
  float FACT1 = 0, FACT2 = 0;  ///< factors by which the step grows and is cut
  float TMAX = 0;              ///< time limit, days
  float WORMAX = 0;            ///< stop limit on the producing water-oil ratio, STB/STB
  float GORMAX = 0;            ///< stop limit on the producing gas-oil ratio, SCF/STB
  float PAMIN = 0, PAMAX = 0;  ///< stop limits on the average pressure, psi

  int MITR = 0;     ///< most sweeps of one pressure solve
  float OMEGA = 0;  ///< over-relaxation factor, which the solver may adapt
  float TOL = 0;    ///< a solve has converged when no pressure moves more in a sweep, psi
  float TOL1 = 0;   ///< how steady the rate of convergence must be to adapt OMEGA; 0: never
  float DSMAX = 0;  ///< limit on the saturation change of a step
  float DPMAX = 0;  ///< limit on the pressure change of a step, psi
};

/// All in days.
struct TimeState {
  float TIME = 0;  ///< the time reached: the start of the step until the step is accepted
  float TNEW = 0;  ///< the end of the step
  float TEND = 0;  ///< the end of the recurrent period
  float DELT = 0;  ///< the size of the step
};

/// The first record of a recurrent period. A switch is on when it is not 0.
struct MapFlags {
  int IWDATA = 0;  ///< a well section follows and replaces all wells
  int NSTEPP = 0;  ///< the length of the period in nominal steps
  int IWREP = 0;   ///< a well report after every step
  int IMAPS = 0;   ///< a step report after every step
  /// Its maps of pressure, of oil, water and gas saturation, and of bubble point.
  int IPMAP = 0, ISOMAP = 0, ISWMAP = 0, ISGMAP = 0, IPBMAP = 0;
};

/// Sums over the blocks.
struct VolumeSums {
  float OILV = 0, WATV = 0;    ///< oil and water, stock-tank ft3
  float FGASV = 0, SGASV = 0;  ///< free and dissolved gas, SCF
  float PVTOT = 0;             ///< pore volume, ft3
};

struct InPlace : VolumeSums {
  float OIP = 0, WIP = 0;                       ///< oil and water, STB
  float FGIP = 0, SGIP = 0, GIP = 0;            ///< free, dissolved and all gas, MSCF
  float PREVOIL = 0, PREVWAT = 0, PREVGAS = 0;  ///< OIP, WIP and GIP at the start of the step
};

/// Results of the last step. Injection is negative.
struct FieldRates {
  float PAVGN = 0, PAVG = 0;   ///< pore-volume average pressure at its start and end, psi
  float QOPRD = 0, QWPRD = 0;  ///< oil and water production, STB/D
  float QGPRD = 0;             ///< gas production, MSCF/D
  float QWINJ = 0;             ///< water injection, STB/D
  float QGINJ = 0;             ///< gas injection, MSCF/D
  float WOR = 0, CWOR = 0;     ///< producing and cumulative water-oil ratio, STB/STB
  float GOR = 0;               ///< producing gas-oil ratio, MSCF/STB
  float CGOR = 0;              ///< cumulative gas-oil ratio, SCF/STB
};

/// Injection is negative.
struct Cumulatives {
  double CUMO = 0, CUMW = 0;  ///< oil and water produced, STB
  double CUMG = 0;            ///< gas produced, MSCF
  double CUMWI = 0;           ///< water injected, STB
  double CUMGI = 0;           ///< gas injected, MSCF
};

/// Material-balance errors of the last step, percent of the oil, water and gas in place.
struct MatBalPct {
  float MBO = 0, MBW = 0, MBG = 0;
};

/// What the material balance reports.
struct FieldResults {
  FieldRates rates;
  Cumulatives cumulatives;
  MatBalPct errors;
};

}  // namespace kelpo
