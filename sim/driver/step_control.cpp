// A recurrent period:
//
//   IWDATA NSTEPP IWREP IMAPS IPMAP ISOMAP ISWMAP ISGMAP IPBMAP
//   DTDAY DTMIN DTMAX DTHR DTMINUTE DTSEC
//   a well section                                        only when IWDATA is not 0

#include "sim/driver/step_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sim/model/units.h"

namespace kelpo {
namespace {

void requirePositive(const RecordReader& deck, std::string_view name, double value) {
  if (value <= 0) deck.refuse(name, " must be positive, found ", value);
}

// A change equal to its limit is not within it. needsRepeating() then asks for a smaller step,
// while adaptStep() neither grows nor cuts.
bool withinLimits(const LargestChanges& changes, const RunControl& control) {
  return changes.DSCHG() < control.DSMAX && changes.DPCHG() < control.DPMAX;
}

/// DTMAX has the last word.
float clampedStep(float DELT, const Period& period) {
  // The order of min and max settles contradictory limits: DTMIN 5 with DTMAX 2 gives 2.
  return std::min(std::max(DELT, period.DTMIN), period.DTMAX);
}

/// Whether `day` is later than `other` by more than rounding can part two days equal on paper.
bool isAfter(float day, float other) {
  // The slack grows with the day: about 0.00024 at day 1000, and none when `other` is 0.
  constexpr float kRounding = 2 * std::numeric_limits<float>::epsilon();
  return day - other > kRounding * std::abs(other);
}

/// A step never passes the end of its period, nor leaves a remainder that is mere rounding.
void setStep(float DELT, TimeState& time) {
  const float TNEW = time.TIME + DELT;
  // From day 9 with DELT 2 and TEND 10, DELT becomes 1 and TNEW 10. When TNEW falls short of TEND
  // by rounding only, it is set to TEND exactly, since the time loop starts the next period on
  // TNEW >= TEND.
  time.DELT = isAfter(TNEW, time.TEND) ? time.TEND - time.TIME : DELT;
  time.TNEW = isAfter(time.TEND, TNEW) ? TNEW : time.TEND;
}

bool hasTimeLimit(const RunSwitches& switches) {
  return switches.RESTART == 0 || switches.RESTART == 1;
}

}  // namespace

Period readPeriod(RecordReader& deck, const RunControl& control, double start, TimeState& time) {
  Period period;
  MapFlags& f = period.flags;
  deck.read("period record 1 (IWDATA NSTEPP IWREP IMAPS IPMAP ISOMAP ISWMAP ISGMAP IPBMAP)",
            f.IWDATA, f.NSTEPP, f.IWREP, f.IMAPS, f.IPMAP, f.ISOMAP, f.ISWMAP, f.ISGMAP, f.IPBMAP);
  requirePositive(deck, "the period's length NSTEPP", f.NSTEPP);

  float DTDAY = 0;
  float DTHR = 0;
  int DTMINUTE = 0;
  float DTSEC = 0;
  deck.read("period record 2 (DTDAY DTMIN DTMAX DTHR DTMINUTE DTSEC)", DTDAY, period.DTMIN,
            period.DTMAX, DTHR, DTMINUTE, DTSEC);
  // Summed in double because the product with NSTEPP below would multiply any rounding. Six hours
  // make 0.25 day, so four such steps make a period of one day.
  const double DTNOM =
      (double{DTHR} / 24 + double{DTDAY}) + DTMINUTE / 1440.0 + double{DTSEC} / 86400;
  requirePositive(deck, "the nominal step (DTDAY, DTHR, DTMINUTE and DTSEC together)", DTNOM);
  requirePositive(deck, "the smallest step DTMIN", double{period.DTMIN});
  requirePositive(deck, "the largest step DTMAX", double{period.DTMAX});

  period.end = start + DTNOM * f.NSTEPP;
  time.TEND = static_cast<float>(period.end);
  // The nominal step is cut only by the period's end here. DTMIN and DTMAX come in with
  // adaptStep(), which the time loop skips before the first step of the run.
  setStep(static_cast<float>(DTNOM), time);
  // Far into a run a float cannot hold a tiny advance: near day 100000 neighbouring values are
  // 1/128 day apart, so a step of 0.001 would leave TIME where it is. Only a FACT1 above 1 lets
  // steps grow up to DTMAX, hence the two cases.
  const float largestStep = control.FACT1 > 1 ? period.DTMAX : clampedStep(time.DELT, period);
  if (std::min(time.TEND, time.TIME + largestStep) <= time.TIME) {
    deck.refuse("the period or its largest step is too short to advance the time from day ",
                time.TIME);
  }
  return period;
}

void adaptStep(const LargestChanges& last, const RunControl& control, const Period& period,
               TimeState& time) {
  float DELT = time.DELT;
  if (withinLimits(last, control)) DELT *= control.FACT1;
  if (last.DSCHG() > control.DSMAX || last.DPCHG() > control.DPMAX) DELT *= control.FACT2;
  setStep(clampedStep(DELT, period), time);
}

bool needsRepeating(const LargestChanges& changes, const RunControl& control, const Period& period,
                    const TimeState& time) {
  // The last two conditions make the repeats end: each cut shrinks the step, and one that has come
  // down to DTMIN is accepted even with changes beyond the limits.
  return !withinLimits(changes, control) && time.DELT > period.DTMIN && control.FACT2 < 1;
}

void cutStep(const RunControl& control, const Period& period, TimeState& time) {
  setStep(std::max(time.DELT * control.FACT2, period.DTMIN), time);
}

bool stepPassesTimeLimit(const RunSwitches& switches, const RunControl& control,
                         const TimeState& time) {
  // With RESTART 0 the run ends at the step boundary nearer to TMAX. For TMAX 100 and DELT 4, it
  // stops at day 99 but goes on from day 97 to 101. With RESTART 1 no step may end later than
  // TMAX, apart from rounding.
  if (switches.RESTART == 0) return time.TIME + 0.5F * time.DELT >= control.TMAX;
  return switches.RESTART == 1 && isAfter(time.TNEW, control.TMAX);
}

bool timeLimitReached(const RunSwitches& switches, const RunControl& control, float TIME) {
  return hasTimeLimit(switches) && !isAfter(control.TMAX, TIME);
}

bool deckCoversTimeLimit(const RunSwitches& switches, const RunControl& control, float TIME) {
  constexpr float kSixDigits = 1.0E-5F;
  // For TMAX 365 the slack is 0.00365 day, so a deck that ends at day 364.997 is long enough.
  return hasTimeLimit(switches) && TIME >= control.TMAX - kSixDigits * std::abs(control.TMAX);
}

// The order decides which message appears when several limits are broken, and a value equal to its
// limit passes. GOR is scaled by kScfPerMscf first, to compare in the unit of GORMAX.
std::optional<std::string_view> failedStopTest(const FieldRates& rates, const RunControl& control) {
  if (rates.WOR > control.WORMAX) {
    return "(/,T15,'MAXIMUM WOR HAS BEEN EXCEEDED --- SIMULATION IS BEING TERMINATED',/,/)";
  }
  if (kScfPerMscf * rates.GOR > control.GORMAX) {
    return "(/,T15,'MAXIMUM GOR HAS BEEN EXCEEDED --- SIMULATION IS BEING TERMINATED',/,/)";
  }
  if (rates.PAVG < control.PAMIN) {
    return "(/,T15,'MINIMUM AVERAGE RESERVOIR PRESSURE WAS NOT',"
           "' ACHIEVED --- SIMULATION IS BEING TERMINATED',/,/)";
  }
  if (rates.PAVG > control.PAMAX) {
    return "(/,T15,'MAXIMUM AVERAGE RESERVOIR PRESSURE',19X,"
           "'HAS BEEN EXCEEDED --- SIMULATION IS BEING TERMINATED',/,/)";
  }
  return std::nullopt;
}

}  // namespace kelpo
