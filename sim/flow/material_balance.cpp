/*
 * Turns the block rates of one step into volumes, adds them to the running totals, and derives
 * field rates, ratios, average pressures and balance errors from them. Each call adds to the
 * cumulatives, so it must run exactly once per accepted step. The fluids in place have to be those
 * after the step, with the previous ones in their PREV fields.
 */
#include "sim/flow/material_balance.h"

#include "sim/model/units.h"
#include "support/arithmetic.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// What the wells moved in the step. Injection is negative.
struct StepVolumes {
  float DOILP = 0;             ///< oil produced, net, STB
  float DWATP = 0, DWATI = 0;  ///< water produced and injected, STB
  float DGASP = 0, DGASI = 0;  ///< gas produced and injected, MSCF
};

StepVolumes sumStepVolumes(const BlockRates& rates, float DTLAST) {
  StepVolumes step;
  for (int n = 0; n < rates.grid.blockCount(); ++n) {
    step.DOILP += rates.QOBLK[n] * CF * DTLAST;
    (rates.QWBLK[n] > 0 ? step.DWATP : step.DWATI) += rates.QWBLK[n] * CF * DTLAST;
    (rates.QGBLK[n] > 0 ? step.DGASP : step.DGASI) += rates.QGBLK[n] * DTLAST;
  }
  // Scaled once after the loop, which sums gas in SCF.
  step.DGASP *= kMscfPerScf;
  step.DGASI *= kMscfPerScf;
  return step;
}

// PVTOT must be the sum of the same VP. Pressures of 3000 and 2000 in pore volumes of 1 and 3
// average to 2250.
float averagePressure(const BlockArray& P, const BlockArray& VP, float PVTOT) {
  float sum = 0;
  for (int n = 0; n < P.shape().blockCount(); ++n) sum += P[n] * VP[n];
  return sum / PVTOT;
}

/// A phase of which next to nothing is expected keeps its last error.
void balance(float inPlace, float expected, float& percent) {
  // 201 in place where 200 were expected gives an error of 0.5 percent.
  if (expected >= 1.0E-7F) percent = (inPlace / expected - 1) * 100;
}

void accumulate(const StepVolumes& step, Cumulatives& total) {
  total.CUMO += double{step.DOILP};
  total.CUMW += double{step.DWATP};
  total.CUMG += double{step.DGASP};
  total.CUMWI += double{step.DWATI};
  total.CUMGI += double{step.DGASI};
}

void setRates(const StepVolumes& step, float DTLAST, const Cumulatives& total, FieldRates& field) {
  // DTLAST must not be zero.
  const float perDay = 1 / DTLAST;
  field.QOPRD = step.DOILP * perDay;
  field.QWPRD = step.DWATP * perDay;
  field.QGPRD = step.DGASP * perDay;
  field.QWINJ = step.DWATI * perDay;
  field.QGINJ = step.DGASI * perDay;
  field.GOR = ratioOrZero(step.DGASP, step.DOILP);
  field.WOR = ratioOrZero(step.DWATP, step.DOILP);
  // CUMG is in MSCF, so the factor brings the ratio to SCF per STB.
  field.CGOR = static_cast<float>(ratioOrZero(total.CUMG, total.CUMO) * double{kScfPerMscf});
  field.CWOR = static_cast<float>(ratioOrZero(total.CUMW, total.CUMO));
}

}  // namespace

void MATBAL(float DTLAST, const State& state, const BlockRates& rates, const BlockArray& VP,
            const InPlace& inPlace, FieldResults& results) {
  routine("MATBAL", [&] {
    const StepVolumes step = sumStepVolumes(rates, DTLAST);
    // Comes before setRates, whose cumulative ratios include this step.
    accumulate(step, results.cumulatives);
    setRates(step, DTLAST, results.cumulatives, results.rates);
    results.rates.PAVGN = averagePressure(state.PN, VP, inPlace.PVTOT);
    results.rates.PAVG = averagePressure(state.P, VP, inPlace.PVTOT);
    balance(inPlace.OIP, inPlace.PREVOIL - step.DOILP, results.errors.MBO);
    // Injection is negative, so subtracting it adds water: 1000 STB less 30 produced and less -50
    // injected leaves 1020 expected.
    balance(inPlace.WIP, inPlace.PREVWAT - step.DWATP - step.DWATI, results.errors.MBW);
    balance(inPlace.GIP, inPlace.PREVGAS - step.DGASP - step.DGASI, results.errors.MBG);
  });
}

}  // namespace kelpo
