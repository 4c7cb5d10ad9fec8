// The run-control group:
//
//   header card / KSN1 KSM1 KCO1 KTR KCOF
//   header card / NMAX FACT1 FACT2 TMAX WORMAX GORMAX PAMIN PAMAX
//   header card / MITR OMEGA TOL TOL1 DSMAX DPMAX

#include "sim/model/array_input.h"
#include "sim/model/deck_groups.h"
#include "support/failure.h"

namespace kelpo {
namespace {

// These values are not echoed, which is why this reader, unlike the other two, takes no writer.
void readPrintControls(RecordReader& deck, RunControl& c) {
  readHeaderCard(deck, "the print controls");
  deck.read("the print-control record (KSN1 KSM1 KCO1 KTR KCOF)", c.KSN1, c.KSM1, c.KCO1, c.KTR,
            c.KCOF);
  // Each output first falls due after one full interval: a KSN1 of 10 makes step 10 the first to
  // report. The interval itself is kept so that the next due step can be moved on from it.
  c.KSN = c.KSN1;
  c.KSM = c.KSM1;
  c.KCO = c.KCO1;
}

// Stores the limits that end a run together with the two factors that resize its steps, then
// echoes them in the order of the record.
void readRunLimits(RecordReader& deck, LineWriter& out, RunControl& c) {
  readHeaderCard(deck, "the run limits");
  deck.read("the run-limits record (NMAX FACT1 FACT2 TMAX WORMAX GORMAX PAMIN PAMAX)", c.NMAX,
            c.FACT1, c.FACT2, c.TMAX, c.WORMAX, c.GORMAX, c.PAMIN, c.PAMAX);
  // Zero passes. The test stands before the echo, so a refused NMAX does not appear in the listing
  // as an accepted limit.
  if (c.NMAX < 0) deck.refuse("the step limit NMAX must not be negative, found ", c.NMAX);
  // GORMAX is kept and printed in SCF/STB, but FieldRates holds the producing ratio in MSCF/STB. A
  // limit of 5000 here therefore corresponds to a GOR of 5 there, and a comparison must convert
  // one of them.
  out.write(
      "(/,/,T15,'MAXIMUM NUMBER OF TIME-STEPS =',I5,/,"
      "T15,'FACTOR FOR INCREASING DELT =',F10.6,3X,'WHEN DSMAX AND DPMAX NOT EXCEEDED.',/,"
      "T15,'FACTOR FOR DECREASING DELT =',F10.6,3X,'WHEN DSMAX OR DPMAX IS EXCEEDED.',/,"
      "T15,'MAXIMUM SIMULATION TIME =',F11.6,/,"
      "T15,'MAXIMUM RESERVOIR WOR/TIME-STEP =',F8.0,' STB/STB',/,"
      "T15,'MAXIMUM RESERVOIR GOR/TIME-STEP =',F8.0,' SCF/STB',/,"
      "T15,'MINIMUM AVERAGE RESERVOIR PRESSURE/TIME-STEP =',F8.0,/,"
      "T15,'MAXIMUM AVERAGE RESERVOIR PRESSURE/TIME-STEP =',F8.0,/,/)",
      c.NMAX, c.FACT1, c.FACT2, c.TMAX, c.WORMAX, c.GORMAX, c.PAMIN, c.PAMAX);
}

// One record serves two purposes: the first four values steer the pressure solver, and the last
// two limit the changes in a time step. They are echoed under separate headings for that reason.
void readSolverRecord(RecordReader& deck, LineWriter& out, RunControl& c) {
  readHeaderCard(deck, "the solver record");
  deck.read("the solver record (MITR OMEGA TOL TOL1 DSMAX DPMAX)", c.MITR, c.OMEGA, c.TOL, c.TOL1,
            c.DSMAX, c.DPMAX);
  out.write(
      "(/,/,T15,'SOLUTION METHOD IS LSOR:',/,"
      "T20,'MAXIMUM NUMBER OF ITERATIONS      (MITR) = ',5X,I5,/,"
      "T20,'INITIAL ACCELERATION PARAMETER    (OMEGA) = ',F10.4,/,"
      "T20,'MAXIMUM PRESSURE RESIDUAL          (TOL) = ',F10.4,/,"
      "T20,'PARAMETER FOR CHANGING OMEGA      (TOL1) = ',F10.4)",
      c.MITR, c.OMEGA, c.TOL, c.TOL1);
  out.write(
      "(/,T15,'AUTOMATIC TIME STEP CRITERIA:',/,"
      "T20,'MAXIMUM ALLOWED SATURATION CHANGE (DSMAX) = ',F10.4,/,"
      "T20,'MAXIMUM ALLOWED PRESSURE CHANGE   (DPMAX) = ',F10.4,/)",
      c.DSMAX, c.DPMAX);
}

}  // namespace

// Fills the control record in place. The three readers must run in this order because they take
// their cards from the same deck one after another.
void CODES(RecordReader& deck, LineWriter& out, RunControl& control) {
  routine("CODES", [&] {
    readPrintControls(deck, control);
    readRunLimits(deck, out, control);
    readSolverRecord(deck, out, control);
  });
}

}  // namespace kelpo
