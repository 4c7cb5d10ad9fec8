#pragma once

#include "sim/driver/simulation.h"
#include "support/layout.h"
#include "support/record_reader.h"

namespace kelpo {

/// What a run reads and writes.
struct Channels {
  RecordReader& deck;
  LineWriter& out;  ///< the complete output file
  LineWriter& summary;
  LineWriter& console;
};

/// Reads the recurrent periods and advances the simulation until TMAX, NMAX or a stop test ends it.
void runTimeLoop(const Channels& channels, Simulation& simulation);

}  // namespace kelpo
