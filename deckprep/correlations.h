// The tables of a deck, from published correlations.
#pragma once

#include "deckprep/deck_inputs.h"
#include "support/layout.h"

namespace kelpo {

/// The eleven rows of the saturation table.
void KR(const DeckInputs& in, LineWriter& deck);

/// The oil, water and gas tables with their header cards. Throws FatalError when the temperature
/// and the gravities lie too far outside the range of the correlations to give a table.
void PVT(const DeckInputs& in, LineWriter& deck);

}  // namespace kelpo
