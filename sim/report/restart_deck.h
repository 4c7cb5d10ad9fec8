#pragma once

#include <string>

#include "sim/model/records.h"
#include "sim/model/state.h"
#include "support/layout.h"

namespace kelpo {

/// Writes RSTFILE: the deck DECKNAME with the state reached in place of its initial-state group.
/// A failure leaves an older file of that name as it was.
void RESTART(LineWriter& console, const std::string& DECKNAME, const std::string& RSTFILE,
             const DeckLineCounters& lines, const State& state, const TimeState& time,
             const Cumulatives& cumulatives);

}  // namespace kelpo
