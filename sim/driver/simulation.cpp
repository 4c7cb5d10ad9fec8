/*
 * Allocates the records of a run and fills them from the deck, group by group in the order of the
 * file. Later groups use what earlier ones stored, as TRAN1 does with the geometry and the rock,
 * so the calls cannot change places.
 */
#include "sim/driver/simulation.h"

#include "sim/model/array_input.h"
#include "sim/model/deck_groups.h"
#include "support/failure.h"

namespace kelpo {

std::unique_ptr<Simulation> VARINIT(GridDims grid) { return std::make_unique<Simulation>(grid); }

void readDeck(RecordReader& deck, LineWriter& out, Simulation& simulation) {
  Simulation& s = simulation;
  Reservoir& reservoir = s.reservoir;
  const auto linesRead = [&] {
    return concat(deck.name(), ", the data up to line ", deck.lineNumber());
  };
  locatingErrors(linesRead, [&] {
    GRID1(deck, out, s.switches, s.soOptions, reservoir.geometry);
    PARM1(deck, out, reservoir.rock);
    TRAN1(deck, out, s.switches, reservoir.geometry, reservoir.rock, reservoir.transmissibilities);
    TABLE(deck, out, reservoir.fluids);
    s.lines.NLINE1 = deck.lineNumber();
    s.initCodes = UINIT1(deck, reservoir, s.state, s.time, s.results.cumulatives);
    s.lines.NLINE2 = deck.lineNumber() - s.lines.NLINE1;
    CODES(deck, out, s.control);
    if (s.control.KTR != 0) writeTransmissibilityTable(out, reservoir.transmissibilities);
    readHeaderCard(deck, "the recurrent periods");
  });
}

}  // namespace kelpo
