// The readers of the deck's groups, in deck order. Each takes its lines from `deck`, echoes them
// into `out`, and refuses what it cannot use with a fatal error that names the line.
#pragma once

#include <string>
#include <string_view>

#include "sim/model/records.h"
#include "sim/model/reservoir.h"
#include "sim/model/state.h"
#include "support/layout.h"
#include "support/record_reader.h"

namespace kelpo {

/// The first two records of a deck.
struct DeckHead {
  std::string TITLE;
  GridDims grid;
};

DeckHead readDeckHead(RecordReader& deck);

void writeTitleBox(LineWriter& out, std::string_view TITLE);

/// The grid group, from the deck's first line. `geometry` has the deck's dimensions already.
void GRID1(RecordReader& deck, LineWriter& out, RunSwitches& switches, SoOptions& soOptions,
           Geometry& geometry);

/// The rock group.
void PARM1(RecordReader& deck, LineWriter& out, Rock& rock);

/// Computes the transmissibilities, then reads the shale barriers and the modifications.
void TRAN1(RecordReader& deck, LineWriter& out, const RunSwitches& switches,
           const Geometry& geometry, const Rock& rock, Transmissibilities& transmissibilities);

/// The table that the switch KTR asks for.
void writeTransmissibilityTable(LineWriter& out, const Transmissibilities& transmissibilities);

/// The table group.
void TABLE(RecordReader& deck, LineWriter& out, Fluids& fluids);

/// The initial-state group, which has no echo. Only a restart deck sets `time` and `cumulatives`.
InitCodes UINIT1(RecordReader& deck, const Reservoir& reservoir, State& state, TimeState& time,
                 Cumulatives& cumulatives);

/// The run-control group.
void CODES(RecordReader& deck, LineWriter& out, RunControl& control);

}  // namespace kelpo
