#pragma once

#include <memory>

#include "sim/flow/pressure_equation.h"
#include "sim/model/records.h"
#include "sim/model/reservoir.h"
#include "sim/model/state.h"
#include "sim/wells/well_tables.h"
#include "support/layout.h"
#include "support/record_reader.h"

namespace kelpo {

/// Everything that one run holds. Nothing in it grows.
struct Simulation {
  explicit Simulation(GridDims dimensions) : grid(dimensions) {}

  GridDims grid;

  // What the deck gives.
  RunSwitches switches;
  SoOptions soOptions;
  Reservoir reservoir{grid};
  InitCodes initCodes;
  RunControl control;
  DeckLineCounters lines;

  // What time changes.
  TimeState time;
  State state{grid};
  BlockProperties properties{grid};
  WellTables wells;
  InPlace inPlace;
  FieldResults results;

  // What each pass of a step makes anew.
  BlockRates rates{grid};
  PressureEquation equation{grid};
  FaceFlows flows;
};

/// The records and arrays of a run on `grid`, which is within the capacities, all zero.
std::unique_ptr<Simulation> VARINIT(GridDims grid);

/// Reads and echoes the deck from its first line up to its first recurrent period.
void readDeck(RecordReader& deck, LineWriter& out, Simulation& simulation);

}  // namespace kelpo
