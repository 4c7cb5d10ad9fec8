// The banner, the initial report and the step reports of the complete output file.
#pragma once

#include "sim/model/records.h"
#include "sim/model/state.h"
#include "support/layout.h"

namespace kelpo {

/// The three lines that name the program and its version.
void writeBannerLines(LineWriter& out);

/// The same in a box.
void writeBannerBox(LineWriter& out);

/// The maps of the state in which the run starts.
void writeInitialReport(LineWriter& out, const InitCodes& codes, const State& state);

/// The report of step KSTEP, which has just taken DELT days to reach TIME, with the maps that
/// `flags` asks for. `changes` lasts from one report to the next.
void PRTPS(LineWriter& out, StepNumber KSTEP, const TimeState& time, const MapFlags& flags,
           const State& state, const FieldResults& results, LargestChanges& changes);

}  // namespace kelpo
