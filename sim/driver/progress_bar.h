#pragma once

#include "sim/model/records.h"
#include "support/layout.h"

namespace kelpo {

struct ProgressBar {
  StepNumber ICALL = 1;  ///< the number of the next call
  int NMARK = 0;         ///< marks drawn after the one at zero
};

/// Draws the scale at its first call, and extends the bar to the share T/TMAX.
void GAUGE(LineWriter& console, ProgressBar& bar, float T, float TMAX);

}  // namespace kelpo
