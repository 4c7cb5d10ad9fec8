/*
 * Cuts back the completions of a well so that its summed rates keep within its limits, and passes
 * the results to the blocks. limitFactor finds one factor for the whole well, and
 * storeThrottledRates applies it to every phase of every completion, which keeps their
 * proportions.
 */
#include "sim/wells/rate_limits.h"

#include <algorithm>

#include "sim/model/units.h"

namespace kelpo {
namespace {

/// limit / rate when the rate goes beyond the limit in the limit's own direction, else 1.
float shareWithin(float limit, float rate) {
  // The signs matter: a limit of -100 and a rate of -250 give 0.4, but a rate of 50 gives 1. A
  // limit of zero never binds.
  const bool binds = (limit > 0 && rate > limit) || (limit < 0 && rate < limit);
  const float share = binds ? limit / rate : 1;
  // A tiny limit over a huge rate can underflow to zero, and the result has to stay positive.
  return share > 0 ? share : 1;
}

// For a producer, a limit of zero or less means that there is none.
float productionShare(float limit, float rate) { return limit > 0 ? shareWithin(limit, rate) : 1; }

}  // namespace

void storeRates(WellRole role, const PhaseRates& q, Block block, BlockRates& rates) {
  // Phases that the role does not own keep the block rates they had; they are not set to zero.
  if (role == WellRole::Producer) rates.QOBLK(block) = q.oil;
  if (role != WellRole::GasInjector) rates.QWBLK(block) = q.water;
  if (role != WellRole::WaterInjector) rates.QGBLK(block) = q.gas;
}

float limitFactor(const Well& well, const CompletionRates& q) {
  if (well.role() == WellRole::WaterInjector) return 1;
  float oil = 0;
  float gas = 0;
  float total = 0;  // Gas counts in it by its SCF.
  for (const PhaseRates& completion : q) {
    oil += completion.oil;
    gas += completion.gas;
    total += completion.oil + completion.water + completion.gas;
  }
  const float gasLimit = well.QGSPEC * kScfPerMscf;
  if (well.role() == WellRole::GasInjector) return shareWithin(gasLimit, gas);
  return std::min({productionShare(well.QOSPEC * kCubicFeetPerBarrel, oil),
                   productionShare(well.QTSPEC * kCubicFeetPerBarrel, total),
                   productionShare(gasLimit, gas)});
}

void storeThrottledRates(Well& well, const CompletionRates& q, float factor, const BlockArray& P,
                         BlockRates& rates) {
  for (int L = 0; L < well.NNODE; ++L) {
    Completion& c = well.completions()[L];
    storeRates(well.role(), {q[L].oil * factor, q[L].water * factor, q[L].gas * factor}, c.block,
               rates);
    // With P = 3000, BHFP = 1000 and a factor of 0.4, the drawdown falls from 2000 to 800 and
    // PWFCAL is 2200. At a factor of 1 PWFCAL is left as it was.
    if (factor < 1) c.PWFCAL = P(c.block) - (P(c.block) - c.BHFP) * factor;
  }
}

}  // namespace kelpo
