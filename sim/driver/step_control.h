// Recurrent periods, the size of each step, and the tests that end a run.
#pragma once

#include <optional>
#include <string_view>

#include "sim/model/records.h"
#include "sim/model/state.h"
#include "support/record_reader.h"

namespace kelpo {

struct Period {
  MapFlags flags;
  float DTMIN = 0, DTMAX = 0;  ///< smallest and largest step, days
  double end = 0;              ///< TEND unrounded, so that no error builds up from period to period
};

/// Reads the two records of a period, and sets its end and its nominal step. It begins at `start`,
/// which is TIME unrounded.
Period readPeriod(RecordReader& deck, const RunControl& control, double start, TimeState& time);

/// Grows or cuts the step by the changes of the last one, within the period's limits and end.
void adaptStep(const LargestChanges& last, const RunControl& control, const Period& period,
               TimeState& time);

/// Whether a pass with these changes is to be repeated, for which cutStep() then makes room.
bool needsRepeating(const LargestChanges& changes, const RunControl& control, const Period& period,
                    const TimeState& time);

void cutStep(const RunControl& control, const Period& period, TimeState& time);

/// Whether TMAX ends the run before the step in `time`, by the rule that RESTART selects.
bool stepPassesTimeLimit(const RunSwitches& switches, const RunControl& control,
                         const TimeState& time);

/// Whether TIME has reached a TMAX that ends the run.
bool timeLimitReached(const RunSwitches& switches, const RunControl& control, float TIME);

/// Whether a deck may end at TIME: that is TMAX to six digits, all that a restart deck keeps.
bool deckCoversTimeLimit(const RunSwitches& switches, const RunControl& control, float TIME);

/// The layout of the message of the first stop test that the step fails.
std::optional<std::string_view> failedStopTest(const FieldRates& rates, const RunControl& control);

}  // namespace kelpo
