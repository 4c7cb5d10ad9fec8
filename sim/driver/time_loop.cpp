// Implicit pressure, explicit saturation: each step solves for the new pressures with everything
// else taken at its start, and then moves the fluids along the new pressure differences.

#include "sim/driver/time_loop.h"

#include "sim/driver/progress_bar.h"
#include "sim/driver/step_control.h"
#include "sim/flow/block_contents.h"
#include "sim/flow/free_gas.h"
#include "sim/flow/initial_volumes.h"
#include "sim/flow/line_relaxation.h"
#include "sim/flow/material_balance.h"
#include "sim/flow/saturation_update.h"
#include "sim/report/step_report.h"
#include "sim/report/summary_file.h"
#include "sim/wells/well_rates.h"
#include "sim/wells/well_report.h"
#include "sim/wells/well_section.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// What the loop itself remembers from step to step.
struct Loop {
  StepNumber KSTEP = 1;
  Period period;
  LargestChanges changes;   ///< of the last pass
  LargestChanges reported;  ///< in the last step report
  ProgressBar bar;
};

void reportInitialState(LineWriter& out, Simulation& s) {
  s.inPlace = initialFluidVolumes(s.reservoir, s.state, s.control, s.properties, out);
  writeInitialReport(out, s.initCodes, s.state);
}

void startPeriod(const Channels& io, Loop& loop, Simulation& s) {
  try {
    loop.period = readPeriod(io.deck, s.control, loop.period.end, s.time);
    checkArithmetic();
    if (loop.period.flags.IWDATA != 0) NODES(io.deck, io.out, s.reservoir, s.state.PN, s.wells);
  } catch (FatalError& error) {
    error.locate(io.deck.place());
    error.remark(concat("the run had reached day ", s.time.TIME));
    throw;
  }
}

/// A deck may end after its last period only when the run is over anyway.
void finishAtEndOfDeck(const Channels& io, const Loop& loop, Simulation& s) {
  if (deckCoversTimeLimit(s.switches, s.control, s.time.TIME)) return;
  if (loop.KSTEP <= s.control.NMAX) {
    throw FatalError(concat("expected period record 1, found the end of the file at day ",
                            s.time.TIME, " of the run: add periods, or lower TMAX or NMAX"),
                     io.deck.nextPlace());
  }
  if (loop.KSTEP == 1) reportInitialState(io.out, s);
}

/// Whether the steps taken complete the run, whatever else the deck holds. Before the first step
/// they never do, so that a run without steps still checks and echoes its first wells.
bool isComplete(const Loop& loop, const Simulation& s) {
  return loop.KSTEP > 1 &&
         (loop.KSTEP > s.control.NMAX || timeLimitReached(s.switches, s.control, s.time.TIME));
}

/// Settles the period and the size of the next step. False when the run ends before that step.
bool prepareStep(const Channels& io, Loop& loop, Simulation& s) {
  if (s.time.TNEW >= s.time.TEND) {
    if (isComplete(loop, s)) return false;
    if (io.deck.onlyBlankLinesLeft()) {
      finishAtEndOfDeck(io, loop, s);
      return false;
    }
    startPeriod(io, loop, s);
  }
  if (loop.KSTEP > 1) adaptStep(loop.changes, s.control, loop.period, s.time);
  if (stepPassesTimeLimit(s.switches, s.control, s.time)) return false;
  if (loop.KSTEP == 1) reportInitialState(io.out, s);
  return loop.KSTEP <= s.control.NMAX;
}

/// One attempt at the step.
VolumeSums runPass(LineWriter& out, StepNumber KSTEP, Simulation& s) {
  const Fluids& fluids = s.reservoir.fluids;
  s.rates.clear();
  for (const std::span<Well> kind : {s.wells.vertical(), s.wells.horizontal(), s.wells.slant()}) {
    QRATE(kind, fluids, s.state, s.rates);
  }
  SOLMAT(KSTEP, 1 / s.time.DELT, s.reservoir, s.state, s.properties, s.rates, s.control, s.equation,
         s.flows, out);
  PRATEI(s.wells.all(), fluids, s.state, s.equation.E, s.equation.B);
  reportSolve(out, KSTEP, LSOR(s.equation, s.control, s.state.P), s.control);
  PRATEO(s.wells.all(), fluids, s.state, s.properties, s.rates);
  return updateSaturations(KSTEP, s.time.DELT, fluids, s.flows, s.rates, s.control, s.state,
                           s.properties, out);
}

/// Tries ever smaller steps, each from the same start, until one is accepted.
void solveStep(LineWriter& out, Loop& loop, Simulation& s) {
  const State stateAtStart = s.state;
  const BlockProperties propertiesAtStart = s.properties;
  while (true) {
    const VolumeSums sums = runPass(out, loop.KSTEP, s);
    loop.changes.measure(s.state);
    if (!needsRepeating(loop.changes, s.control, loop.period, s.time)) {
      s.inPlace = inPlaceTotals(sums, s.inPlace);
      return;
    }
    cutStep(s.control, loop.period, s.time);
    s.state = stateAtStart;
    s.properties = propertiesAtStart;
  }
}

void printBothLevels(LineWriter& out, const State& state) {
  for (const Block b : state.grid) {
    writeBlockLine(out, b, state.PN(b), state.SOILN(b), state.SWATN(b), state.SGASN(b));
    writeBlockLine(out, b, state.P(b), state.SOIL(b), state.SWAT(b), state.SGAS(b));
  }
}

/// Corrects the gas, books what the wells moved, and advances the time.
void closeStep(LineWriter& out, const MapFlags& flags, Simulation& s) {
  removeStrayGas(s.rates, s.state);
  if (s.reservoir.fluids.IREPRS != 1) trackBubblePoints(s.reservoir.fluids, s.state);
  if (s.control.KCOF != 0) printBothLevels(out, s.state);
  bookCompletions(s.wells.all(), s.rates, s.time.DELT);
  if (flags.IWREP != 0) writeWellReport(out, s.wells.all(), s.rates, s.time.TNEW);
  s.time.TIME = s.time.TNEW;
  MATBAL(s.time.DELT, s.state, s.rates, s.properties.VP, s.inPlace, s.results);
}

void reportStep(const Channels& io, Loop& loop, Simulation& s) {
  const StepNumber KSTEP = loop.KSTEP;
  RunControl& control = s.control;
  if (s.switches.DT != 0 && KSTEP % s.switches.DT == 0) {
    writeSummaryRow(io.summary, KSTEP, s.time.TIME, s.results);
    GAUGE(io.console, loop.bar, s.time.TIME, control.TMAX);
  }
  if (loop.period.flags.IMAPS != 0) {
    PRTPS(io.out, KSTEP, s.time, loop.period.flags, s.state, s.results, loop.reported);
  }
  if (control.KCO == KSTEP) {
    for (const Block b : s.grid) writeBlockProperties(io.out, b, s.state, s.properties);
    control.KCO += control.KCO1;
  }
  if (control.KSN == KSTEP) control.KSN += control.KSN1;
  if (control.KSM == KSTEP) control.KSM += control.KSM1;
}

}  // namespace

void runTimeLoop(const Channels& channels, Simulation& simulation) {
  Loop loop;
  loop.period.end = simulation.time.TIME;
  const auto step = [&] { return concat("step ", loop.KSTEP, ", day ", simulation.time.TIME); };
  locatingErrors(step, [&] {
    for (; prepareStep(channels, loop, simulation); ++loop.KSTEP) {
      solveStep(channels.out, loop, simulation);
      closeStep(channels.out, loop.period.flags, simulation);
      if (const auto message = failedStopTest(simulation.results.rates, simulation.control)) {
        channels.out.write(*message);
        return;
      }
      reportStep(channels, loop, simulation);
      simulation.state.acceptNewLevel();
    }
  });
}

}  // namespace kelpo
